#include "onbeyanname/formOZBYGir.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/TDM1.h"
#include "onbeyanname/OzetBeyanIslemleri.h"
#include "onbeyanname/formOBTasimaSenediGir.h"
#include "onbeyanname/formOBTasimaSenediSatirGir.h"
#include "onbeyanname/formTasimaSenediSatirGir.h"
#include "platform/db/Dataset.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

const QColor kGumus(0xC0, 0xC0, 0xC0);

ov::Dataset& acma() {
    return *DM1->AQOV_OzetBeyanAcma;
}

// A list of transport rows under its caption, its buttons below.
QWidget* panel(const QString& baslik, ov::DataGrid* liste, const QList<QPushButton*>& dugmeler,
               QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(
        new QLabel(QStringLiteral("<b>") + baslik.toHtmlEscaped() + QStringLiteral("</b>"), w));
    l->addWidget(liste, 1);
    auto* alt = new QHBoxLayout;
    for (QPushButton* d : dugmeler) {
        d->setParent(w);
        d->setAutoDefault(false);
        alt->addWidget(d);
    }
    alt->addStretch(1);
    l->addLayout(alt);
    return w;
}

QPushButton* dugme(const char* ad, const QString& yazi) {
    auto* b = new QPushButton(yazi);
    b->setObjectName(QString::fromLatin1(ad));
    return b;
}

// The line columns of both kinds of transport document.
void satirSutunlari(ov::DataGrid& g) {
    g.setItems(
        {QStringLiteral("SatirNo"), QStringLiteral("AcmaMiktari"), QStringLiteral("AmbarKodu")});
    const char* const basliklar[] = {"Taş.Sen. Satır No", "Açma Miktarı", "Ambar Kodu"};
    for (int i = 0; i < 3; ++i) {
        const QString baslik = QString::fromUtf8(basliklar[i]);
        g.setColumnCaption(g.itemColumn(i), baslik);
        g.setColumnWidth(g.itemColumn(i), g.fontMetrics().horizontalAdvance(baslik) + 24);
    }
}

void yenidenAc(ov::Dataset& ds, const QString& param, const QVariant& deger) {
    ds.close();
    ds.paramByName(param).setValue(deger);
    ds.open();
}

void boya(QWidget* w, const QColor& renk) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, renk);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

TfrmOZBYGir::TfrmOZBYGir(QWidget* parent) : TIlkGosterimDialogu(parent) {
    setWindowTitle(QStringLiteral("Özet Beyan Açmaları Giriş & Güncelleme"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ov::Dataset* a = DM1->AQOV_OzetBeyanAcma.get();

    auto* ust = new QGroupBox(this);
    auto* ug = new QGridLayout(ust);
    DBEditOzetBeyanNo = new QLineEdit(ust);
    DBEditOzetBeyanNo->setObjectName(QStringLiteral("DBEditOzetBeyanNo"));
    DBEditOzetBeyanTarihi = new ov::DateBox(ust);
    DBEditOzetBeyanTarihi->setObjectName(QStringLiteral("DBEditOzetBeyanTarihi"));
    DBCheckBoxAmbarIci = new QCheckBox(QStringLiteral("Eşya ambarın içinde mi?"), ust);
    DBCheckBoxAmbarIci->setObjectName(QStringLiteral("DBCheckBoxAmbarIci"));
    DBCheckBoxBaskaRejim = new QCheckBox(QStringLiteral("Başka bir rejim ile açılacak mı?"), ust);
    DBCheckBoxBaskaRejim->setObjectName(QStringLiteral("DBCheckBoxBaskaRejim"));
    DBRadioGroupTumuBirKismi = new QGroupBox(ust);
    DBRadioGroupTumuBirKismi->setObjectName(QStringLiteral("DBRadioGroupTumuBirKismi"));
    TumuBirKismiSecenekleri = new QButtonGroup(DBRadioGroupTumuBirKismi);
    auto* tl = new QVBoxLayout(DBRadioGroupTumuBirKismi);
    tl->setContentsMargins(6, 2, 6, 2);
    const QPair<int, const char*> secenekler[] = {{2, "Taşıma senedinin tümü"},
                                                  {3, "Taşıma senedinin bir kısmı"}};
    for (const auto& [id, yazi] : secenekler) {
        auto* r = new QRadioButton(QString::fromUtf8(yazi), DBRadioGroupTumuBirKismi);
        TumuBirKismiSecenekleri->addButton(r, id);
        tl->addWidget(r);
    }
    DBRadioGroupTekliCoklu =
        new TRadioGroup(QStringLiteral(" Taşıma Senedi Girişi (Tekli (EDI) / Çoklu (Web Service) "),
                        {QStringLiteral("Tekli"), QStringLiteral("Çoklu")}, ust, true);
    DBRadioGroupTekliCoklu->setObjectName(QStringLiteral("DBRadioGroupTekliCoklu"));
    ug->addWidget(new QLabel(QStringLiteral("Özet Beyan / MRN No"), ust), 0, 0);
    ug->addWidget(DBEditOzetBeyanNo, 0, 1);
    ug->addWidget(new QLabel(QStringLiteral("Öz.Bey./MRN Tarih (Döküm)"), ust), 1, 0);
    ug->addWidget(DBEditOzetBeyanTarihi, 1, 1, Qt::AlignLeft);
    ug->addWidget(DBCheckBoxAmbarIci, 0, 2);
    ug->addWidget(DBCheckBoxBaskaRejim, 1, 2);
    ug->addWidget(DBRadioGroupTumuBirKismi, 0, 3, 2, 1);
    ug->addWidget(DBRadioGroupTekliCoklu, 2, 0, 1, 4);
    ug->setColumnStretch(1, 1);
    DBEditOzetBeyanNo->setMinimumWidth(
        DBEditOzetBeyanNo->fontMetrics().horizontalAdvance(QStringLiteral("26340100IM0000000000")) +
        16);

    GroupBoxTekliTS =
        new QGroupBox(QStringLiteral("Tek Taşıma Senedi ve Satırları Giriş (EDI için) "), this);
    GroupBoxTekliTS->setObjectName(QStringLiteral("GroupBoxTekliTS"));
    auto* tekl = new QVBoxLayout(GroupBoxTekliTS);
    DBEditTasimaSenediNo = new QLineEdit(GroupBoxTekliTS);
    DBEditTasimaSenediNo->setObjectName(QStringLiteral("DBEditTasimaSenediNo"));
    auto* tsNo = new QHBoxLayout;
    tsNo->addWidget(new QLabel(QStringLiteral("Taşıma Senedi No"), GroupBoxTekliTS));
    tsNo->addWidget(DBEditTasimaSenediNo, 1);
    tekl->addLayout(tsNo);
    cxGridTSSatirlari = SaltOkunurListe(DM1->AQOV_TasimaSenediSatirlari.get(), GroupBoxTekliTS);
    cxGridTSSatirlari->setObjectName(QStringLiteral("cxGridTSSatirlari"));
    BitBtnTSSatirEkle = dugme("BitBtnTSSatirEkle", QStringLiteral("Satır &Ekle"));
    BitBtnTSSatirDegistir = dugme("BitBtnTSSatirDegistir", QStringLiteral("&Değiştir"));
    BitBtnTSSatirSil = dugme("BitBtnTSSatirSil", QStringLiteral("&Sil"));
    PanelTSSatirlari =
        panel(QStringLiteral("Taşıma Senedi Satırları"), cxGridTSSatirlari,
              {BitBtnTSSatirEkle, BitBtnTSSatirDegistir, BitBtnTSSatirSil}, GroupBoxTekliTS);
    tekl->addWidget(PanelTSSatirlari, 1);

    GroupBoxCokluTS = new QGroupBox(
        QStringLiteral(" Çoklu Taşıma Senedi  (Web Service'de çoklu Taşıma Senedi İçin) "), this);
    GroupBoxCokluTS->setObjectName(QStringLiteral("GroupBoxCokluTS"));
    auto* cokl = new QVBoxLayout(GroupBoxCokluTS);
    cxGridTasimaSenetleri = SaltOkunurListe(DM1->AQOV_OBTasimaSenetleri.get(), GroupBoxCokluTS);
    cxGridTasimaSenetleri->setObjectName(QStringLiteral("cxGridTasimaSenetleri"));
    BitBtnTSEkle = dugme("BitBtnTSEkle", QStringLiteral("&Ekle"));
    BitBtnTSDegistir = dugme("BitBtnTSDegistir", QStringLiteral("&Değiştir"));
    BitBtnTSSil = dugme("BitBtnTSSil", QStringLiteral("&Sil"));
    PanelTasimaSenetleri = panel(QStringLiteral("Taşıma Senetleri"), cxGridTasimaSenetleri,
                                 {BitBtnTSEkle, BitBtnTSDegistir, BitBtnTSSil}, GroupBoxCokluTS);
    cxGridOBTSSatirlari =
        SaltOkunurListe(DM1->AQOV_OBTSTasimaSenediSatirlari.get(), GroupBoxCokluTS);
    cxGridOBTSSatirlari->setObjectName(QStringLiteral("cxGridOBTSSatirlari"));
    BitBtnOBTSSatirEkle = dugme("BitBtnOBTSSatirEkle", QStringLiteral("Satır &Ekle"));
    BitBtnOBTSSatirDegistir = dugme("BitBtnOBTSSatirDegistir", QStringLiteral("&Değiştir"));
    BitBtnOBTSSatirSil = dugme("BitBtnOBTSSatirSil", QStringLiteral("&Sil"));
    PanelOBTSSatirlari =
        panel(QStringLiteral("Taşıma Senedi Satırları"), cxGridOBTSSatirlari,
              {BitBtnOBTSSatirEkle, BitBtnOBTSSatirDegistir, BitBtnOBTSSatirSil}, GroupBoxCokluTS);
    cokl->addWidget(PanelTasimaSenetleri, 1);
    cokl->addWidget(PanelOBTSSatirlari, 1);

    auto* orta = new QHBoxLayout;
    orta->addWidget(GroupBoxTekliTS, 1);
    orta->addWidget(GroupBoxCokluTS, 1);
    QHBoxLayout* alt = KaydetKapatSatiri(BitBtnKaydet, BitBtnKapat);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(ust);
    ana->addLayout(orta, 1);
    ana->addLayout(alt);
    resize(FormGenislikSiniri(980), FormYukseklikSiniri(600));

    baglayici_.addText(DBEditOzetBeyanNo, a, QStringLiteral("OzetBeyanNo"));
    baglayici_.addDate(DBEditOzetBeyanTarihi, a, QStringLiteral("OzetBeyanTarihi"));
    baglayici_.addRadio(TumuBirKismiSecenekleri, a, QStringLiteral("TSTumuBirKismi"));
    baglayici_.addRadio(DBRadioGroupTekliCoklu, a, QStringLiteral("TasimaSenediTekliCoklu"));
    baglayici_.addText(DBEditTasimaSenediNo, a, QStringLiteral("TasimaSenediNo"));
    TurkceBuyukHarfGir(DBEditOzetBeyanNo);
    TurkceBuyukHarfGir(DBEditTasimaSenediNo);
    // The two flags are stored as "1" and "0".
    const auto bayrak = [this, a](QCheckBox* kutu, const QString& alan) {
        kutu->setProperty("dataField", alan);
        connect(kutu, &QCheckBox::toggled, this, [this, a, alan](bool on) {
            if (yukleniyor_ || !a->active())
                return;
            korumali([&] {
                if (a->state() == ov::DatasetState::Browse)
                    a->edit();
                a->fieldByName(alan).setAsString(on ? QStringLiteral("1") : QStringLiteral("0"));
            });
        });
    };
    bayrak(DBCheckBoxAmbarIci, QStringLiteral("AmbarIci"));
    bayrak(DBCheckBoxBaskaRejim, QStringLiteral("BaskaBirRejIleAcilacak"));
    connect(a, &ov::Dataset::reset, this, &TfrmOZBYGir::kutulariGoster);
    connect(a, &ov::Dataset::rowChanged, this, &TfrmOZBYGir::kutulariGoster);
    connect(a, &ov::Dataset::currentChanged, this, &TfrmOZBYGir::kutulariGoster);
    // The lines shown are those of the document the user stands on.
    connect(DM1->AQOV_OBTasimaSenetleri.get(), &ov::Dataset::currentChanged, this, [this] {
        ov::Dataset& belgeler = *DM1->AQOV_OBTasimaSenetleri;
        if (girisTipi_ == 1 && belgeler.active() && belgeler.state() == ov::DatasetState::Browse)
            korumali([this] { belgeSatirlariniAc(); });
    });

    const auto guarded = [this](void (TfrmOZBYGir::*f)()) {
        return [this, f] { korumali([this, f] { (this->*f)(); }); };
    };
    connect(BitBtnKaydet, &QPushButton::clicked, this, guarded(&TfrmOZBYGir::Kaydet));
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtnTSSatirEkle, &QPushButton::clicked, this,
            [this] { korumali([this] { tekliSatirAc(true); }); });
    connect(BitBtnTSSatirDegistir, &QPushButton::clicked, this,
            [this] { korumali([this] { tekliSatirAc(false); }); });
    connect(cxGridTSSatirlari, &ov::DataGrid::rowActivated, this,
            [this] { korumali([this] { tekliSatirAc(false); }); });
    connect(BitBtnTSSatirSil, &QPushButton::clicked, this,
            [] { KayitSil(DM1->AQOV_TasimaSenediSatirlari.get()); });
    connect(BitBtnTSEkle, &QPushButton::clicked, this,
            [this] { korumali([this] { belgeAc(true); }); });
    connect(BitBtnTSDegistir, &QPushButton::clicked, this,
            [this] { korumali([this] { belgeAc(false); }); });
    connect(cxGridTasimaSenetleri, &ov::DataGrid::rowActivated, this,
            [this] { korumali([this] { belgeAc(false); }); });
    connect(BitBtnTSSil, &QPushButton::clicked, this, guarded(&TfrmOZBYGir::belgeSil));
    connect(BitBtnOBTSSatirEkle, &QPushButton::clicked, this,
            [this] { korumali([this] { belgeSatiriAc(true); }); });
    connect(BitBtnOBTSSatirDegistir, &QPushButton::clicked, this,
            [this] { korumali([this] { belgeSatiriAc(false); }); });
    connect(cxGridOBTSSatirlari, &ov::DataGrid::rowActivated, this,
            [this] { korumali([this] { belgeSatiriAc(false); }); });
    connect(BitBtnOBTSSatirSil, &QPushButton::clicked, this, [] {
        ov::Dataset& belgeler = *DM1->AQOV_OBTasimaSenetleri;
        ov::Dataset& satirlar = *DM1->AQOV_OBTSTasimaSenediSatirlari;
        if (belgeler.active() && !belgeler.isEmpty() && satirlar.active() && !satirlar.isEmpty())
            KayitSil(&satirlar);
    });
}

void TfrmOZBYGir::FormShow() {
    ov::Dataset& a = acma();
    if (YeniOzetBeyan) {
        const int ob =
            DM1->AQOV_OnBeyanname->fieldByName(QStringLiteral("OnBeyannameID")).asInteger();
        a.append();
        YeniOzetBeyanDegerleri(a, ob, ov::TDateTime::fromDateTime(ov::clock().now()));
        TTSAcikKapali(false);
        TSAcikKapali(false);
        TSSAcikKapali(false);
    } else {
        a.edit();
        GirisTipiBelirle(a.fieldByName(QStringLiteral("TasimaSenediTekliCoklu")).asInteger());
    }
    baglayici_.toWidgets();
    kutulariGoster();
    DBEditOzetBeyanNo->setFocus();
}

void TfrmOZBYGir::kutulariGoster() {
    ov::Dataset& a = acma();
    const bool satirVar = a.active() && (!a.isEmpty() || a.state() == ov::DatasetState::Insert);
    yukleniyor_ = true;
    DBCheckBoxAmbarIci->setChecked(
        satirVar && a.fieldByName(QStringLiteral("AmbarIci")).asString() == QLatin1String("1"));
    DBCheckBoxBaskaRejim->setChecked(
        satirVar &&
        a.fieldByName(QStringLiteral("BaskaBirRejIleAcilacak")).asString() == QLatin1String("1"));
    yukleniyor_ = false;
}

void TfrmOZBYGir::acmayiKaydet() {
    ov::Dataset& a = acma();
    if (a.state() != ov::DatasetState::Browse)
        a.post();
    a.edit();
}

void TfrmOZBYGir::Kaydet() {
    acmayiKaydet();
    ov::ui().message(QStringLiteral("BİLGİ: Özet Beyan bilgileri kaydedildi."));
    GirisTipiBelirle(acma().fieldByName(QStringLiteral("TasimaSenediTekliCoklu")).asInteger());
    DBEditOzetBeyanNo->setFocus();
}

void TfrmOZBYGir::GirisTipiBelirle(int TekliCoklu) {
    girisTipi_ = TekliCoklu != 0 ? 1 : 0;
    const QVariant ozet = acma().fieldByName(QStringLiteral("OzetBeyanID")).value();
    const QColor dugmeYuzu = palette().color(QPalette::Button);
    if (TekliCoklu != 0) {
        yenidenAc(*DM1->AQOV_OBTasimaSenetleri, QStringLiteral("OzetBeyanID"), ozet);
        cxGridTasimaSenetleri->setItems({QStringLiteral("TasimaSenediNo")});
        cxGridTasimaSenetleri->setColumnCaption(cxGridTasimaSenetleri->itemColumn(0),
                                                QStringLiteral("Taşıma Senedi No"));
        belgeSatirlariniAc();
        DM1->AQOV_TasimaSenediSatirlari->close();
        TTSAcikKapali(false);
        TSAcikKapali(true);
        boya(GroupBoxTekliTS, dugmeYuzu);
        boya(GroupBoxCokluTS, kGumus);
    } else {
        yenidenAc(*DM1->AQOV_TasimaSenediSatirlari, QStringLiteral("OzetBeyanID"), ozet);
        satirSutunlari(*cxGridTSSatirlari);
        DM1->AQOV_OBTSTasimaSenediSatirlari->close();
        DM1->AQOV_OBTasimaSenetleri->close();
        TTSAcikKapali(true);
        TSAcikKapali(false);
        TSSAcikKapali(false);
        boya(GroupBoxTekliTS, kGumus);
        boya(GroupBoxCokluTS, dugmeYuzu);
    }
}

void TfrmOZBYGir::belgeSatirlariniAc() {
    ov::Dataset& belgeler = *DM1->AQOV_OBTasimaSenetleri;
    ov::Dataset& satirlar = *DM1->AQOV_OBTSTasimaSenediSatirlari;
    if (!belgeler.active() || belgeler.isEmpty()) {
        TSSAcikKapali(false);
        satirlar.close();
        return;
    }
    TSSAcikKapali(true);
    yenidenAc(satirlar, QStringLiteral("TasimaSenetId"),
              belgeler.fieldByName(QStringLiteral("TasimaSenetID")).value());
    satirSutunlari(*cxGridOBTSSatirlari);
}

void TfrmOZBYGir::TTSAcikKapali(bool Stat) {
    GroupBoxTekliTS->setEnabled(Stat);
    // A closed number box reads as a note, not as an input.
    DBEditTasimaSenediNo->setFrame(Stat);
    QPalette p = DBEditTasimaSenediNo->palette();
    p.setColor(QPalette::Base,
               Stat ? palette().color(QPalette::Base) : palette().color(QPalette::ToolTipBase));
    DBEditTasimaSenediNo->setPalette(p);
}

void TfrmOZBYGir::TSAcikKapali(bool Stat) {
    PanelTasimaSenetleri->setEnabled(Stat);
}

void TfrmOZBYGir::TSSAcikKapali(bool Stat) {
    PanelOBTSSatirlari->setEnabled(Stat);
}

void TfrmOZBYGir::tekliSatirAc(bool yeni) {
    ov::Dataset& satirlar = *DM1->AQOV_TasimaSenediSatirlari;
    if (yeni) {
        const QString red =
            TasimaSenediSatiriEklemeKontrolu(satirlar.active() ? satirlar.recordCount() : 0);
        if (!red.isEmpty()) {
            ov::ui().message(red);
            return;
        }
    } else if (!satirlar.active() || satirlar.isEmpty()) {
        return;
    }
    acmayiKaydet();
    TfrmTasimaSenediSatirGir f(this);
    f.YeniTasimaSenediSatiri = yeni;
    f.exec();
}

void TfrmOZBYGir::belgeAc(bool yeni) {
    ov::Dataset& belgeler = *DM1->AQOV_OBTasimaSenetleri;
    if (!yeni && (!belgeler.active() || belgeler.isEmpty()))
        return;
    {
        TfrmOBTasimaSenediGir f(this);
        f.YeniOBTasimaSenedi = yeni;
        f.exec();
    }
    GirisTipiBelirle(girisTipi_);
}

void TfrmOZBYGir::belgeSil() {
    ov::Dataset& belgeler = *DM1->AQOV_OBTasimaSenetleri;
    if (!belgeler.active() || belgeler.isEmpty())
        return;
    if (ov::ui().ask(QStringLiteral("Taşıma Senedini ve bağlı Taşıma Senedi Satırlarını silmek "
                                    "istiyor musunuz?"),
                     ov::Ui::Buttons::YesNo) != ov::Ui::Answer::Yes)
        return;
    try {
        OBTasimaSenediSil(belgeler.fieldByName(QStringLiteral("TasimaSenetID")).asInteger());
    } catch (const ov::DbError&) {
        hataGoster(QStringLiteral("HATA: Kayıt silinemedi! Tekrar deneyin..."));
        return;
    }
    ov::ui().message(QStringLiteral("Kayıtlar silindi..."));
    GirisTipiBelirle(girisTipi_);
}

void TfrmOZBYGir::belgeSatiriAc(bool yeni) {
    ov::Dataset& belgeler = *DM1->AQOV_OBTasimaSenetleri;
    ov::Dataset& satirlar = *DM1->AQOV_OBTSTasimaSenediSatirlari;
    if (!belgeler.active() || belgeler.isEmpty())
        return;
    if (!yeni && (!satirlar.active() || satirlar.isEmpty()))
        return;
    TfrmOBTasimaSenediSatirGir f(this);
    f.YeniOBTSTasimaSenediSatir = yeni;
    f.exec();
}

void TfrmOZBYGir::done(int r) {
    // "&Kapat" drops what was changed since the last save; the transport rows stay as posted.
    korumali([] { DuzenlemeyiBirak(acma()); });
    DM1->AQOV_TasimaSenediSatirlari->close();
    DM1->AQOV_OBTasimaSenetleri->close();
    DM1->AQOV_OBTSTasimaSenediSatirlari->close();
    QDialog::done(r);
}
