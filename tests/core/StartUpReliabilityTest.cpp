// A start that stops half-way (a full disk) is completed by the next start: every table, column,
// key and index of both schemas, every seed code and the settings rows are there afterwards.
#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

#include "core/Settings.h"
#include "core/TDM1Settings.h"
#include "core/schema/OravikSchema.h"
#include "core/schema/OravikTables.h"
#include "core/schema/TesnarStandIn.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaConnection.h"
#include "platform/db/SchemaSqlite.h"
#include "platform/db/SqlTrace.h"
#include "support/QtPrint.h"

using namespace ov;

namespace {

// The database steps of the start-up, in its order.
void baslangicAdimlari(Connection& db) {
    CreateTesnarStandIn(db);
    ConnectionSchemaExecutor executor(db);
    CreateOravikTables(executor, *schemaDialectFor(db.kind()),
                       YerelServisHesabiOku(QStringLiteral(":/no-such-ini")));
    TDM1Ayarlar ayarlar;
    SabitleriYukle(db, ayarlar);
    SiteSabitleriYukle(db, ayarlar);
    ZevSabitIlkSatir(db);
}

int sayi(Connection& db, const QString& sql, const QVariantList& params = {}) {
    return db.scalar(sql, params).toInt();
}

QSet<QString> satirlar(Connection& db, const QString& sql) {
    QSet<QString> l;
    auto c = db.cursor(sql);
    while (c->next())
        l.insert(c->text(0).toString().toLower());
    return l;
}

// What a complete start would have and this database lacks, one line each.
QStringList eksikler(Connection& db) {
    const ov::UntracedSqlScope sqliteCatalogue;
    QStringList eksik;
    const QSet<QString> kolonlar =
        satirlar(db, QStringLiteral("SELECT m.name || '.' || p.name FROM sqlite_master AS m JOIN "
                                    "pragma_table_info(m.name) AS p WHERE m.type = 'table'"));
    const QSet<QString> anahtarlar = satirlar(
        db, QStringLiteral("SELECT m.name || '.' || f.\"from\" || '>' || f.\"table\" FROM "
                           "sqlite_master AS m JOIN pragma_foreign_key_list(m.name) AS f WHERE "
                           "m.type = 'table'"));
    const QSet<QString> indexler =
        satirlar(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    for (const std::vector<TableDef>* tablolar : {&TesnarTables(), &OravikTables()}) {
        for (const TableDef& t : *tablolar) {
            for (const Column& c : t.columns)
                if (!kolonlar.contains((t.name + QLatin1Char('.') + c.name).toLower()))
                    eksik << t.name + QLatin1Char('.') + c.name;
            for (const ForeignKey& fk : t.foreignKeys)
                if (!anahtarlar.contains(
                        (t.name + QLatin1Char('.') + fk.column + QLatin1Char('>') + fk.refTable)
                            .toLower()))
                    eksik << fk.name;
            for (const Index& i : t.indexes)
                if (!indexler.contains(SqliteSchema::indexName(t.name, i.name).toLower()))
                    eksik << i.name;
        }
    }
    for (const TesnarKod& k : TesnarKodlari())
        if (sayi(db,
                 QLatin1String("SELECT COUNT(*) FROM ") + QLatin1String(k.tablo) +
                     QLatin1String(" WHERE KODU = ? AND ADI = ?"),
                 {QString::fromUtf8(k.kodu), QString::fromUtf8(k.adi)}) != 1)
            eksik << QLatin1String(k.tablo) + QLatin1Char(' ') + QLatin1String(k.kodu);
    for (const char* tablo : {"OV_Sabitler", "ZEVSABIT"})
        if (sayi(db, QLatin1String("SELECT COUNT(*) FROM ") + QLatin1String(tablo)) != 1)
            eksik << QLatin1String(tablo) + QLatin1String(" satırı");
    return eksik;
}

std::unique_ptr<Connection> ac(const QString& path) {
    auto db = Connection::sqlite(path);
    db->open();
    {
        const ov::UntracedSqlScope sqliteOnly;
        db->exec(QStringLiteral("PRAGMA synchronous = OFF"));  // no flush to disk: only speed
    }
    return db;
}

}  // namespace

// The disk is full after a different number of pages each round, so the first start stops at a
// different step each time (the stand-in's tables, its codes, the program's tables, columns,
// indexes, the settings rows); the second start, with room, completes what the first left.
TEST(StartUpOnAFullDisk, WhatTheFirstStartLeftIsCompletedByTheNext) {
    int durdu = 0;
    for (int sayfa = 2;; sayfa += 1 + sayfa / 25) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("oravik.db"));
        bool tamamlandi = false;
        {
            auto db = ac(path);
            {
                // A pragma takes no bound value; the number is the test's own.
                const ov::UntracedSqlScope sqliteOnly;
                db->exec(QStringLiteral("PRAGMA max_page_count = %1").arg(sayfa));
            }
            try {
                baslangicAdimlari(*db);
                tamamlandi = true;
            } catch (const DbError& e) {
                ++durdu;
                EXPECT_EQ(e.cause(), DbError::Cause::DiskFull) << e.text().toStdString();
                EXPECT_EQ(
                    userMessage(e),
                    QStringLiteral(
                        "HATA: Veritabanına yazılamadı: disk dolu.\ndatabase or disk is full"));
            }
        }
        auto db = ac(path);
        baslangicAdimlari(*db);
        EXPECT_EQ(eksikler(*db), QStringList()) << "disk full after " << sayfa << " pages";
        if (tamamlandi)
            break;
    }
    EXPECT_GT(durdu, 20);  // the rounds did stop the first start at many points
}

// The state an earlier build left when the disk filled while it seeded the code tables one
// committed row at a time: the tables are there, short of codes.
TEST(StartUpOnAFullDisk, CodeTablesLeftShortAreFilledByCode) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("oravik.db"));
    {
        auto db = ac(path);
        baslangicAdimlari(*db);
        db->exec(QStringLiteral("DELETE FROM TESLIMSEKILLERI"));
        db->exec(QStringLiteral("DELETE FROM REJIMKODLARI WHERE KODU NOT IN (?, ?, ?, ?)"),
                 {QStringLiteral("1000"), QStringLiteral("4000"), QStringLiteral("5100"),
                  QStringLiteral("TRIM")});
        // a code of the site's own, and a seed code the site renamed, stay as they are
        db->exec(QStringLiteral("INSERT INTO REJIMKODLARI (KODU, ADI, IPTAL) VALUES (?, ?, 0)"),
                 {QStringLiteral("9999"), QStringLiteral("YEREL")});
        db->exec(QStringLiteral("UPDATE REJIMKODLARI SET ADI = ? WHERE KODU = ?"),
                 {QStringLiteral("SERBEST DOLAŞIM"), QStringLiteral("4000")});
    }
    auto db = ac(path);
    baslangicAdimlari(*db);
    EXPECT_EQ(sayi(*db, QStringLiteral("SELECT COUNT(*) FROM TESLIMSEKILLERI")), 9);
    EXPECT_EQ(sayi(*db, QStringLiteral("SELECT COUNT(*) FROM REJIMKODLARI")), 21);
    EXPECT_EQ(sayi(*db, QStringLiteral("SELECT COUNT(*) FROM REJIMKODLARI WHERE KODU = ?"),
                   {QStringLiteral("4000")}),
              1);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT ADI FROM REJIMKODLARI WHERE KODU = ?"),
                         {QStringLiteral("4000")})
                  .toString(),
              QStringLiteral("SERBEST DOLAŞIM"));
}
