#include "platform/db/SchemaSqlite.h"

namespace ov {

namespace {

QString quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

bool isTextType(const QString& type) {
    const QString t = type.trimmed().toLower();
    return t.startsWith(QLatin1String("varchar")) || t.startsWith(QLatin1String("nvarchar")) ||
           t.startsWith(QLatin1String("char")) || t.startsWith(QLatin1String("nchar")) ||
           t == QLatin1String("text") || t == QLatin1String("ntext");
}

QString collated(const QString& type) {
    return isTextType(type) ? QLatin1String(" COLLATE ") + SqliteSchema::kCollation : QString();
}

QString columnSql(const Column& c, const PrimaryKey& pk) {
    if (c.rule == ColumnRule::Identity) {
        // integer, not int: only then is the column SQLite's row id, numbered like an identity.
        return quoted(c.name) + QLatin1String(" integer NOT NULL CONSTRAINT ") + pk.name +
               QLatin1String(" PRIMARY KEY AUTOINCREMENT");
    }
    const QString type = c.type.sql();
    return quoted(c.name) + QLatin1Char(' ') + type +
           (c.rule == ColumnRule::NotNull ? QLatin1String(" NOT NULL") : QLatin1String(" NULL")) +
           collated(type);
}

QString key(const QString& table, const QString& name) {
    return table.toLower() + QLatin1Char('|') + name.toLower();
}

// 0 no such table, 1 table without the object, 2 both exist.
int tableAnd(SchemaExecutor& db, const QString& objectTest, const QVariantList& params) {
    const QVariant v = db.scalar(
        QLatin1String("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM sqlite_master WHERE type = "
                      "'table' AND name = ? COLLATE NOCASE) THEN 0 WHEN EXISTS (") +
            objectTest + QLatin1String(") THEN 2 ELSE 1 END"),
        params);
    return v.toInt();
}

}  // namespace

QString SqliteSchema::createTableSql(const TableDef& table) {
    QStringList parts;
    bool keyInColumn = false;
    for (const Column& c : table.columns) {
        parts << columnSql(c, table.primaryKey);
        keyInColumn = keyInColumn || c.rule == ColumnRule::Identity;
    }
    if (!keyInColumn)
        parts << QLatin1String("CONSTRAINT ") + table.primaryKey.name +
                     QLatin1String(" PRIMARY KEY (") + quoted(table.primaryKey.column) +
                     QLatin1Char(')');
    for (const ForeignKey& fk : table.foreignKeys)
        parts << QLatin1String("CONSTRAINT ") + fk.name + QLatin1String(" FOREIGN KEY (") +
                     quoted(fk.column) + QLatin1String(") REFERENCES ") + quoted(fk.refTable) +
                     QLatin1String(" (") + quoted(fk.refColumn) + QLatin1Char(')');
    return QLatin1String("CREATE TABLE ") + quoted(table.name) + QLatin1String(" (") +
           parts.join(QLatin1String(", ")) + QLatin1Char(')');
}

QString SqliteSchema::addColumnSql(const QString& table, const QString& column, const QString& type,
                                   const QString& suffix,
                                   const std::optional<QString>& defaultSql) {
    QString sql = QLatin1String("ALTER TABLE ") + quoted(table) + QLatin1String(" ADD COLUMN ") +
                  quoted(column) + QLatin1Char(' ') + type.trimmed() + QLatin1Char(' ') +
                  suffix.toUpper();
    if (defaultSql)
        sql += QLatin1String(" DEFAULT ") + *defaultSql;
    return sql + collated(type);
}

QString SqliteSchema::indexName(const QString& table, const QString& index) {
    return table + QLatin1Char('_') + index;
}

QString SqliteSchema::createIndexSql(const QString& table, const QString& index,
                                     const QString& columns) {
    QString cols = columns;
    cols.replace(QLatin1Char('['), QLatin1Char('"')).replace(QLatin1Char(']'), QLatin1Char('"'));
    return QLatin1String("CREATE INDEX ") + quoted(indexName(table, index)) +
           QLatin1String(" ON ") + quoted(table) + QLatin1String(" (") + cols + QLatin1Char(')');
}

QString SqliteSchema::declaredType(SchemaExecutor& db, const QString& table,
                                   const QString& column) {
    return db
        .scalar(
            QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
            {table, column})
        .toString();
}

void SqliteSchema::beginSteps(SchemaExecutor& db) const {
    const QString all =
        db.scalar(QStringLiteral(
                      "SELECT group_concat(x, char(10)) FROM (SELECT 'c|' || m.name || '|' || "
                      "p.name AS x FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
                      "WHERE m.type = 'table' UNION ALL SELECT 'i|' || name FROM sqlite_master "
                      "WHERE type = 'index')"))
            .toString();
    Catalogue c;
    for (const QString& line : all.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char('|'));
        if (parts.value(0) == QLatin1String("i")) {
            c.indexes.insert(parts.value(1).toLower());
        } else {
            c.tables.insert(parts.value(1).toLower());
            c.columns.insert(key(parts.value(1), parts.value(2)));
        }
    }
    catalogue_ = std::move(c);
}

void SqliteSchema::endSteps() const {
    catalogue_.reset();
}

bool SqliteSchema::createTableIfMissing(SchemaExecutor& db, const TableDef& table) const {
    if (tableExists(db, table.name))
        return false;
    db.exec(createTableSql(table));
    if (catalogue_) {
        catalogue_->tables.insert(table.name.toLower());
        for (const Column& c : table.columns)
            catalogue_->columns.insert(key(table.name, c.name));
    }
    return true;
}

void SqliteSchema::dropObsoleteTable(SchemaExecutor& db, const QString& table,
                                     const QString&) const {
    // The foreign key lives inside its table and goes with it.
    if (!tableExists(db, table))
        return;
    db.exec(QLatin1String("DROP TABLE ") + quoted(table));
    if (catalogue_)
        catalogue_->tables.remove(table.toLower());
}

void SqliteSchema::addColumn(SchemaExecutor& db, const QString& table, const QString& column,
                             const QString& type, const QString& suffix,
                             const std::optional<QString>& defaultSql) const {
    if (catalogue_) {
        if (catalogue_->tables.contains(table.toLower()) &&
            !catalogue_->columns.contains(key(table, column))) {
            db.exec(addColumnSql(table, column, type, suffix, defaultSql));
            catalogue_->columns.insert(key(table, column));
        }
        return;
    }
    const int state = tableAnd(
        db, QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
        {table, table, column});
    if (state == 1)
        db.exec(addColumnSql(table, column, type, suffix, defaultSql));
}

void SqliteSchema::widenVarchar(SchemaExecutor&, const QString&, const QString&, int, int,
                                const QString&) const {}

void SqliteSchema::changeNumeric(SchemaExecutor&, const QString&, const QString&, int, int, int,
                                 int) const {}

void SqliteSchema::createIndex(SchemaExecutor& db, const QString& table, const QString& index,
                               const QString& columns) const {
    if (catalogue_) {
        const QString name = indexName(table, index).toLower();
        if (catalogue_->tables.contains(table.toLower()) && !catalogue_->indexes.contains(name)) {
            db.exec(createIndexSql(table, index, columns));
            catalogue_->indexes.insert(name);
        }
        return;
    }
    const int state = tableAnd(
        db,
        QStringLiteral(
            "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"),
        {table, indexName(table, index)});
    if (state == 1)
        db.exec(createIndexSql(table, index, columns));
}

bool SqliteSchema::tableExists(SchemaExecutor& db, const QString& table) const {
    if (catalogue_)
        return catalogue_->tables.contains(table.toLower());
    return db
        .scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? "
                               "COLLATE NOCASE"),
                {table})
        .isValid();
}

bool SqliteSchema::columnExists(SchemaExecutor& db, const QString& table,
                                const QString& column) const {
    return db
        .scalar(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                {table, column})
        .isValid();
}

bool SqliteSchema::indexExists(SchemaExecutor& db, const QString& table,
                               const QString& index) const {
    return db
        .scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? "
                               "COLLATE NOCASE AND tbl_name = ? COLLATE NOCASE"),
                {indexName(table, index), table})
        .isValid();
}

}  // namespace ov
