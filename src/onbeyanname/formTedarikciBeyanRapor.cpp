#include "onbeyanname/formTedarikciBeyanRapor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "onbeyanname/formIhrBeyan.h"
#include "platform/db/Dataset.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/ui/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetExport.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

// The report's columns in screen order; the four names are looked up per row.
const char* const kSutunlar[] = {"PARÇA NO",
                                 "Tedarikçi Beyan No",
                                 "Parça Adeti",
                                 "Parça Birimi",
                                 "Parça Tutarı",
                                 "Kalem Sıra No",
                                 "GTIP",
                                 "Ticari Tanımı",
                                 "Menşei Ülke Kodu",
                                 "Bey.Kalem Miktar",
                                 "Bey.Kalem Birimi",
                                 "Bey.Kalem Tutarı",
                                 "Bey.Kal.Döviz",
                                 "Tescil No",
                                 "Tescil Tarihi",
                                 "Beyan Türü",
                                 "Rejim Kodu",
                                 "Beyanname Gönderici",
                                 "Beyanname Alıcı",
                                 "Fatura Satıcı",
                                 "Fatura Alıcı",
                                 "Fatura No",
                                 "Fatura Tarihi",
                                 "Barkod No",
                                 "İthalat No",
                                 "LADA List No"};
const std::pair<const char*, const char*> kAdlar[] = {{"Beyanname Gönderici", "GONDERICIADRESID"},
                                                      {"Beyanname Alıcı", "ALICIADRESID"},
                                                      {"Fatura Satıcı", "SaticiID"},
                                                      {"Fatura Alıcı", "AliciID"}};
const char* const kGizli[] = {"KALEMDIGERID", "DOSYAID",  "GONDERICIADRESID",
                              "ALICIADRESID", "SaticiID", "AliciID"};

}  // namespace

TfrmTedarikciBeyanRapor::TfrmTedarikciBeyanRapor(QWidget* parent)
    : QDialog(parent), AQRapor(std::make_unique<ov::Dataset>(DM1->TesnarDB.get())) {
    setWindowTitle(QStringLiteral("Tedarikçi Beyan Rapor"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (const auto& [ad, alan] : kAdlar) {
        const QString idAlani = QString::fromLatin1(alan);
        AQRapor->addCalcField(QString::fromUtf8(ad), ov::FieldType::String, 100,
                              [idAlani](ov::Dataset& d) -> QVariant {
                                  return AdresAdiGetir(d.fieldByName(idAlani).asInteger());
                              });
    }

    GroupFirma = new TCalisilanFirmaKutusu(this);
    DateTarih = new ov::DateBox(this);
    BtnSorgula = new QPushButton(QStringLiteral("Sorgula"), this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(GroupFirma, 1);
    ust->addWidget(
        etiketli(QStringLiteral("Geriye Doğru Sorgulama Yapılacak Tarih"), DateTarih, this), 0,
        Qt::AlignBottom);
    ust->addWidget(BtnSorgula, 0, Qt::AlignBottom);

    auto* sol =
        new QGroupBox(QStringLiteral("Tarama Yapılacak Tedarikçi Firma / Parça Listesi"), this);
    BtnSatirEkle = new QPushButton(QStringLiteral("+"), sol);
    BtnSatirEkle->setToolTip(QStringLiteral("Satır Ekle"));
    BtnSatirSil = new QPushButton(QStringLiteral("-"), sol);
    BtnSatirSil->setToolTip(QStringLiteral("Satır Sil"));
    ParcaListesi = new QTableWidget(0, 2, sol);
    ParcaListesi->setHorizontalHeaderLabels(
        {QStringLiteral("Firma Referans No"), QStringLiteral("Parça No")});
    ParcaListesi->setColumnWidth(0, 160);
    ParcaListesi->setColumnWidth(1, 160);
    ParcaListesi->setMinimumWidth(360);
    EditIlkSatir = new QLineEdit(QStringLiteral("2"), sol);
    EditIlkSatir->setMaximumWidth(50);
    BtnExceldenYukle = new QPushButton(QStringLiteral("Excel'den Parça Listesi Yükle"), sol);
    BtnListeyiTemizle = new QPushButton(QStringLiteral("Listeyi Temizle"), sol);
    auto* sl = new QVBoxLayout(sol);
    auto* sd = new QHBoxLayout;
    sd->addWidget(BtnSatirEkle);
    sd->addWidget(BtnSatirSil);
    sd->addStretch(1);
    sl->addLayout(sd);
    sl->addWidget(ParcaListesi, 1);
    auto* sy = new QHBoxLayout;
    sy->addWidget(new QLabel(QStringLiteral("Excel İçin İlk Satır"), sol));
    sy->addWidget(EditIlkSatir);
    sy->addStretch(1);
    sl->addLayout(sy);
    sl->addWidget(BtnExceldenYukle);
    sl->addWidget(BtnListeyiTemizle);

    auto* sag = new QGroupBox(QStringLiteral("Beyanname Listesi"), this);
    cxGrid1 = SaltOkunurListe(AQRapor.get(), sag);
    cxGrid1->setSortingEnabled(false);
    cxGrid1->view()->horizontalHeader()->setSectionsMovable(false);
    cxGrid1->view()->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    BtnKaydet = new QPushButton(QStringLiteral("Beyanname Listesini Excel Olarak Kaydet"), sag);
    auto* rl = new QVBoxLayout(sag);
    rl->addWidget(cxGrid1, 1);
    rl->addWidget(BtnKaydet, 0, Qt::AlignLeft);

    auto* bolme = new QSplitter(this);
    bolme->addWidget(sol);
    bolme->addWidget(sag);
    bolme->setStretchFactor(1, 1);
    bolme->setSizes({360, 900});
    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(bolme, 1);
    ana->addWidget(BtnKapat, 0, Qt::AlignRight);

    connect(GroupFirma, &TCalisilanFirmaKutusu::degisti, this, [this] {
        FirmaID = GroupFirma->FirmaID;
        korumali([&] { Sorgula(); });
    });
    connect(BtnSorgula, &QPushButton::clicked, this, [this] { korumali([&] { Sorgula(); }); });
    connect(BtnSatirEkle, &QPushButton::clicked, this,
            [this] { ParcaListesi->insertRow(ParcaListesi->rowCount()); });
    connect(BtnSatirSil, &QPushButton::clicked, this, [this] { SatirSil(); });
    connect(BtnListeyiTemizle, &QPushButton::clicked, this, [this] { ListeyiSifirla(); });
    connect(BtnExceldenYukle, &QPushButton::clicked, this,
            [this] { korumali([&] { ParcaListesiYukle(); }); });
    connect(BtnKaydet, &QPushButton::clicked, this, [this] { korumali([&] { ExceleKaydet(); }); });
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    FormGorunumAyarla(this);
    resize(FormGenislikSiniri(1300), FormYukseklikSiniri(900));
}

TfrmTedarikciBeyanRapor::~TfrmTedarikciBeyanRapor() = default;

void TfrmTedarikciBeyanRapor::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (acik_)
        return;
    acik_ = true;
    DateTarih->setDate(ov::clock().today().addDays(-365));
    GroupFirma->FirmaAyarla(FirmaID);
    ListeyiSifirla();
}

void TfrmTedarikciBeyanRapor::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (!e->spontaneous())
        acik_ = false;
}

void TfrmTedarikciBeyanRapor::done(int result) {
    AQRapor->close();
    QDialog::done(result);
}

void TfrmTedarikciBeyanRapor::ListeyiSifirla() {
    ParcaListesi->clearContents();
    ParcaListesi->setRowCount(1);
}

void TfrmTedarikciBeyanRapor::SatirSil() {
    const int satir = ParcaListesi->currentRow();
    if (satir < 0)
        return;
    ParcaListesi->removeRow(satir);
    if (satir < ParcaListesi->rowCount()) {
        ParcaListesi->setCurrentCell(satir, 1);
        ParcaListesi->setFocus();
    }
}

QList<TParcaListeType> TfrmTedarikciBeyanRapor::Liste() const {
    QList<TParcaListeType> l;
    const auto hucre = [this](int r, int c) {
        const QTableWidgetItem* i = ParcaListesi->item(r, c);
        return i ? i->text() : QString();
    };
    for (int r = 0; r < ParcaListesi->rowCount(); ++r)
        l.append({hucre(r, 0), hucre(r, 1)});
    return l;
}

void TfrmTedarikciBeyanRapor::ParcaListesiYukle() {
    int ilkSatir = 0;
    const QString dosya = YuklenecekKitap(
        EditIlkSatir->text(),
        QStringLiteral(" Dosyasından parça listesi yüklenecektir. Onaylıyor musunuz?"), ilkSatir);
    if (dosya.isEmpty())
        return;
    ListeyiSifirla();
    QList<TParcaListeType> liste;
    try {
        liste = ParcaListesiOku(ov::WorkbookReader::open(dosya), ilkSatir);
    } catch (const ov::SheetError& e) {
        hataGoster(QStringLiteral("HATA: ") + e.message());
        return;
    }
    ParcaListesi->setRowCount(std::max<qsizetype>(1, liste.size()));
    for (int r = 0; r < liste.size(); ++r) {
        ParcaListesi->setItem(r, 0, new QTableWidgetItem(liste[r].FirmaReferans));
        ParcaListesi->setItem(r, 1, new QTableWidgetItem(liste[r].ParcaKodu));
    }
}

void TfrmTedarikciBeyanRapor::Sorgula() {
    AQRapor->close();
    const TTedarikciBeyanRaporSorgusu s =
        TedarikciBeyanRaporSorgusu(Liste(), FirmaID.toInt(), DateTarih->date(),
                                   [](const QString& ref) { return AdresIDGetir(ref); });
    if (!s.hata.isEmpty()) {
        hataGoster(s.hata);
        return;
    }
    AQRapor->setSql(s.sorgu.sql);
    AQRapor->setParams(s.sorgu.params);
    AQRapor->open();
    for (const char* alan : kGizli)
        if (ov::Field* f = AQRapor->findField(QString::fromLatin1(alan)))
            f->setVisible(false);
    QStringList adlar;
    for (const char* s : kSutunlar)
        adlar << QString::fromUtf8(s);
    cxGrid1->setItems(adlar);
}

void TfrmTedarikciBeyanRapor::ExceleKaydet() {
    if (AQRapor->active())
        ListeyiExceleKaydet(*AQRapor, BtnKaydet->text(), QStringLiteral("TDB Kullanım Liste.xlsx"));
}
