#include "platform/db/SchemaSqlServer.h"

#include <exception>

namespace ov {

namespace {

// Plain ASCII names as they are; others (`Öncelik`) in brackets.
QString columnName(const QString& name) {
    for (QChar c : name)
        if (c.unicode() > 0x7f)
            return QLatin1Char('[') + name + QLatin1Char(']');
    return name;
}

QString columnSql(const Column& c) {
    QString sql = columnName(c.name) + QLatin1Char(' ') + c.type.sql();
    switch (c.rule) {
        case ColumnRule::Null:
            return sql + QLatin1String(" null");
        case ColumnRule::NotNull:
            return sql + QLatin1String(" not null");
        case ColumnRule::Identity:
            return sql + QLatin1String(" identity not null");
    }
    return sql;
}

}  // namespace

QString SqlServerSchema::tableTestSql(const QString& table) {
    return QLatin1String("select 1 from  sysobjects where  id = object_id('") + table +
           QLatin1String("') and   type = 'U'");
}

QString SqlServerSchema::createTableSql(const TableDef& table) {
    QStringList parts;
    for (const Column& c : table.columns)
        parts << columnSql(c);
    parts << QLatin1String("constraint ") + table.primaryKey.name +
                 (table.primaryKey.kind == KeyKind::NonClustered
                      ? QLatin1String(" primary key nonclustered (")
                      : QLatin1String(" primary key (")) +
                 columnName(table.primaryKey.column) + QLatin1Char(')');
    return QLatin1String("create table [dbo].[") + table.name + QLatin1String("] (") +
           parts.join(QLatin1String(", ")) + QLatin1Char(')');
}

QString SqlServerSchema::foreignKeySql(const QString& table, const ForeignKey& fk) {
    return QLatin1String("alter table [dbo].[") + table + QLatin1String("] add constraint ") +
           fk.name + QLatin1String(" foreign key (") + fk.column + QLatin1String(") references ") +
           fk.refTable + QLatin1String(" (") + fk.refColumn + QLatin1Char(')');
}

QString SqlServerSchema::addMissingForeignKeySql(const QString& table, const ForeignKey& fk) {
    // WITH NOCHECK: rows already there that break the key must not stop every start.
    return QLatin1String("if not exists (select 1 from sys.foreign_keys where name = '") + fk.name +
           QLatin1String("' and parent_object_id = object_id('") + table +
           QLatin1String("')) alter table [dbo].[") + table +
           QLatin1String("] with nocheck add constraint ") + fk.name +
           QLatin1String(" foreign key (") + fk.column + QLatin1String(") references ") +
           fk.refTable + QLatin1String(" (") + fk.refColumn + QLatin1Char(')');
}

QString SqlServerSchema::dropForeignKeySql(const QString& table, const QString& foreignKey) {
    return QLatin1String(
               "if exists (select 1 from sys.sysreferences r join sys.sysobjects o on (o.id = "
               "r.constid and o.type = 'F') where r.fkeyid = object_id('") +
           table + QLatin1String("') and o.name = '") + foreignKey +
           QLatin1String("') alter table ") + table + QLatin1String(" drop constraint ") +
           foreignKey;
}

QString SqlServerSchema::dropTableSql(const QString& table) {
    return QLatin1String("if exists (select 1 from  sysobjects where  id = object_id('") + table +
           QLatin1String("') and   type = 'U') drop table ") + table;
}

QString SqlServerSchema::objectIdSql(const QString& table) {
    return QLatin1String("SELECT id FROM SYSOBJECTS WHERE name = '") + table + QLatin1Char('\'');
}

QString SqlServerSchema::addColumnSql(const QString& table, const QString& column,
                                      const QString& id, const QString& type, const QString& suffix,
                                      const std::optional<QString>& defaultSql) {
    QString sql = QLatin1String("if not exists (select 1 from syscolumns where name = '") + column +
                  QLatin1String("' AND id = ") + id + QLatin1Char(')') +
                  QLatin1String(" ALTER TABLE ") + table + QLatin1String(" ADD ") +
                  columnName(column) + QLatin1Char(' ') + type + QLatin1Char(' ') + suffix;
    if (defaultSql)
        sql += QLatin1String(" DEFAULT ") + *defaultSql + QLatin1String(" WITH VALUES");
    return sql;
}

QString SqlServerSchema::varcharTestSql(const QString& column, const QString& id, int oldLength) {
    return QLatin1String("select 1 from  syscolumns where  name = '") + column +
           QLatin1String("' AND id = ") + id + QLatin1String(" and length = ") +
           QString::number(oldLength);
}

QString SqlServerSchema::widenVarcharSql(const QString& table, const QString& column,
                                         const QString& id, int oldLength, int newLength,
                                         const QString& suffix) {
    return QLatin1String("if exists (") + varcharTestSql(column, id, oldLength) + QLatin1Char(')') +
           QLatin1String(" ALTER TABLE ") + table + QLatin1String(" ALTER COLUMN ") + column +
           QLatin1String(" varchar(") + QString::number(newLength) + QLatin1String(") ") + suffix;
}

QString SqlServerSchema::numericTestSql(const QString& column, const QString& id, int oldPrecision,
                                        int oldScale) {
    return QLatin1String("select 1 from  syscolumns where  name = '") + column +
           QLatin1String("' AND id = ") + id + QLatin1String(" and xprec = ") +
           QString::number(oldPrecision) + QLatin1String(" and xscale = ") +
           QString::number(oldScale);
}

QString SqlServerSchema::changeNumericSql(const QString& table, const QString& column,
                                          const QString& id, int oldPrecision, int oldScale,
                                          int newPrecision, int newScale) {
    return QLatin1String("if exists (") + numericTestSql(column, id, oldPrecision, oldScale) +
           QLatin1Char(')') + QLatin1String(" ALTER TABLE ") + table +
           QLatin1String(" ALTER COLUMN ") + column + QLatin1String(" numeric(") +
           QString::number(newPrecision) + QLatin1Char(',') + QString::number(newScale) +
           QLatin1String(") ");
}

QString SqlServerSchema::createIndexSql(const QString& table, const QString& index,
                                        const QString& columns) {
    return QLatin1String("if not exists (select 1 from sys.indexes where type > 0 and name = '") +
           index + QLatin1String("' and object_name(object_id) = '") + table + QLatin1String("')") +
           QLatin1String(" CREATE NONCLUSTERED INDEX [") + index + QLatin1String("] ON [dbo].[") +
           table + QLatin1String("] (") + columns + QLatin1Char(')') +
           QLatin1String(
               " WITH (PAD_INDEX  = OFF, STATISTICS_NORECOMPUTE  = OFF, SORT_IN_TEMPDB = OFF, "
               "IGNORE_DUP_KEY = OFF, DROP_EXISTING = OFF, ONLINE = OFF, ALLOW_ROW_LOCKS  = ON, "
               "ALLOW_PAGE_LOCKS  = ON) ON [PRIMARY]");
}

QString SqlServerSchema::createIndexOldServerSql(const QString& table, const QString& index,
                                                 const QString& columns) {
    return QLatin1String("if not exists (select name from sysindexes where name = '") + index +
           QLatin1String("' and object_name(id) = '") + table + QLatin1String("')") +
           QLatin1String(" CREATE NONCLUSTERED INDEX [") + index + QLatin1String("] ON [dbo].[") +
           table + QLatin1String("] (") + columns + QLatin1Char(')') +
           QLatin1String(" ON [PRIMARY]");
}

namespace {

// The table's object id as text, or empty when there is no object of that name.
QString objectId(SchemaExecutor& db, const QString& table) {
    const QVariant id = db.scalar(SqlServerSchema::objectIdSql(table));
    return id.isValid() && !id.isNull() ? id.toString() : QString();
}

}  // namespace

bool SqlServerSchema::createTableIfMissing(SchemaExecutor& db, const TableDef& table) const {
    if (db.scalar(tableTestSql(table.name)).isValid()) {
        // A start that stopped between the table and its keys is completed here.
        for (const ForeignKey& fk : table.foreignKeys)
            db.exec(addMissingForeignKeySql(table.name, fk));
        return false;
    }
    db.exec(createTableSql(table));
    for (const ForeignKey& fk : table.foreignKeys)
        db.exec(foreignKeySql(table.name, fk));
    return true;
}

void SqlServerSchema::dropObsoleteTable(SchemaExecutor& db, const QString& table,
                                        const QString& foreignKey) const {
    if (!foreignKey.isEmpty())
        db.exec(dropForeignKeySql(table, foreignKey));
    db.exec(dropTableSql(table));
}

void SqlServerSchema::addColumn(SchemaExecutor& db, const QString& table, const QString& column,
                                const QString& type, const QString& suffix,
                                const std::optional<QString>& defaultSql) const {
    const QString id = objectId(db, table);
    if (id.isEmpty())
        return;
    db.exec(addColumnSql(table, column, id, type, suffix, defaultSql));
}

void SqlServerSchema::widenVarchar(SchemaExecutor& db, const QString& table, const QString& column,
                                   int oldLength, int newLength, const QString& suffix) const {
    QString id = objectId(db, table);
    if (id.isEmpty() || !db.scalar(varcharTestSql(column, id, oldLength)).isValid())
        return;
    id = objectId(db, table);
    if (!id.isEmpty())
        db.exec(widenVarcharSql(table, column, id, oldLength, newLength, suffix));
}

void SqlServerSchema::changeNumeric(SchemaExecutor& db, const QString& table, const QString& column,
                                    int oldPrecision, int oldScale, int newPrecision,
                                    int newScale) const {
    QString id = objectId(db, table);
    if (id.isEmpty() || !db.scalar(numericTestSql(column, id, oldPrecision, oldScale)).isValid())
        return;
    id = objectId(db, table);
    if (!id.isEmpty())
        db.exec(
            changeNumericSql(table, column, id, oldPrecision, oldScale, newPrecision, newScale));
}

void SqlServerSchema::createIndex(SchemaExecutor& db, const QString& table, const QString& index,
                                  const QString& columns) const {
    if (objectId(db, table).isEmpty())
        return;
    try {
        db.exec(createIndexSql(table, index, columns));
    } catch (const std::exception&) {
        // Older servers know neither sys.indexes nor the options.
        db.exec(createIndexOldServerSql(table, index, columns));
    }
}

bool SqlServerSchema::tableExists(SchemaExecutor& db, const QString& table) const {
    return db.scalar(tableTestSql(table)).isValid();
}

bool SqlServerSchema::columnExists(SchemaExecutor& db, const QString& table,
                                   const QString& column) const {
    return db
        .scalar(QStringLiteral("SELECT 1 FROM syscolumns WHERE id = object_id(?) AND name = ?"),
                {table, column})
        .isValid();
}

bool SqlServerSchema::indexExists(SchemaExecutor& db, const QString& table,
                                  const QString& index) const {
    return db
        .scalar(QStringLiteral("SELECT 1 FROM sys.indexes WHERE type > 0 AND name = ? AND "
                               "object_id = object_id(?)"),
                {index, table})
        .isValid();
}

}  // namespace ov
