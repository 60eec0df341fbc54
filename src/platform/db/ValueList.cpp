#include "platform/db/ValueList.h"

#include <limits>

namespace ov {

namespace {

bool isInteger(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            return true;
        default:
            return false;
    }
}

bool isNull(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// The xml type of a column as value() reads it: int, bigint or nvarchar(max).
QString columnType(const QList<QVariantList>& rows, qsizetype column) {
    bool any = false, big = false;
    for (const QVariantList& row : rows) {
        const QVariant v = row.value(column);
        if (isNull(v))
            continue;
        if (!isInteger(v))
            return QStringLiteral("nvarchar(max)");
        const qlonglong n = v.toLongLong();
        big = big || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max();
        any = true;
    }
    if (!any)
        return QStringLiteral("nvarchar(max)");
    return big ? QStringLiteral("bigint") : QStringLiteral("int");
}

// An attribute value: the markup characters as entities, and tab and line ends as character
// references, so attribute-value normalisation leaves them as they are.
void appendAttributeValue(QString& out, const QString& s) {
    for (const QChar c : s) {
        switch (c.unicode()) {
            case u'&':
                out += QLatin1String("&amp;");
                break;
            case u'<':
                out += QLatin1String("&lt;");
                break;
            case u'>':
                out += QLatin1String("&gt;");
                break;
            case u'"':
                out += QLatin1String("&quot;");
                break;
            case u'\t':
                out += QLatin1String("&#9;");
                break;
            case u'\n':
                out += QLatin1String("&#10;");
                break;
            case u'\r':
                out += QLatin1String("&#13;");
                break;
            default:
                out += c;
        }
    }
}

}  // namespace

SqlPart valueTable(const QStringList& columns, const QList<QVariantList>& rows) {
    QStringList selected;
    for (qsizetype c = 0; c < columns.size(); ++c)
        selected << QStringLiteral("L.v.value('@%1', '%2') AS [%1]")
                        .arg(columns[c], columnType(rows, c));
    QString xml;
    for (const QVariantList& row : rows) {
        xml += QLatin1String("<r");
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QVariant v = row.value(c);
            if (isNull(v))
                continue;
            xml += u' ' + columns[c] + QLatin1String("=\"");
            appendAttributeValue(xml,
                                 isInteger(v) ? QString::number(v.toLongLong()) : v.toString());
            xml += u'"';
        }
        xml += QLatin1String("/>");
    }
    return {QStringLiteral("(SELECT ") + selected.join(QStringLiteral(", ")) +
                QStringLiteral(" FROM (SELECT CAST(CAST(? AS nvarchar(max)) AS xml) AS x) AS D "
                               "CROSS APPLY D.x.nodes('/r') AS L(v))"),
            {xml}};
}

SqlPart valueTable(const QVariantList& values) {
    QList<QVariantList> rows;
    rows.reserve(values.size());
    for (const QVariant& v : values)
        rows.append(QVariantList{v});
    return valueTable({QStringLiteral("value")}, rows);
}

SqlPart inListItems(const QVariantList& values) {
    if (values.size() > kListOneByOne) {
        SqlPart t = valueTable(values);
        t.sql = QStringLiteral("SELECT M.[value] FROM ") + t.sql + QStringLiteral(" AS M");
        return t;
    }
    QStringList marks(values.size(), QStringLiteral("?"));
    return {marks.join(QStringLiteral(", ")), values};
}

SqlPart inList(const QString& expr, const QVariantList& values) {
    if (values.isEmpty())
        return {};
    SqlPart p = inListItems(values);
    p.sql = u'(' + expr + QStringLiteral(" IN (") + p.sql + QStringLiteral("))");
    return p;
}

SqlPart matchAny(const QStringList& exprs, const QList<QVariantList>& rows) {
    if (rows.isEmpty())
        return {};
    if (rows.size() > kListOneByOne) {
        QStringList columns, equal;
        for (qsizetype c = 0; c < exprs.size(); ++c) {
            columns << QStringLiteral("v%1").arg(c + 1);
            equal << exprs[c] + QStringLiteral(" = M.[") + columns.back() + u']';
        }
        SqlPart t = valueTable(columns, rows);
        t.sql = QStringLiteral("(EXISTS (SELECT 1 FROM ") + t.sql + QStringLiteral(" AS M WHERE ") +
                equal.join(QStringLiteral(" AND ")) + QStringLiteral("))");
        return t;
    }
    QStringList equal;
    for (const QString& e : exprs)
        equal << e + QStringLiteral(" = ?");
    const QStringList one(rows.size(), u'(' + equal.join(QStringLiteral(" AND ")) + u')');
    SqlPart p{u'(' + one.join(QStringLiteral(" OR ")) + u')', {}};
    for (const QVariantList& row : rows)
        for (qsizetype c = 0; c < exprs.size(); ++c)
            p.params << row.value(c);
    return p;
}

SqlPart likeAny(const QString& expr, const QVariantList& patterns) {
    if (patterns.isEmpty())
        return {};
    if (patterns.size() > kListOneByOne) {
        // Patterns are tried against the row, one at a time.
        SqlPart t = valueTable(patterns);
        t.sql = QStringLiteral("(EXISTS (SELECT 1 FROM ") + t.sql + QStringLiteral(" AS M WHERE ") +
                expr + QStringLiteral(" LIKE M.[value]))");
        return t;
    }
    const QStringList one(patterns.size(), expr + QStringLiteral(" LIKE ?"));
    return {u'(' + one.join(QStringLiteral(" OR ")) + u')', patterns};
}

// ---- reading it back on the embedded database ----

namespace {

// A reader of the flat xml valueTable writes, refusing what SQL Server's parser refuses.
class FlatXmlReader {
public:
    FlatXmlReader(QStringView s, QString& error) : s_(s), error_(error) {}

    QList<QList<std::pair<QString, QString>>> read(QStringView element) {
        QList<QList<std::pair<QString, QString>>> rows;
        if (!legalCharacters())
            return {};
        for (skipSpace(); p_ < s_.size(); skipSpace()) {
            if (s_[p_] != u'<') {
                fail(QStringLiteral("only empty elements are read here"));
                return {};
            }
            ++p_;
            QString name;
            QList<std::pair<QString, QString>> attributes;
            if (!readName(name) || !readAttributes(attributes) || !readEnd(name))
                return {};
            if (name == element)
                rows.append(attributes);
        }
        return rows;
    }

private:
    bool fail(const QString& reason) {
        if (error_.isEmpty()) {
            const qsizetype at = std::min(p_, s_.size());
            const qsizetype lineStart = s_.first(at).lastIndexOf(u'\n') + 1;
            error_ = QStringLiteral("XML parsing: line %1, character %2, %3")
                         .arg(s_.first(at).count(u'\n') + 1)
                         .arg(at - lineStart + 1)
                         .arg(reason);
        }
        return false;
    }

    static bool legal(char32_t c) {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
               (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
    }

    // Characters XML 1.0 cannot carry, not even as references.
    bool legalCharacters() {
        for (p_ = 0; p_ < s_.size(); ++p_) {
            const QChar c = s_[p_];
            if (c.isHighSurrogate() && p_ + 1 < s_.size() && s_[p_ + 1].isLowSurrogate()) {
                ++p_;
                continue;
            }
            if (c.isSurrogate() || !legal(c.unicode()))
                return fail(QStringLiteral("illegal xml character"));
        }
        p_ = 0;
        return true;
    }

    void skipSpace() {
        while (p_ < s_.size() &&
               (s_[p_] == u' ' || s_[p_] == u'\t' || s_[p_] == u'\n' || s_[p_] == u'\r'))
            ++p_;
    }

    bool readName(QString& name) {
        const qsizetype b = p_;
        auto start = [](QChar c) { return c.isLetter() || c == u'_' || c == u':'; };
        auto part = [&](QChar c) { return start(c) || c.isDigit() || c == u'-' || c == u'.'; };
        if (p_ >= s_.size())
            return fail(QStringLiteral("unexpected end of input"));
        if (!start(s_[p_]))
            return fail(QStringLiteral("illegal qualified name character"));
        while (p_ < s_.size() && part(s_[p_]))
            ++p_;
        name = s_.sliced(b, p_ - b).toString();
        return true;
    }

    bool readAttributes(QList<std::pair<QString, QString>>& attributes) {
        for (;;) {
            const qsizetype before = p_;
            skipSpace();
            if (p_ >= s_.size())
                return fail(QStringLiteral("unexpected end of input"));
            if (s_[p_] == u'/' || s_[p_] == u'>')
                return true;
            if (p_ == before)
                return fail(QStringLiteral("whitespace expected"));
            QString name, value;
            if (!readName(name))
                return false;
            skipSpace();
            if (p_ >= s_.size() || s_[p_] != u'=')
                return fail(QStringLiteral("expected '='"));
            ++p_;
            skipSpace();
            if (!readValue(value))
                return false;
            for (const auto& a : attributes)
                if (a.first == name)
                    return fail(QStringLiteral("duplicate attribute"));
            attributes.append({name, value});
        }
    }

    bool readValue(QString& value) {
        if (p_ >= s_.size() || (s_[p_] != u'"' && s_[p_] != u'\''))
            return fail(QStringLiteral("A string literal was expected"));
        const QChar quote = s_[p_++];
        for (; p_ < s_.size() && s_[p_] != quote; ++p_) {
            const QChar c = s_[p_];
            if (c == u'<')
                return fail(QStringLiteral("'<' is not allowed in an attribute value"));
            if (c == u'&') {
                if (!readReference(value))
                    return false;
            } else if (c == u'\r' && p_ + 1 < s_.size() && s_[p_ + 1] == u'\n') {
                continue;  // a line end counts once, as the '\n' after it
            } else if (c == u'\t' || c == u'\n' || c == u'\r') {
                value += u' ';  // attribute-value normalisation
            } else {
                value += c;
            }
        }
        if (p_ >= s_.size())
            return fail(QStringLiteral("unexpected end of input"));
        ++p_;
        return true;
    }

    bool readReference(QString& value) {
        const qsizetype end = s_.indexOf(u';', p_);
        if (end < 0)
            return fail(QStringLiteral("unexpected end of input"));
        const QStringView ref = s_.sliced(p_ + 1, end - p_ - 1);
        static const std::pair<const char16_t*, char16_t> named[] = {
            {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
        for (const auto& [n, c] : named) {
            if (ref == QStringView(n)) {
                value += QChar(c);
                p_ = end;
                return true;
            }
        }
        if (!ref.startsWith(u'#'))
            return fail(QStringLiteral("undeclared entity"));
        bool ok = false;
        const uint code =
            ref.startsWith(u"#x") ? ref.sliced(2).toUInt(&ok, 16) : ref.sliced(1).toUInt(&ok, 10);
        if (!ok || !legal(code))
            return fail(QStringLiteral("illegal xml character"));
        const char32_t c = code;
        value += QString::fromUcs4(&c, 1);
        p_ = end;
        return true;
    }

    bool readEnd(const QString& name) {
        if (s_[p_] == u'/') {
            if (p_ + 1 >= s_.size() || s_[p_ + 1] != u'>')
                return fail(QStringLiteral("expected '>'"));
            p_ += 2;
            return true;
        }
        ++p_;  // '>'
        skipSpace();
        if (!s_.sliced(p_).startsWith(u"</"))
            return fail(QStringLiteral("only empty elements are read here"));
        p_ += 2;
        QString closing;
        if (!readName(closing))
            return false;
        if (closing != name)
            return fail(QStringLiteral("end tag does not match start tag"));
        skipSpace();
        if (p_ >= s_.size() || s_[p_] != u'>')
            return fail(QStringLiteral("expected '>'"));
        ++p_;
        return true;
    }

    QStringView s_;
    QString& error_;
    qsizetype p_ = 0;
};

}  // namespace

QList<QList<std::pair<QString, QString>>> readValueTableXml(QStringView xml, QStringView element,
                                                            QString& error) {
    error.clear();
    return FlatXmlReader(xml, error).read(element);
}

}  // namespace ov
