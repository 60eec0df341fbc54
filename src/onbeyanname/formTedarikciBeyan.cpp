#include "onbeyanname/formTedarikciBeyan.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

#include "core/FormHelpers.h"
#include "core/TDM1.h"
#include "onbeyanname/TedarikciBeyanYukleme.h"
#include "onbeyanname/formTedarikciBeyanRapor.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DatasetExport.h"
#include "platform/ui/FormKit.h"

namespace {

const QStringList kAdAlanlari = {QStringLiteral("GondericiFirmaAdiStr"),
                                 QStringLiteral("TercihliMenseiUlkeAdiStr")};

TBeyanSicilFormu::Tanim tedarikciBeyanTanimi() {
    using T = TBeyanSicilFormu::Tanim;
    T t;
    t.baslik = QStringLiteral("Tedarikçi Beyan");
    t.tablo = QStringLiteral("OV_TedarikciBeyan");
    t.aramalar = {
        {QStringLiteral("Firma Referans No"), QStringLiteral("GondericiFirmaReferansNo"), true},
        {QStringLiteral("Parça No"), QStringLiteral("ParcaKodu"), true},
        {QStringLiteral("Ted. Beyan No"), QStringLiteral("TedarikciBeyanNo"), false}};
    t.sutunlar = {
        {QStringLiteral("GondericiFirmaReferansNo"), QStringLiteral("Gönd.Firma Ref.No"),
         T::Tur::Metin},
        {QStringLiteral("GondericiFirmaAdiStr"), QStringLiteral("Gönderici Firma Adı"),
         T::Tur::SaltOkunur},
        {QStringLiteral("ParcaKodu"), QStringLiteral("Parça Kodu"), T::Tur::Metin},
        {QStringLiteral("TercihliMenseiUlkeKodu"), QStringLiteral("Tercihli Menşei Ülke Kodu"),
         T::Tur::Metin},
        {QStringLiteral("TercihliMenseiUlkeAdiStr"), QStringLiteral("Tercihli Menşei Ülke Adı"),
         T::Tur::SaltOkunur},
        {QStringLiteral("TedarikciBeyanNo"), QStringLiteral("Tedarikçi Beyan No"), T::Tur::Metin},
        {QStringLiteral("TedarikciBeyanTarihi"), QStringLiteral("Tedarikçi Beyan Tarihi"),
         T::Tur::Tarih},
        {QStringLiteral("SureBaslangicTarihi"), QStringLiteral("Süre Baslangıç Tarihi"),
         T::Tur::Tarih},
        {QStringLiteral("SureBitisTarihi"), QStringLiteral("Süre Bitiş Tarihi"), T::Tur::Tarih}};
    t.yukleOnayi = QStringLiteral(
        " Dosyasından Tedarikçi Beyan verileriniz yüklenecektir. Onaylıyor musunuz?");
    t.kaydetBasligi = QStringLiteral("Excel Dosyası Olarak Kaydet (.xlsx)");
    t.dosyaKoku = QStringLiteral("TedarikciBeyan_");
    t.dosyaUzantisi = QStringLiteral(".xlsx");
    return t;
}

}  // namespace

TfrmTedarikciBeyan::TfrmTedarikciBeyan(QWidget* parent)
    : TBeyanSicilFormu(*DM1->AQOV_TedarikciBeyan, tedarikciBeyanTanimi(), parent) {
    BtnRapor = new QPushButton(QStringLiteral("Tedarikçi Beyan Rapor"), this);
    altDugmeler_->addWidget(BtnRapor);
    connect(BtnRapor, &QPushButton::clicked, this, [this] {
        korumali([&] {
            TfrmTedarikciBeyanRapor r(this);
            r.FirmaID = GroupFirma->FirmaID;
            r.exec();
        });
    });
    FormGorunumAyarla(this);
    resize(FormGenislikSiniri(1440), FormYukseklikSiniri(700));
    GroupFirma->FirmaAyarla(QString::number(DM1->SBT_GenelCalisilanFirmaID));
    PageControl1->setCurrentIndex(0);
    korumali([&] { Ara(); });
}

QString TfrmTedarikciBeyan::AramaSql(QVariantList& degerler) const {
    degerler = {GroupFirma->FirmaID.toInt()};
    return QStringLiteral("SELECT * FROM OV_TedarikciBeyan WITH(NOLOCK)\nWHERE FIRMAID = ?");
}

TBeyanYuklemeSonucu TfrmTedarikciBeyan::Yukle(const ov::WorkbookReader& kitap,
                                              const TBeyanYuklemeAyari& ayar) {
    return TedarikciBeyanYukle(kitap, *DM1->TesnarDB, ayar);
}

QString TfrmTedarikciBeyan::YuklemeSonuMetni(const TBeyanYuklemeSonucu& sonuc) const {
    return OkunamayanTarihMetni(sonuc);
}

void TfrmTedarikciBeyan::Acildi(ov::Dataset& ds) {
    for (const char* alan : {"TedarikciBeyanID", "FIRMAID"})
        if (ov::Field* f = ds.findField(QString::fromLatin1(alan)))
            f->setVisible(false);
}

void TfrmTedarikciBeyan::Kaydet(const QString& onerilen) {
    for (const QString& a : kAdAlanlari)
        if (ov::Field* f = ds_.findField(a))
            f->setVisible(false);
    struct Geri {
        ov::Dataset& ds;
        ~Geri() {
            for (const QString& a : kAdAlanlari)
                if (ov::Field* f = ds.findField(a))
                    f->setVisible(true);
        }
    } geri{ds_};
    TBeyanSicilFormu::Kaydet(onerilen);
}
