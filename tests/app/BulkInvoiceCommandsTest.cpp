#include <gtest/gtest.h>

#include "MainFixture.h"
#include "app/forms/BulkInvoiceCommands.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlTrace.h"
#include "support/QtPrint.h"

namespace {

// Documents and costs of an invoice and of its lines.
void belgelerVeMasraflar(MainFixture& f, int fatura) {
    const int kalem =
        f.t.db()
            .scalar("SELECT FaturaKalemID FROM OV_FaturaKalem WHERE FaturaID = ?", {fatura})
            .toInt();
    f.t.insert("OV_FaturaKalemBelgeler", {{"FaturaKalemID", kalem}});
    f.t.insert("OV_FaturaKalemMasraf", {{"FaturaKalemID", kalem}});
    f.t.insert("OV_FaturaBelgeler", {{"FaturaID", fatura}});
    f.t.insert("OV_FaturaMasraf", {{"FaturaID", fatura}});
    f.t.insert("OV_FaturaYanMasraf", {{"FaturaID", fatura}});
}

int satirlari(MainFixture& f) {
    return f.say(
        "SELECT (SELECT COUNT(*) FROM OV_Fatura) + (SELECT COUNT(*) FROM OV_FaturaKalem) + "
        "(SELECT COUNT(*) FROM OV_FaturaKalemBelgeler) + (SELECT COUNT(*) FROM "
        "OV_FaturaKalemMasraf) + (SELECT COUNT(*) FROM OV_FaturaBelgeler) + (SELECT COUNT(*) "
        "FROM OV_FaturaMasraf) + (SELECT COUNT(*) FROM OV_FaturaYanMasraf)");
}

}  // namespace

TEST(BulkInvoiceCommands, DeleteRemovesTheInvoiceAndOnlyItsOwnRows) {
    MainFixture f;
    const int a = f.fatura("A"), b = f.fatura("B");
    belgelerVeMasraflar(f, a);
    belgelerVeMasraflar(f, b);
    FaturaSilKaskad(f.t.db(), a);
    EXPECT_EQ(satirlari(f), 7);  // B with its line, documents and costs
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM OV_Fatura WHERE FaturaID = " + QString::number(b)), 1);
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM OV_FaturaKalemBelgeler"), 1);
}

TEST(BulkInvoiceCommands, AnErrorRollsTheWholeInvoiceBack) {
    MainFixture f;
    const int a = f.fatura("A");
    belgelerVeMasraflar(f, a);
    EXPECT_THROW(FaturaSilKaskad(f.t.db(), a, [] { throw ov::DbError("HATA: injected"); }),
                 ov::DbError);
    EXPECT_EQ(satirlari(f), 7);
    EXPECT_FALSE(f.t.db().inTransaction());
}

TEST(BulkInvoiceCommands, FreshCountsAndUseByPreDeclarations) {
    MainFixture f;
    const int a = f.fatura("A", true), b = f.fatura("B", false), c = f.fatura("C", true, true);
    f.t.db().exec("UPDATE OV_Fatura SET Kapatildi = NULL WHERE FaturaID = ?", {b});
    EXPECT_EQ(TazeBayrakSay(f.t.db(), {a, b, c}, "Onaylandi", false), 1);
    EXPECT_EQ(TazeBayrakSay(f.t.db(), {a, b, c}, "Kapatildi", false), 2);  // null counts as open
    EXPECT_EQ(TazeBayrakSay(f.t.db(), {a, b, c, 999}, "Kapatildi", true), 1);
    EXPECT_EQ(TazePDFYoluBosSay(f.t.db(), {a, b}), 2);

    EXPECT_FALSE(faturaOnBeyannameYapildimiInfo(f.t.db(), a));
    const int ob = f.t.insert("OV_OnBeyanname", {{"BeyanTuru", "AN"}});
    const int kalem =
        f.t.db().scalar("SELECT FaturaKalemID FROM OV_FaturaKalem WHERE FaturaID = ?", {a}).toInt();
    f.t.insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", kalem}});
    EXPECT_TRUE(faturaOnBeyannameYapildimiInfo(f.t.db(), a));
    EXPECT_FALSE(faturaOnBeyannameYapildimiInfo(f.t.db(), b));

    // A long selection goes in groups of bound ids: the same answers as a short one.
    QList<int> uzun{a, b, c};
    for (int i = 0; i < 300; ++i)
        uzun << 100000 + i;
    EXPECT_EQ(TazeBayrakSay(f.t.db(), uzun, "Onaylandi", false), 1);
    EXPECT_EQ(TazeBayrakSay(f.t.db(), uzun, "Kapatildi", true), 1);
    EXPECT_EQ(TazePDFYoluBosSay(f.t.db(), uzun), 3);
}

TEST(BulkInvoiceCommands, ExpectedPdfPath) {
    EXPECT_EQ(FaturaPDFBeklenenYol("C:\\Havuz", "ABC"), "C:\\Havuz\\ABC.pdf");
    EXPECT_EQ(FaturaPDFBeklenenYol(" C:\\Havuz\\ ", "ABC"), "C:\\Havuz\\ABC.pdf");
    EXPECT_EQ(FaturaPDFBeklenenYol("/srv/havuz", "ABC"), "/srv/havuz/ABC.pdf");
    // A GUID from the data leads nowhere outside the pool.
    EXPECT_EQ(FaturaPDFBeklenenYol("C:\\Havuz", "..\\..\\Belgeler\\gizli"), "");
    EXPECT_EQ(FaturaPDFBeklenenYol("/srv/havuz", "../../etc/gizli"), "");
}

TEST(BulkInvoiceCommands, PreDeclarationDeleteTakesSummaryDeclarationsAlong) {
    MainFixture f;
    const int a = f.fatura("A");
    const int kalem =
        f.t.db().scalar("SELECT FaturaKalemID FROM OV_FaturaKalem WHERE FaturaID = ?", {a}).toInt();
    const int ob = f.t.insert("OV_OnBeyanname", {{"BeyanTuru", "AN"}});
    const int diger = f.t.insert("OV_OnBeyanname", {{"BeyanTuru", "AN"}});
    const int obk =
        f.t.insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", kalem}});
    f.t.insert("OV_OnBeyannameAcma", {{"OnBeyannameKalemID", obk}});
    f.t.insert("OV_EkDekontlar", {{"OnBeyannameID", ob}});
    const int ozet = f.t.insert("OV_OzetBeyan", {{"OnBeyannameID", ob}});
    f.t.insert("OV_TasimaSenediSatirlari", {{"OzetBeyanID", ozet}});
    const int senet = f.t.insert("OV_OBTasimaSenetleri", {{"OzetBeyanID", ozet}});
    f.t.insert("OV_OBTSTasimaSenediSatirlari", {{"TasimaSenetID", senet}});
    f.t.insert("OV_OzetBeyan", {{"OnBeyannameID", diger}});

    OnBeyannameSilKaskad(f.t.db(), ob);
    for (const char* tablo :
         {"OV_OnBeyannameKalem", "OV_OnBeyannameAcma", "OV_EkDekontlar", "OV_TasimaSenediSatirlari",
          "OV_OBTasimaSenetleri", "OV_OBTSTasimaSenediSatirlari"})
        EXPECT_EQ(f.say(QStringLiteral("SELECT COUNT(*) FROM ") + tablo), 0) << tablo;
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM OV_OnBeyanname"), 1);
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM OV_OzetBeyan"), 1);    // the other one's
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM OV_FaturaKalem"), 1);  // invoice lines stay
}

// The pre-declaration check and the delete are one transaction: another workstation cannot
// give a pre-declaration line to the invoice between them; and a used invoice stays whole.
TEST(BulkInvoiceCommands, UseCheckAndDeleteAreOneTransaction) {
    MainFixture f;
    const int a = f.fatura("A"), b = f.fatura("B");
    const int kalemB =
        f.t.db().scalar("SELECT FaturaKalemID FROM OV_FaturaKalem WHERE FaturaID = ?", {b}).toInt();
    const int ob = f.t.insert("OV_OnBeyanname", {{"BeyanTuru", "AN"}});
    f.t.insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", kalemB}});
    EXPECT_FALSE(FaturaKullanilmiyorsaSil(f.t.db(), b));
    EXPECT_FALSE(f.t.db().inTransaction());
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM OV_FaturaKalem WHERE FaturaID = " + QString::number(b)),
              1);

    auto baska = ov::Connection::sqlite(f.t.path());
    baska->open();
    {
        const ov::UntracedSqlScope sqliteOnly;
        baska->exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    }
    const int kalemA =
        f.t.db().scalar("SELECT FaturaKalemID FROM OV_FaturaKalem WHERE FaturaID = ?", {a}).toInt();
    QString araya;
    EXPECT_TRUE(FaturaKullanilmiyorsaSil(f.t.db(), a, [&] {
        try {
            baska->exec(QStringLiteral("INSERT INTO OV_OnBeyannameKalem (OnBeyannameID, "
                                       "FaturaKalemID) VALUES (?, ?)"),
                        {ob, kalemA});
        } catch (const ov::DbError& e) {
            araya = ov::userMessage(e);
        }
    }));
    EXPECT_TRUE(
        araya.startsWith(QStringLiteral("HATA: Veritabanı başka bir işlem tarafından "
                                        "kilitli")))
        << araya.toStdString();
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM OV_Fatura WHERE FaturaID = " + QString::number(a)), 0);
    EXPECT_EQ(f.say("SELECT COUNT(*) FROM OV_OnBeyannameKalem"), 1);
}

TEST(BulkInvoiceCommands, SummaryCountsEveryInvoiceNotDeletedAndNamesEachCauseOnce) {
    QList<QPair<QString, QString>> hatalar;
    for (int i = 1; i <= 22; ++i)
        hatalar.append({QStringLiteral("F%1 nolu (G%1)").arg(i),
                        QStringLiteral("HATA: Veritabanına yazılamadı: disk dolu.")});
    hatalar.append({QStringLiteral("X nolu (GX)"), QStringLiteral("HATA: başka")});
    const QString ozet = TopluSilmeOzeti(3, {QStringLiteral("K nolu (GK)")}, hatalar);
    const QString yirmi = [] {
        QStringList l;
        for (int i = 1; i <= 20; ++i)
            l << QStringLiteral("F%1 nolu (G%1)").arg(i);
        return l.join(QStringLiteral(", "));
    }();
    EXPECT_EQ(ozet, QStringLiteral("BİLGİ: \rSilinen Fatura Sayısı: 3\rSilinemeyen Fatura Sayısı: "
                                   "24\r\rK nolu (GK) silmek istediğiniz fatura bir ön "
                                   "beyannamede kullanıldığı için silinemedi...\r\rHATA: "
                                   "Veritabanına yazılamadı: disk dolu.\r") +
                        yirmi +
                        QStringLiteral(" ve 2 fatura daha\rfatura için silme işlemi "
                                       "gerçekleştirilemedi...!\r\rHATA: başka\rX nolu "
                                       "(GX)\rfatura için silme işlemi gerçekleştirilemedi...!"));
    EXPECT_EQ(TopluSilmeOzeti(2, {}, {}),
              QStringLiteral("BİLGİ: \rSilinen Fatura Sayısı: 2\rSilinemeyen Fatura Sayısı: 0"));
}
