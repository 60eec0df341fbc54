#include "core/MessageLog.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "core/DataModuleFixture.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlTrace.h"
#include "platform/ui/Clock.h"
#include "support/QtPrint.h"

using namespace ov;
using ov::test::DataModuleTest;

namespace {

class FixedClock : public Clock {
public:
    QDateTime now() override { return QDateTime(QDate(2024, 6, 7), QTime(14, 30, 5)); }
    void pause(int) override {}
    void singleShot(int, QObject*, std::function<void()>) override {}
};

class MessageLogTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        onceki = setClock(&saat);
        dm->KullaniciId = 7;
    }
    void TearDown() override {
        setClock(onceki);
        DataModuleTest::TearDown();
    }
    FixedClock saat;
    Clock* onceki = nullptr;
};

TEST_F(MessageLogTest, OneMessageWithoutLinks) {
    MesajKaydet(QStringLiteral("<Paket/>"), QStringLiteral("FATURA"), QString(),
                QStringLiteral("F-1"), 1, {}, 1, QStringLiteral("FATURA GÖNDERİLDİ."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_Mesaj"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_MesajBag"), 0);
    auto c = t->db().cursor(QStringLiteral(
        "SELECT IslemZamani, GelenGiden, KullaniciID, MesajTipi, Mesaj, IsEmriNo, FaturaNo, "
        "Sonuc, SonucStr FROM OV_Mesaj"));
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->value(0).toString(), "2024-06-07 14:30:05.000");
    EXPECT_EQ(c->value(1).toInt(), 1);
    EXPECT_EQ(c->value(2).toInt(), 7);
    EXPECT_EQ(c->value(3).toString(), "FATURA");
    EXPECT_EQ(c->value(4).toString(), "<Paket/>");
    EXPECT_EQ(c->value(5).toString(), "");
    EXPECT_EQ(c->value(6).toString(), "F-1");
    EXPECT_EQ(c->value(7).toInt(), 1);
    EXPECT_EQ(c->value(8).toString(), "FATURA GÖNDERİLDİ.");
}

TEST_F(MessageLogTest, ThreeLinksInListOrder) {
    MesajKaydet(QStringLiteral("<x/>"), QStringLiteral("TESCİL"), QStringLiteral("IE-5"), QString(),
                2, {QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("20")}, 1,
                QStringLiteral("TESCİL GÖNDERİLDİ."));
    const int mesajID = scalar("SELECT MesajID FROM OV_Mesaj").toInt();
    auto c = t->db().cursor(QStringLiteral(
        "SELECT MesajID, ilgiliTablo, ilgiliTabloID FROM OV_MesajBag ORDER BY MesajBagID"));
    QList<int> idler;
    while (c->next()) {
        EXPECT_EQ(c->value(0).toInt(), mesajID);
        EXPECT_EQ(c->value(1).toInt(), 2);
        idler << c->value(2).toInt();
    }
    EXPECT_EQ(idler, QList<int>({30, 10, 20}));
}

TEST_F(MessageLogTest, AnIdThatIsNoNumberLeavesNoHalfLog) {
    EXPECT_THROW(MesajKaydet(QStringLiteral("<x/>"), QStringLiteral("FATURA"), QString(),
                             QStringLiteral("F-1"), 1, {QStringLiteral("5"), QStringLiteral("x")},
                             1, QStringLiteral("FATURA GÖNDERİLDİ.")),
                 DbError);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_Mesaj"), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_MesajBag"), 0);
}

TEST_F(MessageLogTest, ADatabaseErrorOnALinkRollsTheMessageBack) {
    // A link the database refuses must take the message row with it.
    {
        const UntracedSqlScope sqliteOnly;
        t->db().exec(
            QStringLiteral("CREATE TRIGGER bag_red BEFORE INSERT ON OV_MesajBag BEGIN "
                           "SELECT RAISE(ABORT, 'red'); END"));
    }
    EXPECT_THROW(MesajKaydet(QStringLiteral("<x/>"), QStringLiteral("FATURA"), QString(),
                             QStringLiteral("F-1"), 1, {QStringLiteral("5")}, 1,
                             QStringLiteral("FATURA GÖNDERİLDİ.")),
                 DbError);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_Mesaj"), 0);
    EXPECT_FALSE(dm->TesnarDB->inTransaction());
}

}  // namespace
