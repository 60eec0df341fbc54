#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace ov {

// A piece of SQL text with the values of its `?` placeholders, in the order they appear.
struct SqlPart {
    QString sql;
    QVariantList params;

    bool operator==(const SqlPart&) const = default;
};

// Lists of values in a statement. SQL Server takes at most 2,100 parameters in one and SQLite
// nests at most 1,000 ORs, so a list binds one `?` per value up to kListOneByOne values only; a
// longer one goes as one bound xml parameter read back as rows with nodes(), which SQL Server
// knows at every compatibility level (the SQLite dialect reads it with json_each).
inline constexpr int kListOneByOne = 100;

// The rows as a derived table of the named columns, bound as one xml parameter (one element a
// row, one attribute a column):
//   (SELECT L.v.value('@a', 'int') AS [a], ... FROM (SELECT CAST(CAST(? AS nvarchar(max)) AS
//   xml) AS x) AS D CROSS APPLY D.x.nodes('/r') AS L(v))
// The cast to nvarchar(max) first: ODBC sends a long text as ntext. A column of integers (and
// nulls) reads as int, or bigint when one does not fit; any other as nvarchar(max). A null stays
// NULL. Column names are plain ASCII names.
SqlPart valueTable(const QStringList& columns, const QList<QVariantList>& rows);
// One column, [value].
SqlPart valueTable(const QVariantList& values);

// What goes inside "IN (...)": "?, ?, ..." up to kListOneByOne values, else
// "SELECT M.[value] FROM <valueTable> AS M".
SqlPart inListItems(const QVariantList& values);
// "(<expr> IN (...))"; an empty part when there are no values, which the caller must not paste.
SqlPart inList(const QString& expr, const QVariantList& values);
// Rows of values, each matched by the expressions together: "((<e1> = ? AND <e2> = ?) OR ...)",
// above kListOneByOne rows "(EXISTS (SELECT 1 FROM <valueTable> AS M WHERE <e1> = M.[v1] AND
// <e2> = M.[v2]))"; empty without any.
SqlPart matchAny(const QStringList& exprs, const QList<QVariantList>& rows);
// "(<expr> LIKE ? OR ...)", above kListOneByOne patterns
// "(EXISTS (SELECT 1 FROM <valueTable> AS M WHERE <expr> LIKE M.[value]))"; empty without any.
SqlPart likeAny(const QString& expr, const QVariantList& patterns);

// Calls `f` with the values a group of kListOneByOne at a time, so that each group binds one `?`
// per value and its statement goes by an index instead of reading a long bound list: for work
// that adds up over the groups (counts, sets, rows).
template <class T, class F>
void forEachOneByOneGroup(const QList<T>& values, F f) {
    for (qsizetype i = 0; i < values.size(); i += kListOneByOne)
        f(values.mid(i, kListOneByOne));
}

template <class T>
QVariantList toVariantList(const QList<T>& values) {
    QVariantList out;
    out.reserve(values.size());
    for (const T& v : values)
        out << QVariant::fromValue(v);
    return out;
}

// The rows of what valueTable binds, as the embedded database reads the xml: the elements named
// `element` at the top level, each as its attributes (name, value). The text must be a sequence
// of empty elements with attributes, with nothing XML 1.0 cannot carry; otherwise `error` gets
// the reason in SQL Server's words ("XML parsing: line 1, character 12, illegal xml
// character") and the result is empty.
QList<QList<std::pair<QString, QString>>> readValueTableXml(QStringView xml, QStringView element,
                                                            QString& error);

}  // namespace ov
