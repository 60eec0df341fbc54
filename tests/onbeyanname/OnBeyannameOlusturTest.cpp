#include "onbeyanname/OnBeyannameOlustur.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSet>

#include "onbeyanname/OnBeyannameFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlTrace.h"
#include "support/QtPrint.h"

using namespace ov;
using ov::test::OnBeyannameTest;

namespace {

class OnBeyannameOlusturTest : public OnBeyannameTest {
protected:
    TOnBeyannameTaslagi taslak(const char* rejim, const char* tur) {
        TOnBeyannameTaslagi s;
        s.RejimKodu = QString::fromUtf8(rejim);
        s.BeyanTuru = QString::fromUtf8(tur);
        s.SorumluPersonelID = dm->KullaniciId;
        s.imGumrukKodu = QStringLiteral("340100");
        s.exGumrukKodu = QStringLiteral("160100");
        s.BankaKodu = QStringLiteral("0064");
        s.KayitZamani = TDateTime::fromDateAndTime(QDate(2026, 12, 27), QTime(10, 30));
        return s;
    }
    QList<int> kalemIDleri(const QList<TSecilmisKalem>& kalemler) {
        QList<int> out;
        for (const TSecilmisKalem& k : kalemler)
            out << k.FaturaKalemID;
        return out;
    }
};

TEST_F(OnBeyannameOlusturTest, SelectionListsWholeInvoicesAndSingleLines) {
    const int f1 = fatura(QStringLiteral("F1")), f2 = fatura(QStringLiteral("F2")),
              f3 = fatura(QStringLiteral("F3"));
    const int a = kalem(f1, 1), b = kalem(f1, 2), c = kalem(f2, 1), d = kalem(f3, 1);
    kalem(f3, 2);
    const QList<int> hepsi = kalemIDleri(SecilmisKalemleriGetir({f1, f2}, {d}));
    EXPECT_EQ(QSet<int>(hepsi.begin(), hepsi.end()), QSet<int>({a, b, c, d}));
    EXPECT_EQ(hepsi.size(), 4);
    EXPECT_TRUE(SecilmisKalemleriGetir({}, {}).isEmpty());
    const QList<TSecilmisKalem> tek = SecilmisKalemleriGetir({}, {b});
    ASSERT_EQ(tek.size(), 1);
    EXPECT_EQ(tek[0].FaturaNo, "F1");
    EXPECT_EQ(tek[0].IthalatNo, "IT-F1");
    EXPECT_EQ(tek[0].FaturaID, f1);  // the line's own invoice id, not a duplicate column
    EXPECT_EQ(tek[0].FirmaID, firma);
    EXPECT_EQ(tek[0].Sira, "2");
}

TEST_F(OnBeyannameOlusturTest, BuildWritesHeaderAndLinesWithRegimesAndAmounts) {
    const int f1 =
        fatura(QStringLiteral("F1"), {{QStringLiteral("IthalatNo2"), QStringLiteral("A1")},
                                      {QStringLiteral("IskontoTutar"), 10.0},
                                      {QStringLiteral("TedarikDisiYanMasraf"), 5.0},
                                      {QStringLiteral("FaturaTutari"), 95.0}});
    const int f2 =
        fatura(QStringLiteral("F2"), {{QStringLiteral("IthalatNo"), QStringLiteral("B2")}});
    const int a = kalem(f1, 1,
                        {{QStringLiteral("Tutari"), 60.0},
                         {QStringLiteral("DIIBSatirKodu"), QStringLiteral("12.3.45678.901")}});
    const int b = kalem(f1, 2,
                        {{QStringLiteral("Tutari"), 40.0},
                         {QStringLiteral("RejimKodu"), QStringLiteral("4071")},
                         {QStringLiteral("Kast"), true}});
    const int c = kalem(f2, 1, {{QStringLiteral("BOOM"), true}});
    insert("OV_OnBeyanname", {{"OnBeyannameYili", 2026}, {"OnBeyannameNo", 41}});

    const QList<TSecilmisKalem> kalemler = SecilmisKalemleriGetir({f1}, {c});
    QList<int> ilerleme;
    const int id =
        OnBeyannameVeriKaydet(taslak("4000", "IM"), kalemler, [&](int i) { ilerleme << i; });
    EXPECT_EQ(ilerleme, QList<int>({1, 2, 3}));

    auto bas = t->db().cursor(
        QStringLiteral("SELECT OnBeyannameYili, OnBeyannameNo, FirmaID, BeyanTuru, RejimKodu, "
                       "SorumluPersonelID, GumrukKodu, BankaKodu, IsEmriNo, KayitZamani "
                       "FROM OV_OnBeyanname WHERE OnBeyannameID = ?"),
        {id});
    ASSERT_TRUE(bas->next());
    EXPECT_EQ(bas->toInt64(0), 2026);
    EXPECT_EQ(bas->toInt64(1), 42);
    EXPECT_EQ(bas->toInt64(2), firma);
    EXPECT_EQ(bas->text(3).toString(), "IM");
    EXPECT_EQ(bas->text(4).toString(), "4000");
    EXPECT_EQ(bas->toInt64(5), dm->KullaniciId);
    EXPECT_EQ(bas->text(6).toString(), "340100");
    EXPECT_EQ(bas->text(7).toString(), "0064");
    EXPECT_EQ(bas->text(8).toString(), "A1,B2");
    EXPECT_EQ(bas->text(9).toString(), "2026-12-27 10:30:00.000");

    const struct {
        int kalem;
        const char* rejim;
        double tutar;
        bool kast, boom;
    } beklenen[] = {{a, "5100", 60 - 6 + 3, false, false},
                    {b, "4071", 40 - 4 + 2, true, false},
                    {c, "4000", 50, false, true}};
    for (const auto& e : beklenen) {
        auto k = t->db().cursor(
            QStringLiteral(
                "SELECT RejimKodu, FaturaTutari, Kast, BOOM, GTIP, Miktar, MiktarBirimi, "
                "BtutKG, NetKG, IstatistikiMiktar, IstatistikiMiktarBirimi, MiktarZEV, "
                "MiktarBirimiZEV, BeyannameKalemSiraNo FROM OV_OnBeyannameKalem "
                "WHERE OnBeyannameID = ? AND FaturaKalemID = ?"),
            {id, e.kalem});
        ASSERT_TRUE(k->next()) << e.kalem;
        EXPECT_EQ(k->text(0).toString(), e.rejim);
        EXPECT_DOUBLE_EQ(k->toDouble(1), e.tutar);
        EXPECT_EQ(k->toInt64(2) != 0, e.kast);
        EXPECT_EQ(k->toInt64(3) != 0, e.boom);
        EXPECT_EQ(k->text(4).toString(), "870899979000");
        EXPECT_DOUBLE_EQ(k->toDouble(5), 2);
        EXPECT_EQ(k->text(6).toString(), "C62");
        EXPECT_DOUBLE_EQ(k->toDouble(7), 3.5);
        EXPECT_DOUBLE_EQ(k->toDouble(8), 3);
        EXPECT_DOUBLE_EQ(k->toDouble(9), 2);
        EXPECT_EQ(k->text(10).toString(), "NIU");
        EXPECT_DOUBLE_EQ(k->toDouble(11), 2);
        EXPECT_EQ(k->text(12).toString(), "PCE");
        EXPECT_TRUE(k->isNull(13));
        EXPECT_FALSE(k->next());
    }
}

TEST_F(OnBeyannameOlusturTest, CustomsOfficeFollowsTheTypeAndTheFirstOfAYearIsOne) {
    const int f = fatura(QStringLiteral("F1"));
    kalem(f, 1);
    insert("OV_OnBeyanname", {{"OnBeyannameYili", 2025}, {"OnBeyannameNo", 90}});
    const struct {
        const char* rejim;
        const char* tur;
        const char* gumruk;
        int no;
    } durumlar[] = {{"4000", "IM", "340100", 1},
                    {"1000", "EX", "160100", 2},
                    {"7200", "AN", "", 3},
                    {"TRIM", "TR", "", 4}};
    for (const auto& d : durumlar) {
        const int id =
            OnBeyannameVeriKaydet(taslak(d.rejim, d.tur), SecilmisKalemleriGetir({f}, {}));
        EXPECT_EQ(scalar("SELECT GumrukKodu FROM OV_OnBeyanname WHERE OnBeyannameID = ?", {id})
                      .toString(),
                  d.gumruk)
            << d.tur;
        EXPECT_EQ(satir("SELECT OnBeyannameNo FROM OV_OnBeyanname WHERE OnBeyannameID = ?", {id}),
                  d.no)
            << d.tur;
    }
}

TEST_F(OnBeyannameOlusturTest, FailureOnTheSecondLineLeavesNothingAndSpendsTheNumber) {
    const int f = fatura(QStringLiteral("F1"));
    kalem(f, 1);
    kalem(f, 2);
    ikinciKalemYazilamasin();
    EXPECT_THROW(OnBeyannameVeriKaydet(taslak("4000", "IM"), SecilmisKalemleriGetir({f}, {})),
                 DbError);
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyanname"), 0);
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyannameKalem"), 0);
    EXPECT_FALSE(dm->TesnarDB->inTransaction());
    ikinciKalemYazilabilsin();
    // The failed build's number stays handed out: the next build gets the one after it.
    const int id = OnBeyannameVeriKaydet(taslak("4000", "IM"), SecilmisKalemleriGetir({f}, {}));
    EXPECT_EQ(satir("SELECT OnBeyannameNo FROM OV_OnBeyanname WHERE OnBeyannameID = ?", {id}), 2);
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyannameKalem WHERE OnBeyannameID = ?", {id}), 2);
}

TEST_F(OnBeyannameOlusturTest, TooLongJobOrderListIsRefusedBeforeAnythingIsWritten) {
    QList<TSecilmisKalem> kalemler;
    for (int i = 0; i < 30; ++i) {
        TSecilmisKalem k;
        k.IthalatNo = QStringLiteral("ISEMRI-%1").arg(i, 3, 10, QLatin1Char('0'));
        kalemler << k;
    }
    try {
        OnBeyannameVeriKaydet(taslak("4000", "IM"), kalemler);
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.text(), "HATA: IsEmriNo alanı en fazla 255 karakter olabilir.");
    }
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyanname"), 0);
    EXPECT_EQ(satir("SELECT COUNT(*) FROM OV_OnBeyannameSayac"), 0);
}

TEST_F(OnBeyannameOlusturTest, DocumentCheckMatrixOverInvoiceAndLineDocuments) {
    const struct {
        bool faturaBelgesi;  // else the line's document
        bool beklenecek;
        const char* no;
        const char* tarih;
        bool bekliyor;
    } durumlar[] = {
        {true, true, "", "", true},           {true, true, "B1", "", true},
        {true, true, "", "2026-01-02", true}, {true, true, "B1", "2026-01-02", false},
        {true, false, "", "", false},         {false, true, "", "", true},
        {false, true, "B1", "", true},        {false, true, "B1", "2026-01-02", false},
        {false, false, "", "", false},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        const QString no = QStringLiteral("FB%1").arg(++n);
        const int f = fatura(no);
        const int k = kalem(f, 7);
        if (d.faturaBelgesi)
            faturaBelgesi(f, QStringLiteral("N990"), d.beklenecek, QString::fromUtf8(d.no),
                          QString::fromUtf8(d.tarih));
        else
            kalemBelgesi(k, QStringLiteral("3005"), d.beklenecek, QString::fromUtf8(d.no),
                         QString::fromUtf8(d.tarih));
        const THataTipi_Array b = BelgeOnayiBekleyenler(SecilmisKalemleriGetir({}, {k}));
        ASSERT_EQ(b.Sayisi, d.bekliyor ? 1 : 0) << n;
        if (d.bekliyor) {
            EXPECT_EQ(b.Hata[0].HataTipi,
                      d.faturaBelgesi
                          ? FaturaBelgesiBekliyor(no, QStringLiteral("N990"))
                          : KalemBelgesiBekliyor(no, QStringLiteral("7"), QStringLiteral("3005")));
        }
    }
}

TEST_F(OnBeyannameOlusturTest, EveryWaitingDocumentIsListedAndEachInvoiceOnce) {
    const int f = fatura(QStringLiteral("F1"));
    const int k1 = kalem(f, 1), k2 = kalem(f, 2);
    faturaBelgesi(f, QStringLiteral("A"), false, QString(), QString());
    faturaBelgesi(f, QStringLiteral("B"), true, QString(), QString());
    kalemBelgesi(k2, QStringLiteral("C"), true, QStringLiteral("1"), QString());
    kalemBelgesi(k2, QStringLiteral("D"), true, QString(), QStringLiteral("2026-01-01"));
    const THataTipi_Array b = BelgeOnayiBekleyenler(SecilmisKalemleriGetir({}, {k1, k2}));
    QStringList metinler;
    for (const THataTipi& h : b.Hata)
        metinler << h.HataTipi;
    EXPECT_EQ(metinler,
              QStringList({FaturaBelgesiBekliyor(QStringLiteral("F1"), QStringLiteral("B")),
                           KalemBelgesiBekliyor(QStringLiteral("F1"), QStringLiteral("2"),
                                                QStringLiteral("C")),
                           KalemBelgesiBekliyor(QStringLiteral("F1"), QStringLiteral("2"),
                                                QStringLiteral("D"))}));
}

TEST_F(OnBeyannameOlusturTest, LinesAlreadyInAPreDeclarationOfTheSameType) {
    const int f = fatura(QStringLiteral("F1"));
    const int k1 = kalem(f, 1), k2 = kalem(f, 2), k3 = kalem(f, 3);
    onBeyannamedeKullan(k1, QStringLiteral("IM"));
    onBeyannamedeKullan(k2, QStringLiteral("AN"));
    EXPECT_EQ(OnBeyannamesiOlanKalemler(QStringLiteral("IM"), {k1, k2, k3}), QSet<int>({k1}));
    EXPECT_EQ(OnBeyannamesiOlanKalemler(QStringLiteral("AN"), {k1, k2, k3}), QSet<int>({k2}));
    EXPECT_TRUE(OnBeyannamesiOlanKalemler(QStringLiteral("EX"), {k1, k2, k3}).isEmpty());
}

}  // namespace

namespace {

// Two workstations build a pre-declaration from the same lines: a line never lands in two of
// one type.
class OnBeyannameYarisiTest : public OnBeyannameOlusturTest {
protected:
    void SetUp() override {
        OnBeyannameOlusturTest::SetUp();
        b = Connection::sqlite(t->path());
        b->open();
        const int f = fatura(QStringLiteral("F1"));
        k1 = kalem(f, 1);
        k2 = kalem(f, 2);
    }
    void TearDown() override {
        const UntracedSqlScope sqliteOnly;
        EXPECT_EQ(t->db().scalar(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
        // Each line in at most one pre-declaration of a type.
        EXPECT_EQ(t->db()
                      .scalar(QStringLiteral(
                          "SELECT COUNT(*) FROM (SELECT OBK.FaturaKalemID FROM "
                          "OV_OnBeyannameKalem OBK JOIN OV_OnBeyanname OB ON OB.OnBeyannameID = "
                          "OBK.OnBeyannameID GROUP BY OBK.FaturaKalemID, OB.BeyanTuru HAVING "
                          "COUNT(*) > 1)"))
                      .toInt(),
                  0);
        b.reset();
        OnBeyannameOlusturTest::TearDown();
    }
    // The other workstation's build, on its own connection.
    int bOlusturur(const char* tur, const QList<TSecilmisKalem>& kalemler) {
        std::swap(dm->TesnarDB, b);
        struct Geri {
            OnBeyannameYarisiTest* t;
            ~Geri() { std::swap(t->dm->TesnarDB, t->b); }
        } geri{this};
        return OnBeyannameVeriKaydet(taslak("4000", tur), kalemler);
    }
    int sayi() { return scalar("SELECT COUNT(*) FROM OV_OnBeyanname").toInt(); }

    std::unique_ptr<Connection> b;
    int k1 = 0, k2 = 0;
};

TEST_F(OnBeyannameYarisiTest, TheSecondBuildOfTheSameLinesIsRefused) {
    const struct {
        const char* ad;
        const char* bninTuru;  // B builds first from the same lines
        bool reddedilir;
    } durumlar[] = {
        {"same type", "IM", true},
        {"another type", "AN", false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        TearDown();
        SetUp();
        // A's dialog read the lines (and marked none as used) before B built.
        const QList<TSecilmisKalem> kalemler = SecilmisKalemleriGetir({}, {k1, k2});
        EXPECT_TRUE(OnBeyannamesiOlanKalemler(QStringLiteral("IM"), {k1, k2}).isEmpty());
        bOlusturur(d.bninTuru, kalemler);
        if (d.reddedilir) {
            try {
                OnBeyannameVeriKaydet(taslak("4000", "IM"), kalemler);
                ADD_FAILURE() << "built twice";
            } catch (const TKullanilmisKalemHatasi& e) {
                EXPECT_EQ(e.text(),
                          "HATA: Hatalar mevcut. Ön beyanname oluşturulamaz.\r"
                          "F1 nolu faturanın 1. satırı başka bir IM ön beyannamesinde "
                          "kullanılmış!\r"
                          "F1 nolu faturanın 2. satırı başka bir IM ön beyannamesinde "
                          "kullanılmış!");
            }
            EXPECT_EQ(sayi(), 1);
        } else {
            OnBeyannameVeriKaydet(taslak("4000", "IM"), kalemler);
            EXPECT_EQ(sayi(), 2);
        }
    }
}

// B starts while A is between its check and its writes: A's lock keeps B out until A is done,
// and B, let in, would see A's lines.
TEST_F(OnBeyannameYarisiTest, ABuildInProgressHoldsTheOtherOff) {
    const QList<TSecilmisKalem> kalemler = SecilmisKalemleriGetir({}, {k1, k2});
    {
        const UntracedSqlScope sqliteOnly;
        b->exec(QStringLiteral("PRAGMA busy_timeout = 50"));  // B gives up soon instead of 10 s
    }
    bool bKilitli = false;
    OnBeyannameVeriKaydet(taslak("4000", "IM"), kalemler, {}, [&] {
        try {
            bOlusturur("IM", kalemler);
        } catch (const TKullanilmisKalemHatasi&) {
            ADD_FAILURE() << "B went past A's lock";
        } catch (const DbError& e) {
            bKilitli = e.cause() == DbError::Cause::Locked;
            EXPECT_EQ(userMessage(e).section(u'\n', 0, 0),
                      "HATA: Veritabanı başka bir işlem tarafından kilitli; işlem tamamlanamadı.");
        }
    });
    EXPECT_TRUE(bKilitli);
    EXPECT_EQ(sayi(), 1);
    EXPECT_THROW(bOlusturur("IM", kalemler), TKullanilmisKalemHatasi);
    EXPECT_EQ(sayi(), 1);
}

}  // namespace
