#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <cstddef>
#include <new>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/xml/XmlError.h"
#include "platform/xml/XmlTree.h"

namespace ov::xml {

class Document;
class Node;

// What a declared child of an element type holds.
enum class ChildKind {
    Text,         // text getter and setter
    TextByValue,  // text setter; the getter reads the node value (empty fails like an integer)
    Integer,      // signed 32-bit value held as decimal text
    Number,       // Double held as plain decimal text ("." decimals, no exponent)
    Element,      // single complex child
    List,         // repeated child, items directly under the parent
};

// Everything a node object is made from. Namespaces are interned by the document, so equal
// pointers mean equal URIs.
struct NodeInit {
    Document* document;
    Node* parent;
    tree::XNode* element;
    const std::string* namespaceUri;  // the element's own namespace
    const std::string* effectiveNs;   // own, or the nearest ancestor's when the own is empty
    const std::string* defaultNs;     // default namespace in scope at the element
    bool created;                     // made empty by the node layer, not loaded
    unsigned short prefixLength;      // length of "prefix:" in the element's name, 0 for none
};

using NodeFactory = Node* (*)(const NodeInit&);

// Memory for node objects comes from their document and is released with it.
void* allocateInDocument(Document& document, std::size_t size, std::size_t align);

// Node classes hold no owning members (the declaration macros add none), so the document frees
// their memory without running destructors.
template <class T>
Node* makeNode(const NodeInit& init) {
    static_assert(std::is_trivially_destructible_v<T>, "node classes own nothing");
    return new (allocateInDocument(*init.document, sizeof(T), alignof(T))) T(init);
}

// One declared child of an element type: its element name, its kind and, for complex and
// repeated children, the node class its elements are made with.
struct ChildRow {
    const char* name;
    ChildKind kind;
    NodeFactory make;
};

// An element of a document as a node object. Element classes of the document models derive
// from it and declare their children with the macros of XmlDeclare.h. Node objects belong to
// their document and live until it is destroyed or their element is removed from it.
class Node {
public:
    explicit Node(const NodeInit& init);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Document& ownerDocument() const { return *document_; }
    Node* parentNode() const { return parent_; }
    tree::XNode* element() const { return element_; }

    QString nodeName() const;  // qualified name, with its prefix
    QString localName() const;
    QString prefix() const;
    QString namespaceURI() const;

    // The element's text: it must hold no child node or one text or CDATA node. Reading an
    // element with no child adds an empty text node, like writing does.
    QString text();
    void setText(const QString& value);
    bool isTextElement() const;  // holds exactly one text or CDATA node
    bool hasChildNodes() const;
    int childNodeCount() const;  // every child node: elements, texts, comments

    // Child lookup by name in this element's namespace; a missing child is appended last
    // (document option nodeAutoCreate) or fails with "Node \"%s\" not found".
    Node* childNode(const char* name);
    Node* findChild(const char* name);  // nullptr when missing; creates nothing
    std::vector<Node*> childElements();

    bool hasAttribute(const char* name) const;
    // Null when absent (document option attrNull), else the value as text.
    QVariant attribute(const char* name) const;
    QString attributeText(const char* name) const;  // empty when absent
    void setAttribute(const char* name, const QString& value);

    // The element with everything inside it, as text, without indenting.
    QString xml() const;
    // The same text with the namespace declarations of the ancestors that the element does not
    // make itself, so that it parses on its own into the same namespaces (an enveloped document).
    QString xmlInScope() const;

    // Conversion to an element interface; a node of another class fails.
    template <class T>
    T* as() {
        if (T* t = dynamic_cast<T*>(this)) {
            return t;
        }
        throw Error(errors::interfaceNotSupported());
    }

    // The declared children of the node's class, in declared order.
    virtual std::span<const ChildRow> childRows() const { return {}; }

    // Internal: node object of a child element of this node (made on first use), and a new
    // child element with this node's prefix.
    Node* objectFor(tree::XNode* child, bool created = false);
    tree::XNode* findElement(const char* name) const;
    // `name` is kept by pointer when static (the declarations' literals), else copied.
    tree::XNode* createChildElement(const char* name, bool staticName,
                                    tree::XNode* before = nullptr);
    const std::string* namespacePtr() const { return namespaceUri_; }

protected:
    // Used by the generated accessors; `row` is the child's row in childRows().
    QString childText(int row, const char* name);
    void setChildText(int row, const char* name, const QString& value);
    int childInteger(int row, const char* name);
    void setChildInteger(int row, const char* name, int value);
    double childNumber(int row, const char* name);
    void setChildNumber(int row, const char* name, double value);
    QString childValueText(int row, const char* name);
    Node* childObject(int row, const char* name);

private:
    tree::XNode* findOrCreateElement(const char* name);
    void** rowSlots();
    tree::XNode* slotElement(int row, const char* name, bool& created);
    tree::XNode* slotText(int row, const char* name);

    Document* document_;
    Node* parent_;
    tree::XNode* element_;
    const std::string* namespaceUri_;
    const std::string* effectiveNs_;
    const std::string* defaultNs_;
    unsigned short prefixLength_;
    // While true, every declared child that exists is in the slots: the element was made by
    // this layer and children came only through this node object.
    bool complete_;
    unsigned slotsGeneration_ = 0;
    // Per declared row: the child element (simple rows) or its node object (complex rows).
    void** slots_ = nullptr;

    friend class Document;
};

// The text a number element holds: "." decimals, no exponent, the shortest text that reads back
// as the same Double; "NaN", "INF" and "-INF" for the values without digits.
std::string numberText(double value);

// Declared rows of an element class, gathered from the row functions that the declaration
// macros number from 0.
template <int I>
using RowIndex = std::integral_constant<int, I>;

namespace detail {
template <class C, int I = 0>
constexpr int rowCount() {
    if constexpr (requires { C::ov_row(RowIndex<I>{}); }) {
        return rowCount<C, I + 1>();
    } else {
        return I;
    }
}
template <class C, int... I>
constexpr std::array<ChildRow, sizeof...(I)> rowArray(std::integer_sequence<int, I...>) {
    return {C::ov_row(RowIndex<I>{})...};
}
}  // namespace detail

template <class C>
std::span<const ChildRow> rowsOf() {
    static constexpr auto rows =
        detail::rowArray<C>(std::make_integer_sequence<int, detail::rowCount<C>()>{});
    return rows;
}

}  // namespace ov::xml
