#include "invoices/formSepetData.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/TDM1.h"
#include "invoices/ParcaEkranlari.h"
#include "invoices/ParcaVeriYukleme.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetExport.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

const QList<std::pair<QString, QString>> kSutunlar = {
    {QStringLiteral("PARCAKODU"), QStringLiteral("Sepet (Parça) Kodu")},
    {QStringLiteral("GTIP"), QStringLiteral("GTİP")},
    {QStringLiteral("SEPETKG"), QStringLiteral("Sepet KG")},
    {QStringLiteral("TICARITANIMI"), QStringLiteral("Ticari Tanımı")},
    {QStringLiteral("KDVORANI"), QStringLiteral("KDV Oranı")}};

}  // namespace

TfrmSepetData::TfrmSepetData(QWidget* parent) : QDialog(parent), ds_(*DM1->AQOV_Sepet) {
    setObjectName(QStringLiteral("frmSepetData"));
    setWindowTitle(QStringLiteral("Sepet Data"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    GroupFirma = new TParcaFirmaKutusu(this);

    PageControl1 = new QTabWidget(this);
    auto* arama = new QWidget(PageControl1);
    auto* al = new QHBoxLayout(arama);
    EditParcaKodu = new QLineEdit(arama);
    EditParcaKodu->setObjectName(QStringLiteral("EditParcaKodu"));
    TurkceBuyukHarfGir(EditParcaKodu);
    EditGTIP = new QLineEdit(arama);
    EditGTIP->setObjectName(QStringLiteral("EditGTIP"));
    TurkceBuyukHarfGir(EditGTIP);
    al->addWidget(etiketli(QStringLiteral("Sepet (Parça) Kodu"), EditParcaKodu, arama), 1);
    al->addWidget(etiketli(QStringLiteral("GTİP"), EditGTIP, arama), 1);
    AramaDugmeleriEkle(al, arama, BtnBul, BtnAraTemizle);
    al->addStretch(2);
    PageControl1->addTab(arama, QStringLiteral("Sorgulama"));

    const TYuklemeSekmesi yukleme = YuklemeSekmesiEkle(PageControl1);
    EditIlkSatir = yukleme.EditIlkSatir;
    CheckOncedenSil = yukleme.CheckOncedenSil;
    BtnYukle = yukleme.BtnYukle;
    BtnExcelKaydet = CikarmaSekmesiEkle(PageControl1, QStringLiteral("Veri Çıkarma"));
    PageControl1->setMaximumHeight(PageControl1->sizeHint().height());

    cxGrid1 = new ov::DataGrid(this);
    cxGrid1->setModel(new TDuzenlenirListeModeli(
        &ds_, [](const QString&) { return true; }, cxGrid1));
    GridSatirRenklendir(*cxGrid1);
    HucreDuzenleyiciKur(cxGrid1);

    BtnEkle = ParcaDugmesi(QStringLiteral("+"), "BtnEkle", this, QStringLiteral("Yeni kayıt"), 60);
    BtnSil = ParcaDugmesi(QStringLiteral("-"), "BtnSil", this, QStringLiteral("Kaydı sil"), 60);
    BtnKaydet = ParcaDugmesi(QStringLiteral("Kaydet"), "BtnKaydet", this,
                             QStringLiteral("Değişikliği kaydet"), 60);
    BtnVazgec = ParcaDugmesi(QStringLiteral("Vazgeç"), "BtnVazgec", this,
                             QStringLiteral("Değişiklikten vazgeç"), 60);
    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BtnKapat->setAutoDefault(false);
    auto* alt = new QHBoxLayout;
    alt->addWidget(Gezgin(&ds_, this));
    for (QPushButton* b : {BtnEkle, BtnSil, BtnKaydet, BtnVazgec})
        alt->addWidget(b);
    alt->addStretch(1);
    alt->addWidget(BtnKapat);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(GroupFirma);
    ana->addWidget(PageControl1);
    ana->addWidget(cxGrid1, 1);
    ana->addLayout(alt);

    const auto yenile = [this] {
        korumali([&] {
            ds_.close();
            Ara();
        });
    };
    connect(GroupFirma, &TParcaFirmaKutusu::secildi, this, yenile);
    connect(GroupFirma, &TParcaFirmaKutusu::birakildi, this, yenile);
    connect(BtnBul, &QPushButton::clicked, this, [this] { korumali([&] { Ara(); }); });
    connect(BtnAraTemizle, &QPushButton::clicked, this,
            [this] { korumali([&] { AramaTemizle(); }); });
    connect(BtnYukle, &QPushButton::clicked, this, [this] { korumali([&] { ExceldenYukle(); }); });
    connect(BtnExcelKaydet, &QPushButton::clicked, this,
            [this] { korumali([&] { ExceleKaydet(); }); });
    connect(BtnEkle, &QPushButton::clicked, this, [this] { korumali([&] { Ekle(); }); });
    connect(BtnSil, &QPushButton::clicked, this, [this] {
        korumali([&] {
            if (ds_.active() && !ds_.isEmpty())
                KayitSil(&ds_);
        });
    });
    connect(BtnKaydet, &QPushButton::clicked, this, [this] {
        korumali([&] {
            if (Duzenleniyor(ds_))
                ds_.post();
        });
    });
    connect(BtnVazgec, &QPushButton::clicked, this, [this] {
        korumali([&] {
            if (Duzenleniyor(ds_))
                ds_.cancel();
        });
    });
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);

    FormGorunumAyarla(this);
    resize(FormGenislikSiniri(1000), FormYukseklikSiniri(700));
    korumali([&] {
        GroupFirma->FirmaAyarla(QString::number(DM1->SBT_GenelCalisilanFirmaID));
        ds_.close();
        PageControl1->setCurrentIndex(0);
        Ara();
    });
}

void TfrmSepetData::Ara() {
    if (Duzenleniyor(ds_))
        ds_.post();
    ds_.close();
    ds_.setSql(QStringLiteral("SELECT * FROM OV_Sepet WITH(NOLOCK)\nWHERE FIRMAID = ?"));
    ds_.setParams({GroupFirma->FirmaID.toInt()});
    ds_.open();
    ListeSutunlariniGoster(ds_, cxGrid1, kSutunlar);
    const std::pair<QString, QString> aranan[] = {
        {QStringLiteral("PARCAKODU"), EditParcaKodu->text()},
        {QStringLiteral("GTIP"), EditGTIP->text()}};
    ds_.setFiltered(false);
    ds_.setFilter(QString());
    ds_.filterRecord = [aranan](ov::Dataset& d) {
        for (const auto& [alan, metin] : aranan)
            if (!metin.isEmpty() &&
                !d.fieldByName(alan).asString().startsWith(metin, Qt::CaseInsensitive))
                return false;
        return true;
    };
    ds_.setFiltered(!aranan[0].second.isEmpty() || !aranan[1].second.isEmpty());
}

void TfrmSepetData::AramaTemizle() {
    EditParcaKodu->clear();
    EditGTIP->clear();
    ds_.setFiltered(false);
    ds_.filterRecord = nullptr;
}

void TfrmSepetData::Ekle() {
    if (!ds_.active())
        return;
    ds_.append();
    if (!GroupFirma->secili()) {
        ds_.cancel();
        hataGoster(QStringLiteral("HATA: Firma seçimi yapılmamış! Yeni kayıt eklenemez."));
        return;
    }
    ds_.fieldByName(QStringLiteral("FIRMAID")).setAsInteger(GroupFirma->FirmaID.toInt());
    cxGrid1->setFocus();
}

void TfrmSepetData::ExceldenYukle() {
    if (!GroupFirma->secili()) {
        hataGoster(QStringLiteral("HATA: Firma seçimi yapılmamış! Excel'den yükleme yapılamaz."));
        return;
    }
    const int ilkSatir = ParcaIlkSatir(EditIlkSatir->text());
    if (ilkSatir == 0)
        return;
    const QString dosya = YuklenecekParcaKitabi(
        QStringLiteral("MasterData Yükleme (Excel formatı)"),
        QStringLiteral(" Dosyasından Sepet verileriniz yüklenecektir. Onaylıyor musunuz?"));
    if (dosya.isEmpty())
        return;
    std::optional<ov::WorkbookReader> kitap = ParcaKitabiAc(dosya);
    if (!kitap)
        return;
    if (Duzenleniyor(ds_))
        ds_.post();
    TParcaYuklemeAyari ayar;
    ayar.FirmaID = GroupFirma->FirmaID.toInt();
    ayar.IlkSatir = ilkSatir;
    ayar.OncedenSil = CheckOncedenSil->isChecked();
    ayar.ilerleme = [](int) { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    ds_.close();
    const TParcaYuklemeSonucu sonuc = DugmelerKapaliYukle(
        {BtnKapat, BtnYukle}, [&] { return SepetYukle(*kitap, *DM1->TesnarDB, ayar); },
        [this] { Ara(); });
    if (!sonuc.basarili())
        ParcaYuklemeHatasiGoster(sonuc);
}

void TfrmSepetData::ExceleKaydet() {
    if (!GroupFirma->secili()) {
        hataGoster(
            QStringLiteral("HATA: Firma seçimi yapılmamış! Excel'e veri çıkarma yapılamaz."));
        return;
    }
    ParcaListesiniKaydet(ds_, QStringLiteral("Sepet Data Excel'e Çıkar"),
                         QStringLiteral("SepetData_") + GroupFirma->FirmaID + QLatin1Char('_') +
                             ov::dateForFileName(ov::clock().today()) + QStringLiteral(".xls"));
}

void TfrmSepetData::done(int result) {
    korumali([&] {
        if (Duzenleniyor(ds_))
            ds_.cancel();
        ds_.setFiltered(false);
        ds_.filterRecord = nullptr;
        ds_.setFilter(QString());
        ds_.close();
    });
    QDialog::done(result);
}
