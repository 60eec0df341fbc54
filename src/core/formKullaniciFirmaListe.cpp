#include "core/formKullaniciFirmaListe.h"

#include <QPushButton>
#include "platform/ui/DataGrid.h"

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "platform/db/Dataset.h"

TfrmKullaniciFirmaListe::TfrmKullaniciFirmaListe(QWidget* parent)
    : QDialog(parent),
      QryKullanici(std::make_unique<ov::Dataset>(DM1->TesnarDB.get())),
      QryKullaniciFirma(std::make_unique<ov::Dataset>(DM1->TesnarDB.get())) {
    setWindowTitle(QStringLiteral("Kullanıcı / Firma Yetkilendirme"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QryKullanici->setSql(QStringLiteral("SELECT * FROM KULLANICI WITH(NOLOCK)"));
    QryKullanici->afterOpen = [](ov::Dataset& d) {
        AlanlariGoster(d, {{"LOGONADI", "Logon Adı"}, {"ADISOYADI", "Adı Soyadı"}});
    };
    QryKullanici->afterScroll = [this](ov::Dataset&) { firmalariAc(); };

    ov::Dataset& f = *QryKullaniciFirma;
    f.setSql(QStringLiteral(
        "SELECT * FROM OV_KullaniciFirma WITH(NOLOCK)\nWHERE KullaniciID = :KullaniciID"));
    f.addCalcField(QStringLiteral("KullaniciIDStr"), ov::FieldType::String, 60, [](ov::Dataset& d) {
        return KullaniciLogonAdiGetir(d.fieldByName(QStringLiteral("KullaniciID")).asInteger());
    });
    f.addCalcField(QStringLiteral("FirmaIDStr"), ov::FieldType::String, 100, [](ov::Dataset& d) {
        return AdresAdiGetir(d.fieldByName(QStringLiteral("FirmaID")).asInteger());
    });
    f.addCalcField(
        QStringLiteral("FirmaIDVergiNoStr"), ov::FieldType::String, 20, [](ov::Dataset& d) {
            return AdresVergiNoGetir(d.fieldByName(QStringLiteral("FirmaID")).asInteger());
        });
    f.afterOpen = [](ov::Dataset& d) {
        AlanlariGoster(d, {{"KullaniciIDStr", "Logon Adı"},
                           {"FirmaIDStr", "Firma Adı"},
                           {"FirmaIDVergiNoStr", "Vergi No"}});
    };

    GridKullanici = SaltOkunurListe(QryKullanici.get(), this);
    GridFirma = SaltOkunurListe(QryKullaniciFirma.get(), this);
    BtnFirmaEkle = new QPushButton(QStringLiteral("Firma Ekle"), this);
    BtnFirmaCikar = new QPushButton(QStringLiteral("Firma Çıkar"), this);
    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    IkiListeDuzeni(this, QStringLiteral("Kullanıcılar"), GridKullanici,
                   QStringLiteral("Yetkili Olduğu Firmalar"), GridFirma,
                   {BtnFirmaEkle, BtnFirmaCikar}, BtnKapat);
    connect(BtnFirmaEkle, &QPushButton::clicked, this, &TfrmKullaniciFirmaListe::FirmaEkle);
    connect(BtnFirmaCikar, &QPushButton::clicked, this, &TfrmKullaniciFirmaListe::FirmaCikar);
    resize(820, 440);
    Ac();
}

TfrmKullaniciFirmaListe::~TfrmKullaniciFirmaListe() = default;

void TfrmKullaniciFirmaListe::Ac() {
    QryKullanici->close();
    QryKullanici->open();
}

void TfrmKullaniciFirmaListe::firmalariAc() {
    ov::Dataset& f = *QryKullaniciFirma;
    f.close();
    const int kullanici =
        QryKullanici->isEmpty()
            ? 0
            : QryKullanici->fieldByName(QStringLiteral("KULLANICIID")).asInteger();
    f.paramByName(QStringLiteral("KullaniciID")).setValue(kullanici);
    f.open();
}

void TfrmKullaniciFirmaListe::FirmaEkle() {
    const QString sonuc =
        AyarSecimYap(QStringLiteral("Yurt İçi Firma Seçimi"), QStringLiteral("ADRES"),
                     QStringLiteral("ADI,VERGINO,FIRMAREFERANS,ADRESID,CADDE,POSTAKODU,ILILCE"),
                     QStringLiteral("ADRESID"), QStringLiteral("0"), true, 0);
    // "0" is nothing chosen; no other text than an address id may become a row either
    const int firma = sonuc.toInt();
    if (firma <= 0 || QryKullanici->isEmpty())
        return;
    ov::Dataset& f = *QryKullaniciFirma;
    const ov::Bookmark yer = f.bookmark();
    f.disableControls();
    bool varMi = false;
    for (f.first(); !f.eof(); f.next()) {
        if (f.fieldByName(QStringLiteral("FirmaID")).asInteger() == firma) {
            varMi = true;
            break;
        }
    }
    if (varMi) {
        // already there: back to where the user was, nothing written
        if (f.bookmarkValid(yer))
            f.gotoBookmark(yer);
        f.enableControls();
        return;
    }
    f.enableControls();
    f.append();
    f.fieldByName(QStringLiteral("KullaniciID"))
        .setAsInteger(QryKullanici->fieldByName(QStringLiteral("KULLANICIID")).asInteger());
    f.fieldByName(QStringLiteral("FirmaID")).setAsInteger(firma);
    f.post();
}

void TfrmKullaniciFirmaListe::FirmaCikar() {
    KayitSil(QryKullaniciFirma.get());
}

void TfrmKullaniciFirmaListe::done(int result) {
    QryKullaniciFirma->close();
    QryKullanici->close();
    QDialog::done(result);
}
