#include "onbeyanname/formEkAtrRaporu.h"

#include <QCheckBox>
#include <QDateEdit>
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
#include "core/TDM1.h"
#include "onbeyanname/formIhrBeyan.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetExport.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

TfrmEkAtrRaporu::TfrmEkAtrRaporu(QWidget* parent)
    : QDialog(parent), sorgu_(std::make_unique<ov::Dataset>(DM1->TesnarDB.get())) {
    setObjectName(QStringLiteral("frmEkAtrRaporu"));
    setWindowTitle(QStringLiteral("Ek ATR Raporu"));

    QGridLayout* tl = nullptr;
    QGroupBox* tarihler =
        tarihKutusu(QStringLiteral("Tarih Aralığı"), QStringLiteral("Başlangıç Tarihi"),
                    QStringLiteral("Bitiş Tarihi"), DateBaslangic, DateBitis, this, tl);
    const QDate bugun = ov::clock().today();
    DateBitis->setDate(bugun);
    DateBaslangic->setDate(bugun.addDays(-60));
    RadioGroupTarih = new TRadioGroup(
        QStringLiteral(" Tarih Sorgu "),
        {QStringLiteral("Fatura Tarihi"), QStringLiteral("Fat. Kayıt Tarihi")}, this);
    RadioGroupTarih->setObjectName(QStringLiteral("RadioGroupTarih"));
    RadioGroupTarih->setItemIndex(0);

    auto* alici = new QGroupBox(QStringLiteral("Alıcı"), this);
    auto* al = new QGridLayout(alici);
    EditAliciAdi = SaltOkunurKutu(alici);
    EditAliciAdi->setObjectName(QStringLiteral("EditAliciAdi"));
    EditAliciVergiNo = SaltOkunurKutu(alici);
    EditAliciVergiNo->setObjectName(QStringLiteral("EditAliciVergiNo"));
    BitBtnAlici = FormDugmesi(alici, "BitBtnAlici", QStringLiteral(">"));
    BitBtnAliciTemizle = FormDugmesi(alici, "BitBtnAliciTemizle", QStringLiteral("X"));
    for (QPushButton* b : {BitBtnAlici, BitBtnAliciTemizle})
        b->setFixedWidth(32);
    al->addWidget(EditAliciAdi, 0, 0);
    al->addWidget(BitBtnAlici, 0, 1);
    al->addWidget(BitBtnAliciTemizle, 0, 2);
    al->addWidget(EditAliciVergiNo, 1, 0);
    al->setColumnStretch(0, 1);

    auto* turler = new QGroupBox(QStringLiteral(" Sorgulanacak ATR Belge Tipleri "), this);
    auto* trl = new QHBoxLayout(turler);
    for (int i = 0; i < kATRTurSayisi; ++i) {
        CheckBoxTurler[i] = new QCheckBox(ATROrjinalKopyaMetni(i), turler);
        CheckBoxTurler[i]->setObjectName(QStringLiteral("CheckBoxTur%1").arg(i));
        CheckBoxTurler[i]->setChecked(TEkAtrKriterleri{}.Turler[i]);
        trl->addWidget(CheckBoxTurler[i]);
    }
    EditATRNo = new QLineEdit(this);
    EditATRNo->setObjectName(QStringLiteral("EditATRNo"));
    TurkceBuyukHarfGir(EditATRNo);

    BitBtnSorgu = FormDugmesi(this, "BitBtnSorgu", QStringLiteral("&SORGU"));
    BitBtnExcel = FormDugmesi(this, "BitBtnExcel", QStringLiteral("&Excel dosyası olarak kaydet"));
    BitBtnKapat = FormDugmesi(this, "BitBtnKapat", QStringLiteral("&Kapat"));

    sorgu_->addCalcField(
        QStringLiteral("SaticiIDStr"), ov::FieldType::String, 60,
        [this](ov::Dataset& d) { return QVariant(adlar_.ad(d.fieldByName("SaticiID").value())); });
    sorgu_->addCalcField(
        QStringLiteral("AliciIDStr"), ov::FieldType::String, 60,
        [this](ov::Dataset& d) { return QVariant(adlar_.ad(d.fieldByName("AliciID").value())); });
    sorgu_->addCalcField(
        QStringLiteral("TesellumOnayiStr"), ov::FieldType::String, 1, [](ov::Dataset& d) {
            return QVariant(d.fieldByName("TesellumOnayi").asBoolean() ? QStringLiteral("X")
                                                                       : QString());
        });
    sorgu_->addCalcField(
        QStringLiteral("ATROrjinalKopyaStr"), ov::FieldType::String, 15, [](ov::Dataset& d) {
            const ov::Field& f = d.fieldByName("ATROrjinalKopya");
            return QVariant(f.isNull() ? QString() : ATROrjinalKopyaMetni(f.asInteger()));
        });
    cxGrid1 = SaltOkunurListe(sorgu_.get(), this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));

    auto* ust = new QHBoxLayout;
    ust->addWidget(tarihler);
    ust->addWidget(RadioGroupTarih);
    ust->addWidget(alici, 1);
    auto* orta = new QHBoxLayout;
    orta->addWidget(turler);
    orta->addWidget(etiketli(QStringLiteral("ATR Belge No"), EditATRNo, this));
    orta->addStretch(1);
    orta->addWidget(BitBtnSorgu);
    orta->addWidget(BitBtnExcel);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BitBtnKapat);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addLayout(orta);
    ana->addWidget(cxGrid1, 1);
    ana->addLayout(alt);
    resize(FormGenislikSiniri(1280), FormYukseklikSiniri(800));
    FormGorunumAyarla(this);

    connect(BitBtnAlici, &QPushButton::clicked, this, [this] {
        korumali([this] {
            const QString id = AyarSecimYap(
                QStringLiteral("Firma Seçimi"), QStringLiteral("ADRES"),
                QStringLiteral("ADI,VERGINO,FIRMAREFERANS,ADRESID,CADDE,POSTAKODU,ILILCE"),
                QStringLiteral("ADRESID"), AliciFirmaID, true, 0);
            if (id == QLatin1String("0"))
                return;
            AliciFirmaID = id;
            EditAliciAdi->setText(AdresAdiGetir(id));
            EditAliciVergiNo->setText(AdresVergiNoGetir(id));
        });
    });
    connect(BitBtnAliciTemizle, &QPushButton::clicked, this, [this] {
        AliciFirmaID = QStringLiteral("0");
        EditAliciAdi->clear();
        EditAliciVergiNo->clear();
    });
    connect(BitBtnSorgu, &QPushButton::clicked, this,
            [this] { korumali([this] { BitBtnSorguClick(); }); });
    connect(BitBtnExcel, &QPushButton::clicked, this,
            [this] { korumali([this] { BitBtnExcelClick(); }); });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmEkAtrRaporu::~TfrmEkAtrRaporu() = default;

void TfrmEkAtrRaporu::BitBtnSorguClick() {
    TEkAtrKriterleri k;
    k.Baslangic = DateBaslangic->date();
    k.Bitis = DateBitis->date();
    k.KayitTarihi = RadioGroupTarih->itemIndex() == 1;
    k.AliciFirmaID = AliciFirmaID.toInt();
    for (int i = 0; i < kATRTurSayisi; ++i)
        k.Turler[i] = CheckBoxTurler[i]->isChecked();
    k.ATRNo = EditATRNo->text();
    if (const std::optional<TEkAtrReddi> red = EkAtrRaporuReddi(k)) {
        ov::ui().message(red->mesaj);
        (red->odak == TEkAtrReddi::Odak::Alici ? static_cast<QWidget*>(BitBtnAlici)
                                               : CheckBoxTurler[0])
            ->setFocus();
        return;
    }
    const TSqlKosul s = EkAtrRaporuSorgusu(k);
    adlar_.temizle();
    sorgu_->close();
    sorgu_->setSql(s.sql);
    sorgu_->setParams(s.params);
    sorgu_->open();
    ListeSutunlariniGoster(
        *cxGrid1, *sorgu_,
        {{QStringLiteral("FaturaTipi"), QStringLiteral("Fatura Tipi")},
         {QStringLiteral("FaturaGUID"), QStringLiteral("Fatura GUID (Barkod No)")},
         {QStringLiteral("FaturaNo"), QStringLiteral("Fatura No")},
         {QStringLiteral("FaturaTarihi"), QStringLiteral("Fatura Tarihi")},
         {QStringLiteral("KayitZamani"), QStringLiteral("Kayıt Zamanı")},
         {QStringLiteral("SaticiIDStr"), QStringLiteral("Satıcı")},
         {QStringLiteral("AliciIDStr"), QStringLiteral("Alıcı")},
         {QStringLiteral("IthalatNo"), QStringLiteral("İthalat No")},
         {QStringLiteral("IthalatNo2"), QStringLiteral("İthalat No 2")},
         {QStringLiteral("Konsimento"), QStringLiteral("Konşimento")},
         {QStringLiteral("AraKonsimento"), QStringLiteral("Ara Konşimento")},
         {QStringLiteral("TesellumOnayiStr"), QStringLiteral("Tesellüm")},
         {QStringLiteral("ATRNo"), QStringLiteral("ATR No")},
         {QStringLiteral("ATRTarihi"), QStringLiteral("ATR Tarihi")},
         {QStringLiteral("ATROrjinalKopyaStr"), QStringLiteral("ATR Orjinal/Kopya vs.")}});
}

void TfrmEkAtrRaporu::BitBtnExcelClick() {
    if (!sorgu_->active())
        return;
    ListeyiExceleKaydet(*sorgu_, QStringLiteral("Ek ATR Rapor Verisi Excel'e Çıkar"),
                        QStringLiteral("EK_ATR_Rapor_") +
                            ov::dateForFileName(DateBaslangic->date()) + u'_' +
                            ov::dateForFileName(DateBitis->date()) + QStringLiteral(".xls"));
}

void TfrmEkAtrRaporu::done(int r) {
    sorgu_->close();
    QDialog::done(r);
}
