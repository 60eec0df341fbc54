#include "app/forms/GridColors.h"

#include <QGuiApplication>
#include <QPalette>

#include "platform/ui/ReadableColors.h"

TSatirRengi FaturaSatirRengi(int FaturaOlusturanID, ov::TDateTime AracGelisZamani, bool Kapatildi,
                             bool Secili, ov::TDateTime Simdi, int Gun1, int Gun2) {
    const QPalette pal = QGuiApplication::palette();
    TSatirRengi r;
    if (FaturaOlusturanID == 0) {
        if (Secili) {
            r.yazi = pal.color(QPalette::Base);
            r.zemin = QColor(65, 105, 225);
        } else {
            r.zemin = QColor(255, 192, 203);
            r.yazi = ov::readableTextOn(*r.zemin);
        }
    }
    if (!AracGelisZamani.isNull() && !Kapatildi) {
        const double gecen = Simdi.days() - AracGelisZamani.days();
        if (gecen > Gun1) {
            if (Secili) {
                r.yazi = QColor(Qt::yellow);
            } else {
                r.zemin = pal.color(QPalette::ToolTipBase);
                r.yazi = ov::readableTextOn(*r.zemin);
            }
        }
        if (gecen > Gun2) {
            if (Secili) {
                r.yazi = QColor(255, 166, 168);
            } else {
                r.zemin = QColor(255, 166, 168);
                r.yazi = ov::readableTextOn(*r.zemin);
            }
        }
    }
    return r;
}

TSatirRengi DosyaSatirRengi(bool DataExported, ov::TDateTime TescilTarihi, bool Secili,
                            ov::TDateTime Simdi, int UyariGun) {
    TSatirRengi r;
    r.yazi = QColor(Qt::black);
    if (Secili)
        r.zemin = QColor(166, 202, 240);
    else if (!DataExported && !TescilTarihi.isNull() &&
             Simdi.days() - TescilTarihi.days() >= UyariGun)
        r.zemin = QColor(248, 248, 248);
    else
        r.zemin = QGuiApplication::palette().color(QPalette::Base);
    return r;
}
