// T-SQL to SQLite: a rewrite over tokens, one nesting level at a time, so literals, quoted
// names and comments are never touched.
#include <QRegularExpression>
#include <QSet>
#include <optional>

#include "platform/db/DbError.h"
#include "platform/db/FieldType.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/text/DateTime.h"

namespace ov {

namespace {

using Tokens = std::vector<SqlToken>;

QString upper(QStringView s) {
    return s.toString().toUpper();
}

// What a T-SQL type name in CAST/CONVERT becomes.
struct TargetType {
    enum Kind { DateTime, Date, Text, Integer, Real, Fixed, Xml, Unknown } kind = Unknown;
    int length = 30;  // SQL Server's default for varchar without length
    int scale = 0;
};

TargetType parseType(const QString& typeText) {
    TargetType t;
    const DeclaredType d = parseDeclaredType(typeText);
    const QString& name = d.name;
    const QList<int>& args = d.args;
    if (name == u"datetime" || name == u"smalldatetime" || name == u"datetime2") {
        t.kind = TargetType::DateTime;
    } else if (name == u"date") {
        t.kind = TargetType::Date;
    } else if (name == u"varchar" || name == u"nvarchar" || name == u"char" || name == u"nchar" ||
               name == u"text" || name == u"ntext") {
        t.kind = TargetType::Text;
        if (!args.isEmpty())
            t.length = args[0];
    } else if (name == u"int" || name == u"integer" || name == u"bigint" || name == u"smallint" ||
               name == u"tinyint" || name == u"bit") {
        t.kind = TargetType::Integer;
    } else if (name == u"float" || name == u"real") {
        t.kind = TargetType::Real;
    } else if (name == u"money" || name == u"smallmoney") {
        t.kind = TargetType::Fixed;
        t.scale = 4;
    } else if (name == u"decimal" || name == u"numeric") {
        t.kind = TargetType::Fixed;
        t.scale = args.size() > 1 ? args[1] : 0;
    } else if (name == u"xml") {
        t.kind = TargetType::Xml;
    }
    return t;
}

class Translator {
public:
    explicit Translator(QStringView sql) : sql_(sql), t_(tokenizeSql(sql)) {}

    QString run() {
        int parameters = 0;
        for (const SqlToken& t : t_)
            parameters += t.kind == SqlToken::PositionalParam || t.kind == SqlToken::NamedParam;
        // What SQL Server refuses, refused here too: each placeholder is one parameter there.
        if (parameters > kSqlServerMaxParameters)
            throw DbError(QStringLiteral("The incoming request has too many parameters. The server "
                                         "supports a maximum of 2100 parameters. Reduce the "
                                         "number of parameters and resend the request."),
                          sql_.toString());
        return range(0, static_cast<int>(t_.size()));
    }

private:
    int nextSig(int i, int end) const {
        while (i < end && !t_[i].isSignificant())
            ++i;
        return i;
    }
    int prevSig(int i, int begin) const {
        --i;
        while (i >= begin && !t_[i].isSignificant())
            --i;
        return i;
    }
    int matching(int open, int end) const {
        const QChar o = t_[open].text[0];
        const QChar c = o == u'(' ? u')' : u'}';
        int depth = 0;
        for (int i = open; i < end; ++i) {
            if (t_[i].isSymbol(o))
                ++depth;
            else if (t_[i].isSymbol(c) && --depth == 0)
                return i;
        }
        throw DbError(QStringLiteral("HATA: SQL metninde kapanmamış parantez var."),
                      sql_.toString());
    }
    QString raw(int b, int e) const {
        QString s;
        for (int i = b; i < e; ++i)
            s += t_[i].text;
        return s;
    }
    // Splits [b, e) at commas of its own level.
    std::vector<std::pair<int, int>> args(int b, int e) const {
        std::vector<std::pair<int, int>> out;
        int depth = 0, start = b;
        for (int i = b; i < e; ++i) {
            if (t_[i].isSymbol(u'('))
                ++depth;
            else if (t_[i].isSymbol(u')'))
                --depth;
            else if (depth == 0 && t_[i].isSymbol(u',')) {
                out.push_back({start, i});
                start = i + 1;
            }
        }
        if (start < e || !out.empty())
            out.push_back({start, e});
        return out;
    }
    bool isStringLiteral(int i) const {
        return i >= 0 && i < int(t_.size()) &&
               (t_[i].kind == SqlToken::String || t_[i].kind == SqlToken::NString);
    }
    // A call at word `i` whose result is text: `+` next to it concatenates.
    bool isTextCall(int i, int end) const {
        if (i < 0 || i >= end || t_[i].kind != SqlToken::Word)
            return false;
        const int open = nextSig(i + 1, end);
        if (open >= end || !t_[open].isSymbol(u'('))
            return false;
        static const QSet<QString> text = {
            QStringLiteral("LEFT"),   QStringLiteral("RIGHT"),     QStringLiteral("UPPER"),
            QStringLiteral("LOWER"),  QStringLiteral("LTRIM"),     QStringLiteral("RTRIM"),
            QStringLiteral("TRIM"),   QStringLiteral("SUBSTRING"), QStringLiteral("REPLACE"),
            QStringLiteral("CONCAT"), QStringLiteral("REPLICATE"), QStringLiteral("SPACE")};
        const QString w = upper(t_[i].text);
        if (text.contains(w))
            return true;
        if (w != u"CAST" && w != u"CONVERT")
            return false;
        const int close = matching(open, end);
        int typeAt = nextSig(open + 1, close);
        if (w == u"CAST") {
            typeAt = -1;
            for (int k = open + 1; k < close; ++k) {
                if (t_[k].isWord(QLatin1StringView("AS")))
                    typeAt = nextSig(k + 1, close);
            }
        }
        return typeAt >= 0 && typeAt < close &&
               parseType(t_[typeAt].text.toString()).kind == TargetType::Text;
    }

    QString castTo(const QString& expr, const TargetType& type, const QString& style) {
        const QString st = style.isEmpty() ? QString() : QStringLiteral(", ") + style;
        switch (type.kind) {
            case TargetType::DateTime:
                return QStringLiteral("tsql_datetime(%1%2)").arg(expr, st);
            case TargetType::Date:
                return QStringLiteral("tsql_date(%1%2)").arg(expr, st);
            case TargetType::Text:
                return QStringLiteral("tsql_varchar(%1, %2%3)").arg(expr).arg(type.length).arg(st);
            case TargetType::Integer:
                return QStringLiteral("CAST(%1 AS INTEGER)").arg(expr);
            case TargetType::Real:
                return QStringLiteral("tsql_float(%1)").arg(expr);
            case TargetType::Fixed:
                return QStringLiteral("round(CAST(%1 AS REAL), %2)").arg(expr).arg(type.scale);
            case TargetType::Xml:
                return QStringLiteral("tsql_xml(%1)").arg(expr);
            case TargetType::Unknown:
                break;
        }
        throw DbError(QStringLiteral("HATA: Desteklenmeyen veri türü dönüşümü."), sql_.toString());
    }

    // {ts '...'}, {d '...'}, {t '...'}
    QString escape(int open, int close) {
        const int k = nextSig(open + 1, close);
        const int v = nextSig(k + 1, close);
        if (k >= close || v >= close || t_[v].kind != SqlToken::String)
            return raw(open, close + 1);
        const QString kind = upper(t_[k].text);
        const QStringView lit = t_[v].text.mid(1, t_[v].text.size() - 2);
        if (kind == u"TS" || kind == u"D") {
            bool ok = false;
            const TDateTime d = TDateTime::fromDatabaseText(lit.toString(), &ok);
            if (ok)
                return u'\'' + d.toDatabaseText() + u'\'';
        }
        return t_[v].text.toString();
    }

    QString range(int b, int e) {
        QString out;
        QString limit;
        QString prevWord;          // previous significant word, upper-case
        bool lastWasText = false;  // the operand just written is text
        bool xmlRowsHere = false;  // this SELECT reads the rows of an xml list
        auto flushLimit = [&] {
            if (!limit.isEmpty()) {
                while (out.endsWith(u' ') || out.endsWith(u'\n') || out.endsWith(u'\t') ||
                       out.endsWith(u'\r'))
                    out.chop(1);
                out += QStringLiteral(" LIMIT ") + limit;
                limit.clear();
            }
        };
        for (int i = b; i < e; ++i) {
            const SqlToken& tk = t_[i];
            if (tk.isSignificant() && !tk.isSymbol(u'+'))
                lastWasText = isStringLiteral(i);
            switch (tk.kind) {
                case SqlToken::Space:
                case SqlToken::Comment:
                case SqlToken::String:
                case SqlToken::QuotedName:
                case SqlToken::Number:
                case SqlToken::NamedParam:
                    out += tk.text;
                    break;
                case SqlToken::NString:
                    out += tk.text.mid(1);
                    break;
                case SqlToken::BracketName: {
                    QString name = tk.text.mid(1, tk.text.size() - 2).toString();
                    name.replace(QStringLiteral("]]"), QStringLiteral("]"));
                    name.replace(u'"', QStringLiteral("\"\""));
                    out += u'"' + name + u'"';
                    break;
                }
                case SqlToken::PositionalParam:
                    out += u'?' + QString::number(++positional_);
                    break;
                case SqlToken::Symbol:
                    if (tk.isSymbol(u'(')) {
                        const int close = matching(i, e);
                        if (isHintList(i + 1, close)) {
                            trimTrailingSpace(out);
                        } else {
                            out += u'(' + range(i + 1, close) + u')';
                        }
                        i = close;
                    } else if (tk.isSymbol(u'{')) {
                        const int close = matching(i, e);
                        out += escape(i, close);
                        i = close;
                    } else if (tk.isSymbol(u';')) {
                        flushLimit();
                        out += tk.text;
                    } else if (tk.isSymbol(u'+') &&
                               (lastWasText || isStringLiteral(nextSig(i + 1, e)) ||
                                isTextCall(nextSig(i + 1, e), e))) {
                        out += QStringLiteral("||");
                    } else {
                        out += tk.text;
                    }
                    break;
                case SqlToken::Word: {
                    const QString w = upper(tk.text);
                    const int n = nextSig(i + 1, e);
                    const bool call = n < e && t_[n].isSymbol(u'(');
                    if (const int last = xmlRows(i, e, out); last >= 0) {
                        i = last;
                        prevWord.clear();
                        xmlRowsHere = true;
                        continue;
                    }
                    if (const auto value = xmlValue(i, e)) {
                        out += value->first;
                        i = value->second;
                        prevWord.clear();
                        continue;
                    }
                    if (w == u"COLLATE" && n < e &&
                        t_[n].text.compare(u"Turkish_CI_AS", Qt::CaseInsensitive) == 0) {
                        // The server's collation is registered here under this name.
                        out += tk.text.toString() + raw(i + 1, n) + QStringLiteral("TURKISH_CI");
                        i = n;
                        prevWord.clear();
                        continue;
                    }
                    if (w == u"WITH" && call) {
                        // A table hint: a CTE always has its name before the parenthesis.
                        trimTrailingSpace(out);
                        i = matching(n, e);
                        continue;
                    }
                    if (w == u"TOP" &&
                        (prevWord == u"SELECT" || prevWord == u"DISTINCT" || prevWord == u"ALL")) {
                        i = top(i, e, limit);
                        continue;
                    }
                    if (w == u"@@IDENTITY") {
                        out += QStringLiteral("last_insert_rowid()");
                        prevWord = w;
                        continue;
                    }
                    if (call) {
                        const int close = matching(n, e);
                        const bool textCall = isTextCall(i, e);
                        if (const auto rewritten = function(w, n, close)) {
                            out += *rewritten;
                            i = close;
                            prevWord.clear();
                            lastWasText = textCall;
                            continue;
                        }
                        if (textCall) {
                            out += tk.text.toString() + raw(i + 1, n) + u'(' + range(n + 1, close) +
                                   u')';
                            i = close;
                            prevWord.clear();
                            lastWasText = true;
                            continue;
                        }
                    }
                    out += tk.text;
                    prevWord = w;
                    continue;
                }
            }
            if (tk.isSignificant())
                prevWord.clear();
        }
        flushLimit();
        if (xmlRowsHere) {
            // Made once per statement: a correlated subquery (EXISTS ... LIKE) would otherwise
            // read the list again for every outer row.
            const QString name = QStringLiteral("tsql_rows%1").arg(++xmlRowSources_);
            return QStringLiteral("WITH ") + name + QStringLiteral(" AS MATERIALIZED (") + out +
                   QStringLiteral(") SELECT * FROM ") + name;
        }
        return out;
    }

    static void trimTrailingSpace(QString& out) {
        while (!out.isEmpty() && out.back().isSpace())
            out.chop(1);
    }

    // Old-style hint "FROM t (NOLOCK)".
    bool isHintList(int b, int e) const {
        static const QSet<QString> hints = {
            QStringLiteral("NOLOCK"),   QStringLiteral("READUNCOMMITTED"),
            QStringLiteral("ROWLOCK"),  QStringLiteral("UPDLOCK"),
            QStringLiteral("HOLDLOCK"), QStringLiteral("READPAST"),
            QStringLiteral("NOWAIT"),   QStringLiteral("TABLOCK"),
            QStringLiteral("TABLOCKX"), QStringLiteral("PAGLOCK"),
            QStringLiteral("XLOCK"),    QStringLiteral("READCOMMITTED")};
        bool any = false;
        for (int i = b; i < e; ++i) {
            if (!t_[i].isSignificant() || t_[i].isSymbol(u','))
                continue;
            if (t_[i].kind != SqlToken::Word || !hints.contains(upper(t_[i].text)))
                return false;
            any = true;
        }
        return any;
    }

    // TOP n / TOP (n): removed here, LIMIT added at the end of the statement.
    int top(int i, int e, QString& limit) {
        int v = nextSig(i + 1, e);
        if (v >= e)
            throw DbError(QStringLiteral("HATA: TOP ifadesinde sayı yok."), sql_.toString());
        int last = v;
        if (t_[v].isSymbol(u'(')) {
            last = matching(v, e);
            limit = range(v + 1, last);
        } else {
            limit = range(v, v + 1);
        }
        const int after = nextSig(last + 1, e);
        if (after < e && (t_[after].isWord(QLatin1StringView("PERCENT")) ||
                          t_[after].isWord(QLatin1StringView("WITH"))))
            throw DbError(QStringLiteral("HATA: TOP PERCENT / WITH TIES desteklenmiyor."),
                          sql_.toString());
        // The blank after the count goes with it.
        if (last + 1 < e && t_[last + 1].kind == SqlToken::Space)
            ++last;
        return last;
    }

    // An xml method call at word `i`: "<alias>.<column>.<method>(": the open parenthesis, or -1.
    int xmlMethod(int i, int e, QLatin1StringView method) const {
        if (t_[i].kind != SqlToken::Word)
            return -1;
        int k = i;
        for (int part = 0; part < 2; ++part) {
            const int dot = nextSig(k + 1, e);
            k = nextSig(dot + 1, e);
            if (dot >= e || !t_[dot].isSymbol(u'.') || k >= e ||
                (t_[k].kind != SqlToken::Word && t_[k].kind != SqlToken::BracketName))
                return -1;
        }
        if (!t_[k].isWord(method))
            return -1;
        const int open = nextSig(k + 1, e);
        return open < e && t_[open].isSymbol(u'(') ? open : -1;
    }

    // The text of a string literal token without its quotes (and N).
    QString literalText(int i) const {
        QStringView s = t_[i].text;
        if (t_[i].kind == SqlToken::NString)
            s = s.sliced(1);
        return s.sliced(1, s.size() - 2)
            .toString()
            .replace(QStringLiteral("''"), QStringLiteral("'"));
    }

    [[noreturn]] void unsupportedXml() const {
        throw DbError(QStringLiteral("HATA: Desteklenmeyen XML ifadesi."), sql_.toString());
    }

    // "CROSS APPLY <alias>.<column>.nodes('/name') AS L(v)": the rows of the xml as json_each's,
    // whose column `value` holds each row's attributes. The index of the last token, or -1.
    int xmlRows(int i, int e, QString& out) {
        if (!t_[i].isWord(QLatin1StringView("CROSS")))
            return -1;
        const int apply = nextSig(i + 1, e);
        if (apply >= e || !t_[apply].isWord(QLatin1StringView("APPLY")))
            return -1;
        const int object = nextSig(apply + 1, e);
        const int open = object < e ? xmlMethod(object, e, QLatin1StringView("nodes")) : -1;
        if (open < 0)
            return -1;
        const int close = matching(open, e);
        const int path = nextSig(open + 1, close);
        const int as = nextSig(close + 1, e);
        const int alias = nextSig(as + 1, e);
        const int columnsOpen = nextSig(alias + 1, e);
        if (!isStringLiteral(path) || nextSig(path + 1, close) != close || as >= e ||
            !t_[as].isWord(QLatin1StringView("AS")) || alias >= e ||
            t_[alias].kind != SqlToken::Word || columnsOpen >= e || !t_[columnsOpen].isSymbol(u'('))
            unsupportedXml();
        const int columnsClose = matching(columnsOpen, e);
        const int dot = prevSig(prevSig(open, object), object);
        out += QStringLiteral("CROSS JOIN json_each(tsql_xml_nodes(") + range(object, dot) +
               QStringLiteral(", ") + t_[path].text.toString() + QStringLiteral(")) AS ") +
               t_[alias].text.toString();
        return columnsClose;
    }

    // "<alias>.<column>.value('@name', 'type')" over those rows: the attribute from the row's
    // json object, cast to the type. The text and the index of its last token.
    std::optional<std::pair<QString, int>> xmlValue(int i, int e) {
        const int open = xmlMethod(i, e, QLatin1StringView("value"));
        if (open < 0)
            return std::nullopt;
        const int close = matching(open, e);
        const auto a = args(open + 1, close);
        if (a.size() != 2)
            unsupportedXml();
        const int path = nextSig(a[0].first, a[0].second);
        const int type = nextSig(a[1].first, a[1].second);
        if (!isStringLiteral(path) || !isStringLiteral(type))
            unsupportedXml();
        const QString attribute = literalText(path);
        static const QRegularExpression name(QStringLiteral("^@[A-Za-z_][A-Za-z0-9_]*$"));
        if (!name.match(attribute).hasMatch())
            unsupportedXml();
        const TargetType target = parseType(literalText(type));
        const QString extracted = QStringLiteral("json_extract(") + t_[i].text.toString() +
                                  QStringLiteral(".value, '$.") + attribute.sliced(1) +
                                  QStringLiteral("')");
        return std::pair{castTo(extracted, target, {}), close};
    }

    // A function call at [name, open..close]; nullopt leaves it as it is.
    std::optional<QString> function(const QString& w, int open, int close) {
        auto a = args(open + 1, close);
        auto arg = [&](size_t k) { return range(a[k].first, a[k].second).trimmed(); };
        auto call = [&](const QString& name) {
            return name + u'(' + range(open + 1, close) + u')';
        };
        if (w == u"ISNULL")
            return call(QStringLiteral("IFNULL"));
        if (w == u"LEFT")
            return call(QStringLiteral("tsql_left"));
        if (w == u"RIGHT")
            return call(QStringLiteral("tsql_right"));
        if (w == u"SCOPE_IDENTITY")
            return QStringLiteral("last_insert_rowid()");
        if ((w == u"DATEADD" || w == u"DATEDIFF" || w == u"DATEPART") && a.size() >= 2) {
            QString s = w + QStringLiteral("('") + raw(a[0].first, a[0].second).trimmed() + u'\'';
            for (size_t k = 1; k < a.size(); ++k)
                s += QStringLiteral(", ") + arg(k);
            return s + u')';
        }
        if (w == u"CAST") {
            int as = -1, depth = 0;
            for (int i = open + 1; i < close; ++i) {
                if (t_[i].isSymbol(u'('))
                    ++depth;
                else if (t_[i].isSymbol(u')'))
                    --depth;
                else if (depth == 0 && t_[i].isWord(QLatin1StringView("AS")))
                    as = i;
            }
            if (as < 0)
                return std::nullopt;
            return castTo(range(open + 1, as).trimmed(), parseType(raw(as + 1, close)), {});
        }
        if (w == u"CONVERT" && a.size() >= 2) {
            return castTo(arg(1), parseType(raw(a[0].first, a[0].second)),
                          a.size() > 2 ? arg(2) : QString());
        }
        return std::nullopt;
    }

    QStringView sql_;
    Tokens t_;
    int positional_ = 0;
    int xmlRowSources_ = 0;
};

}  // namespace

QString SqliteDialect::translate(const QString& tsql) const {
    constexpr qsizetype kCached = 512;
    {
        std::lock_guard lock(cacheMutex_);
        if (auto it = cache_.constFind(tsql); it != cache_.constEnd())
            return it.value();
    }
    QString sqlite = Translator(tsql).run();
    std::lock_guard lock(cacheMutex_);
    if (cache_.size() >= kCached)
        cache_.clear();
    cache_.insert(tsql, sqlite);
    return sqlite;
}

}  // namespace ov
