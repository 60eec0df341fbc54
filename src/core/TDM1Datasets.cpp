#include "core/TDM1Datasets.h"

#include <QHash>
#include <QSet>
#include <functional>

#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/text/TurkishText.h"

using ov::Dataset;
using ov::FieldType;

namespace {

const QString kX = QStringLiteral("X");

// Reads a field of a row of the open list.
using Okuyucu = std::function<QVariant(const QString& alan)>;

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

// Runs `sql`, whose "%1" stands for the marks of an IN list, for `degerler` in slices, with
// `onceki` bound before the list; `satir` sees every result row.
void parcaParca(ov::Connection& db, const QString& sql, const QVariantList& onceki,
                const QVariantList& degerler, const std::function<void(Dataset&)>& satir) {
    constexpr qsizetype kParca = 400;  // well below the parameter limits of both databases
    for (qsizetype i = 0; i < degerler.size(); i += kParca) {
        const QVariantList parca = degerler.mid(i, kParca);
        QString isaretler(parca.size() * 2 - 1, u',');
        for (qsizetype k = 0; k < parca.size(); ++k)
            isaretler[k * 2] = u'?';
        Dataset q(&db);
        q.setSql(QString(sql).replace(QLatin1String("%1"), isaretler));
        q.setParams(onceki + parca);
        q.open();
        for (; !q.eof(); q.next())
            satir(q);
    }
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
// dataset is closed, opened or refreshed, and a posted row's keys are read again.
class TopluArama : public QObject {
public:
    using Satirlar = QList<QVariantList>;
    using Sonuc = QHash<QString, Satirlar>;
    // The keys a row needs (empty ones are skipped).
    using Anahtarlar = std::function<QStringList(const Okuyucu&)>;
    // Reads the rows of the given keys into the result, under the same keys.
    using Oku = std::function<void(const QStringList& anahtarlar, Sonuc& sonuc)>;

    static constexpr int kOnce = 20;      // rows before the row that needs a key
    static constexpr int kPencere = 500;  // rows from it on

    TopluArama(Dataset& ds, Anahtarlar anahtarlar, Oku oku)
        : QObject(&ds), ds_(ds), anahtarlar_(std::move(anahtarlar)), oku_(std::move(oku)) {
        connect(&ds, &Dataset::reset, this, [this] {
            bilinen_.clear();
            indeksler_.clear();
            ipucu_ = 0;
        });
        connect(&ds, &Dataset::rowChanged, this, &TopluArama::unut);
        connect(&ds, &Dataset::rowInserted, this, &TopluArama::unut);
    }

    const Satirlar& satirlar(const QString& anahtar) {
        auto it = bilinen_.constFind(anahtar);
        if (it != bilinen_.constEnd())
            return *it;
        const int n = ds_.active() ? ds_.recordCount() : 0;
        // The row that needs the key, looked for from where the last window ended.
        int satir = -1;
        for (int i = 0; i < n && satir < 0; ++i) {
            const int r = (ipucu_ + i) % n;
            if (anahtarlar_(listeSatiri(r)).contains(anahtar))
                satir = r;
        }
        QStringList eksik{anahtar};
        if (satir >= 0) {
            QSet<QString> gorulen{anahtar};
            const int son = std::min(n, satir + kPencere);
            for (int r = std::max(0, satir - kOnce); r < son; ++r) {
                for (const QString& a : anahtarlar_(listeSatiri(r))) {
                    if (!a.isEmpty() && !bilinen_.contains(a) && !gorulen.contains(a)) {
                        gorulen.insert(a);
                        eksik << a;
                    }
                }
            }
            ipucu_ = son % n;
        }
        Sonuc okunan;
        oku_(eksik, okunan);
        for (const QString& a : eksik)
            bilinen_.insert(a, okunan.value(a));
        return bilinen_[anahtar];
    }

    const QVariantList* ilk(const QString& anahtar) {
        const Satirlar& s = satirlar(anahtar);
        return s.isEmpty() ? nullptr : &s.first();
    }

private:
    // Reads a field of a row of the list without moving the cursor.
    Okuyucu listeSatiri(int satir) {
        return [this, satir](const QString& alan) {
            auto it = indeksler_.constFind(alan);
            if (it == indeksler_.constEnd())
                it = indeksler_.insert(alan, ds_.fieldByName(alan).index());
            return ds_.valueAt(satir, *it);
        };
    }

    void unut(int satir) {
        if (!ds_.active() || satir < 0 || satir >= ds_.recordCount())
            return;
        for (const QString& a : anahtarlar_(listeSatiri(satir)))
            bilinen_.remove(a);
        ipucu_ = satir;
    }

    Dataset& ds_;
    Anahtarlar anahtarlar_;
    Oku oku_;
    Sonuc bilinen_;
    QHash<QString, int> indeksler_;
    int ipucu_ = 0;
};

// The calculated fields of one dataset: registration with size cut and display label. The labels
// are given to the fields when the dataset opens, unless a form has relabelled them.
class Hesaplar : public QObject {
public:
    explicit Hesaplar(Dataset& ds) : QObject(&ds), ds_(ds) {
        connect(&ds, &Dataset::reset, this, [this] {
            if (!ds_.active())
                return;
            for (auto it = etiketler_.cbegin(); it != etiketler_.cend(); ++it) {
                if (ov::Field* f = ds_.findField(it.key()); f && f->displayLabel() == it.key())
                    f->setDisplayLabel(it.value());
            }
        });
    }

    Dataset& ds() { return ds_; }

    // A text field; a longer value is cut to `boyut`.
    void metin(const QString& ad, int boyut, const QString& etiket,
               std::function<QVariant(Dataset&)> hesap) {
        ds_.addCalcField(ad, FieldType::String, boyut, [boyut, hesap](Dataset& d) {
            const QVariant v = hesap(d);
            return v.isValid() ? QVariant(v.toString().left(boyut)) : v;
        });
        etiket_(ad, etiket);
    }
    void alan(const QString& ad, FieldType tur, const QString& etiket,
              std::function<QVariant(Dataset&)> hesap) {
        ds_.addCalcField(ad, tur, 0, std::move(hesap));
        etiket_(ad, etiket);
    }
    // "X" when the flag is true, otherwise empty.
    void isaret(const QString& ad, const QString& etiket, const QString& bayrak) {
        metin(ad, 1, etiket, [bayrak](Dataset& d) {
            return d.fieldByName(bayrak).asBoolean() ? QVariant(kX) : QVariant();
        });
    }

private:
    void etiket_(const QString& ad, const QString& etiket) {
        if (!etiket.isEmpty())
            etiketler_.insert(ad, etiket);
    }

    Dataset& ds_;
    QHash<QString, QString> etiketler_;
};

QString satirMetni(const QVariantList* satir, int i) {
    return satir ? satir->value(i).toString() : QString();
}

int tam(Dataset& d, const char* alan) {
    return d.fieldByName(QLatin1String(alan)).asInteger();
}

QString yazi(Dataset& d, const char* alan) {
    return d.fieldByName(QLatin1String(alan)).asString();
}

// ---- lookups shared by several datasets ----

// ADI and VERGINO of ADRES rows by ADRESID; keys from the given id fields.
TopluArama* adresArama(Dataset& ds, ov::Connection& db, QStringList alanlar) {
    return new TopluArama(
        ds,
        [alanlar](const Okuyucu& oku) {
            QStringList a;
            for (const QString& f : alanlar)
                a << kimlikAnahtari(oku(f));
            return a;
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            parcaParca(db,
                       QStringLiteral("SELECT ADRESID, ADI, VERGINO FROM ADRES WITH(NOLOCK) "
                                      "WHERE ADRESID IN (%1)"),
                       {}, kimlikler(anahtarlar), [&sonuc](Dataset& q) {
                           sonuc[q.field(0).asString()].append(
                               {q.field(1).asString(), q.field(2).asString()});
                       });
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

// ADISOYADI of KULLANICI rows by KULLANICIID.
TopluArama* kullaniciArama(Dataset& ds, ov::Connection& db, QString alan) {
    return new TopluArama(
        ds, [alan](const Okuyucu& oku) { return QStringList{kimlikAnahtari(oku(alan))}; },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            parcaParca(db,
                       QStringLiteral("SELECT KULLANICIID, ADISOYADI FROM KULLANICI "
                                      "WITH(NOLOCK) WHERE KULLANICIID IN (%1)"),
                       {}, kimlikler(anahtarlar), [&sonuc](Dataset& q) {
                           sonuc[q.field(0).asString()].append({q.field(1).asString()});
                       });
        });
}

QString kullaniciAdi(TopluArama* a, const QVariant& id) {
    const QString k = kimlikAnahtari(id);
    return k.isEmpty() ? QString() : satirMetni(a->ilk(k), 0);
}

// ADI of a code table's rows by KODU (the code tables used here name their codes by ADI).
TopluArama* kodArama(Dataset& ds, ov::Connection& db, const QString& tablo, QStringList alanlar) {
    return new TopluArama(
        ds,
        [alanlar](const Okuyucu& oku) {
            QStringList a;
            for (const QString& f : alanlar)
                a << metinAnahtari(oku(f).toString());
            return a;
        },
        [&db, tablo](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            parcaParca(
                db,
                QStringLiteral("SELECT KODU, ADI FROM ") + tablo +
                    QStringLiteral(" WITH(NOLOCK) WHERE KODU IN (%1)"),
                {}, metinler(anahtarlar), [&sonuc](Dataset& q) {
                    sonuc[metinAnahtari(q.field(0).asString())].append({q.field(1).asString()});
                });
        });
}

QString kodAdi(TopluArama* a, const QString& kod) {
    const QString k = metinAnahtari(kod);
    return k.isEmpty() ? QString() : satirMetni(a->ilk(k), 0);
}

// FTDSIRANO and FTDTARIH of FTDEKONT rows by FTDEKONTID.
TopluArama* dekontArama(Dataset& ds, ov::Connection& db) {
    return new TopluArama(
        ds,
        [](const Okuyucu& oku) {
            return QStringList{kimlikAnahtari(oku(QStringLiteral("TesnarDekontID")))};
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            parcaParca(db,
                       QStringLiteral("SELECT FTDEKONTID,FTDSIRANO,FTDTARIH FROM FTDEKONT "
                                      "WITH(NOLOCK) WHERE FTDEKONTID IN (%1)"),
                       {}, kimlikler(anahtarlar), [&sonuc](Dataset& q) {
                           sonuc[q.field(0).asString()].append(
                               {q.field(1).value(), QVariant::fromValue(q.field(2).asDateTime()),
                                q.field(2).isNull()});
                       });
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
                parcaParca(db,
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

// ---- the datasets' calculated fields ----

void faturaHesaplari(Dataset& ds, ov::Connection& db, const bool* beyanTurleriGoster) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* adres = adresArama(ds, db,
                             {QStringLiteral("FirmaID"), QStringLiteral("SaticiID"),
                              QStringLiteral("AliciID"), QStringLiteral("TasiyiciID")});
    auto adi = [adres](const char* alan) {
        return [adres, alan](Dataset& d) -> QVariant {
            return adresAdi(adres, d.fieldByName(QLatin1String(alan)).value());
        };
    };
    auto vergiNo = [adres](const char* alan) {
        return [adres, alan](Dataset& d) -> QVariant {
            return adresVergiNo(adres, d.fieldByName(QLatin1String(alan)).value());
        };
    };
    h.metin(QStringLiteral("FirmaIDStr"), 60, QStringLiteral("Fatura Sahibi Firma"),
            adi("FirmaID"));
    h.metin(QStringLiteral("SaticiStr"), 60, QStringLiteral("Satıcı Firma"), adi("SaticiID"));
    h.metin(QStringLiteral("SaticiVergiNoStr"), 15, QStringLiteral("Satıcı Firma Vergi No"),
            vergiNo("SaticiID"));
    h.metin(QStringLiteral("AliciStr"), 60, QStringLiteral("Alıcı Firma"), adi("AliciID"));
    h.metin(QStringLiteral("AliciVergiNoStr"), 15, QStringLiteral("Alıcı Firma Vergi No"),
            vergiNo("AliciID"));
    h.metin(QStringLiteral("TasiyiciStr"), 60, QStringLiteral("Taşıyıcı Firma"), adi("TasiyiciID"));
    h.metin(QStringLiteral("TasiyiciVergiNoStr"), 15, QStringLiteral("Taşıyıcı Firma Vergi No"),
            vergiNo("TasiyiciID"));

    // Closed and approved as the table holds them now, not as the row was read.
    auto* durum = new TopluArama(
        ds,
        [](const Okuyucu& oku) {
            return QStringList{kimlikAnahtari(oku(QStringLiteral("FaturaID")))};
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            parcaParca(db,
                       QStringLiteral("SELECT FaturaID, FaturaNo, FaturaGUID, Kapatildi, "
                                      "Onaylandi FROM OV_Fatura WHERE FaturaID IN (%1)"),
                       {}, kimlikler(anahtarlar), [&sonuc](Dataset& q) {
                           sonuc[q.field(0).asString()].append(
                               {q.field(3).asBoolean(), q.field(4).asBoolean()});
                       });
        });
    auto durumMetni = [durum](int i, QString evet, QString hayir) {
        return [=](Dataset& d) -> QVariant {
            const QString k = kimlikAnahtari(d.fieldByName(QStringLiteral("FaturaID")).value());
            const QVariantList* s = k.isEmpty() ? nullptr : durum->ilk(k);
            if (!s)
                return {};
            return s->value(i).toBool() ? evet : hayir;
        };
    };
    h.metin(QStringLiteral("KapatildiStr"), 10, QStringLiteral("Kapalı/Açık"),
            durumMetni(0, QStringLiteral("Kapalı"), QStringLiteral("Açık")));
    h.metin(QStringLiteral("OnaylandiStr"), 12, QStringLiteral("Onay Durumu"),
            durumMetni(1, QStringLiteral("Onaylı"), QStringLiteral("Onaysız")));

    // The declaration kinds of the pre-declarations built from the invoice's lines.
    auto* beyanTurleri = new TopluArama(
        ds,
        [beyanTurleriGoster](const Okuyucu& oku) {
            if (!*beyanTurleriGoster)
                return QStringList{};
            return QStringList{kimlikAnahtari(oku(QStringLiteral("FaturaID")))};
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            parcaParca(
                db,
                QStringLiteral(
                    "select DISTINCT F.FaturaID, OB.BeyanTuru from OV_Fatura AS F WITH(NOLOCK) "
                    "LEFT JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON F.FaturaID=FK.FaturaID "
                    "LEFT JOIN OV_OnBeyannameKalem AS OBK WITH(NOLOCK) ON "
                    "FK.FaturaKalemID=OBK.FaturaKalemID LEFT JOIN OV_OnBeyanname AS OB "
                    "WITH(NOLOCK) ON OBK.OnBeyannameID=OB.OnBeyannameID WHERE F.FaturaID IN "
                    "(%1)"),
                {}, kimlikler(anahtarlar), [&sonuc](Dataset& q) {
                    sonuc[q.field(0).asString()].append({q.field(1).asString()});
                });
        });
    h.metin(QStringLiteral("BeyanTuru_Str"), 8, {},
            [beyanTurleri, beyanTurleriGoster](Dataset& d) -> QVariant {
                const QString k = kimlikAnahtari(d.fieldByName(QStringLiteral("FaturaID")).value());
                if (k.isEmpty())
                    return {};
                QString metin;
                if (!*beyanTurleriGoster)
                    return metin;
                // A NULL kind adds nothing, but its separator still comes.
                for (const QVariantList& s : beyanTurleri->satirlar(k)) {
                    if (!metin.isEmpty())
                        metin += QStringLiteral(", ");
                    metin += s.value(0).toString();
                }
                return metin;
            });

    h.isaret(QStringLiteral("Gonderildi_Str"), {}, QStringLiteral("Gonderildi"));
    h.isaret(QStringLiteral("FaturaImageGonderildi_Str"), QStringLiteral("PDF Gitti"),
             QStringLiteral("FaturaImageGonderildi"));
    h.isaret(QStringLiteral("TesellumOnayi_Str"), QStringLiteral("Tesellüm Onayı"),
             QStringLiteral("TesellumOnayi"));
    h.metin(QStringLiteral("FaturaPDFBelirlendi_Str"), 1, QStringLiteral("PDF Var"),
            [](Dataset& d) -> QVariant {
                return yazi(d, "FaturaImagePath").isEmpty() ? QVariant() : QVariant(kX);
            });
    h.isaret(QStringLiteral("FZVGonderildi_Str"), QStringLiteral("FZV Gitti"),
             QStringLiteral("FZVGonderildi"));

    // Seller and buyer related in Tesnar's address relations, either way round.
    auto ciftAnahtari = [](const QVariant& satici, const QVariant& alici) {
        const int s = satici.toInt(), a = alici.toInt();
        return s > 0 && a > 0 ? QString::number(s) + u'|' + QString::number(a) : QString();
    };
    auto* iliski = new TopluArama(
        ds,
        [ciftAnahtari](const Okuyucu& oku) {
            return QStringList{
                ciftAnahtari(oku(QStringLiteral("SaticiID")), oku(QStringLiteral("AliciID")))};
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            QSet<int> idler;
            for (const QString& a : anahtarlar) {
                idler.insert(a.section(u'|', 0, 0).toInt());
                idler.insert(a.section(u'|', 1, 1).toInt());
            }
            QVariantList degerler;
            for (int id : idler)
                degerler << id;
            QSet<QString> iliskiler;
            parcaParca(db,
                       QStringLiteral("SELECT ADRESID, ILISKILIADRESID FROM ADRESILISKISI "
                                      "WITH(NOLOCK) WHERE ADRESID IN (%1)"),
                       {}, degerler, [&iliskiler](Dataset& q) {
                           iliskiler.insert(q.field(0).asString() + u'|' + q.field(1).asString());
                       });
            for (const QString& a : anahtarlar) {
                const QString ters = a.section(u'|', 1, 1) + u'|' + a.section(u'|', 0, 0);
                if (iliskiler.contains(a) || iliskiler.contains(ters))
                    sonuc[a].append(QVariantList{true});
            }
        });
    h.metin(QStringLiteral("AliciSaticiIliskisiStr"), 3, QStringLiteral("Alc.Stc.İlş."),
            [iliski, ciftAnahtari](Dataset& d) -> QVariant {
                const QString k = ciftAnahtari(d.fieldByName(QStringLiteral("SaticiID")).value(),
                                               d.fieldByName(QStringLiteral("AliciID")).value());
                return !k.isEmpty() && iliski->ilk(k) ? QVariant(QStringLiteral("VAR"))
                                                      : QVariant();
            });
}

void faturaKalemHesaplari(Dataset& ds, ov::Connection& db, Dataset* fatura, bool grid) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* md = masterDataArama(ds, db, fatura);
    auto mdSatiri = [fatura, md](Dataset& d, bool& sorgulandi) -> const QVariantList* {
        const int firma = fatura->active() && !fatura->isEmpty()
                              ? fatura->fieldByName(QStringLiteral("FirmaID")).asInteger()
                              : 0;
        const QString parca = yazi(d, "ParcaKodu");
        sorgulandi = firma > 0 && !parca.isEmpty();
        return sorgulandi ? md->ilk(QString::number(firma) + u'|' + metinAnahtari(parca)) : nullptr;
    };
    const QString mensei =
        grid ? QStringLiteral("MDMenseUlkeStr") : QStringLiteral("MDMenseiUlkeStr");
    h.metin(mensei, 3, QStringLiteral("MD Menşe"), [mdSatiri](Dataset& d) -> QVariant {
        bool sorgulandi = false;
        const QVariantList* s = mdSatiri(d, sorgulandi);
        return s ? QVariant(s->value(0).toString()) : QVariant();
    });
    if (grid)
        return;
    h.metin(QStringLiteral("MD_GTIP_Str"), 16, QStringLiteral("MD GTIP"),
            [mdSatiri](Dataset& d) -> QVariant {
                bool sorgulandi = false;
                const QVariantList* s = mdSatiri(d, sorgulandi);
                if (!sorgulandi)
                    return {};
                return s ? s->value(1).toString() : QString();
            });
    h.isaret(QStringLiteral("KalemKarsidaVar_Str"), QStringLiteral("M"),
             QStringLiteral("KalemKarsidaVar"));
}

void belgeHesaplari(Dataset& ds) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    h.metin(QStringLiteral("BSB_Str"), 12, QStringLiteral("Başvuru Sonucu"),
            [](Dataset& d) -> QVariant {
                if (d.recordCount() == 0)
                    return {};
                return d.fieldByName(QStringLiteral("BasvuruSonucuBeklenecek")).asBoolean()
                           ? QStringLiteral("Bekleniyor")
                           : QStringLiteral("Beklenmiyor");
            });
}

void onBeyannameHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* kullanici = kullaniciArama(ds, db, QStringLiteral("SorumluPersonelID"));
    h.metin(QStringLiteral("SorumluPersonelIDStr"), 30, QStringLiteral("Sorumlu Personel"),
            [kullanici](Dataset& d) -> QVariant {
                const QVariant id = d.fieldByName(QStringLiteral("SorumluPersonelID")).value();
                return id.toInt() > 0 ? QVariant(kullaniciAdi(kullanici, id)) : QVariant();
            });
    h.metin(QStringLiteral("OnBeyannameNoStr"), 15, QStringLiteral("No"),
            [](Dataset& d) -> QVariant {
                return OnBeyannameReferansNo(tam(d, "OnBeyannameYili"), tam(d, "OnBeyannameNo"));
            });
    auto* adres = adresArama(ds, db, {QStringLiteral("FirmaID")});
    h.metin(QStringLiteral("OnBeyannameFirmaStr"), 50, QStringLiteral("Ön Beyanname Sahibi Firma"),
            [adres](Dataset& d) -> QVariant {
                const QVariant id = d.fieldByName(QStringLiteral("FirmaID")).value();
                return id.toInt() > 0 ? QVariant(adresAdi(adres, id)) : QVariant();
            });

    auto* dekont = dekontArama(ds, db);
    h.metin(QStringLiteral("TesnarDekontIDStr"), 10, QStringLiteral("Dekont No"),
            [dekont](Dataset& d) -> QVariant {
                const QString k =
                    kimlikAnahtari(d.fieldByName(QStringLiteral("TesnarDekontID")).value());
                const QVariantList* s = k.isEmpty() ? nullptr : dekont->ilk(k);
                return s && !s->value(0).isNull() ? QVariant(QString::number(s->value(0).toInt()))
                                                  : QVariant();
            });

    auto* dosya = new TopluArama(
        ds,
        [](const Okuyucu& oku) {
            return QStringList{kimlikAnahtari(oku(QStringLiteral("TesnarDosyaID")))};
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            parcaParca(db,
                       QStringLiteral("SELECT DOSYAID,DOSYAYIL,DOSYANO,TESCILNO,TESCILTARIHI,"
                                      "CIKISTAKIARACINKIMLIGI FROM DOSYALAR WITH(NOLOCK) WHERE "
                                      "DOSYAID IN (%1)"),
                       {}, kimlikler(anahtarlar), [&sonuc](Dataset& q) {
                           sonuc[q.field(0).asString()].append(
                               {DosyaNoFormatla(q.field(1).asInteger(), q.field(2).asInteger()),
                                q.field(3).asString(), q.field(4).asString()});
                       });
        });
    auto dosyaAlani = [dosya](int i) {
        return [dosya, i](Dataset& d) -> QVariant {
            const QString k =
                kimlikAnahtari(d.fieldByName(QStringLiteral("TesnarDosyaID")).value());
            const QVariantList* s = k.isEmpty() ? nullptr : dosya->ilk(k);
            return s ? QVariant(s->value(i).toString()) : QVariant();
        };
    };
    h.metin(QStringLiteral("TesnarDosyaIDStr"), 12, QStringLiteral("Dosya No"), dosyaAlani(0));
    h.metin(QStringLiteral("TescilNoStr"), 18, QStringLiteral("Tescil No"), dosyaAlani(1));
    h.metin(QStringLiteral("TescilTarihiStr"), 10, QStringLiteral("Tescil Tarihi"), dosyaAlani(2));

    auto* ftFatura = new TopluArama(
        ds,
        [](const Okuyucu& oku) {
            return QStringList{kimlikAnahtari(oku(QStringLiteral("TesnarFaturaID")))};
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            parcaParca(db,
                       QStringLiteral("SELECT FTFATURAID,FTFATURASERI,FTFATURANO,FTFATURATARIHI,"
                                      "EFATURATYPE,EFATURAINVOICEID FROM FTFATURA WITH(NOLOCK) "
                                      "WHERE FTFATURAID IN (%1)"),
                       {}, kimlikler(anahtarlar), [&sonuc](Dataset& q) {
                           const int tur = q.field(4).asInteger();
                           const QString no =
                               tur == 0 ? q.field(1).asString() + u'-' + q.field(2).asString()
                               : tur == 1 || tur == 2 ? q.field(5).asString()
                                                      : QString();
                           sonuc[q.field(0).asString()].append({no});
                       });
        });
    h.metin(QStringLiteral("TesnarFaturaIDStr"), 18, QStringLiteral("Fatura No"),
            [ftFatura](Dataset& d) -> QVariant {
                const QString k =
                    kimlikAnahtari(d.fieldByName(QStringLiteral("TesnarFaturaID")).value());
                return k.isEmpty() ? QVariant() : QVariant(satirMetni(ftFatura->ilk(k), 0));
            });

    h.isaret(QStringLiteral("TescilGitti_Str"), QStringLiteral("Tescil Gitti"),
             QStringLiteral("TescilGitti"));
    h.isaret(QStringLiteral("BeyannameGitti_Str"), QStringLiteral("Beyanname Gitti"),
             QStringLiteral("BeyannameGitti"));
    h.isaret(QStringLiteral("HizmetFaturasiGitti_Str"), QStringLiteral("Hizmet Faturası Gitti"),
             QStringLiteral("HizmetFaturasiGitti"));
    h.isaret(QStringLiteral("KapanisGitti_Str"), QStringLiteral("Kapanış Gitti"),
             QStringLiteral("KapanisGitti"));
    h.isaret(QStringLiteral("BeyannameImageGitti_Str"), QStringLiteral("Beyanname İmaj Gitti"),
             QStringLiteral("BeyannameImageGitti"));
    h.metin(QStringLiteral("BeyannamePDFBelirlendi_Str"), 1, QStringLiteral("PDF Belirlendi"),
            [](Dataset& d) -> QVariant {
                return yazi(d, "BeyannameImagePath").isEmpty() ? QVariant() : QVariant(kX);
            });
}

// The invoice line and its invoice of a pre-declaration line, by FaturaKalemID: Sira, FaturaNo,
// ParcaKodu, Gonderildi, FaturaImageGonderildi, FZVGonderildi, IthalatNo.
TopluArama* kalemFaturaArama(Dataset& ds, ov::Connection& db) {
    return new TopluArama(
        ds,
        [](const Okuyucu& oku) {
            return QStringList{kimlikAnahtari(oku(QStringLiteral("FaturaKalemID")))};
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            parcaParca(db,
                       QStringLiteral("SELECT FK.FaturaKalemID, FK.FaturaID, FK.Sira, "
                                      "FK.ParcaKodu ,F.FaturaID, F.FaturaNo, F.FaturaGUID, "
                                      "F.Gonderildi, F.FaturaImageGonderildi, F.FZVGonderildi, "
                                      "F.IthalatNo FROM OV_FaturaKalem AS FK LEFT JOIN OV_Fatura "
                                      "AS F ON F.FaturaID = FK.FaturaID WHERE FK.FaturaKalemID IN "
                                      "(%1)"),
                       {}, kimlikler(anahtarlar), [&sonuc](Dataset& q) {
                           sonuc[q.field(0).asString()].append(
                               {q.field(2).asString(), q.field(5).asString(), q.field(3).asString(),
                                q.field(7).asBoolean(), q.field(8).asBoolean(),
                                q.field(9).asBoolean(), q.field(10).asString()});
                       });
        });
}

void onBeyannameKalemHesaplari(Dataset& ds, ov::Connection& db, bool grid) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* kalem = kalemFaturaArama(ds, db);
    auto alan = [kalem](int i, bool bayrak) {
        return [kalem, i, bayrak](Dataset& d) -> QVariant {
            const QString k =
                kimlikAnahtari(d.fieldByName(QStringLiteral("FaturaKalemID")).value());
            if (k.isEmpty())
                return {};
            const QVariantList* s = kalem->ilk(k);
            if (bayrak)
                return s && s->value(i).toBool() ? kX : QString();
            return s ? QVariant(s->value(i).toString()) : QVariant();
        };
    };
    if (!grid) {
        h.isaret(QStringLiteral("Birlestirilmesin_Str"), QStringLiteral("Birleştirme"),
                 QStringLiteral("Birlestirilmesin"));
        h.metin(QStringLiteral("IthalatNo_Str"), 20, {}, alan(6, false));
        return;
    }
    h.metin(QStringLiteral("SiraStr"), 5, QStringLiteral("Fatura Pozisyon No"), alan(0, false));
    h.metin(QStringLiteral("FaturaNoStr"), 30, QStringLiteral("Fatura No"), alan(1, false));
    h.metin(QStringLiteral("ParcaKoduStr"), 30, QStringLiteral("Parça Kodu"), alan(2, false));
    h.metin(QStringLiteral("FaturaGonderildi_Str"), 1, QStringLiteral("FD Gönderildi"),
            alan(3, true));
    h.metin(QStringLiteral("FaturaImageGonderildi_str"), 1, QStringLiteral("PDF Gönderildi"),
            alan(4, true));
    h.metin(QStringLiteral("FZVGonderildi_Str"), 1, QStringLiteral("FZV Gönderildi"),
            alan(5, true));
    h.isaret(QStringLiteral("Birlestirilmesin_Str"), QStringLiteral("Birleştirme"),
             QStringLiteral("Birlestirilmesin"));
}

void obFaturaKalemHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* fatura = new TopluArama(
        ds,
        [](const Okuyucu& oku) {
            if (oku(QStringLiteral("FaturaKalemID")).toInt() <= 0)
                return QStringList{};
            return QStringList{kimlikAnahtari(oku(QStringLiteral("FaturaID")))};
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            parcaParca(db,
                       QStringLiteral("SELECT FaturaID, FaturaNo, FaturaGUID FROM OV_Fatura "
                                      "WITH(NOLOCK) WHERE FaturaID IN (%1)"),
                       {}, kimlikler(anahtarlar), [&sonuc](Dataset& q) {
                           sonuc[q.field(0).asString()].append({q.field(1).asString()});
                       });
        });
    h.metin(QStringLiteral("FaturaNoStr"), 30, QStringLiteral("Fatura No"),
            [fatura](Dataset& d) -> QVariant {
                if (tam(d, "FaturaKalemID") <= 0)
                    return {};
                const QString k = kimlikAnahtari(d.fieldByName(QStringLiteral("FaturaID")).value());
                return k.isEmpty() ? QVariant() : QVariant(satirMetni(fatura->ilk(k), 0));
            });
}

void ozetBeyanHesaplari(Dataset& ds) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto birIse = [](const char* alan) {
        return [alan](Dataset& d) -> QVariant {
            return yazi(d, alan) == QLatin1String("1") ? QVariant(kX) : QVariant();
        };
    };
    h.metin(QStringLiteral("AMBARICISTR"), 1, {}, birIse("AmbarIci"));
    h.metin(QStringLiteral("BASKAREJIMSTR"), 1, {}, birIse("BaskaBirRejIleAcilacak"));
    h.metin(QStringLiteral("TUMUBIRKISMISTR"), 10, {}, [](Dataset& d) -> QVariant {
        return yazi(d, "TSTumuBirKismi") == QLatin1String("2") ? QStringLiteral("TÜMÜ")
                                                               : QStringLiteral("BİR KISMI");
    });
}

void parcaVergiRaporHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* ulke = kodArama(ds, db, QStringLiteral("ULKELER"),
                          {QStringLiteral("MenseiUlke"), QStringLiteral("TicaretYapilanUlke")});
    h.metin(QStringLiteral("MenseiUlkeStr"), 40, QStringLiteral("Menşei Ülke Adı"),
            [ulke](Dataset& d) -> QVariant { return kodAdi(ulke, yazi(d, "MenseiUlke")); });
    h.metin(QStringLiteral("TicaretYapilanUlkeStr"), 40, QStringLiteral("Ticaret Yapılan Ülke Adı"),
            [ulke](Dataset& d) -> QVariant { return kodAdi(ulke, yazi(d, "TicaretYapilanUlke")); });
}

void tedarikciBeyanHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    // The party of the sender's firm reference: the first ADRES row with that reference.
    auto* gonderici = new TopluArama(
        ds,
        [](const Okuyucu& oku) {
            return QStringList{
                metinAnahtari(oku(QStringLiteral("GondericiFirmaReferansNo")).toString())};
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            parcaParca(db,
                       QStringLiteral("SELECT FIRMAREFERANS, ADRESID, ADI FROM ADRES "
                                      "WITH(NOLOCK) WHERE FIRMAREFERANS IN (%1)"),
                       {}, metinler(anahtarlar), [&sonuc](Dataset& q) {
                           auto& satirlar = sonuc[metinAnahtari(q.field(0).asString())];
                           if (satirlar.isEmpty() && q.field(1).asInteger() >= 1)
                               satirlar.append({q.field(2).asString()});
                       });
        });
    h.metin(QStringLiteral("GondericiFirmaAdiStr"), 60, QStringLiteral("Gönderici Firma Adı"),
            [gonderici](Dataset& d) -> QVariant {
                const QString k = metinAnahtari(yazi(d, "GondericiFirmaReferansNo"));
                return k.isEmpty() ? QString() : satirMetni(gonderici->ilk(k), 0);
            });
    auto* ulke =
        kodArama(ds, db, QStringLiteral("ULKELER"), {QStringLiteral("TercihliMenseiUlkeKodu")});
    h.metin(
        QStringLiteral("TercihliMenseiUlkeAdiStr"), 40, QStringLiteral("Tercihli Menşei Ülke Adı"),
        [ulke](Dataset& d) -> QVariant { return kodAdi(ulke, yazi(d, "TercihliMenseiUlkeKodu")); });
}

void ekDekontHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* dekont = dekontArama(ds, db);
    auto satir = [dekont](Dataset& d) -> const QVariantList* {
        const QString k = kimlikAnahtari(d.fieldByName(QStringLiteral("TesnarDekontID")).value());
        return k.isEmpty() ? nullptr : dekont->ilk(k);
    };
    h.alan(QStringLiteral("DekontNo"), FieldType::Integer, {}, [satir](Dataset& d) -> QVariant {
        const QVariantList* s = satir(d);
        return s ? s->value(0) : QVariant();
    });
    h.alan(QStringLiteral("DekontTarihi"), FieldType::DateTime, {},
           [satir](Dataset& d) -> QVariant {
               const QVariantList* s = satir(d);
               return s && !s->value(2).toBool() ? s->value(1) : QVariant();
           });
}

void zevExportHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* kullanici = kullaniciArama(ds, db, QStringLiteral("DATAEXPORTUSER"));
    h.metin(QStringLiteral("DATAEXPORTUSERSTR"), 30, {}, [kullanici](Dataset& d) -> QVariant {
        return kullaniciAdi(kullanici, d.fieldByName(QStringLiteral("DATAEXPORTUSER")).value());
    });
    h.metin(QStringLiteral("DATAEXPORTTYPESTR"), 6, {}, [](Dataset& d) -> QVariant {
        const ov::Field& f = d.fieldByName(QStringLiteral("DATAEXPORTTYPE"));
        if (f.isNull())
            return {};
        return f.asInteger() == 0   ? QVariant(QStringLiteral("XML"))
               : f.asInteger() == 1 ? QVariant(QStringLiteral("Text"))
                                    : QVariant();
    });
}

void dosyaHesaplari(Dataset& ds, ov::Connection& db) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    h.metin(QStringLiteral("C_DOSYANOSTR"), 12, {}, [](Dataset& d) -> QVariant {
        return DosyaNoFormatla(tam(d, "DOSYAYIL"), tam(d, "DOSYANO"));
    });
    auto* gumruk =
        kodArama(ds, db, QStringLiteral("GUMRUKLER"), {QStringLiteral("GONDERILENGUMRUKKODU")});
    h.metin(QStringLiteral("C_GONDERILENGUMRUKADI"), 35, {}, [gumruk](Dataset& d) -> QVariant {
        return kodAdi(gumruk, yazi(d, "GONDERILENGUMRUKKODU"));
    });
    auto* adres =
        adresArama(ds, db, {QStringLiteral("GONDERICIADRESID"), QStringLiteral("ALICIADRESID")});
    auto adi = [adres](const char* alan) {
        return [adres, alan](Dataset& d) -> QVariant {
            return adresAdi(adres, d.fieldByName(QLatin1String(alan)).value());
        };
    };
    auto vergiNo = [adres](const char* alan) {
        return [adres, alan](Dataset& d) -> QVariant {
            return adresVergiNo(adres, d.fieldByName(QLatin1String(alan)).value());
        };
    };
    h.metin(QStringLiteral("C_GONDERICIADI"), 60, {}, adi("GONDERICIADRESID"));
    h.metin(QStringLiteral("C_GONDERICIVERGINO"), 15, {}, vergiNo("GONDERICIADRESID"));
    h.metin(QStringLiteral("C_ALICIADI"), 60, {}, adi("ALICIADRESID"));
    h.metin(QStringLiteral("C_ALICIVERGINO"), 15, {}, vergiNo("ALICIADRESID"));

    // Data files sent before, for the files not marked exported.
    auto* gonderilen = new TopluArama(
        ds,
        [](const Okuyucu& oku) {
            if (oku(QStringLiteral("DATAEXPORTED")).toBool())
                return QStringList{};
            return QStringList{QString::number(oku(QStringLiteral("DOSYAID")).toInt())};
        },
        [&db](const QStringList& anahtarlar, TopluArama::Sonuc& sonuc) {
            parcaParca(
                db,
                QStringLiteral("SELECT DOSYAID, COUNT(*) AS TOPLAM FROM ZEVEXPORT "
                               "WITH(NOLOCK) WHERE DOSYAID IN (%1) GROUP BY DOSYAID"),
                {}, kimlikler(anahtarlar), [&sonuc](Dataset& q) {
                    sonuc[q.field(0).asString()].append(QVariantList{q.field(1).asInteger()});
                });
        });
    h.metin(QStringLiteral("C_DATAEXPORTEDSTR"), 15, {}, [gonderilen](Dataset& d) -> QVariant {
        if (d.fieldByName(QStringLiteral("DATAEXPORTED")).asBoolean())
            return QStringLiteral("Evet");
        const QVariantList* s = gonderilen->ilk(QString::number(tam(d, "DOSYAID")));
        return s && s->value(0).toInt() >= 1 ? QStringLiteral("Yeniden Gönder")
                                             : QStringLiteral("Hayır");
    });
}

void kullaniciAdiHesabi(Dataset& ds, ov::Connection& db, const QString& etiket) {
    Hesaplar& h = *new Hesaplar(ds);  // owned by the dataset
    auto* kullanici = kullaniciArama(ds, db, QStringLiteral("KullaniciId"));
    h.metin(QStringLiteral("KullaniciIdStr"), 30, etiket, [kullanici](Dataset& d) -> QVariant {
        return kullaniciAdi(kullanici, d.fieldByName(QStringLiteral("KullaniciId")).value());
    });
}

// The dataset's SQL lines, joined as the original's SQL lists join them.
QString satirlar(std::initializer_list<const char*> l) {
    QStringList s;
    for (const char* t : l)
        s << QString::fromUtf8(t);
    return s.join(QStringLiteral("\r\n"));
}

}  // namespace

TDM1Veriler::TDM1Veriler() = default;

TDM1Veriler::~TDM1Veriler() {
    VerileriKapat();
}

std::unique_ptr<Dataset> TDM1Veriler::yeni(ov::Connection& db, const QString& sql) {
    auto ds = std::make_unique<Dataset>(&db);
    ds->setSql(sql);
    return ds;
}

void TDM1Veriler::VerileriOlustur(ov::Connection& db, const bool* beyanTurleriGoster) {
    VerileriKapat();
    auto q = [&](std::initializer_list<const char*> l) { return yeni(db, satirlar(l)); };

    AQOV_Kullanici = q({"SELECT * FROM KULLANICI WITH(NOLOCK)"});
    AQOV_Sabitler = q({"SELECT * FROM OV_Sabitler WITH(NOLOCK)"});
    AQOV_Fatura = q({"SELECT * FROM OV_Fatura WITH(NOLOCK)"});
    faturaHesaplari(*AQOV_Fatura, db, beyanTurleriGoster);
    AQOV_FaturaKalem_Grid = q({"SELECT * FROM OV_FaturaKalem WITH(NOLOCK) ORDER BY FaturaID"});
    faturaKalemHesaplari(*AQOV_FaturaKalem_Grid, db, AQOV_Fatura.get(), true);
    AQOV_FaturaKalem = q({"SELECT * FROM OV_FaturaKalem WITH(NOLOCK) ",
                          "WHERE FaturaID = :FaturaID", "ORDER BY Sira"});
    faturaKalemHesaplari(*AQOV_FaturaKalem, db, AQOV_Fatura.get(), false);
    AQOV_FaturaBelgeler =
        q({"SELECT * FROM OV_FaturaBelgeler WITH(NOLOCK) WHERE FaturaID = :FaturaID"});
    belgeHesaplari(*AQOV_FaturaBelgeler);
    AQOV_FaturaMasraf =
        q({"SELECT * FROM OV_FaturaMasraf WITH(NOLOCK) WHERE FaturaID = :FaturaID"});
    AQOV_FaturaYanMasraf =
        q({"SELECT * FROM OV_FaturaYanMasraf WITH(NOLOCK)", "WHERE FaturaID = :FaturaID"});
    AQOV_FaturaKalemBelgeler = q({"SELECT * FROM OV_FaturaKalemBelgeler WITH(NOLOCK)"});
    belgeHesaplari(*AQOV_FaturaKalemBelgeler);
    AQOV_FaturaKalemMasraf = q({"SELECT * FROM OV_FaturaKalemMasraf WITH(NOLOCK)"});
    AQOV_MasterData = q({"SELECT * FROM OV_MasterData WITH(NOLOCK)"});
    AQOV_Sepet = q({"SELECT * FROM OV_Sepet WITH(NOLOCK)"});
    AQOV_OnBeyanname = q({"SELECT * FROM OV_OnBeyanname WITH(NOLOCK)"});
    onBeyannameHesaplari(*AQOV_OnBeyanname, db);
    AQOV_OnBeyannameKalem =
        q({"SELECT * FROM OV_OnBeyannameKalem WITH(NOLOCK)",
           "WHERE OnBeyannameID = :OnBeyannameID ", "ORDER BY BeyannameKalemSiraNo,OnBeyannameID"});
    onBeyannameKalemHesaplari(*AQOV_OnBeyannameKalem, db, false);
    AQOV_OnBeyannameKalem_Grid =
        q({"SELECT * FROM OV_OnBeyannameKalem WITH(NOLOCK) ORDER BY "
           "BeyannameKalemSiraNo, OnBeyannameID"});
    onBeyannameKalemHesaplari(*AQOV_OnBeyannameKalem_Grid, db, true);
    AQOV_obFaturaKalem = q({"SELECT * FROM OV_FaturaKalem WITH(NOLOCK)"});
    obFaturaKalemHesaplari(*AQOV_obFaturaKalem, db);
    AQOV_OnBeyannameAcma = q({"SELECT * FROM OV_OnBeyannameAcma WITH(NOLOCK)",
                              "WHERE OnBeyannameKalemID = :OnBeyannameKalemID"});
    AQOV_OzetBeyanAcma =
        q({"SELECT * FROM OV_OzetBeyan WITH(NOLOCK)", "WHERE OnBeyannameID = :OnBeyannameID"});
    ozetBeyanHesaplari(*AQOV_OzetBeyanAcma);
    AQOV_TasimaSenediSatirlari = q({"SELECT * FROM OV_TasimaSenediSatirlari WITH(NOLOCK)",
                                    "WHERE OzetBeyanID = :OzetBeyanID"});
    AQOV_OBTasimaSenetleri =
        q({"SELECT * FROM OV_OBTasimaSenetleri WITH(NOLOCK)", "WHERE OzetBeyanID = :OzetBeyanID"});
    AQOV_OBTSTasimaSenediSatirlari = q({"SELECT * FROM OV_OBTSTasimaSenediSatirlari WITH(NOLOCK)",
                                        "WHERE TasimaSenetId = :TasimaSenetId"});
    AQOV_EkDekontlar =
        q({"SELECT * FROM OV_EkDekontlar WITH(NOLOCK)", "WHERE OnBeyannameID = :OnBeyannameID"});
    ekDekontHesaplari(*AQOV_EkDekontlar, db);
    AQOV_IhrBeyan = q({"SELECT * FROM OV_IhrBeyan WITH(NOLOCK)"});
    AQOV_TedarikciBeyan =
        q({"SELECT * FROM OV_TedarikciBeyan WITH(NOLOCK) ORDER BY TedarikciBeyanID"});
    tedarikciBeyanHesaplari(*AQOV_TedarikciBeyan, db);
    AQOV_ParcaVergiRapor =
        q({"SELECT * FROM OV_ParcaVergiRapor WITH(NOLOCK)", "WHERE KullaniciID = :KullaniciID"});
    parcaVergiRaporHesaplari(*AQOV_ParcaVergiRapor, db);
    AQKalemVergiler =
        q({"SELECT * FROM KALEMVERGILER WITH(NOLOCK)", "WHERE KALEMCEVAPID = :KALEMCEVAPID"});
    AQKalemGidenVergiler =
        q({"SELECT * FROM KALEMGIDENVERGILER WITH(NOLOCK)", "WHERE KALEMID = :KALEMID"});
    AQOV_ExportAlanlar = q({"SELECT * FROM OV_ExportAlanlar WITH(NOLOCK)"});
    AQZevSabit = q({"SELECT * FROM ZEVSABIT WITH(NOLOCK)"});
    AQZevExport = q({"SELECT * FROM ZEVEXPORT WITH(NOLOCK)", "WHERE DOSYAID = :DOSYAID"});
    zevExportHesaplari(*AQZevExport, db);
    AQZevExportAdet =
        q({"SELECT COUNT(*) AS TOPLAM FROM ZEVEXPORT WITH(NOLOCK)", "WHERE DOSYAID = :DOSYAID"});
    AQDosyalar =
        q({"SELECT DOSYAID,DOSYAYIL,DOSYANO,TESCILNO,TESCILTARIHI,",
           "GONDERILENGUMRUKKODU,REJIMKODU,BEYANTURU,KALEMSAYISI,",
           "REFERANSNUMARASI,CIKISTAKIARACINKIMLIGI,TESLIMSEKLI,KAPADEDI,BRUTAGIRLIK,"
           "NETAGIRLIK,",
           "FATURATUTARI,FATURADK,", "GONDERICIADRESID,ALICIADRESID,GIDECEGIULKEKODU,DATAEXPORTED",
           "FROM DOSYALAR WITH(NOLOCK)", "WHERE BEYANNAMEIPTAL = 0"});
    dosyaHesaplari(*AQDosyalar, db);
    AQOV_BOOM =
        q({"SELECT *,CASE WHEN (SELECT COUNT(*) AS TOPLAM FROM OV_MasterData "
           "WITH(NOLOCK) WHERE FIRMAID = OV_BOOM.FIRMAID AND PARCAKODU = "
           "OV_BOOM.ParcaKodu) > 0 THEN 'Var' ELSE 'YOK' END AS [MDStr] FROM OV_BOOM AS "
           "OV_BOOM WITH(NOLOCK)",
           "WHERE BOOMID = 0"});
    kullaniciAdiHesabi(*AQOV_BOOM, db, {});
    AQOV_BOOMProcess =
        q({"SELECT * FROM OV_BOOMProcess WITH(NOLOCK)", "WHERE ParcaKodu = :ParcaKodu"});
    AQOV_BOOMRapor =
        q({"SELECT * FROM OV_BOOMRapor WITH(NOLOCK)", "WHERE KullaniciID = :KullaniciID"});
    AQOV_BoomTesnarHareket =
        q({"SELECT * FROM OV_BOOMTesnarHareket WITH(NOLOCK) WHERE BOOMID = "
           ":BOOMID",
           "ORDER BY TescilTarihi,TescilNo,KalemSiraNo DESC"});
    kullaniciAdiHesabi(*AQOV_BoomTesnarHareket, db, QStringLiteral("Kullanıcı"));
}

void TDM1Veriler::VerileriKapat() {
    for (auto* ds : {&AQOV_Kullanici,
                     &AQOV_Sabitler,
                     &AQOV_Fatura,
                     &AQOV_FaturaKalem_Grid,
                     &AQOV_FaturaKalem,
                     &AQOV_FaturaBelgeler,
                     &AQOV_FaturaMasraf,
                     &AQOV_FaturaYanMasraf,
                     &AQOV_FaturaKalemBelgeler,
                     &AQOV_FaturaKalemMasraf,
                     &AQOV_MasterData,
                     &AQOV_Sepet,
                     &AQOV_OnBeyanname,
                     &AQOV_OnBeyannameKalem,
                     &AQOV_OnBeyannameKalem_Grid,
                     &AQOV_obFaturaKalem,
                     &AQOV_OnBeyannameAcma,
                     &AQOV_OzetBeyanAcma,
                     &AQOV_TasimaSenediSatirlari,
                     &AQOV_OBTasimaSenetleri,
                     &AQOV_OBTSTasimaSenediSatirlari,
                     &AQOV_EkDekontlar,
                     &AQOV_IhrBeyan,
                     &AQOV_TedarikciBeyan,
                     &AQOV_ParcaVergiRapor,
                     &AQKalemVergiler,
                     &AQKalemGidenVergiler,
                     &AQOV_ExportAlanlar,
                     &AQZevSabit,
                     &AQZevExport,
                     &AQZevExportAdet,
                     &AQDosyalar,
                     &AQOV_BOOM,
                     &AQOV_BOOMProcess,
                     &AQOV_BOOMRapor,
                     &AQOV_BoomTesnarHareket}) {
        if (*ds)
            (*ds)->close();
    }
}
