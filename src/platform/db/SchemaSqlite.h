#pragma once

#include <QSet>
#include <optional>

#include "platform/db/Schema.h"

namespace ov {

// SQLite: catalogue tests through sqlite_master and the table-valued pragmas, foreign keys inside
// the create statement, index names prefixed with their table (they are global in SQLite), and
// every text column compared with the Turkish collation. SQLite stores any length in any column,
// so the widening steps have nothing to do.
class SqliteSchema final : public SchemaDialect {
public:
    bool createTableIfMissing(SchemaExecutor& db, const TableDef& table) const override;
    void dropObsoleteTable(SchemaExecutor& db, const QString& table,
                           const QString& foreignKey) const override;
    void addColumn(SchemaExecutor& db, const QString& table, const QString& column,
                   const QString& type, const QString& suffix,
                   const std::optional<QString>& defaultSql) const override;
    void widenVarchar(SchemaExecutor& db, const QString& table, const QString& column,
                      int oldLength, int newLength, const QString& suffix) const override;
    void changeNumeric(SchemaExecutor& db, const QString& table, const QString& column,
                       int oldPrecision, int oldScale, int newPrecision,
                       int newScale) const override;
    void createIndex(SchemaExecutor& db, const QString& table, const QString& index,
                     const QString& columns) const override;
    bool tableExists(SchemaExecutor& db, const QString& table) const override;
    bool columnExists(SchemaExecutor& db, const QString& table,
                      const QString& column) const override;
    bool indexExists(SchemaExecutor& db, const QString& table, const QString& index) const override;

    // Reads every table, column and index with one query; the steps then test against it.
    void beginSteps(SchemaExecutor& db) const override;
    void endSteps() const override;

    static inline const QString kCollation = QStringLiteral("TURKISH_CI");

    static QString createTableSql(const TableDef& table);
    static QString addColumnSql(const QString& table, const QString& column, const QString& type,
                                const QString& suffix, const std::optional<QString>& defaultSql);
    // "OV_Fatura" + "FATURANO_IDX" -> "OV_Fatura_FATURANO_IDX"
    static QString indexName(const QString& table, const QString& index);
    static QString createIndexSql(const QString& table, const QString& index,
                                  const QString& columns);
    // The declared type of a column ("varchar(20)"), empty when the column is missing.
    static QString declaredType(SchemaExecutor& db, const QString& table, const QString& column);

private:
    struct Catalogue {
        QSet<QString> tables;   // lower-case names
        QSet<QString> columns;  // "table|column", lower case
        QSet<QString> indexes;
    };
    mutable std::optional<Catalogue> catalogue_;
};

}  // namespace ov
