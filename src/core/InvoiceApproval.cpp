#include "core/InvoiceApproval.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "core/CurrencyRules.h"
#include "core/Lookups.h"
#include "core/Records.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/ValueList.h"
#include "platform/text/RegionalSettings.h"
#include "platform/ui/Ui.h"

namespace {

const QString kKalemSorgusu = QStringLiteral(
    "SELECT * FROM OV_FaturaKalem WITH(NOLOCK) WHERE FaturaID = ? AND ISNULL(RemovedLine, 0) "
    "<> 1");

// A line with the columns the checks read.
struct Kalem {
    int FaturaKalemID = 0;
    int Sira = 0;
    QString ParcaKodu;
    ov::Currency Tutari;
    double BrutKG = 0;
    double NetKG = 0;
    double Miktar = 0;
    QString MiktarBirimi;
    double IstatistikiMiktar = 0;
    QString IstatistikiMiktarBirimi;
    QString MenseiUlke;
    bool Bedelsiz = false;
    QString DIIBSatirKodu;
    QString DIIBNo;
    QString GTIP;
};

// The fields of a line dataset, found once.
struct KalemAlanlari {
    explicit KalemAlanlari(ov::Dataset& q)
        : FaturaKalemID(a(q, "FaturaKalemID")),
          Sira(a(q, "Sira")),
          ParcaKodu(a(q, "ParcaKodu")),
          Tutari(a(q, "Tutari")),
          BrutKG(a(q, "BrutKG")),
          NetKG(a(q, "NetKG")),
          Miktar(a(q, "Miktar")),
          MiktarBirimi(a(q, "MiktarBirimi")),
          IstatistikiMiktar(a(q, "IstatistikiMiktar")),
          IstatistikiMiktarBirimi(a(q, "IstatistikiMiktarBirimi")),
          MenseiUlke(a(q, "MenseiUlke")),
          Bedelsiz(a(q, "Bedelsiz")),
          DIIBSatirKodu(a(q, "DIIBSatirKodu")),
          DIIBNo(a(q, "DIIBNo")),
          GTIP(a(q, "GTIP")) {}

    static ov::Field& a(ov::Dataset& q, const char* ad) { return q.fieldByName(QLatin1String(ad)); }

    // The line the dataset stands on.
    Kalem oku() const {
        Kalem k;
        k.FaturaKalemID = FaturaKalemID.asInteger();
        k.Sira = Sira.asInteger();
        if (k.Sira < 0)  // reported only for a line without number
            k.ParcaKodu = metin(ParcaKodu);
        k.Tutari = Tutari.asCurrency();
        k.BrutKG = BrutKG.asFloat();
        k.NetKG = NetKG.asFloat();
        k.Miktar = Miktar.asFloat();
        k.MiktarBirimi = metin(MiktarBirimi);
        k.IstatistikiMiktar = IstatistikiMiktar.asFloat();
        k.IstatistikiMiktarBirimi = metin(IstatistikiMiktarBirimi);
        k.MenseiUlke = metin(MenseiUlke);
        k.Bedelsiz = Bedelsiz.asBoolean();
        k.DIIBSatirKodu = metin(DIIBSatirKodu);
        k.DIIBNo = metin(DIIBNo);
        k.GTIP = metin(GTIP);
        return k;
    }

    // A text of the line. Lines repeat the same codes (units, countries, tariff codes): each
    // distinct text is made once and shared, not copied per line.
    QString metin(const ov::Field& f) const {
        QStringView t;
        if (!f.storedText(t))
            return f.asString();
        if (t.isEmpty())
            return f.asString();  // null and empty as the field gives them
        // A key over the stored characters, for the look-up only.
        const QString anahtar = QString::fromRawData(t.data(), t.size());
        if (const auto it = ortak.constFind(anahtar); it != ortak.constEnd())
            return *it;
        const QString kopya = t.toString();
        ortak.insert(kopya, kopya);
        return kopya;
    }

    ov::Field &FaturaKalemID, &Sira, &ParcaKodu, &Tutari, &BrutKG, &NetKG, &Miktar, &MiktarBirimi,
        &IstatistikiMiktar, &IstatistikiMiktarBirimi, &MenseiUlke, &Bedelsiz, &DIIBSatirKodu,
        &DIIBNo, &GTIP;
    mutable QHash<QString, QString> ortak;
};

QList<Kalem> kalemler(int FaturaID) {
    ov::Dataset q(&TesnarBaglantisi());
    q.setSql(kKalemSorgusu);
    q.setParams({FaturaID});
    q.open();
    QList<Kalem> liste;
    const KalemAlanlari alanlar(q);
    for (; !q.eof(); q.next())
        liste.append(alanlar.oku());
    q.close();
    return liste;
}

ov::Field& alan(ov::Dataset& Sorgu, const char* ad) {
    // The names are literals: each is made a QString once, not per invoice.
    static QHash<const char*, QString> adlar;
    auto it = adlar.constFind(ad);
    if (it == adlar.constEnd())
        it = adlar.insert(ad, QString::fromLatin1(ad));
    return Sorgu.fieldByName(*it);
}

QString ondalikAyiracli(QString s) {
    return s.replace(QLatin1Char('.'), ov::RegionalSettings::current().decimalSeparator);
}

// A number as the report shows it: no grouping, the regional decimal separator, the decimals
// it needs.
QString sayi(double v) {
    return ondalikAyiracli(QString::number(v, 'g', 15));
}

QString tutar(ov::Currency v) {
    return ondalikAyiracli(v.toPlainString());
}

// The header weight against the lines' sum; an empty header weight never matches.
bool agirlikTutar(ov::Field& baslik, double toplam) {
    return !baslik.isNull() && DortHaneEsit(baslik.asFloat(), toplam);
}

bool kalemKullanilmis(int FaturaKalemID) {
    return TesnarBaglantisi()
        .scalar(QStringLiteral("SELECT FaturaKalemID FROM OV_OnBeyannameKalem WITH(NOLOCK) "
                               "WHERE FaturaKalemID = ?"),
                {FaturaKalemID})
        .isValid();
}

// Whether a line's tariff code, as the line holds it, is exempt from KKDF.
using MuafMi = std::function<bool(const QString&)>;

bool satirGTIPMuaf(const QString& GTIP) {
    return KKDFMuaf(GTIPFormatla(NoktaSil(GTIP.trimmed())));
}

// The lines' amount that KKDF is due on.
ov::Currency kkdfMatrahi(const QList<Kalem>& liste, const MuafMi& muaf = satirGTIPMuaf) {
    ov::Currency toplam;
    for (const Kalem& k : liste)
        if (!k.GTIP.trimmed().isEmpty() && !muaf(k.GTIP) && k.DIIBSatirKodu.trimmed().isEmpty())
            toplam += k.Tutari;
    return toplam;
}

ov::Currency kkdf(const QList<Kalem>& liste, const MuafMi& muaf = satirGTIPMuaf) {
    const ov::Currency toplam = kkdfMatrahi(liste, muaf);
    // 6 % of the exact sum, rounded once.
    return toplam > ov::Currency() ? BolVeYuvarla(ov::Currency::fromRaw(toplam.raw() * 6), 100)
                                   : ov::Currency();
}

void kkdfDoldur(ov::Dataset& Sorgu, const QList<Kalem>& liste, const MuafMi& muaf = satirGTIPMuaf) {
    if (const ov::Currency t = kkdf(liste, muaf); t > ov::Currency())
        alan(Sorgu, "KKDFTutari").setAsCurrency(t);
}

bool toplu(const QString& Mod) {
    return Mod == QLatin1String("Toplu");
}

// Mode "Toplu" edits and posts the invoice row itself.
class TopluDuzenleme {
public:
    TopluDuzenleme(const QString& Mod, ov::Dataset& Sorgu) : Sorgu_(Sorgu), aktif_(toplu(Mod)) {
        if (aktif_)
            Sorgu_.edit();
    }
    void bitir() {
        if (aktif_)
            Sorgu_.post();
        aktif_ = false;
    }
    ~TopluDuzenleme() {
        if (aktif_ && Sorgu_.state() == ov::DatasetState::Edit)
            Sorgu_.cancel();
    }

private:
    ov::Dataset& Sorgu_;
    bool aktif_;
};

QString baslik(ov::Dataset& Sorgu) {
    return QStringLiteral("Fatura No: ") + alan(Sorgu, "FaturaNo").asString() +
           QStringLiteral(" Fatura GUID: ") + alan(Sorgu, "FaturaGUID").asString();
}

}  // namespace

struct TFaturaOnayCalismasi::Icerik {
    QSet<int> okunan;                   // the invoices of the batch read
    QHash<int, QList<Kalem>> satirlar;  // FaturaID: its lines, by FaturaKalemID
    QSet<int> kullanilanlar;
    QHash<QString, bool> muaf;      // by the line's tariff code as it stands
    QHash<QString, QString> ortak;  // the lines' texts, each kept once
    QHash<QByteArray, QString>
        ortak8;  // the same, by their UTF-8 bytes where the database has them

    QList<Kalem> kalemleri(int FaturaID) {
        if (!okunan.contains(FaturaID))
            return kalemler(FaturaID);
        return satirlar.value(FaturaID);
    }

    bool muafMi(const QString& GTIP) {
        auto it = muaf.constFind(GTIP);
        if (it == muaf.constEnd())
            it = muaf.insert(GTIP, satirGTIPMuaf(GTIP));
        return *it;
    }
};

TFaturaOnayCalismasi::TFaturaOnayCalismasi() : d(std::make_unique<Icerik>()) {}

void TFaturaOnayCalismasi::Oku(const QList<int>& FaturaIDleri, QSet<int> Kullanilanlar) {
    d->okunan.clear();
    d->satirlar.clear();
    d->kullanilanlar = std::move(Kullanilanlar);
    // A batch's ids one by one, as far as they bind so.
    for (qsizetype i = 0; i < FaturaIDleri.size(); i += ov::kListOneByOne) {
        const QList<int> parca = FaturaIDleri.mid(i, ov::kListOneByOne);
        const ov::SqlPart liste = ov::inList(QStringLiteral("FaturaID"), ov::toVariantList(parca));
        // The columns the checks read, of the rows one invoice alone reads, straight from the
        // statement: a batch reads thousands of lines.
        auto c = TesnarBaglantisi().cursor(
            QStringLiteral("SELECT FaturaKalemID, FaturaID, Sira, ParcaKodu, Tutari, BrutKG, "
                           "NetKG, Miktar, MiktarBirimi, IstatistikiMiktar, "
                           "IstatistikiMiktarBirimi, MenseiUlke, Bedelsiz, DIIBSatirKodu, "
                           "DIIBNo, GTIP FROM OV_FaturaKalem WITH(NOLOCK) WHERE ") +
                liste.sql + QStringLiteral(" AND ISNULL(RemovedLine, 0) <> 1"),
            liste.params);
        // Lines repeat the same codes: each distinct text is made once and shared.
        auto metin = [&](int i) {
            // Found by the stored bytes, the common case, without decoding them first.
            if (const QByteArrayView b = c->utf8(i); b.data()) {
                const QByteArray anahtar = QByteArray::fromRawData(b.data(), b.size());
                if (const auto it = d->ortak8.constFind(anahtar); it != d->ortak8.constEnd())
                    return *it;
                const QString kopya = QString::fromUtf8(b);
                d->ortak8.insert(b.toByteArray(), kopya);
                return kopya;
            }
            if (c->isNull(i))
                return QString();
            const QStringView t = c->text(i);
            const QString anahtar = QString::fromRawData(t.data(), t.size());
            if (const auto it = d->ortak.constFind(anahtar); it != d->ortak.constEnd())
                return *it;
            const QString kopya = t.toString();
            d->ortak.insert(kopya, kopya);
            return kopya;
        };
        while (c->next()) {
            Kalem k;
            k.FaturaKalemID = static_cast<int>(c->toInt64(0));
            k.Sira = static_cast<int>(c->toInt64(2));
            if (k.Sira < 0)  // reported only for a line without number
                k.ParcaKodu = metin(3);
            k.Tutari = ov::Currency::fromDouble(c->toDouble(4));
            k.BrutKG = c->toDouble(5);
            k.NetKG = c->toDouble(6);
            k.Miktar = c->toDouble(7);
            k.MiktarBirimi = metin(8);
            k.IstatistikiMiktar = c->toDouble(9);
            k.IstatistikiMiktarBirimi = metin(10);
            k.MenseiUlke = metin(11);
            k.Bedelsiz = c->toInt64(12) != 0;
            k.DIIBSatirKodu = metin(13);
            k.DIIBNo = metin(14);
            k.GTIP = metin(15);
            d->satirlar[static_cast<int>(c->toInt64(1))].append(std::move(k));
        }
        for (int id : parca)
            d->okunan.insert(id);
    }
    // In the order one invoice alone reads them; sorted here, so that the statement can go by
    // the invoice index instead of walking the table in key order.
    const auto oncekiMi = [](const Kalem& a, const Kalem& b) {
        return a.FaturaKalemID < b.FaturaKalemID;
    };
    for (QList<Kalem>& liste : d->satirlar)
        if (!std::is_sorted(liste.cbegin(), liste.cend(), oncekiMi))
            std::sort(liste.begin(), liste.end(), oncekiMi);
}

TFaturaOnayCalismasi::~TFaturaOnayCalismasi() = default;

bool FaturaKalemBirimKontrol(const QString& Mod, ov::Dataset& Sorgu, int FaturaID, QString& Rapor) {
    TopluDuzenleme duzenleme(Mod, Sorgu);
    bool sonuc = true;
    Rapor = baslik(Sorgu) + QLatin1Char('\r');
    const QString olcu = QStringLiteral("OLCUBIRIMLERI");
    for (const Kalem& k : kalemler(FaturaID)) {
        bool bulundu = false;
        KodAdiGetir(olcu, k.MiktarBirimi, bulundu);
        if (!bulundu) {
            Rapor += QStringLiteral("Kalem Sıra No :") + QString::number(k.Sira) +
                     QStringLiteral(" Miktar birimi yanlış ") + k.MiktarBirimi + QLatin1Char('\r');
            sonuc = false;
        }
        KodAdiGetir(olcu, k.IstatistikiMiktarBirimi, bulundu);
        if (!bulundu) {
            Rapor += QStringLiteral("Kalem Sıra No :") + QString::number(k.Sira) +
                     QStringLiteral(" İstatistiki Miktar birimi yanlış  ") +
                     k.IstatistikiMiktarBirimi + QLatin1Char('\r');
            sonuc = false;
        }
    }
    Rapor += QLatin1Char('\r');
    duzenleme.bitir();
    return sonuc;
}

bool FaturaOnayla(const QString& Mod, bool Onayla, ov::Dataset& Sorgu, int FaturaID, QString& Rapor,
                  TFaturaOnayCalismasi* Calisma) {
    TopluDuzenleme duzenleme(Mod, Sorgu);
    Rapor = baslik(Sorgu);
    QStringList A, B, C, D, E, F;
    QString bedelsizIsareti = QStringLiteral("Hayır");
    const bool faturaBedelsiz = alan(Sorgu, "Bedelsiz").asBoolean();

    const QList<Kalem> liste = Calisma ? Calisma->d->kalemleri(FaturaID) : kalemler(FaturaID);
    const MuafMi muaf = Calisma ? MuafMi([&](const QString& g) { return Calisma->d->muafMi(g); })
                                : MuafMi(satirGTIPMuaf);
    ov::Currency tutarToplami;
    double brutToplami = 0, netToplami = 0;
    for (const Kalem& k : liste) {
        const auto sira = [&k] { return QString::number(k.Sira); };
        tutarToplami += k.Tutari;
        brutToplami += k.BrutKG;
        netToplami += k.NetKG;
        if (k.MenseiUlke.trimmed().isEmpty())
            A << sira();
        if ((k.Bedelsiz || faturaBedelsiz) && (!k.DIIBSatirKodu.isEmpty() || !k.DIIBNo.isEmpty())) {
            if (faturaBedelsiz)
                bedelsizIsareti = QStringLiteral("Evet");
            F << sira();
        }
        if (DortHaneEsit(k.NetKG, 0))
            C << sira();
        if (k.IstatistikiMiktarBirimi.trimmed().isEmpty() || !(k.IstatistikiMiktar > 0))
            B << sira();
        if (k.MiktarBirimi == QLatin1String("KGM") && !DortHaneEsit(k.Miktar, k.NetKG))
            D << sira();
        if (k.Sira < 0)
            E << k.ParcaKodu;
    }

    const ov::Currency baslikTutari = alan(Sorgu, "FaturaTutari").asCurrency() -
                                      alan(Sorgu, "TedarikDisiYanMasraf").asCurrency() +
                                      alan(Sorgu, "IskontoTutar").asCurrency();
    ov::Field& brutKG = alan(Sorgu, "BrutKG");
    ov::Field& netKG = alan(Sorgu, "NetKG");
    const bool tutarli = baslikTutari == tutarToplami && agirlikTutar(brutKG, brutToplami) &&
                         agirlikTutar(netKG, netToplami) && A.isEmpty() && B.isEmpty() &&
                         C.isEmpty() && D.isEmpty() && E.isEmpty() && F.isEmpty();
    ov::Field& onaylandi = alan(Sorgu, "Onaylandi");
    bool sonuc = false;

    if (tutarli && Onayla) {
        onaylandi.setAsBoolean(true);
        if (alan(Sorgu, "KKDFTutari").asCurrency() == ov::Currency())
            kkdfDoldur(Sorgu, liste, muaf);
        Rapor += QStringLiteral("\rFatura onaylandı.");
        sonuc = true;
    } else if (tutarli && !Onayla) {
        bool kullanilmis = Calisma && Calisma->d->kullanilanlar.contains(FaturaID);
        for (int i = 0; !Calisma && !kullanilmis && i < liste.size(); ++i)
            kullanilmis = kalemKullanilmis(liste[i].FaturaKalemID);
        const QString reddedildi = QStringLiteral(
            "\rFatura bir ön beyannamede kullanıldığı için ONAYSIZ hale getirilemez!");
        if (!kullanilmis) {
            onaylandi.setAsBoolean(false);
            Rapor += QStringLiteral("\rFatura onayı kaldırıldı.");
            sonuc = true;
        } else if (DM1->SuperKullanici != 1 || toplu(Mod)) {
            Rapor += reddedildi;
            onaylandi.setAsBoolean(true);
        } else if (ov::ui().ask(QStringLiteral("UYARI: Fatura bir ön beyannamede "
                                               "kullanılmıştır.\rYönetici yetkisine sahip "
                                               "olduğunuz için bu işlemi yapabiliyorsunuz.\rÇok "
                                               "riskli bir durumdur.\rYine de devam etmek "
                                               "istiyor musunuz?"),
                                ov::Ui::Buttons::OkCancel) == ov::Ui::Answer::Ok) {
            onaylandi.setAsBoolean(false);
            Rapor += QStringLiteral(
                "\rFatura ön beyannamede kullanılmasına rağmen yönetici "
                "yetkisi ile onayı kaldırıldı.");
            sonuc = true;
        } else {
            onaylandi.setAsBoolean(true);
            Rapor += reddedildi;
        }
    } else if (Onayla) {
        const QString ayrac = QStringLiteral(", ");
        Rapor += QStringLiteral(
                     "\rFaturanın kalem kıymet toplamları,Brüt ve NetKG toplamları fatura "
                     "toplamları ile eşit olmalı, tüm kalemlerin Menşei Ülke bilgisi,İstatistiki "
                     "Miktar bilgileri girilmeli ve miktar birimi KGM olan kalemlerin "
                     "miktarları Kalem Net KG ile tutarlı olmalıdır. Sorun var lütfen kontrol "
                     "ediniz!\r\rFatura Tutarı: ") +
                 tutar(baslikTutari) + QStringLiteral("  Kalemler Toplamı (+TDYM): ") +
                 tutar(tutarToplami) + QStringLiteral("\rFatura Brüt KG: ") +
                 (brutKG.isNull() ? QString() : sayi(brutKG.asFloat())) +
                 QStringLiteral("  Kalemler Brüt KG Toplamı: ") + sayi(brutToplami) +
                 QStringLiteral("\rFatura Net KG: ") +
                 (netKG.isNull() ? QString() : sayi(netKG.asFloat())) +
                 QStringLiteral("  Kalemler Net KG Toplamı: ") + sayi(netToplami) +
                 QStringLiteral("\rMenşei girilmeyen kalemler: ") + A.join(ayrac) +
                 QStringLiteral("\rİstatistiki miktar yada birimi girilmeyen kalemler: ") +
                 B.join(ayrac) + QStringLiteral("\rNetKG 0 KG olan Kalemler: ") + C.join(ayrac) +
                 QStringLiteral(
                     "\rKalem birimi KGM olup kalem miktarı Kalem Net KG'den farklı "
                     "olan kalemler: ") +
                 D.join(ayrac) +
                 QStringLiteral("\rKalem Sıra No girilmeyen kalemlerin parça kodları:") +
                 E.join(ayrac) + QStringLiteral("\rFaturada Bedelsiz işaretli:") + bedelsizIsareti +
                 QStringLiteral(
                     "\rBedelsiz Fatura kalemlerinde, DIIB Bilgisi bulunanan sıra numaraları:") +
                 F.join(ayrac);
        onaylandi.setAsBoolean(false);
    }
    Rapor += QLatin1Char('\r');
    duzenleme.bitir();
    return sonuc;
}

ov::Currency KKDFTutariHesapla(int FaturaID) {
    return kkdf(kalemler(FaturaID));
}

void KKDFTutariDoldur(ov::Dataset& Sorgu, int FaturaID) {
    kkdfDoldur(Sorgu, kalemler(FaturaID));
}

ov::Currency KKDFTutariDoldur(ov::Dataset& Sorgu, int FaturaID, ov::Currency& Matrah) {
    const QList<Kalem> liste = kalemler(FaturaID);
    Matrah = kkdfMatrahi(liste);
    kkdfDoldur(Sorgu, liste);
    return alan(Sorgu, "KKDFTutari").asCurrency();
}

bool KKDFMuaf(const QString& GTIP) {
    int enUzunMuafiyet = 0, enUzunHaric = 0;
    PaylasilanSorguOku(
        TPaylasilanSorgu::QryGenel,
        QStringLiteral("SELECT KODU,HARIC FROM KKDFMUAFIYET WITH(NOLOCK) WHERE "
                       "ISNULL(IPTAL, 0) <> 1 AND KODU LIKE ? ORDER BY KODU"),
        {GTIP.left(1) + QLatin1Char('%')}, [&](ov::Dataset& q) {
            for (; !q.eof(); q.next()) {
                const QString kod = q.fieldByName(QStringLiteral("KODU")).asString().trimmed();
                if (kod.isEmpty() || !GTIP.startsWith(kod))
                    continue;
                int& enUzun = q.fieldByName(QStringLiteral("HARIC")).asBoolean() ? enUzunHaric
                                                                                 : enUzunMuafiyet;
                enUzun = std::max(enUzun, static_cast<int>(kod.size()));
            }
        });
    return enUzunMuafiyet > 0 && enUzunHaric <= enUzunMuafiyet;
}
