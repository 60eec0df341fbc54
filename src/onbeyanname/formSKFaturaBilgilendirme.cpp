#include "onbeyanname/formSKFaturaBilgilendirme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"

namespace {

const QList<QPair<const char*, const char*>> kSutunlar = {
    {"KayitZamani", "Kayıt Zamanı"},
    {"ParcaKodu", "Parça Kodu"},
    {"OnBeyannameYili", "Ön Beyanname Yılı"},
    {"OnBeyannameNo", "Ön Beyanname No"},
    {"TESCILNO", "Tescil No"},
    {"TESCILTARIHI", "Tescil Tarihi"},
    {"KALEMSIRANO", "Bey.Kalem SıraNo"},
    {"DOSYAYIL", "Tesnar Dosya Yıl"},
    {"DOSYANO", "Tesnar Dosya No"},
    {"BeyanTuru", "Beyan Türü"},
    {"RejimKoduOB", "Rejim Kodu OB"},
    {"RejimKoduOBK", "Rejim Kodu OBK"},
    {"GumrukKodu", "Gümrük Kodu"},
    {"KapAdeti", "Kap Adeti"},
    {"EsyaninBulunduguYer", "Esyanın BulunduguYer"},
    {"AntrepoKodu", "Antrepo Kodu"},
    {"IsEmriNo", "İş Emri No"},
    {"BankaKodu", "Banka Kodu"},
    {"TesnarDosyaID", "Dosya No"},
    {"TesnarFaturaID", "Fatura No"},
    {"TesnarDekontID", "Dekont No"},
    {"BeyannameKalemSiraNo", "Beyanname Kalem Sıra No"},
    {"GTIP", "GTİP"},
    {"Miktar", "Miktar"},
    {"MiktarBirimi", "Miktar Birimi"},
    {"FaturaTutari", "Fatura Tutari"},
    {"BtutKG", "Brüt KG"},
    {"NetKG", "Net KG"},
    {"IstatistikiMiktar", "Istatistiki Miktar"},
    {"IstatistikiMiktarBirimi", "Istatistiki Miktar Birimi"},
    {"DIIBSatirKodu", "DİİB Satir Kodu"},
};

}  // namespace

TfrmSKFaturaBilgilendirme::TfrmSKFaturaBilgilendirme(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSKFaturaBilgilendirme"));
    setWindowTitle(QStringLiteral("Fatura Bilgilendirme"));
    AQOnbeyannameKalem = std::make_unique<ov::Dataset>(DM1->TesnarDB.get());
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px;"));
    cxGrid1DBTableView1 = new ov::DataGrid(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setModel(new ov::DatasetModel(AQOnbeyannameKalem.get(), this));
    GridSatirRenklendir(*cxGrid1DBTableView1);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtnKapat->setObjectName(QStringLiteral("BitBtnKapat"));
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BitBtnKapat);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(Panel1);
    ana->addWidget(cxGrid1DBTableView1, 1);
    ana->addLayout(alt);
    resize(FormGenislikSiniri(1100), FormYukseklikSiniri(420));
}

TfrmSKFaturaBilgilendirme::~TfrmSKFaturaBilgilendirme() = default;

int TfrmSKFaturaBilgilendirme::exec() {
    // The caption names the line's own invoice.
    {
        OkumaSorgusu s(QStringLiteral("SELECT F.FaturaNo FROM OV_FaturaKalem AS FK WITH(NOLOCK) "
                                      "LEFT JOIN OV_Fatura AS F WITH(NOLOCK) ON F.FaturaID = "
                                      "FK.FaturaID WHERE FK.FaturaKalemID = ?"),
                       {SecilenFaturaKalemID});
        Panel1->setText(QStringLiteral(" ") + (s.bos() ? QString() : s.metin("FaturaNo")) +
                        QStringLiteral("  numaralı Fatura için oluşturulan ön beyanname ve "
                                       "beyanname bilgileri."));
    }
    ov::Dataset& q = *AQOnbeyannameKalem;
    q.close();
    q.setSql(QStringLiteral(
        "SELECT OB.KayitZamani, FK.ParcaKodu, OB.OnBeyannameYili, OB.OnBeyannameNo, D.TESCILNO, "
        "D.TESCILTARIHI, K.KALEMSIRANO, D.DOSYAYIL, D.DOSYANO, OB.BeyanTuru, "
        "OB.RejimKodu AS RejimKoduOB, OBK.RejimKodu AS RejimKoduOBK, OB.GumrukKodu, OB.KapAdeti, "
        "OB.EsyaninBulunduguYer, OB.AntrepoKodu, OB.IsEmriNo, OB.BankaKodu, OB.TesnarDosyaID, "
        "OB.TesnarFaturaID, OB.TesnarDekontID, OBK.BeyannameKalemSiraNo, OBK.GTIP, OBK.Miktar, "
        "OBK.MiktarBirimi, OBK.FaturaTutari, OBK.BtutKG, OBK.NetKG, OBK.IstatistikiMiktar, "
        "OBK.IstatistikiMiktarBirimi, OBK.DIIBSatirKodu, OBK.OnBeyannameKalemID, "
        "OBK.OnBeyannameID, OBK.FaturaKalemID "
        "FROM OV_OnBeyannameKalem AS OBK WITH(NOLOCK) "
        "LEFT JOIN OV_OnBeyanname AS OB WITH(NOLOCK) ON OBK.OnBeyannameID = OB.OnBeyannameID "
        "LEFT JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON FK.FaturaKalemID = OBK.FaturaKalemID "
        "LEFT JOIN KALEMDIGER AS KD WITH(NOLOCK) ON KD.KALEMDIGERID = OBK.BeyannameKalemDigerID "
        "LEFT JOIN KALEMLER AS K WITH(NOLOCK) ON K.KALEMID = KD.KALEMID "
        "LEFT JOIN DOSYALAR AS D WITH(NOLOCK) ON D.DOSYAID = OB.TesnarDosyaID "
        "WHERE OBK.FaturaKalemID = ?"));
    q.setParams({SecilenFaturaKalemID});
    q.open();
    QStringList alanlar;
    for (const auto& [alan, baslik] : kSutunlar)
        alanlar << QString::fromLatin1(alan);
    cxGrid1DBTableView1->setItems(alanlar);
    for (const auto& [alan, baslik] : kSutunlar)
        cxGrid1DBTableView1->setColumnCaption(
            cxGrid1DBTableView1->columnByName(QString::fromLatin1(alan)),
            QString::fromUtf8(baslik));
    const int r = QDialog::exec();
    q.close();
    return r;
}
