#include "invoices/formFaturaBilgilendirme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "invoices/BilgiFormu.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"

namespace {

const QList<QPair<const char*, const char*>> kSutunlar = {
    {"OnBeyannameID", nullptr},
    {"FirmaID", nullptr},
    {"KayitZamani", nullptr},
    {"BeyanTuru", nullptr},
    {"RejimKodu", nullptr},
    {"SorumluPersonelID", nullptr},
    {"GumrukKodu", nullptr},
    {"KapAdeti", nullptr},
    {"EsyaninBulunduguYer", nullptr},
    {"AntrepoKodu", nullptr},
    {"IsEmriNo", nullptr},
    {"BankaKodu", nullptr},
    {"TesnarDosyaID", nullptr},
    {"TesnarFaturaID", nullptr},
    {"TesnarDekontID", nullptr},
    {"OnBeyannameYili", nullptr},
    {"OnBeyannameNo", nullptr},
    {"TESCILNO", "Tescil No"},
    {"TESCILTARIHI", "Tescil Tarihi"},
    {"DOSYAYIL", "Tesnar Dosya Yıl"},
    {"DOSYANO", "Tesnar Dosya No"},
};

}  // namespace

TfrmFaturaBilgilendirme::TfrmFaturaBilgilendirme(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFaturaBilgilendirme"));
    setWindowTitle(QStringLiteral("Fatura Bilgilendirme"));
    AQOnbeyannameKalem = std::make_unique<ov::Dataset>(DM1->TesnarDB.get());
    AQOnBeyanname = std::make_unique<ov::Dataset>(DM1->TesnarDB.get());
    Panel1 = BaslikPaneli(this);
    cxGrid1DBTableView1 = SaltOkunurListe(AQOnBeyanname.get(), this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(Panel1);
    ana->addWidget(cxGrid1DBTableView1, 1);
    BitBtnKapat = KapatSatiriEkle(this, ana);
    resize(FormGenislikSiniri(1100), FormYukseklikSiniri(420));
}

TfrmFaturaBilgilendirme::~TfrmFaturaBilgilendirme() = default;

int TfrmFaturaBilgilendirme::exec() {
    korumali([&] { doldur(); });
    const int r = QDialog::exec();
    AQOnBeyanname->close();
    AQOnbeyannameKalem->close();
    return r;
}

void TfrmFaturaBilgilendirme::doldur() {
    const int id = DM1->AQOV_Fatura->active() && !DM1->AQOV_Fatura->isEmpty()
                       ? DM1->AQOV_Fatura->fieldByName(QStringLiteral("FaturaID")).asInteger()
                       : 0;
    {
        OkumaSorgusu s(QStringLiteral("SELECT FaturaID, FaturaGUID, FaturaNo FROM OV_Fatura "
                                      "WITH(NOLOCK) WHERE FaturaID= ?"),
                       {id});
        Panel1->setText(QStringLiteral(" ") + (s.bos() ? QString() : s.metin("FaturaNo")) +
                        QStringLiteral("  numaralı Fatura için oluşturulan ön beyanname ve "
                                       "beyanname bilgileri."));
    }
    // The invoice's lines and pre-declarations as subqueries: an invoice of thousands of lines
    // would pass SQL Server's limit of bound values as one value per line.
    ov::Dataset& obk = *AQOnbeyannameKalem;
    obk.close();
    obk.setSql(
        QStringLiteral("SELECT * FROM OV_OnBeyannameKalem WITH(NOLOCK) WHERE FaturaKalemID "
                       "IN (SELECT FaturaKalemID FROM OV_FaturaKalem WITH(NOLOCK) WHERE "
                       "FaturaID = ?)"));
    obk.setParams({id});
    obk.open();
    ov::Dataset& ob = *AQOnBeyanname;
    ob.close();
    ob.setSql(QStringLiteral(
        "SELECT OB.*,D.TESCILNO,D.TESCILTARIHI,D.DOSYAYIL,D.DOSYANO FROM OV_OnBeyanname AS OB "
        "WITH(NOLOCK)\nLEFT JOIN DOSYALAR AS D WITH(NOLOCK) ON D.DOSYAID = OB.TesnarDosyaID\n"
        "WHERE OB.OnBeyannameID IN (SELECT OBK.OnBeyannameID FROM OV_OnBeyannameKalem AS OBK "
        "WITH(NOLOCK) INNER JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON FK.FaturaKalemID = "
        "OBK.FaturaKalemID WHERE FK.FaturaID = ?)"));
    ob.setParams({id});
    ob.open();
    QStringList alanlar;
    for (const auto& [alan, baslik] : kSutunlar)
        alanlar << QString::fromLatin1(alan);
    cxGrid1DBTableView1->setItems(alanlar);
    for (const auto& [alan, baslik] : kSutunlar)
        if (baslik)
            cxGrid1DBTableView1->setColumnCaption(
                cxGrid1DBTableView1->columnByName(QString::fromLatin1(alan)),
                QString::fromUtf8(baslik));
}
