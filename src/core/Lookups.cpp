#include "core/Lookups.h"

#include <QRegularExpression>
#include <memory>

#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"

namespace {

constexpr auto QryGenel = TPaylasilanSorgu::QryGenel;
constexpr auto QryGenel2 = TPaylasilanSorgu::QryGenel2;

QString metin(ov::Dataset& q, const char* alan) {
    return q.fieldByName(QLatin1String(alan)).asString();
}

// An address id given as text: its integer, or nothing for an empty or non-integer text.
std::optional<int> adresID(const QString& AdresID) {
    bool ok = false;
    const int id = AdresID.trimmed().toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

// One column of the first row of `tablo` whose `anahtar` equals `deger`; empty when none.
QString alanGetir(TPaylasilanSorgu uye, const char* tablo, const char* anahtar,
                  const QVariant& deger, const char* alan) {
    QString sonuc;
    PaylasilanSorguOku(uye,
                       QStringLiteral("SELECT %1 FROM %2 WITH(NOLOCK) WHERE %3 = ?")
                           .arg(QLatin1String(alan), QLatin1String(tablo), QLatin1String(anahtar)),
                       {deger}, [&](ov::Dataset& q) { sonuc = metin(q, alan); });
    return sonuc;
}

QString adresAlani(const std::optional<int>& id, const char* alan) {
    return id ? alanGetir(QryGenel, "ADRES", "ADRESID", *id, alan) : QString();
}

QString bosIseBos(const QString& s) {
    return s.trimmed().isEmpty() ? QString() : s;
}

QString ulkeAlani(const char* aranan, const QString& deger, const char* okunan) {
    return deger.isEmpty() ? QString() : alanGetir(QryGenel2, "ULKELER", aranan, deger, okunan);
}

QString kullaniciAlani(int KullaniciID, const char* alan) {
    return KullaniciID < 1 ? QString()
                           : alanGetir(QryGenel, "KULLANICI", "KULLANICIID", KullaniciID, alan);
}

bool satirVar(const QString& sql, const QVariantList& params) {
    return TesnarBaglantisi().scalar(sql, params).isValid();
}

double dolarKuru(ov::TDateTime Tarih, const char* kolon) {
    const TSqlKosul gun = TarihAraligiSQL(QStringLiteral("KURTARIHI"), Tarih, Tarih);
    const QVariant v = TesnarBaglantisi().scalar(
        QStringLiteral("SELECT %1 FROM KURLAR WITH(NOLOCK) WHERE ").arg(QLatin1String(kolon)) +
            gun.sql,
        gun.params);
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

int tamSayiToplam(const QString& sql, const QVariantList& params) {
    const QVariant v = TesnarBaglantisi().scalar(sql, params);
    return v.isValid() && !v.isNull() ? static_cast<int>(v.toDouble()) : 0;
}

// A column or table name written into SQL text: only plain identifiers, optionally qualified.
bool duzAd(const QString& ad) {
    static const QRegularExpression kAd(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return kAd.match(ad).hasMatch();
}

}  // namespace

ov::Connection& TesnarBaglantisi() {
    if (!DM1 || !DM1->TesnarDB)
        throw ov::DbError(QStringLiteral("HATA: Veritabanı bağlantısı yok!"));
    return *DM1->TesnarDB;
}

void PaylasilanSorguOku(TPaylasilanSorgu Sorgu, const QString& sql, const QVariantList& params,
                        const std::function<void(ov::Dataset&)>& oku) {
    ov::Connection& c = TesnarBaglantisi();
    ov::Dataset* q = (Sorgu == TPaylasilanSorgu::QryGenel ? DM1->QryGenel : DM1->QryGenel2).get();
    std::unique_ptr<ov::Dataset> kendi;
    if (!q || q->active()) {
        kendi = std::make_unique<ov::Dataset>(&c);
        q = kendi.get();
    } else if (q->connection() != &c) {
        q->setConnection(&c);
    }
    q->setSql(sql);
    q->setParams(params);
    q->open();
    struct Kapat {
        ov::Dataset* q;
        ~Kapat() { q->close(); }
    } kapat{q};
    if (!q->isEmpty())
        oku(*q);
}

QString UlkeKoduGetir(const QString& ISOKodu) {
    return ulkeAlani("ISO_KOD_A2", ISOKodu, "KODU");
}

QString UlkeISOKoduGetir(const QString& UlkeKodu) {
    return ulkeAlani("KODU", UlkeKodu, "ISO_KOD_A2");
}

QString KullaniciLogonAdiGetir(int KullaniciID) {
    return kullaniciAlani(KullaniciID, "LOGONADI");
}

QString KullaniciAdiSoyadiGetir(int KullaniciID) {
    return kullaniciAlani(KullaniciID, "ADISOYADI");
}

TAdresBilgileri AdresBilgileriGetir(int AdresID) {
    TAdresBilgileri a;
    PaylasilanSorguOku(QryGenel,
                       QStringLiteral("SELECT * FROM ADRES WITH(NOLOCK) WHERE ADRESID = ?"),
                       {AdresID}, [&](ov::Dataset& q) {
                           a.ADI = metin(q, "ADI");
                           a.CADDE = metin(q, "CADDE");
                           a.POSTAKODU = metin(q, "POSTAKODU");
                           a.ILILCE = metin(q, "ILILCE");
                           a.ULKEKODU = metin(q, "ULKEKODU");
                           a.VERGIDAIRESI = metin(q, "VERGIDAIRESI");
                           a.VERGINO = metin(q, "VERGINO");
                           a.YETKILI1 = metin(q, "YETKILI1");
                           a.YETKILI2 = metin(q, "YETKILI2");
                           a.TELEFON1 = metin(q, "TELEFON1");
                           a.FAKSNO1 = metin(q, "FAKSNO1");
                           a.FIRMAREFERANS = metin(q, "FIRMAREFERANS");
                       });
    return a;
}

QString AdresAdiGetir(const QString& AdresID) {
    return adresAlani(adresID(AdresID), "ADI");
}

QString AdresAdiGetir(int AdresID) {
    return adresAlani(AdresID, "ADI");
}

namespace {
// "x" marks a party whose row exists with a blank tax number.
QString vergiNo(const std::optional<int>& id) {
    QString sonuc;
    if (!id)
        return sonuc;
    PaylasilanSorguOku(QryGenel,
                       QStringLiteral("SELECT VERGINO FROM ADRES WITH(NOLOCK) WHERE ADRESID = ?"),
                       {*id}, [&](ov::Dataset& q) {
                           sonuc = metin(q, "VERGINO");
                           if (sonuc.trimmed().isEmpty())
                               sonuc = QStringLiteral("x");
                       });
    return sonuc;
}
}  // namespace

QString AdresVergiNoGetir(const QString& AdresID) {
    return vergiNo(adresID(AdresID));
}

QString AdresVergiNoGetir(int AdresID) {
    return vergiNo(AdresID);
}

QString AdresFirmaReferansGetir(const QString& AdresID) {
    return bosIseBos(adresAlani(adresID(AdresID), "FIRMAREFERANS"));
}

QString AdresFirmaReferansGetir(int AdresID) {
    return bosIseBos(adresAlani(AdresID, "FIRMAREFERANS"));
}

QString AdresFaturaDovizGetir(const QString& AdresID) {
    return bosIseBos(adresAlani(adresID(AdresID), "FATURADOVIZ"));
}

QString AdresFaturaDovizGetir(int AdresID) {
    return bosIseBos(adresAlani(AdresID, "FATURADOVIZ"));
}

int AdresIDGetir(const QString& FirmaReferans) {
    int sonuc = 0;
    if (FirmaReferans.isEmpty())
        return sonuc;
    PaylasilanSorguOku(
        QryGenel, QStringLiteral("SELECT ADRESID FROM ADRES WITH(NOLOCK) WHERE FIRMAREFERANS = ?"),
        {FirmaReferans}, [&](ov::Dataset& q) {
            const int id = q.fieldByName(QStringLiteral("ADRESID")).asInteger();
            if (id >= 1)
                sonuc = id;
        });
    return sonuc;
}

QString KodAdiGetir(const QString& Tablo, const QString& Kod, bool& Bulundu) {
    QString ad;
    Bulundu = true;
    if (Kod.isEmpty())
        return ad;
    if (!duzAd(Tablo) || Tablo.contains(QLatin1Char('.')))
        throw ov::DbError(QStringLiteral("HATA: Geçersiz tablo adı: ") + Tablo);
    Bulundu = false;
    const QString tablo = Tablo.toUpper();
    PaylasilanSorguOku(QryGenel2,
                       QStringLiteral("SELECT * FROM %1 WITH(NOLOCK) WHERE KODU = ?").arg(Tablo),
                       {Kod}, [&](ov::Dataset& q) {
                           Bulundu = true;
                           if (tablo == QLatin1String("EKKODLAR"))
                               ad = metin(q, "KODU");
                           else if (tablo == QLatin1String("BANKALAR"))
                               ad = metin(q, "ADI") + QLatin1Char(' ') + metin(q, "SUBE");
                           else
                               ad = metin(q, "ADI");
                       });
    return ad;
}

QString KodAdiGetir(const QString& Tablo, const QString& Kod) {
    bool bulundu = false;
    return KodAdiGetir(Tablo, Kod, bulundu);
}

int YeniOnBeyannameNo(int Yil) {
    return YeniOnBeyannameNo(Yil, TesnarBaglantisi());
}

int YeniOnBeyannameNo(int Yil, ov::Connection& c) {
    // The counter row is raised past the year's highest saved number, then read back, inside
    // one transaction: the update locks the row until commit, so a second workstation waits
    // and then continues from the raised value.
    const QString enBuyuk = QStringLiteral(
        "ISNULL((SELECT MAX(OnBeyannameNo) FROM OV_OnBeyanname WHERE OnBeyannameYili = ?), 0)");
    for (int deneme = 0;; ++deneme) {
        try {
            ov::TransactionScope islem(c);
            const int degisen =
                c.exec(QStringLiteral("UPDATE OV_OnBeyannameSayac SET SonOnBeyannameNo = 1 + CASE "
                                      "WHEN SonOnBeyannameNo >= ") +
                           enBuyuk + QStringLiteral(" THEN SonOnBeyannameNo ELSE ") + enBuyuk +
                           QStringLiteral(" END WHERE OnBeyannameYili = ?"),
                       {Yil, Yil, Yil});
            if (degisen == 0)
                c.exec(QStringLiteral("INSERT INTO OV_OnBeyannameSayac "
                                      "(OnBeyannameYili, SonOnBeyannameNo) SELECT ?, 1 + ") +
                           enBuyuk,
                       {Yil, Yil});
            const int no = c.scalar(QStringLiteral("SELECT SonOnBeyannameNo FROM "
                                                   "OV_OnBeyannameSayac WHERE OnBeyannameYili = ?"),
                                    {Yil})
                               .toInt();
            islem.commit();
            return no;
        } catch (const ov::DbError&) {
            // Two workstations inserting the year's first counter row at once: the loser's
            // insert breaks the key; the row exists now, so the update path takes over.
            if (deneme >= 1 || c.inTransaction())
                throw;
        }
    }
}

double DolarAlisKuru(ov::TDateTime Tarih) {
    return dolarKuru(Tarih, "ALIS01");
}

double DolarSatisKuru(ov::TDateTime Tarih) {
    return dolarKuru(Tarih, "SATIS01");
}

bool KullaniciFirmaYetkisiVar(int KullaniciID) {
    return satirVar(
        QStringLiteral(
            "SELECT KullaniciID FROM OV_KullaniciFirma WITH(NOLOCK) WHERE KullaniciID = ?"),
        {KullaniciID});
}

TSqlKosul KullaniciFirmaFiltresi(int KullaniciID, const QString& Alan) {
    if (!duzAd(Alan))
        throw ov::DbError(QStringLiteral("HATA: Geçersiz alan adı: ") + Alan);
    QVariantList firmalar;
    auto cur = TesnarBaglantisi().cursor(
        QStringLiteral("SELECT FirmaID FROM OV_KullaniciFirma WITH(NOLOCK) WHERE KullaniciID = ?"),
        {KullaniciID});
    while (cur->next())
        firmalar << (cur->isNull(0) ? 0 : static_cast<int>(cur->toInt64(0)));
    return ov::inList(Alan, firmalar);
}

bool FirmaBankaVar(int FirmaID) {
    return satirVar(
        QStringLiteral("SELECT FirmaID FROM OV_FirmaBanka WITH(NOLOCK) WHERE FirmaID = ?"),
        {FirmaID});
}

bool BOOMParcaBakiye(int FirmaID, const QString& ParcaKodu, TBOOMBakiye& Bakiye) {
    Bakiye = {};
    Bakiye.BOOMToplam = tamSayiToplam(
        QStringLiteral("SELECT SUM(Miktar) AS [Miktar] FROM OV_BOOM WITH(NOLOCK) WHERE "
                       "ParcaKodu = ? AND FIRMAID = ?"),
        {ParcaKodu, FirmaID});
    Bakiye.OncekiIslenen = tamSayiToplam(
        QStringLiteral("SELECT SUM(Miktar) AS [Miktar] FROM OV_BOOMProcess WITH(NOLOCK) WHERE "
                       "FIRMAID = ? AND ParcaKodu = ?"),
        {FirmaID, ParcaKodu});
    Bakiye.TesnarMiktar = tamSayiToplam(
        QStringLiteral(
            "SELECT SUM(KD.STOKPARCAADETI) AS [Miktar] FROM KALEMDIGER AS KD WITH(NOLOCK) "
            "LEFT JOIN KALEMLER AS K WITH(NOLOCK) ON KD.KALEMID = K.KALEMID "
            "LEFT JOIN DOSYALAR AS D WITH(NOLOCK) ON K.DOSYAID = D.DOSYAID "
            "WHERE KD.STOKKODU = ? AND KD.BOOM = 1 AND (D.BEYANTURU = 'IM' OR D.REJIMKODU = "
            "'TRIM') AND D.ALICIADRESID = ?"),
        {ParcaKodu, FirmaID});
    Bakiye.Bakiye = Bakiye.BOOMToplam - Bakiye.OncekiIslenen - Bakiye.TesnarMiktar;
    return Bakiye.Bakiye > 0;
}

QString TercihliMenseiGetir(int FirmaID, const QString& GondericiFirmaReferansNo,
                            const QString& ParcaKodu, ov::TDateTime Tarih) {
    if (FirmaID < 1 || GondericiFirmaReferansNo.isEmpty() || ParcaKodu.isEmpty() ||
        Tarih.days() <= 0)
        return {};
    const ov::TDateTime gece = Tarih.dateOnly();
    const QVariant v = TesnarBaglantisi().scalar(
        QStringLiteral("SELECT TercihliMenseiUlkeKodu FROM OV_TedarikciBeyan WITH(NOLOCK) "
                       "WHERE FIRMAID = ? AND GondericiFirmaReferansNo = ? AND ParcaKodu = ? "
                       "AND SureBaslangicTarihi <= ? AND ? <= SureBitisTarihi"),
        {FirmaID, GondericiFirmaReferansNo, ParcaKodu, QVariant::fromValue(gece),
         QVariant::fromValue(gece)});
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

bool MasrafFirmaGetir(const QString& Kod, TMasrafFirma& Firma) {
    Firma = {};
    if (Kod.isEmpty())
        return false;
    auto cur = TesnarBaglantisi().cursor(
        QStringLiteral("SELECT ADI, VERGIDAIRESI, VERGINO FROM FTMASRAFFIRMA WITH(NOLOCK) "
                       "WHERE KOD1 = ?"),
        {Kod});
    if (!cur->next())
        return false;
    Firma.ADI = cur->value(0).toString();
    Firma.VERGIDAIRESI = cur->value(1).toString();
    Firma.VERGINO = cur->value(2).toString();
    return true;
}
