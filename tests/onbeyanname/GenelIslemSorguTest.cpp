#include "onbeyanname/GenelIslemSorgu.h"

#include <gtest/gtest.h>

#include "onbeyanname/EkAtrRaporu.h"
#include "onbeyanname/OnBeyannameFixture.h"
#include "platform/db/Dataset.h"
#include "support/QtPrint.h"

using namespace ov;
using ov::test::OnBeyannameTest;

namespace {

TGenelIslemKriterleri aralik() {
    TGenelIslemKriterleri k;
    k.Baslangic = QDate(2026, 12, 1);
    k.Bitis = QDate(2026, 12, 27);
    return k;
}

const QVariantList kTarihler{QDateTime(QDate(2026, 12, 1), QTime(0, 0)),
                             QDateTime(QDate(2026, 12, 28), QTime(0, 0))};

TEST(GenelIslemSorgusu, WhereBuilderTable) {
    struct Durum {
        const char* ad;
        std::function<void(TGenelIslemKriterleri&)> doldur;
        const char* kosullar;  // what follows the date condition
        QVariantList degerler;
    };
    const Durum durumlar[] = {
        {"dates only",
         [](auto&) {},
         " AND OVF.Kapatildi = 0\nORDER BY D.TESCILNO,K.KALEMSIRANO",
         {}},
        {"three regimes, one per line",
         [](auto& k) { k.OnBeyannameRejimleri = " 4000\n4010 \n5100"; },
         " AND (OVOB.RejimKodu IN (?, ?, ?))\n"
         " AND OVF.Kapatildi = 0\nORDER BY D.TESCILNO,K.KALEMSIRANO",
         {"4000", "4010", "5100"}},
        {"a trailing empty line is an empty code",
         [](auto& k) { k.KalemRejimleri = "4000\n"; },
         " AND (OVOBK.RejimKodu IN (?, ?))\n"
         " AND OVF.Kapatildi = 0\nORDER BY D.TESCILNO,K.KALEMSIRANO",
         {"4000", ""}},
        {"a blank box counts not",
         [](auto& k) { k.ParcaKodlari = " \n \n"; },
         " AND OVF.Kapatildi = 0\nORDER BY D.TESCILNO,K.KALEMSIRANO",
         {}},
        {"every criterion in order, part code first",
         [](auto& k) {
             k.ParcaKodlari = "P-1";
             k.GTIP = " 8708.99 ";
             k.TescilNo = "26340100IM000001";
             k.IthalatNo = "IT-1' OR '1'='1";
             k.OnBeyannameRejimleri = "4000";
             k.KalemRejimleri = "4000";
             k.SatirSiralama = 1;
         },
         " AND (OVOB.RejimKodu IN (?))\n AND (OVOBK.RejimKodu IN (?))\n AND (OVFK.ParcaKodu IN "
         "(?))\n"
         " AND K.GTIP = ?\n AND D.TESCILNO = ?\n AND OVF.IthalatNo = ?\n"
         " AND OVF.Kapatildi = 0\nORDER BY OVFK.ParcaKodu,D.TESCILNO,K.KALEMSIRANO",
         {"4000", "4000", "P-1", "8708.99", "26340100IM000001", "IT-1' OR '1'='1"}},
        // Kept the other way round: ticked limits the list to approved invoices.
        {"Onaysız ticked",
         [](auto& k) { k.OnaysizFaturalariGoster = true; },
         " AND OVF.Onaylandi = 1\n AND OVF.Kapatildi = 0\nORDER BY D.TESCILNO,K.KALEMSIRANO",
         {}},
        {"Kapalı ticked",
         [](auto& k) { k.KapaliFaturalariGoster = true; },
         "ORDER BY D.TESCILNO,K.KALEMSIRANO",
         {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        TGenelIslemKriterleri k = aralik();
        d.doldur(k);
        const TSqlKosul s = GenelIslemSorgusu(k);
        ASSERT_TRUE(s.sql.startsWith(GenelIslemSorguSecimi()));
        EXPECT_EQ(s.sql.mid(GenelIslemSorguSecimi().size()),
                  QStringLiteral("WHERE D.TESCILTARIHI >= ? AND D.TESCILTARIHI < ?\n") +
                      QString::fromUtf8(d.kosullar));
        EXPECT_EQ(s.params, kTarihler + d.degerler);
    }
}

TEST(GenelIslemSorgusu, OnlyASuperUserMayQueryByDatesAlone) {
    TGenelIslemKriterleri k = aralik();
    k.GTIP = "   ";
    EXPECT_EQ(GenelIslemSorguReddi(k, 0),
              "HATA: Tarih aralığı dışında en az bir kriter belirtilmek zorundadır! Sorgulama "
              "yapılamaz.");
    EXPECT_EQ(GenelIslemSorguReddi(k, 2).has_value(), true);
    EXPECT_FALSE(GenelIslemSorguReddi(k, 1));
    for (QString TGenelIslemKriterleri::*alan :
         {&TGenelIslemKriterleri::OnBeyannameRejimleri, &TGenelIslemKriterleri::KalemRejimleri,
          &TGenelIslemKriterleri::ParcaKodlari, &TGenelIslemKriterleri::GTIP,
          &TGenelIslemKriterleri::TescilNo, &TGenelIslemKriterleri::IthalatNo}) {
        TGenelIslemKriterleri d = aralik();
        d.*alan = "X";
        EXPECT_FALSE(GenelIslemSorguReddi(d, 0));
    }
}

TEST(EkAtrRaporuSorgusu, WhereBuilderTable) {
    struct {
        const char* ad;
        bool kayit;
        std::array<bool, kATRTurSayisi> turler;
        const char* atrNo;
        const char* kosul;
        const char* sira;
    } const durumlar[] = {
        {"defaults",
         false,
         {false, true, true, true, false},
         "",
         "(F.ATROrjinalKopya = 1 OR F.ATROrjinalKopya = 2 OR F.ATROrjinalKopya = 3)",
         "F.FaturaTarihi"},
        {"only Yok",
         false,
         {false, false, false, false, true},
         "",
         "(F.ATROrjinalKopya = 4)",
         "F.FaturaTarihi"},
        {"all five by record time",
         true,
         {true, true, true, true, true},
         " a-1 ",
         "(F.ATROrjinalKopya = 0 OR F.ATROrjinalKopya = 1 OR F.ATROrjinalKopya = 2 OR "
         "F.ATROrjinalKopya = 3 OR F.ATROrjinalKopya = 4)",
         "F.KayitZamani"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        TEkAtrKriterleri k;
        k.Baslangic = QDate(2026, 12, 1);
        k.Bitis = QDate(2026, 12, 27);
        k.KayitTarihi = d.kayit;
        k.AliciFirmaID = 42;
        k.Turler = d.turler;
        k.ATRNo = QString::fromUtf8(d.atrNo);
        const TSqlKosul s = EkAtrRaporuSorgusu(k);
        const QString alan = QString::fromUtf8(d.sira);
        QString beklenen = QStringLiteral("WHERE ") + alan + " >= ? AND " + alan +
                           " < ?\nAND F.AliciID = ?\nAND " + QString::fromUtf8(d.kosul) + "\n";
        QVariantList degerler = kTarihler + QVariantList{42};
        if (*d.atrNo) {
            beklenen += "AND F.ATRNo = ?\n";
            degerler << QString::fromUtf8(d.atrNo).trimmed();
        }
        beklenen += "ORDER BY\n" + alan;
        EXPECT_TRUE(s.sql.endsWith(beklenen)) << s.sql.toStdString();
        EXPECT_TRUE(s.sql.startsWith("SELECT F.FaturaID,F.FaturaTipi,"));
        EXPECT_EQ(s.params, degerler);
    }
}

TEST(EkAtrRaporuSorgusu, RefusalsAndKindTexts) {
    TEkAtrKriterleri k;
    EXPECT_EQ(EkAtrRaporuReddi(k)->mesaj, "HATA: Alıcı Firma seçimi yapılmamış!");
    EXPECT_EQ(EkAtrRaporuReddi(k)->odak, TEkAtrReddi::Odak::Alici);
    k.AliciFirmaID = 5;
    EXPECT_FALSE(EkAtrRaporuReddi(k));
    k.Turler = {};
    EXPECT_EQ(EkAtrRaporuReddi(k)->mesaj,
              "HATA: Sorgulaması yapılacak ATR Orjinal/Kopya vs. türleri seçilmemiş!");
    EXPECT_EQ(EkAtrRaporuReddi(k)->odak, TEkAtrReddi::Odak::Turler);
    const char* metinler[] = {"Belirlenmemiş", "Orjinal", "Kopya", "GNDX", "Yok"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ATROrjinalKopyaMetni(i), QString::fromUtf8(metinler[i]));
    EXPECT_EQ(ATROrjinalKopyaMetni(5), "");
    EXPECT_EQ(ATROrjinalKopyaMetni(-1), "");
}

class GenelIslemVeriTest : public OnBeyannameTest {
protected:
    // A pre-declaration line matched to a part row of a file registered on `tescil`, with two
    // receipts carrying the file's registration number.
    int hazirla(const QString& tescilNo, const QDateTime& tescil, NamedValues faturaEk = {}) {
        const int dosya =
            insert("DOSYALAR", {{"BEYANTURU", "IM"},
                                {"REJIMKODU", "4000"},
                                {"TESCILNO", tescilNo},
                                {"TESCILTARIHI", tescil.toString("yyyy-MM-dd HH:mm:ss.zzz")},
                                {"DOSYAYIL", 2026},
                                {"DOSYANO", 12}});
        const int k = insert(
            "KALEMLER", {{"DOSYAID", dosya}, {"GTIP", "8708.99.97.90.00"}, {"KALEMSIRANO", 1}});
        const int kd = insert("KALEMDIGER", {{"KALEMID", k}, {"STOKKODU", "P-1"}});
        // As the invoice form writes a new invoice: not closed.
        NamedValues ek{{"Kapatildi", false}};
        ek += faturaEk;
        const int f = fatura(QStringLiteral("F-") + tescilNo, ek);
        const int fk = kalem(f, 1, {{"ParcaKodu", "P-1"}});
        const int ob = insert("OV_OnBeyanname", {{"FirmaID", firma}, {"RejimKodu", "4000"}});
        return insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob},
                                              {"FaturaKalemID", fk},
                                              {"BeyannameKalemDigerID", kd},
                                              {"RejimKodu", "4000"}});
    }
    std::unique_ptr<Dataset> ac(const TGenelIslemKriterleri& k) {
        const TSqlKosul s = GenelIslemSorgusu(k);
        auto q = std::make_unique<Dataset>(dm->TesnarDB.get());
        q->setSql(s.sql);
        q->setParams(s.params);
        q->open();
        return q;
    }
};

TEST_F(GenelIslemVeriTest, TheFullStatementRunsWithItsHeadings) {
    hazirla(QStringLiteral("26340100IM000001"), QDateTime(QDate(2026, 12, 27), QTime(23, 59, 30)));
    const auto sorgu = ac(aralik());
    Dataset& q = *sorgu;
    ASSERT_EQ(q.recordCount(), 1);
    ASSERT_EQ(q.fieldCount(), kGenelIslemSutunSayisi);
    EXPECT_EQ(q.field(0).fieldName(), "FATURA GUID");
    EXPECT_EQ(q.field(kGenelIslemSutunSayisi - 1).fieldName(), "Kapatildi");
    EXPECT_EQ(q.field(kGenelIslemSutunSayisi - 2).fieldName(), "Onaylandi");
    QStringList adlar;
    for (int i = 0; i < q.fieldCount(); ++i)
        adlar << q.field(i).fieldName();
    EXPECT_EQ(adlar.count("FATURA TUTARI"), 2);
    EXPECT_EQ(adlar.count("BANKA KODU"), 2);
    EXPECT_EQ(q.fieldByName("FATURA NO").asString(), "F-26340100IM000001");
    EXPECT_EQ(q.fieldByName("TESCİL NO").asString(), "26340100IM000001");
    EXPECT_EQ(q.fieldByName("KALEM GTİP").asString(), "8708.99.97.90.00");
    EXPECT_EQ(q.fieldByName("FAT.BEDELSİZ").asString(), "");
}

TEST_F(GenelIslemVeriTest, TwoReceiptsWithOneRegistrationNumberGiveTwoRows) {
    hazirla(QStringLiteral("26340100IM000001"), QDateTime(QDate(2026, 12, 5), QTime(10, 0)));
    insert("FTDEKONT", {{"FTDTESCILNO", "26340100IM000001"}, {"FTDSIRANO", 1}});
    insert("FTDEKONT", {{"FTDTESCILNO", "26340100IM000001"}, {"FTDSIRANO", 2}});
    const auto sorgu = ac(aralik());
    Dataset& q = *sorgu;
    EXPECT_EQ(q.recordCount(), 2);
}

TEST_F(GenelIslemVeriTest, ClosedAndUnapprovedBoxesInBothStates) {
    const QDateTime gun(QDate(2026, 12, 5), QTime(10, 0));
    hazirla("ACIK-ONAYLI", gun, {{"Onaylandi", true}, {"Kapatildi", false}});
    hazirla("ACIK-ONAYSIZ", gun, {{"Onaylandi", false}, {"Kapatildi", false}});
    hazirla("KAPALI-ONAYLI", gun, {{"Onaylandi", true}, {"Kapatildi", true}});
    hazirla("ARALIK-DISI", QDateTime(QDate(2026, 11, 30), QTime(23, 0)));
    struct {
        bool kapali, onaysiz;
        QStringList tescil;
    } const durumlar[] = {
        {false, false, {"ACIK-ONAYLI", "ACIK-ONAYSIZ"}},
        {true, false, {"ACIK-ONAYLI", "ACIK-ONAYSIZ", "KAPALI-ONAYLI"}},
        {false, true, {"ACIK-ONAYLI"}},
        {true, true, {"ACIK-ONAYLI", "KAPALI-ONAYLI"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.kapali) + std::to_string(d.onaysiz));
        TGenelIslemKriterleri k = aralik();
        k.KapaliFaturalariGoster = d.kapali;
        k.OnaysizFaturalariGoster = d.onaysiz;
        const auto sorgu = ac(k);
        Dataset& q = *sorgu;
        QStringList bulunan;
        for (q.first(); !q.eof(); q.next())
            bulunan << q.fieldByName("TESCİL NO").asString();
        EXPECT_EQ(bulunan, d.tescil);
    }
}

}  // namespace
