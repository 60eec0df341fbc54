#include "platform/xml/XmlDocument.h"

#include <QFile>
#include <cstring>
#include <utility>

#include "platform/xml/XmlDetail.h"

namespace ov::xml {

using detail::ByteArrayWriter;

namespace {

constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi;

constexpr std::string_view kXmlPrefixNs = "http://www.w3.org/XML/1998/namespace";

bool equalsIgnoringAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') {
            x = char(x - 'A' + 'a');
        }
        if (y >= 'A' && y <= 'Z') {
            y = char(y - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// The URI that `prefix` stands for at `element`, from its own and its ancestors' declarations.
std::string_view resolvePrefix(pugi::xml_node element, std::string_view prefix) {
    if (prefix == "xml") {
        return kXmlPrefixNs;
    }
    std::string attr = "xmlns:";
    attr += prefix;
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
        if (pugi::xml_attribute a = n.attribute(attr.c_str())) {
            return a.value();
        }
    }
    return {};
}

bool hasPrefixedNames(pugi::xml_node node) {
    for (pugi::xml_node n = node.first_child(); n;) {
        if (n.type() == pugi::node_element && std::strchr(n.name(), ':')) {
            return true;
        }
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && !n.next_sibling() && n != node) {
            n = n.parent();
        }
        if (!n || n == node) {
            break;
        }
        n = n.next_sibling();
    }
    return false;
}

}  // namespace

void* allocateInDocument(Document& document, std::size_t size, std::size_t align) {
    return document.allocate(size, align);
}

Document::Document() : emptyNs_(intern({})), arena_(64 * 1024) {
    pugi::xml_node decl = dom_.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
}

Document::~Document() = default;

void Document::load(const pugi::xml_parse_result& result) {
    if (!result) {
        throw Error(QStringLiteral("XML çözümlenemedi: %1 (konum %2)")
                        .arg(QString::fromUtf8(result.description()))
                        .arg(result.offset));
    }
    mayHavePrefixes_ = hasPrefixedNames(dom_);
}

std::unique_ptr<Document> Document::fromUtf8(const QByteArray& bytes) {
    auto doc = std::make_unique<Document>();
    doc->load(doc->dom_.load_buffer(bytes.constData(), size_t(bytes.size()), kParseOptions,
                                    pugi::encoding_auto));
    return doc;
}

std::unique_ptr<Document> Document::fromText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    auto doc = std::make_unique<Document>();
    doc->load(doc->dom_.load_buffer(utf8.constData(), size_t(utf8.size()), kParseOptions,
                                    pugi::encoding_utf8));
    return doc;
}

std::unique_ptr<Document> Document::fromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("XML dosyası açılamadı: %1").arg(path));
    }
    return fromUtf8(file.readAll());
}

const std::string* Document::intern(std::string_view uri) {
    return &*namespaces_.emplace(uri).first;
}

bool Document::nsEqual(const std::string* a, const std::string* b) const {
    return a == b || equalsIgnoringAsciiCase(*a, *b);
}

NodeInit Document::initFor(Node* parent, pugi::xml_node element, bool created) {
    NodeInit init{this, parent, element, emptyNs_, emptyNs_, emptyNs_, created, 0};
    init.defaultNs = parent ? parent->defaultNs_ : emptyNs_;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        if (std::strcmp(a.name(), "xmlns") == 0) {
            init.defaultNs = intern(a.value());
        }
    }
    const char* name = element.name();
    const char* colon = mayHavePrefixes_ ? std::strchr(name, ':') : nullptr;
    init.prefixLength = colon ? static_cast<unsigned short>(colon - name + 1) : 0;
    init.namespaceUri = colon ? intern(resolvePrefix(element, std::string_view(name, colon - name)))
                              : init.defaultNs;
    init.effectiveNs =
        (init.namespaceUri->empty() && parent) ? parent->effectiveNs_ : init.namespaceUri;
    return init;
}

Node* Document::existingObject(pugi::xml_node element) const {
    return objects_.find(element.internal_object());
}

Node* Document::adopt(pugi::xml_node element, Node* object) {
    objects_.insert(element.internal_object(), object);
    return object;
}

void Document::forgetSubtree(pugi::xml_node element) {
    ++generation_;
    objects_.erase(element.internal_object());
    for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) {
            forgetSubtree(c);
        }
    }
}

NodeFactory Document::rootFactory(pugi::xml_node root, const NodeInit& init) const {
    const char* name = root.name();
    const char* colon = std::strchr(name, ':');
    const char* local = colon ? colon + 1 : name;
    for (const Binding& b : bindings_) {
        if ((b.tag == name || b.tag == local) && nsEqual(b.ns, init.namespaceUri)) {
            return b.make;
        }
    }
    return &makeNode<Node>;
}

Node* Document::documentElement() {
    pugi::xml_node root = dom_.document_element();
    if (!root) {
        return nullptr;
    }
    const NodeInit init = initFor(nullptr, root, std::exchange(rootFresh_, false));
    const NodeFactory make = rootFactory(root, init);
    if (Node* existing = existingObject(root); existing && make == rootMadeWith_) {
        return existing;
    }
    // A binding changed the root's class: the old object stays valid for whoever holds it.
    rootMadeWith_ = make;
    return adopt(root, make(init));
}

Node* Document::bindRoot(const char* tag, const QString& ns, NodeFactory make) {
    const QByteArray nsUtf8 = ns.toUtf8();
    const std::string* nsPtr = intern(std::string_view(nsUtf8.constData(), nsUtf8.size()));
    bool replaced = false;
    for (Binding& b : bindings_) {
        if (b.tag == tag && nsEqual(b.ns, nsPtr)) {
            b.make = make;
            replaced = true;
        }
    }
    if (!replaced) {
        bindings_.push_back({tag, nsPtr, make});
    }
    if (!dom_.document_element()) {
        pugi::xml_node root = dom_.append_child(tag);
        rootFresh_ = true;
        if (std::strchr(tag, ':')) {
            mayHavePrefixes_ = true;
        }
        if (!ns.isEmpty()) {
            root.append_attribute("xmlns") = nsUtf8.constData();
        }
    }
    return documentElement();
}

QByteArray Document::toUtf8() const {
    QByteArray out;
    ByteArrayWriter writer(&out);
    const unsigned layout = nodeAutoIndent_ ? pugi::format_indent : pugi::format_raw;
    dom_.save(writer, "  ", pugi::format_no_declaration | layout, pugi::encoding_utf8);
    return out;
}

QString Document::xml() const {
    return QString::fromUtf8(toUtf8());
}

void Document::saveToFile(const QString& path, bool byteOrderMark) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw Error(QStringLiteral("XML dosyası yazılamadı: %1").arg(path));
    }
    QByteArray bytes = toUtf8();
    if (byteOrderMark) {
        bytes.prepend("\xEF\xBB\xBF");
    }
    if (file.write(bytes) != bytes.size()) {
        throw Error(QStringLiteral("XML dosyası yazılamadı: %1").arg(path));
    }
}

}  // namespace ov::xml
