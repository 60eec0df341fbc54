#include "app/forms/GridColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

double goreliParlaklik(const QColor& c) {
    const auto kanal = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

}  // namespace

double KontrastOrani(const QColor& a, const QColor& b) {
    const double x = goreliParlaklik(a), y = goreliParlaklik(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QColor OkunurYaziRengi(const QColor& zemin) {
    const QColor siyah(Qt::black), beyaz(Qt::white);
    return KontrastOrani(zemin, siyah) >= KontrastOrani(zemin, beyaz) ? siyah : beyaz;
}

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
            r.yazi = OkunurYaziRengi(*r.zemin);
        }
    }
    if (!AracGelisZamani.isNull() && !Kapatildi) {
        const double gecen = Simdi.days() - AracGelisZamani.days();
        if (gecen > Gun1) {
            if (Secili) {
                r.yazi = QColor(Qt::yellow);
            } else {
                r.zemin = pal.color(QPalette::ToolTipBase);
                r.yazi = OkunurYaziRengi(*r.zemin);
            }
        }
        if (gecen > Gun2) {
            if (Secili) {
                r.yazi = QColor(255, 166, 168);
            } else {
                r.zemin = QColor(255, 166, 168);
                r.yazi = OkunurYaziRengi(*r.zemin);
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
