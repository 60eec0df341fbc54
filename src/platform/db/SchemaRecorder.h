#pragma once

#include <QMap>
#include <QSet>
#include <QStringList>

#include "platform/db/Schema.h"

namespace ov {

// A stand-in SQL Server for the schema step, for tests and benchmarks: it answers the step's
// own catalogue queries from a model of tables, columns, indexes and foreign keys, applies its
// DDL to that model, and records every statement. It understands exactly the statements that
// SqlServerSchema renders, nothing more.
class SqlServerCatalogFake final : public SchemaExecutor {
public:
    void exec(const QString& sql, const QVariantList& params = {}) override;
    QVariant scalar(const QString& sql, const QVariantList& params = {}) override;

    // Sets up an older shape: a table with the given columns ("name" -> "varchar(20)").
    void addTable(const QString& table, const QList<QPair<QString, QString>>& columns);
    void addForeignKey(const QString& table, const QString& name);
    // Makes the next statements containing `fragment` fail, as an older server would.
    void rejectStatementsContaining(const QString& fragment) { reject_ << fragment; }
    void acceptAllStatements() { reject_.clear(); }

    bool hasTable(const QString& table) const;
    QString columnType(const QString& table, const QString& column) const;  // empty: missing
    QStringList columnNames(const QString& table) const;
    bool hasIndex(const QString& table, const QString& index) const;
    bool hasForeignKey(const QString& table, const QString& name) const;
    QStringList tableNames() const;

    const QStringList& statements() const { return log_; }
    // Statements that changed the model (created, added, altered or dropped something).
    int changes() const { return changes_; }
    void clearLog() {
        log_.clear();
        changes_ = 0;
    }

private:
    struct Table {
        int id = 0;
        QString name;
        QList<QPair<QString, QString>> columns;
        QSet<QString> indexes;  // lower-case names
        QSet<QString> foreignKeys;
    };
    Table* table(const QString& name);
    const Table* table(const QString& name) const;
    Table* tableById(int id);
    QVariant answer(const QString& sql);
    void check(const QString& sql) const;

    QMap<QString, Table> tables_;  // by lower-case name
    int nextId_ = 1000;
    QStringList log_;
    QStringList reject_;
    int changes_ = 0;
};

// Counts what the schema step sends through another executor: catalogue queries and DDL.
class CountingSchemaExecutor final : public SchemaExecutor {
public:
    explicit CountingSchemaExecutor(SchemaExecutor& inner) : inner_(inner) {}
    void exec(const QString& sql, const QVariantList& params = {}) override {
        ddl_ << sql;
        inner_.exec(sql, params);
    }
    QVariant scalar(const QString& sql, const QVariantList& params = {}) override {
        ++queries_;
        return inner_.scalar(sql, params);
    }
    int queries() const { return queries_; }
    const QStringList& ddl() const { return ddl_; }
    int statements() const { return queries_ + static_cast<int>(ddl_.size()); }

private:
    SchemaExecutor& inner_;
    int queries_ = 0;
    QStringList ddl_;
};

}  // namespace ov
