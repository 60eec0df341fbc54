#include "platform/db/SqlTokenizer.h"

namespace ov {

namespace {

bool isWordStart(QChar c) {
    return c.isLetter() || c == u'_' || c == u'@' || c == u'#';
}
bool isWordPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$';
}

// End of a quoted run starting at `i` (the opening quote); a doubled closing quote is part of it.
qsizetype quotedEnd(QStringView s, qsizetype i, QChar close) {
    qsizetype j = i + 1;
    while (j < s.size()) {
        if (s[j] == close) {
            if (j + 1 < s.size() && s[j + 1] == close) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return s.size();
}

}  // namespace

std::vector<SqlToken> tokenizeSql(QStringView s) {
    std::vector<SqlToken> out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto push = [&](SqlToken::Kind k, qsizetype end) {
        out.push_back({k, s.mid(i, end - i)});
        i = end;
    };
    while (i < n) {
        const QChar c = s[i];
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        if (c.isSpace()) {
            qsizetype j = i + 1;
            while (j < n && s[j].isSpace())
                ++j;
            push(SqlToken::Space, j);
        } else if (c == u'-' && next == u'-') {
            qsizetype j = i + 2;
            while (j < n && s[j] != u'\n')
                ++j;
            push(SqlToken::Comment, j);
        } else if (c == u'/' && next == u'*') {
            const qsizetype e = s.indexOf(u"*/", i + 2);
            push(SqlToken::Comment, e < 0 ? n : e + 2);
        } else if (c == u'\'') {
            push(SqlToken::String, quotedEnd(s, i, u'\''));
        } else if ((c == u'N' || c == u'n') && next == u'\'') {
            push(SqlToken::NString, quotedEnd(s, i + 1, u'\''));
        } else if (c == u'"') {
            push(SqlToken::QuotedName, quotedEnd(s, i, u'"'));
        } else if (c == u'[') {
            push(SqlToken::BracketName, quotedEnd(s, i, u']'));
        } else if (isWordStart(c)) {
            qsizetype j = i + 1;
            while (j < n && isWordPart(s[j]))
                ++j;
            push(SqlToken::Word, j);
        } else if (c.isDigit() || (c == u'.' && next.isDigit())) {
            qsizetype j = i;
            while (j < n && (s[j].isDigit() || s[j] == u'.'))
                ++j;
            if (j < n && (s[j] == u'e' || s[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < n && (s[k] == u'+' || s[k] == u'-'))
                    ++k;
                if (k < n && s[k].isDigit()) {
                    j = k;
                    while (j < n && s[j].isDigit())
                        ++j;
                }
            }
            push(SqlToken::Number, j);
        } else if (c == u':' && (next.isLetter() || next == u'_')) {
            qsizetype j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
            push(SqlToken::NamedParam, j);
        } else if (c == u'?') {
            push(SqlToken::PositionalParam, i + 1);
        } else {
            static const char16_t* pairs[] = {u"<>", u"<=", u">=", u"!=", u"||"};
            qsizetype len = 1;
            for (const char16_t* p : pairs) {
                if (c == QChar(p[0]) && next == QChar(p[1]))
                    len = 2;
            }
            push(SqlToken::Symbol, i + len);
        }
    }
    return out;
}

QStringList placeholdersOf(QStringView sql) {
    QStringList names;
    for (const SqlToken& t : tokenizeSql(sql)) {
        if (t.kind == SqlToken::PositionalParam)
            names << QStringLiteral("?");
        else if (t.kind == SqlToken::NamedParam)
            names << t.text.mid(1).toString();
    }
    return names;
}

QString namedToPositional(QStringView sql) {
    QString out;
    out.reserve(sql.size());
    for (const SqlToken& t : tokenizeSql(sql))
        out += t.kind == SqlToken::NamedParam ? QStringView(u"?") : t.text;
    return out;
}

}  // namespace ov
