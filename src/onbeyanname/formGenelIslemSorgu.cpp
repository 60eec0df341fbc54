#include "onbeyanname/formGenelIslemSorgu.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/TDM1.h"
#include "onbeyanname/FormParcalari.h"
#include "onbeyanname/formIhrBeyan.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetExport.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

TfrmGenelIslemSorgu::TfrmGenelIslemSorgu(QWidget* parent)
    : QDialog(parent), sorgu_(std::make_unique<ov::Dataset>(DM1->TesnarDB.get())) {
    setObjectName(QStringLiteral("frmGenelIslemSorgu"));
    setWindowTitle(QStringLiteral("Genel İşlem Sorgu"));

    QGridLayout* tl = nullptr;
    QGroupBox* tarihler =
        tarihKutusu(QStringLiteral("Tescil Tarihi"), QStringLiteral("Başlangıç Tarihi"),
                    QStringLiteral("Bitiş Tarihi"), DateBaslangic, DateBitis, this, tl);
    const QDate bugun = ov::clock().today();
    DateBitis->setDate(bugun);
    DateBaslangic->setDate(bugun.addDays(-30));
    const auto memo = [this](const char* ad) {
        QPlainTextEdit* m = yeniMemo(this);
        m->setObjectName(QLatin1String(ad));
        return m;
    };
    MemoOBRejimKodu = memo("MemoOBRejimKodu");
    MemoOBKRejimKodu = memo("MemoOBKRejimKodu");
    MemoParcaKodu = memo("MemoParcaKodu");
    const auto kutu = [this](const char* ad) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ad));
        return e;
    };
    EditGTIP = kutu("EditGTIP");
    EditTescilNo = kutu("EditTescilNo");
    EditIthalatNo = kutu("EditIthalatNo");
    CB_KapaliFaturalar = new QCheckBox(QStringLiteral("Kapalı Faturaları Göster"), this);
    CB_KapaliFaturalar->setObjectName(QStringLiteral("CB_KapaliFaturalar"));
    CB_OnaysizFaturalar = new QCheckBox(QStringLiteral("Onaysız Faturaları Göster"), this);
    CB_OnaysizFaturalar->setObjectName(QStringLiteral("CB_OnaysizFaturalar"));
    RadioGroupSiralama =
        new TRadioGroup(QStringLiteral("Satır Sıralama"),
                        {QStringLiteral("Beyanname No + Kalem Sıra No"),
                         QStringLiteral("Parça Kodu + Beyanname No + Kalem Sıra No")},
                        this, true);
    RadioGroupSiralama->setObjectName(QStringLiteral("RadioGroupSiralama"));
    RadioGroupSiralama->setItemIndex(0);
    BitBtnBul = FormDugmesi(this, "BitBtnBul", QStringLiteral("&BUL"));
    BitBtnExcel = FormDugmesi(this, "BitBtnExcel", QStringLiteral("&Excel dosyası olarak kaydet"));
    BitBtnKapat = FormDugmesi(this, "BitBtnKapat", QStringLiteral("&Kapat"));
    cxGrid1 = SaltOkunurListe(sorgu_.get(), this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));

    auto* kriterler = new QHBoxLayout;
    kriterler->addWidget(tarihler);
    kriterler->addWidget(etiketli(QStringLiteral("Rejim Kodu (Ön Bey.)"), MemoOBRejimKodu, this));
    kriterler->addWidget(
        etiketli(QStringLiteral("Rejim Kodu (Ö.B.Kalem)"), MemoOBKRejimKodu, this));
    kriterler->addWidget(etiketli(QStringLiteral("Parça Kodu"), MemoParcaKodu, this));
    auto* tekler = new QGridLayout;
    auto* gtipNotu = new QLabel(QStringLiteral("(Bey.Kalem-Noktalı)"), this);
    ikincilYazi(gtipNotu);
    tekler->addWidget(new QLabel(QStringLiteral("G.T.İ.P"), this), 0, 0);
    tekler->addWidget(EditGTIP, 0, 1);
    tekler->addWidget(gtipNotu, 0, 2);
    tekler->addWidget(new QLabel(QStringLiteral("Beyanname Tescil No"), this), 1, 0);
    tekler->addWidget(EditTescilNo, 1, 1);
    tekler->addWidget(new QLabel(QStringLiteral("İthalat/İhracat No (Talimat No)"), this), 2, 0);
    tekler->addWidget(EditIthalatNo, 2, 1);
    kriterler->addLayout(tekler);
    for (QLineEdit* e : {EditGTIP, EditTescilNo, EditIthalatNo})
        e->setMinimumWidth(170);
    kriterler->addStretch(1);
    auto* secenekler = new QHBoxLayout;
    secenekler->addWidget(CB_KapaliFaturalar);
    secenekler->addWidget(CB_OnaysizFaturalar);
    secenekler->addWidget(RadioGroupSiralama);
    secenekler->addStretch(1);
    secenekler->addWidget(BitBtnBul);
    secenekler->addWidget(BitBtnExcel);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BitBtnKapat);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(kriterler);
    ana->addLayout(secenekler);
    ana->addWidget(cxGrid1, 1);
    ana->addLayout(alt);
    resize(FormGenislikSiniri(1280), FormYukseklikSiniri(800));
    FormGorunumAyarla(this);

    connect(BitBtnBul, &QPushButton::clicked, this,
            [this] { korumali([this] { BitBtnBulClick(); }); });
    connect(BitBtnExcel, &QPushButton::clicked, this,
            [this] { korumali([this] { BitBtnExcelClick(); }); });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmGenelIslemSorgu::~TfrmGenelIslemSorgu() = default;

TGenelIslemKriterleri TfrmGenelIslemSorgu::Kriterler() const {
    TGenelIslemKriterleri k;
    k.Baslangic = DateBaslangic->date();
    k.Bitis = DateBitis->date();
    k.OnBeyannameRejimleri = MemoOBRejimKodu->toPlainText();
    k.KalemRejimleri = MemoOBKRejimKodu->toPlainText();
    k.ParcaKodlari = MemoParcaKodu->toPlainText();
    k.GTIP = EditGTIP->text();
    k.TescilNo = EditTescilNo->text();
    k.IthalatNo = EditIthalatNo->text();
    k.KapaliFaturalariGoster = CB_KapaliFaturalar->isChecked();
    k.OnaysizFaturalariGoster = CB_OnaysizFaturalar->isChecked();
    k.SatirSiralama = RadioGroupSiralama->itemIndex() == 1 ? 1 : 0;
    return k;
}

void TfrmGenelIslemSorgu::BitBtnBulClick() {
    const TGenelIslemKriterleri k = Kriterler();
    if (const std::optional<QString> red = GenelIslemSorguReddi(k, DM1->SuperKullanici)) {
        ov::ui().message(*red);
        return;
    }
    const TSqlKosul s = GenelIslemSorgusu(k);
    sorgu_->close();
    sorgu_->setSql(s.sql);
    sorgu_->setParams(s.params);
    // The wait cursor goes also when the database refuses the statement.
    struct BeklemeImleci {
        BeklemeImleci() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~BeklemeImleci() { QApplication::restoreOverrideCursor(); }
    } imlec;
    sorgu_->open();
}

void TfrmGenelIslemSorgu::BitBtnExcelClick() {
    if (!sorgu_->active())
        return;
    ListeyiExceleKaydet(*sorgu_, QStringLiteral("Genel İşlem Sorgu Verisi Excel'e Çıkar"),
                        QStringLiteral("GIS_Rapor_") + ov::dateForFileName(DateBaslangic->date()) +
                            u'_' + ov::dateForFileName(DateBitis->date()) + QStringLiteral(".xls"));
}

void TfrmGenelIslemSorgu::done(int r) {
    sorgu_->close();
    QDialog::done(r);
}
