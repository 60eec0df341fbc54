#include <gtest/gtest.h>

#include "core/DataModuleFixture.h"
#include "messaging/ParcaVergileri.h"
#include "support/QtPrint.h"

namespace {

ov::Currency para(const char* metin) {
    // Exact decimal text to ten-thousandths, so the inputs carry no binary fraction.
    const QString s = QString::fromLatin1(metin);
    const bool eksi = s.startsWith(QLatin1Char('-'));
    const QStringList p = s.mid(eksi ? 1 : 0).split(QLatin1Char('.'));
    qint64 raw = p.at(0).toLongLong() * 10000;
    if (p.size() > 1)
        raw += p.at(1).leftJustified(4, QLatin1Char('0')).toLongLong();
    return ov::Currency::fromRaw(eksi ? -raw : raw);
}

TVergi vergi(const char* kod, const char* matrah, const char* tutar, const char* tipi = "P") {
    TVergi v;
    v.VergiKodu = QString::fromLatin1(kod);
    v.Aciklama = QStringLiteral("Açıklama ") + v.VergiKodu;
    v.Matrah = para(matrah);
    v.Oran = 18;
    v.Tutar = para(tutar);
    v.Tipi = QString::fromLatin1(tipi);
    return v;
}

}  // namespace

// The amount times the part's share of the line: cut to 3 decimals, then rounded to cents
// with halves to even; the share is the ratio of the two amounts, never a double.
TEST(ParcaPayi, CutsToThreeDecimalsThenRoundsHalvesToEven) {
    struct Durum {
        const char* tutar;
        const char* parca;
        const char* kalem;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {"1000.00", "123.456", "1000", "123.46"},  // 123.456
        {"100.00", "12.345", "100", "12.34"},      // 12.345: a half goes to the even cent
        {"100.00", "123.55", "1000", "12.36"},     // 0.12355: 12.355, a double gives 12.35
        {"100.00", "12.355", "100", "12.36"},      // 12.355
        {"-10.00", "3.3339", "10", "-3.33"},       // -3.3339 cut toward zero to -3.333
        {"10.00", "3.3339", "10", "3.33"},         // 3.3339
        {"10.01", "40", "100", "4.00"},            // 4.004
        {"100.00", "1", "3", "33.33"},             // 33.3333...
        {"100.00", "2", "3", "66.67"},             // 66.666...: the cut keeps 66.666
        {"-100.00", "-1", "4", "25.00"},           // both negative
        {"100.00", "5", "0", "0"},                 // a line amount of 0 gives 0
        {"90000000000.00", "1000000000", "3000000000", "30000000000.00"},  // no overflow
        {"90000000000.01", "1", "3", "30000000000.00"},                    // 30000000000.003
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(ParcaPayi(para(d.tutar), para(d.parca), para(d.kalem)), para(d.beklenen))
            << d.tutar << " x " << d.parca << " / " << d.kalem;
}

namespace {

struct Beklenen {
    int kalemDigerID;
    const char* kod;
    const char* matrah;
    const char* tutar;
};

void karsilastir(const TParcaBazliVergiler& sonuc, std::initializer_list<Beklenen> beklenen) {
    ASSERT_EQ(sonuc.size(), static_cast<qsizetype>(beklenen.size()));
    qsizetype i = 0;
    for (const Beklenen& b : beklenen) {
        const TParcaBazliVergi& v = sonuc.at(i++);
        EXPECT_EQ(v.KalemDigerID, b.kalemDigerID) << i;
        EXPECT_EQ(v.Vergi.VergiKodu, QString::fromLatin1(b.kod)) << i;
        EXPECT_EQ(v.Vergi.Matrah, para(b.matrah)) << i;
        EXPECT_EQ(v.Vergi.Tutar, para(b.tutar)) << i;
    }
}

TParcaVergiKalemi kalem(int sira, const char* tutar, TVergiler vergiler,
                        QList<TParcaVergiKalemi::Parca> parcalar) {
    TParcaVergiKalemi k;
    k.KalemSira = sira;
    k.FaturaTutari = para(tutar);
    k.Vergiler = std::move(vergiler);
    k.Parcalar = std::move(parcalar);
    return k;
}

}  // namespace

TEST(ParcaVergileriDagit, TheLastPartTakesWhatTheOthersLeft) {
    // One part: the line's taxes unchanged, with the row's description, rate and type.
    TParcaBazliVergiler tek = ParcaVergileriDagit(
        {kalem(1, "50", {vergi("40", "1000", "180", "P")}, {{11, para("50")}})});
    karsilastir(tek, {{11, "40", "1000", "180"}});
    EXPECT_EQ(tek.at(0).Vergi.KalemSira, 1);
    EXPECT_EQ(tek.at(0).Vergi.Aciklama, QStringLiteral("Açıklama 40"));
    EXPECT_EQ(tek.at(0).Vergi.Oran, 18);
    EXPECT_EQ(tek.at(0).Vergi.Tipi, QStringLiteral("P"));

    // Three equal parts of 100.00.
    karsilastir(ParcaVergileriDagit({kalem(1, "30", {vergi("40", "300", "100")},
                                           {{1, para("10")}, {2, para("10")}, {3, para("10")}})}),
                {{1, "40", "100", "33.33"}, {2, "40", "100", "33.33"}, {3, "40", "100", "33.34"}});

    // 40 and 60 of 100 with a tax of 10.01: 4.004 gives 4.00, the last part 6.01.
    karsilastir(ParcaVergileriDagit({kalem(2, "100", {vergi("20", "10.01", "10.01")},
                                           {{7, para("40")}, {8, para("60")}})}),
                {{7, "20", "4.00", "4.00"}, {8, "20", "6.01", "6.01"}});

    // A line amount of 0: every part but the last 0, the last the whole tax.
    karsilastir(ParcaVergileriDagit(
                    {kalem(3, "0", {vergi("40", "50", "9")}, {{5, para("0")}, {6, para("0")}})}),
                {{5, "40", "0", "0"}, {6, "40", "50", "9"}});

    // Lines in order, parts in order, then rows in order; a line without parts or taxes
    // gives nothing.
    karsilastir(
        ParcaVergileriDagit({kalem(1, "10", {vergi("40", "10", "1"), vergi("20", "20", "2")},
                                   {{1, para("5")}, {2, para("5")}}),
                             kalem(2, "10", {vergi("40", "10", "1")}, {}),
                             kalem(3, "10", {}, {{9, para("10")}})}),
        {{1, "40", "5", "0.50"},
         {1, "20", "10", "1"},
         {2, "40", "5", "0.50"},
         {2, "20", "10", "1"}});
}

TEST(ParcaVergileriDagit, ATaxCodeTwiceOnALineKeepsEachRowsRemainder) {
    // The same code twice with one type, and once more with another type: each row is split
    // on its own, so the parts of every row add up to that row and no amount is counted twice.
    const TParcaBazliVergiler sonuc = ParcaVergileriDagit({kalem(
        1, "30",
        {vergi("40", "100", "10", "P"), vergi("40", "200", "20", "P"), vergi("40", "60", "6", "T")},
        {{1, para("10")}, {2, para("20")}})});
    karsilastir(sonuc, {{1, "40", "33.33", "3.33"},
                        {1, "40", "66.67", "6.67"},
                        {1, "40", "20", "2"},
                        {2, "40", "66.67", "6.67"},
                        {2, "40", "133.33", "13.33"},
                        {2, "40", "40", "4"}});
    ov::Currency p, t;
    for (const TParcaBazliVergi& v : sonuc)
        (v.Vergi.Tipi == QLatin1String("P") ? p : t) += v.Vergi.Tutar;
    EXPECT_EQ(p, para("30"));
    EXPECT_EQ(t, para("6"));
    EXPECT_EQ(PTipiVergiToplami(sonuc), para("30"));
}

namespace {

class ParcaVergileriHesaplaTest : public ov::test::DataModuleTest {
protected:
    int kalemEkle(int dosya, int sira, double tutar) {
        return insert("KALEMLER",
                      {{"DOSYAID", dosya}, {"KALEMSIRANO", sira}, {"FATURATUTARI", tutar}});
    }
    int parcaEkle(int kalemID, double tutar) {
        return insert("KALEMDIGER", {{"KALEMID", kalemID}, {"FATURATUTARI", tutar}});
    }
    void gidenVergi(int kalemID, const char* kod, double matrah, double tutar, const char* tipi) {
        insert("KALEMGIDENVERGILER", {{"KALEMID", kalemID},
                                      {"VERGIKODU", kod},
                                      {"ACIKLAMA", QStringLiteral("Beyan ") + QLatin1String(kod)},
                                      {"VERGIMATRAHI", matrah},
                                      {"ORAN", 10},
                                      {"MIKTAR", tutar},
                                      {"TUTARI", 999},
                                      {"TIPI", tipi}});
    }
    void onayliVergi(int kalemCevapID, const char* kod, double matrah, double tutar) {
        insert("KALEMVERGILER", {{"KALEMCEVAPID", kalemCevapID},
                                 {"VERGIKODU", kod},
                                 {"TANIMI", QStringLiteral("Onaylı ") + QLatin1String(kod)},
                                 {"ACIKLAMA", "yanlış sütun"},
                                 {"VERGIMATRAHI", matrah},
                                 {"VERGININORANI", 20},
                                 {"TUTARI", tutar},
                                 {"TIPI", "P"}});
    }
};

}  // namespace

TEST_F(ParcaVergileriHesaplaTest, ApprovedTaxesWhereTheLineHasAnAnswerLineElseTheDeclaredOnes) {
    const int dosya = 5;
    // Lines inserted out of order: the split goes by KALEMSIRANO.
    const int k2 = kalemEkle(dosya, 2, 100);
    const int k1 = kalemEkle(dosya, 1, 30);
    kalemEkle(6, 1, 10);  // another file
    const int p11 = parcaEkle(k1, 10), p12 = parcaEkle(k1, 20);
    const int p21 = parcaEkle(k2, 100);
    gidenVergi(k1, "40", 300, 30, "P");
    gidenVergi(k2, "20", 100, 18, "T");

    // Without an approved answer every line takes its declared taxes.
    const int onaysiz =
        insert("DOSYACEVAP", {{"DOSYAID", dosya}, {"ONAYLI", false}, {"CEVAPTURU", 2}});
    const int baskaTur =
        insert("DOSYACEVAP", {{"DOSYAID", dosya}, {"ONAYLI", true}, {"CEVAPTURU", 1}});
    for (int cevap : {onaysiz, baskaTur}) {
        const int kc = insert("KALEMCEVAP", {{"DOSYACEVAPID", cevap}, {"KALEMSIRANO", 1}});
        onayliVergi(kc, "40", 1, 1);
    }
    TParcaBazliVergiler sonuc = ParcaVergileriHesapla(dosya);
    karsilastir(sonuc,
                {{p11, "40", "100", "10"}, {p12, "40", "200", "20"}, {p21, "20", "100", "18"}});
    EXPECT_EQ(sonuc.at(0).Vergi.Aciklama, QStringLiteral("Beyan 40"));
    EXPECT_EQ(sonuc.at(0).Vergi.Oran, 10);
    EXPECT_EQ(sonuc.at(2).Vergi.KalemSira, 2);
    EXPECT_EQ(sonuc.at(2).Vergi.Tipi, QStringLiteral("T"));

    // The approved answer: line 1 has an answer line and takes its taxes; line 2 has none and
    // keeps its declared taxes.
    const int onayli =
        insert("DOSYACEVAP", {{"DOSYAID", dosya}, {"ONAYLI", true}, {"CEVAPTURU", 2}});
    const int kc1 = insert("KALEMCEVAP", {{"DOSYACEVAPID", onayli}, {"KALEMSIRANO", 1}});
    onayliVergi(kc1, "40", 150, 15);
    sonuc = ParcaVergileriHesapla(dosya);
    karsilastir(sonuc,
                {{p11, "40", "50", "5"}, {p12, "40", "100", "10"}, {p21, "20", "100", "18"}});
    EXPECT_EQ(sonuc.at(0).Vergi.Aciklama, QStringLiteral("Onaylı 40"));
    EXPECT_EQ(sonuc.at(0).Vergi.Oran, 20);

    EXPECT_TRUE(ParcaVergileriHesapla(999).isEmpty());
}
