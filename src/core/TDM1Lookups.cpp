#include "core/TDM1Lookups.h"

#include "platform/db/Connection.h"
#include "platform/db/ValueList.h"
#include "platform/text/TurkishText.h"

namespace tdm1 {

// A text value as the database's text columns compare it: Turkish case-insensitive, trailing
// blanks ignored; so rows read for many keys at once find the row the single query would.
QString metinAnahtari(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return ov::turkishUpper(s.left(n));
}

// An id key: the id's text when positive, empty (no lookup) otherwise.
QString kimlikAnahtari(const QVariant& v) {
    const int id = v.toInt();
    return id > 0 ? QString::number(id) : QString();
}

void listeIleOku(ov::Connection& db, const QString& sql, const QVariantList& onceki,
                 const QVariantList& degerler, const std::function<void(Dataset&)>& satir) {
    if (degerler.isEmpty())
        return;
    const ov::SqlPart liste = ov::inListItems(degerler);
    Dataset q(&db);
    q.setSql(QString(sql).replace(QLatin1String("%1"), liste.sql));
    q.setParams(onceki + liste.params);
    q.open();
    for (; !q.eof(); q.next())
        satir(q);
}

QVariantList kimlikler(const QStringList& anahtarlar) {
    QVariantList v;
    for (const QString& a : anahtarlar)
        v << a.toInt();
    return v;
}

QVariantList metinler(const QStringList& anahtarlar) {
    return QVariantList(anahtarlar.begin(), anahtarlar.end());
}

// Rows of another table for the keys of a dataset's rows. A key that is not known is read
// together with the keys of the rows around the row that needs it (a window of the list, as a
// grid shows it and scrolls on), in a few keyed queries. Everything is forgotten when the

QString satirMetni(const QVariantList* satir, int i) {
    return satir ? satir->value(i).toString() : QString();
}

int tam(Dataset& d, const char* alan) {
    return d.fieldByName(QLatin1String(alan)).asInteger();
}

QString yazi(Dataset& d, const char* alan) {
    return d.fieldByName(QLatin1String(alan)).asString();
}

// ---- one batched lookup ----

namespace {

TopluArama::Anahtarlar alanAnahtarlari(QStringList alanlar, AnahtarTuru tur) {
    return [alanlar = std::move(alanlar), tur](const Okuyucu& oku) {
        QStringList a;
        for (const QString& f : alanlar)
            a << (tur == AnahtarTuru::Metin ? metinAnahtari(oku(f).toString())
                                            : kimlikAnahtari(oku(f)));
        return a;
    };
}

}  // namespace

TopluArama::Anahtarlar kimlikAlanlari(QStringList alanlar) {
    return alanAnahtarlari(std::move(alanlar), AnahtarTuru::Kimlik);
}

TopluArama::Anahtarlar metinAlanlari(QStringList alanlar) {
    return alanAnahtarlari(std::move(alanlar), AnahtarTuru::Metin);
}

TopluArama* anahtarArama(Dataset& ds, ov::Connection& db, TopluArama::Anahtarlar anahtarlar,
                         AnahtarTuru tur, const QString& sql, SatirEkle ekle) {
    return new TopluArama(
        ds, std::move(anahtarlar),
        [&db, tur, sql, ekle = std::move(ekle)](const QStringList& a, TopluArama::Sonuc& sonuc) {
            const bool metin = tur == AnahtarTuru::Metin;
            listeIleOku(db, sql, {}, metin ? metinler(a) : kimlikler(a), [&](Dataset& q) {
                const QString k =
                    metin ? metinAnahtari(q.field(0).asString()) : q.field(0).asString();
                ekle(q, sonuc[k]);
            });
        });
}

// ---- lookups shared by several datasets ----

// ADI and VERGINO of ADRES rows by ADRESID; keys from the given id fields.
TopluArama* adresArama(Dataset& ds, ov::Connection& db, QStringList alanlar) {
    return anahtarArama(ds, db, kimlikAlanlari(std::move(alanlar)), AnahtarTuru::Kimlik,
                        QStringLiteral("SELECT ADRESID, ADI, VERGINO FROM ADRES WITH(NOLOCK) "
                                       "WHERE ADRESID IN (%1)"),
                        [](Dataset& q, TopluArama::Satirlar& s) {
                            s.append({q.field(1).asString(), q.field(2).asString()});
                        });
}

QString adresAdi(TopluArama* a, const QVariant& id) {
    const QString k = kimlikAnahtari(id);
    return k.isEmpty() ? QString() : satirMetni(a->ilk(k), 0);
}

// As the address lookups give it: "x" when the party exists with a blank tax number.
QString adresVergiNo(TopluArama* a, const QVariant& id) {
    const QString k = kimlikAnahtari(id);
    const QVariantList* s = k.isEmpty() ? nullptr : a->ilk(k);
    if (!s)
        return {};
    const QString vergiNo = s->value(1).toString();
    return vergiNo.trimmed().isEmpty() ? QStringLiteral("x") : vergiNo;
}

std::function<QVariant(Dataset&)> adresAdiHesabi(TopluArama* a, const char* alan) {
    return [a, alan](Dataset& d) -> QVariant {
        return adresAdi(a, d.fieldByName(QLatin1String(alan)).value());
    };
}

std::function<QVariant(Dataset&)> adresVergiNoHesabi(TopluArama* a, const char* alan) {
    return [a, alan](Dataset& d) -> QVariant {
        return adresVergiNo(a, d.fieldByName(QLatin1String(alan)).value());
    };
}

// ADISOYADI of KULLANICI rows by KULLANICIID.
TopluArama* kullaniciArama(Dataset& ds, ov::Connection& db, QString alan) {
    return anahtarArama(
        ds, db, kimlikAlanlari({std::move(alan)}), AnahtarTuru::Kimlik,
        QStringLiteral("SELECT KULLANICIID, ADISOYADI FROM KULLANICI "
                       "WITH(NOLOCK) WHERE KULLANICIID IN (%1)"),
        [](Dataset& q, TopluArama::Satirlar& s) { s.append({q.field(1).asString()}); });
}

QString kullaniciAdi(TopluArama* a, const QVariant& id) {
    const QString k = kimlikAnahtari(id);
    return k.isEmpty() ? QString() : satirMetni(a->ilk(k), 0);
}

// ADI of a code table's rows by KODU (the code tables used here name their codes by ADI).
TopluArama* kodArama(Dataset& ds, ov::Connection& db, const QString& tablo, QStringList alanlar) {
    return anahtarArama(
        ds, db, metinAlanlari(std::move(alanlar)), AnahtarTuru::Metin,
        QStringLiteral("SELECT KODU, ADI FROM ") + tablo +
            QStringLiteral(" WITH(NOLOCK) WHERE KODU IN (%1)"),
        [](Dataset& q, TopluArama::Satirlar& s) { s.append({q.field(1).asString()}); });
}

QString kodAdi(TopluArama* a, const QString& kod) {
    const QString k = metinAnahtari(kod);
    return k.isEmpty() ? QString() : satirMetni(a->ilk(k), 0);
}

// FTDSIRANO and FTDTARIH of FTDEKONT rows by FTDEKONTID.
TopluArama* dekontArama(Dataset& ds, ov::Connection& db) {
    return anahtarArama(
        ds, db, kimlikAlanlari({QStringLiteral("TesnarDekontID")}), AnahtarTuru::Kimlik,
        QStringLiteral("SELECT FTDEKONTID,FTDSIRANO,FTDTARIH FROM FTDEKONT "
                       "WITH(NOLOCK) WHERE FTDEKONTID IN (%1)"),
        [](Dataset& q, TopluArama::Satirlar& s) {
            s.append({q.field(1).value(), QVariant::fromValue(q.field(2).asDateTime()),
                      q.field(2).isNull()});
        });
}

// MENSEIULKE and GTIP of the invoice firm's master data by part code. The firm is the one of
// the current invoice, as for every line of the list.
TopluArama* masterDataArama(Dataset& ds, ov::Connection& db, Dataset* fatura) {
    auto firma = [fatura]() {
        return fatura->active() && !fatura->isEmpty()
                   ? fatura->fieldByName(QStringLiteral("FirmaID")).asInteger()
                   : 0;
    };
    return new TopluArama(
        ds,
        [firma](const Okuyucu& oku) {
            const int f = firma();
            const QString parca = oku(QStringLiteral("ParcaKodu")).toString();
            if (f <= 0 || parca.isEmpty())
                return QStringList{};
            return QStringList{QString::number(f) + u'|' + metinAnahtari(parca)};
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            QHash<int, QStringList> firmaParcalari;
            for (const QString& a : anahtarlar) {
                const qsizetype bar = a.indexOf(u'|');
                firmaParcalari[a.left(bar).toInt()] << a.mid(bar + 1);
            }
            for (auto it = firmaParcalari.cbegin(); it != firmaParcalari.cend(); ++it) {
                const QString onEk = QString::number(it.key()) + u'|';
                listeIleOku(db,
                            QStringLiteral("SELECT PARCAKODU,MASTERDATAID,MENSEIULKE, GTIP FROM "
                                           "OV_MasterData WITH(NOLOCK) WHERE FIRMAID = ? AND "
                                           "PARCAKODU IN (%1)"),
                            {it.key()}, metinler(it.value()), [&sonuc, &onEk](Dataset& q) {
                                sonuc[onEk + metinAnahtari(q.field(0).asString())].append(
                                    {q.field(2).asString(), q.field(3).asString()});
                            });
            }
        });
}

}  // namespace tdm1
