#include "messaging/formMessagesOnBeyanname.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "messaging/OnBeyannameMesajGonderim.h"
#include "messaging/TescilKapanisPaketi.h"
#include "messaging/formOnBeyannameGosterGonder.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WorkFolder.h"

namespace {

const QString kOnizlemeDosyasi = QStringLiteral("temp_gidecekmesaj.xml");

ov::Dataset& onBeyanname() {
    return *DM1->AQOV_OnBeyanname;
}

}  // namespace

TfrmMessagesOnBeyanname::TfrmMessagesOnBeyanname(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Ön Beyanname Mesaj Gönderme"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto* ana = new QVBoxLayout(this);

    auto* ust = new QHBoxLayout;
    RGMesajTipi = new TRadioGroup(QStringLiteral("Mesaj Tipi"),
                                  {QStringLiteral("Tescil Bilgisi"), QStringLiteral("Beyanname"),
                                   QStringLiteral("Hizmet Faturası"), QStringLiteral("Kapanış"),
                                   QStringLiteral("Bey. İmaj PDF")},
                                  this);
    ust->addWidget(RGMesajTipi);

    auto* turler = new QGroupBox(this);
    auto* turKutusu = new QVBoxLayout(turler);
    auto kutu = [this](const char* metin) { return new QCheckBox(QString::fromUtf8(metin), this); };
    ChkTescil = kutu("Tescil");
    ChkBeyanname = kutu("Beyanname");
    ChkHizmetFaturasi = kutu("Hiz.Faturası");
    ChkKapanis = kutu("Kapanış");
    ChkImajPDF = kutu("İmaj PDF");
    ChkTumu = kutu("TÜMÜ");
    for (QCheckBox* c :
         {ChkTescil, ChkBeyanname, ChkHizmetFaturasi, ChkKapanis, ChkImajPDF, ChkTumu})
        turKutusu->addWidget(c);
    turKutusu->addStretch(1);
    ust->addWidget(turler);

    auto* secenekler = new QGroupBox(this);
    auto* secenekKutusu = new QVBoxLayout(secenekler);
    auto* Label1 = new QLabel(
        QStringLiteral(
            "İthalat/İş Emri No bazında Tescil ve Kapanış  paketlerini tek tek göndermek "
            "için  aşağıdan İthalat/İş emri No seçebilirsiniz. TÜMÜ seçili olduğu "
            "sürece  Tescil ve Kapanış paketleri bütün İthalat/İş Emirleri için "
            "gönderim yapılacaktır."),
        this);
    Label1->setWordWrap(true);
    secenekKutusu->addWidget(Label1);
    auto* isEmri = new QHBoxLayout;
    isEmri->addWidget(new QLabel(QStringLiteral("İthalat/İş Emri No:"), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setMinimumWidth(180);
    isEmri->addWidget(ComboBox1, 1);
    secenekKutusu->addLayout(isEmri);
    CheckBoxTestDosyasiKaydet = kutu("Test dosyası kaydet");
    ChkGostermedenGonder = kutu("Msj. göstermeden gönder");
    ChkGostermedenGonder->setChecked(true);
    ChkFZVsizlerideGonder = kutu("FZV' sizlerde gitsin");
    ChkAcmalarKontrolEdilmesin = kutu("Açmaları kontrol etme");
    ChkHataOlustur = kutu("Hata Oluştur");
    auto* kutular = new QGridLayout;
    kutular->addWidget(CheckBoxTestDosyasiKaydet, 0, 0);
    kutular->addWidget(ChkGostermedenGonder, 0, 1);
    kutular->addWidget(ChkFZVsizlerideGonder, 1, 0);
    kutular->addWidget(ChkAcmalarKontrolEdilmesin, 1, 1);
    kutular->addWidget(ChkHataOlustur, 2, 0);
    secenekKutusu->addLayout(kutular);
    ust->addWidget(secenekler, 1);

    auto* dugmeler = new QVBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&Mesaj Gönder"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Mesaj &Göster"), this);
    BitBtn3 = new QPushButton(QStringLiteral("&Kapat"), this);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(32);
        dugmeler->addWidget(b);
    }
    dugmeler->addStretch(1);
    ust->addLayout(dugmeler);
    ana->addLayout(ust);

    auto* durum = new QGroupBox(this);
    auto* durumKutusu = new QGridLayout(durum);
    DBCBoxTescil = kutu("Tescil gitti");
    DBCBoxBeyanname = kutu("Beyanname gitti");
    DBCBoxHizmetFaturasi = kutu("Hizmet Faturası gitti");
    DBCBoxKapanis = kutu("Kapanış gitti");
    DBCheckBox1 = kutu("Beyanname İmaj gitti");
    int sutun = 0;
    for (QCheckBox* c :
         {DBCBoxTescil, DBCBoxKapanis, DBCBoxBeyanname, DBCBoxHizmetFaturasi, DBCheckBox1})
        durumKutusu->addWidget(c, 0, sutun++);
    durumKutusu->addWidget(new QLabel(QStringLiteral("Beyanname İmaj PDF Yolu:"), this), 1, 0);
    DBEdit17 = new QLineEdit(this);
    DBEdit17->setReadOnly(true);
    BitBtn6 = new QPushButton(QStringLiteral(". . ."), this);
    BitBtn6->setToolTip(QStringLiteral("Fatura imaj PDF yolu belirle"));
    BitBtn7 = new QPushButton(QStringLiteral("X"), this);
    for (QPushButton* b : {BitBtn6, BitBtn7}) {
        b->setAutoDefault(false);
        b->setFixedWidth(32);
    }
    auto* yol = new QHBoxLayout;
    yol->addWidget(DBEdit17, 1);
    yol->addWidget(BitBtn6);
    yol->addWidget(BitBtn7);
    durumKutusu->addLayout(yol, 1, 1, 1, 4);
    ana->addWidget(durum);

    ov::Dataset* ob = DM1->AQOV_OnBeyanname.get();
    const std::pair<QCheckBox*, const char*> bayraklar[] = {
        {DBCBoxTescil, "TescilGitti"},
        {DBCBoxBeyanname, "BeyannameGitti"},
        {DBCBoxHizmetFaturasi, "HizmetFaturasiGitti"},
        {DBCBoxKapanis, "KapanisGitti"},
        {DBCheckBox1, "BeyannameImageGitti"}};
    for (const auto& [c, alan] : bayraklar) {
        baglayici_.addCheck(c, ob, QString::fromLatin1(alan));
        // Shown, never typed: the flags change only when a package goes.
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        c->setFocusPolicy(Qt::NoFocus);
    }
    baglayici_.addText(DBEdit17, ob, QStringLiteral("BeyannameImagePath"));

    auto* baslik = new QLabel(QStringLiteral("Gelen & Giden Mesajlar"), this);
    QFont kalin = baslik->font();
    kalin.setBold(true);
    baslik->setFont(kalin);
    ana->addWidget(baslik);

    AQOV_MesajListe = std::make_unique<ov::Dataset>(DM1->TesnarDB.get());
    AQOV_MesajListe->setSql(QStringLiteral(
        "SELECT MB.MesajBagID, M.MesajID, M.IslemZamani, M.GelenGiden, M.KullaniciID, "
        "M.MesajTipi, M.Mesaj, M.IsEmriNo, M.FaturaNo, M.Sonuc, M.SonucStr FROM OV_MesajBag AS MB "
        "WITH(NOLOCK) LEFT JOIN OV_Mesaj AS M WITH(NOLOCK) ON M.MesajID = MB.MesajID WHERE "
        "MB.ilgiliTablo = 2 AND MB.ilgiliTabloID = :OnBeyannameID ORDER BY M.IslemZamani, "
        "MB.MesajBagID"));
    ov::Dataset& liste = *AQOV_MesajListe;
    liste.addCalcField(QStringLiteral("GelenGidenStr"), ov::FieldType::String, 6,
                       [](ov::Dataset& d) -> QVariant {
                           const ov::Field& f = d.fieldByName(QStringLiteral("GelenGiden"));
                           if (f.isNull())
                               return {};
                           if (f.asInteger() == 0)
                               return QStringLiteral("GELEN");
                           if (f.asInteger() == 1)
                               return QStringLiteral("GİDEN");
                           return {};
                       });
    liste.addCalcField(QStringLiteral("SonucKodStr"), ov::FieldType::String, 10,
                       [](ov::Dataset& d) -> QVariant {
                           const ov::Field& f = d.fieldByName(QStringLiteral("Sonuc"));
                           if (f.isNull())
                               return {};
                           if (f.asInteger() == 0)
                               return QStringLiteral("BAŞARISIZ");
                           if (f.asInteger() == 1)
                               return QStringLiteral("BAŞARILI");
                           return {};
                       });
    liste.addCalcField(QStringLiteral("KullaniciIDStr"), ov::FieldType::String, 30,
                       [](ov::Dataset& d) -> QVariant {
                           const int id = d.fieldByName(QStringLiteral("KullaniciID")).asInteger();
                           return id == 0 ? QStringLiteral("Web Servis")
                                          : KullaniciAdiSoyadiGetir(id);
                       });
    DBGrid1 = SaltOkunurListe(AQOV_MesajListe.get(), this);
    ana->addWidget(DBGrid1, 1);

    connect(RGMesajTipi->group(), &QButtonGroup::idClicked, this, [this](int) {
        if (RGMesajTipi->itemIndex() < 0)
            return;
        ChkTumu->setChecked(false);
        for (QCheckBox* c : {ChkTescil, ChkBeyanname, ChkHizmetFaturasi, ChkKapanis, ChkImajPDF})
            c->setChecked(false);
    });
    for (QCheckBox* c : {ChkTescil, ChkBeyanname, ChkHizmetFaturasi, ChkKapanis, ChkImajPDF})
        connect(c, &QCheckBox::clicked, this, [this](bool isaretli) {
            if (isaretli)
                RGMesajTipi->setItemIndex(-1);
        });
    connect(ChkTumu, &QCheckBox::clicked, this, [this](bool isaretli) {
        for (QCheckBox* c : {ChkTescil, ChkBeyanname, ChkHizmetFaturasi, ChkKapanis, ChkImajPDF})
            c->setChecked(isaretli);
        if (isaretli)
            RGMesajTipi->setItemIndex(-1);
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { korumali([&] { BitBtn2Click(); }); });
    connect(DBGrid1, &ov::DataGrid::rowActivated, this,
            [this] { korumali([&] { BitBtn2Click(); }); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { korumali([&] { BitBtn6Click(); }); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { korumali([&] { BitBtn7Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);

    RGMesajTipi->setItemIndex(0);
    resize(FormGenislikSiniri(1100), FormYukseklikSiniri(700));
}

TfrmMessagesOnBeyanname::~TfrmMessagesOnBeyanname() = default;

void TfrmMessagesOnBeyanname::ListeTazele() {
    ov::Dataset& liste = *AQOV_MesajListe;
    liste.close();
    liste.paramByName(QStringLiteral("OnBeyannameID"))
        .setValue(onBeyanname().fieldByName(QStringLiteral("OnBeyannameID")).asInteger());
    liste.open();
    AlanlariGoster(liste, {{"IslemZamani", "İşlem Zamanı"},
                           {"GelenGidenStr", "Gelen/Giden Mesaj"},
                           {"MesajTipi", "Mesaj Tipi"},
                           {"IsEmriNo", "İthalat/İş Emr.No"},
                           {"SonucKodStr", "Başarılı/Başarısız"},
                           {"SonucStr", "Sonuç"},
                           {"KullaniciIDStr", "Kullanıcı"}});
    DBGrid1->setItems({QStringLiteral("IslemZamani"), QStringLiteral("GelenGidenStr"),
                       QStringLiteral("MesajTipi"), QStringLiteral("IsEmriNo"),
                       QStringLiteral("SonucKodStr"), QStringLiteral("SonucStr"),
                       QStringLiteral("KullaniciIDStr")});
    QHeaderView* h = DBGrid1->view()->horizontalHeader();
    int sira = 0;
    for (const char* ad : {"IslemZamani", "GelenGidenStr", "MesajTipi", "IsEmriNo", "SonucKodStr",
                           "SonucStr", "KullaniciIDStr"}) {
        const int sutun = DBGrid1->columnByName(QString::fromLatin1(ad));
        h->moveSection(h->visualIndex(sutun), sira++);
    }
    const std::pair<const char*, int> genislikler[] = {{"IslemZamani", 140}, {"GelenGidenStr", 130},
                                                       {"MesajTipi", 130},   {"IsEmriNo", 130},
                                                       {"SonucKodStr", 125}, {"SonucStr", 260}};
    for (const auto& [ad, genislik] : genislikler)
        DBGrid1->setColumnWidth(DBGrid1->columnByName(QString::fromLatin1(ad)), genislik);
}

void TfrmMessagesOnBeyanname::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    try {
        FormShow();
    } catch (const ov::DbError& e) {
        if (!OtomatikMesajGonder) {
            hataGoster(e.text());
            return;
        }
        GitmemeNedeni = hataMetni(e);
        kapanisZamanla();
        return;
    }
    if (OtomatikMesajGonder) {
        // Unattended: the opener's choices, no previews, one send, then the timed close.
        RGMesajTipi->setItemIndex(-1);
        ChkTescil->setChecked(MesajTescil);
        ChkKapanis->setChecked(MesajKapanis);
        ChkBeyanname->setChecked(MesajBeyanname);
        ChkHizmetFaturasi->setChecked(MesajHizmetFaturasi);
        ChkImajPDF->setChecked(MesajImajPDF);
        ChkGostermedenGonder->setChecked(true);
        CheckBoxTestDosyasiKaydet->setChecked(TestDosyasiKaydet);
        BitBtn1Click();
    }
}

void TfrmMessagesOnBeyanname::FormShow() {
    // The list is read on showing, where an unattended form reports a database error instead
    // of showing it.
    ListeTazele();
    BeyannameImajIslevleri().BeyannamePDFCheck(onBeyanname());
    baglayici_.toWidgets();
    ComboBox1->clear();
    ComboBox1->addItem(kTumIsEmirleri);
    ComboBox1->addItems(OnBeyannameIsEmriNolari(
        onBeyanname().fieldByName(QStringLiteral("OnBeyannameID")).asInteger()));
    ComboBox1->setCurrentIndex(0);
    const bool yetkili = DM1->SuperKullanici == 1;
    ChkFZVsizlerideGonder->setEnabled(yetkili);
    ChkAcmalarKontrolEdilmesin->setEnabled(yetkili);
}

QList<int> TfrmMessagesOnBeyanname::SeciliTurler() const {
    QList<int> turler;
    const std::pair<int, QCheckBox*> kutular[] = {{mtTescil, ChkTescil},
                                                  {mtBeyanname, ChkBeyanname},
                                                  {mtHizmetFaturasi, ChkHizmetFaturasi},
                                                  {mtKapanis, ChkKapanis},
                                                  {mtImajPDF, ChkImajPDF}};
    for (const auto& [tur, kutu] : kutular)
        if (RGMesajTipi->itemIndex() == tur || kutu->isChecked())
            turler << tur;
    return turler;
}

void TfrmMessagesOnBeyanname::kapanisZamanla() {
    ov::clock().singleShot(500, this, [this] { reject(); });
}

void TfrmMessagesOnBeyanname::BitBtn1Click() {
    const QList<int> turler = SeciliTurler();
    if (!OtomatikMesajGonder && turler.isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Mesaj tipi seçilmemiş! Lütfen seçim yapınız."));
        RGMesajTipi->setFocus();
        return;
    }
    TMesajGonderimSecenekleri s;
    s.Otomatik = OtomatikMesajGonder;
    s.TekrarGonder = TekrarGonder;
    s.GostermedenGonder = ChkGostermedenGonder->isChecked();
    s.TestDosyasiKaydet = CheckBoxTestDosyasiKaydet->isChecked();
    s.HataOlustur = ChkHataOlustur->isChecked();
    s.FZVsizlerideGonder = ChkFZVsizlerideGonder->isChecked();
    s.AcmalarKontrolEdilmesin = ChkAcmalarKontrolEdilmesin->isChecked();
    s.IsEmriSecimi = ComboBox1->currentText();
    TMesajGonderimKancalari k;
    k.Onizle = [this](int Kacinci, int Toplam, const QString& MesajTipi, const QString& Mesaj) {
        TfrmOnBeyannameGosterGonder g(this);
        g.Mesaj = Mesaj;
        g.Kacinci = Kacinci;
        g.ToplamMesaj = Toplam;
        g.OnayAl = true;
        g.MesajTipi = MesajTipi;
        g.exec();
        return g.Onaylandi;
    };
    k.ListeTazele = [this] { ListeTazele(); };

    MesajGitti = false;
    GitmemeNedeni.clear();
    try {
        const TMesajGonderimToplami r = OnBeyannameMesajlariniGonder(turler, onBeyanname(), s, k);
        MesajGitti = r.MesajGitti;
        GitmemeNedeni = r.GitmemeNedeni;
        baglayici_.toWidgets();
        if (!OtomatikMesajGonder && !r.Durdu)
            ov::ui().message(
                QStringLiteral("Toplam mesaj sayısı : ") + QString::number(r.Toplam) +
                QStringLiteral("\rBaşarılı gönderilen : ") + QString::number(r.Basarili) +
                QStringLiteral("\rGönderilemeyen mesaj: ") + QString::number(r.Basarisiz));
    } catch (const std::exception& e) {
        // A database error of a check: nothing went; unattended the reason goes back.
        const QString metin = dynamic_cast<const ov::DbError*>(&e)
                                  ? static_cast<const ov::DbError&>(e).text()
                                  : QString::fromUtf8(e.what());
        MesajGitti = false;
        GitmemeNedeni = hataMetni(metin);
        if (!OtomatikMesajGonder)
            hataGoster(metin);
    }
    if (OtomatikMesajGonder)
        kapanisZamanla();
}

void TfrmMessagesOnBeyanname::BitBtn2Click() {
    ov::Dataset& liste = *AQOV_MesajListe;
    if (!liste.active() || liste.isEmpty())
        return;
    const QString yol = ov::workFile(kOnizlemeDosyasi);
    {
        QFile f(yol);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(liste.fieldByName(QStringLiteral("Mesaj")).asString().toUtf8());
    }
    if (QFile::exists(yol)) {
        TfrmOnBeyannameGosterGonder g(this);
        g.OnayAl = false;
        g.MesajTipi = liste.fieldByName(QStringLiteral("MesajTipi")).asString();
        g.exec();
    }
    QFile::remove(yol);
}

void TfrmMessagesOnBeyanname::kayitYaz() {
    ov::Dataset& d = onBeyanname();
    d.post();
    d.edit();
    baglayici_.toWidgets();
}

void TfrmMessagesOnBeyanname::BitBtn6Click() {
    ov::Dataset& d = onBeyanname();
    const QString simdiki = d.fieldByName(QStringLiteral("BeyannameImagePath")).asString();
    QString baslangic = simdiki;
    if (baslangic.isEmpty())
        baslangic = DM1->SBT_FaturaPDFKaynakKlasor.trimmed();
    const QString secilen =
        ov::ui().openFileName(QStringLiteral("Imaj PDF Dosyası Seçimi"), baslangic,
                              QStringLiteral("PDF Dosyalar (*.pdf);;Tüm Dosyalar (*.*)"));
    if (secilen.isEmpty() || !QFileInfo::exists(secilen))
        return;
    if (d.state() != ov::DatasetState::Edit)
        d.edit();
    d.fieldByName(QStringLiteral("BeyannameImagePath"))
        .setValue(QFileInfo(secilen).absoluteFilePath());
    kayitYaz();
}

void TfrmMessagesOnBeyanname::BitBtn7Click() {
    ov::Dataset& d = onBeyanname();
    if (d.fieldByName(QStringLiteral("BeyannameImagePath")).asString().isEmpty() ||
        ov::ui().ask(QStringLiteral("Beyanname imaj PDF yolu silinsin mi?"),
                     ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    if (d.state() != ov::DatasetState::Edit)
        d.edit();
    d.fieldByName(QStringLiteral("BeyannameImagePath")).clear();
    kayitYaz();
}

void TfrmMessagesOnBeyanname::done(int result) {
    AQOV_MesajListe->close();
    QDialog::done(result);
}
