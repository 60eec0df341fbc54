#include "invoices/FaturaYuklemeOrtak.h"

#include "core/TextHelpers.h"
#include "invoices/FaturaYukleme.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldText.h"

namespace fatura_yukleme {

namespace {

template <typename T>
std::optional<T> yoksa(const std::function<std::optional<T>()>& oku) {
    try {
        return oku();
    } catch (const ov::DbError&) {
        return std::nullopt;
    }
}

QString hataYazisi(const QString& metin) {
    return metin.startsWith(QStringLiteral("HATA:")) ? metin : QStringLiteral("HATA: ") + metin;
}

}  // namespace

std::optional<double> Tutar(const QString& hucre) {
    if (hucre.trimmed().isEmpty())
        return std::nullopt;
    return ov::parseFieldText(ov::FieldType::Currency, OndalikAyiracDuzelt(hucre)).toDouble();
}

std::optional<double> Miktar(const QString& hucre) {
    if (hucre.trimmed().isEmpty())
        return std::nullopt;
    return ov::parseFieldText(ov::FieldType::Float, OndalikAyiracDuzelt(hucre)).toDouble();
}

std::optional<int> TamSayi(const QString& hucre) {
    if (hucre.trimmed().isEmpty())
        return std::nullopt;
    return ov::parseFieldText(ov::FieldType::Integer, hucre).toInt();
}

std::optional<ov::TDateTime> Tarih(const QString& hucre) {
    if (hucre.trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const ov::TDateTime t = YuklemeTarihi(hucre, &ok);
    if (!ok)
        throw ov::DbError(QStringLiteral("HATA: '%1' geçerli bir tarih değil.").arg(hucre));
    return t;
}

int TamSayiGerekli(const QString& hucre) {
    if (hucre.trimmed().isEmpty())
        throw ov::DbError(QStringLiteral("HATA: '%1' geçerli bir tam sayı değil.").arg(hucre));
    return ov::parseFieldText(ov::FieldType::Integer, hucre).toInt();
}

std::optional<double> TutarYoksa(const QString& hucre) {
    return yoksa<double>([&] { return Tutar(hucre); });
}
std::optional<double> MiktarYoksa(const QString& hucre) {
    return yoksa<double>([&] { return Miktar(hucre); });
}
std::optional<int> TamSayiYoksa(const QString& hucre) {
    return yoksa<int>([&] { return TamSayi(hucre); });
}
std::optional<ov::TDateTime> TarihYoksa(const QString& hucre) {
    return yoksa<ov::TDateTime>([&] { return Tarih(hucre); });
}

// ---- columns of a row ---------------------------------------------------------------------

TKolonlar::TKolonlar(ov::Connection& db, const QString& tablo) : db_(db), tablo_(tablo) {
    // `tablo` is one of the program's tables, never input.
    ov::Dataset q(&db);
    q.setSql(QStringLiteral("SELECT * FROM ") + tablo +
             QStringLiteral(" WITH(NOLOCK) WHERE 1 = 0"));
    q.open();
    for (int i = 0; i < q.fieldCount(); ++i) {
        const ov::Field& f = q.field(i);
        if (f.dataType() == ov::FieldType::String && f.size() > 0)
            genislikler_.insert(f.fieldName().toUpper(), f.size());
    }
}

void TKolonlar::yaz(const QString& kolon, const QVariant& deger) {
    const qsizetype i = kolonlar_.indexOf(kolon);
    if (i >= 0) {
        degerler_[i] = deger;
        return;
    }
    kolonlar_.append(kolon);
    degerler_.append(deger);
}

QVariant TKolonlar::deger(const QString& kolon, const QVariant& yoksa) const {
    const qsizetype i = kolonlar_.indexOf(kolon);
    return i >= 0 ? degerler_.at(i) : yoksa;
}

void TKolonlar::denetle() const {
    for (qsizetype i = 0; i < kolonlar_.size(); ++i) {
        const QVariant& v = degerler_.at(i);
        if (v.typeId() != QMetaType::QString)
            continue;
        const int genislik = genislikler_.value(kolonlar_.at(i).toUpper(), 0);
        QString metin = v.toString();
        while (metin.endsWith(u' '))
            metin.chop(1);
        if (genislik > 0 && metin.size() > genislik)
            throw ov::DbError(QStringLiteral("HATA: %1 alanı en fazla %2 karakter olabilir.")
                                  .arg(kolonlar_.at(i))
                                  .arg(genislik));
    }
}

int TKolonlar::ekle() {
    denetle();
    QStringList yerler(kolonlar_.size(), QStringLiteral("?"));
    return db_
        .insertReturningIdentity(QStringLiteral("INSERT INTO ") + tablo_ + QStringLiteral(" (") +
                                     kolonlar_.join(QStringLiteral(", ")) +
                                     QStringLiteral(") VALUES (") +
                                     yerler.join(QStringLiteral(", ")) + u')',
                                 degerler_)
        .toInt();
}

void TKolonlar::guncelle(const QString& anahtar, int kimlik) {
    if (kolonlar_.isEmpty())
        return;
    denetle();
    QStringList atamalar;
    for (const QString& k : kolonlar_)
        atamalar.append(k + QStringLiteral(" = ?"));
    db_.exec(QStringLiteral("UPDATE ") + tablo_ + QStringLiteral(" SET ") +
                 atamalar.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + anahtar +
                 QStringLiteral(" = ?"),
             QVariantList(degerler_) << kimlik);
}

// ---- the row loop -------------------------------------------------------------------------

void SatirlariYukle(ov::Connection& db, int satirSayisi, const TSatirDongusu& dongu,
                    const std::function<std::function<void()>(int i)>& yukle, int& hatali,
                    QList<TReddedilenSatir>& reddedilenler) {
    for (int i = 0; i < satirSayisi; ++i) {
        if (dongu.ilerleme)
            dongu.ilerleme(i + 1);
        std::function<void()> kabul;
        try {
            ov::TransactionScope islem(db);
            kabul = yukle(i);
            islem.commit();
        } catch (const ov::DbError& e) {
            const QString hata = hataYazisi(ov::userMessage(e));
            ++hatali;
            reddedilenler.append({i + 1, hata});
            if (dongu.hataBildir)
                dongu.hataBildir(hata);
            continue;
        }
        if (kabul)
            kabul();
    }
}

int AdresIDOku(ov::Connection& db, const QString& referans) {
    if (referans.isEmpty())
        return 0;
    const QVariant v =
        db.scalar(QStringLiteral("SELECT ADRESID FROM ADRES WITH(NOLOCK) WHERE FIRMAREFERANS = ?"),
                  {referans});
    return v.isValid() ? std::max(v.toInt(), 0) : 0;
}

QString FirmaVeAnahtarDenetle(const QString& FirmaID, const QList<QStringList>& satirlar, int sutun,
                              const QString& eksikMetni) {
    if (FirmaID.trimmed().isEmpty() || FirmaID.trimmed() == QStringLiteral("0"))
        return QStringLiteral("HATA: Firma seçimi yapılmamış! Fatura yükleme yapılamaz.");
    for (const QStringList& s : satirlar)
        if (s.value(sutun).trimmed().isEmpty())
            return eksikMetni;
    return {};
}

void YeniFaturaAlanlari(TKolonlar& k, int FirmaID, int KullaniciId, ov::TDateTime Simdi) {
    k.yaz(QStringLiteral("FirmaID"), FirmaID);
    k.yaz(QStringLiteral("KayitZamani"), Simdi.toDateTime());
    for (const char* b : {"Onaylandi", "Kapatildi", "Gonderildi", "TesellumOnayi"})
        k.yaz(QString::fromLatin1(b), false);
    k.yaz(QStringLiteral("ATROrjinalKopya"), 0);
    k.yaz(QStringLiteral("FaturaOlusturanID"), KullaniciId);
    k.yaz(QStringLiteral("FaturaOlusturmaZamani"), Simdi.toDateTime());
}

void GuncelleyenAlanlari(TKolonlar& k, int KullaniciId, ov::TDateTime Simdi) {
    k.yaz(QStringLiteral("FaturaGuncelleyenID"), KullaniciId);
    k.yaz(QStringLiteral("FaturaGuncellemeZamani"), Simdi.toDateTime());
}

int TAdresOnbellek::al(const QString& referans) {
    auto it = ids_.constFind(referans);
    if (it != ids_.constEnd())
        return *it;
    const int id = AdresIDOku(db_, referans);
    ids_.insert(referans, id);
    return id;
}

QString TOnbellek::al(const QString& anahtar, const std::function<QString(const QString&)>& bul) {
    auto it = degerler_.constFind(anahtar);
    if (it != degerler_.constEnd())
        return *it;
    const QString d = bul(anahtar);
    degerler_.insert(anahtar, d);
    return d;
}

}  // namespace fatura_yukleme
