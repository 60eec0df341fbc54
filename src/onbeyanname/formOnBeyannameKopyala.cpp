#include "onbeyanname/formOnBeyannameKopyala.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/Settings.h"
#include "core/TDM1.h"
#include "core/TDM1Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/DbError.h"
#include "platform/db/ValueList.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

const QList<QPair<const char*, const char*>> kKaynakSutunlari = {
    {"BeyanTuru", "Beyan Türü"},
    {"OnBeyannameYili", "Yılı"},
    {"OnBeyannameNoStr", "Numarası"},
    {"RejimKodu", "Rejim Kodu"},
    {"KayitZamani", "Kayıt Zamanı"},
    {"SorumluPersonelIDStr", "Sorumlu Personel"},
    {"OnBeyannameFirmaStr", "Ön Beyanname Sahibi Firma"},
    {"GumrukKodu", "Gümrük Kodu"},
    {"KapAdeti", "Kap Adeti"},
    {"EsyaninBulunduguYer", "Esyanın Bulundugu Yer"},
    {"AntrepoKodu", "Antrepo Kodu"},
    {"IsEmriNo", "İş Emri No"},
    {"BankaKodu", "Banka Kodu"},
    {"TesnarDosyaID", "Tesnar Dosya No"},
    {"TesnarFaturaID", "Tesnar Fatura No"},
    {"TesnarDekontID", "Tesnar Dekont No"},
};
const QStringList kKalemSutunlari = {QStringLiteral("OnBeyannameKalemID"),
                                     QStringLiteral("OnBeyannameID"),
                                     QStringLiteral("FaturaKalemID"),
                                     QStringLiteral("BeyannameKalemSiraNo"),
                                     QStringLiteral("BeyannameKalemDigerID"),
                                     QStringLiteral("GTIP"),
                                     QStringLiteral("Miktar"),
                                     QStringLiteral("MiktarBirimi"),
                                     QStringLiteral("FaturaTutari"),
                                     QStringLiteral("BtutKG"),
                                     QStringLiteral("NetKG"),
                                     QStringLiteral("IstatistikiMiktar"),
                                     QStringLiteral("IstatistikiMiktarBirimi"),
                                     QStringLiteral("RejimKodu")};

QPushButton* secDugmesi(QWidget* parent) {
    auto* b = new QPushButton(QStringLiteral(">"), parent);
    b->setAutoDefault(false);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("XX")) + 16);
    return b;
}

QLabel* adEtiketi(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setMinimumWidth(200);
    ikincilYazi(l);
    return l;
}

}  // namespace

TfrmOnBeyannameKopyala::TfrmOnBeyannameKopyala(QWidget* parent) : TIlkGosterimDialogu(parent) {
    setWindowTitle(QStringLiteral("Ön Beyanname Kopyalama"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    LAQOV_OnBeyanname = std::make_unique<ov::Dataset>(DM1->TesnarDB.get());
    LAQOV_OnBeyannameKalem = std::make_unique<ov::Dataset>(DM1->TesnarDB.get());
    tdm1::onBeyannameHesaplari(*LAQOV_OnBeyanname, *DM1->TesnarDB);

    kaynakModel_ = new ov::DatasetModel(LAQOV_OnBeyanname.get(), this);
    kalemModel_ = new ov::DatasetModel(LAQOV_OnBeyannameKalem.get(), this);
    cxGrid1DBTableView1 = new ov::DataGrid(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setModel(kaynakModel_);
    cxGrid1DBTableView1->setMultiSelection(true);
    GridSatirRenklendir(*cxGrid1DBTableView1);

    auto* bant = new QWidget(this);
    bant->setAutoFillBackground(true);
    QPalette bp = bant->palette();
    bp.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
    bp.setColor(QPalette::WindowText, Qt::white);
    bant->setPalette(bp);
    auto* bl = new QHBoxLayout(bant);
    LabelBT = new QLabel(QStringLiteral("BT"), bant);
    LabelBT->setObjectName(QStringLiteral("LabelBT"));
    LabelFirma = new QLabel(QStringLiteral("Ait Olduğu Firma "), bant);
    LabelFirma->setObjectName(QStringLiteral("LabelFirma"));
    QFont kalin = LabelBT->font();
    kalin.setBold(true);
    LabelBT->setFont(kalin);
    LabelFirma->setFont(kalin);
    bl->addWidget(LabelBT);
    bl->addSpacing(24);
    bl->addWidget(LabelFirma, 1);

    auto* hedef = new QGroupBox(QStringLiteral("Hedef Ön Beyanname"), this);
    auto* g = new QGridLayout(hedef);
    const auto kutu = [hedef](const char* ad) {
        auto* e = new QLineEdit(hedef);
        e->setObjectName(QString::fromLatin1(ad));
        return e;
    };
    Edit_RejimKodu = kutu("Edit_RejimKodu");
    Edit_RejimKodu->setMaxLength(4);
    BitBtnRejimKodu = secDugmesi(hedef);
    LabelRejimAdi = adEtiketi(hedef);
    Edit_GumrukKodu = kutu("Edit_GumrukKodu");
    BitBtnGumrukKodu = secDugmesi(hedef);
    LabelGumrukAdi = adEtiketi(hedef);
    Edit_KapAdeti = kutu("Edit_KapAdeti");
    Edit_BankaKodu = kutu("Edit_BankaKodu");
    Edit_AntrepoKodu = kutu("Edit_AntrepoKodu");
    BitBtnAntrepoKodu = secDugmesi(hedef);
    LabelAntrepoAdi = adEtiketi(hedef);
    Edit_IsEmriNo = kutu("Edit_IsEmriNo");
    Edit_EsyaninBulunduguYer = kutu("Edit_EsyaninBulunduguYer");
    Edit_EsyaninBulunduguYer->setMaxLength(80);
    const int dar =
        Edit_KapAdeti->fontMetrics().horizontalAdvance(QStringLiteral("C340000010")) + 16;
    for (QLineEdit* e :
         {Edit_RejimKodu, Edit_GumrukKodu, Edit_KapAdeti, Edit_BankaKodu, Edit_AntrepoKodu})
        e->setFixedWidth(dar);
    int r = 0;
    const auto satir = [&](const char* etiket, QLineEdit* e, QPushButton* b, QLabel* ad) {
        g->addWidget(new QLabel(QString::fromUtf8(etiket), hedef), r, 0);
        g->addWidget(e, r, 1);
        if (b)
            g->addWidget(b, r, 2);
        if (ad)
            g->addWidget(ad, r, 3);
        ++r;
    };
    satir("Rejim Kodu", Edit_RejimKodu, BitBtnRejimKodu, LabelRejimAdi);
    satir("Gümrük Kodu /Adı", Edit_GumrukKodu, BitBtnGumrukKodu, LabelGumrukAdi);
    satir("Kap Adeti", Edit_KapAdeti, nullptr, nullptr);
    satir("Banka Kodu", Edit_BankaKodu, nullptr, nullptr);
    satir("Antrepo", Edit_AntrepoKodu, BitBtnAntrepoKodu, LabelAntrepoAdi);
    g->addWidget(new QLabel(QStringLiteral("İş Emri No"), hedef), r, 0);
    g->addWidget(Edit_IsEmriNo, r++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Eşyanın Bulunduğu Yer"), hedef), r, 0);
    g->addWidget(Edit_EsyaninBulunduguYer, r++, 1, 1, 3);
    g->setColumnStretch(3, 1);

    RadioGroup1 = new TRadioGroup(
        QStringLiteral("TCGB Açmalar"),
        {QStringLiteral("Kopyalanmasın"), QStringLiteral("Birebir Kopyala"),
         QStringLiteral("Kaynak beyanname bilgilerini hedef ön beyannameye açma olarak kopyala")},
        this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RGRejimKodu = new TRadioGroup(QStringLiteral(" Hedef Ön Beyanname Kalem Rejim Kodları "),
                                  {QStringLiteral("Hedef Ön Beyanname Ana Rejim Kodunu Aktar"),
                                   QStringLiteral("Eskisini Birebir Kopyala")},
                                  this);
    RGRejimKodu->setObjectName(QStringLiteral("RGRejimKodu"));
    auto* secenekler = new QVBoxLayout;
    secenekler->addWidget(RadioGroup1);
    secenekler->addWidget(RGRejimKodu);
    secenekler->addStretch(1);

    BitBtn1 = new QPushButton(QStringLiteral("Kopyala"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* b : {BitBtn1, BitBtn2})
        b->setAutoDefault(false);

    auto* orta = new QHBoxLayout;
    orta->addWidget(hedef, 3);
    orta->addLayout(secenekler, 2);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BitBtn1);
    alt->addWidget(BitBtn2);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(cxGrid1DBTableView1, 1);
    ana->addWidget(bant);
    ana->addLayout(orta);
    ana->addLayout(alt);
    resize(FormGenislikSiniri(1100), FormYukseklikSiniri(680));

    for (QLineEdit* e : {Edit_RejimKodu, Edit_GumrukKodu, Edit_AntrepoKodu})
        TurkceBuyukHarfGir(e);
    const struct {
        QLineEdit* kod;
        QPushButton* sec;
        QLabel* ad;
        const char* tablo;
        const char* baslik;
    } kodlar[] = {
        {Edit_RejimKodu, BitBtnRejimKodu, LabelRejimAdi, "REJIMKODLARI", "Rejim Kodu Seçimi"},
        {Edit_GumrukKodu, BitBtnGumrukKodu, LabelGumrukAdi, "GUMRUKLER", "Gümrük Seçimi"},
        {Edit_AntrepoKodu, BitBtnAntrepoKodu, LabelAntrepoAdi, "ANTREPOLAR", "Antrepolar"}};
    for (const auto& k : kodlar) {
        const QString tablo = QString::fromLatin1(k.tablo);
        const QString baslik = QString::fromUtf8(k.baslik);
        QLineEdit* kod = k.kod;
        QLabel* ad = k.ad;
        connect(kod, &QLineEdit::editingFinished, this,
                [this, tablo, kod, ad] { korumali([&] { adGoster(tablo, kod, ad); }); });
        connect(k.sec, &QPushButton::clicked, this, [this, tablo, baslik, kod, ad] {
            korumali([&] {
                kod->setText(AyarSecimYap(baslik, tablo, QStringLiteral("KODU,ADI"),
                                          QStringLiteral("KODU"), kod->text(), false, 9));
                adGoster(tablo, kod, ad);
            });
        });
    }
    connect(LAQOV_OnBeyanname.get(), &ov::Dataset::currentChanged, this,
            [this] { kaynakBilgisi(); });
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmOnBeyannameKopyala::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmOnBeyannameKopyala::~TfrmOnBeyannameKopyala() = default;

void TfrmOnBeyannameKopyala::FormShow() {
    SabitleriYukle(*DM1->TesnarDB, *DM1);
    kaynaklar_ = TekilKaynaklar(DM1->master);
    const ov::SqlPart liste = ov::inListItems(ov::toVariantList(kaynaklar_));
    ov::Dataset& ob = *LAQOV_OnBeyanname;
    ov::Dataset& kalem = *LAQOV_OnBeyannameKalem;
    ob.close();
    ob.setSql(kaynaklar_.isEmpty()
                  ? QStringLiteral("SELECT * FROM OV_OnBeyanname AS OB WITH(NOLOCK) WHERE 1 = 0")
                  : QStringLiteral("SELECT * FROM OV_OnBeyanname AS OB WITH(NOLOCK) WHERE "
                                   "OB.OnBeyannameID IN (") +
                        liste.sql + QLatin1Char(')'));
    ob.setParams(liste.params);
    ob.open();
    kalem.close();
    kalem.setSql(kaynaklar_.isEmpty()
                     ? QStringLiteral("SELECT * FROM OV_OnBeyannameKalem WITH(NOLOCK) WHERE "
                                      "(OnBeyannameID = 0) ORDER BY BeyannameKalemSiraNo, "
                                      "OnBeyannameID")
                     : QStringLiteral("SELECT * FROM OV_OnBeyannameKalem WITH(NOLOCK) WHERE "
                                      "OnBeyannameID IN (") +
                           liste.sql +
                           QStringLiteral(") ORDER BY BeyannameKalemSiraNo, OnBeyannameID"));
    kalem.setParams(liste.params);
    kalem.open();

    QStringList alanlar;
    for (const auto& [alan, baslik] : kKaynakSutunlari)
        alanlar << QString::fromLatin1(alan);
    cxGrid1DBTableView1->setItems(alanlar);
    for (const auto& [alan, baslik] : kKaynakSutunlari)
        cxGrid1DBTableView1->setColumnCaption(
            cxGrid1DBTableView1->columnByName(QString::fromLatin1(alan)),
            QString::fromUtf8(baslik));
    const int kapSutunu = cxGrid1DBTableView1->columnByName(QStringLiteral("KapAdeti"));
    cxGrid1DBTableView1->setFooterSum(kapSutunu, 0);
    int kalemAnahtari = -1;
    for (int c = 0; c < kalemModel_->columnCount() && kalemAnahtari < 0; ++c)
        if (kalemModel_->fieldOfColumn(c) ==
            kalem.fieldByName(QStringLiteral("OnBeyannameID")).index())
            kalemAnahtari = c;
    cxGrid1DBTableView1->setDetail(
        cxGrid1DBTableView1->keyedDetail(
            kalemModel_, kalemAnahtari,
            cxGrid1DBTableView1->columnByName(QStringLiteral("OnBeyannameID"))),
        [](ov::DataGrid& satirlar) { satirlar.setItems(kKalemSutunlari); });
    cxGrid1DBTableView1->setColumnHidden(
        cxGrid1DBTableView1->columnByName(QStringLiteral("OnBeyannameID")), true);

    ob.first();
    TKopyaKaynagi ilk;
    int kapToplami = 0;
    if (!ob.isEmpty()) {
        const auto metin = [&ob](const char* alan) {
            return ob.fieldByName(QString::fromLatin1(alan)).asString();
        };
        ilk = {metin("BeyanTuru"),  metin("RejimKodu"),   metin("IsEmriNo"),
               metin("GumrukKodu"), metin("AntrepoKodu"), metin("BankaKodu")};
        const int kap = ob.fieldByName(QStringLiteral("KapAdeti")).index();
        for (int i = 0; i < ob.recordCount(); ++i)
            kapToplami += ob.valueAt(i, kap).toInt();
    }
    const TOnBeyannameKopyaGirdileri g = KopyaVarsayilanlari(
        ilk, kapToplami, DM1->SBT_imGumrukKodu, DM1->SBT_exGumrukKodu, DM1->SBT_BankaKodu);
    Edit_KapAdeti->setText(g.KapAdeti);
    Edit_RejimKodu->setText(g.RejimKodu);
    Edit_IsEmriNo->setText(g.IsEmriNo);
    Edit_GumrukKodu->setText(g.GumrukKodu);
    Edit_AntrepoKodu->setText(g.AntrepoKodu);
    Edit_BankaKodu->setText(g.BankaKodu);
    Edit_EsyaninBulunduguYer->clear();
    adGoster(QStringLiteral("REJIMKODLARI"), Edit_RejimKodu, LabelRejimAdi);
    adGoster(QStringLiteral("GUMRUKLER"), Edit_GumrukKodu, LabelGumrukAdi);
    adGoster(QStringLiteral("ANTREPOLAR"), Edit_AntrepoKodu, LabelAntrepoAdi);
    kaynakBilgisi();
}

void TfrmOnBeyannameKopyala::adGoster(const QString& tablo, QLineEdit* kod, QLabel* ad) {
    ad->setText(KodAdiGetir(tablo, kod->text(), DegerBulundu));
}

void TfrmOnBeyannameKopyala::kaynakBilgisi() {
    ov::Dataset& ob = *LAQOV_OnBeyanname;
    const bool var = ob.active() && !ob.isEmpty();
    LabelBT->setText(QStringLiteral("BT ") +
                     (var ? ob.fieldByName(QStringLiteral("BeyanTuru")).asString() : QString()));
    LabelFirma->setText(
        QStringLiteral("Ait Olduğu Firma ") +
        (var ? ob.fieldByName(QStringLiteral("OnBeyannameFirmaStr")).asString() : QString()));
}

TOnBeyannameKopyaGirdileri TfrmOnBeyannameKopyala::Girdiler() const {
    TOnBeyannameKopyaGirdileri g;
    g.RejimKodu = Edit_RejimKodu->text();
    g.GumrukKodu = Edit_GumrukKodu->text();
    g.KapAdeti = Edit_KapAdeti->text();
    g.BankaKodu = Edit_BankaKodu->text();
    g.AntrepoKodu = Edit_AntrepoKodu->text();
    g.IsEmriNo = Edit_IsEmriNo->text();
    g.EsyaninBulunduguYer = Edit_EsyaninBulunduguYer->text();
    g.TCGBAcmalar = RadioGroup1->itemIndex();
    g.KalemRejimKodu = RGRejimKodu->itemIndex();
    return g;
}

void TfrmOnBeyannameKopyala::BitBtn1Click() {
    ov::Dataset& ob = *LAQOV_OnBeyanname;
    try {
        const int firma = ob.active() && !ob.isEmpty()
                              ? ob.fieldByName(QStringLiteral("FirmaID")).asInteger()
                              : 0;
        OnBeyannameKopyala(kaynaklar_, firma, Girdiler(), DM1->KullaniciId, ov::clock().now());
    } catch (const ov::DbError&) {
        hataGoster(QStringLiteral("HATA: İşlem sırasında hata oluştu! Tekrar deneyiniz."));
        return;
    }
    ov::ui().message(QStringLiteral("İşlem tamamlandı."));
    accept();
}
