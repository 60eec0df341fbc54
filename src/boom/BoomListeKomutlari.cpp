#include "boom/BoomListeKomutlari.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>

#include "boom/BoomGridKaydet.h"
#include "boom/BoomYukleme.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DatasetExport.h"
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

TBOOMListeKutulari BOOMListeKutulariKur(QWidget* parent, const QString& baslangic,
                                        const QString& bitis, const std::function<void()>& enter) {
    TBOOMListeKutulari k;
    QGridLayout* tl = nullptr;
    k.Tarih = tarihKutusu(QString(), baslangic, bitis, k.Baslangic, k.Bitis, parent, tl);
    k.TarihAraligi = new QCheckBox(QStringLiteral("Tarih aralığı sorgulamaya dahil olsun"), parent);
    k.TarihAraligi->setChecked(true);
    tl->addWidget(k.TarihAraligi, tl->rowCount(), 0, 1, 2);
    k.Kriter = new QGroupBox(parent);
    auto* kf = new QFormLayout(k.Kriter);
    k.GUID = new QComboBox(k.Kriter);
    k.GUID->setEditable(true);
    k.GUID->setMinimumWidth(260);
    k.Arac = new QLineEdit(k.Kriter);
    k.ParcaKodu = new QLineEdit(k.Kriter);
    for (QLineEdit* e : {k.Arac, k.ParcaKodu}) {
        TurkceBuyukHarfGir(e);
        QObject::connect(e, &QLineEdit::returnPressed, e, enter);
    }
    kf->addRow(QStringLiteral("Yükleme GUID"), k.GUID);
    kf->addRow(QStringLiteral("Araç (Vehicle)"), k.Arac);
    kf->addRow(QStringLiteral("Parça Kodu (Item)"), k.ParcaKodu);
    k.MasterData = new TRadioGroup(
        QStringLiteral(" Master Data'da Var mı? "),
        {QStringLiteral("Tümü"), QStringLiteral("Var"), QStringLiteral("YOK")}, parent);
    k.MasterData->setItemIndex(0);
    return k;
}

TBOOMListeKriter TBOOMListeKutulari::kriter(const QString& FirmaID) const {
    return {FirmaID,           TarihAraligi->isChecked(), Baslangic->date(),
            Bitis->date(),     GUID->currentText(),       Arac->text(),
            ParcaKodu->text(), MasterData->itemIndex()};
}

int TBOOMListeKutulari::sorgula(const QString& FirmaID, QWidget* firmaDugmesi) const {
    return BOOMListeSorgula(kriter(FirmaID), GUID, [&](TBOOMListeOdak odak) {
        QWidget* w = odak == TBOOMListeOdak::Firma       ? firmaDugmesi
                     : odak == TBOOMListeOdak::Baslangic ? static_cast<QWidget*>(Baslangic)
                     : odak == TBOOMListeOdak::Arac      ? static_cast<QWidget*>(Arac)
                                                         : Bitis;
        w->setFocus();
    });
}

void TBOOMListeKutulari::temizle() const {
    TarihAraligi->setChecked(true);
    GUID->setCurrentText(QString());
    Arac->clear();
    ParcaKodu->clear();
}

void TBOOMListeKutulari::yalniz(const QString& alan, const QString& deger) const {
    TarihAraligi->setChecked(false);
    GUID->setCurrentText(alan == u"YuklemeGUID" ? deger : QString());
    Arac->setText(alan == u"Arac" ? deger : QString());
    ParcaKodu->setText(alan == u"ParcaKodu" ? deger : QString());
    MasterData->setItemIndex(0);
}

QGroupBox* BOOMFirmaKutusu(QWidget* parent, QLineEdit*& adi, QLineEdit*& vergiNo, QPushButton*& sec,
                           QPushButton*& iptal) {
    auto* firma = new QGroupBox(QStringLiteral(" Çalışılan Firma "), parent);
    auto* fl = new QHBoxLayout(firma);
    adi = SaltOkunurKutu(firma);
    vergiNo = SaltOkunurKutu(firma);
    vergiNo->setMaximumWidth(140);
    sec = new QPushButton(QStringLiteral(">"), firma);
    sec->setToolTip(QStringLiteral("Listeden seç"));
    iptal = new QPushButton(QStringLiteral("X"), firma);
    iptal->setToolTip(QStringLiteral("Seçim iptal"));
    for (QPushButton* b : {sec, iptal}) {
        b->setAutoDefault(false);
        b->setFixedWidth(32);
    }
    fl->addWidget(adi, 1);
    fl->addWidget(vergiNo);
    fl->addWidget(sec);
    fl->addWidget(iptal);
    return firma;
}

void BOOMFirmaGoster(const QString& FirmaID, QLineEdit* adi, QLineEdit* vergiNo) {
    if (FirmaID == u"0") {
        adi->clear();
        vergiNo->clear();
        return;
    }
    adi->setText(AdresAdiGetir(FirmaID));
    vergiNo->setText(AdresVergiNoGetir(FirmaID));
}

QString BOOMListeDosyaAdi(const QString& FirmaID) {
    return QStringLiteral("BOOM_Liste_") + FirmaID + u'_' +
           ov::dateForFileName(ov::clock().today()) + QStringLiteral(".xls");
}

void BOOMListeDosyayaKaydet(const QString& FirmaID) {
    if (FirmaID == u"0") {
        ov::ui().message(
            QStringLiteral("HATA: Firma seçimi yapılmamış! Excel'e veri çıkarma yapılamaz."));
        return;
    }
    BOOMVeriKaydet(*DM1->AQOV_BOOM, BOOMListeDosyaAdi(FirmaID), BOOMListeGizliAlanlar());
}
