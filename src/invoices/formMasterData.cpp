#include "invoices/formMasterData.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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
#include "invoices/formMasterDataGir.h"
#include "platform/db/Dataset.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetExport.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

const QString kTumu = QStringLiteral("TÜMÜ");
const QString kBos = QStringLiteral("BOŞ");
const QString kDolu = QStringLiteral("DOLU");

QLineEdit* aramaKutusu(const char* ad, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(ad));
    TurkceBuyukHarfGir(e);
    return e;
}

}  // namespace

TfrmMasterData::TfrmMasterData(QWidget* parent) : QDialog(parent), ds_(*DM1->AQOV_MasterData) {
    setObjectName(QStringLiteral("frmMasterData"));
    setWindowTitle(QStringLiteral("Master Data"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    GroupFirma = new TParcaFirmaKutusu(this);

    PageControl1 = new QTabWidget(this);
    auto* arama = new QWidget(PageControl1);
    auto* al = new QHBoxLayout(arama);
    EditParcaKodu = aramaKutusu("EditParcaKodu", arama);
    EditParcaTanimiOrj = aramaKutusu("EditParcaTanimiOrj", arama);
    EditParcaTanimiTR = aramaKutusu("EditParcaTanimiTR", arama);
    EditGTIP = aramaKutusu("EditGTIP", arama);
    EditTicariTanimi = aramaKutusu("EditTicariTanimi", arama);
    ComboBeyanTipi = new QComboBox(arama);
    ComboBeyanTipi->setObjectName(QStringLiteral("ComboBeyanTipi"));
    ComboBeyanTipi->addItems({kTumu, kBos, kDolu});
    al->addWidget(etiketli(QStringLiteral("Parça Kodu"), EditParcaKodu, arama), 1);
    al->addWidget(etiketli(QStringLiteral("Parça Tanımı Orjinal"), EditParcaTanimiOrj, arama), 1);
    al->addWidget(etiketli(QStringLiteral("Parça Tanımı TR"), EditParcaTanimiTR, arama), 1);
    al->addWidget(etiketli(QStringLiteral("GTIP"), EditGTIP, arama), 1);
    al->addWidget(etiketli(QStringLiteral("Ticari Tanımı"), EditTicariTanimi, arama), 1);
    al->addWidget(etiketli(QStringLiteral("Belge/Beyan Tipi"), ComboBeyanTipi, arama));
    AramaDugmeleriEkle(al, arama, BtnBul, BtnAraTemizle);
    PageControl1->addTab(arama, QStringLiteral("Sorgulama"));

    const TYuklemeSekmesi yukleme = YuklemeSekmesiEkle(PageControl1);
    EditIlkSatir = yukleme.EditIlkSatir;
    CheckOncedenSil = yukleme.CheckOncedenSil;
    BtnYukle = yukleme.BtnYukle;
    CheckSadeceSatirKodu = new QCheckBox(
        QStringLiteral("Excel dosyasından yükleme işleminde sadece SATIRKODU ve DİİB İsmi dolu "
                       "olan satırlar yüklensin"),
        BtnYukle->parentWidget());
    yukleme.secenekler->addWidget(CheckSadeceSatirKodu);
    BtnIhrBeyanYukle = ParcaDugmesi(QStringLiteral("Excel'den İhracatçı Beyan Yükle (.xls,.xlsx)"),
                                    "BtnIhrBeyanYukle", BtnYukle->parentWidget());
    yukleme.dugmeler->insertWidget(yukleme.dugmeler->indexOf(BtnYukle) + 1, BtnIhrBeyanYukle);
    BtnExcelKaydet = CikarmaSekmesiEkle(PageControl1, QStringLiteral("Veri Çıkartma"));
    PageControl1->setMaximumHeight(PageControl1->sizeHint().height());

    cxGrid1 = SaltOkunurListe(&ds_, this);

    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BtnYeniParca = new QPushButton(QStringLiteral("&Yeni Parça"), this);
    BtnParcaGuncelle = new QPushButton(QStringLiteral("&Parça Güncelle"), this);
    BtnParcaSil = new QPushButton(QStringLiteral("Parça &Sil"), this);
    for (QPushButton* b : {BtnKapat, BtnYeniParca, BtnParcaGuncelle, BtnParcaSil})
        b->setAutoDefault(false);
    auto* alt = new QHBoxLayout;
    alt->addWidget(Gezgin(&ds_, this));
    alt->addStretch(1);
    alt->addWidget(BtnYeniParca);
    alt->addWidget(BtnParcaGuncelle);
    alt->addWidget(BtnParcaSil);
    alt->addWidget(BtnKapat);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(GroupFirma);
    ana->addWidget(PageControl1);
    ana->addWidget(cxGrid1, 1);
    ana->addLayout(alt);

    connect(GroupFirma, &TParcaFirmaKutusu::secildi, this,
            [this] { korumali([&] { FirmaYenile(); }); });
    connect(GroupFirma, &TParcaFirmaKutusu::birakildi, this, [this] {
        korumali([&] {
            ds_.close();
            AramaTemizle();
        });
    });
    connect(BtnBul, &QPushButton::clicked, this, [this] { korumali([&] { Ara(); }); });
    connect(BtnAraTemizle, &QPushButton::clicked, this,
            [this] { korumali([&] { AramaTemizle(); }); });
    connect(BtnYeniParca, &QPushButton::clicked, this, [this] { korumali([&] { YeniParca(); }); });
    connect(BtnParcaGuncelle, &QPushButton::clicked, this,
            [this] { korumali([&] { ParcaGuncelle(); }); });
    connect(cxGrid1, &ov::DataGrid::rowActivated, this,
            [this] { korumali([&] { ParcaGuncelle(); }); });
    connect(BtnParcaSil, &QPushButton::clicked, this, [this] { korumali([&] { ParcaSil(); }); });
    connect(BtnYukle, &QPushButton::clicked, this, [this] { korumali([&] { ExceldenYukle(); }); });
    connect(BtnIhrBeyanYukle, &QPushButton::clicked, this,
            [this] { korumali([&] { IhrBeyanYukle(); }); });
    connect(BtnExcelKaydet, &QPushButton::clicked, this,
            [this] { korumali([&] { ExceleKaydet(); }); });
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);

    FormGorunumAyarla(this);
    resize(FormGenislikSiniri(1600), FormYukseklikSiniri(1000));
    PageControl1->setCurrentIndex(0);
    korumali([&] {
        ds_.close();
        GroupFirma->FirmaAyarla(QString::number(DM1->SBT_GenelCalisilanFirmaID));
        if (GroupFirma->secili())
            FirmaYenile();
    });
}

QString TfrmMasterData::FirmaID() const {
    return GroupFirma->FirmaID;
}

void TfrmMasterData::FirmaYenile() {
    ds_.close();
    ds_.setSql(QStringLiteral("SELECT * FROM OV_MasterData WITH(NOLOCK)\nWHERE FIRMAID = ?"));
    ds_.setParams({GroupFirma->FirmaID.toInt()});
    ds_.open();
    QList<std::pair<QString, QString>> sutunlar;
    for (const TMDSutun& s : MasterDataSutunlari())
        sutunlar.append({QString::fromLatin1(s.alan), QString::fromUtf8(s.baslik)});
    ListeSutunlariniGoster(ds_, cxGrid1, sutunlar);
    AramaTemizle();
}

void TfrmMasterData::Ara() {
    if (!ds_.active())
        return;
    ds_.setFiltered(false);
    ds_.setFilter(QString());
    QList<std::pair<QString, QString>> aranan;
    const std::pair<const char*, QLineEdit*> kutular[] = {{"PARCAKODU", EditParcaKodu},
                                                          {"PARCATANIMIORJ", EditParcaTanimiOrj},
                                                          {"PARCATANIMITR", EditParcaTanimiTR},
                                                          {"GTIP", EditGTIP},
                                                          {"TICARITANIMI", EditTicariTanimi}};
    for (const auto& [alan, kutu] : kutular)
        if (!kutu->text().isEmpty())
            aranan.append({QString::fromLatin1(alan), kutu->text()});
    const QString beyan = ComboBeyanTipi->currentText();
    // A prefix match of each filled box, as LIKE 'text%' does under the database's collation;
    // a blank declaration type counts as none.
    ds_.filterRecord = [aranan, beyan](ov::Dataset& d) {
        for (const auto& [alan, metin] : aranan)
            if (!d.fieldByName(alan).asString().startsWith(metin, Qt::CaseInsensitive))
                return false;
        const bool tipVar =
            !d.fieldByName(QStringLiteral("IHRBEYANTIPI")).asString().trimmed().isEmpty();
        if (beyan == kBos)
            return !tipVar;
        if (beyan == kDolu)
            return tipVar;
        return true;
    };
    ds_.setFiltered(true);
}

void TfrmMasterData::AramaTemizle() {
    for (QLineEdit* e :
         {EditParcaKodu, EditParcaTanimiOrj, EditParcaTanimiTR, EditGTIP, EditTicariTanimi})
        e->clear();
    ComboBeyanTipi->setCurrentIndex(0);
    Ara();
}

void TfrmMasterData::YeniParca() {
    if (!ds_.active())
        return;
    TfrmMasterDataGir f(this);
    f.YeniKayit = true;
    f.FirmaID = GroupFirma->FirmaID;
    f.exec();
}

void TfrmMasterData::ParcaGuncelle() {
    if (!ds_.active() || ds_.isEmpty())
        return;
    TfrmMasterDataGir f(this);
    f.YeniKayit = false;
    f.FirmaID = GroupFirma->FirmaID;
    f.exec();
}

void TfrmMasterData::ParcaSil() {
    if (ds_.active())
        KayitSil(&ds_);
}

void TfrmMasterData::yukle(const QString& baslik, const QString& onay, const TYukleyici& yukleyici,
                           const QString& sonMesaj) {
    if (!GroupFirma->secili()) {
        hataGoster(
            QStringLiteral("HATA: Firma seçimi yapılmamış! Excel dosyasından yükleme yapılamaz."));
        return;
    }
    const int ilkSatir = ParcaIlkSatir(EditIlkSatir->text());
    if (ilkSatir == 0)
        return;
    const QString dosya = YuklenecekParcaKitabi(baslik, onay);
    if (dosya.isEmpty())
        return;
    std::optional<ov::WorkbookReader> kitap = ParcaKitabiAc(dosya);
    if (!kitap)
        return;
    TParcaYuklemeAyari ayar;
    ayar.FirmaID = GroupFirma->FirmaID.toInt();
    ayar.IlkSatir = ilkSatir;
    ayar.OncedenSil = CheckOncedenSil->isChecked();
    ayar.SadeceSatirKodlu = CheckSadeceSatirKodu->isChecked();
    ayar.ilerleme = [](int) { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    ayar.uyari = [](const QString& metin) { ov::ui().message(metin); };
    ds_.close();
    const TParcaYuklemeSonucu sonuc = DugmelerKapaliYukle(
        {BtnKapat, BtnYeniParca, BtnParcaGuncelle, BtnParcaSil, BtnYukle},
        [&] { return yukleyici(*kitap, *DM1->TesnarDB, ayar); }, [this] { FirmaYenile(); });
    if (!sonuc.basarili())
        ParcaYuklemeHatasiGoster(sonuc);
    else if (!sonMesaj.isEmpty())
        ov::ui().message(sonMesaj);
}

void TfrmMasterData::ExceldenYukle() {
    yukle(QStringLiteral("MasterData Yükleme (Excel formatı)"),
          QStringLiteral(" Dosyasından MasterData verileriniz yüklenecektir. Onaylıyor musunuz?"),
          MasterDataYukle, {});
}

void TfrmMasterData::IhrBeyanYukle() {
    // No delete here: the loader leaves the existing parts as they are but for three columns.
    yukle(QStringLiteral("İhracatçı Beyan Bilgileri Yükleme (Excel formatı)"),
          QStringLiteral(" Dosyasından \"İhracatçı Beyan\" verileriniz yüklenecektir. Onaylıyor "
                         "musunuz?"),
          IhrBeyanBilgiYukle,
          QStringLiteral("\"İhracatçı Beyan Bİlgileri\" yükleme işlemi tamamlandı."));
}

void TfrmMasterData::ExceleKaydet() {
    if (!ds_.active())
        return;
    ParcaListesiniKaydet(ds_, QStringLiteral("Master Data Excel'e Çıkar"),
                         QStringLiteral("MasterData_") + GroupFirma->FirmaID + QLatin1Char('_') +
                             ov::dateForFileName(ov::clock().today()) + QStringLiteral(".xls"));
}

void TfrmMasterData::done(int result) {
    korumali([&] {
        ds_.setFiltered(false);
        ds_.filterRecord = nullptr;
        ds_.close();
    });
    QDialog::done(result);
}
