#include "onbeyanname/formBeyannameArastir.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "onbeyanname/FormParcalari.h"
#include "onbeyanname/KalemAcma.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

// The party columns computed for display: field name, the id column it names.
constexpr std::pair<const char*, const char*> kAdSutunlari[] = {
    {"GondericiAdi", "GONDERICIADRESID"},
    {"AliciAdi", "ALICIADRESID"},
    {"SaticiAdi", "SaticiID"},
    {"FaturaAliciAdi", "AliciID"},
};

}  // namespace

TfrmBeyannameArastir::TfrmBeyannameArastir(QWidget* parent)
    : QDialog(parent), sorgu_(std::make_unique<ov::Dataset>(DM1->TesnarDB.get())) {
    setObjectName(QStringLiteral("frmBeyannameArastir"));
    setWindowTitle(QStringLiteral("Beyanname Araştır"));
    if (DM1->AQOV_OnBeyanname->active() && !DM1->AQOV_OnBeyanname->isEmpty())
        RejimKodu = DM1->AQOV_OnBeyanname->fieldByName(QStringLiteral("RejimKodu")).asString();

    EditRejimKodu = SaltOkunurKutu(this);
    EditAranacakRejim = SaltOkunurKutu(this);
    EditFirmaAdi = SaltOkunurKutu(this);
    EditParcaKodu = SaltOkunurKutu(this);
    for (QLineEdit* e : {EditRejimKodu, EditAranacakRejim})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("21XX, 23XX")) + 16);
    RadioGroupSorguYil = new TRadioGroup(
        QStringLiteral(" Geri Dönük Sorgu Aralığı "),
        {QStringLiteral("Son 1 yıl"), QStringLiteral("Son 2 yıl"), QStringLiteral("Son 3 yıl")},
        this, true);
    RadioGroupSorguYil->setObjectName(QStringLiteral("RadioGroupSorguYil"));
    RadioGroupSorguYil->setItemIndex(0);
    BitBtnSorgula = FormDugmesi(this, "BitBtnSorgula", QStringLiteral("&Tazele"));
    BitBtn_Kaydet = FormDugmesi(this, "BitBtn_Kaydet", QStringLiteral("&SEÇ"));
    BitBtn_Kapat = FormDugmesi(this, "BitBtn_Kapat", QStringLiteral("&Kapat"));

    for (const auto& [ad, kimlik] : kAdSutunlari) {
        const QString sutun = QLatin1String(kimlik);
        sorgu_->addCalcField(QLatin1String(ad), ov::FieldType::String, 60,
                             [this, sutun](ov::Dataset& d) {
                                 return QVariant(adlar_.ad(d.fieldByName(sutun).value()));
                             });
    }
    cxGrid1 = SaltOkunurListe(sorgu_.get(), this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));

    auto* ust = new QHBoxLayout;
    auto* bilgi = new QFormLayout;
    auto* rejimler = new QHBoxLayout;
    rejimler->addWidget(EditRejimKodu);
    rejimler->addWidget(new QLabel(QStringLiteral("==>"), this));
    rejimler->addWidget(new QLabel(QStringLiteral("Aranacak Beyanname Rejim"), this));
    rejimler->addWidget(EditAranacakRejim);
    bilgi->addRow(QStringLiteral("Mevcut Ön Beyanname Rejim"), rejimler);
    bilgi->addRow(QStringLiteral("Firma Adı"), EditFirmaAdi);
    bilgi->addRow(QStringLiteral("Parça Kodu"), EditParcaKodu);
    ust->addLayout(bilgi, 2);
    ust->addWidget(RadioGroupSorguYil, 1);
    ust->addWidget(BitBtnSorgula, 0, Qt::AlignBottom);
    auto* alt = new QHBoxLayout;
    alt->addWidget(Gezgin(sorgu_.get(), this));
    alt->addStretch(1);
    alt->addWidget(BitBtn_Kaydet);
    alt->addWidget(BitBtn_Kapat);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(cxGrid1, 1);
    ana->addLayout(alt);
    resize(FormGenislikSiniri(1600), FormYukseklikSiniri(600));

    connect(BitBtnSorgula, &QPushButton::clicked, this,
            [this] { korumali([this] { BitBtnSorgulaClick(); }); });
    connect(BitBtn_Kaydet, &QPushButton::clicked, this,
            [this] { korumali([this] { BitBtn_KaydetClick(); }); });
    connect(BitBtn_Kapat, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmBeyannameArastir::~TfrmBeyannameArastir() = default;

int TfrmBeyannameArastir::exec() {
    FormGorunumAyarla(this);
    bool hazir = false;
    korumali([&] { hazir = Hazirla(); });
    if (!hazir)
        return QDialog::Rejected;
    return QDialog::exec();
}

bool TfrmBeyannameArastir::Hazirla() {
    if (RejimKodu.trimmed().isEmpty()) {
        ov::ui().message(QStringLiteral(
            "HATA: Ön beyanname Rejim Kodu belirlenmemiş! Beyanname araştırma yapılamaz."));
        return false;
    }
    const std::optional<TArastirmaRejimi> rejim = ArastirmaRejimi(RejimKodu);
    saticiFirma_ = rejim && rejim->SaticiFirma;
    {
        OkumaSorgusu q(
            QStringLiteral("SELECT FK.FaturaKalemID,FK.ParcaKodu,F.FaturaID,F.SaticiID,F.AliciID "
                           "FROM OV_FaturaKalem AS FK WITH(NOLOCK) LEFT JOIN OV_Fatura AS F "
                           "WITH(NOLOCK) ON FK.FaturaID = F.FaturaID WHERE FK.FaturaKalemID = ?"),
            {DM1->AQOV_OnBeyannameKalem->fieldByName(QStringLiteral("FaturaKalemID")).asInteger()});
        if (!q.bos()) {
            OBK_FirmaID = saticiFirma_ ? q.tam("SaticiID") : q.tam("AliciID");
            ParcaKodu = q.metin("ParcaKodu");
        }
    }
    if (OBK_FirmaID == 0) {
        ov::ui().message(
            QStringLiteral("HATA: Fatura üzerinden firma bilgisine ulaşılamadı! "
                           "Beyanname araştırma yapılamaz."));
        return false;
    }
    if (ParcaKodu.isEmpty()) {
        ov::ui().message(
            QStringLiteral("HATA: Parça kodu belli değil! Beyanname araştırma yapılamaz."));
        return false;
    }
    EditRejimKodu->setText(RejimKodu);
    EditAranacakRejim->setText(rejim ? rejim->Gosterim : QString());
    EditFirmaAdi->setText(AdresAdiGetir(OBK_FirmaID));
    EditParcaKodu->setText(ParcaKodu);
    BitBtnSorgulaClick();
    return true;
}

void TfrmBeyannameArastir::BitBtnSorgulaClick() {
    const std::optional<TArastirmaRejimi> rejim = ArastirmaRejimi(RejimKodu);
    if (!rejim)
        return;
    const TSqlKosul k =
        BeyannameArastirSorgusu(ParcaKodu, *rejim, OBK_FirmaID,
                                qMax(0, RadioGroupSorguYil->itemIndex()) + 1, ov::clock().now());
    adlar_.temizle();
    sorgu_->close();
    sorgu_->setSql(k.sql);
    sorgu_->setParams(k.params);
    sorgu_->open();
    ListeSutunlariniGoster(
        *cxGrid1, *sorgu_,
        {{QStringLiteral("BEYANTURU"), QStringLiteral("Beyan Türü")},
         {QStringLiteral("REJIMKODU"), QStringLiteral("Rejim Kodu")},
         {QStringLiteral("TESCILNO"), QStringLiteral("Tescil No")},
         {QStringLiteral("TESCILTARIHI"), QStringLiteral("Tescil Tarihi")},
         {QStringLiteral("GondericiAdi"), QStringLiteral("Bey. Gönderici")},
         {QStringLiteral("AliciAdi"), QStringLiteral("Bey. Alıcı")},
         {QStringLiteral("STOKKODU"), QStringLiteral("KD.ParçaKodu")},
         {QStringLiteral("KALEMSIRANO"), QStringLiteral("Bey.Kalem Sıra No")},
         {QStringLiteral("GTIP"), QStringLiteral("GTIP")},
         {QStringLiteral("SATIRKODU"), QStringLiteral("DIIB Satır Kodu")},
         {QStringLiteral("TICARITANIMI"), QStringLiteral("Bey.Ticari Tanımı")},
         {QStringLiteral("Sira"), QStringLiteral("Fatura Sıra")},
         {QStringLiteral("ParcaKodu"), QStringLiteral("Fatura Parça Kodu")},
         {QStringLiteral("ParcaTanimi"), QStringLiteral("Fatura Parça Tanımı")},
         {QStringLiteral("Miktar"), QStringLiteral("FK.Miktar")},
         {QStringLiteral("MiktarBirimi"), QStringLiteral("FK.MiktarBirimi")},
         {QStringLiteral("BrutKG"), QStringLiteral("FK.Brüt KG")},
         {QStringLiteral("NetKG"), QStringLiteral("FK.Net KG")},
         {QStringLiteral("FaturaTipi"), QStringLiteral("F.Fatura Tipi")},
         {QStringLiteral("FaturaNo"), QStringLiteral("Fatura No")},
         {QStringLiteral("FaturaTarihi"), QStringLiteral("Fatura Tarihi")},
         {QStringLiteral("SaticiAdi"), QStringLiteral("Fatura Satıcı Firma")},
         {QStringLiteral("FaturaAliciAdi"), QStringLiteral("Fatura Alıcı Firma")}});
}

void TfrmBeyannameArastir::BitBtn_KaydetClick() {
    ov::Dataset& q = *sorgu_;
    if (!q.active() || q.isEmpty())
        return;
    const auto alan = [&q](const char* ad) -> ov::Field& {
        return q.fieldByName(QLatin1String(ad));
    };
    Referans_BeyanTuru = alan("BEYANTURU").asString();
    Referans_BeyannameNo = alan("TESCILNO").asString();
    Referans_BeyannameTarihi = alan("TESCILTARIHI").asDateTime();
    Rererans_BeyannameKalemSiraNo = alan("KALEMSIRANO").asInteger();
    Referans_BeyannameAntrepoKodu = alan("ANTREPOKODU").asString();
    Referans_DIIBSatirKodu = alan("SATIRKODU").asString();
    Referans_FaturaNo = alan("FaturaNo").asString();
    Referans_FaturaSira = alan("Sira").asInteger();
    Secildi = true;
    accept();
}
