#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/xml/XmlNode.h"

namespace ov::xml {

// One XML document with its node objects. A new document is empty with the declaration
// version "1.0", encoding "UTF-8"; its root comes from a binding (bind). Not copyable; node
// objects point back to it.
class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // No document the program reads comes near this; a larger one is refused unread.
    static constexpr qint64 kMaxBytes = 100LL * 1024 * 1024;

    // Loaded documents keep comments and processing instructions; whitespace-only text is
    // dropped. Parse failures throw Error, and so do a document over kMaxBytes, bytes that are
    // not the UTF-8 the document is read as, a DOCTYPE that declares entities and a file too
    // large for the memory left.
    static std::unique_ptr<Document> fromText(const QString& text);
    static std::unique_ptr<Document> fromUtf8(const QByteArray& bytes);
    static std::unique_ptr<Document> fromFile(const QString& path);

    // Document options: a child looked up and not found is created (on by default); an absent
    // attribute reads as null (on by default); the writer indents (off by default).
    bool nodeAutoCreate() const { return nodeAutoCreate_; }
    void setNodeAutoCreate(bool on) { nodeAutoCreate_ = on; }
    bool attrNull() const { return attrNull_; }
    void setAttrNull(bool on) { attrNull_ = on; }
    bool nodeAutoIndent() const { return nodeAutoIndent_; }
    void setNodeAutoIndent(bool on) { nodeAutoIndent_ = on; }

    // The document element as a node object (of the bound class when a binding matches it),
    // nullptr when there is none.
    Node* documentElement();

    // Binds the document element `tag` in namespace `ns` to class T: registers the binding,
    // creates the element with its one default-namespace declaration when the document has
    // none, and returns it as T. A document element of another name or namespace fails with
    // "Interface not supported".
    template <class T>
    T* bind(const char* tag, const QString& ns) {
        return bindRoot(tag, ns, &makeNode<T>)->template as<T>();
    }
    Node* bindRoot(const char* tag, const QString& ns, NodeFactory make);

    // Takes the prefix off every element name of a loaded document ("cac:InvoiceLine" becomes
    // "InvoiceLine"), so the names resolve through the default namespace in scope; texts and
    // attributes stay as written. A prefixed root gets its own namespace as its default, so
    // the elements below it fall into the root's namespace. Node objects reached before the
    // call are stale afterwards: call it before reading.
    void removeElementPrefixes();

    // The XML text: UTF-8 without byte-order mark, no whitespace added unless indenting is on.
    QByteArray toUtf8() const;
    QString xml() const;
    // Writes toUtf8() to a file (with a byte-order mark when asked); failures throw Error.
    void saveToFile(const QString& path, bool byteOrderMark = false) const;

    tree::Tree& tree() { return tree_; }

    // Internal to the node layer.
    const std::string* intern(std::string_view uri);
    bool nsEqual(const std::string* a, const std::string* b) const;
    bool mayHavePrefixes() const { return mayHavePrefixes_; }
    // Rises whenever the layer adds or removes an element, so that lists can keep positions.
    unsigned long long elementsVersion() const { return elementsVersion_; }
    void noteElementsChanged() { ++elementsVersion_; }
    void notePrefixedName() { mayHavePrefixes_ = true; }
    Node* existingObject(tree::XNode* element) const { return static_cast<Node*>(element->object); }
    Node* adopt(tree::XNode* element, Node* object);
    void forgetSubtree(tree::XNode* element);
    const std::string* emptyNs() const { return emptyNs_; }
    void* allocate(std::size_t size, std::size_t align) { return tree_.allocate(size, align); }
    NodeInit initFor(Node* parent, tree::XNode* element, bool created = false);
    unsigned generation() const { return generation_; }

private:
    struct Loaded {};
    explicit Document(Loaded);  // empty, for a parsed tree

    struct Binding {
        std::string tag;
        const std::string* ns;
        NodeFactory make;
    };
    static std::unique_ptr<Document> parse(const char* data, size_t size, bool forceUtf8);
    NodeFactory rootFactory(tree::XNode* root, const NodeInit& init) const;

    tree::Tree tree_;
    std::unordered_set<std::string> namespaces_;
    const std::string* emptyNs_;
    std::vector<Binding> bindings_;
    NodeFactory rootMadeWith_ = nullptr;
    bool nodeAutoCreate_ = true;
    bool attrNull_ = true;
    bool nodeAutoIndent_ = false;
    bool mayHavePrefixes_ = false;
    bool rootFresh_ = false;   // the root was just created empty by a binding
    unsigned generation_ = 0;  // counts removals, which empty the slot caches
    unsigned long long elementsVersion_ = 0;
};

}  // namespace ov::xml
