#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "onbeyanname/KalemNumaralama.h"

namespace {

TNumaralamaGirdisi kalem(int id) {
    TNumaralamaGirdisi g;
    g.OnBeyannameKalemID = id;
    g.GTIP = "8708.99.97.90.00";
    g.MiktarBirimi = "C62";
    g.IstatistikiMiktarBirimi = "KGM";
    g.FKMiktarBirimi = "C62";
    g.MenseiUlke = "DE";
    g.TarifeMenseiUlke = "DE";
    g.IthalatNo = "IE-1";
    g.OdemeSekli = "1";
    g.TicaretYapilanUlke = "DE";
    g.MDBulundu = true;
    g.IHRBEYANTIPI = "A";
    g.IHRBEYANTARIHI = ov::TDateTime(45000);
    g.GOZETIMBELGESINO = "GZ-1";
    g.GOZETIMGRUBU = "G1";
    g.TAREKSTEBLIG = "T1";
    return g;
}

TOnBeyannameBasligi baslik(const char* beyanTuru = "IM", const char* rejim = "4000") {
    TOnBeyannameBasligi b;
    b.OnBeyannameID = 1;
    b.FirmaID = 7;
    b.BeyanTuru = beyanTuru;
    b.RejimKodu = rejim;
    return b;
}

// The number of each line id.
std::map<int, int> numaralar(const std::vector<TNumaralamaGirdisi>& girdiler,
                             const TOnBeyannameBasligi& b = baslik(),
                             bool birlestirmeYapma = false) {
    std::map<int, int> n;
    for (const OVLineType& s : KalemSiraNolariniHesapla(girdiler, b, birlestirmeYapma))
        n[s.ID] = s.KalemSiraNo;
    return n;
}

using Degistir = std::function<void(TNumaralamaGirdisi&)>;

struct AnahtarDurumu {
    const char* ad;
    Degistir degistir;
    bool ayniNumara;
};

}  // namespace

TEST(KalemNumaralama, ThreeEqualLinesShareOneNumberAndADifferentOriginGetsTheNext) {
    auto d = kalem(4);
    d.MenseiUlke = "FR";
    EXPECT_EQ(numaralar({kalem(1), kalem(2), kalem(3), d}),
              (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 2}}));
}

// One line differs from the other in one key only: a different key keeps them apart, outer
// blanks where they are trimmed and the dots of a GTIP do not.
TEST(KalemNumaralama, EachMergeKeyDecidesAlone) {
    const AnahtarDurumu durumlar[] = {
        {"GozetimBelgesiNo", [](auto& g) { g.GOZETIMBELGESINO = "GZ-2"; }, false},
        {"DIIBSatirKodu of the invoice line", [](auto& g) { g.FKDIIBSatirKodu = "10.1.12345.678"; },
         false},
        {"TalimatNo", [](auto& g) { g.IthalatNo = "IE-2"; }, false},
        {"GTIP", [](auto& g) { g.GTIP = "8708.99.97.90.01"; }, false},
        {"Bedelsiz", [](auto& g) { g.Bedelsiz = true; }, false},
        {"MiktarBirimi", [](auto& g) { g.MiktarBirimi = "KGM"; }, false},
        {"FKMiktarMiktarBirimi", [](auto& g) { g.FKMiktarBirimi = "KGM"; }, false},
        {"MenseiUlke in another case", [](auto& g) { g.MenseiUlke = "de"; }, false},
        {"TarifeMenseiUlke", [](auto& g) { g.TarifeMenseiUlke = "FR"; }, false},
        {"ihrbeyantipi", [](auto& g) { g.IHRBEYANTIPI = "B"; }, false},
        {"ihrbeyantarihi", [](auto& g) { g.IHRBEYANTARIHI = ov::TDateTime(45001); }, false},
        {"IstatistikiMiktarBirimi", [](auto& g) { g.IstatistikiMiktarBirimi = "LTR"; }, false},
        {"OdemeSekli", [](auto& g) { g.OdemeSekli = "2"; }, false},
        {"GozetimGrubu", [](auto& g) { g.GOZETIMGRUBU = "G2"; }, false},
        {"TicaretYapilanUlke", [](auto& g) { g.TicaretYapilanUlke = "FR"; }, false},
        {"ATRNo", [](auto& g) { g.ATRNo = "A123"; }, false},
        {"TareksTeblig", [](auto& g) { g.TAREKSTEBLIG = "T2"; }, false},
        {"Birlestirilmesin", [](auto& g) { g.Birlestirilmesin = true; }, false},
        {"no master data", [](auto& g) { g.MDBulundu = false; }, false},
        {"GozetimBelgesiNo", [](auto& g) { g.GOZETIMBELGESINO = " GZ-1  "; }, true},
        {"TalimatNo", [](auto& g) { g.IthalatNo = "IE-1 "; }, true},
        {"TarifeMenseiUlke", [](auto& g) { g.TarifeMenseiUlke = " DE "; }, true},
        {"OdemeSekli", [](auto& g) { g.OdemeSekli = " 1"; }, true},
        {"GozetimGrubu", [](auto& g) { g.GOZETIMGRUBU = "G1 "; }, true},
        {"GTIP written without dots", [](auto& g) { g.GTIP = "870899979000"; }, true},
    };
    for (const AnahtarDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto ikinci = kalem(2);
        d.degistir(ikinci);
        const auto n = numaralar({kalem(1), ikinci});
        EXPECT_EQ(n.at(1) == n.at(2), d.ayniNumara);
    }
}

TEST(KalemNumaralama, EveryEntryCarriesTheHeadersRegime) {
    for (const OVLineType& s :
         KalemSiraNolariniHesapla({kalem(1), kalem(2)}, baslik("EX", "1000"), false))
        EXPECT_EQ(s.RejimKodu, "1000");
}

TEST(KalemNumaralama, DIIBCodes) {
    // The line's own code switches the unit key to the statistical unit.
    auto a = kalem(1), b = kalem(2);
    a.MiktarBirimi = "C62";
    b.MiktarBirimi = "NAR";
    a.DIIBSatirKodu = b.DIIBSatirKodu = " 10.1.12345.678 ";
    auto n = numaralar({a, b});
    EXPECT_EQ(n.at(1), n.at(2));
    a.DIIBSatirKodu = b.DIIBSatirKodu = "  ";
    n = numaralar({a, b});
    EXPECT_NE(n.at(1), n.at(2));

    // The invoice line's code clears the surveillance certificate of the entry.
    auto c = kalem(3), d = kalem(4);
    c.GOZETIMBELGESINO = "GZ-A";
    d.GOZETIMBELGESINO = "GZ-B";
    c.FKDIIBSatirKodu = d.FKDIIBSatirKodu = "10.1.12345.678";
    n = numaralar({c, d});
    EXPECT_EQ(n.at(3), n.at(4));
    EXPECT_TRUE(OVLineOlustur(c, baslik()).GozetimBelgesiNo.isEmpty());
}

TEST(KalemNumaralama, ExportDeclarationsIgnoreTheExportDeclarationFields) {
    auto b = kalem(2);
    b.IHRBEYANTIPI = "B";
    b.IHRBEYANTARIHI = ov::TDateTime(46000);
    auto n = numaralar({kalem(1), b}, baslik("EX", "1000"));
    EXPECT_EQ(n.at(1), n.at(2));
    n = numaralar({kalem(1), b}, baslik("IM", "4000"));
    EXPECT_NE(n.at(1), n.at(2));
}

TEST(KalemNumaralama, NoMergeFlagGivesTheLineANumberOfItsOwn) {
    auto b = kalem(2);
    b.Birlestirilmesin = true;
    EXPECT_EQ(numaralar({kalem(1), b, kalem(3)}), (std::map<int, int>{{1, 1}, {2, 2}, {3, 1}}));
    // Also when the flagged line opens the number.
    auto a = kalem(1);
    a.Birlestirilmesin = true;
    EXPECT_EQ(numaralar({a, kalem(2), kalem(3)}), (std::map<int, int>{{1, 1}, {2, 2}, {3, 2}}));
}

TEST(KalemNumaralama, TheOpenerTakesEqualLinesThatAreNotItsNeighbours) {
    auto b = kalem(2);
    b.MenseiUlke = "FR";
    auto d = kalem(4);
    d.MenseiUlke = "FR";
    EXPECT_EQ(numaralar({kalem(1), b, kalem(3), d, kalem(5)}),
              (std::map<int, int>{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 1}}));
}

TEST(KalemNumaralama, NoMergingNumbersEveryLineInSortedOrder) {
    auto a = kalem(1), b = kalem(2), c = kalem(3);
    a.IthalatNo = "2";
    b.IthalatNo = "10";
    c.IthalatNo = "10";
    EXPECT_EQ(numaralar({a, b, c}, baslik(), true), (std::map<int, int>{{2, 1}, {3, 2}, {1, 3}}));
}

TEST(KalemNumaralama, SortsRegimeDescendingThenJobOrderAndGtipAsTextAndKeepsTies) {
    const auto satir = [](int id, const char* rejim, const char* talimat, const char* gtip) {
        OVLineType s;
        s.ID = id;
        s.RejimKodu = rejim;
        s.TalimatNo = talimat;
        s.GTIP = gtip;
        return s;
    };
    OVLinesType s = {satir(1, "4000", "2", "87"),  satir(2, "4000", "10", "87"),
                     satir(3, "5100", "2", "87"),  satir(4, "4000", "10", "85"),
                     satir(5, "4000", "10", "85"), satir(6, "4000", "10", "84")};
    OVLinesSirala(s);
    std::vector<int> sira;
    for (const OVLineType& x : s)
        sira.push_back(x.ID);
    EXPECT_EQ(sira, (std::vector<int>{3, 6, 4, 5, 2, 1}));
}

TEST(KalemNumaralama, NumbersFollowTheSortedOrder) {
    auto a = kalem(1), b = kalem(2);
    a.IthalatNo = "2";
    b.IthalatNo = "10";
    EXPECT_EQ(numaralar({a, b}), (std::map<int, int>{{2, 1}, {1, 2}}));
}

TEST(KalemNumaralama, PreCheckNamesWhatTheLinesLack) {
    struct Durum {
        const char* ad;
        Degistir birinci, ikinci;
        const char* rejim;
        const char* mesaj;
    };
    const Degistir hic = [](auto&) {};
    const Durum durumlar[] = {
        {"nothing lacks", hic, hic, "4000", ""},
        {"statistical unit and GTIP", [](auto& g) { g.IstatistikiMiktarBirimi = " "; },
         [](auto& g) { g.GTIP = ""; }, "4000",
         "HATA: GTİP,İSTATİSTİKİ BİRİM, alan(lar)ı girilmemiş kalemler var! Kalem sıra "
         "numaraları belirlenemez."},
        {"unit, origin and regime", [](auto& g) { g.MiktarBirimi = ""; },
         [](auto& g) { g.MenseiUlke = "  "; }, "",
         "HATA: BİRİM,MENŞEİ ÜLKE,REJİM KODU alan(lar)ı girilmemiş kalemler var! Kalem sıra "
         "numaraları belirlenemez."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto a = kalem(1), b = kalem(2);
        d.birinci(a);
        d.ikinci(b);
        EXPECT_EQ(KalemSiraNoEksikMesaji({a, b}, d.rejim), QString::fromUtf8(d.mesaj));
    }
}
