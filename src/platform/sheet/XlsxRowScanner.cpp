// The fast reader of an xlsx sheet's rows, straight from the UTF-8 bytes. It takes only what it
// is sure to read exactly as QXmlStreamReader would and gives up on everything else.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/sheet/XlsxSheet.h"
#include "platform/text/Utf8.h"

namespace ov {

namespace {

struct GiveUp {};

[[noreturn]] void giveUp() {
    throw GiveUp{};
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The character of the reference that starts at `amp` (the predefined entities and character
// references only); the position after its ';'.
const char* entityAt(const char* amp, const char* end, char32_t& cp) {
    const char* p = amp + 1;
    const char* semi = static_cast<const char*>(
        std::memchr(p, ';', static_cast<std::size_t>(std::min<std::ptrdiff_t>(end - p, 12))));
    if (!semi)
        giveUp();
    const std::string_view name(p, static_cast<std::size_t>(semi - p));
    if (name == "amp") {
        cp = '&';
    } else if (name == "lt") {
        cp = '<';
    } else if (name == "gt") {
        cp = '>';
    } else if (name == "quot") {
        cp = '"';
    } else if (name == "apos") {
        cp = '\'';
    } else if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x';
        std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 7)
            giveUp();
        std::uint32_t v = 0;
        for (char c : digits) {
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                giveUp();
            v = v * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
        }
        const bool allowed = v == 0x9 || v == 0xA || v == 0xD || (v >= 0x20 && v <= 0xD7FF) ||
                             (v >= 0xE000 && v <= 0xFFFD) || (v >= 0x10000 && v <= 0x10FFFF);
        if (!allowed)
            giveUp();
        cp = v;
    } else {
        giveUp();
    }
    return semi + 1;
}

// 1 to 9 decimal digits.
bool smallNumber(std::string_view text, int& value) {
    if (text.empty() || text.size() > 9)
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

class RowScanner {
public:
    RowScanner(const char* begin, const char* end, bool first,
               const std::vector<std::string>& prefixes, const XlsxCellRules& rules,
               CellBlockWriter& out)
        : p_(begin), e_(end), first_(first), prefixes_(prefixes), rules_(rules), out_(out) {}

    void run() {
        for (;;) {
            skipBlanks();
            if (p_ == e_)
                return;
            if (*p_ != '<')
                giveUp();
            ++p_;
            if (name() != "row")
                giveUp();
            row();
        }
    }

private:
    struct Attribute {
        std::string_view name;
        std::string_view value;
        bool plain;  // no reference, no blank to normalise
    };

    void skipBlanks() {
        while (p_ < e_ && isBlank(*p_))
            ++p_;
    }

    bool at(char c, std::ptrdiff_t ahead = 0) const { return e_ - p_ > ahead && p_[ahead] == c; }

    // A name, or the part of one on either side of its prefix's ':'.
    void namePart() {
        if (p_ == e_ || !isNameStart(*p_))
            giveUp();
        while (p_ < e_ && isNameChar(*p_))
            ++p_;
    }

    // An element name without a prefix, after its '<' or "</".
    std::string_view name() {
        const char* s = p_;
        namePart();
        if (at(':'))
            giveUp();
        return {s, static_cast<std::size_t>(p_ - s)};
    }

    // The attributes up to '>' or "/>": true for an empty element. `use` sees the ones without
    // a prefix.
    template <class Use>
    bool attributes(Use&& use) {
        std::string_view seen[16];
        int count = 0;
        for (;;) {
            const char* before = p_;
            skipBlanks();
            if (p_ == e_)
                giveUp();
            if (*p_ == '>') {
                ++p_;
                return false;
            }
            if (*p_ == '/') {
                if (!at('>', 1))
                    giveUp();
                p_ += 2;
                return true;
            }
            if (p_ == before)
                giveUp();
            const char* s = p_;
            namePart();
            std::string_view prefix;
            if (at(':')) {
                prefix = std::string_view(s, static_cast<std::size_t>(p_ - s));
                ++p_;
                namePart();
                if (at(':'))
                    giveUp();
            }
            const std::string_view qualified(s, static_cast<std::size_t>(p_ - s));
            if (qualified == "xmlns" || prefix == "xmlns")
                giveUp();  // a declaration of its own
            if (!prefix.empty() && prefix != "xml" &&
                std::find(prefixes_.begin(), prefixes_.end(), prefix) == prefixes_.end())
                giveUp();
            for (int i = 0; i < count; ++i)
                if (seen[i] == qualified)
                    giveUp();
            if (count == 16)
                giveUp();
            seen[count++] = qualified;
            skipBlanks();
            if (!at('='))
                giveUp();
            ++p_;
            skipBlanks();
            if (p_ == e_ || (*p_ != '"' && *p_ != '\''))
                giveUp();
            const char quote = *p_++;
            const char* v = p_;
            const char* close =
                static_cast<const char*>(std::memchr(p_, quote, static_cast<std::size_t>(e_ - p_)));
            if (!close)
                giveUp();
            bool plain = true;
            for (const char* x = v; x < close; ++x) {
                if (*x == '<') {
                    giveUp();
                } else if (*x == '&') {
                    char32_t cp;
                    x = entityAt(x, close, cp) - 1;
                    plain = false;
                } else if (*x == '\t' || *x == '\n' || *x == '\r') {
                    plain = false;
                }
            }
            p_ = close + 1;
            if (prefix.empty())
                use(Attribute{qualified, std::string_view(v, static_cast<std::size_t>(close - v)),
                              plain});
        }
    }

    bool skipAttributes() {
        return attributes([](const Attribute&) {});
    }

    // "</name>" at p_.
    void endTag(std::string_view expected) {
        p_ += 2;
        if (name() != expected)
            giveUp();
        skipBlanks();
        if (!at('>'))
            giveUp();
        ++p_;
    }

    // Character data up to the next '<', its references resolved, onto `out` when given.
    void text(std::string* out) {
        for (;;) {
            const char* s = p_;
            while (p_ < e_ && *p_ != '<' && *p_ != '&' && *p_ != '\r' && *p_ != ']')
                ++p_;
            if (out)
                out->append(s, static_cast<std::size_t>(p_ - s));
            if (p_ == e_)
                giveUp();
            switch (*p_) {
                case '<':
                    return;
                case '\r':  // a line break XML would normalise
                    giveUp();
                case ']':
                    if (at(']', 1) && at('>', 2))
                        giveUp();
                    if (out)
                        out->push_back(']');
                    ++p_;
                    break;
                default: {
                    char32_t cp;
                    p_ = entityAt(p_, e_, cp);
                    if (out)
                        appendUtf8(*out, cp);
                }
            }
        }
    }

    // "<" of markup other than an element: comments, CDATA, processing instructions.
    bool atOtherMarkup() const { return at('!', 1) || at('?', 1); }

    // The content of an element after its start tag, up to and with its end tag. Elements
    // named "rPh" count in `phonetic`; with `texts`, the <t> elements outside them are
    // gathered there.
    void content(std::string_view element, std::string* texts) {
        std::string_view open[32];
        int depth = 0;
        open[depth++] = element;
        int phonetic = 0;
        while (depth > 0) {
            text(nullptr);
            if (at('/', 1)) {
                const std::string_view closing = open[depth - 1];
                endTag(closing);
                if (closing == "rPh")
                    --phonetic;
                --depth;
                continue;
            }
            if (atOtherMarkup())
                giveUp();
            ++p_;
            const std::string_view n = name();
            const bool empty = skipAttributes();
            if (texts && n == "t" && phonetic == 0) {
                if (!empty) {
                    text(texts);
                    if (!at('/', 1))
                        giveUp();  // markup inside the text
                    endTag("t");
                }
                continue;
            }
            if (empty)
                continue;
            if (depth == 32)
                giveUp();
            if (n == "rPh")
                ++phonetic;
            open[depth++] = n;
        }
    }

    void row() {
        std::string_view r;
        bool plain = true;
        const bool empty = attributes([&](const Attribute& a) {
            if (a.name == "r") {
                r = a.value;
                plain = a.plain;
            }
        });
        int number = 0;
        if (r.empty()) {
            if (lastRow_ == 0 && !first_)
                giveUp();  // numbered by the stretch before
            number = lastRow_ + 1;
        } else if (!plain || !smallNumber(r, number)) {
            giveUp();
        }
        if (number < 1 || number > kMaxSheetRows)
            giveUp();
        lastRow_ = number;
        lastColumn_ = 0;
        out_.beginRow(number);
        if (!empty) {
            for (;;) {
                skipBlanks();
                if (!at('<'))
                    giveUp();
                if (at('/', 1)) {
                    endTag("row");
                    break;
                }
                ++p_;
                if (name() != "c")
                    giveUp();
                cell();
            }
        }
        out_.endRow();
    }

    void cell() {
        std::string_view ref, type, style;
        bool plain = true;
        const bool empty = attributes([&](const Attribute& a) {
            if (a.name == "r")
                ref = a.value;
            else if (a.name == "t")
                type = a.value;
            else if (a.name == "s")
                style = a.value;
            else
                return;
            plain = plain && a.plain;
        });
        if (!plain)
            giveUp();
        int column = lastColumn_ + 1;
        if (!ref.empty()) {
            char16_t address[24];
            if (ref.size() > std::size(address))
                giveUp();
            for (std::size_t i = 0; i < ref.size(); ++i) {
                if (static_cast<unsigned char>(ref[i]) >= 0x80)
                    giveUp();
                address[i] = static_cast<char16_t>(ref[i]);
            }
            int refRow = 0;
            if (!parseCellAddress(QStringView(address, static_cast<qsizetype>(ref.size())), refRow,
                                  column))
                giveUp();
        }
        if (column > kMaxSheetColumns)
            giveUp();
        lastColumn_ = column;
        int styleIndex = 0;
        if (!style.empty() && !smallNumber(style, styleIndex))
            giveUp();
        value_.clear();
        bool hasValue = false;
        bool hasInline = false;
        if (!empty) {
            for (;;) {
                skipBlanks();
                if (!at('<') || atOtherMarkup())
                    giveUp();
                if (at('/', 1)) {
                    endTag("c");
                    break;
                }
                ++p_;
                const std::string_view n = name();
                const bool childEmpty = skipAttributes();
                if (n == "v") {
                    hasValue = true;
                    if (!childEmpty) {
                        text(&value_);
                        if (!at('/', 1))
                            giveUp();
                        endTag("v");
                    }
                } else if (n == "is") {
                    hasInline = true;
                    inline_.clear();
                    if (!childEmpty)
                        content(n, &inline_);
                } else if (!childEmpty) {
                    content(n, nullptr);  // <f>, <extLst>
                }
            }
        }
        put(column, type, styleIndex, hasValue, hasInline);
    }

    // The two kinds nearly every cell is, read from the bytes; the rest as the slow reader does.
    void put(int column, std::string_view type, int style, bool hasValue, bool hasInline) {
        SheetCell cell;
        cell.column = column;
        const bool inlineText = type == "inlineStr" || (hasInline && !hasValue);
        if (!inlineText && hasValue && (type.empty() || type == "n")) {
            if (value_.empty())
                return;
            if (!parseAsciiDouble(value_.data(), value_.data() + value_.size(), cell.number))
                giveUp();
            const NumberDisplay display = static_cast<std::size_t>(style) < rules_.styles.size()
                                              ? rules_.styles[style]
                                              : NumberDisplay::Number;
            if (display != NumberDisplay::Number) {
                cell.kind = display == NumberDisplay::Date ? CellKind::Date : CellKind::Time;
                cell.number = excelSerialToDays(cell.number, rules_.date1904);
            }
            out_.add(cell);
            return;
        }
        if (inlineText && hasInline && inline_.find("_x") == std::string::npos) {
            out_.addUtf8Text(column, CellKind::Text, inline_);  // no escapes to decode
            return;
        }
        if (!inlineText && hasValue && type == "s") {
            if (!smallNumber(value_, cell.text))
                giveUp();
            cell.kind = CellKind::Text;
            cell.shared = true;
            out_.add(cell);
            return;
        }
        QString value = QString::fromUtf8(value_.data(), static_cast<qsizetype>(value_.size()));
        QString inlineValue =
            QString::fromUtf8(inline_.data(), static_cast<qsizetype>(inline_.size()));
        if (hasInline)
            inlineValue = decodeEscapes(std::move(inlineValue));
        QString typeText = QString::fromLatin1(type.data(), static_cast<qsizetype>(type.size()));
        QString text;
        try {
            if (!xlsxCell(rules_, typeText, style, hasValue, value, hasInline, inlineValue, cell,
                          text))
                return;
        } catch (const XlsxCellFailure&) {
            giveUp();
        }
        if (cell.shared || (cell.kind != CellKind::Text && cell.kind != CellKind::Error))
            out_.add(cell);
        else
            out_.addText(column, cell.kind, text);
    }

    const char* p_;
    const char* e_;
    const bool first_;
    const std::vector<std::string>& prefixes_;
    const XlsxCellRules& rules_;
    CellBlockWriter& out_;
    int lastRow_ = 0;
    int lastColumn_ = 0;
    std::string value_;
    std::string inline_;
};

}  // namespace

bool scanXlsxRows(const char* begin, const char* end, bool first,
                  const std::vector<std::string>& prefixes, const XlsxCellRules& rules,
                  CellBlockWriter& out) {
    if (firstInvalidUtf8(begin, end, true) >= 0)
        return false;
    try {
        RowScanner(begin, end, first, prefixes, rules, out).run();
        return true;
    } catch (const GiveUp&) {
        return false;
    }
}

}  // namespace ov
