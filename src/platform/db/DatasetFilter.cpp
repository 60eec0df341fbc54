// The client filter's expressions: `Field = value` conditions joined by AND, OR, NOT and
// parentheses, read with the SQL tokenizer.
#include <QDateTime>

#include "platform/db/Dataset.h"
#include "platform/db/FieldText.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/text/DateTime.h"
#include "platform/text/TurkishText.h"

namespace ov {

struct FilterNode {
    enum Op { And, Or, Not, Compare, IsNull, NotNull } op = Compare;
    std::shared_ptr<const FilterNode> a, b;
    QString field;
    QString cmp;  // = <> < <= > >=
    QVariant value;
    bool prefix = false;  // 'abc*'
};

namespace {

[[noreturn]] void syntaxError(const QString& expression) {
    throw DbError(QStringLiteral("HATA: Süzgeç ifadesi hatalı: %1").arg(expression));
}

class FilterParser {
public:
    explicit FilterParser(const QString& e) : text_(e) {
        for (const SqlToken& t : tokenizeSql(text_)) {
            if (t.isSignificant())
                t_.push_back(t);
        }
    }
    std::shared_ptr<const FilterNode> run() {
        auto n = orExpr();
        if (i_ != t_.size())
            syntaxError(text_);
        return n;
    }

private:
    bool word(const char* w) {
        if (i_ < t_.size() && t_[i_].isWord(QLatin1StringView(w))) {
            ++i_;
            return true;
        }
        return false;
    }
    std::shared_ptr<const FilterNode> join(FilterNode::Op op, std::shared_ptr<const FilterNode> a,
                                           std::shared_ptr<const FilterNode> b) {
        auto n = std::make_shared<FilterNode>();
        n->op = op;
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }
    std::shared_ptr<const FilterNode> orExpr() {
        auto n = andExpr();
        while (word("OR"))
            n = join(FilterNode::Or, n, andExpr());
        return n;
    }
    std::shared_ptr<const FilterNode> andExpr() {
        auto n = unary();
        while (word("AND"))
            n = join(FilterNode::And, n, unary());
        return n;
    }
    std::shared_ptr<const FilterNode> unary() {
        if (word("NOT"))
            return join(FilterNode::Not, unary(), nullptr);
        if (i_ < t_.size() && t_[i_].isSymbol(u'(')) {
            ++i_;
            auto n = orExpr();
            if (i_ >= t_.size() || !t_[i_].isSymbol(u')'))
                syntaxError(text_);
            ++i_;
            return n;
        }
        return comparison();
    }
    std::shared_ptr<const FilterNode> comparison() {
        if (i_ >= t_.size())
            syntaxError(text_);
        auto n = std::make_shared<FilterNode>();
        const SqlToken& f = t_[i_++];
        if (f.kind == SqlToken::Word)
            n->field = f.text.toString();
        else if (f.kind == SqlToken::BracketName || f.kind == SqlToken::QuotedName)
            n->field = f.text.mid(1, f.text.size() - 2).toString();
        else
            syntaxError(text_);
        if (word("IS")) {
            n->op = word("NOT") ? FilterNode::NotNull : FilterNode::IsNull;
            if (!word("NULL"))
                syntaxError(text_);
            return n;
        }
        if (i_ >= t_.size() || t_[i_].kind != SqlToken::Symbol)
            syntaxError(text_);
        n->cmp = t_[i_++].text.toString();
        static const QStringList ops = {
            QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("<"),
            QStringLiteral("<="), QStringLiteral(">"),  QStringLiteral(">=")};
        if (!ops.contains(n->cmp))
            syntaxError(text_);
        if (n->cmp == u"!=")
            n->cmp = QStringLiteral("<>");
        if (i_ >= t_.size())
            syntaxError(text_);
        bool negative = false;
        if (t_[i_].isSymbol(u'-') && i_ + 1 < t_.size()) {
            negative = true;
            ++i_;
        }
        const SqlToken& v = t_[i_++];
        if (v.kind == SqlToken::String || v.kind == SqlToken::NString) {
            QString s = v.text.mid(v.kind == SqlToken::NString ? 2 : 1).toString();
            s.chop(1);
            s.replace(QStringLiteral("''"), QStringLiteral("'"));
            if (s.endsWith(u'*') && (n->cmp == u"=" || n->cmp == u"<>")) {
                n->prefix = true;
                s.chop(1);
            }
            n->value = s;
        } else if (v.kind == SqlToken::Number) {
            n->value = (negative ? -1 : 1) * v.text.toDouble();
        } else if (v.isWord(QLatin1StringView("NULL"))) {
            n->op = n->cmp == u"=" ? FilterNode::IsNull : FilterNode::NotNull;
        } else if (v.isWord(QLatin1StringView("TRUE")) || v.isWord(QLatin1StringView("FALSE"))) {
            n->value = v.isWord(QLatin1StringView("TRUE"));
        } else {
            syntaxError(text_);
        }
        return n;
    }

    QString text_;
    std::vector<SqlToken> t_;
    size_t i_ = 0;
};

bool holds(int order, const QString& cmp) {
    if (cmp == u"=")
        return order == 0;
    if (cmp == u"<>")
        return order != 0;
    if (cmp == u"<")
        return order < 0;
    if (cmp == u"<=")
        return order <= 0;
    if (cmp == u">")
        return order > 0;
    return order >= 0;
}

bool compareField(const FilterNode& n, Field& f, bool caseInsensitive) {
    const QVariant v = f.value();
    if (!v.isValid() || v.isNull())
        return false;
    switch (f.dataType()) {
        case FieldType::String: {
            QString a = v.toString(), b = n.value.toString();
            if (caseInsensitive) {
                a = turkishUpper(a);
                b = turkishUpper(b);
            }
            if (n.prefix)
                return a.startsWith(b) == (n.cmp == u"=");
            return holds(a.compare(b), n.cmp);
        }
        case FieldType::DateTime: {
            // As wall-clock values, like the stored ones.
            const double a = TDateTime::fromDateTime(v.toDateTime()).days();
            const double b =
                TDateTime::fromDateTime(toFieldValue(FieldType::DateTime, n.value).toDateTime())
                    .days();
            return holds(a < b ? -1 : (a == b ? 0 : 1), n.cmp);
        }
        case FieldType::Boolean:
            return holds(int(v.toBool()) - int(toFieldValue(FieldType::Boolean, n.value).toBool()),
                         n.cmp);
        default: {
            const double a = v.toDouble();
            const double b = toFieldValue(FieldType::Float, n.value).toDouble();
            return holds(a < b ? -1 : (a == b ? 0 : 1), n.cmp);
        }
    }
}

}  // namespace

std::shared_ptr<const FilterNode> parseFilter(const QString& expression, const Dataset&) {
    return FilterParser(expression).run();
}

bool evalFilter(const FilterNode& n, Dataset& ds, bool caseInsensitive) {
    switch (n.op) {
        case FilterNode::And:
            return evalFilter(*n.a, ds, caseInsensitive) && evalFilter(*n.b, ds, caseInsensitive);
        case FilterNode::Or:
            return evalFilter(*n.a, ds, caseInsensitive) || evalFilter(*n.b, ds, caseInsensitive);
        case FilterNode::Not:
            return !evalFilter(*n.a, ds, caseInsensitive);
        case FilterNode::IsNull:
            return ds.fieldByName(n.field).isNull();
        case FilterNode::NotNull:
            return !ds.fieldByName(n.field).isNull();
        case FilterNode::Compare:
            return compareField(n, ds.fieldByName(n.field), caseInsensitive);
    }
    return false;
}

}  // namespace ov
