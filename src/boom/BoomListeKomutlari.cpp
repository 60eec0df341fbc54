#include "boom/BoomListeKomutlari.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QUuid>

#include "boom/BoomYukleme.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/ui/Clock.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

void BOOMExceldenYukle(const TBOOMYuklemeKomutu& k) {
    const QString dosya =
        ov::ui().openFileName(QStringLiteral("MasterData Yükleme (Excel formatı)"), QString(),
                              QStringLiteral("Excel Dosyaları (*.xls*);;Tüm Dosyalar (*.*)"));
    if (dosya.isEmpty() || !QFileInfo::exists(dosya))
        return;
    if (ov::ui().ask(dosya + QStringLiteral(" Dosyasından \"BOOM Liste\" verileriniz "
                                            "yüklenecektir. Onaylıyor musunuz?"),
                     ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    bool ok = false;
    const int ilkSatir = k.IlkSatir.trimmed().toInt(&ok);
    if (!ok) {
        hataGoster(QStringLiteral("'") + k.IlkSatir +
                   QStringLiteral("' geçerli bir tam sayı değil."));
        return;
    }
    TBOOMYukleme y;
    y.FirmaID = k.FirmaID;
    y.KullaniciId = DM1->KullaniciId;
    y.YuklemeGUID = GUIDTiresiz(QUuid::createUuid());
    y.Baslangic = ov::clock().now();
    const QString baslangic = BOOMZamanMetni(y.Baslangic);
    QList<TPLVBOOMType> satirlar;
    try {
        satirlar = BOOMListeOku(ov::WorkbookReader::open(dosya), ilkSatir, k.Kolon,
                                k.SecilenZaman.isEmpty() ? baslangic : k.SecilenZaman, baslangic);
    } catch (const ov::SheetError& e) {
        hataGoster(e.message());
        return;
    }
    if (k.Kilitle)
        k.Kilitle(true);
    TBOOMYuklemeSonuc sonuc;
    QString hata;
    try {
        BOOMListeYaz(*DM1->TesnarDB, satirlar, y, sonuc,
                     [](int) { QApplication::processEvents(); });
    } catch (const ov::DbError& e) {
        hata = e.text();
    }
    if (k.Kilitle)
        k.Kilitle(false);
    if (k.ListeyiAc)
        korumali(k.ListeyiAc);
    if (!hata.isEmpty()) {
        hataGoster(hata);
        return;
    }
    ov::ui().message(BOOMYuklemeSonucMetni(sonuc));
}

int BOOMListeSorgula(const TBOOMListeKriter& k, QComboBox* guidKutusu,
                     const std::function<void(TBOOMListeOdak)>& odakla) {
    ov::Dataset& d = *DM1->AQOV_BOOM;
    d.close();
    if (const auto ret = BOOMListeSorguDenetle(k)) {
        ov::ui().message(ret->Metin);
        if (odakla)
            odakla(ret->Odak);
        return -1;
    }
    const TSqlKosul kosul = BOOMListeKosulu(k);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        d.setSql(BOOMListeSQL(kosul));
        d.setParams(kosul.params);
        d.open();
        QApplication::restoreOverrideCursor();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    const int n = d.recordCount();
    const QString guid = guidKutusu->currentText().trimmed();
    guidKutusu->clear();
    guidKutusu->addItem(QString());
    auto c = DM1->TesnarDB->cursor(BOOMListeGUIDSQL(kosul), kosul.params);
    while (c->next())
        guidKutusu->addItem(c->text(0).toString());
    guidKutusu->setCurrentText(guid);
    return n;
}
