#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace ov::xml::tree {

// The in-memory tree under the node objects. pugixml parses loaded documents; the tree itself
// is ours so that building and writing a package of megabytes stays within a few milliseconds:
// element names declared by the models are not copied, every node and string comes from one
// arena, and the writer copies runs of known length.

enum class Kind : std::uint8_t {
    Document,
    Element,
    Text,
    CData,
    Comment,
    Pi,
    Declaration,
    Doctype
};

// A NUL-terminated string of known length; the bytes live in the arena or in static storage.
struct Str {
    const char* data = "";
    std::uint32_t size = 0;
    std::string_view view() const { return {data, size}; }
    bool empty() const { return size == 0; }
};

struct Attr {
    Str name;
    Str value;
    Attr* next = nullptr;
};

struct XNode {
    Kind kind;
    // An element whose one child is a text node made by the node layer keeps that text in its
    // own value (half the nodes of a package); the rest of the layer sees a text child.
    bool inlineText = false;
    Str name;   // elements, processing instructions, the declaration
    Str value;  // text, CDATA, comments, processing instructions, doctype; inline text
    XNode* parent = nullptr;
    XNode* first = nullptr;
    XNode* last = nullptr;
    XNode* prev = nullptr;
    XNode* next = nullptr;
    Attr* attrs = nullptr;
    void* object = nullptr;  // the node layer's object of an element, once it made one

    bool isText() const { return kind == Kind::Text || kind == Kind::CData; }
    bool hasChildNodes() const { return first || inlineText; }
    Attr* attribute(const char* attrName) const {
        for (Attr* a = attrs; a; a = a->next) {
            if (std::strcmp(a->name.data, attrName) == 0) {
                return a;
            }
        }
        return nullptr;
    }
};

// Bump allocation in blocks of 1 MB. Blocks of finished documents are kept for the next ones
// (a few dozen at most): a package of megabytes then reuses memory that is already mapped
// instead of faulting in fresh pages every time.
class Arena {
public:
    Arena() = default;
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    void* allocate(std::size_t size, std::size_t align) {
        // On integers: before the first block the pointers are null, and pointer arithmetic
        // beyond a block is undefined.
        const std::uintptr_t at =
            (reinterpret_cast<std::uintptr_t>(pos_) + align - 1) & ~std::uintptr_t(align - 1);
        if (!pos_ || at + size > reinterpret_cast<std::uintptr_t>(end_)) {
            return allocateSlow(size, align);
        }
        pos_ = reinterpret_cast<char*>(at + size);
        return reinterpret_cast<char*>(at);
    }

private:
    void* allocateSlow(std::size_t size, std::size_t align);

    struct Block {
        char* data;
        bool pooled;
    };
    std::vector<Block> blocks_;
    char* pos_ = nullptr;
    char* end_ = nullptr;
};

class Tree {
public:
    Tree();
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    XNode* document() { return &document_; }
    const XNode* document() const { return &document_; }
    XNode* documentElement() const;

    void* allocate(std::size_t size, std::size_t align) { return arena_.allocate(size, align); }
    Str copy(std::string_view text);
    // A static name is kept by pointer (the declarations' literals); others are copied.
    XNode* create(Kind kind, const char* name, bool staticName);
    void setValue(XNode* node, std::string_view utf8) { node->value = copy(utf8); }
    void setAttribute(XNode* node, const char* name, std::string_view value);

    // Turns an element's inline text into a text child, before anything is put beside it.
    void materialize(XNode* element);
    static void append(XNode* parent, XNode* child);
    static void insertBefore(XNode* parent, XNode* child, XNode* before);
    static void remove(XNode* child);

    // Copies a parsed pugixml document; returns whether any element name has a prefix.
    bool load(const pugi::xml_node& source);

    // The text of the tree or of one node, without added whitespace or indented by two spaces.
    QByteArray write(bool indent) const;
    static QByteArray write(const XNode* node, bool indent);
    // An element's text, not indented, with the namespace declarations of its ancestors that it
    // does not make itself (the nearest of each wins), so that it parses on its own.
    static QByteArray writeInScope(const XNode* element);

private:
    Attr* newAttribute(std::string_view name, std::string_view value);

    Arena arena_;
    XNode document_;
};

}  // namespace ov::xml::tree
