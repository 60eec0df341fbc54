#include <gtest/gtest.h>

#include "core/CodeRules.h"
#include "support/QtPrint.h"

TEST(CodeRules, BeyanTuruGetir) {
    struct Case {
        QString regime;
        QString want;  // "?" = left as the caller set it
    } cases[] = {
        {"7100", "AN"}, {"0100", "IM"}, {"4000", "IM"}, {"5100", "IM"}, {"6121", "IM"},
        {"9672", "IM"}, {"8000", "IM"}, {"8200", "IM"}, {"1000", "EX"}, {"2100", "EX"},
        {"3151", "EX"}, {"8100", "EX"}, {"TRIM", "TR"}, {"TREX", "TR"}, {"8300", "?"},
        {"80001", "?"}, {"", "?"},      {"t100", "?"},  {"X", "?"},
    };
    for (const Case& c : cases) {
        QString result = "?";
        BeyanTuruGetir(c.regime, result);
        EXPECT_EQ(result, c.want) << c.regime.toStdString();
    }
}

TEST(CodeRules, BirimCevirIncoming) {
    struct Case {
        QString unit;
        QString wantUnit;
        double wantQuantity;  // for a quantity of 3
    } cases[] = {
        {"C", "MTR", 0.03},   {"cmt", "MTR", 0.03}, {"CM2", "MTK", 0.0003}, {"CMK", "MTK", 0.0003},
        {"g", "GRM", 3},      {"kg", "KGM", 3},     {"L", "LTR", 3},        {"M", "MTR", 3},
        {"M2", "MTK", 3},     {"M3", "MTQ", 3},     {"MM", "MTR", 0.003},   {"MMT", "MTR", 0.003},
        {"FLA", "C62", 3},    {"STK", "C62", 3},    {"NIU", "C62", 3},      {"t", "KGM", 3000},
        {"TNE", "KGM", 3000}, {"DM", "MTR", 0.3},   {"DMT", "MTR", 0.3},    {"TNM", "MTR", 30},
        {"A45", "MTR", 30},   {"HDM", "MTR", 300},  {"MTR", "MTR", 300},    {"TSM", "MTR", 3000},
        {"TT", "MTR", 3000},  {"TST", "C62", 30},   {"TP", "C62", 30},      {"HST", "C62", 300},
        {"HC", "C62", 300},   {"BST", "C62", 3000}, {"T3", "C62", 3000},    {"CFT", "PR", 3},
        {"PR", "PR", 3},      {"KGS", "C62", 1500}, {"Box", "Box", 3},      {"", "", 3},
    };
    for (const Case& c : cases) {
        for (const char* direction : {"IN", "in", "GELEN", "gelen"}) {
            const TBirimMiktar r = BirimCevir(direction, c.unit, "C62", 3);
            EXPECT_EQ(r.Birim, c.wantUnit) << c.unit.toStdString() << " " << direction;
            EXPECT_DOUBLE_EQ(r.Miktar, c.wantQuantity) << c.unit.toStdString();
        }
    }
}

TEST(CodeRules, BirimCevirOutgoing) {
    struct Case {
        QString unit, target;
        QString wantUnit;
        double wantQuantity;  // for a quantity of 3000
    } cases[] = {
        {"MTR", "CMT", "CMT", 300000},  {"MTK", "cmk", "CMK", 30000000},
        {"MTR", "MMT", "MMT", 3000000}, {"C62", "", "NIU", 3000},
        {"c62", "XYZ", "NIU", 3000},    {"KGM", "TNE", "TNE", 3},
        {"MTR", "DMT", "DMT", 30000},   {"MTR", "A45", "A45", 300},
        {"MTR", "MTR", "MTR", 30},      {"MTR", "TT", "TT", 3},
        {"C62", "TP", "TP", 300},       {"C62", "HC", "HC", 30},
        {"C62", "T3", "T3", 3},         {"C62", "KGS", "KGS", 6},
        {"MTR", "XYZ", "MTR", 3000},    {"KGM", "", "KGM", 3000},
        {"kgm", "GRM", "kgm", 3000},
    };
    for (const Case& c : cases) {
        for (const char* direction : {"OUT", "out", "GİDEN", "gİden"}) {
            const TBirimMiktar r = BirimCevir(direction, c.unit, c.target, 3000);
            EXPECT_EQ(r.Birim, c.wantUnit)
                << c.unit.toStdString() << "->" << c.target.toStdString();
            EXPECT_DOUBLE_EQ(r.Miktar, c.wantQuantity) << c.unit.toStdString();
        }
    }
}

TEST(CodeRules, BirimCevirUnknownDirection) {
    // Lower-case "giden" upper-cases to GIDEN with a plain I, which is not "GİDEN".
    for (const char* direction : {"giden", "GIDEN", "", "X", "ın"}) {
        EXPECT_EQ(BirimCevir(direction, "C62", "T3", 3000), (TBirimMiktar{"C62", 3000}))
            << direction;
        EXPECT_EQ(BirimCevir(direction, "kg", "", 5), (TBirimMiktar{"kg", 5})) << direction;
    }
}

TEST(CodeRules, PaymentCodes) {
    struct Case {
        QString customer, customs;
    } toCustoms[] = {{"AKR", "12"}, {"akr", "12"}, {"MMK", "1"}, {"FMM", "1"}, {"EMM", "1"},
                     {"PEA", "2"},  {"FPE", "2"},  {"EPE", "2"}, {"IMP", "2"}, {"his", "2"},
                     {"VMK", "3"},  {"BSZ", "7"},  {"FBZ", "7"}, {"EBZ", "7"}, {"CPM", ""},
                     {"SEH", ""},   {"", ""},      {"XYZ", ""},  {" AKR", ""}};
    for (const Case& c : toCustoms)
        EXPECT_EQ(OdemeSekliGumrukKodu(c.customer), c.customs) << c.customer.toStdString();

    struct Back {
        QString customs, customer;
    } toCustomer[] = {{"12", "AKR"}, {"1", "MMK"}, {"2", "IMP"}, {"3", "VMK"},
                      {"7", "BSZ"},  {"", ""},     {"4", ""},    {"01", ""}};
    for (const Back& c : toCustomer)
        EXPECT_EQ(OdemeSekliMusteriKodu(c.customs), c.customer) << c.customs.toStdString();
}

TEST(CodeRules, NakilAracTuruGumrukKodu) {
    struct Case {
        QString in, want;
    } cases[] = {{"001", "5"},  {"0001", "5"}, {"002", "4"},  {"0002", "4"}, {"003", "3"},
                 {"0003", "3"}, {"004", "5"},  {"0004", "5"}, {"005", "5"},  {"0005", "5"},
                 {"006", ""},   {"0006", ""},  {"007", "6"},  {"0007", "6"}, {"008", "4"},
                 {"0008", "4"}, {"1", ""},     {"01", ""},    {"009", ""},   {"00001", ""},
                 {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(NakilAracTuruGumrukKodu(c.in), c.want) << c.in.toStdString();
}

TEST(CodeRules, IhracatBeyaniMi) {
    struct Case {
        QString type, regime;
        bool want;
    } cases[] = {{"EX", "4000", true},  {"IM", "TREX", true},  {"IM", "6121", true},
                 {"", "6123", true},    {"AN", "7200", true},  {"AN", "7272", true},
                 {"", "8100", true},    {"", "9672", true},    {"IM", "4000", false},
                 {"ex", "4000", false}, {"IM", "trex", false}, {"", "", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IhracatBeyaniMi(c.type, c.regime), c.want)
            << c.type.toStdString() << "/" << c.regime.toStdString();
}

TEST(CodeRules, EkKodKarsilastir) {
    const QString all =
        "ABDBG ABDSV AFET AFETG ASKR ATOM BKK50 BM1 BM2 BM3 BM4 BMWHO BTC BYNBK DENTV DIIB DMOTR "
        "DSİ EXBNK FNSFC GK1 GK10 GK10C GK11 GK12 GK168 GK171 GK2 GK3 GK4 GK5A GK5B GK5C GK5D "
        "GK5E GK5F GK7 GK7B GK7D GK8 GK8DI GK9 HAYMF K3167 KD13A KD17G KDG15 KISM KNGRP KOBİ "
        "KOSGB KURYE LİBYA MAPRO MEDA MÜZE MİT NATO1 NATO2 NATO3 NATOS OHAL OLMPT ORMAN OTV1 "
        "PETR1 PETR2 SAĞLK SGKNT SNRMT SSK SVLSV TAMM TARIM TCABD TCMB TSK TUSA1 TUSA2 TUTUN "
        "YABAS YNGOR YTTS2 YTTS3 YTTS4 YTTS5 YTTS6 YTTSV YÖK ZİRAİ İLAÇ1 İLAÇ2";
    const QStringList codes = all.split(' ');
    ASSERT_EQ(codes.size(), 92);
    for (const QString& code : codes) {
        EXPECT_TRUE(EkKodKarsilastir(code, "")) << code.toStdString();
        EXPECT_TRUE(EkKodKarsilastir("XXXX", code)) << code.toStdString();
    }
    for (const char* other : {"", "KITH", "gk1", "DSI", "KOBI", "GK1 ", "GK6", "İLAÇ"})
        EXPECT_FALSE(EkKodKarsilastir(other, "KIHR")) << other;
}

TEST(CodeRules, RejimKoduOlustur) {
    struct Case {
        QString regime, add1, add2, want;
    } cases[] = {
        {"4000", "GK1", "", "4200"},    // rule 1
        {"4000", " GK1 ", "", "4200"},  // trimmed
        {"4071", "", "GK1", "4071"},    // empty first code: second one not asked
        {"4000", "   ", "GK1", "4000"},
        {"4000", "KITH", "TSK", "4200"},  // the second code is special
        {"4000", "KITH", "", "4000"},
        {"5300", "KITH", "", "4000"},  // rule 2
        {"5371", "KITH", "", "4071"},
        {"5100", "KITH", "", "4000"},  // rule 3
        {"6123", "KITH", "", "4000"},
        {"6300", "KITH", "", "4000"},
        {"5171", "KITH", "", "4071"},  // rules 3 then 4
        {"5371", "KIHR", "", "1071"},  // rule 5
        {"3151", "KIHR", "", "1000"},  // rule 6
        {"3153", "KIHR", "", "1000"},
        {"1040", "KIHR", "", "1000"},
        {"2100", "KIHR", "", "1000"},
        {"2300", "KIHR", "", "1000"},
        {"5100", "KIHR", "", "1000"},
        {"1072", "KIHR", "", "1000"},
        {"10721", "KIHR", "", "1000"},  // the first four characters
        {"3152", "KIHR", "", "3152"},
        {"3151", "GIHR", "", "2300"},       // rule 7
        {"5300", "KITH", "YTTSV", "4200"},  // rules 2 then 8
        {"5300", "kith", "", "5300"},       // exact comparison
        {"5300", "KITH ", "", "5300"},
        {"1000", "", "", "1000"},
        {"100012", "", "", "1000"},  // first four characters
        {"40", "GK1", "", "42"},
        {"", "KITH", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RejimKoduOlustur(c.regime, c.add1, c.add2), c.want)
            << c.regime.toStdString() << " " << c.add1.toStdString() << " " << c.add2.toStdString();
}

TEST(CodeRules, IKDV11799Kontrol) {
    const char* listed[] = {"666", "516", "247", "700", "664", "696",
                            "716", "662", "520", "669", "072", "690"};
    for (const char* country : listed) {
        EXPECT_TRUE(IKDV11799Kontrol("", "052", country)) << country;
        EXPECT_TRUE(IKDV11799Kontrol("A.TR 123", country, "052")) << country;
        EXPECT_FALSE(IKDV11799Kontrol("  ", country, "052")) << country;
    }
    EXPECT_FALSE(IKDV11799Kontrol("DOC", "052", "400"));
    EXPECT_FALSE(IKDV11799Kontrol("DOC", "72", "400"));
}

TEST(CodeRules, IKDV11973Kontrol) {
    struct Case {
        QString gtip, origin, tariffOrigin;
        bool want;
    } cases[] = {
        {"8703.23.19.10.00", "400", "052", true},
        {"8703.23.19.10.00", "052", "400", true},
        {"8703.23.19.10.00", "052", "052", false},
        {"2106.10.00.00.00", "400", "", false},
        {"2106.90.98.00.00", "400", "", true},
        {"2106", "400", "", false},
        {"0802.11", "400", "", true},
        {"9022.19.00.00.00", "400", "", true},
        {"9022.14", "400", "", false},
        {"870323191000", "400", "", true},   // dot-less still starts with 8703
        {"210690980000", "400", "", false},  // dot-less misses the 7-character prefixes
        {"", "400", "400", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IKDV11973Kontrol(c.gtip, c.origin, c.tariffOrigin), c.want)
            << c.gtip.toStdString() << " " << c.origin.toStdString();
}
