#include "onbeyanname/formOnBeyannameKalem.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Loaders.h"
#include "core/Lookups.h"
#include "core/OkumaSorgusu.h"
#include "core/Shares.h"
#include "core/TDM1.h"
#include "invoices/formFatura.h"
#include "invoices/formFaturaKalem.h"
#include "onbeyanname/FormParcalari.h"
#include "onbeyanname/KalemHesaplama.h"
#include "onbeyanname/formOnBeyannameAcma.h"
#include "platform/db/Dataset.h"
#include "platform/text/RegionalSettings.h"
#include "platform/ui/AeroButtons.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

// An amount in the regional format with its 2 decimals.
QString tutarYazisi(double deger) {
    return QString::number(deger, 'f', 2)
        .replace(u'.', ov::RegionalSettings::current().decimalSeparator);
}

QLineEdit* sagaYasli(QWidget* parent) {
    QLineEdit* e = SaltOkunurKutu(parent);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QLabel* uyariIsareti(QWidget* parent, const char* ad) {
    auto* l = new QLabel(QStringLiteral("!"), parent);
    l->setObjectName(QString::fromLatin1(ad));
    l->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold; font-size: 14pt;"));
    l->hide();
    return l;
}

QString birimSec(const QString& kod) {
    return AyarSecimYap(QStringLiteral("Ölçü Birimleri"), QStringLiteral("OLCUBIRIMLERI"),
                        QStringLiteral("KODU,ADI"), QStringLiteral("KODU"), kod, false, 9);
}

}  // namespace

TfrmOnBeyannameKalem::TfrmOnBeyannameKalem(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOnBeyannameKalem"));
    setWindowTitle(QStringLiteral("Beyanname Kalem Bilgileri"));

    // --- the invoice and its line
    auto* fatura = new QGroupBox(QStringLiteral("Fatura Bilgileri"), this);
    auto* fg = new QGridLayout(fatura);
    AeroSpeedButton1 = new TAeroSpeedButton(fatura);
    AeroSpeedButton1->setObjectName(QStringLiteral("AeroSpeedButton1"));
    AeroSpeedButton1->setText(QStringLiteral("..."));
    AeroSpeedButton1->setToolTip(QStringLiteral("Faturayı aç"));
    EditFaturaNo = SaltOkunurKutu(fatura);
    EditFaturaTarihi = SaltOkunurKutu(fatura);
    EditFaturaTutari = sagaYasli(fatura);
    EditFaturaDovizi = SaltOkunurKutu(fatura);
    EditFaturaIskonto = sagaYasli(fatura);
    int s = 0;
    const auto satir = [](QGridLayout* g, int& r, const QString& etiket, QWidget* w,
                          QWidget* ek = nullptr, QWidget* ek2 = nullptr) {
        g->addWidget(new QLabel(etiket), r, 0);
        if (!ek) {
            g->addWidget(w, r, 1);
        } else {
            // The box keeps the width; its buttons, mark or name follow it.
            auto* h = new QHBoxLayout;
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(w, 3);
            h->addWidget(ek);
            if (ek2)
                h->addWidget(ek2, 2);
            g->addLayout(h, r, 1);
        }
        ++r;
    };
    satir(fg, s, QStringLiteral("Fatura No"), EditFaturaNo, AeroSpeedButton1);
    satir(fg, s, QStringLiteral("Fatura Tarihi"), EditFaturaTarihi);
    satir(fg, s, QStringLiteral("Fatura Tutarı"), EditFaturaTutari);
    satir(fg, s, QStringLiteral("Fatura Birimi"), EditFaturaDovizi);
    satir(fg, s, QStringLiteral("Fatura İskonto"), EditFaturaIskonto);
    fg->setRowStretch(s, 1);
    fg->setColumnStretch(1, 1);

    auto* faturaKalem = new QGroupBox(QStringLiteral("Fatura Kalem Bilgileri"), this);
    auto* kg = new QGridLayout(faturaKalem);
    AeroSpeedButton2 = new TAeroSpeedButton(faturaKalem);
    AeroSpeedButton2->setObjectName(QStringLiteral("AeroSpeedButton2"));
    AeroSpeedButton2->setText(QStringLiteral("..."));
    AeroSpeedButton2->setToolTip(QStringLiteral("Fatura kalemini aç"));
    EditFKSira = SaltOkunurKutu(faturaKalem);
    EditFKTutari = sagaYasli(faturaKalem);
    EditFKMiktar = sagaYasli(faturaKalem);
    EditFKBirimFiyati = sagaYasli(faturaKalem);
    EditFKBrutKG = sagaYasli(faturaKalem);
    EditFKNetKG = sagaYasli(faturaKalem);
    EditFKIskonto = sagaYasli(faturaKalem);
    EditFKParcaKodu = SaltOkunurKutu(faturaKalem);
    EditFKParcaTanimi = SaltOkunurKutu(faturaKalem);
    LabelUyari = uyariIsareti(faturaKalem, "LabelUyari");
    Button1 = FormDugmesi(faturaKalem, "Button1", QStringLiteral("< G"));
    Button1->setToolTip(
        QStringLiteral("Fatura parça koduna göre tesnar kalem diğer parça kodu güncelle"));
    s = 0;
    satir(kg, s, QStringLiteral("Satır  No"), EditFKSira, AeroSpeedButton2);
    satir(kg, s, QStringLiteral("Tutarı"), EditFKTutari);
    satir(kg, s, QStringLiteral("Miktarı"), EditFKMiktar);
    satir(kg, s, QStringLiteral("Birim Fİyatı"), EditFKBirimFiyati);
    satir(kg, s, QStringLiteral("Brüt Ağırlığı"), EditFKBrutKG);
    satir(kg, s, QStringLiteral("Net Ağırlığı"), EditFKNetKG);
    satir(kg, s, QStringLiteral("Kaleme Düşen İskonto"), EditFKIskonto);
    satir(kg, s, QStringLiteral("Parça Kodu"), EditFKParcaKodu, LabelUyari, Button1);
    satir(kg, s, QStringLiteral("Parça Tanımı"), EditFKParcaTanimi);
    kg->setColumnStretch(1, 1);

    // --- the line
    auto* kalemKutusu = new QGroupBox(QStringLiteral("Ön Beyanname Kalem Bilgileri"), this);
    auto* lg = new QGridLayout(kalemKutusu);
    const auto kutu = [kalemKutusu](const char* alan) {
        auto* e = new QLineEdit(kalemKutusu);
        e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(alan));
        return e;
    };
    DBEdit_FaturaTutari = kutu("FaturaTutari");
    DBEdit_BtutKG = kutu("BtutKG");
    DBEdit_NetKG = kutu("NetKG");
    DBEdit_Miktar = kutu("Miktar");
    DBEdit_MiktarBirimi = kutu("MiktarBirimi");
    Button_MiktarBirimi = FormDugmesi(kalemKutusu, "Button_MiktarBirimi", QStringLiteral(">"));
    Label_MiktarBirimiAdi = new QLabel(kalemKutusu);
    DBEdit_IstatistikiMiktar = kutu("IstatistikiMiktar");
    DBEdit_IstatistikiMiktarBirimi = kutu("IstatistikiMiktarBirimi");
    Button_IstatistikiMiktarBirimi =
        FormDugmesi(kalemKutusu, "Button_IstatistikiMiktarBirimi", QStringLiteral(">"));
    Label_IstatistikiMiktarBirimiAdi = new QLabel(kalemKutusu);
    DBEdit_GTIP = kutu("GTIP");
    LabelUyariGTIP = uyariIsareti(kalemKutusu, "LabelUyariGTIP");
    Button2 = FormDugmesi(kalemKutusu, "Button2", QStringLiteral("< G"));
    DBEdit_RejimKodu = kutu("RejimKodu");
    DBEdit_DIIBSatirKodu = kutu("DIIBSatirKodu");
    DBEdit_MiktarZEV = kutu("MiktarZEV");
    DBEdit_MiktarBirimiZEV = kutu("MiktarBirimiZEV");
    for (QLineEdit* e : {DBEdit_MiktarBirimi, DBEdit_IstatistikiMiktarBirimi, DBEdit_GTIP,
                         DBEdit_MiktarBirimiZEV}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
    }
    DBCheckBox_Kast = new QCheckBox(QStringLiteral("Kast"), kalemKutusu);
    DBCheckBox_BOOM = new QCheckBox(QStringLiteral("BOOM"), kalemKutusu);
    DBCheckBox_Birlestirilmesin =
        new QCheckBox(QStringLiteral("Bu parça birleştirilmesin"), kalemKutusu);
    s = 0;
    satir(lg, s, QStringLiteral("Tutarı"), DBEdit_FaturaTutari);
    satir(lg, s, QStringLiteral("Brüt Ağırlığı"), DBEdit_BtutKG);
    satir(lg, s, QStringLiteral("Net Ağırlığı"), DBEdit_NetKG);
    satir(lg, s, QStringLiteral("Miktarı"), DBEdit_Miktar);
    satir(lg, s, QStringLiteral("Miktar Birimi"), DBEdit_MiktarBirimi, Button_MiktarBirimi,
          Label_MiktarBirimiAdi);
    satir(lg, s, QStringLiteral("İstatistiki Miktar"), DBEdit_IstatistikiMiktar);
    satir(lg, s, QStringLiteral("İstatistiki Ölçü Birimi"), DBEdit_IstatistikiMiktarBirimi,
          Button_IstatistikiMiktarBirimi, Label_IstatistikiMiktarBirimiAdi);
    satir(lg, s, QStringLiteral("GTIP No"), DBEdit_GTIP, LabelUyariGTIP, Button2);
    satir(lg, s, QStringLiteral("Rej.Kodu"), DBEdit_RejimKodu);
    satir(lg, s, QStringLiteral("DİİB Satır Kodu"), DBEdit_DIIBSatirKodu);
    satir(lg, s, QStringLiteral("Miktar ZEV"), DBEdit_MiktarZEV);
    satir(lg, s, QStringLiteral("ZEV Birim"), DBEdit_MiktarBirimiZEV);
    auto* kutular = new QHBoxLayout;
    kutular->addWidget(DBCheckBox_Kast);
    kutular->addWidget(DBCheckBox_BOOM);
    kutular->addWidget(DBCheckBox_Birlestirilmesin);
    kutular->addStretch(1);
    lg->addLayout(kutular, s, 0, 1, 2);
    lg->setColumnStretch(1, 1);
    for (QPushButton* b : {Button_MiktarBirimi, Button_IstatistikiMiktarBirimi, Button1, Button2})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("< G")) + 16);

    // --- calculation panel
    auto* hesap = new QGroupBox(QStringLiteral("Hesaplama"), this);
    auto* hg = new QGridLayout(hesap);
    EditHamTutar = sagaYasli(hesap);
    EditIskontoPayi = sagaYasli(hesap);
    EditIskontoKusurat = sagaYasli(hesap);
    EditTDYMPayi = sagaYasli(hesap);
    EditTDYMKusurat = sagaYasli(hesap);
    EditHesapTutari = sagaYasli(hesap);
    s = 0;
    const auto hesapSatiri = [&](const QString& isaret, const QString& etiket, QLineEdit* e) {
        hg->addWidget(new QLabel(isaret, hesap), s, 0);
        hg->addWidget(new QLabel(etiket, hesap), s, 1);
        hg->addWidget(e, s, 2);
        ++s;
    };
    hesapSatiri({}, QStringLiteral("Ham Tutar"), EditHamTutar);
    hesapSatiri(QStringLiteral("-"), QStringLiteral("İskonto Kalem Payı"), EditIskontoPayi);
    hesapSatiri({}, QStringLiteral("İskonto Eklenen Küsürat"), EditIskontoKusurat);
    hesapSatiri(QStringLiteral("+"), QStringLiteral("TDYM Kalem Payı"), EditTDYMPayi);
    hesapSatiri({}, QStringLiteral("TDYM Eklenen Küsürat"), EditTDYMKusurat);
    hesapSatiri(QStringLiteral("="), QStringLiteral("Tutarı"), EditHesapTutari);
    BitBtn1 = FormDugmesi(hesap, "BitBtn1", QStringLiteral("Hesapla"));
    hg->addWidget(BitBtn1, s, 2);
    hg->setRowStretch(s + 1, 1);

    // --- openings
    auto* acmalar = new QGroupBox(QStringLiteral("Ön Beyanname Açma Bilgileri"), this);
    auto* ag = new QHBoxLayout(acmalar);
    cxGridAcma = SaltOkunurListe(DM1->AQOV_OnBeyannameAcma.get(), acmalar);
    cxGridAcma->setObjectName(QStringLiteral("cxGridAcma"));
    ag->addWidget(cxGridAcma, 1);
    auto* ad = new QVBoxLayout;
    BitBtn_OBA_Yeni = FormDugmesi(acmalar, "BitBtn_OBA_Yeni", QStringLiteral("Yeni"));
    BitBtn_OBA_Guncelle = FormDugmesi(acmalar, "BitBtn_OBA_Guncelle", QStringLiteral("Güncelle"));
    BitBtn_OBA_Sil = FormDugmesi(acmalar, "BitBtn_OBA_Sil", QStringLiteral("Sil"));
    ad->addWidget(BitBtn_OBA_Yeni);
    ad->addWidget(BitBtn_OBA_Guncelle);
    ad->addWidget(BitBtn_OBA_Sil);
    ad->addStretch(1);
    ag->addLayout(ad);

    BitBtn_Kaydet = FormDugmesi(this, "BitBtn_Kaydet", QStringLiteral("Ka&ydet"));
    BitBtn_Kapat = FormDugmesi(this, "BitBtn_Kapat", QStringLiteral("&Kapat"));
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BitBtn_Kaydet);
    alt->addWidget(BitBtn_Kapat);

    auto* ust = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    sol->addWidget(fatura);
    sol->addWidget(faturaKalem);
    ust->addLayout(sol, 3);
    ust->addWidget(kalemKutusu, 3);
    ust->addWidget(hesap, 2);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(acmalar, 1);
    ana->addLayout(alt);
    resize(FormGenislikSiniri(1180), FormYukseklikSiniri(720));

    ov::Dataset* ds = DM1->AQOV_OnBeyannameKalem.get();
    baglayici_ = new ov::FieldBinder(this);
    for (const auto& [e, alan] : std::initializer_list<std::pair<QLineEdit*, const char*>>{
             {DBEdit_FaturaTutari, "FaturaTutari"},
             {DBEdit_BtutKG, "BtutKG"},
             {DBEdit_NetKG, "NetKG"},
             {DBEdit_Miktar, "Miktar"},
             {DBEdit_IstatistikiMiktar, "IstatistikiMiktar"},
             {DBEdit_GTIP, "GTIP"},
             {DBEdit_RejimKodu, "RejimKodu"},
             {DBEdit_DIIBSatirKodu, "DIIBSatirKodu"},
             {DBEdit_MiktarZEV, "MiktarZEV"},
             {DBEdit_MiktarBirimiZEV, "MiktarBirimiZEV"}})
        baglayici_->addText(e, ds, QLatin1String(alan));
    TurkceBuyukHarfGir(DBEdit_RejimKodu);
    TurkceBuyukHarfGir(DBEdit_DIIBSatirKodu);
    baglayici_->addCode(DBEdit_MiktarBirimi, Button_MiktarBirimi, ds,
                        QStringLiteral("MiktarBirimi"), birimSec);
    baglayici_->addCode(DBEdit_IstatistikiMiktarBirimi, Button_IstatistikiMiktarBirimi, ds,
                        QStringLiteral("IstatistikiMiktarBirimi"), birimSec);
    baglayici_->addCheck(DBCheckBox_Kast, ds, QStringLiteral("Kast"));
    baglayici_->addCheck(DBCheckBox_BOOM, ds, QStringLiteral("BOOM"));
    baglayici_->addCheck(DBCheckBox_Birlestirilmesin, ds, QStringLiteral("Birlestirilmesin"));

    connect(DBEdit_Miktar, &QLineEdit::textEdited, this, [this] { DegsiklikVar_ = true; });
    const auto bagla = [this](QAbstractButton* b, void (TfrmOnBeyannameKalem::*f)()) {
        connect(b, &QAbstractButton::clicked, this,
                [this, f] { korumali([this, f] { (this->*f)(); }); });
    };
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { korumali([this] { HesaplamaYap(true); }); });
    bagla(Button1, &TfrmOnBeyannameKalem::Button1Click);
    bagla(Button2, &TfrmOnBeyannameKalem::Button2Click);
    bagla(BitBtn_OBA_Yeni, &TfrmOnBeyannameKalem::BitBtn_OBA_YeniClick);
    bagla(BitBtn_OBA_Guncelle, &TfrmOnBeyannameKalem::BitBtn_OBA_GuncelleClick);
    bagla(BitBtn_OBA_Sil, &TfrmOnBeyannameKalem::BitBtn_OBA_SilClick);
    bagla(BitBtn_Kaydet, &TfrmOnBeyannameKalem::BitBtn_KaydetClick);
    connect(BitBtn_Kapat, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : {Button_MiktarBirimi, Button_IstatistikiMiktarBirimi})
        connect(b, &QPushButton::clicked, this,
                [this] { korumali([this] { birimAdlariniGoster(); }); });
    connect(cxGridAcma, &ov::DataGrid::rowActivated, this,
            [this] { korumali([this] { BitBtn_OBA_GuncelleClick(); }); });
    connect(AeroSpeedButton1, &QAbstractButton::clicked, this, [this] {
        korumali([this] {
            if (FaturaIDint_ > 0)
                TfrmFatura::edit(FaturaIDint_);
        });
    });
    connect(AeroSpeedButton2, &QAbstractButton::clicked, this, [this] {
        korumali([this] {
            const int id = kalem().fieldByName(QStringLiteral("FaturaKalemID")).asInteger();
            if (id > 0)
                TfrmFaturaKalem::edit(id);
        });
    });
    ov::Dataset* a = DM1->AQOV_OnBeyannameAcma.get();
    connect(a, &ov::Dataset::reset, this, [this] { acmaDugmeleri(); });
    connect(a, &ov::Dataset::rowInserted, this, [this] { acmaDugmeleri(); });
    connect(a, &ov::Dataset::rowRemoved, this, [this] { acmaDugmeleri(); });
    acmaDugmeleri();
}

TfrmOnBeyannameKalem::~TfrmOnBeyannameKalem() = default;

ov::Dataset& TfrmOnBeyannameKalem::kalem() const {
    return *DM1->AQOV_OnBeyannameKalem;
}

ov::Dataset& TfrmOnBeyannameKalem::acma() const {
    return *DM1->AQOV_OnBeyannameAcma;
}

void TfrmOnBeyannameKalem::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (acildi_)
        return;
    acildi_ = true;
    korumali([this] { FormShow(); });
}

void TfrmOnBeyannameKalem::FormShow() {
    FormGorunumAyarla(this);
    if (kalem().state() == ov::DatasetState::Browse)
        kalem().edit();
    baglayici_->toWidgets();
    const int faturaKalemID = kalem().fieldByName(QStringLiteral("FaturaKalemID")).asInteger();
    ov::Currency kalemTutari;
    FaturaIDint_ = 0;
    {
        OkumaSorgusu fk(
            QStringLiteral("SELECT * FROM OV_FaturaKalem WITH(NOLOCK) WHERE FaturaKalemID = ?"),
            {faturaKalemID});
        if (!fk.bos()) {
            EditFKSira->setText(fk.alan("Sira").asString());
            EditFKTutari->setText(tutarYazisi(fk.ondalik("Tutari")));
            EditFKMiktar->setText(fk.alan("Miktar").asString());
            EditFKBirimFiyati->setText(fk.alan("BirimFiyati").asString());
            EditFKBrutKG->setText(fk.alan("BrutKG").asString());
            EditFKNetKG->setText(fk.alan("NetKG").asString());
            EditFKParcaKodu->setText(fk.metin("ParcaKodu"));
            EditFKParcaTanimi->setText(fk.metin("ParcaTanimi"));
            FaturaIDint_ = fk.tam("FaturaID");
            kalemTutari = fk.para("Tutari");
        }
    }
    {
        OkumaSorgusu f(QStringLiteral("SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID = ?"),
                       {FaturaIDint_});
        if (!f.bos()) {
            EditFaturaNo->setText(f.metin("FaturaNo"));
            EditFaturaTarihi->setText(f.alan("FaturaTarihi").asString());
            EditFaturaTutari->setText(tutarYazisi(f.ondalik("FaturaTutari")));
            EditFaturaDovizi->setText(f.metin("FaturaDovizi"));
            EditFaturaIskonto->setText(tutarYazisi(f.ondalik("IskontoTutar")));
            const double pay =
                KalemeDusenIskonto(kalemTutari, f.para("IskontoTutar"), f.para("FaturaTutari"));
            EditFKIskonto->setText(
                QString::number(pay, 'g', 15)
                    .replace(u'.', ov::RegionalSettings::current().decimalSeparator));
        }
    }
    for (QLineEdit* e : {EditFaturaNo, EditFKParcaKodu, EditFKParcaTanimi})
        e->setCursorPosition(0);
    acma().close();
    acma()
        .paramByName(QStringLiteral("OnBeyannameKalemID"))
        .setValue(kalem().fieldByName(QStringLiteral("OnBeyannameKalemID")).asInteger());
    acma().open();
    ListeSutunlariniGoster(
        *cxGridAcma, acma(),
        {{QStringLiteral("BeyannameTuru"), QStringLiteral("B.Türü")},
         {QStringLiteral("AcilacakBeyannameNo"), QStringLiteral("Ref.Beyanname No")},
         {QStringLiteral("AcilacakBeyannameTarihi"), QStringLiteral("Ref.Beyanname Tarihi")},
         {QStringLiteral("AcilacakSatirNo"), QStringLiteral("Ref.Bey.Satır No")},
         {QStringLiteral("Miktar"), QStringLiteral("Miktar")},
         {QStringLiteral("MiktarOlcuBirimi"), QStringLiteral("Ölçü Birimi")},
         {QStringLiteral("ReferansFaturaNumarasi"), QStringLiteral("Ref.Fatura No")},
         {QStringLiteral("ReferansFaturaPozisyonu"), QStringLiteral("Ref.Fatura Pozisyonu")},
         {QStringLiteral("AntrepoKodu"), QStringLiteral("Antrepo Kodu")},
         {QStringLiteral("DIIBNumarasi"), QStringLiteral("DIIB Numarası")},
         {QStringLiteral("DIIBSatirNumarasi"), QStringLiteral("DIIB Satır Numarası")},
         {QStringLiteral("DetayBilgiler"), QStringLiteral("Detay Bilgiler")}});
    birimAdlariniGoster();
    DegsiklikVar_ = false;
    isaretleriGoster();
    HesaplamaYap(false);
}

QString TfrmOnBeyannameKalem::faturaParcaKodu() const {
    return EditFKParcaKodu->text();
}

void TfrmOnBeyannameKalem::isaretleriGoster() {
    const int kd = kalem().fieldByName(QStringLiteral("BeyannameKalemDigerID")).asInteger();
    LabelUyari->setVisible(ParcaKoduFarklilikVar(kd, faturaParcaKodu()));
    LabelUyariGTIP->setVisible(
        GTIPFarklilikVar(kalem().fieldByName(QStringLiteral("GTIP")).asString(), kd,
                         kalem().fieldByName(QStringLiteral("FaturaKalemID")).asInteger()));
}

void TfrmOnBeyannameKalem::birimAdlariniGoster() {
    Label_MiktarBirimiAdi->setText(
        KodAdiGetir(QStringLiteral("OLCUBIRIMLERI"), DBEdit_MiktarBirimi->text()));
    Label_IstatistikiMiktarBirimiAdi->setText(
        KodAdiGetir(QStringLiteral("OLCUBIRIMLERI"), DBEdit_IstatistikiMiktarBirimi->text()));
}

void TfrmOnBeyannameKalem::HesaplamaYap(bool VeriGuncelle) {
    DegsiklikVar_ = false;
    TKalemHesapKaynagi k;
    int faturaID = 0;
    {
        OkumaSorgusu fk(
            QStringLiteral("SELECT * FROM OV_FaturaKalem WITH(NOLOCK) WHERE FaturaKalemID = ?"),
            {kalem().fieldByName(QStringLiteral("FaturaKalemID")).asInteger()});
        if (fk.bos())
            return;
        k.FaturaKalemID = fk.tam("FaturaKalemID");
        k.Tutari = fk.para("Tutari");
        k.Miktar = fk.ondalik("Miktar");
        k.BrutKG = fk.ondalik("BrutKG");
        k.NetKG = fk.ondalik("NetKG");
        k.IstatistikiMiktar = fk.ondalik("IstatistikiMiktar");
        k.MiktarZEV = fk.ondalik("MiktarZEV");
        faturaID = fk.tam("FaturaID");
    }
    TPayFaturasi fatura;
    PayFaturasiGetir(faturaID, fatura);
    const TKalemHesabi h =
        KalemHesapla(fatura, k, kalem().fieldByName(QStringLiteral("Miktar")).asFloat());
    if (!h.Hesaplandi) {
        if (VeriGuncelle)
            ov::ui().message(QStringLiteral(
                "HATA: Fatura kalem miktarı sıfır! Miktara göre hesaplama yapılamaz."));
        return;
    }
    EditHamTutar->setText(tutarYazisi(h.HamTutar.toDouble()));
    EditIskontoPayi->setText(tutarYazisi(h.IskontoPayi.toDouble()));
    EditIskontoKusurat->setText(tutarYazisi(h.IskontoKusurat.toDouble()));
    EditTDYMPayi->setText(tutarYazisi(h.TDYMPayi.toDouble()));
    EditTDYMKusurat->setText(tutarYazisi(h.TDYMKusurat.toDouble()));
    EditHesapTutari->setText(tutarYazisi(h.Tutari.toDouble()));
    if (!VeriGuncelle)
        return;
    if (kalem().state() == ov::DatasetState::Browse)
        kalem().edit();
    kalem().fieldByName(QStringLiteral("FaturaTutari")).setAsCurrency(h.Tutari);
    kalem().fieldByName(QStringLiteral("BtutKG")).setAsFloat(h.BtutKG);
    kalem().fieldByName(QStringLiteral("NetKG")).setAsFloat(h.NetKG);
    kalem().fieldByName(QStringLiteral("IstatistikiMiktar")).setAsFloat(h.IstatistikiMiktar);
    kalem().fieldByName(QStringLiteral("MiktarZEV")).setAsFloat(h.MiktarZEV);
    baglayici_->toWidgets();
}

void TfrmOnBeyannameKalem::Button1Click() {
    const int kd = kalem().fieldByName(QStringLiteral("BeyannameKalemDigerID")).asInteger();
    const std::optional<TOnarimReddi> red =
        ParcaKoduOnarimReddi(!LabelUyari->isHidden(), DM1->SuperKullanici, faturaParcaKodu(), kd);
    if (red) {
        ov::ui().message(red->Mesaj);
    } else if (ov::ui().ask(QStringLiteral("ONAY: Tesnar Beyanname kalem diğer parça kodunu "
                                           "fatura parça kodu ile güncellemek istiyor musunuz?"),
                            ov::Ui::Buttons::OkCancel) == ov::Ui::Answer::Ok) {
        TesnarParcaKoduGuncelle(kd, faturaParcaKodu());
        ov::ui().message(QString::fromUtf8(kGuncellemeTamamlandi));
    }
    if (!red || red->IsaretYenilensin)
        LabelUyari->setVisible(ParcaKoduFarklilikVar(kd, faturaParcaKodu()));
}

void TfrmOnBeyannameKalem::Button2Click() {
    const int kd = kalem().fieldByName(QStringLiteral("BeyannameKalemDigerID")).asInteger();
    const int fk = kalem().fieldByName(QStringLiteral("FaturaKalemID")).asInteger();
    const bool isaret = !LabelUyariGTIP->isHidden();
    // The codes are read only when there is something to repair and the right to do it.
    const bool oku = isaret && DM1->SuperKullanici == 1;
    const TGTIPOnarimi o =
        GTIPOnarimi(isaret, DM1->SuperKullanici, oku ? TesnarKalemGTIP(kd) : QString(),
                    oku ? FaturaKalemGTIP(fk) : QString());
    if (o.Red) {
        ov::ui().message(o.Red->Mesaj);
        if (!o.Red->IsaretYenilensin)
            return;
    } else {
        if (kalem().state() == ov::DatasetState::Browse)
            kalem().edit();
        kalem().fieldByName(QStringLiteral("GTIP")).setAsString(o.YeniGTIP);
        kalem().post();
        kalem().edit();
        ov::ui().message(QString::fromUtf8(kGuncellemeTamamlandi));
    }
    LabelUyariGTIP->setVisible(
        GTIPFarklilikVar(kalem().fieldByName(QStringLiteral("GTIP")).asString(), kd, fk));
}

void TfrmOnBeyannameKalem::acmaDugmeleri() {
    const bool acik = acma().active();
    const bool dolu = acik && !acma().isEmpty();
    BitBtn_OBA_Yeni->setEnabled(acik);
    BitBtn_OBA_Guncelle->setEnabled(dolu);
    BitBtn_OBA_Sil->setEnabled(dolu);
}

void TfrmOnBeyannameKalem::acmaFormu(bool yeni) {
    TfrmOnBeyannameAcma f(this);
    f.YeniKayit = yeni;
    f.exec();
    acmaDugmeleri();
}

void TfrmOnBeyannameKalem::BitBtn_OBA_YeniClick() {
    if (acma().active())
        acmaFormu(true);
}

void TfrmOnBeyannameKalem::BitBtn_OBA_GuncelleClick() {
    if (acma().active() && !acma().isEmpty())
        acmaFormu(false);
}

void TfrmOnBeyannameKalem::BitBtn_OBA_SilClick() {
    if (!acma().active() || acma().isEmpty())
        return;
    if (ov::ui().ask(QStringLiteral("Silmek İstiyor musunuz ?"), ov::Ui::Buttons::OkCancel) ==
        ov::Ui::Answer::Ok)
        acma().deleteRecord();
}

void TfrmOnBeyannameKalem::BitBtn_KaydetClick() {
    if (DegsiklikVar_) {
        ov::ui().message(QStringLiteral("Miktar değişti. Lütfen HESAPLA tuşuna basınız!"));
        BitBtn1->setFocus();
        DegsiklikVar_ = false;
        return;
    }
    if (kalem().state() == ov::DatasetState::Edit || kalem().state() == ov::DatasetState::Insert)
        kalem().post();
    kalem().edit();
    accept();
}

void TfrmOnBeyannameKalem::done(int r) {
    if (kapandi_) {
        QDialog::done(r);
        return;
    }
    bool kapanabilir = true;
    korumali([&] {
        ov::Dataset& k = kalem();
        const bool bekleyen =
            k.state() == ov::DatasetState::Edit || k.state() == ov::DatasetState::Insert;
        if (bekleyen && k.modified() &&
            ov::ui().ask(QStringLiteral("UYARI: Ön Beyanname Kalem üzerinde güncelleme yapılmış "
                                        "fakat kaydedilmemiş veriler var! Değişiklikler kayıt "
                                        "edilsin mi?"),
                         ov::Ui::Buttons::YesNo) == ov::Ui::Answer::Yes) {
            // A refused post keeps the form open with the pending values.
            kapanabilir = false;
            k.post();
            kapanabilir = true;
        }
    });
    if (!kapanabilir)
        return;
    kapandi_ = true;
    korumali([this] {
        acma().close();
        if (kalem().state() == ov::DatasetState::Edit ||
            kalem().state() == ov::DatasetState::Insert)
            kalem().cancel();
    });
    QDialog::done(r);
}
