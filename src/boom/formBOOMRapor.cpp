#include "boom/formBOOMRapor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "boom/BoomGridKaydet.h"
#include "boom/BoomListe.h"
#include "boom/BoomRapor.h"
#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "core/TDM1Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/text/RegionalSettings.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetExport.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

QPushButton* dugme(const QString& metin, const QString& ipucu, QWidget* parent) {
    auto* b = new QPushButton(metin, parent);
    b->setAutoDefault(false);
    b->setToolTip(ipucu);
    return b;
}

// Visible fields of a dataset (the file export's columns) with their labels, in field order.
void etiketler(ov::Dataset& d, std::initializer_list<std::pair<const char*, const char*>> v) {
    for (int i = 0; i < d.fieldCount(); ++i)
        d.field(i).setVisible(false);
    for (const auto& [alan, etiket] : v)
        if (ov::Field* f = d.findField(QString::fromLatin1(alan))) {
            f->setVisible(true);
            f->setDisplayLabel(QString::fromUtf8(etiket));
        }
}

const QString kRaporSQL = QStringLiteral(
    "SELECT BOOMRaporID,ParcaKodu,ParcaTanimi,TedarikciKodu,TedarikciAdi,ToplamGirisMiktar,"
    "MiktarBirimi,ToplamGirisMiktarZEV,MiktarBirimiZEV,EskiIslemMiktar,TarihliToplamIslemMiktar,"
    "ToplamIslemMiktar,Bakiye,BOOMGiris,BOOMCikis,KullaniciID FROM OV_BOOMRapor WITH(NOLOCK) "
    "WHERE KullaniciID = :KullaniciID");

}  // namespace

TfrmBOOMRapor::TfrmBOOMRapor(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("BOOM Parça Rapor"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    ov::Connection* db = DM1->TesnarDB.get();
    AQOV_BOOMRapor_ = std::make_unique<ov::Dataset>(db);
    AQOV_BOOMRapor_->setSql(kRaporSQL);
    AQOV_BOOM_ = std::make_unique<ov::Dataset>(db);
    AQTesnarDosya_ = std::make_unique<ov::Dataset>(db);
    tdm1::kullaniciAdiHesabi(*AQOV_BOOM_, *db, QStringLiteral("Yükleme Yapan Kullanıcı"));
    AQTesnarDosya_->addCalcField(
        QStringLiteral("BOOMStr"), ov::FieldType::String, 10, [](ov::Dataset& d) -> QVariant {
            return d.fieldByName(QStringLiteral("BOOM")).asBoolean() ? QStringLiteral("BOOM")
                                                                     : QString();
        });
    {
        auto* adres =
            tdm1::adresArama(*AQTesnarDosya_, *db,
                             {QStringLiteral("GONDERICIADRESID"), QStringLiteral("ALICIADRESID")});
        AQTesnarDosya_->addCalcField(QStringLiteral("GONDERICIADRESIDSTR"), ov::FieldType::String,
                                     255, tdm1::adresAdiHesabi(adres, "GONDERICIADRESID"));
        AQTesnarDosya_->addCalcField(QStringLiteral("ALICIADRESIDSTR"), ov::FieldType::String, 255,
                                     tdm1::adresAdiHesabi(adres, "ALICIADRESID"));
    }
    AQOV_BOOMRapor_->afterOpen = [this](ov::Dataset& d) {
        etiketler(d, {{"ParcaKodu", "Parça Kodu"},
                      {"ParcaTanimi", "Parça Tanımı"},
                      {"TedarikciKodu", "Tedarikçi Kodu"},
                      {"TedarikciAdi", "Tedarikçi Adı"},
                      {"ToplamGirisMiktar", "Toplam Giriş Miktar"},
                      {"MiktarBirimi", "Miktar Birimi"},
                      {"ToplamGirisMiktarZEV", "Toplam Giriş Miktar ZEV"},
                      {"MiktarBirimiZEV", "Miktar Birimi ZEV"},
                      {"EskiIslemMiktar", "Eski İşlem Miktar"},
                      {"TarihliToplamIslemMiktar", "Tarihli İşlem Miktar"},
                      {"ToplamIslemMiktar", "Toplam İşlem Miktar"},
                      {"Bakiye", "Bakiye"},
                      {"BOOMGiris", "BOOMGiris"},
                      {"BOOMCikis", "BOOMCikis"}});
        d.fieldByName(QStringLiteral("TarihliToplamIslemMiktar")).setDisplayLabel(tarihliEtiket_);
    };
    AQOV_BOOMRapor_->afterScroll = [this](ov::Dataset&) {
        if (EkDosyalariAc)
            korumali([&] { detaylariDoldur(); });
    };
    AQOV_BOOM_->afterOpen = [](ov::Dataset& d) {
        // The grid's fields besides these are left out of the file export.
        etiketler(d, {{"Arac", "Araç"},
                      {"ParcaKodu", "Parça Kodu"},
                      {"ParcaTanimi", "Parça Tanımı"},
                      {"Miktar", "Miktar"},
                      {"MiktarBirimi", "MiktarBirimi"},
                      {"ZEVMiktar", "ZEV Miktar"},
                      {"ZEVMiktarBirimi", "ZEV MiktarBirimi"},
                      {"TedarikciKodu", "Tedarikçi Kodu"},
                      {"TedarikciAdi", "Tedarikçi Adı"},
                      {"YuklemeGUID", "YuklemeGUID"},
                      {"YuklemeZamani", "YuklemeZamani"},
                      {"KullaniciIdStr", "KullaniciIdStr"}});
    };
    AQTesnarDosya_->afterOpen = [](ov::Dataset& d) {
        etiketler(d, {{"STOKKODU", "Parça Kodu"},
                      {"STOKPARCAADETI", "Miktar"},
                      {"BOOMStr", "Kapsam"},
                      {"KALEMSIRANO", "Kalem Sıra No"},
                      {"GTIP", "G.T.İ.P"},
                      {"MIKTAR31", "Kalem Miktar"},
                      {"OLCUBIRIMI31", "Kalem Birim"},
                      {"TESCILNO", "Tescil No"},
                      {"TESCILTARIHI", "Tescil Tarihi"},
                      {"BEYANTURU", "Beyan Türü"},
                      {"REJIMKODU", "Rejim Kodu"},
                      {"GONDERILENGUMRUKKODU", "Gümrük"},
                      {"GONDERICIADRESIDSTR", "Gönderici Firma"},
                      {"ALICIADRESIDSTR", "ALICIADRESIDSTR"}});
    };

    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    // Part codes.
    auto* parca = new QGroupBox(this);
    auto* pl = new QGridLayout(parca);
    LabelParcaKodu = new QLabel(QStringLiteral("Parça Kodu (0)"), parca);
    MemoParcaKodu = new QPlainTextEdit(parca);
    MemoParcaKodu->setTabChangesFocus(true);
    MemoParcaKodu->setMinimumWidth(180);
    BitBtnFirmaParcalari = dugme(
        QStringLiteral("<<"),
        QStringLiteral("BOOM Liste içerisinde yer alan tüm parça kodlarını listeye ekle"), parca);
    BitBtnTemizle =
        dugme(QStringLiteral("X"), QStringLiteral("Parça Kodu kutusunu temizle"), parca);
    pl->addWidget(LabelParcaKodu, 0, 0, 1, 2);
    pl->addWidget(MemoParcaKodu, 1, 0, 2, 1);
    pl->addWidget(BitBtnFirmaParcalari, 1, 1);
    pl->addWidget(BitBtnTemizle, 2, 1);
    ust->addWidget(parca);
    // Vehicle and scope.
    auto* arac = new QGroupBox(this);
    auto* al = new QGridLayout(arac);
    EditVehicleID = new QLineEdit(arac);
    TurkceBuyukHarfGir(EditVehicleID);
    BitBtnAracParcalari = dugme(
        QStringLiteral("<<"),
        QStringLiteral("VehicleID içerisinde yer alan tüm parça kodlarını listeye ekle"), arac);
    RadioGroupSorguKapsam = new TRadioGroup(
        QStringLiteral(" Sorgu Kapsam "),
        {QStringLiteral("Parça Bazında"), QStringLiteral("Parça + Araç No Bazında")}, arac);
    RadioGroupSorguKapsam->setItemIndex(0);
    al->addWidget(new QLabel(QStringLiteral("VehicleID (Araç No)"), arac), 0, 0, 1, 2);
    al->addWidget(EditVehicleID, 1, 0);
    al->addWidget(BitBtnAracParcalari, 1, 1);
    al->addWidget(RadioGroupSorguKapsam, 2, 0, 1, 2);
    ust->addWidget(arac);
    // Dated start, result filter, run.
    auto* tarihli = new QGroupBox(QStringLiteral("Tarihli İşlem Başlangıç  (BOOM)"), this);
    auto* tl = new QVBoxLayout(tarihli);
    DateTimePicker1 = new ov::DateBox(tarihli);
    tl->addWidget(DateTimePicker1);
    tl->addStretch(1);
    ust->addWidget(tarihli);
    RadioGroupFiltre =
        new TRadioGroup(QStringLiteral(" Sorgu Sonucu Filtre "),
                        {QStringLiteral("Tümü"), QStringLiteral("Sadece + Bakiye Olanlar"),
                         QStringLiteral("Sadece + Bakiye Olan ve Tarihli İşlemi Olmayanlar"),
                         QStringLiteral("Sadece - yada 0 Bakiye Olanlar")},
                        this);
    RadioGroupFiltre->setItemIndex(0);
    ust->addWidget(RadioGroupFiltre);
    auto* calis = new QVBoxLayout;
    BitBtnSorgula = dugme(QStringLiteral("&Sorgula"), QString(), this);
    ProgressBar1 = new QProgressBar(this);
    LabelFirma = new QLabel(QStringLiteral("Firma: "), this);
    LabelFirma->setWordWrap(true);
    calis->addWidget(BitBtnSorgula);
    calis->addWidget(ProgressBar1);
    calis->addWidget(LabelFirma);
    calis->addStretch(1);
    ust->addLayout(calis, 1);
    ana->addLayout(ust);

    // Results: the report, then the BOOM rows and the declaration lines of its current row.
    auto panel = [this](const QString& baslik, QGroupBox*& p, ov::DataGrid*& g, ov::Dataset* d,
                        QPushButton*& excel, QWidget* sahip) {
        p = new QGroupBox(baslik, sahip);
        auto* l = new QVBoxLayout(p);
        g = SaltOkunurListe(d, p);
        excel = dugme(QStringLiteral("Excel Çıkart"), QString(), p);
        auto* b = new QHBoxLayout;
        b->addWidget(excel);
        b->addStretch(1);
        l->addLayout(b);
        l->addWidget(g, 1);
        return l;
    };
    bolucu_ = new QSplitter(Qt::Vertical, this);
    panel(QStringLiteral("Parça BOOM Bakiye Raporu"), PanelRapor, cxGridRapor,
          AQOV_BOOMRapor_.get(), BitBtnExcelRapor, bolucu_);
    panel(QStringLiteral("BOOM Liste Girişler"), PanelBOOM, cxGridBOOM, AQOV_BOOM_.get(),
          BitBtnExcelBOOM, bolucu_);
    QVBoxLayout* bl = panel(QStringLiteral("Beyanname İşlemler"), PanelBeyanname, cxGridBeyanname,
                            AQTesnarDosya_.get(), BitBtnExcelBeyanname, bolucu_);
    {
        auto* satir = new QHBoxLayout;
        RadioGroupBeyannameTuru = new TRadioGroup(
            QStringLiteral(" Beyanname Kapsam Türü "),
            {QStringLiteral("Tümü"), QStringLiteral("BOOM"), QStringLiteral("4051")},
            PanelBeyanname, true);
        RadioGroupBeyannameTuru->setItemIndex(1);
        DateTimePicker2 = new ov::DateBox(PanelBeyanname);
        CheckBoxGunKisitiVar = new QCheckBox(
            QStringLiteral("Belirtilen tarihe kadar geriye gidilsin"), PanelBeyanname);
        BitBtnGeriGit =
            dugme(QStringLiteral(">"),
                  QStringLiteral("Tarihli İşlem Başlangıç günü kadar geriye git"), PanelBeyanname);
        BitBtnGeriGit->setFixedWidth(32);
        satir->addWidget(RadioGroupBeyannameTuru);
        satir->addWidget(
            new QLabel(QStringLiteral("Geriye Doğru Taranacak Tarih:"), PanelBeyanname));
        satir->addWidget(DateTimePicker2);
        satir->addWidget(BitBtnGeriGit);
        satir->addWidget(CheckBoxGunKisitiVar);
        satir->addStretch(1);
        bl->insertLayout(0, satir);
    }
    ana->addWidget(bolucu_, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    BitBtnKapat = dugme(QStringLiteral("&Kapat"), QString(), this);
    alt->addWidget(BitBtnKapat);
    ana->addLayout(alt);

    auto g = [this](auto uye) { return [this, uye] { korumali([&] { (this->*uye)(); }); }; };
    connect(BitBtnSorgula, &QPushButton::clicked, this, g(&TfrmBOOMRapor::BitBtnSorgulaClick));
    connect(BitBtnFirmaParcalari, &QPushButton::clicked, this,
            [this] { korumali([&] { parcalariDoldur(false); }); });
    connect(BitBtnAracParcalari, &QPushButton::clicked, this,
            [this] { korumali([&] { parcalariDoldur(true); }); });
    connect(BitBtnTemizle, &QPushButton::clicked, MemoParcaKodu, &QPlainTextEdit::clear);
    connect(MemoParcaKodu, &QPlainTextEdit::textChanged, this, &TfrmBOOMRapor::parcaSayisiGoster);
    connect(RadioGroupFiltre->group(), &QButtonGroup::idClicked, this,
            [this] { korumali([&] { filtreUygula(); }); });
    const auto beyanname = [this] { korumali([&] { AQTesnarDosyaFiltreDuzenle(); }); };
    connect(RadioGroupBeyannameTuru->group(), &QButtonGroup::idClicked, this, beyanname);
    connect(CheckBoxGunKisitiVar, &QCheckBox::clicked, this, beyanname);
    connect(DateTimePicker2, &QDateEdit::dateChanged, this, beyanname);
    connect(BitBtnGeriGit, &QPushButton::clicked, this, [this] {
        // Setting the date rebuilds the lines once; an unchanged date rebuilds them here.
        const QDate d = DateTimePicker1->date();
        if (DateTimePicker2->date() == d)
            korumali([&] { AQTesnarDosyaFiltreDuzenle(); });
        else
            DateTimePicker2->setDate(d);
    });
    connect(BitBtnExcelRapor, &QPushButton::clicked, this,
            [this] { korumali([&] { disaAktar(*AQOV_BOOMRapor_, "BOOM_Liste_BakiyeRapor_"); }); });
    connect(BitBtnExcelBOOM, &QPushButton::clicked, this, [this] {
        korumali([&] { disaAktar(*AQOV_BOOM_, "BOOM_Liste_", BOOMListeGizliAlanlar()); });
    });
    connect(BitBtnExcelBeyanname, &QPushButton::clicked, this,
            [this] { korumali([&] { disaAktar(*AQTesnarDosya_, "BOOM_BeyannameIslem_"); }); });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);

    resize(FormGenislikSiniri(1366), FormYukseklikSiniri(900));
    const QDate bugun = ov::clock().today();
    DateTimePicker1->setDate(bugun.addDays(-60));
    {
        const QSignalBlocker sessiz(DateTimePicker2);
        DateTimePicker2->setDate(DateTimePicker1->date());
    }
    tarihliEtiket_ = QStringLiteral("Tarihli İşlem Miktar");
    korumali([&] {
        BOOMRaporTemizle(*db, DM1->KullaniciId);
        raporuAc();
    });
}

TfrmBOOMRapor::~TfrmBOOMRapor() = default;

void TfrmBOOMRapor::raporuAc() {
    ov::Dataset& r = *AQOV_BOOMRapor_;
    r.close();
    r.paramByName(QStringLiteral("KullaniciID")).setValue(DM1->KullaniciId);
    r.open();
    BOOMGridSutunlari(cxGridRapor, {{"ParcaKodu", "ParcaKodu"},
                                    {"ParcaTanimi", "ParcaTanimi"},
                                    {"ToplamGirisMiktar", "Toplam BOOM Miktar"},
                                    {"MiktarBirimi", "Birim"},
                                    {"ToplamGirisMiktarZEV", "Toplam BOOM Miktar ZEV"},
                                    {"MiktarBirimiZEV", "Birim ZEV"},
                                    {"EskiIslemMiktar", "Eski İşlem"},
                                    {"TarihliToplamIslemMiktar", ""},
                                    {"ToplamIslemMiktar", "İşlem Miktar"},
                                    {"Bakiye", "Bakiye"},
                                    {"BOOMGiris", "BOOM Giriş"},
                                    {"BOOMCikis", "BOOM Çıkış"}});
    if (const int c = cxGridRapor->columnByName(QStringLiteral("TarihliToplamIslemMiktar"));
        c >= 0) {
        cxGridRapor->setColumnCaption(c, tarihliEtiket_);
        cxGridRapor->view()->resizeColumnToContents(c);
    }
}

void TfrmBOOMRapor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    const int h = bolucu_->height();
    bolucu_->setSizes({h / 3, 2 * h / 9, h - h / 3 - 2 * h / 9});
    korumali([&] { LabelFirma->setText(QStringLiteral("Firma: ") + AdresAdiGetir(FirmaID)); });
    // The run starts once the window is up, so its progress shows.
    if (!MemoParcaKodu->toPlainText().isEmpty())
        QTimer::singleShot(0, this, [this] { korumali([&] { BitBtnSorgulaClick(); }); });
}

void TfrmBOOMRapor::done(int result) {
    korumali([&] {
        AQTesnarDosya_->close();
        AQOV_BOOM_->close();
        AQOV_BOOMRapor_->close();
        BOOMRaporTemizle(*DM1->TesnarDB, DM1->KullaniciId);
    });
    QDialog::done(result);
}

void TfrmBOOMRapor::parcaSayisiGoster() {
    const QString t = MemoParcaKodu->toPlainText();
    const int n = t.isEmpty() ? 0 : static_cast<int>(t.split(u'\n').size());
    LabelParcaKodu->setText(QStringLiteral("Parça Kodu (") + QString::number(n) + u')');
}

void TfrmBOOMRapor::BitBtnSorgulaClick() {
    const bool aracli = RadioGroupSorguKapsam->itemIndex() == 1;
    if (aracli && EditVehicleID->text().trimmed().isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Araç No girişi yapılmamış! Sorgulama yapılamaz."));
        return;
    }
    AQOV_BOOM_->close();
    AQTesnarDosya_->close();
    EkDosyalariAc = false;
    RadioGroupFiltre->setItemIndex(0);
    AQOV_BOOMRapor_->setFiltered(false);
    AQOV_BOOMRapor_->setFilter(QString());
    const QStringList satirlar = MemoParcaKodu->toPlainText().split(u'\n');
    ProgressBar1->setRange(0, static_cast<int>(satirlar.size()));
    ProgressBar1->setValue(0);
    BitBtnSorgula->setEnabled(false);
    AQOV_BOOMRapor_->close();
    QString hata;
    try {
        BOOMEskiBakiyeRaporuYaz(
            *DM1->TesnarDB, DM1->KullaniciId,
            {FirmaID.toInt(), aracli, EditVehicleID->text(), DateTimePicker1->date()}, satirlar,
            [this](int sira, int) {
                ProgressBar1->setValue(sira);
                QApplication::processEvents();
            });
    } catch (const ov::DbError& e) {
        hata = hataMetni(e);
    }
    // Also after an error: the rows written so far are shown and the details follow again.
    BitBtnSorgula->setEnabled(true);
    tarihliEtiket_ =
        DateTimePicker1->date().toString(ov::RegionalSettings::current().shortDateFormat) +
        QStringLiteral(" Tarihli İşlem Miktar");
    raporuAc();
    AQOV_BOOMRapor_->first();
    EkDosyalariAc = true;
    ProgressBar1->setValue(0);
    PanelRapor->setTitle(QStringLiteral("Parça BOOM Bakiye Raporu - Parça Adet: ") +
                         QString::number(AQOV_BOOMRapor_->recordCount()));
    detaylariDoldur();
    if (!hata.isEmpty())
        hataGoster(hata);
}

void TfrmBOOMRapor::detaylariDoldur() {
    ov::Dataset& r = *AQOV_BOOMRapor_;
    if (!r.active() || r.isEmpty())
        return;
    const QString parca = r.fieldByName(QStringLiteral("ParcaKodu")).asString();
    if (parca.isEmpty())
        return;
    ov::Dataset& b = *AQOV_BOOM_;
    b.close();
    // Every firm's rows of the part, as the panel always listed them.
    if (RadioGroupSorguKapsam->itemIndex() == 1) {
        b.setSql(
            QStringLiteral("SELECT * FROM OV_BOOM WITH(NOLOCK) WHERE ParcaKodu = ? AND "
                           "Arac = ? ORDER BY YuklemeZamani"));
        b.setParams({parca, EditVehicleID->text()});
    } else {
        b.setSql(QStringLiteral(
            "SELECT * FROM OV_BOOM WITH(NOLOCK) WHERE ParcaKodu = ? ORDER BY YuklemeZamani"));
        b.setParams({parca});
    }
    b.open();
    BOOMGridSutunlari(cxGridBOOM, {{"YuklemeZamani", "Yükleme Zamanı"},
                                   {"Arac", "Vehicle(Araç)"},
                                   {"ParcaKodu", "Item(Parça Kodu)"},
                                   {"ParcaTanimi", "Item Description (ParçaTanımı)"},
                                   {"Miktar", "Miktar"},
                                   {"MiktarBirimi", "Birimi"},
                                   {"ZEVMiktar", "ZEVMiktar"},
                                   {"ZEVMiktarBirimi", "ZEV Birimi"},
                                   {"TedarikciKodu", "TedarikciKodu"},
                                   {"TedarikciAdi", "TedarikciAdi"},
                                   {"KullaniciIdStr", "Yükleme Yapan Kullanıcı"},
                                   {"YuklemeGUID", "Yükleme GUID"}});
    PanelBOOM->setTitle(QStringLiteral("BOOM Liste Girişler - Adet: ") +
                        QString::number(b.recordCount()));
    AQTesnarDosyaFiltreDuzenle();
}

void TfrmBOOMRapor::AQTesnarDosyaFiltreDuzenle() {
    if (RadioGroupSorguKapsam->itemIndex() == 1) {
        CheckBoxGunKisitiVar->setChecked(true);
        const QSignalBlocker sessiz(DateTimePicker2);
        DateTimePicker2->setDate(DateTimePicker1->date());
    }
    ov::Dataset& t = *AQTesnarDosya_;
    t.close();
    ov::Dataset& r = *AQOV_BOOMRapor_;
    if (!r.active() || r.isEmpty())
        return;
    const TSqlKosul s = BOOMBeyannameIslemleriSQL(
        r.fieldByName(QStringLiteral("ParcaKodu")).asString(), FirmaID.toInt(),
        RadioGroupBeyannameTuru->itemIndex(),
        CheckBoxGunKisitiVar->isChecked() ? std::optional<QDate>(DateTimePicker2->date())
                                          : std::nullopt);
    t.setSql(s.sql);
    t.setParams(s.params);
    t.open();
    BOOMGridSutunlari(cxGridBeyanname, {{"STOKKODU", "Parça Kodu (Stok Kodu)"},
                                        {"STOKPARCAADETI", "STOKPARCAADETI"},
                                        {"BOOMStr", "BOOMStr"},
                                        {"KALEMSIRANO", "Kal.Sıra No"},
                                        {"GTIP", "GTIP"},
                                        {"MIKTAR31", "Kalem Toplam Miktar"},
                                        {"OLCUBIRIMI31", "K.Birim"},
                                        {"TESCILNO", "TESCILNO"},
                                        {"TESCILTARIHI", "TESCILTARIHI"},
                                        {"BEYANTURU", "BEYANTURU"},
                                        {"REJIMKODU", "REJIMKODU"},
                                        {"GONDERILENGUMRUKKODU", "GONDERILENGUMRUKKODU"},
                                        {"GONDERICIADRESIDSTR", "GONDERICIADRESIDSTR"},
                                        {"ALICIADRESIDSTR", "Alıcı Firma"}});
    PanelBeyanname->setTitle(QStringLiteral("Beyanname İşlemler - Adet: ") +
                             QString::number(t.recordCount()));
}

void TfrmBOOMRapor::parcalariDoldur(bool aracli) {
    const QString soru = aracli
                             ? QStringLiteral(
                                   "VehicleID (Araç) içerisinde yer alan tüm parça kodlarını "
                                   "sorgulama kutucuğuna eklemek istiyormusunuz?")
                             : QStringLiteral(
                                   "BOOM Liste içerisinde yer alan tüm parça kodlarını sorgulama "
                                   "kutucuğuna eklemek istiyormusunuz?");
    if (ov::ui().ask(soru, ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    MemoParcaKodu->clear();
    QString sql = QStringLiteral(
        "SELECT DISTINCT ParcaKodu FROM OV_BOOM WITH(NOLOCK) WHERE "
        "FIRMAID = ?");
    QVariantList p{FirmaID.toInt()};
    if (aracli) {
        sql += QStringLiteral(" AND Arac = ?");
        p << EditVehicleID->text();
    }
    QStringList kodlar;
    {
        auto c = DM1->TesnarDB->cursor(sql, p);
        while (c->next())
            kodlar << c->text(0).toString();
    }
    MemoParcaKodu->setPlainText(kodlar.join(u'\n'));
    if (kodlar.isEmpty())
        return;
    if (ov::ui().ask(QStringLiteral("Toplam ") + QString::number(kodlar.size()) +
                         QStringLiteral(" adet Parça Kodu listeye eklenmiştir. Listeye eklenen "
                                        "parçalar için raporu oluşturmak istiyor musunuz?"),
                     ov::Ui::Buttons::OkCancel) == ov::Ui::Answer::Ok)
        BitBtnSorgulaClick();
}

void TfrmBOOMRapor::filtreUygula() {
    ov::Dataset& r = *AQOV_BOOMRapor_;
    static const char* const filtreler[] = {
        "", "Bakiye > 0", "Bakiye > 0 AND TarihliToplamIslemMiktar = 0", "Bakiye <= 0"};
    const int i = std::clamp(RadioGroupFiltre->itemIndex(), 0, 3);
    r.setFilter(QString::fromLatin1(filtreler[i]));
    r.setFiltered(i > 0);
    PanelRapor->setTitle(QStringLiteral("Parça BOOM Bakiye Raporu - Parça Adet: ") +
                         QString::number(r.active() ? r.recordCount() : 0));
}

void TfrmBOOMRapor::disaAktar(ov::Dataset& d, const char* kok, const QStringList& gizli) {
    if (!d.active() || d.isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Excel'e çıkartılacak kayıt yok!"));
        return;
    }
    BOOMVeriKaydet(d,
                   QString::fromLatin1(kok) + FirmaID + u'_' +
                       ov::dateForFileName(ov::clock().today()) + QStringLiteral(".xls"),
                   gizli);
}
