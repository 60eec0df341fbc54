#include "invoices/formFaturaKalemGetir.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "invoices/FaturaHesaplari.h"
#include "platform/db/Dataset.h"
#include "platform/db/FieldText.h"
#include "platform/text/RegionalSettings.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

const QStringList kKalemGetirAlanlari = {
    QStringLiteral("Sira"),
    QStringLiteral("Tutari"),
    QStringLiteral("TutarCIF"),
    QStringLiteral("BrutKG"),
    QStringLiteral("NetKG"),
    QStringLiteral("Miktar"),
    QStringLiteral("MiktarBirimi"),
    QStringLiteral("MiktarZEV"),
    QStringLiteral("MiktarBirimiZEV"),
    QStringLiteral("ParcaKodu"),
    QStringLiteral("ParcaTanimi"),
    QStringLiteral("GTIP"),
    QStringLiteral("BirimFiyati"),
    QStringLiteral("IstatistikiMiktar"),
    QStringLiteral("IstatistikiMiktarBirimi"),
    QStringLiteral("MenseiUlke"),
    QStringLiteral("TarifeMenseiUlke"),
    QStringLiteral("IrsaliyeNo"),
    QStringLiteral("MalzemeSeriNo"),
    QStringLiteral("CevrimSonrasiMiktar"),
    QStringLiteral("CevrimSonrasiMiktarBirimi"),
    QStringLiteral("KDVOrani"),
    QStringLiteral("DIIBNo"),
    QStringLiteral("DIIBSatirKodu"),
    QStringLiteral("DIIBMiktar"),
    QStringLiteral("DIIBMiktarBirimi"),
    QStringLiteral("AracMotorNumarasi"),
    QStringLiteral("AracSaseNumarasi"),
    QStringLiteral("Marka_Turu"),
    QStringLiteral("Marka_TescilNo"),
    QStringLiteral("Marka_Adi"),
    QStringLiteral("Marka_ReferansNo"),
    QStringLiteral("Marka_ModelYili"),
    QStringLiteral("Marka_Model"),
    QStringLiteral("Marka_MotorHacmi"),
    QStringLiteral("Marka_SilindirAdedi"),
    QStringLiteral("Marka_Renk"),
    QStringLiteral("Marka_Vites"),
    QStringLiteral("Marka_MotorTipi"),
    QStringLiteral("Marka_MotorGucu"),
    QStringLiteral("AmbarKabulNo"),
    QStringLiteral("AmbarKabulTarihi"),
    QStringLiteral("SiparisNo"),
    QStringLiteral("SiparisMiktari"),
    QStringLiteral("Kapatildi"),
    QStringLiteral("Bedelsiz"),
    QStringLiteral("KagitFaturaSira"),
    QStringLiteral("ZEVParcaTanimi"),
    QStringLiteral("OdemeSekli"),
    QStringLiteral("ParcaKoduZEV"),
    QStringLiteral("Kast"),
    QStringLiteral("BOOM"),
    QStringLiteral("RemovedLine"),
    QStringLiteral("IrsaliyeTarihi"),
    QStringLiteral("RejimKodu"),
};

namespace {

QString para(ov::Currency c) {
    return ov::fieldText(ov::FieldType::Currency, c.toDouble());
}

}  // namespace

QString KalemGetirUyumsuzluk(const TKalemGetirToplamlari& f, const TKalemGetirToplamlari& k) {
    if (AgirlikMetni(f.BrutKG) == AgirlikMetni(k.BrutKG) &&
        AgirlikMetni(f.NetKG) == AgirlikMetni(k.NetKG) && f.Tutar == k.Tutar)
        return {};
    return QStringLiteral(
               "HATA: Getirilmek istenen fatura kalemleri ile mevcut fatura tutarları arasında "
               "uyumsuzluk var! Aktarım yapılamaz.\rFatura Brut KG: ") +
           AgirlikMetni(f.BrutKG) + QStringLiteral("  Kalemler Brüt KG Toplam: ") +
           AgirlikMetni(k.BrutKG) + QStringLiteral("\rFatura Net KG:") + AgirlikMetni(f.NetKG) +
           QStringLiteral("  Kalemler Net KG Toplam: ") + AgirlikMetni(k.NetKG) +
           QStringLiteral("\rFatura Toplam Tutar: ") + para(f.Tutar) +
           QStringLiteral("  Kalemler Toplam Tutar: ") + para(k.Tutar);
}

TfrmFaturaKalemGetir::TfrmFaturaKalemGetir(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFaturaKalemGetir"));
    setWindowTitle(QStringLiteral("Fatura Kalem Getirme"));
    ADOQuery1 = std::make_unique<ov::Dataset>(DM1->TesnarDB.get());

    auto* kutu = new QGroupBox(QStringLiteral("Kalemleri Getirilecek Faturanın"), this);
    EditFaturaTipi = SaltOkunurKutu(kutu);
    EditFaturaTipi->setObjectName(QStringLiteral("EditFaturaTipi"));
    EditFaturaNo = new QLineEdit(kutu);
    EditFaturaNo->setObjectName(QStringLiteral("EditFaturaNo"));
    TurkceBuyukHarfGir(EditFaturaNo);
    EditFaturaTarihi = new QLineEdit(kutu);
    EditFaturaTarihi->setObjectName(QStringLiteral("EditFaturaTarihi"));
    BtnSorgula = new QPushButton(QStringLiteral("Kalemleri Sorgula"), kutu);
    BtnSorgula->setObjectName(QStringLiteral("BtnSorgula"));
    BtnAktar = new QPushButton(QStringLiteral("Kalemleri Aktar"), kutu);
    BtnAktar->setObjectName(QStringLiteral("BtnAktar"));
    auto* g = new QGridLayout(kutu);
    int satir = 0;
    for (auto [etiket, w] :
         {std::pair{"Fatura Tipi", EditFaturaTipi}, std::pair{"Fatura No", EditFaturaNo},
          std::pair{"Fatura Tarihi", EditFaturaTarihi}}) {
        auto* l = new QLabel(QString::fromUtf8(etiket), kutu);
        l->setBuddy(w);
        g->addWidget(l, satir, 0);
        g->addWidget(w, satir++, 1);
    }
    g->addWidget(BtnSorgula, 0, 2);
    g->addWidget(BtnAktar, 2, 2);
    g->setColumnStretch(3, 1);

    cxGrid1DBTableView1 = SaltOkunurListe(ADOQuery1.get(), this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtnKapat->setObjectName(QStringLiteral("BitBtnKapat"));
    for (QPushButton* b : {BtnSorgula, BtnAktar, BitBtnKapat})
        b->setAutoDefault(false);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(kutu);
    ana->addWidget(cxGrid1DBTableView1, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(ProgressBar1, 1);
    alt->addWidget(BitBtnKapat);
    ana->addLayout(alt);

    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnSorgula, &QPushButton::clicked, this, [this] { korumali([&] { sorgula(); }); });
    connect(BtnAktar, &QPushButton::clicked, this, [this] { korumali([&] { aktar(); }); });
    resize(FormGenislikSiniri(900), FormYukseklikSiniri(500));
}

TfrmFaturaKalemGetir::~TfrmFaturaKalemGetir() = default;

void TfrmFaturaKalemGetir::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (DM1->AQOV_Fatura->active())
        EditFaturaTipi->setText(
            DM1->AQOV_Fatura->fieldByName(QStringLiteral("FaturaTipi")).asString());
}

void TfrmFaturaKalemGetir::sorgula() {
    if (EditFaturaNo->text().isEmpty()) {
        ov::ui().message(QStringLiteral("Hata: Fatura no girilmemiş!"));
        EditFaturaNo->setFocus();
        return;
    }
    if (EditFaturaTarihi->text().isEmpty()) {
        ov::ui().message(QStringLiteral("Hata: Fatura tarihi girilmemiş!"));
        EditFaturaTarihi->setFocus();
        return;
    }
    const QDate tarih = QDate::fromString(EditFaturaTarihi->text(),
                                          ov::RegionalSettings::current().shortDateFormat);
    if (!tarih.isValid()) {
        ov::ui().message(QStringLiteral("HATA: Geçersiz tarih bilgisi! Lütfen düzeltin."));
        EditFaturaTarihi->setFocus();
        return;
    }
    QString sql = QStringLiteral(
        "SELECT F.FaturaID,F.FaturaNo,F.FaturaTarihi,F.FaturaTipi,FK.FaturaKalemID,"
        "FK.FaturaID AS FaturaID_1");
    for (const QString& a : kKalemGetirAlanlari)
        sql += QStringLiteral(",FK.") + a;
    sql += QStringLiteral(
        "\nFROM OV_Fatura AS F WITH(NOLOCK)"
        "\nLEFT JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON F.FaturaID = FK.FaturaID"
        "\nWHERE F.FaturaTipi = ?"
        "\nAND F.FaturaNo = ?"
        "\nAND F.FaturaTarihi = ?"
        // A line never marked is not removed.
        "\nAND (FK.RemovedLine <> 1 OR FK.RemovedLine IS NULL)"
        "\nAND FK.FaturaKalemID IS NOT NULL");
    QVariantList degerler = {EditFaturaTipi->text(), EditFaturaNo->text(),
                             QDateTime(tarih, QTime(0, 0))};
    // Only invoices of the firms the user may see, as the invoice list shows them.
    if (DM1->SuperKullanici != 1) {
        const TSqlKosul firma =
            KullaniciFirmaFiltresi(DM1->KullaniciId, QStringLiteral("F.FirmaID"));
        if (!firma.sql.isEmpty()) {
            sql += QStringLiteral("\nAND ") + firma.sql;
            degerler += firma.params;
        }
    }
    sql += QStringLiteral("\nORDER BY FK.Sira");
    ov::Dataset& q = *ADOQuery1;
    q.close();
    q.setSql(sql);
    q.setParams(degerler);
    q.open();
    cxGrid1DBTableView1->setItems({"FaturaNo", "FaturaTarihi", "Sira", "KagitFaturaSira",
                                   "ParcaKodu", "GTIP", "Miktar", "MiktarBirimi", "BrutKG", "NetKG",
                                   "Tutari"});
    for (auto [alan, baslik] :
         {std::pair{"FaturaNo", "Fatura No"}, std::pair{"FaturaTarihi", "Fatura Tarihi"},
          std::pair{"Sira", "Sıra"}, std::pair{"KagitFaturaSira", "Kağıt Fatura Sıra"},
          std::pair{"ParcaKodu", "Parça Kodu"}, std::pair{"MiktarBirimi", "Birimi"},
          std::pair{"BrutKG", "Brüt KG"}, std::pair{"NetKG", "Net KG"},
          std::pair{"Tutari", "Tutarı"}})
        cxGrid1DBTableView1->setColumnCaption(
            cxGrid1DBTableView1->columnByName(QString::fromLatin1(alan)),
            QString::fromUtf8(baslik));
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(q.recordCount());
}

void TfrmFaturaKalemGetir::aktar() {
    ov::Dataset& q = *ADOQuery1;
    if (!q.active() || q.isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Aktarılacak kalem bulunamadı!"));
        return;
    }
    TKalemGetirToplamlari kalemler;
    for (q.first(); !q.eof(); q.next()) {
        kalemler.BrutKG += q.fieldByName(QStringLiteral("BrutKG")).asFloat();
        kalemler.NetKG += q.fieldByName(QStringLiteral("NetKG")).asFloat();
        kalemler.Tutar += q.fieldByName(QStringLiteral("Tutari")).asCurrency();
    }
    ov::Dataset& f = *DM1->AQOV_Fatura;
    auto a = [&](const char* ad) -> ov::Field& { return f.fieldByName(QString::fromLatin1(ad)); };
    const TKalemGetirToplamlari fatura = {a("BrutKG").asFloat(), a("NetKG").asFloat(),
                                          a("FaturaTutari").asCurrency() -
                                              a("TedarikDisiYanMasraf").asCurrency() +
                                              a("IskontoTutar").asCurrency()};
    if (const QString hata = KalemGetirUyumsuzluk(fatura, kalemler); !hata.isEmpty()) {
        ov::ui().message(hata);
        return;
    }
    if (ov::ui().ask(QStringLiteral("Toplam ") + QString::number(q.recordCount()) +
                         QStringLiteral(" adet fatura kalemi mevcut fatura üzerine "
                                        "aktarılacaktır. Onaylıyor musunuz?"),
                     ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    const int faturaID = a("FaturaID").asInteger();
    ov::Dataset& k = *DM1->AQOV_FaturaKalem;
    for (q.first(); !q.eof(); q.next()) {
        ProgressBar1->setValue(q.recNo());
        k.append();
        k.fieldByName(QStringLiteral("FaturaID")).setAsInteger(faturaID);
        for (const QString& alan : kKalemGetirAlanlari)
            k.fieldByName(alan).setValue(q.fieldByName(alan).value());
        try {
            k.post();
        } catch (...) {
            k.cancel();
            throw;
        }
    }
    ov::ui().message(QStringLiteral("İşlem tamamlandı."));
    AktarimYapildi = true;
    accept();
}

void TfrmFaturaKalemGetir::done(int r) {
    ADOQuery1->close();
    QDialog::done(r);
}
