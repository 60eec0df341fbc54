#include "boom/NavlunSigortaRaporu.h"

#include <gtest/gtest.h>

#include <QMap>

#include "boom/BeyannameTurleri.h"
#include "support/QtPrint.h"

namespace {

using ov::Currency;
using ov::TDateTime;

Currency tl(const char* s) {
    return Currency::fromDouble(QString::fromLatin1(s).toDouble());
}

TDateTime gun(int y, int m, int d) {
    return TDateTime::fromDate(QDate(y, m, d));
}

// Selling rates of some days; a day missing from the map has no KURLAR row.
struct TGunKuru {
    double usd = 0;
    double eur = 0;
};
TKurlar kurlar(const QMap<QDate, TGunKuru>& gunler) {
    return TKurlar([gunler](const QDate& d) -> std::optional<TKurSatiri> {
        if (!gunler.contains(d))
            return std::nullopt;
        TKurSatiri s;
        s.SATIS[DovizKurKolonu(QStringLiteral("USD")) - 1] = gunler[d].usd;
        s.SATIS[DovizKurKolonu(QStringLiteral("EUR")) - 1] = gunler[d].eur;
        return s;
    });
}

const QDate kFatura(2024, 3, 1);
const QDate kKayit(2024, 3, 4);
const QDate kBugun(2024, 6, 10);

TMasrafBelgesi belge(int id, const char* no, const char* tutar, const char* doviz) {
    return {id, QString::fromUtf8(no), tl(tutar), QString::fromUtf8(doviz)};
}

struct MasrafOranCase {
    const char* ad;
    QMap<QDate, TGunKuru> gunler;
    QList<TMasrafBelgesi> belgeler;
    const char* belgeNo;
    double oran;
};

class MasrafOranTest : public ::testing::TestWithParam<MasrafOranCase> {};

TEST_P(MasrafOranTest, ShareOfTheDocumentInItsInvoicesDocumentsOfTheCode) {
    const MasrafOranCase& c = GetParam();
    TKurlar k = kurlar(c.gunler);
    EXPECT_NEAR(MasrafOran(c.belgeler, QString::fromUtf8(c.belgeNo), TDateTime::fromDate(kFatura),
                           TDateTime::fromDateAndTime(kKayit, QTime(15, 30)),
                           TDateTime::fromDate(kBugun), k),
                c.oran, 1e-12);
}

const QMap<QDate, TGunKuru> kHerGun = {{kFatura, {30, 33}}, {kKayit, {31, 34}}, {kBugun, {40, 44}}};

INSTANTIATE_TEST_SUITE_P(
    Tablo, MasrafOranTest,
    ::testing::Values(
        MasrafOranCase{"tek_belge", kHerGun, {belge(1, "N1", "250", "TRY")}, "N1", 1.0},
        MasrafOranCase{"ucyuz_yuz_ilki",
                       kHerGun,
                       {belge(1, "A", "300", "TRY"), belge(2, "B", "100", "TRY")},
                       "A",
                       0.75},
        MasrafOranCase{"ucyuz_yuz_ikincisi",
                       kHerGun,
                       {belge(1, "A", "300", "TRY"), belge(2, "B", "100", "TRY")},
                       "B",
                       0.25},
        MasrafOranCase{"toplam_sifir",
                       kHerGun,
                       {belge(1, "A", "0", "TRY"), belge(2, "B", "0", "TRY")},
                       "A",
                       1.0},
        MasrafOranCase{"belge_yok_sifir", kHerGun, {belge(1, "A", "300", "TRY")}, "Z", 0.0},
        // 100 USD at the invoice date's 30 against 1000 lira
        MasrafOranCase{"dovizli_fatura_tarihinde",
                       kHerGun,
                       {belge(1, "A", "100", "USD"), belge(2, "B", "1000", "TRY")},
                       "A",
                       3000.0 / 4000.0},
        // no rate on the invoice date: the record date's 31, and the lira row there too
        MasrafOranCase{"kayit_tarihine_kayar",
                       {{kKayit, {31, 34}}, {kBugun, {40, 44}}},
                       {belge(1, "A", "100", "USD"), belge(2, "B", "900", "TRY")},
                       "A",
                       3100.0 / 4000.0},
        // EUR has no rate on the invoice date and no row on the record date: today's 44; the
        // USD row after it stays at today (40), not back at the invoice date (30)
        MasrafOranCase{"tarih_geri_donmez",
                       {{kFatura, {30, 0}}, {kBugun, {40, 44}}},
                       {belge(1, "E", "10", "EUR"), belge(2, "U", "100", "USD")},
                       "U",
                       4000.0 / 4440.0},
        // a code outside the currency table is left out after every date
        MasrafOranCase{"gecersiz_doviz_disarida",
                       kHerGun,
                       {belge(1, "X", "500", "ABC"), belge(2, "B", "200", "TRY")},
                       "B",
                       1.0},
        MasrafOranCase{"eksi_belge_eklenmez",
                       kHerGun,
                       {belge(1, "A", "300", "TRY"), belge(2, "B", "-100", "TRY")},
                       "A",
                       1.0},
        // of two rows with the number, the last one counts
        MasrafOranCase{"ayni_numara_sonuncusu",
                       kHerGun,
                       {belge(1, "A", "100", "TRY"), belge(2, "A", "300", "TRY")},
                       "A",
                       0.75}),
    [](const auto& info) { return std::string(info.param.ad); });

TEST(MasrafOranlari, ReadsTheDocumentsOfAnInvoiceAndCodeOnce) {
    TKurlar k = kurlar(kHerGun);
    int okuma = 0;
    TMasrafOranlari o(
        [&okuma](int fatura, const QString& kod) {
            ++okuma;
            EXPECT_EQ(fatura, 7);
            EXPECT_EQ(kod, kNavlun);
            return QList<TMasrafBelgesi>{belge(1, "A", "300", "TRY"), belge(2, "B", "100", "TRY")};
        },
        k, TDateTime::fromDate(kBugun));
    TParcaSatiri s;
    s.FaturaID = 7;
    s.Kodu = kNavlun;
    s.FaturaTarihi = TDateTime::fromDate(kFatura);
    s.BelgeNo = QStringLiteral("A");
    EXPECT_DOUBLE_EQ(o.oran(s), 0.75);
    EXPECT_DOUBLE_EQ(o.oran(s), 0.75);
    s.BelgeNo = QStringLiteral("B");
    EXPECT_DOUBLE_EQ(o.oran(s), 0.25);
    EXPECT_EQ(okuma, 1);
}

// ---- part rows

struct ParcaCase {
    const char* ad;
    const char* kodu;
    const char* kalemFatura;
    const char* parcaFatura;
    double kalemBrut;
    double parcaBrut;
    const char* navlun;
    const char* sigorta;
    double belgeOran;
    TParcaHesabi beklenen;
};

std::optional<Currency> p(const char* s) {
    return tl(s);
}

class ParcaHesabiTest : public ::testing::TestWithParam<ParcaCase> {};

TEST_P(ParcaHesabiTest, SharesAndAttributedAmounts) {
    const ParcaCase& c = GetParam();
    TParcaSatiri s;
    s.Kodu = QString::fromUtf8(c.kodu);
    s.FaturaTutari = tl(c.kalemFatura);
    s.KdFaturaTutari = tl(c.parcaFatura);
    s.BrutAgirlik = c.kalemBrut;
    s.BtutKG = c.parcaBrut;
    s.NavlunTutari = tl(c.navlun);
    s.SigortaTutari = tl(c.sigorta);
    EXPECT_EQ(ParcaHesapla(s, c.belgeOran), c.beklenen);
}

TParcaHesabi sigortaHesabi(std::optional<double> fo, std::optional<double> ao,
                           std::optional<Currency> parca, double oran, std::optional<Currency> bg,
                           std::optional<Currency> reel) {
    TParcaHesabi h;
    h.FaturaOran = fo;
    h.AgirlikOran = ao;
    h.ParcaSigortaTutari = parca;
    h.MasrafBelgeOran = oran;
    h.BelgedenGelenSigortaTutari = bg;
    h.BelgedenGelenReelSigortaTutari = reel;
    return h;
}

TParcaHesabi navlunHesabi(std::optional<double> fo, std::optional<double> ao,
                          std::optional<Currency> parca, double oran, std::optional<Currency> bg,
                          std::optional<Currency> reel) {
    TParcaHesabi h;
    h.FaturaOran = fo;
    h.AgirlikOran = ao;
    h.ParcaNavlunTutari = parca;
    h.MasrafBelgeOran = oran;
    h.BelgedenGelenNavlunTutari = bg;
    h.BelgedenGelenReelNavlunTutari = reel;
    return h;
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, ParcaHesabiTest,
    ::testing::Values(
        // insurance follows value: 80 x 250/1000 = 20, x .75 = 15, real 13.5 (0.9, not /1.1)
        ParcaCase{"sigorta_degere_gore", "SİGORTA", "1000", "250", 200, 50, "400", "80", 0.75,
                  sigortaHesabi(0.25, 0.25, p("20"), 0.75, p("15"), p("13.5"))},
        // freight follows weight: 400 x 30/200 = 60, real 54
        ParcaCase{"navlun_agirliga_gore", "NAVLUN", "1000", "500", 200, 30, "400", "80", 1.0,
                  navlunHesabi(0.5, 0.15, p("60"), 1.0, p("60"), p("54"))},
        // 110 x 0.9 is 99, 110 / 1.1 would be 100
        ParcaCase{"reel_dokuzda_bir_eksik", "NAVLUN", "10", "10", 1, 1, "110", "0", 1.0,
                  navlunHesabi(1.0, 1.0, p("110"), 1.0, p("110"), p("99"))},
        // 1 x 1/3 = 0.3333 (4 decimals), x .9 = 0.29997 -> 0.3
        ParcaCase{"dort_basamak", "NAVLUN", "3", "1", 3, 1, "1", "0", 1.0,
                  navlunHesabi(1.0 / 3, 1.0 / 3, p("0.3333"), 1.0, p("0.3333"), p("0.3"))},
        // 100 x 1/7 = 14.2857 (4 decimals), x .3 = 4.28571 -> 4.2857, x .9 = 3.85713 -> 3.8571
        ParcaCase{"her_carpim_yuvarlanir", "NAVLUN", "7", "1", 7, 1, "100", "0", 0.3,
                  navlunHesabi(1.0 / 7, 1.0 / 7, p("14.2857"), 0.3, p("4.2857"), p("3.8571"))},
        // a line without invoice amount: no value share, nothing attributed
        ParcaCase{"fatura_tutari_sifir", "SİGORTA", "0", "250", 200, 50, "400", "80", 1.0,
                  sigortaHesabi(std::nullopt, 0.25, std::nullopt, 1.0, std::nullopt, std::nullopt)},
        // a line without gross weight: no weight share, nothing attributed
        ParcaCase{"brut_sifir", "NAVLUN", "1000", "250", 0, 50, "400", "80", 1.0,
                  navlunHesabi(0.25, std::nullopt, std::nullopt, 1.0, std::nullopt, std::nullopt)}),
    [](const auto& info) { return std::string(info.param.ad); });

// ---- document rows

TRaporSatiri satir(const char* tescil, const char* kodu, const char* belgeNo, int masrafID,
                   const char* tutar, const char* reel, const char* doviz, const char* kalemDoviz,
                   const char* gelen) {
    TRaporSatiri r;
    TParcaSatiri& s = r.Satir;
    s.TescilNo = QString::fromUtf8(tescil);
    s.TescilTarihi = gun(2024, 3, 10);
    s.BeyanTuru = QStringLiteral("IM");
    s.Kodu = QString::fromUtf8(kodu);
    s.BelgeNo = QString::fromUtf8(belgeNo);
    s.MasrafID = masrafID;
    s.Tutari = tl(tutar);
    s.ReelBelgeTutari = tl(reel);
    s.Dovizi = QString::fromUtf8(doviz);
    s.FirmaID = 5;
    s.TasiyiciID = 6;
    const bool sigorta = s.Kodu == kSigorta;
    (sigorta ? s.SigortaDK : s.NavlunDK) = QString::fromUtf8(kalemDoviz);
    (sigorta ? s.NavlunDK : s.SigortaDK) = QStringLiteral("JPY");  // never used
    const Currency g = tl(gelen);
    if (sigorta) {
        r.Hesap.BelgedenGelenSigortaTutari = g;
        r.Hesap.BelgedenGelenReelSigortaTutari = g * 0.9;
    } else {
        r.Hesap.BelgedenGelenNavlunTutari = g;
        r.Hesap.BelgedenGelenReelNavlunTutari = g * 0.9;
    }
    return r;
}

struct TBeklenenGrup {
    const char* tescil;
    const char* kodu;
    const char* belgeNo;
    const char* belgeTutar;
    const char* belgeReel;
    const char* beyan;
    const char* beyanReel;
    const char* beyanDoviz;
};

struct GrupCase {
    const char* ad;
    QList<TRaporSatiri> satirlar;
    QList<TBeklenenGrup> gruplar;
};

class BelgeGruplariTest : public ::testing::TestWithParam<GrupCase> {};

TEST_P(BelgeGruplariTest, OneRowPerDeclarationCodeAndDocument) {
    const GrupCase& c = GetParam();
    // registration day: USD 30, EUR 32.5
    TKurlar k = kurlar({{QDate(2024, 3, 10), {30, 32.5}}});
    const QList<TBelgeSatiri> g = BelgeGruplari(c.satirlar, k);
    ASSERT_EQ(g.size(), c.gruplar.size());
    for (int i = 0; i < g.size(); ++i) {
        SCOPED_TRACE(i);
        const TBeklenenGrup& b = c.gruplar[i];
        EXPECT_EQ(g[i].TescilNo, QString::fromUtf8(b.tescil));
        EXPECT_EQ(g[i].BelgeKodu, QString::fromUtf8(b.kodu));
        EXPECT_EQ(g[i].BelgeNo, QString::fromUtf8(b.belgeNo));
        EXPECT_EQ(g[i].BelgeTutar, tl(b.belgeTutar));
        EXPECT_EQ(g[i].BelgeReelTutar, tl(b.belgeReel));
        EXPECT_EQ(g[i].BeyanEdilenTutar, tl(b.beyan));
        EXPECT_EQ(g[i].BeyanEdilenReelTutar, tl(b.beyanReel));
        EXPECT_EQ(g[i].BeyanEdilenDoviz, QString::fromUtf8(b.beyanDoviz));
        EXPECT_EQ(g[i].FirmaID, 5);
        EXPECT_EQ(g[i].TasiyiciID, 6);
        EXPECT_EQ(g[i].TescilTarihi, gun(2024, 3, 10));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, BelgeGruplariTest,
    ::testing::Values(
        // one expense row on three part rows counts once; the attributed amounts add up
        GrupCase{"ayni_masraf_bir_kez",
                 {satir("T1", "NAVLUN", "N1", 11, "500", "450", "USD", "USD", "100"),
                  satir("T1", "NAVLUN", "N1", 11, "500", "450", "USD", "USD", "50"),
                  satir("T1", "NAVLUN", "N1", 11, "500", "450", "USD", "USD", "25")},
                 {{"T1", "NAVLUN", "N1", "500", "450", "175", "157.5", "USD"}}},
        // the same code and number on another invoice of the declaration is added
        GrupCase{"ikinci_fatura_eklenir",
                 {satir("T1", "SİGORTA", "S1", 11, "40", "36", "EUR", "EUR", "10"),
                  satir("T1", "SİGORTA", "S1", 12, "60", "54", "EUR", "EUR", "20")},
                 {{"T1", "SİGORTA", "S1", "100", "90", "30", "27", "EUR"}}},
        // a new number, code or registration starts a new row
        GrupCase{"gruplar_ayrilir",
                 {satir("T1", "NAVLUN", "N1", 11, "10", "9", "USD", "USD", "1"),
                  satir("T1", "NAVLUN", "N2", 12, "20", "18", "USD", "USD", "2"),
                  satir("T1", "SİGORTA", "N2", 13, "30", "27", "USD", "USD", "3"),
                  satir("T2", "SİGORTA", "N2", 14, "40", "36", "USD", "USD", "4")},
                 {{"T1", "NAVLUN", "N1", "10", "9", "1", "0.9", "USD"},
                  {"T1", "NAVLUN", "N2", "20", "18", "2", "1.8", "USD"},
                  {"T1", "SİGORTA", "N2", "30", "27", "3", "2.7", "USD"},
                  {"T2", "SİGORTA", "N2", "40", "36", "4", "3.6", "USD"}}},
        // declared in USD, document in lira: x 30 at the registration date
        GrupCase{"usd_tl_belgeye",
                 {satir("T1", "NAVLUN", "N1", 11, "3000", "2700", "TRY", "USD", "100")},
                 {{"T1", "NAVLUN", "N1", "3000", "2700", "3000", "2700", "USD"}}},
        // declared in USD, document in EUR: 100 x 30 / 32.5
        GrupCase{"usd_eur_belgeye",
                 {satir("T1", "NAVLUN", "N1", 11, "90", "81", "EUR", "USD", "100")},
                 {{"T1", "NAVLUN", "N1", "90", "81", "92.31", "83.08", "USD"}}},
        // declared in lira, document in USD: 3000 / 30
        GrupCase{"tl_usd_belgeye",
                 {satir("T1", "SİGORTA", "S1", 11, "100", "90", "USD", "TRY", "3000")},
                 {{"T1", "SİGORTA", "S1", "100", "90", "100", "90", "TRY"}}},
        // a document in another currency than the line's, outside TRY, USD and EUR: nothing
        GrupCase{"baska_doviz_sifir",
                 {satir("T1", "NAVLUN", "N1", 11, "80", "72", "GBP", "USD", "100")},
                 {{"T1", "NAVLUN", "N1", "80", "72", "0", "0", "USD"}}},
        // the same other currency on both sides is taken as it is
        GrupCase{"ayni_baska_doviz_aynen",
                 {satir("T1", "NAVLUN", "N1", 11, "80", "72", "GBP", "GBP", "100")},
                 {{"T1", "NAVLUN", "N1", "80", "72", "100", "90", "GBP"}}}),
    [](const auto& info) { return std::string(info.param.ad); });

TEST(BelgeGruplari, AFailedConversionAddsNothingAndIsNoted) {
    TKurlar k = kurlar({});  // no rate on any day
    const QList<TBelgeSatiri> g =
        BelgeGruplari({satir("T1", "NAVLUN", "N1", 11, "3000", "2700", "TRY", "USD", "100")}, k);
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g[0].BeyanEdilenTutar, Currency());
    EXPECT_EQ(k.hatalar(),
              QStringList{QStringLiteral("HATA: 10.03.2024 tarihli döviz kuru bulunamadı!")});
}

TEST(BelgeGruplari, NothingToGroup) {
    TKurlar k = kurlar({});
    EXPECT_TRUE(BelgeGruplari({}, k).isEmpty());
}

// ---- criteria and query

struct DenetimCase {
    int firma;
    bool navlun;
    bool sigorta;
    std::optional<QString> hata;
};

TEST(NavlunSigortaDenetle, FirmFirstThenOneOfTheCodes) {
    const QString firma = QStringLiteral("HATA: Firma seçimi yapılmamış! Sorgulama yapılamaz.");
    const QString kod =
        QStringLiteral("HATA: Navlun yada sigorta dan en az bir tanesi seçili olmalıdır!");
    const DenetimCase cases[] = {
        {0, true, true, firma},         {0, false, false, firma},       {3, false, false, kod},
        {3, true, false, std::nullopt}, {3, false, true, std::nullopt},
    };
    for (const DenetimCase& c : cases) {
        TNavlunSigortaKriteri k;
        k.FirmaID = c.firma;
        k.Navlun = c.navlun;
        k.Sigorta = c.sigorta;
        EXPECT_EQ(NavlunSigortaDenetle(k), c.hata) << c.firma << c.navlun << c.sigorta;
    }
}

TEST(BeyannameTuruKosulu, TrimIsTheRegimeCodeInEveryKind) {
    const char* beklenen[] = {
        "D.BEYANTURU = 'IM' OR D.REJIMKODU = 'TRIM'",
        "D.BEYANTURU = 'AN'",
        "D.BEYANTURU = 'IM' OR D.BEYANTURU = 'AN' OR D.REJIMKODU = 'TRIM'",
        "D.BEYANTURU = 'EX' OR D.REJIMKODU = 'TREX'",
        "",
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(BeyannameTuruKosulu(i), QString::fromUtf8(beklenen[i])) << i;
    EXPECT_EQ(BeyannameTuruKosulu(9), QString());
}

struct SorguCase {
    const char* ad;
    bool navlun;
    bool sigorta;
    int tur;
    const char* belgeNo;
    const char* kosul;      // what follows the date condition, before ORDER BY
    QVariantList degerler;  // after the two dates
};

TEST(ParcaRaporuSorgusu, CodesFirmKindAndDocumentNumberAreBound) {
    const SorguCase cases[] = {
        {"ikisi",
         true,
         true,
         0,
         "",
         " AND (FM.Kodu = ? OR FM.Kodu = ?) AND OB.FirmaID = ? AND "
         "(D.BEYANTURU = 'IM' OR D.REJIMKODU = 'TRIM')",
         {kNavlun, kSigorta, 42}},
        {"navlun_tumu",
         true,
         false,
         4,
         "  ",
         " AND (FM.Kodu = ?) AND OB.FirmaID = ?",
         {kNavlun, 42}},
        {"sigorta_belge",
         false,
         true,
         3,
         "X'1 ",
         " AND (FM.Kodu = ?) AND OB.FirmaID = ? AND (D.BEYANTURU = 'EX' OR D.REJIMKODU = "
         "'TREX') AND FM.BelgeNo = ?",
         {kSigorta, 42, QStringLiteral("X'1 ")}},
    };
    for (const SorguCase& c : cases) {
        SCOPED_TRACE(c.ad);
        TNavlunSigortaKriteri k;
        k.Baslangic = QDate(2024, 3, 1);
        k.Bitis = QDate(2024, 3, 31);
        k.FirmaID = 42;
        k.BeyannameTuru = c.tur;
        k.BelgeNo = QString::fromUtf8(c.belgeNo);
        k.Navlun = c.navlun;
        k.Sigorta = c.sigorta;
        const TSqlKosul q = ParcaRaporuSorgusu(k);
        const QString tarih = QStringLiteral("WHERE D.TESCILTARIHI >= ? AND D.TESCILTARIHI < ?");
        const qsizetype bas = q.sql.indexOf(tarih);
        const qsizetype son = q.sql.indexOf(QStringLiteral(" ORDER BY "));
        ASSERT_GE(bas, 0) << q.sql.toStdString();
        EXPECT_EQ(q.sql.mid(bas + tarih.size(), son - bas - tarih.size()),
                  QString::fromUtf8(c.kosul));
        EXPECT_TRUE(q.sql.endsWith(QStringLiteral(
            "ORDER BY D.TESCILTARIHI,D.TESCILNO,FM.Kodu,FM.BelgeNo,K.KALEMSIRANO,KD.STOKKODU")));
        ASSERT_EQ(q.params.size(), 2 + c.degerler.size());
        EXPECT_EQ(q.params.mid(2), c.degerler);
        EXPECT_FALSE(q.sql.contains(QLatin1Char('\'') + QStringLiteral("X")));
    }
}

}  // namespace
