#include <gtest/gtest.h>

#include "boom/ParcaVergiRaporu.h"
#include "core/DataModuleFixture.h"
#include "core/OkumaSorgusu.h"
#include "support/QtPrint.h"

namespace {

ov::Currency tl(const char* metin) {
    // Exact decimal text, so the amounts carry no binary fraction.
    const QString s = QString::fromLatin1(metin);
    const bool eksi = s.startsWith(QLatin1Char('-'));
    const QStringList p = s.mid(eksi ? 1 : 0).split(QLatin1Char('.'));
    qint64 raw = p.at(0).toLongLong() * 10000;
    if (p.size() > 1)
        raw += p.at(1).leftJustified(4, QLatin1Char('0')).toLongLong();
    return ov::Currency::fromRaw(eksi ? -raw : raw);
}

TVergi vergi(const char* kod, const char* tutar, const char* tipi = "P") {
    TVergi v;
    v.KalemSira = 1;
    v.VergiKodu = QString::fromLatin1(kod);
    v.Aciklama = QStringLiteral("Vergi ") + v.VergiKodu;
    v.Matrah = tl("1000");
    v.Oran = 10;
    v.Tutar = tl(tutar);
    v.Tipi = QString::fromLatin1(tipi);
    return v;
}

}  // namespace

// A line's tax over its parts in order: each part's share rounded once to cents; a remainder
// below 0.40 goes to the part after which it is left, and only to it.
TEST(ParcaVergiPaylari, SharesInOrderWithTheSmallRemainderGivenOnce) {
    struct Durum {
        const char* ad;
        const char* tutar;
        const char* kalem;
        QList<const char*> parcalar;
        QList<const char*> beklenen;
    };
    const Durum durumlar[] = {
        {"30 and 70", "100.00", "100", {"30", "70"}, {"30.00", "70.00"}},
        {"thirds", "100.00", "3", {"1", "1", "1"}, {"33.33", "33.33", "33.34"}},
        {"2/3 and 1/3", "10.00", "3", {"2", "1"}, {"6.67", "3.33"}},
        {"one part", "12.34", "5", {"5"}, {"12.34"}},
        // 0.25 is left after the first half: it goes to that part; the second takes its 0.25
        // back so the line still adds up to 0.50.
        {"remainder below 0.40 before the last part", "0.50", "2", {"1", "1"}, {"0.50", "0.00"}},
        {"line amount 0", "100.00", "0", {"0", "0"}, {"0.00", "0.00"}},
        {"half cent to even", "10.25", "10", {"1", "9"}, {"1.02", "9.23"}},
    };
    for (const Durum& d : durumlar) {
        const TVergiler vergiler = {vergi("40", d.tutar)};
        TRaporKalanVergiler kalan;
        kalan.Ekle(vergiler.at(0));
        QList<ov::Currency> paylar;
        for (const char* p : d.parcalar) {
            const TVergiler pay = ParcaVergiPaylari(vergiler, kalan, tl(p), tl(d.kalem));
            ASSERT_EQ(pay.size(), 1) << d.ad;
            EXPECT_EQ(pay.at(0).Matrah, tl("1000")) << d.ad;  // the base is not split
            paylar << pay.at(0).Tutar;
        }
        QList<ov::Currency> beklenen;
        for (const char* b : d.beklenen)
            beklenen << tl(b);
        EXPECT_EQ(paylar, beklenen) << d.ad;
    }
}

TEST(TRaporKalanVergiler, TheTypeIsPartOfTheKey) {
    TRaporKalanVergiler k;
    k.Ekle(vergi("40", "100", "P"));
    k.Ekle(vergi("40", "10", "B"));
    TVergi ikinci = vergi("40", "5", "P");
    ikinci.Aciklama = QStringLiteral("başka");
    k.Ekle(ikinci);
    ASSERT_EQ(k.liste().size(), 2);
    EXPECT_EQ(k.Ver(1, "40", "P").Tutar, tl("105"));
    EXPECT_EQ(k.Ver(1, "40", "P").Aciklama, QStringLiteral("Vergi 40"));
    EXPECT_EQ(k.Ver(1, "40", "B").Tutar, tl("10"));
    k.Dus(1, "40", tl("3"), "B");
    EXPECT_EQ(k.Ver(1, "40", "B").Tutar, tl("7"));
    EXPECT_EQ(k.Ver(1, "40", "P").Tutar, tl("105"));
    EXPECT_EQ(k.Ver(2, "40", "P").Tutar, ov::Currency());
    EXPECT_EQ(k.Ver(1, "40", "X").Tutar, ov::Currency());
}

TEST(KdvPaylari, NonDeductibleShareOfThePartAndTheRest) {
    const TKdvPaylari p = KdvPaylari(tl("250"), tl("200"), tl("25"), tl("100"));
    EXPECT_EQ(p.KalemIndirilemeyecek, tl("200.00"));
    EXPECT_EQ(p.ParcaIndirilemeyecek, tl("50.00"));
    EXPECT_EQ(p.ParcaIndirilebilir, tl("200.00"));
    const TKdvPaylari sifir = KdvPaylari(tl("0"), tl("200"), tl("25"), tl("0"));
    EXPECT_EQ(sifir.ParcaIndirilemeyecek, ov::Currency());
}

TEST(VergiGrubu, CodesOfEachItem) {
    const struct {
        int item;
        const char* kod;
        bool icinde;
    } durumlar[] = {
        {0, "59", true},  {0, "46", true},  {0, "39", false}, {1, "39", true},  {1, "38", true},
        {1, "59", false}, {2, "59", true},  {2, "46", true},  {2, "39", true},  {2, "38", true},
        {2, "40", false}, {3, "10", true},  {3, "40", false}, {4, "40", true},  {4, "10", false},
        {5, "52", true},  {6, "60", true},  {6, "52", false}, {7, "991", true}, {7, "99", false},
        {8, "40", true},  {8, "777", true},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(VergiGrubunda(d.item, QString::fromLatin1(d.kod)), d.icinde)
            << d.item << " " << d.kod;
}

TEST(MasrafOrani, FirstExpenseOfTheCodeWithARealAmount) {
    auto masraf = [](const char* kod, const char* tutar, const char* reel) {
        TOVFaturaMasraf m;
        m.Kodu = QString::fromUtf8(kod);
        m.Tutari = tl(tutar);
        m.ReelBelgeTutari = tl(reel);
        return m;
    };
    const TOVFaturaMasraflarType liste = {
        masraf("NAVLUN", "100", "0"), masraf("SİGORTA", "50", "40"), masraf("NAVLUN", "200", "150"),
        masraf("NAVLUN", "100", "100")};
    EXPECT_EQ(MasrafOrani(liste, QStringLiteral("NAVLUN")), 0.75);
    EXPECT_EQ(MasrafOrani(liste, QStringLiteral("SİGORTA")), 0.8);
    EXPECT_EQ(MasrafOrani({}, QStringLiteral("NAVLUN")), 0.0);
    // A real amount against a declared 0 has no ratio.
    EXPECT_EQ(MasrafOrani({masraf("NAVLUN", "0", "10")}, QStringLiteral("NAVLUN")), std::nullopt);
}

namespace {

// One report row as written, the columns a test looks at.
struct TYazilan {
    QString BeyannameNo;
    int KalemSiraNo = 0;
    QString ParcaNo;
    QString VergiKodu;
    QString VergiTipi;
    QVariant VergiTutar;
    QVariant KalemTutari;
    QVariant ParcaTutari;
    QVariant ParcaNavlun;
    QVariant ParcaReelNavlun;
    QVariant KalemIndirilemeyecek;
    QVariant ParcaIndirilemeyecek;
    QVariant ParcaIndirilebilir;
    QString IhracatciBeyanNo;
    QString FaturaNo;
    QString Tedarikci;
};

class ParcaVergiRaporuTest : public ov::test::DataModuleTest {
protected:
    int dosya(const char* tescilNo, const char* beyanTuru, const char* rejim = "4000",
              const char* tarih = "2024-03-15 00:00:00.000") {
        return insert("DOSYALAR", {{"TESCILNO", tescilNo},
                                   {"BEYANTURU", beyanTuru},
                                   {"REJIMKODU", rejim},
                                   {"TESCILTARIHI", tarih}});
    }
    int kalem(int dosyaID, int sira, double tutar, double navlun = 0) {
        return insert("KALEMLER", {{"DOSYAID", dosyaID},
                                   {"KALEMSIRANO", sira},
                                   {"FATURATUTARI", tutar},
                                   {"FATURADK", "EUR"},
                                   {"NAVLUNTUTARI", navlun},
                                   {"NAVLUNDK", "EUR"},
                                   {"GTIP", "8708.30.91.00.19"},
                                   {"MENSEIULKEKODU", "052"}});
    }
    // A part; linked to a new pre-declaration line of firm `firma` unless `firma` is 0.
    int parca(int kalemID, double tutar, const char* kod, int firma = 7, int faturaKalem = 0) {
        const int kd = insert("KALEMDIGER",
                              {{"KALEMID", kalemID}, {"FATURATUTARI", tutar}, {"STOKKODU", kod}});
        if (firma != 0) {
            const int ob = insert("OV_OnBeyanname", {{"FirmaID", firma}});
            insert("OV_OnBeyannameKalem",
                   {{"OnBeyannameID", ob},
                    {"BeyannameKalemDigerID", kd},
                    {"FaturaKalemID", faturaKalem ? QVariant(faturaKalem) : QVariant()},
                    {"BtutKG", 12.5},
                    {"NetKG", 10}});
        }
        return kd;
    }
    void vergi(int kalemID, const char* kod, double tutar, const char* tipi = "P") {
        insert("KALEMGIDENVERGILER", {{"KALEMID", kalemID},
                                      {"VERGIKODU", kod},
                                      {"ACIKLAMA", QStringLiteral("Vergi ") + QLatin1String(kod)},
                                      {"VERGIMATRAHI", 1000},
                                      {"ORAN", 20},
                                      {"MIKTAR", tutar},
                                      {"TIPI", tipi}});
    }
    TParcaVergiKriteri kriter(int vergiGrubu = 8, int tur = 4) {
        TParcaVergiKriteri k;
        k.Baslangic = QDate(2024, 3, 1);
        k.Bitis = QDate(2024, 3, 31);
        k.VergiGrubu = vergiGrubu;
        k.BeyannameTuru = tur;
        return k;
    }
    QList<TYazilan> calistir(const TParcaVergiKriteri& k, QStringList* cevrilemeyen = nullptr) {
        TParcaVergiRaporu r(k, kKullanici);
        while (r.adim()) {
        }
        if (cevrilemeyen)
            *cevrilemeyen = r.cevrilemeyenler();
        OkumaSorgusu s(QStringLiteral("SELECT * FROM OV_ParcaVergiRapor WITH(NOLOCK) "
                                      "WHERE KullaniciID = ? ORDER BY ParcaVergiRaporID"),
                       {kKullanici});
        QList<TYazilan> l;
        auto deger = [&](const char* a) { return s.alan(a).value(); };
        for (; !s.sonda(); s.sonraki())
            l.append({s.metin("BeyannameNo"), s.tam("KalemSiraNo"), s.metin("ParcaNo"),
                      s.metin("VergiKodu"), s.metin("VergiTipi"), deger("VergiTutar"),
                      deger("BeyannameKalemTutari"), deger("ParcaTutari"), deger("ParcaNavlun"),
                      deger("ParcaReelNavlun"), deger("BeyannameKalemIndirilemeyecekKDV"),
                      deger("ParcaIndirilemeyecekKDV"), deger("ParcaIndirilebilirKDV"),
                      s.metin("IhracatciBeyanNo"), s.metin("FaturaNo"), s.metin("Tedarikci")});
        EXPECT_EQ(r.yazilan(), l.size());
        return l;
    }
    static double sayi(const QVariant& v) { return v.toDouble(); }

    static constexpr int kKullanici = 3;
};

}  // namespace

TEST_F(ParcaVergiRaporuTest, TwoTypesOfACodeAreTwoTaxesAndUnlinkedPartsTakeNothing) {
    const int k = kalem(dosya("24340100IM000001", "IM"), 1, 100, 50);
    parca(k, 30, "A");
    parca(k, 20, "YOK", 0);  // not linked: not reported, its share stays with the line
    parca(k, 50, "B");
    vergi(k, "40", 100.00, "P");
    vergi(k, "40", 10.00, "B");
    // Another user's rows stay.
    insert("OV_ParcaVergiRapor", {{"KullaniciID", 9}, {"VergiKodu", "10"}});

    const QList<TYazilan> l = calistir(kriter());
    ASSERT_EQ(l.size(), 4);
    const struct {
        const char* parca;
        const char* tipi;
        double tutar;
    } beklenen[] = {{"A", "P", 30.00}, {"A", "B", 3.00}, {"B", "P", 50.00}, {"B", "B", 5.00}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l[i].ParcaNo, QLatin1String(beklenen[i].parca)) << i;
        EXPECT_EQ(l[i].VergiTipi, QLatin1String(beklenen[i].tipi)) << i;
        EXPECT_DOUBLE_EQ(sayi(l[i].VergiTutar), beklenen[i].tutar) << i;
    }
    // Line values on the line's first row, part values on each part's first row.
    EXPECT_DOUBLE_EQ(sayi(l[0].KalemTutari), 100);
    EXPECT_TRUE(l[1].KalemTutari.isNull());
    EXPECT_TRUE(l[2].KalemTutari.isNull());
    EXPECT_DOUBLE_EQ(sayi(l[0].ParcaTutari), 30);
    EXPECT_DOUBLE_EQ(sayi(l[0].ParcaNavlun), 15);
    EXPECT_DOUBLE_EQ(sayi(l[0].ParcaReelNavlun), 0);  // no invoice, no ratio
    EXPECT_TRUE(l[1].ParcaTutari.isNull());
    EXPECT_DOUBLE_EQ(sayi(l[2].ParcaTutari), 50);
    EXPECT_TRUE(l[3].ParcaTutari.isNull());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_ParcaVergiRapor WHERE KullaniciID = 9").toInt(), 1);
}

TEST_F(ParcaVergiRaporuTest, VatColumnsOfTheVatGroup) {
    const int f = dosya("24340100IM000002", "IM");
    const int k = kalem(f, 1, 100);
    parca(k, 25, "A");
    parca(k, 75, "B");
    vergi(k, "40", 1000.00);
    vergi(k, "10", 70.00);
    // Duty "20" of 1000 gives 200 of non-deductible VAT at 20 %.
    vergi(k, "20", 1000.00);

    const QList<TYazilan> l = calistir(kriter(4));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].VergiKodu, QLatin1String("40"));
    EXPECT_DOUBLE_EQ(sayi(l[0].VergiTutar), 250);
    EXPECT_DOUBLE_EQ(sayi(l[0].KalemIndirilemeyecek), 200);
    EXPECT_DOUBLE_EQ(sayi(l[0].ParcaIndirilemeyecek), 50);
    EXPECT_DOUBLE_EQ(sayi(l[0].ParcaIndirilebilir), 200);
    EXPECT_DOUBLE_EQ(sayi(l[1].VergiTutar), 750);
    EXPECT_DOUBLE_EQ(sayi(l[1].ParcaIndirilemeyecek), 150);
    EXPECT_DOUBLE_EQ(sayi(l[1].ParcaIndirilebilir), 600);

    // Customs duty only: no VAT columns.
    const QList<TYazilan> g = calistir(kriter(3));
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].VergiKodu, QLatin1String("10"));
    EXPECT_TRUE(g[0].KalemIndirilemeyecek.isNull());
    EXPECT_TRUE(g[0].ParcaIndirilebilir.isNull());
}

TEST_F(ParcaVergiRaporuTest, ApprovedTaxesOfTheAnswerLineWhenThereIsOne) {
    const int f = dosya("24340100IM000003", "IM");
    const int k = kalem(f, 1, 100);
    parca(k, 100, "A");
    vergi(k, "40", 999.00);
    const int cevap = insert("DOSYACEVAP", {{"DOSYAID", f}, {"CEVAPTURU", 2}, {"ONAYLI", 1}});
    const int kc = insert("KALEMCEVAP", {{"DOSYACEVAPID", cevap}, {"KALEMSIRANO", 1}});
    insert("KALEMVERGILER", {{"KALEMCEVAPID", kc},
                             {"VERGIKODU", "40"},
                             {"TANIMI", "KDV"},
                             {"TUTARI", 321.00},
                             {"TIPI", "P"}});
    const QList<TYazilan> l = calistir(kriter(4));
    ASSERT_EQ(l.size(), 1);
    EXPECT_DOUBLE_EQ(sayi(l[0].VergiTutar), 321);
}

TEST_F(ParcaVergiRaporuTest, DeclarationKindsOfTheRadioGroup) {
    const struct {
        const char* no;
        const char* tur;
        const char* rejim;
    } dosyalar[] = {
        {"IM", "IM", "4000"}, {"AN", "AN", "7100"},        {"TRIM", "DEFAULT", "TRIM"},
        {"EX", "EX", "1000"}, {"TREX", "DEFAULT", "TREX"}, {"ND", "ND", "9999"},
    };
    for (const auto& d : dosyalar) {
        const int k = kalem(dosya(d.no, d.tur, d.rejim), 1, 100);
        parca(k, 100, "A");
        vergi(k, "40", 10);
    }
    // Outside the date range.
    const int eski = kalem(dosya("ESKI", "IM", "4000", "2024-02-29 00:00:00.000"), 1, 100);
    parca(eski, 100, "A");
    vergi(eski, "40", 10);

    const struct {
        int item;
        QStringList beklenen;
    } durumlar[] = {
        {0, {"IM", "TRIM"}},
        {1, {"AN"}},
        {2, {"IM", "AN", "TRIM"}},
        {3, {"EX", "TREX"}},
        {4, {"IM", "AN", "TRIM", "EX", "TREX", "ND"}},
    };
    for (const auto& d : durumlar) {
        QStringList nolar;
        for (const TYazilan& y : calistir(kriter(8, d.item)))
            nolar << y.BeyannameNo;
        EXPECT_EQ(nolar, d.beklenen) << d.item;
    }
}

TEST_F(ParcaVergiRaporuTest, CriteriaAreBoundValues) {
    const int k = kalem(dosya("X1", "IM"), 1, 100);
    parca(k, 50, "P'1");
    parca(k, 50, "P2", 8);
    vergi(k, "40", 10);
    TParcaVergiKriteri kr = kriter();
    kr.ParcaKodu = QStringLiteral("P'1");
    ASSERT_EQ(calistir(kr).size(), 1);
    kr.ParcaKodu.clear();
    kr.FirmaID = 8;
    const QList<TYazilan> l = calistir(kr);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].ParcaNo, QLatin1String("P2"));
    kr.FirmaID = 0;
    kr.GTIP = QStringLiteral("8708.30.91.00.19' OR '1'='1");
    EXPECT_TRUE(calistir(kr).empty());
}

TEST_F(ParcaVergiRaporuTest, ExportersDeclarationOfOvIhrBeyanBeforeTheInvoices) {
    const int satici = insert("ADRES", {{"ADI", "Satıcı A.Ş."}});
    const int fatura = insert("OV_Fatura", {{"FaturaNo", "F-1"},
                                            {"SaticiID", satici},
                                            {"IhrBeyanTipi", "FAT"},
                                            {"IhrBeyanNo", "FATURADAKI"}});
    const int fk = insert("OV_FaturaKalem",
                          {{"FaturaID", fatura}, {"IrsaliyeNo", "IRS-1"}, {"ParcaKodu", "A"}});
    insert("OV_FaturaMasraf",
           {{"FaturaID", fatura}, {"Kodu", "NAVLUN"}, {"Tutari", 200}, {"ReelBelgeTutari", 150}});
    insert("OV_IhrBeyan", {{"FIRMAID", 7},
                           {"IRSALIYENO", "IRS-1"},
                           {"PARCANO", "A"},
                           {"IHRBEYANTIPI", "IB"},
                           {"IHRBEYANNO", "IHRBEYANDAKI"}});
    const int k = kalem(dosya("EX1", "EX", "1000"), 1, 100, 40);
    parca(k, 100, "A", 7, fk);
    vergi(k, "40", 10);
    const int k2 = kalem(dosya("IM1", "IM"), 1, 100);
    parca(k2, 100, "A", 7, fk);
    vergi(k2, "40", 10);

    const QList<TYazilan> l = calistir(kriter());
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].IhracatciBeyanNo, QLatin1String("IHRBEYANDAKI"));
    EXPECT_EQ(l[0].FaturaNo, QLatin1String("F-1"));
    EXPECT_EQ(l[0].Tedarikci, QStringLiteral("Satıcı A.Ş."));
    EXPECT_DOUBLE_EQ(sayi(l[0].ParcaNavlun), 40);
    EXPECT_DOUBLE_EQ(sayi(l[0].ParcaReelNavlun), 30);
    EXPECT_TRUE(l[1].IhracatciBeyanNo.isEmpty());  // only on export declarations
}

TEST_F(ParcaVergiRaporuTest, LinesThatCannotBeConvertedAreSummedUpOnceAndLeftEmpty) {
    const int f = dosya("24340100IM000009", "IM");
    const int k = kalem(f, 3, 100);
    insert("KALEMYURTDISITUTARDETAY", {{"KALEMID", k}, {"GOZETIMTUTARI", 1000}});
    parca(k, 50, "A");
    parca(k, 50, "B");
    vergi(k, "40", 100);
    QStringList cevrilemeyen;
    const QList<TYazilan> l = calistir(kriter(4), &cevrilemeyen);
    ASSERT_EQ(l.size(), 2);
    EXPECT_DOUBLE_EQ(sayi(l[0].VergiTutar), 50);
    EXPECT_TRUE(l[0].KalemIndirilemeyecek.isNull());
    EXPECT_TRUE(l[1].ParcaIndirilebilir.isNull());
    EXPECT_EQ(cevrilemeyen, QStringList{QStringLiteral("24340100IM000009 / 3")});
    EXPECT_TRUE(CevrilemeyenlerMetni({}).isEmpty());
    EXPECT_TRUE(
        CevrilemeyenlerMetni(cevrilemeyen).endsWith(QLatin1String("\n24340100IM000009 / 3")));
}
