#include "core/Lookups.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QList>
#include <QSet>
#include <thread>

#include "core/DataModuleFixture.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "support/QtPrint.h"

using namespace ov;
using ov::test::DataModuleTest;

namespace {

TDateTime gun(int y, int m, int d) {
    return TDateTime::fromDate(QDate(y, m, d));
}

class LookupsTest : public DataModuleTest {};

TEST_F(LookupsTest, CountryCodesBothWays) {
    EXPECT_EQ(UlkeKoduGetir(QStringLiteral("DE")), "004");
    EXPECT_EQ(UlkeISOKoduGetir(QStringLiteral("004")), "DE");
    EXPECT_EQ(UlkeKoduGetir(QStringLiteral("XX")), "");
    EXPECT_EQ(UlkeKoduGetir(QString()), "");
    EXPECT_EQ(UlkeISOKoduGetir(QString()), "");
}

TEST_F(LookupsTest, UserNames) {
    const int id =
        t->kullanici(QStringLiteral("ayse"), QStringLiteral("s"), QStringLiteral("AYŞE YILMAZ"));
    EXPECT_EQ(KullaniciLogonAdiGetir(id), "ayse");
    EXPECT_EQ(KullaniciAdiSoyadiGetir(id), "AYŞE YILMAZ");
    EXPECT_EQ(KullaniciAdiSoyadiGetir(id + 1), "");
    EXPECT_EQ(KullaniciLogonAdiGetir(0), "");
}

TEST_F(LookupsTest, AddressFields) {
    const int firma = insert("ADRES", {{"ADI", "ZEV OTOMOTİV"},
                                       {"VERGINO", "1234567890"},
                                       {"FIRMAREFERANS", "O'NEIL"},
                                       {"FATURADOVIZ", "EUR"},
                                       {"CADDE", "Sanayi Cad."},
                                       {"YETKILI2", "Mehmet"},
                                       {"FAKSNO1", "0212"}});
    const int bos = insert("ADRES", {{"ADI", "BOŞ"}, {"VERGINO", "   "}, {"FIRMAREFERANS", "  "}});
    const QString f = QString::number(firma), b = QString::number(bos);

    EXPECT_EQ(AdresAdiGetir(f), "ZEV OTOMOTİV");
    EXPECT_EQ(AdresAdiGetir(firma), "ZEV OTOMOTİV");
    EXPECT_EQ(AdresAdiGetir(QStringLiteral(" %1 ").arg(firma)), "ZEV OTOMOTİV");
    EXPECT_EQ(AdresVergiNoGetir(f), "1234567890");
    EXPECT_EQ(AdresVergiNoGetir(b), "x");  // the row exists, its tax number is blank
    EXPECT_EQ(AdresVergiNoGetir(QStringLiteral("999")), "");
    EXPECT_EQ(AdresFirmaReferansGetir(f), "O'NEIL");
    EXPECT_EQ(AdresFirmaReferansGetir(b), "");
    EXPECT_EQ(AdresFaturaDovizGetir(firma), "EUR");
    EXPECT_EQ(AdresFaturaDovizGetir(bos), "");
    for (const char* id : {"", "abc", "1 OR 1=1"}) {
        EXPECT_EQ(AdresAdiGetir(QLatin1String(id)), "") << id;
        EXPECT_EQ(AdresVergiNoGetir(QLatin1String(id)), "") << id;
    }

    const TAdresBilgileri a = AdresBilgileriGetir(firma);
    EXPECT_EQ(a.ADI, "ZEV OTOMOTİV");
    EXPECT_EQ(a.CADDE, "Sanayi Cad.");
    EXPECT_EQ(a.YETKILI2, "Mehmet");
    EXPECT_EQ(a.FAKSNO1, "0212");
    EXPECT_EQ(a.FIRMAREFERANS, "O'NEIL");
    EXPECT_EQ(AdresBilgileriGetir(999), TAdresBilgileri{});
}

TEST_F(LookupsTest, AddressIdOfAReference) {
    const int ilk = t->adres(QStringLiteral("A"), QStringLiteral("REF1"));
    t->adres(QStringLiteral("B"), QStringLiteral("REF1"));
    EXPECT_EQ(AdresIDGetir(QStringLiteral("REF1")), ilk);
    EXPECT_EQ(AdresIDGetir(QStringLiteral("YOK")), 0);
    EXPECT_EQ(AdresIDGetir(QString()), 0);
    EXPECT_EQ(AdresIDGetir(QStringLiteral("' OR ''='")), 0);
}

TEST_F(LookupsTest, CodeNames) {
    insert("BANKALAR", {{"KODU", "9910"}, {"ADI", "ZİRAAT"}, {"SUBE", "MERKEZ"}});
    insert("BANKALAR", {{"KODU", "9912"}, {"ADI", "HALK"}});
    insert("EKKODLAR", {{"KODU", "E1"}, {"ADI", "EK KOD BİR"}});
    struct Case {
        const char* tablo;
        const char* kod;
        bool bulundu;
        const char* ad;
    };
    const Case cases[] = {
        {"OLCUBIRIMLERI", "KGM", true, "KİLOGRAM"},
        {"OLCUBIRIMLERI", "XYZ", false, ""},
        {"OLCUBIRIMLERI", "", true, ""},  // an empty code counts as found
        {"BANKALAR", "9910", true, "ZİRAAT MERKEZ"},
        {"BANKALAR", "9912", true, "HALK "},  // the branch empty: the name and one space
        {"EKKODLAR", "E1", true, "E1"},
        {"ULKELER", "' OR 1=1 --", false, ""},
    };
    for (const Case& c : cases) {
        bool bulundu = !c.bulundu;
        EXPECT_EQ(KodAdiGetir(QLatin1String(c.tablo), QString::fromUtf8(c.kod), bulundu),
                  QString::fromUtf8(c.ad))
            << c.tablo << " " << c.kod;
        EXPECT_EQ(bulundu, c.bulundu) << c.tablo << " " << c.kod;
    }
    EXPECT_THROW(KodAdiGetir(QStringLiteral("ULKELER; DROP TABLE ADRES"), QStringLiteral("1")),
                 DbError);
    EXPECT_THROW(KodAdiGetir(QStringLiteral("YOKTABLO"), QStringLiteral("1")), DbError);
}

TEST_F(LookupsTest, ALookupWhileTheSharedQueryIsHeldLeavesItOpen) {
    const int firma = t->adres(QStringLiteral("ZEV"));
    Dataset& q = *dm->QryGenel;
    q.setConnection(dm->TesnarDB.get());
    q.setSql(QStringLiteral("SELECT KODU FROM OLCUBIRIMLERI ORDER BY KODU"));
    q.open();
    q.next();
    const QString ikinci = q.fieldByName(QStringLiteral("KODU")).asString();

    EXPECT_EQ(AdresAdiGetir(firma), "ZEV");
    ASSERT_TRUE(q.active());
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_EQ(q.fieldByName(QStringLiteral("KODU")).asString(), ikinci);
    q.close();
}

TEST_F(LookupsTest, NextPreDeclarationNumber) {
    EXPECT_EQ(YeniOnBeyannameNo(2024), 1);
    EXPECT_EQ(YeniOnBeyannameNo(2024), 2);  // the first one was handed out

    insert("OV_OnBeyanname", {{"OnBeyannameYili", 2025}, {"OnBeyannameNo", 41}});
    insert("OV_OnBeyanname", {{"OnBeyannameYili", 2025}, {"OnBeyannameNo", 7}});
    insert("OV_OnBeyanname", {{"OnBeyannameYili", 2023}, {"OnBeyannameNo", 90}});
    EXPECT_EQ(YeniOnBeyannameNo(2025), 42);

    // A number saved above the counter (typed or copied in) moves the counter past it.
    insert("OV_OnBeyanname", {{"OnBeyannameYili", 2025}, {"OnBeyannameNo", 60}});
    EXPECT_EQ(YeniOnBeyannameNo(2025), 61);
    EXPECT_EQ(YeniOnBeyannameNo(2024), 3);
}

TEST_F(LookupsTest, NextPreDeclarationNumberTwoWorkstationsAlternating) {
    auto ikinci = Connection::sqlite(t->path());
    ikinci->open();
    QList<int> numaralar;
    for (int i = 0; i < 5; ++i) {
        numaralar << YeniOnBeyannameNo(2026);
        numaralar << YeniOnBeyannameNo(2026, *ikinci);
    }
    EXPECT_EQ(numaralar, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(LookupsTest, NextPreDeclarationNumberTwoWorkstationsAtOnce) {
    constexpr int kHer = 40;
    const QString yol = t->path();
    QList<int> a, b;
    auto istasyon = [&yol](QList<int>& sonuc) {
        auto c = Connection::sqlite(yol);
        c->open();
        for (int i = 0; i < kHer; ++i)
            sonuc << YeniOnBeyannameNo(2027, *c);
        c->close();
    };
    std::thread t1(istasyon, std::ref(a));
    std::thread t2(istasyon, std::ref(b));
    t1.join();
    t2.join();
    QSet<int> hepsi;
    for (int n : a + b)
        hepsi.insert(n);
    EXPECT_EQ(hepsi.size(), 2 * kHer);
    EXPECT_EQ(*std::max_element(hepsi.begin(), hepsi.end()), 2 * kHer);
}

TEST_F(LookupsTest, DollarRatesOfADay) {
    t->kur(QStringLiteral("2024-03-04"), 31.5, 31.7, 34.1, 34.3);
    EXPECT_DOUBLE_EQ(DolarAlisKuru(gun(2024, 3, 4)), 31.5);
    EXPECT_DOUBLE_EQ(DolarSatisKuru(TDateTime(gun(2024, 3, 4).days() + 0.75)), 31.7);
    EXPECT_DOUBLE_EQ(DolarAlisKuru(gun(2024, 3, 5)), 0.0);
    EXPECT_DOUBLE_EQ(DolarSatisKuru(gun(2024, 3, 3)), 0.0);
}

TEST_F(LookupsTest, UserFirmFilter) {
    const int tek = t->kullanici(QStringLiteral("tek"), QStringLiteral("s"));
    const int iki = t->kullanici(QStringLiteral("iki"), QStringLiteral("s"));
    const int hic = t->kullanici(QStringLiteral("hic"), QStringLiteral("s"));
    const int f1 = t->adres(QStringLiteral("F1")), f2 = t->adres(QStringLiteral("F2")),
              f3 = t->adres(QStringLiteral("F3"));
    insert("OV_KullaniciFirma", {{"KullaniciID", tek}, {"FirmaID", f2}});
    insert("OV_KullaniciFirma", {{"KullaniciID", iki}, {"FirmaID", f1}});
    insert("OV_KullaniciFirma", {{"KullaniciID", iki}, {"FirmaID", f3}});

    EXPECT_TRUE(KullaniciFirmaYetkisiVar(tek));
    EXPECT_FALSE(KullaniciFirmaYetkisiVar(hic));
    EXPECT_EQ(KullaniciFirmaFiltresi(hic), TSqlKosul{});
    EXPECT_EQ(KullaniciFirmaFiltresi(tek), (TSqlKosul{"(FirmaID IN (?))", {f2}}));
    EXPECT_EQ(KullaniciFirmaFiltresi(iki, QStringLiteral("F.FirmaID")),
              (TSqlKosul{"(F.FirmaID IN (?, ?))", {f1, f3}}));
    EXPECT_THROW(KullaniciFirmaFiltresi(iki, QStringLiteral("1=1) OR (FirmaID")), DbError);

    for (int f : {f1, f2, f3})
        insert("OV_Fatura", {{"FirmaID", f}});
    const TSqlKosul k = KullaniciFirmaFiltresi(iki);
    EXPECT_EQ(
        t->db().scalar(QStringLiteral("SELECT COUNT(*) FROM OV_Fatura WHERE 1 = 1 AND ") + k.sql,
                       k.params),
        2);
}

TEST_F(LookupsTest, FirmBanks) {
    const int f = t->adres(QStringLiteral("F"));
    insert("OV_FirmaBanka", {{"FirmaID", f}, {"BankaKodu", "0010"}});
    EXPECT_TRUE(FirmaBankaVar(f));
    EXPECT_FALSE(FirmaBankaVar(f + 1));
}

TEST_F(LookupsTest, BoomBalance) {
    const int firma = t->adres(QStringLiteral("F")), baska = t->adres(QStringLiteral("B"));
    auto tesnarSatiri = [&](int alici, const char* beyanTuru, const char* rejim, bool boom,
                            double adet) {
        const int dosya = insert(
            "DOSYALAR", {{"ALICIADRESID", alici}, {"BEYANTURU", beyanTuru}, {"REJIMKODU", rejim}});
        const int kalem = insert("KALEMLER", {{"DOSYAID", dosya}});
        insert("KALEMDIGER",
               {{"KALEMID", kalem}, {"STOKKODU", "P-1"}, {"BOOM", boom}, {"STOKPARCAADETI", adet}});
    };
    tesnarSatiri(firma, "IM", "4000", true, 2);
    tesnarSatiri(firma, "EX", "TRIM", true, 1);
    tesnarSatiri(firma, "EX", "1000", true, 50);   // not an import
    tesnarSatiri(firma, "IM", "4000", false, 50);  // not a BOOM line
    tesnarSatiri(baska, "IM", "4000", true, 50);   // another buyer

    TBOOMBakiye b;
    EXPECT_FALSE(BOOMParcaBakiye(firma, QStringLiteral("P-1"), b));
    EXPECT_EQ(b, (TBOOMBakiye{0, 0, 3, -3}));

    insert("OV_BOOM", {{"FIRMAID", firma}, {"ParcaKodu", "P-1"}, {"Miktar", 6}});
    insert("OV_BOOM", {{"FIRMAID", firma}, {"ParcaKodu", "P-1"}, {"Miktar", 4}});
    insert("OV_BOOM", {{"FIRMAID", baska}, {"ParcaKodu", "P-1"}, {"Miktar", 100}});
    insert("OV_BOOMProcess", {{"FIRMAID", firma}, {"ParcaKodu", "P-1"}, {"Miktar", 2}});
    EXPECT_TRUE(BOOMParcaBakiye(firma, QStringLiteral("P-1"), b));
    EXPECT_EQ(b, (TBOOMBakiye{10, 2, 3, 5}));

    EXPECT_FALSE(BOOMParcaBakiye(firma, QStringLiteral("P-2"), b));
    EXPECT_EQ(b, TBOOMBakiye{});
}

TEST_F(LookupsTest, PreferentialOriginWithinTheValidityPeriod) {
    const int firma = t->adres(QStringLiteral("F"));
    insert("OV_TedarikciBeyan", {{"FIRMAID", firma},
                                 {"GondericiFirmaReferansNo", "SND"},
                                 {"ParcaKodu", "P-1"},
                                 {"TercihliMenseiUlkeKodu", "004"},
                                 {"SureBaslangicTarihi", "2024-01-01 00:00:00.000"},
                                 {"SureBitisTarihi", "2024-12-31 00:00:00.000"}});
    auto mensei = [&](int f, const char* ref, const char* parca, TDateTime tarih) {
        return TercihliMenseiGetir(f, QLatin1String(ref), QLatin1String(parca), tarih);
    };
    EXPECT_EQ(mensei(firma, "SND", "P-1", gun(2024, 1, 1)), "004");
    EXPECT_EQ(mensei(firma, "SND", "P-1", TDateTime(gun(2024, 12, 31).days() + 0.9)), "004");
    EXPECT_EQ(mensei(firma, "SND", "P-1", gun(2025, 1, 1)), "");
    EXPECT_EQ(mensei(firma, "SND", "P-1", gun(2023, 12, 31)), "");
    EXPECT_EQ(mensei(firma, "XXX", "P-1", gun(2024, 6, 1)), "");
    EXPECT_EQ(mensei(0, "SND", "P-1", gun(2024, 6, 1)), "");
    EXPECT_EQ(mensei(firma, "", "P-1", gun(2024, 6, 1)), "");
    EXPECT_EQ(mensei(firma, "SND", "P-1", TDateTime()), "");
}

TEST_F(LookupsTest, ExpenseFirm) {
    insert("FTMASRAFFIRMA",
           {{"KOD1", "M1"}, {"ADI", "LOJİSTİK"}, {"VERGIDAIRESI", "KADIKÖY"}, {"VERGINO", "9"}});
    TMasrafFirma f{"eski", "eski", "eski"};
    EXPECT_TRUE(MasrafFirmaGetir(QStringLiteral("M1"), f));
    EXPECT_EQ(f, (TMasrafFirma{"LOJİSTİK", "KADIKÖY", "9"}));
    EXPECT_FALSE(MasrafFirmaGetir(QStringLiteral("M2"), f));
    EXPECT_EQ(f, TMasrafFirma{});
    f = {"eski", "eski", "eski"};
    EXPECT_FALSE(MasrafFirmaGetir(QString(), f));
    EXPECT_EQ(f, TMasrafFirma{});
}

}  // namespace
