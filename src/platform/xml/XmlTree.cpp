#include "platform/xml/XmlTree.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <new>
#include <pugixml.hpp>
#include <span>

namespace ov::xml::tree {

namespace {

// Characters that text (1) and attribute values (2) do not write as they are: markup
// characters as entities, tab, line feed and carriage return in attributes as references,
// and the other control characters not at all: XML 1.0 has no form for them.
constexpr std::array<unsigned char, 256> makeSpecials() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 32; ++c) {
        t[c] = 3;
    }
    t['\t'] = t['\n'] = t['\r'] = 2;
    t['&'] = t['<'] = 3;
    t['>'] = 1;
    t['"'] = 2;
    return t;
}
constexpr std::array<unsigned char, 256> kSpecials = makeSpecials();

class Output {
public:
    Output() { grow(64 * 1024); }

    void put(const char* s, size_t n) {
        if (size_t(end_ - pos_) < n) {
            grow(n);
        }
        std::memcpy(pos_, s, n);
        pos_ += n;
    }
    void put(std::string_view s) { put(s.data(), s.size()); }
    void put(const Str& s) { put(s.data, s.size); }
    void put(char c) {
        if (pos_ == end_) {
            grow(1);
        }
        *pos_++ = c;
    }

    void putEscaped(const Str& text, unsigned char context) {
        const char* s = text.data;
        const char* const stop = s + text.size;
        while (s < stop) {
            const char* run = s;
            while (s < stop && !(kSpecials[static_cast<unsigned char>(*s)] & context)) {
                ++s;
            }
            put(run, size_t(s - run));
            if (s == stop) {
                return;
            }
            const unsigned char c = static_cast<unsigned char>(*s++);
            switch (c) {
                case '&':
                    put("&amp;", 5);
                    break;
                case '<':
                    put("&lt;", 4);
                    break;
                case '>':
                    put("&gt;", 4);
                    break;
                case '"':
                    put("&quot;", 6);
                    break;
                case '\t':
                case '\n':
                case '\r': {
                    const char entity[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
                    put(entity, sizeof entity);
                    break;
                }
                default:
                    break;  // a control character XML cannot hold
            }
        }
    }

    // A whole element of plain text without attributes, most of a document, in one reserve;
    // false (nothing written) when its text needs escaping.
    bool putPlainElement(const Str& name, const Str& text) {
        for (std::uint32_t i = 0; i < text.size; ++i) {
            if (kSpecials[static_cast<unsigned char>(text.data[i])] & 1) {
                return false;
            }
        }
        const size_t n = 2 * size_t(name.size) + text.size + 5;
        if (size_t(end_ - pos_) < n) {
            grow(n);
        }
        char* p = pos_;
        *p++ = '<';
        std::memcpy(p, name.data, name.size);
        p += name.size;
        *p++ = '>';
        std::memcpy(p, text.data, text.size);
        p += text.size;
        *p++ = '<';
        *p++ = '/';
        std::memcpy(p, name.data, name.size);
        p += name.size;
        *p++ = '>';
        pos_ = p;
        return true;
    }

    QByteArray take() {
        buffer_.truncate(pos_ - buffer_.constData());
        return std::move(buffer_);
    }

private:
    void grow(size_t n) {
        const qsizetype used = buffer_.isEmpty() ? 0 : pos_ - buffer_.constData();
        buffer_.resize(std::max<qsizetype>(buffer_.size() * 2, used + qsizetype(n)));
        pos_ = buffer_.data() + used;
        end_ = buffer_.data() + buffer_.size();
    }

    QByteArray buffer_;
    char* pos_ = nullptr;
    char* end_ = nullptr;
};

void putAttribute(Output& out, const Attr* a) {
    out.put(' ');
    out.put(a->name);
    out.put("=\"", 2);
    out.putEscaped(a->value, 2);
    out.put('"');
}

void putNameAndAttributes(Output& out, const XNode* n) {
    out.put(n->name);
    for (const Attr* a = n->attrs; a; a = a->next) {
        putAttribute(out, a);
    }
}

void putCData(Output& out, std::string_view v) {
    // "]]>" cannot stand inside a section: it is split over two.
    out.put("<![CDATA[", 9);
    for (size_t at; (at = v.find("]]>")) != std::string_view::npos; v.remove_prefix(at + 2)) {
        out.put(v.substr(0, at + 2));
        out.put("]]><![CDATA[", 12);
    }
    out.put(v);
    out.put("]]>", 3);
}

void putClose(Output& out, const XNode* n) {
    out.put("</", 2);
    out.put(n->name);
    out.put('>');
}

// The start tag of an element with `extra` attributes after its own; all of an element that
// holds inline text.
void putStartTag(Output& out, const XNode* n, std::span<const Attr* const> extra = {}) {
    if (n->inlineText && !n->attrs && extra.empty() && out.putPlainElement(n->name, n->value)) {
        return;
    }
    out.put('<');
    putNameAndAttributes(out, n);
    for (const Attr* a : extra) {
        putAttribute(out, a);
    }
    if (n->inlineText) {
        out.put('>');
        out.putEscaped(n->value, 1);
        putClose(out, n);
    } else {
        out.put(n->first ? ">" : "/>", n->first ? 1 : 2);
    }
}

// Writes everything but the children and the end tag of an element (all of an element that
// holds inline text).
void putOpen(Output& out, const XNode* n) {
    switch (n->kind) {
        case Kind::Element:
            putStartTag(out, n);
            break;
        case Kind::Text:
            out.putEscaped(n->value, 1);
            break;
        case Kind::CData:
            putCData(out, n->value.view());
            break;
        case Kind::Comment:
            out.put("<!--", 4);
            out.put(n->value);
            out.put("-->", 3);
            break;
        case Kind::Pi:
            out.put("<?", 2);
            out.put(n->name);
            if (!n->value.empty()) {
                out.put(' ');
                out.put(n->value);
            }
            out.put("?>", 2);
            break;
        case Kind::Declaration:
            out.put("<?", 2);
            putNameAndAttributes(out, n);
            out.put("?>", 2);
            break;
        case Kind::Doctype:
            out.put("<!DOCTYPE ", 10);
            out.put(n->value);
            out.put('>');
            break;
        case Kind::Document:
            break;
    }
}

void writeRaw(Output& out, const XNode* top) {
    const XNode* n = top;
    for (;;) {
        putOpen(out, n);
        if (n->first) {
            n = n->first;
            continue;
        }
        // Up until a node with a next sibling, closing the elements left on the way.
        while (n != top && !n->next) {
            n = n->parent;
            if (n->kind == Kind::Element) {
                putClose(out, n);
            }
        }
        if (n == top) {
            return;
        }
        n = n->next;
    }
}

bool hasTextChild(const XNode* n) {
    if (n->inlineText) {
        return true;
    }
    for (const XNode* c = n->first; c; c = c->next) {
        if (c->isText()) {
            return true;
        }
    }
    return false;
}

void putIndent(Output& out, int depth) {
    for (int i = 0; i < depth; ++i) {
        out.put("  ", 2);
    }
}

// Two spaces per level, one node per line; an element holding text keeps its content on
// its line, so no whitespace is added to text. Without recursion: a deep file must not
// exhaust the stack.
void writeIndented(Output& out, const XNode* top) {
    const XNode* n = top->kind == Kind::Document ? top->first : top;
    int depth = 0;
    while (n) {
        putIndent(out, depth);
        if (n->kind == Kind::Element && n->hasChildNodes() && !hasTextChild(n)) {
            putOpen(out, n);
            out.put('\n');
            n = n->first;
            ++depth;
            continue;
        }
        if (n->kind == Kind::Element && !n->hasChildNodes()) {
            out.put('<');
            putNameAndAttributes(out, n);
            out.put(" />", 3);
        } else if (n->kind == Kind::Element) {
            writeRaw(out, n);
        } else {
            putOpen(out, n);
        }
        out.put('\n');
        // Up until a node with a next sibling, closing the elements left on the way.
        while (n != top && !n->next) {
            n = n->parent;
            if (n == top && top->kind == Kind::Document) {
                return;
            }
            putIndent(out, --depth);
            putClose(out, n);
            out.put('\n');
        }
        if (n == top) {
            return;
        }
        n = n->next;
    }
}

constexpr std::size_t kFirstBlockSize = 32 * 1024;
constexpr std::size_t kBlockSize = 1024 * 1024;
constexpr std::size_t kPooledBlocks = 48;

// Blocks kept between documents; shared by all threads.
class BlockPool {
public:
    char* take() {
        {
            std::lock_guard lock(mutex_);
            if (!free_.empty()) {
                char* block = free_.back();
                free_.pop_back();
                return block;
            }
        }
        return newBlock(kBlockSize);
    }
    void give(char* block) {
        {
            std::lock_guard lock(mutex_);
            if (free_.size() < kPooledBlocks) {
                free_.push_back(block);
                return;
            }
        }
        std::free(block);
    }
    static char* newBlock(std::size_t size) {
        void* p = std::malloc(size);
        if (!p) {
            throw std::bad_alloc();
        }
        return static_cast<char*>(p);
    }

private:
    std::mutex mutex_;
    std::vector<char*> free_;
};

BlockPool& blockPool() {
    static BlockPool* pool = new BlockPool;  // never destroyed: arenas may outlive statics
    return *pool;
}

}  // namespace

Arena::~Arena() {
    for (const Block& b : blocks_) {
        if (b.pooled) {
            blockPool().give(b.data);
        } else {
            std::free(b.data);
        }
    }
}

void* Arena::allocateSlow(std::size_t size, std::size_t align) {
    if (size + align > kFirstBlockSize / 2) {
        // A large value (a Base64 document) gets a block of its own.
        char* data = BlockPool::newBlock(size + align);
        blocks_.push_back({data, false});
        return reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(data) + align - 1) &
                                       ~std::uintptr_t(align - 1));
    }
    // A small document stays within its first, small block; large ones go on in pooled blocks.
    const bool first = blocks_.empty();
    char* data = first ? BlockPool::newBlock(kFirstBlockSize) : blockPool().take();
    blocks_.push_back({data, !first});
    pos_ = data;
    end_ = data + (first ? kFirstBlockSize : kBlockSize);
    return allocate(size, align);
}

Tree::Tree() {
    document_.kind = Kind::Document;
}

XNode* Tree::documentElement() const {
    for (XNode* c = document_.first; c; c = c->next) {
        if (c->kind == Kind::Element) {
            return c;
        }
    }
    return nullptr;
}

Str Tree::copy(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    char* p = static_cast<char*>(arena_.allocate(text.size() + 1, 1));
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = '\0';
    return {p, std::uint32_t(text.size())};
}

XNode* Tree::create(Kind kind, const char* name, bool staticName) {
    // Default-initialised, member by member: value-initialising clears the whole node with a
    // string instruction whose start-up costs more than the stores, a tenth of a build.
    XNode* n = new (arena_.allocate(sizeof(XNode), alignof(XNode))) XNode;
    n->kind = kind;
    if (name) {
        n->name = staticName ? Str{name, std::uint32_t(std::strlen(name))} : copy(name);
    }
    return n;
}

Attr* Tree::newAttribute(std::string_view name, std::string_view value) {
    return new (arena_.allocate(sizeof(Attr), alignof(Attr)))
        Attr{copy(name), copy(value), nullptr};
}

void Tree::setAttribute(XNode* node, const char* name, std::string_view value) {
    if (Attr* a = node->attribute(name)) {
        a->value = copy(value);
        return;
    }
    Attr** tail = &node->attrs;
    while (*tail) {
        tail = &(*tail)->next;
    }
    *tail = newAttribute(name, value);
}

void Tree::materialize(XNode* element) {
    if (!element->inlineText) {
        return;
    }
    XNode* text = create(Kind::Text, nullptr, false);
    text->value = element->value;
    element->value = {};
    element->inlineText = false;
    append(element, text);
}

void Tree::append(XNode* parent, XNode* child) {
    child->parent = parent;
    child->prev = parent->last;
    child->next = nullptr;
    if (parent->last) {
        parent->last->next = child;
    } else {
        parent->first = child;
    }
    parent->last = child;
}

void Tree::insertBefore(XNode* parent, XNode* child, XNode* before) {
    child->parent = parent;
    child->next = before;
    child->prev = before->prev;
    if (before->prev) {
        before->prev->next = child;
    } else {
        parent->first = child;
    }
    before->prev = child;
}

void Tree::remove(XNode* child) {
    XNode* parent = child->parent;
    (child->prev ? child->prev->next : parent->first) = child->next;
    (child->next ? child->next->prev : parent->last) = child->prev;
    child->parent = child->prev = child->next = nullptr;
}

bool Tree::load(const pugi::xml_node& source) {
    bool prefixes = false;
    auto kindOf = [](pugi::xml_node_type t) {
        switch (t) {
            case pugi::node_element:
                return Kind::Element;
            case pugi::node_pcdata:
                return Kind::Text;
            case pugi::node_cdata:
                return Kind::CData;
            case pugi::node_comment:
                return Kind::Comment;
            case pugi::node_pi:
                return Kind::Pi;
            case pugi::node_declaration:
                return Kind::Declaration;
            case pugi::node_doctype:
                return Kind::Doctype;
            default:
                return Kind::Document;
        }
    };
    // Depth first without recursion: a deep file must not exhaust the stack.
    pugi::xml_node from = source.first_child();
    XNode* parent = &document_;
    while (from) {
        const Kind kind = kindOf(from.type());
        XNode* n = create(kind, nullptr, false);
        n->name = copy(from.name());
        n->value = copy(from.value());
        // Attributes are taken in one pass and as written: a name given twice stays twice (the
        // first one is read), and thousands of attributes cost no search per attribute.
        Attr** tail = &n->attrs;
        for (pugi::xml_attribute a = from.first_attribute(); a; a = a.next_attribute()) {
            *tail = newAttribute(a.name(), a.value());
            tail = &(*tail)->next;
        }
        if (kind == Kind::Element && std::strchr(from.name(), ':')) {
            prefixes = true;
        }
        append(parent, n);
        if (from.first_child()) {
            parent = n;
            from = from.first_child();
            continue;
        }
        while (from && !from.next_sibling()) {
            from = from.parent();
            parent = parent->parent;
            if (from == source) {
                return prefixes;
            }
        }
        from = from.next_sibling();
    }
    return prefixes;
}

QByteArray Tree::write(bool indent) const {
    return write(&document_, indent);
}

QByteArray Tree::write(const XNode* node, bool indent) {
    Output out;
    if (indent) {
        writeIndented(out, node);
    } else if (node->kind == Kind::Document) {
        for (const XNode* c = node->first; c; c = c->next) {
            writeRaw(out, c);
        }
    } else {
        writeRaw(out, node);
    }
    return out.take();
}

QByteArray Tree::writeInScope(const XNode* element) {
    auto isDeclaration = [](std::string_view name) {
        return name == "xmlns" || name.starts_with("xmlns:");
    };
    std::vector<const Attr*> inherited;
    auto declared = [&](const Attr* d) {
        if (element->attribute(d->name.data)) {
            return true;
        }
        return std::any_of(inherited.begin(), inherited.end(),
                           [&](const Attr* i) { return i->name.view() == d->name.view(); });
    };
    for (const XNode* a = element->parent; a && a->kind == Kind::Element; a = a->parent) {
        for (const Attr* d = a->attrs; d; d = d->next) {
            if (isDeclaration(d->name.view()) && !declared(d)) {
                inherited.push_back(d);
            }
        }
    }
    Output out;
    if (element->kind != Kind::Element || inherited.empty()) {
        writeRaw(out, element);
        return out.take();
    }
    putStartTag(out, element, inherited);
    if (!element->inlineText && element->first) {
        for (const XNode* c = element->first; c; c = c->next) {
            writeRaw(out, c);
        }
        putClose(out, element);
    }
    return out.take();
}

}  // namespace ov::xml::tree
