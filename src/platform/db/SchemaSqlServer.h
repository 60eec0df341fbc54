#pragma once

#include "platform/db/Schema.h"

namespace ov {

// SQL Server: the schema step's own statements, catalogue tests through sysobjects, syscolumns,
// sys.indexes and sysindexes. Names come from the program's definitions only.
class SqlServerSchema final : public SchemaDialect {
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

    // The rendered statements, for the step and for golden-text tests.
    static QString tableTestSql(const QString& table);
    static QString createTableSql(const TableDef& table);
    static QString foreignKeySql(const QString& table, const ForeignKey& fk);
    // The key when the existing table lacks it.
    static QString addMissingForeignKeySql(const QString& table, const ForeignKey& fk);
    static QString dropForeignKeySql(const QString& table, const QString& foreignKey);
    static QString dropTableSql(const QString& table);
    static QString objectIdSql(const QString& table);
    static QString addColumnSql(const QString& table, const QString& column, const QString& id,
                                const QString& type, const QString& suffix,
                                const std::optional<QString>& defaultSql);
    static QString varcharTestSql(const QString& column, const QString& id, int oldLength);
    static QString widenVarcharSql(const QString& table, const QString& column, const QString& id,
                                   int oldLength, int newLength, const QString& suffix);
    static QString numericTestSql(const QString& column, const QString& id, int oldPrecision,
                                  int oldScale);
    static QString changeNumericSql(const QString& table, const QString& column, const QString& id,
                                    int oldPrecision, int oldScale, int newPrecision, int newScale);
    static QString createIndexSql(const QString& table, const QString& index,
                                  const QString& columns);
    static QString createIndexOldServerSql(const QString& table, const QString& index,
                                           const QString& columns);
};

}  // namespace ov
