#include "onbeyanname/formTesnarBagla.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "onbeyanname/TesnarBaglanti.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

void listeyiAc(ov::Dataset& q, const TSqlKosul& k) {
    q.close();
    q.setSql(k.sql);
    q.setParams(k.params);
    q.open();
}

QString adresAdi(ov::Dataset& d, const char* alan) {
    return AdresAdiGetir(d.fieldByName(QLatin1String(alan)).asString());
}

}  // namespace

// ---------------------------------------------------------------- common

TTesnarSecimFormu::TTesnarSecimFormu(const QString& baslik, QWidget* parent) : QDialog(parent) {
    setWindowTitle(baslik);
    AQList = std::make_unique<ov::Dataset>(DM1->TesnarDB.get());
    ComboBoxYil = new QComboBox(this);
    ComboBoxYil->setObjectName(QStringLiteral("ComboBoxYil"));
    ComboBoxYil->addItems(TesnarYilListesi(QDate::currentDate().year()));
    BitBtn3 = new QPushButton(QStringLiteral("S&orgula"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    Edit3 = SaltOkunurKutu(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit21 = SaltOkunurKutu(this);
    Edit21->setObjectName(QStringLiteral("Edit21"));
    Button5 = new QPushButton(QStringLiteral(">"), this);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setToolTip(QStringLiteral("Listeden seç"));
    Button6 = new QPushButton(QStringLiteral("X"), this);
    Button6->setObjectName(QStringLiteral("Button6"));
    Button6->setToolTip(QStringLiteral("Seçim iptal"));
    for (QPushButton* b : {BitBtn3, Button5, Button6})
        b->setAutoDefault(false);
    cxGrid1DBTableView1 = SaltOkunurListe(AQList.get(), this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    BitBtn1 = new QPushButton(QStringLiteral("&Seç"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtnKapat->setObjectName(QStringLiteral("BitBtnKapat"));

    connect(BitBtn3, &QPushButton::clicked, this, [this] { Sorgula(); });
    connect(ComboBoxYil, &QComboBox::currentIndexChanged, this, [this] { Sorgula(); });
    connect(Button5, &QPushButton::clicked, this, [this] { korumali([&] { firmaSec(); }); });
    connect(Button6, &QPushButton::clicked, this, [this] { korumali([&] { firmaSil(); }); });
}

TTesnarSecimFormu::~TTesnarSecimFormu() = default;

void TTesnarSecimFormu::duzenle(QWidget* ustKriterler) {
    auto* ana = new QVBoxLayout(this);
    auto* kriter = new QGridLayout;
    kriter->addWidget(new QLabel(QStringLiteral("Yıl"), this), 0, 0);
    kriter->addWidget(ComboBoxYil, 0, 1);
    kriter->addWidget(BitBtn3, 0, 3);
    kriter->addWidget(new QLabel(QStringLiteral("Firma"), this), 1, 0);
    auto* firma = new QHBoxLayout;
    firma->addWidget(Edit3, 3);
    firma->addWidget(Edit21, 1);
    firma->addWidget(Button5);
    firma->addWidget(Button6);
    kriter->addLayout(firma, 1, 1, 1, 3);
    kriter->setColumnStretch(2, 1);
    if (ustKriterler)
        ana->addWidget(ustKriterler);
    ana->addLayout(kriter);
    ana->addWidget(cxGrid1DBTableView1, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(Gezgin(AQList.get(), this));
    alt->addStretch(1);
    alt->addWidget(BitBtn1);
    alt->addWidget(BitBtnKapat);
    ana->addLayout(alt);
    BitBtn1->setDefault(true);
    BitBtnKapat->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { korumali([&] { secimYap(); }); });
    connect(cxGrid1DBTableView1, &ov::DataGrid::rowActivated, this,
            [this] { korumali([&] { secimYap(); }); });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    resize(FormGenislikSiniri(1000), FormYukseklikSiniri(560));
}

int TTesnarSecimFormu::secilenYil() const {
    return kIlkTesnarYili + std::max(0, ComboBoxYil->currentIndex());
}

void TTesnarSecimFormu::Sorgula() {
    if (!aramaSurebilir_)
        return;
    korumali([&] { aramaYap(); });
}

int TTesnarSecimFormu::exec() {
    FirmaID = QStringLiteral("0");
    FormGorunumAyarla(this);
    {
        const QSignalBlocker b(ComboBoxYil);
        ComboBoxYil->setCurrentIndex(QDate::currentDate().year() - kIlkTesnarYili);
    }
    aramaSurebilir_ = true;
    gosterilirken();
    const int r = QDialog::exec();
    aramaSurebilir_ = false;
    AQList->close();
    return r;
}

void TTesnarSecimFormu::firmaSec() {
    FirmaID = AyarSecimYap(QStringLiteral("Firma Seçimi"), QStringLiteral("ADRES"),
                           QStringLiteral("ADI,VERGINO,FIRMAREFERANS,ADRESID"),
                           QStringLiteral("ADRESID"), FirmaID, true, 1);
    if (FirmaID.trimmed().isEmpty())
        FirmaID = QStringLiteral("0");
    if (FirmaID != QLatin1String("0")) {
        const TAdresBilgileri a = AdresBilgileriGetir(FirmaID.toInt());
        Edit3->setText(a.ADI);
        Edit21->setText(a.VERGINO);
    }
    Sorgula();
}

void TTesnarSecimFormu::firmaSil() {
    if (ov::ui().ask(QStringLiteral("Adres bilgisini silmek istiyor musunuz?"),
                     ov::Ui::Buttons::YesNo) == ov::Ui::Answer::Yes) {
        FirmaID = QStringLiteral("0");
        Edit3->clear();
        Edit21->clear();
    }
    Sorgula();
}

// ---------------------------------------------------------------- file

TfrmTesnarDosyaBagla::TfrmTesnarDosyaBagla(QWidget* parent)
    : TTesnarSecimFormu(QStringLiteral("Tesnar Dosya Bağla"), parent) {
    setObjectName(QStringLiteral("frmTesnarDosyaBagla"));
    auto* ust = new QWidget(this);
    auto* g = new QGridLayout(ust);
    g->setContentsMargins(0, 0, 0, 0);
    Edit1 = SaltOkunurKutu(ust);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit4 = new QLineEdit(ust);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setMaxLength(4);
    TurkceBuyukHarfGir(Edit4);
    Button9 = new QPushButton(QStringLiteral(">"), ust);
    Button9->setObjectName(QStringLiteral("Button9"));
    Button9->setAutoDefault(false);
    Edit2 = SaltOkunurKutu(ust);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    g->addWidget(new QLabel(QStringLiteral("Beyan Türü"), ust), 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Rejim Kodu"), ust), 1, 0);
    auto* r = new QHBoxLayout;
    r->addWidget(Edit4);
    r->addWidget(Button9);
    r->addWidget(Edit2, 1);
    g->addLayout(r, 1, 1);
    g->setColumnStretch(1, 1);
    connect(Edit4, &QLineEdit::editingFinished, this, [this] { rejimGoster(); });
    connect(Button9, &QPushButton::clicked, this, [this] {
        korumali([&] {
            Edit4->setText(AyarSecimYap(QStringLiteral("Rejim Kodu Seçimi"),
                                        QStringLiteral("REJIMKODLARI"), QStringLiteral("KODU,ADI"),
                                        QStringLiteral("KODU"), Edit4->text(), false, 9));
            rejimGoster();
        });
    });
    duzenle(ust);
    AQList->addCalcField(
        QStringLiteral("DosyaNoStr"), ov::FieldType::String, 16, [](ov::Dataset& d) -> QVariant {
            return DosyaNoFormatla(d.fieldByName(QStringLiteral("DOSYAYIL")).asInteger(),
                                   d.fieldByName(QStringLiteral("DOSYANO")).asInteger());
        });
    AQList->addCalcField(
        QStringLiteral("GondericiStr"), ov::FieldType::String, 60,
        [](ov::Dataset& d) -> QVariant { return adresAdi(d, "GONDERICIADRESID"); });
    AQList->addCalcField(QStringLiteral("AliciStr"), ov::FieldType::String, 60,
                         [](ov::Dataset& d) -> QVariant { return adresAdi(d, "ALICIADRESID"); });
}

void TfrmTesnarDosyaBagla::gosterilirken() {
    Edit1->setText(BeyanTuru);
    Sorgula();
}

void TfrmTesnarDosyaBagla::rejimGoster() {
    korumali([&] {
        Edit2->setText(Edit4->text().trimmed().isEmpty()
                           ? QString()
                           : KodAdiGetir(QStringLiteral("REJIMKODLARI"), Edit4->text().trimmed()));
    });
    Sorgula();
}

void TfrmTesnarDosyaBagla::aramaYap() {
    listeyiAc(*AQList, TesnarDosyaAramaSql(secilenYil(), BeyanTuru, FirmaID, Edit4->text()));
    AlanlariGoster(*AQList, {{"DosyaNoStr", "Tesnar Dosya No"},
                             {"GondericiStr", "Gönderici Firma"},
                             {"AliciStr", "Alıcı Firma"},
                             {"BEYANTURU", "Beyan Türü"},
                             {"REJIMKODU", "Rejim Kodu"},
                             {"TESCILNO", "Tescil No"},
                             {"TESCILTARIHI", "Tescil Tarihi"},
                             {"KAPADEDI", "Kap Adet"}});
}

void TfrmTesnarDosyaBagla::secimYap() {
    ov::Dataset& q = *AQList;
    if (!q.active() || q.isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Tesnar dosyası seçilmemiş!"));
        return;
    }
    const int dosyaID = q.fieldByName(QStringLiteral("DOSYAID")).asInteger();
    const int yil = q.fieldByName(QStringLiteral("DOSYAYIL")).asInteger();
    const int no = q.fieldByName(QStringLiteral("DOSYANO")).asInteger();
    const QString hata =
        TesnarDosyaSayiHatasi(TesnarDosyaParcaSayisi(dosyaID), DeclarationLinesRowCount);
    if (!hata.isEmpty()) {
        ov::ui().message(hata);
        return;
    }
    if (ov::ui().ask(DosyaNoFormatla(yil, no) +
                         QStringLiteral(" nolu Tesnar dosyasını beyannameye bağlamak istiyor "
                                        "musunuz?\rBeyanname üzerindeki bazı alanlar Tesnar tescil "
                                        "bilgilerine göre güncellenecektir ve alanlar elle "
                                        "girişe kapatılacaktır!"),
                     ov::Ui::Buttons::YesNo) != ov::Ui::Answer::Yes)
        return;
    local_TesnarAccessID = dosyaID;
    local_TesnarDosyaYil = yil;
    local_TesnarDosyaNo = no;
    accept();
}

// ---------------------------------------------------------------- invoice and receipt

namespace {

// The search-kind group and its edits: a click on a kind searches.
TRadioGroup* aramaTuru(QDialog* form, const QString& belgeNo) {
    auto* g = new TRadioGroup(QStringLiteral(" Sorgulama Türü "),
                              {QString(), QStringLiteral("Tescil No"), belgeNo}, form, true);
    g->setObjectName(QStringLiteral("RadioGroup1"));
    g->setItemIndex(0);
    return g;
}

QLineEdit* aramaKutusu(QWidget* parent, const char* ad) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(ad));
    TurkceBuyukHarfGir(e);
    return e;
}

}  // namespace

TfrmTesnarFaturaBagla::TfrmTesnarFaturaBagla(QWidget* parent)
    : TTesnarSecimFormu(QStringLiteral("Tesnar Fatura Bağla"), parent) {
    setObjectName(QStringLiteral("frmTesnarFaturaBagla"));
    auto* ust = new QWidget(this);
    auto* l = new QHBoxLayout(ust);
    l->setContentsMargins(0, 0, 0, 0);
    RadioGroup1 = aramaTuru(this, QStringLiteral("Fatura Seri + No"));
    RadioGroup1->group()->button(0)->setText(QStringLiteral("Fatura Yılı + Firma"));
    EditTescilNo = aramaKutusu(ust, "EditTescilNo");
    EditSeri = aramaKutusu(ust, "EditSeri");
    EditFaturaNo = aramaKutusu(ust, "EditFaturaNo");
    l->addWidget(RadioGroup1);
    l->addWidget(etiketli(QStringLiteral("Tescil No"), EditTescilNo, ust));
    l->addWidget(etiketli(QStringLiteral("Seri"), EditSeri, ust));
    l->addWidget(etiketli(QStringLiteral("Fatura No"), EditFaturaNo, ust), 1);
    connect(RadioGroup1->group(), &QButtonGroup::idClicked, this, [this] { Sorgula(); });
    duzenle(ust);
    AQList->addCalcField(
        QStringLiteral("DosyaNoStr"), ov::FieldType::String, 16, [](ov::Dataset& d) -> QVariant {
            return DosyaNoFormatla(d.fieldByName(QStringLiteral("FTDOSYAYIL")).asInteger(),
                                   d.fieldByName(QStringLiteral("FTDOSYANO")).asInteger());
        });
    AQList->addCalcField(QStringLiteral("AdresStr"), ov::FieldType::String, 60,
                         [](ov::Dataset& d) -> QVariant { return adresAdi(d, "FTADRESID"); });
    AQList->addCalcField(
        QStringLiteral("FATURANOSTR"), ov::FieldType::String, 16, [](ov::Dataset& d) -> QVariant {
            auto m = [&](const char* a) { return d.fieldByName(QLatin1String(a)).asString(); };
            return TesnarFaturaNoMetni(d.fieldByName(QStringLiteral("EFATURATYPE")).asInteger(),
                                       m("FTFATURASERI"), m("FTFATURANO"), m("EFATURAINVOICEID"));
        });
}

void TfrmTesnarFaturaBagla::gosterilirken() {
    EditTescilNo->setText(TescilNo);
    if (!TescilNo.isEmpty()) {
        RadioGroup1->setItemIndex(static_cast<int>(TTesnarAramaTuru::TescilNo));
        Sorgula();
    }
}

void TfrmTesnarFaturaBagla::aramaYap() {
    TTesnarAramaKriteri k;
    k.Tur = static_cast<TTesnarAramaTuru>(std::max(0, RadioGroup1->itemIndex()));
    k.Yil = secilenYil();
    k.FirmaID = FirmaID;
    k.TescilNo = EditTescilNo->text();
    k.Seri = EditSeri->text();
    k.No = EditFaturaNo->text();
    listeyiAc(*AQList, TesnarFaturaAramaSql(k));
    AlanlariGoster(*AQList, {{"FTFATURASERI", "Seri"},
                             {"FATURANOSTR", "Fatura No"},
                             {"FTFATURATARIHI", "Fatura Tarihi"},
                             {"FTTOPLAMTUTAR", "Fatura Toplamı"},
                             {"DosyaNoStr", "Tesnar Dosya No"},
                             {"AdresStr", "Firma"},
                             {"FTTESCILNO", "Tescil No"},
                             {"FTTESCILTARIHI", "Tescil Tarihi"}});
}

void TfrmTesnarFaturaBagla::secimYap() {
    ov::Dataset& q = *AQList;
    if (!q.active() || q.isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Fatura seçilmemiş!"));
        return;
    }
    const QString seri = q.fieldByName(QStringLiteral("FTFATURASERI")).asString();
    const QString no = q.fieldByName(QStringLiteral("FTFATURANO")).asString();
    if (ov::ui().ask(seri + u'-' + no +
                         QStringLiteral(" nolu faturayı beyannameye bağlamak istiyor musunuz?"),
                     ov::Ui::Buttons::YesNo) != ov::Ui::Answer::Yes)
        return;
    FaturaSeri = seri;
    FaturaNo = no.trimmed().toInt();
    FaturaID = q.fieldByName(QStringLiteral("FTFATURAID")).asInteger();
    FaturaTarihi = q.fieldByName(QStringLiteral("FTFATURATARIHI")).asDateTime();
    accept();
}

TfrmTesnarDekontBagla::TfrmTesnarDekontBagla(QWidget* parent)
    : TTesnarSecimFormu(QStringLiteral("Dekont Bağla (TesnarFatura)"), parent) {
    setObjectName(QStringLiteral("frmTesnarDekontBagla"));
    auto* ust = new QWidget(this);
    auto* l = new QHBoxLayout(ust);
    l->setContentsMargins(0, 0, 0, 0);
    RadioGroup1 = aramaTuru(this, QStringLiteral("Dekont No"));
    RadioGroup1->group()->button(0)->setText(QStringLiteral("Dekont Yılı + Firma"));
    EditTescilNo = aramaKutusu(ust, "EditTescilNo");
    EditDekontNo = aramaKutusu(ust, "EditDekontNo");
    LabelCoklu = new QLabel(QStringLiteral("ÇOKLU SEÇİM YAPABİLİRSİNİZ"), ust);
    LabelCoklu->setObjectName(QStringLiteral("LabelCoklu"));
    LabelCoklu->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    l->addWidget(RadioGroup1);
    l->addWidget(etiketli(QStringLiteral("Tescil No"), EditTescilNo, ust));
    l->addWidget(etiketli(QStringLiteral("Dekont No"), EditDekontNo, ust));
    l->addWidget(LabelCoklu, 1);
    connect(RadioGroup1->group(), &QButtonGroup::idClicked, this, [this] { Sorgula(); });
    duzenle(ust);
    AQList->addCalcField(QStringLiteral("AdresStr"), ov::FieldType::String, 60,
                         [](ov::Dataset& d) -> QVariant { return adresAdi(d, "FTDFIRMA"); });
}

void TfrmTesnarDekontBagla::gosterilirken() {
    EditTescilNo->setText(TescilNo);
    if (!TescilNo.isEmpty()) {
        RadioGroup1->setItemIndex(static_cast<int>(TTesnarAramaTuru::TescilNo));
        Sorgula();
    }
    cxGrid1DBTableView1->setMultiSelection(Multi);
    LabelCoklu->setVisible(Multi);
}

void TfrmTesnarDekontBagla::aramaYap() {
    TTesnarAramaKriteri k;
    k.Tur = static_cast<TTesnarAramaTuru>(std::max(0, RadioGroup1->itemIndex()));
    k.Yil = secilenYil();
    k.FirmaID = FirmaID;
    k.TescilNo = EditTescilNo->text();
    k.No = EditDekontNo->text();
    listeyiAc(*AQList, TesnarDekontAramaSql(k));
    AlanlariGoster(*AQList, {{"FTDSIRANO", "Dekont No"},
                             {"FTDTARIH", "Dekont Tarihi"},
                             {"FTDTOPLAMTUTAR", "Dekont Toplam Tutar"},
                             {"AdresStr", "Firma"},
                             {"FTDTESCILNO", "Tescil No"},
                             {"FTDTESCILTARIHI", "Tescil Tarihi"}});
}

void TfrmTesnarDekontBagla::secimYap() {
    ov::Dataset& q = *AQList;
    const QString secilmemis = QStringLiteral("HATA: Dekont seçilmemiş!");
    if (!Multi) {
        if (!q.active() || q.isEmpty()) {
            ov::ui().message(secilmemis);
            return;
        }
        const int seri = q.fieldByName(QStringLiteral("FTDSIRANO")).asInteger();
        if (ov::ui().ask(QString::number(seri) +
                             QStringLiteral(" nolu dekontu beyannameye bağlamak istiyor musunuz?"),
                         ov::Ui::Buttons::YesNo) != ov::Ui::Answer::Yes)
            return;
        DekontSeri = seri;
        DekontID = q.fieldByName(QStringLiteral("FTDEKONTID")).asInteger();
        DekontTarihi = q.fieldByName(QStringLiteral("FTDTARIH")).asDateTime();
        accept();
        return;
    }
    QList<int> satirlar = q.active() ? cxGrid1DBTableView1->selectedRows() : QList<int>{};
    std::sort(satirlar.begin(), satirlar.end());
    if (satirlar.isEmpty() ||
        ov::ui().ask(QString::number(satirlar.size()) +
                         QStringLiteral(" adet dekontu ön beyannameye bağlamak istiyor musunuz?"),
                     ov::Ui::Buttons::YesNo) != ov::Ui::Answer::Yes) {
        ov::ui().message(secilmemis);
        return;
    }
    DekontIDList.clear();
    const ov::Bookmark yer = q.bookmark();
    q.disableControls();
    int satir = 0;
    for (q.first(); !q.eof(); q.next(), ++satir)
        if (satirlar.contains(satir))
            DekontIDList << QString::number(
                q.fieldByName(QStringLiteral("FTDEKONTID")).asInteger());
    q.gotoBookmark(yer);
    q.enableControls();
    accept();
}
