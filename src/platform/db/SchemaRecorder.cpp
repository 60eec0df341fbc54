#include "platform/db/SchemaRecorder.h"

#include <QRegularExpression>
#include <stdexcept>

#include "platform/db/SqlTrace.h"

namespace ov {

namespace {

QRegularExpressionMatch match(const QRegularExpression& re, const QString& text) {
    return re.match(text);
}

const QRegularExpression& re0() {
    static const QRegularExpression r(QStringLiteral("^n?varchar\\((\\d+)\\)"),
                                      QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re1() {
    static const QRegularExpression r(QStringLiteral("^numeric\\((\\d+),(\\d+)\\)"),
                                      QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re2() {
    static const QRegularExpression r(
        QStringLiteral("^select 1 from  sysobjects where  id = object_id\\('(\\w+)'\\) "
                       "and   type = 'U'$"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re3() {
    static const QRegularExpression r(
        QStringLiteral("^SELECT id FROM SYSOBJECTS WHERE name = '(\\w+)'$"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re4() {
    static const QRegularExpression r(
        QStringLiteral("^select 1 from  syscolumns where  name = '(\\w+)' AND id = "
                       "(\\d+) and length = (\\d+)$"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re5() {
    static const QRegularExpression r(
        QStringLiteral("^select 1 from  syscolumns where  name = '(\\w+)' AND id = "
                       "(\\d+) and xprec = (\\d+) and xscale = (\\d+)$"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re6() {
    static const QRegularExpression r(
        QStringLiteral("^create table \\[dbo\\]\\.\\[(\\w+)\\] \\((.*)\\)$"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re7() {
    static const QRegularExpression r(
        QStringLiteral("^alter table \\[dbo\\]\\.\\[(\\w+)\\] add constraint (\\w+) "
                       "foreign key"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re8() {
    static const QRegularExpression r(
        QStringLiteral("^if exists \\(select 1 from sys\\.sysreferences .* "
                       "alter table (\\w+) drop constraint (\\w+)$"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re9() {
    static const QRegularExpression r(
        QStringLiteral("^if exists \\(select 1 from  sysobjects .* drop table (\\w+)$"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re10() {
    static const QRegularExpression r(
        QStringLiteral("^if not exists \\(select 1 from syscolumns where name = "
                       "'(\\w+)' AND id = (\\d+)\\) ALTER TABLE (\\w+) ADD (\\w+) "
                       "(\\S+)"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re11() {
    static const QRegularExpression r(
        QStringLiteral("^if exists \\((select 1 from  syscolumns where .*)\\) ALTER "
                       "TABLE (\\w+) ALTER COLUMN (\\w+) (\\S+)"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re12() {
    static const QRegularExpression r(
        QStringLiteral("^if not exists \\(select (?:1|name) from sys\\.?indexes "
                       ".*CREATE NONCLUSTERED INDEX \\[(\\w+)\\] ON "
                       "\\[dbo\\]\\.\\[(\\w+)\\]"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}
const QRegularExpression& re13() {
    static const QRegularExpression r(
        QStringLiteral("^if not exists \\(select 1 from sys\\.foreign_keys where name = '(\\w+)' "
                       "and parent_object_id = object_id\\('(\\w+)'\\)\\) alter table "
                       "\\[dbo\\]\\.\\[\\w+\\] with nocheck add constraint \\w+ foreign key"),
        QRegularExpression::CaseInsensitiveOption);
    return r;
}

// varchar(20) -> 20, numeric(6,2) -> {6, 2}
int varcharLength(const QString& type) {
    const auto m = match(re0(), type.trimmed());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QPair<int, int> numericShape(const QString& type) {
    const auto m = match(re1(), type.trimmed());
    return m.hasMatch() ? qMakePair(m.captured(1).toInt(), m.captured(2).toInt())
                        : qMakePair(-1, -1);
}

QString unbracket(QString name) {
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    return name;
}

}  // namespace

SqlServerCatalogFake::Table* SqlServerCatalogFake::table(const QString& name) {
    auto it = tables_.find(name.toLower());
    return it == tables_.end() ? nullptr : &it.value();
}

const SqlServerCatalogFake::Table* SqlServerCatalogFake::table(const QString& name) const {
    auto it = tables_.find(name.toLower());
    return it == tables_.end() ? nullptr : &it.value();
}

SqlServerCatalogFake::Table* SqlServerCatalogFake::tableById(int id) {
    for (Table& t : tables_)
        if (t.id == id)
            return &t;
    return nullptr;
}

void SqlServerCatalogFake::check(const QString& sql) const {
    for (const QString& r : reject_)
        if (sql.contains(r))
            throw std::runtime_error("rejected by the fake server");
}

void SqlServerCatalogFake::addTable(const QString& name,
                                    const QList<QPair<QString, QString>>& columns) {
    Table t;
    t.id = nextId_++;
    t.name = name;
    t.columns = columns;
    tables_.insert(name.toLower(), t);
}

void SqlServerCatalogFake::addForeignKey(const QString& tableName, const QString& name) {
    if (Table* t = table(tableName))
        t->foreignKeys.insert(name.toLower());
}

bool SqlServerCatalogFake::hasTable(const QString& name) const {
    return table(name) != nullptr;
}

QString SqlServerCatalogFake::columnType(const QString& tableName, const QString& column) const {
    if (const Table* t = table(tableName))
        for (const auto& c : t->columns)
            if (c.first.compare(column, Qt::CaseInsensitive) == 0)
                return c.second;
    return {};
}

QStringList SqlServerCatalogFake::columnNames(const QString& tableName) const {
    QStringList names;
    if (const Table* t = table(tableName))
        for (const auto& c : t->columns)
            names << c.first;
    return names;
}

bool SqlServerCatalogFake::hasIndex(const QString& tableName, const QString& index) const {
    const Table* t = table(tableName);
    return t && t->indexes.contains(index.toLower());
}

bool SqlServerCatalogFake::hasForeignKey(const QString& tableName, const QString& name) const {
    const Table* t = table(tableName);
    return t && t->foreignKeys.contains(name.toLower());
}

QStringList SqlServerCatalogFake::tableNames() const {
    QStringList names;
    for (const Table& t : tables_)
        names << t.name;
    return names;
}

QVariant SqlServerCatalogFake::scalar(const QString& sql, const QVariantList&) {
    traceSqlStatement(sql);
    log_ << sql;
    check(sql);
    return answer(sql);
}

QVariant SqlServerCatalogFake::answer(const QString& sql) {
    if (auto m = match(re2(), sql); m.hasMatch())
        return hasTable(m.captured(1)) ? QVariant(1) : QVariant();
    if (auto m = match(re3(), sql); m.hasMatch()) {
        const Table* t = table(m.captured(1));
        return t ? QVariant(t->id) : QVariant();
    }
    if (auto m = match(re4(), sql); m.hasMatch()) {
        const Table* t = tableById(m.captured(2).toInt());
        return t && varcharLength(columnType(t->name, m.captured(1))) == m.captured(3).toInt()
                   ? QVariant(1)
                   : QVariant();
    }
    if (auto m = match(re5(), sql); m.hasMatch()) {
        const Table* t = tableById(m.captured(2).toInt());
        return t && numericShape(columnType(t->name, m.captured(1))) ==
                           qMakePair(m.captured(3).toInt(), m.captured(4).toInt())
                   ? QVariant(1)
                   : QVariant();
    }
    throw std::runtime_error("the fake server does not know this query: " + sql.toStdString());
}

void SqlServerCatalogFake::exec(const QString& sql, const QVariantList&) {
    traceSqlStatement(sql);
    log_ << sql;
    check(sql);
    if (auto m = match(re6(), sql); m.hasMatch()) {
        QList<QPair<QString, QString>> columns;
        for (const QString& part : m.captured(2).split(QStringLiteral(", "))) {
            if (part.startsWith(QLatin1String("constraint ")))
                continue;
            const QStringList words = part.split(QLatin1Char(' '));
            columns << qMakePair(unbracket(words.value(0)), words.value(1));
        }
        addTable(m.captured(1), columns);
        ++changes_;
        return;
    }
    if (auto m = match(re7(), sql); m.hasMatch()) {
        addForeignKey(m.captured(1), m.captured(2));
        ++changes_;
        return;
    }
    if (auto m = match(re13(), sql); m.hasMatch()) {
        if (!hasForeignKey(m.captured(2), m.captured(1)) && table(m.captured(2))) {
            addForeignKey(m.captured(2), m.captured(1));
            ++changes_;
        }
        return;
    }
    if (auto m = match(re8(), sql); m.hasMatch()) {
        if (Table* t = table(m.captured(1)); t && t->foreignKeys.remove(m.captured(2).toLower()))
            ++changes_;
        return;
    }
    if (auto m = match(re9(), sql); m.hasMatch()) {
        if (tables_.remove(m.captured(1).toLower()))
            ++changes_;
        return;
    }
    if (auto m = match(re10(), sql); m.hasMatch()) {
        Table* t = tableById(m.captured(2).toInt());
        if (t && columnType(t->name, m.captured(1)).isEmpty()) {
            t->columns << qMakePair(m.captured(4), m.captured(5));
            ++changes_;
        }
        return;
    }
    if (auto m = match(re11(), sql); m.hasMatch()) {
        if (!answer(m.captured(1)).isValid())
            return;
        if (Table* t = table(m.captured(2)))
            for (auto& c : t->columns)
                if (c.first.compare(m.captured(3), Qt::CaseInsensitive) == 0) {
                    c.second = m.captured(4);
                    ++changes_;
                }
        return;
    }
    if (auto m = match(re12(), sql); m.hasMatch()) {
        Table* t = table(m.captured(2));
        if (t && !t->indexes.contains(m.captured(1).toLower())) {
            t->indexes.insert(m.captured(1).toLower());
            ++changes_;
        }
        return;
    }
    throw std::runtime_error("the fake server does not know this statement: " + sql.toStdString());
}

}  // namespace ov
