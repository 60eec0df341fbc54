#include "boom/formBOOM.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "boom/BoomGridKaydet.h"
#include "boom/BoomListeKomutlari.h"
#include "boom/BoomYukleme.h"
#include "boom/formBOOMGir.h"
#include "boom/formBOOMProcess.h"
#include "boom/formBOOMRapor.h"
#include "boom/formBOOMSilOnay.h"
#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/FieldText.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetExport.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

QPushButton* dugme(const QString& metin, QWidget* parent) {
    auto* b = new QPushButton(metin, parent);
    b->setAutoDefault(false);
    return b;
}

bool listeDolu() {
    const ov::Dataset& d = *DM1->AQOV_BOOM;
    return d.active() && !d.isEmpty();
}

QString satirDegeri(const char* alan) {
    return listeDolu() ? DM1->AQOV_BOOM->fieldByName(QString::fromLatin1(alan)).asString()
                       : QString();
}

}  // namespace

TfrmBOOM::TfrmBOOM(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("BOOM Liste"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    ov::Dataset& liste = *DM1->AQOV_BOOM;
    liste.close();
    liste.afterOpen = [](ov::Dataset& d) {
        d.disableControls();
        AlanlariGoster(d, {{"Arac", "Vehicle"},
                           {"ParcaKodu", "Item"},
                           {"ParcaTanimi", "Item Description"},
                           {"Miktar", "Miktar"},
                           {"MiktarBirimi", "MiktarBirimi"},
                           {"ZEVMiktar", "Quantity"},
                           {"ZEVMiktarBirimi", "Item Inventory Unit"},
                           {"OncekiIslemMiktar", "Diğer İşlem Miktar"},
                           {"OncekiIslemAciklama", "Diğer İşlem Açıklama"},
                           {"TedarikciKodu", "Item Supplier Code"},
                           {"TedarikciAdi", "Item Supplier Name"},
                           {"YuklemeGUID", "YuklemeGUID"},
                           {"YuklemeZamani", "Banda Alış Zamanı"},
                           {"KullaniciIdStr", "KullaniciIdStr"},
                           {"MDStr", "Mast.Dat."}});
        d.enableControls();
    };

    auto* ana = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QMenu* islemler = menu->addMenu(QStringLiteral("İşlemler"));
    ExcelDosyasindanYukle1 = islemler->addAction(QStringLiteral("Excel Dosyasından Yükle..."));
    ExcelDosyasiOlarakKaydet1 =
        islemler->addAction(QStringLiteral("Excel Dosyası Olarak Kaydet..."));
    islemler->addSeparator();
    ParcayiSil1 = islemler->addAction(QStringLiteral("Parçayı Sil"));
    AracNodanTopluKayitSil1 = islemler->addAction(QStringLiteral("Araç No'dan Toplu Kayıt Sil..."));
    ParcaKodundanTopluKayitSil1 =
        islemler->addAction(QStringLiteral("Parça Kodu'ndan Toplu Kayıt Sil..."));
    YuklemeGUIDdenTopluKayitSil1 =
        islemler->addAction(QStringLiteral("Yükleme GUID'den Toplu Kayıt Sil..."));
    ana->setMenuBar(menu);

    ana->addWidget(BOOMFirmaKutusu(this, Edit3, Edit21, BitBtnFirmaSec, BitBtnFirmaIptal));

    auto* ust = new QHBoxLayout;
    PageControl1 = new QTabWidget(this);
    // "Sorgulama".
    {
        auto* s = new QWidget(PageControl1);
        auto* l = new QHBoxLayout(s);
        kutular_ = BOOMListeKutulariKur(s, QStringLiteral("Yükleme Tarih Başlangıç"),
                                        QStringLiteral("Yükleme Tarih Bitiş"),
                                        [this] { korumali([&] { BitBtnSorgulaClick(); }); });
        DateTimePicker1 = kutular_.Baslangic;
        DateTimePicker2 = kutular_.Bitis;
        CheckBoxTarihAraligi = kutular_.TarihAraligi;
        ComboBox1 = kutular_.GUID;
        EditArac = kutular_.Arac;
        EditParcaKodu = kutular_.ParcaKodu;
        RadioGroup1 = kutular_.MasterData;
        l->addWidget(kutular_.Tarih);
        l->addWidget(kutular_.Kriter);
        l->addWidget(RadioGroup1);
        auto* sorgu = new QVBoxLayout;
        BitBtnTemizle = dugme(QStringLiteral("X"), s);
        BitBtnTemizle->setToolTip(QStringLiteral("Alanları temizle"));
        BitBtnSorgula = dugme(QStringLiteral("&Sorgula"), s);
        EditDonenKayit = SaltOkunurKutu(s);
        EditDonenKayit->setText(QStringLiteral("0"));
        EditDonenKayit->setMaximumWidth(100);
        sorgu->addWidget(BitBtnTemizle);
        sorgu->addWidget(BitBtnSorgula);
        sorgu->addWidget(etiketli(QStringLiteral("Dönen Kayıt:"), EditDonenKayit, s));
        sorgu->addStretch(1);
        l->addLayout(sorgu);
        l->addStretch(1);
        PageControl1->addTab(s, QStringLiteral("Sorgulama"));
    }
    // "Yükleme".
    {
        auto* s = new QWidget(PageControl1);
        auto* l = new QVBoxLayout(s);
        auto* ilk = new QHBoxLayout;
        EditBaslangicSatir = new QLineEdit(QStringLiteral("2"), s);
        EditBaslangicSatir->setMaximumWidth(60);
        ilk->addWidget(new QLabel(QStringLiteral("Excel İçin İlk Satır:"), s));
        ilk->addWidget(EditBaslangicSatir);
        ilk->addStretch(1);
        l->addLayout(ilk);
        BitBtnYukle = dugme(QStringLiteral("Excel Dosyasından Yükle (.xls,.xlsx)"), s);
        l->addWidget(BitBtnYukle, 0, Qt::AlignLeft);
        l->addStretch(1);
        PageControl1->addTab(s, QStringLiteral("Yükleme"));
    }
    // "Veri Çıkarma".
    {
        auto* s = new QWidget(PageControl1);
        auto* l = new QVBoxLayout(s);
        BitBtnExcel = dugme(QStringLiteral("Excel Dosyası Olarak Kaydet (.xls)"), s);
        BitBtnAlternatifExcel = dugme(QStringLiteral("Alternatif Excel"), s);
        BitBtnAlternatifExcel->setVisible(false);
        l->addWidget(BitBtnExcel, 0, Qt::AlignLeft);
        l->addWidget(BitBtnAlternatifExcel, 0, Qt::AlignLeft);
        l->addStretch(1);
        PageControl1->addTab(s, QStringLiteral("Veri Çıkarma"));
    }
    ust->addWidget(PageControl1, 1);
    BitBtnBakiyeRaporu = dugme(QStringLiteral("Bakiye Raporu"), this);
    BitBtnBakiyeRaporu->setMinimumHeight(48);
    ust->addWidget(BitBtnBakiyeRaporu, 0, Qt::AlignTop);
    ana->addLayout(ust);

    cxGrid1 = SaltOkunurListe(&liste, this);
    ana->addWidget(cxGrid1, 1);

    auto* kart = new QHBoxLayout;
    kart->addWidget(Gezgin(&liste, this));
    BitBtnArac = dugme(QString(), this);
    BitBtnArac->setToolTip(QStringLiteral("Araç No'dan Sorgula"));
    BitBtnParcaKodu = dugme(QString(), this);
    BitBtnParcaKodu->setToolTip(QStringLiteral("Parça Kodu'ndan Sorgula"));
    BitBtnGUID = dugme(QString(), this);
    BitBtnGUID->setToolTip(QStringLiteral("Yüleme GUID'den Sorgula"));
    for (QPushButton* b : {BitBtnArac, BitBtnParcaKodu, BitBtnGUID}) {
        b->setEnabled(false);
        b->setMinimumWidth(150);
        kart->addWidget(b);
    }
    BitBtnEskiIslem = dugme(QStringLiteral("Eski İşlem Gir >"), this);
    EditEskiIslemSayisi = SaltOkunurKutu(this);
    EditEskiIslemSayisi->setText(QStringLiteral("0"));
    EditEskiIslemSayisi->setMaximumWidth(120);
    kart->addWidget(BitBtnEskiIslem);
    kart->addWidget(EditEskiIslemSayisi);
    kart->addStretch(1);
    BitBtnGuncelle = dugme(QStringLiteral("Güncelle"), this);
    BitBtnKapat = dugme(QStringLiteral("&Kapat"), this);
    kart->addWidget(BitBtnGuncelle);
    kart->addWidget(BitBtnKapat);
    ana->addLayout(kart);

    PopupMenu1 = new QMenu(this);
    AracNodanSorgula1 = PopupMenu1->addAction(QStringLiteral("Araç No'dan Sorgula"));
    ParcaKodundanSorgula1 = PopupMenu1->addAction(QStringLiteral("Parça Kodu'ndan Sorgula"));
    ParcaBOOMRapor1 = PopupMenu1->addAction(QStringLiteral("Parça BOOM Rapor..."));
    YuklemeGUIDdenSorgula1 = PopupMenu1->addAction(QStringLiteral("Yükleme GUID'den Sorgula"));
    PopupMenu1->addSeparator();
    ParcaGuncelle1 = PopupMenu1->addAction(QStringLiteral("Parça Güncelle..."));
    EskiIslemGir1 = PopupMenu1->addAction(QStringLiteral("Eski İşlem Gir..."));
    cxGrid1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGrid1->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopupMenu1Popup();
        PopupMenu1->popup(cxGrid1->view()->viewport()->mapToGlobal(p));
    });

    auto g = [this](auto uye) { return [this, uye] { korumali([&] { (this->*uye)(); }); }; };
    connect(BitBtnFirmaSec, &QPushButton::clicked, this, g(&TfrmBOOM::BitBtnFirmaSecClick));
    connect(BitBtnFirmaIptal, &QPushButton::clicked, this, g(&TfrmBOOM::BitBtnFirmaIptalClick));
    connect(BitBtnSorgula, &QPushButton::clicked, this, g(&TfrmBOOM::BitBtnSorgulaClick));
    connect(RadioGroup1->group(), &QButtonGroup::idClicked, this, g(&TfrmBOOM::BitBtnSorgulaClick));
    connect(BitBtnTemizle, &QPushButton::clicked, this, g(&TfrmBOOM::BitBtnTemizleClick));
    connect(BitBtnYukle, &QPushButton::clicked, this, g(&TfrmBOOM::BitBtnYukleClick));
    connect(ExcelDosyasindanYukle1, &QAction::triggered, this, g(&TfrmBOOM::BitBtnYukleClick));
    connect(BitBtnExcel, &QPushButton::clicked, this, g(&TfrmBOOM::BitBtnExcelClick));
    connect(ExcelDosyasiOlarakKaydet1, &QAction::triggered, this, g(&TfrmBOOM::BitBtnExcelClick));
    connect(BitBtnAlternatifExcel, &QPushButton::clicked, this,
            g(&TfrmBOOM::BitBtnAlternatifExcelClick));
    connect(BitBtnBakiyeRaporu, &QPushButton::clicked, this, g(&TfrmBOOM::BitBtnBakiyeRaporuClick));
    connect(ParcaBOOMRapor1, &QAction::triggered, this, g(&TfrmBOOM::BitBtnBakiyeRaporuClick));
    connect(BitBtnGuncelle, &QPushButton::clicked, this, g(&TfrmBOOM::BitBtnGuncelleClick));
    connect(ParcaGuncelle1, &QAction::triggered, this, g(&TfrmBOOM::BitBtnGuncelleClick));
    connect(cxGrid1, &ov::DataGrid::rowActivated, this, g(&TfrmBOOM::BitBtnGuncelleClick));
    connect(BitBtnEskiIslem, &QPushButton::clicked, this, g(&TfrmBOOM::BitBtnEskiIslemClick));
    connect(EskiIslemGir1, &QAction::triggered, this, g(&TfrmBOOM::BitBtnEskiIslemClick));
    const auto sorgula = [this](const char* alan) {
        return [this, alan] { korumali([&] { satirdanSorgula(alan); }); };
    };
    connect(BitBtnArac, &QPushButton::clicked, this, sorgula("Arac"));
    connect(AracNodanSorgula1, &QAction::triggered, this, sorgula("Arac"));
    connect(BitBtnParcaKodu, &QPushButton::clicked, this, sorgula("ParcaKodu"));
    connect(ParcaKodundanSorgula1, &QAction::triggered, this, sorgula("ParcaKodu"));
    connect(BitBtnGUID, &QPushButton::clicked, this, sorgula("YuklemeGUID"));
    connect(YuklemeGUIDdenSorgula1, &QAction::triggered, this, sorgula("YuklemeGUID"));
    connect(ParcayiSil1, &QAction::triggered, this, g(&TfrmBOOM::ParcayiSil1Click));
    const auto sil = [this](const char* alan) {
        return [this, alan] { korumali([&] { topluSil(QString::fromUtf8(alan)); }); };
    };
    connect(AracNodanTopluKayitSil1, &QAction::triggered, this, sil("ARAÇ"));
    connect(ParcaKodundanTopluKayitSil1, &QAction::triggered, this, sil("PARÇAKODU"));
    connect(YuklemeGUIDdenTopluKayitSil1, &QAction::triggered, this, sil("GUID"));
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(&liste, &ov::Dataset::currentChanged, this,
            [this] { korumali([&] { satirKarti(); }); });
    connect(&liste, &ov::Dataset::reset, this, [this] {
        if (DM1->AQOV_BOOM->active())
            BOOMGridSutunlari(cxGrid1, {{"YuklemeZamani", "Yükleme Zamanı"},
                                        {"Arac", "Vehicle(Araç)"},
                                        {"ParcaKodu", "Item(Parça Kodu)"},
                                        {"ParcaTanimi", "Item Description (ParçaTanımı)"},
                                        {"Miktar", "Miktar"},
                                        {"MiktarBirimi", "Birimi"},
                                        {"ZEVMiktar", "ZEV Miktar"},
                                        {"ZEVMiktarBirimi", "ZEV Birimi"},
                                        {"TedarikciKodu", "Tedarikçi Kodu"},
                                        {"TedarikciAdi", "Tedarikçi Adı"},
                                        {"KullaniciIdStr", "Yükleme Yapan Kullanıcı"},
                                        {"YuklemeGUID", "Yükleme GUID"},
                                        {"MDStr", "MDStr"}});
        korumali([&] { satirKarti(); });
    });

    resize(FormGenislikSiniri(1366), FormYukseklikSiniri(900));
    FirmaID = QString::number(DM1->SBT_GenelCalisilanFirmaID);
    korumali([&] { firmaGoster(); });
    DateTimePicker2->setDate(ov::clock().today());
    DateTimePicker1->setDate(ov::clock().today().addDays(-30));
    PageControl1->setCurrentIndex(0);
    satirKarti();
}

TfrmBOOM::~TfrmBOOM() {
    DM1->AQOV_BOOM->afterOpen = nullptr;
    DM1->AQOV_BOOM->close();
}

void TfrmBOOM::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    FormGorunumAyarla(this);
}

void TfrmBOOM::done(int result) {
    DM1->AQOV_BOOM->close();
    QDialog::done(result);
}

void TfrmBOOM::firmaGoster() {
    BOOMFirmaGoster(FirmaID, Edit3, Edit21);
}

void TfrmBOOM::BitBtnFirmaSecClick() {
    const int secilen = CalisilanFirmaSec(this, FirmaID.toInt());
    if (secilen > 0) {
        FirmaID = QString::number(secilen);
        firmaGoster();
    }
}

void TfrmBOOM::BitBtnFirmaIptalClick() {
    FirmaID = QStringLiteral("0");
    firmaGoster();
    DM1->AQOV_BOOM->close();
    EditDonenKayit->setText(QStringLiteral("0"));
}

void TfrmBOOM::BitBtnSorgulaClick() {
    EditDonenKayit->setText(QStringLiteral("0"));
    const int n = kutular_.sorgula(FirmaID, BitBtnFirmaSec);
    if (n >= 0) {
        sorgulandi_ = true;
        EditDonenKayit->setText(QString::number(n));
    }
}

void TfrmBOOM::BitBtnTemizleClick() {
    kutular_.temizle();
    BitBtnSorgulaClick();
}

void TfrmBOOM::satirdanSorgula(const char* alan) {
    const QString deger = satirDegeri(alan);
    if (deger.isEmpty())
        return;
    kutular_.yalniz(QString::fromLatin1(alan), deger);
    BitBtnSorgulaClick();
}

void TfrmBOOM::satirKarti() {
    const auto goster = [](QPushButton* b, const char* alan) {
        const QString v = satirDegeri(alan);
        const bool var = !v.trimmed().isEmpty();
        b->setText(var ? v : QString());
        b->setEnabled(var);
    };
    goster(BitBtnArac, "Arac");
    goster(BitBtnParcaKodu, "ParcaKodu");
    goster(BitBtnGUID, "YuklemeGUID");
    EditEskiIslemSayisi->setText(QStringLiteral("0"));
    const QString parca = satirDegeri("ParcaKodu").trimmed();
    if (parca.isEmpty())
        return;
    auto c = DM1->TesnarDB->cursor(
        QStringLiteral("SELECT Miktar FROM OV_BOOMProcess WITH(NOLOCK) WHERE FIRMAID = ? AND "
                       "ParcaKodu = ?"),
        {DM1->AQOV_BOOM->fieldByName(QStringLiteral("FIRMAID")).asInteger(),
         satirDegeri("ParcaKodu")});
    if (c->next())
        EditEskiIslemSayisi->setText(
            ov::fieldText(ov::FieldType::Float, c->isNull(0) ? 0.0 : c->toDouble(0)));
}

void TfrmBOOM::PopupMenu1Popup() {
    const auto baslik = [](QAction* a, const QString& deger, const char* metin, const char* sade) {
        const bool var = !deger.trimmed().isEmpty();
        a->setText(var ? deger + QString::fromUtf8(metin) : QString::fromUtf8(sade));
        a->setEnabled(var);
    };
    const QString parca = satirDegeri("ParcaKodu");
    baslik(AracNodanSorgula1, satirDegeri("Arac"), " -> Araç No'dan Sorgula",
           "Araç No'dan Sorgula");
    baslik(ParcaKodundanSorgula1, parca, " -> Parça Kodu'ndan Sorgula", "Parça Kodu'ndan Sorgula");
    baslik(ParcaBOOMRapor1, parca, " -> Parça BOOM Rapor...", "Parça BOOM Rapor...");
    baslik(YuklemeGUIDdenSorgula1, satirDegeri("YuklemeGUID"), " -> Yükleme GUID'den Sorgula",
           "Yükleme GUID'den Sorgula");
}

void TfrmBOOM::BitBtnYukleClick() {
    if (FirmaID == u"0") {
        ov::ui().message(
            QStringLiteral("HATA: Firma seçimi yapılmamış! Excel'den yükleme yapılamaz."));
        return;
    }
    // Every new row takes the upload's start as its line time.
    BOOMExceldenYukle({FirmaID.toInt(), EditBaslangicSatir->text(), kBOOMYediKolon, QString(),
                       [this](bool kilitli) {
                           BitBtnYukle->setEnabled(!kilitli);
                           BitBtnKapat->setEnabled(!kilitli);
                       },
                       [this] {
                           // The list comes back under the last query of this screen.
                           ov::Dataset& d = *DM1->AQOV_BOOM;
                           d.close();
                           if (sorgulandi_)
                               d.open();
                       }});
}

void TfrmBOOM::BitBtnExcelClick() {
    BOOMListeDosyayaKaydet(FirmaID);
}

void TfrmBOOM::BitBtnAlternatifExcelClick() {
    const QString dosya = ov::ui().saveFileName(QStringLiteral("Excel Dosyası Olarak Kaydet"),
                                                BOOMListeDosyaAdi(FirmaID),
                                                QStringLiteral("Excel Dosyaları (*.xlsx)"));
    if (dosya.trimmed().isEmpty())
        return;
    ov::Dataset& d = *DM1->AQOV_BOOM;
    QList<ov::Field*> gizlenen;
    for (const QString& a : BOOMListeGizliAlanlar())
        if (ov::Field* f = d.findField(a); f && f->visible()) {
            f->setVisible(false);
            gizlenen << f;
        }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto geri = [&gizlenen] {
        QApplication::restoreOverrideCursor();
        for (ov::Field* f : gizlenen)
            f->setVisible(true);
    };
    try {
        TExcel{QStringLiteral("BOOM"),
               dosya,
               {QStringLiteral("A1"), QStringLiteral("Z1")},
               QStringLiteral("A1:H1")}
            .ExcExportDs(d);
    } catch (...) {
        geri();
        throw;
    }
    geri();
}

void TfrmBOOM::BitBtnBakiyeRaporuClick() {
    if (FirmaID == u"0" || FirmaID == u"999999999") {
        ov::ui().message(
            QStringLiteral("HATA: Firma seçimi yapılmamış! <BOOM Bakiye Raporu> alınamaz."));
        return;
    }
    TfrmBOOMRapor f(this);
    f.FirmaID = FirmaID;
    if (listeDolu())
        f.MemoParcaKodu->appendPlainText(satirDegeri("ParcaKodu"));
    f.exec();
}

void TfrmBOOM::BitBtnGuncelleClick() {
    if (!listeDolu())
        return;
    TfrmBOOMGir f(this);
    f.exec();
}

void TfrmBOOM::BitBtnEskiIslemClick() {
    const QString parca = satirDegeri("ParcaKodu");
    if (parca.trimmed().isEmpty())
        return;
    {
        TfrmBOOMProcess f(this);
        f.ParcaKodu = parca;
        f.FIRMAID = satirDegeri("FIRMAID");
        try {
            f.exec();
        } catch (...) {
            satirKarti();
            throw;
        }
    }
    satirKarti();
}

void TfrmBOOM::ParcayiSil1Click() {
    if (DM1->SuperKullanici != 1)
        return;
    KayitSil(DM1->AQOV_BOOM.get());
}

void TfrmBOOM::topluSil(const QString& alan) {
    if (DM1->SuperKullanici != 1) {
        ov::ui().message(
            QStringLiteral("HATA: Bu özelliği kullanabilmeniz için tam yetkili kullanıcı olmanız "
                           "gerekmektedir!"));
        return;
    }
    TfrmBOOMSilOnay f(this);
    f.SilmeAlan = alan;
    if (listeDolu())
        f.EditDeger->setText(satirDegeri(alan == u"ARAÇ"        ? "Arac"
                                         : alan == u"PARÇAKODU" ? "ParcaKodu"
                                                                : "YuklemeGUID"));
    f.exec();
    if (!f.Onaylandi)
        return;
    const QString deger = f.EditDeger->text();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString hata;
    try {
        BOOMTopluSilTumFirmalar(*DM1->TesnarDB, alan, deger);
    } catch (const ov::DbError& e) {
        hata = hataMetni(e);
    }
    QApplication::restoreOverrideCursor();
    korumali([&] { BitBtnSorgulaClick(); });
    if (!hata.isEmpty()) {
        hataGoster(hata);
        return;
    }
    ov::ui().message(QStringLiteral("İşlem tamamlandı"));
}
