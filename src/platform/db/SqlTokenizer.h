#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace ov {

// One lexical piece of an SQL text. Quoted literals, quoted names and comments are single
// tokens, so rewrites never reach inside them.
struct SqlToken {
    enum Kind {
        Space,
        Comment,
        String,       // '...'
        NString,      // N'...'
        QuotedName,   // "..."
        BracketName,  // [...]
        Word,         // names and keywords, also @var, @@IDENTITY, #temp
        Number,
        NamedParam,       // :name
        PositionalParam,  // ?
        Symbol            // one character, or <> <= >= != ||
    };
    Kind kind;
    QStringView text;

    bool isSignificant() const { return kind != Space && kind != Comment; }
    bool isWord(QLatin1StringView w) const {
        return kind == Word && text.compare(w, Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(QChar c) const { return kind == Symbol && text.size() == 1 && text[0] == c; }
};

std::vector<SqlToken> tokenizeSql(QStringView sql);

// The placeholders of a text in order of appearance: "?" for a positional one, the name
// (without ':') for a named one.
QStringList placeholdersOf(QStringView sql);
// The text with every `:name` replaced by `?` (for drivers that bind by position only).
QString namedToPositional(QStringView sql);

}  // namespace ov
