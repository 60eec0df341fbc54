#include "platform/xml/XmlNode.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/xml/XmlDetail.h"
#include "platform/xml/XmlDocument.h"

namespace ov::xml {

using detail::ByteArrayWriter;
using detail::localPart;

namespace {

bool isTextNode(pugi::xml_node n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// The one text node of an element, added when the element has no child.
pugi::xml_node textNodeOf(pugi::xml_node element) {
    pugi::xml_node first = element.first_child();
    if (!first) {
        return element.append_child(pugi::node_pcdata);
    }
    if (first.next_sibling() || !isTextNode(first)) {
        throw Error(errors::notSingleTextNode(QString::fromUtf8(element.name())));
    }
    return first;
}

// Writes the UTF-8 of `value` into a text node; short ASCII text goes without a heap copy.
void setTextValue(pugi::xml_node text, const QString& value) {
    const qsizetype n = value.size();
    const QChar* chars = value.constData();
    char buffer[256];
    if (n <= qsizetype(sizeof buffer)) {
        qsizetype i = 0;
        for (; i < n && chars[i].unicode() < 0x80; ++i) {
            buffer[i] = char(chars[i].unicode());
        }
        if (i == n) {
            text.set_value(buffer, size_t(n));
            return;
        }
    }
    const QByteArray utf8 = value.toUtf8();
    text.set_value(utf8.constData(), size_t(utf8.size()));
}

}  // namespace

Node::Node(const NodeInit& init)
    : document_(init.document),
      parent_(init.parent),
      element_(init.element),
      namespaceUri_(init.namespaceUri),
      effectiveNs_(init.effectiveNs),
      defaultNs_(init.defaultNs),
      prefixLength_(init.prefixLength),
      complete_(init.created) {}

QString Node::nodeName() const {
    return QString::fromUtf8(element_.name());
}

QString Node::localName() const {
    return QString::fromUtf8(localPart(element_.name()));
}

QString Node::prefix() const {
    const char* name = element_.name();
    const char* colon = std::strchr(name, ':');
    return colon ? QString::fromUtf8(name, colon - name) : QString();
}

QString Node::namespaceURI() const {
    return QString::fromStdString(*namespaceUri_);
}

QString Node::text() {
    return QString::fromUtf8(textNodeOf(element_).value());
}

void Node::setText(const QString& value) {
    setTextValue(textNodeOf(element_), value);
}

bool Node::isTextElement() const {
    pugi::xml_node first = element_.first_child();
    return first && !first.next_sibling() && isTextNode(first);
}

bool Node::hasChildNodes() const {
    return bool(element_.first_child());
}

int Node::childNodeCount() const {
    int n = 0;
    for (pugi::xml_node c = element_.first_child(); c; c = c.next_sibling()) {
        ++n;
    }
    return n;
}

pugi::xml_node Node::findElement(const char* name) const {
    const bool prefixes = document_->mayHavePrefixes();
    for (pugi::xml_node c = element_.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) {
            continue;
        }
        const char* childName = c.name();
        if (std::strcmp(childName, name) != 0 &&
            !(prefixes && std::strcmp(localPart(childName), name) == 0)) {
            continue;
        }
        if (!namespaceUri_->empty()) {
            const NodeInit init = document_->initFor(const_cast<Node*>(this), c);
            if (!document_->nsEqual(init.effectiveNs, namespaceUri_)) {
                continue;
            }
        }
        return c;
    }
    return {};
}

pugi::xml_node Node::createChildElement(const char* name, pugi::xml_node before) {
    // The child takes the node's prefix and namespace; no declaration is added.
    std::string qualified;
    if (prefixLength_ != 0 && !std::strchr(name, ':')) {
        qualified.assign(element_.name(), prefixLength_);
        qualified += name;
        name = qualified.c_str();
    }
    return before ? element_.insert_child_before(name, before) : element_.append_child(name);
}

pugi::xml_node Node::findOrCreateElement(const char* name) {
    pugi::xml_node found = findElement(name);
    if (found) {
        return found;
    }
    if (!document_->nodeAutoCreate()) {
        throw Error(errors::nodeNotFound(QString::fromUtf8(name)));
    }
    complete_ = false;  // a declared child may now exist outside the slots
    return createChildElement(name);
}

Node* Node::objectFor(pugi::xml_node child, bool created) {
    if (!created) {
        if (Node* existing = document_->existingObject(child)) {
            return existing;
        }
    }
    const NodeInit init = document_->initFor(this, child, created);
    NodeFactory make = &makeNode<Node>;
    const bool prefixes = document_->mayHavePrefixes();
    const char* childName = child.name();
    for (const ChildRow& row : childRows()) {
        if (!row.make) {
            continue;
        }
        if (std::strcmp(row.name, childName) != 0 &&
            !(prefixes && std::strcmp(row.name, localPart(childName)) == 0)) {
            continue;
        }
        if (!namespaceUri_->empty() && !document_->nsEqual(namespaceUri_, init.effectiveNs)) {
            continue;
        }
        make = row.make;
        break;
    }
    return document_->adopt(child, make(init));
}

Node* Node::childNode(const char* name) {
    return objectFor(findOrCreateElement(name));
}

void** Node::rowSlots() {
    if (!slots_ || slotsGeneration_ != document_->generation()) {
        if (slots_) {
            complete_ = false;  // something was removed: look again
        }
        const size_t n = childRows().size();
        slots_ = static_cast<void**>(
            allocateInDocument(*document_, n * sizeof(void*) + 1, alignof(void*)));
        std::fill_n(slots_, n, nullptr);
        slotsGeneration_ = document_->generation();
    }
    return slots_;
}

pugi::xml_node Node::slotElement(int row, const char* name, bool& created) {
    void*& slot = rowSlots()[row];
    if (slot) {
        return pugi::xml_node(static_cast<pugi::xml_node_struct*>(slot));
    }
    pugi::xml_node element = complete_ ? pugi::xml_node() : findElement(name);
    if (!element) {
        if (!document_->nodeAutoCreate()) {
            throw Error(errors::nodeNotFound(QString::fromUtf8(name)));
        }
        element = createChildElement(name);
        created = true;
    }
    slot = element.internal_object();
    return element;
}

pugi::xml_node Node::slotText(int row, const char* name) {
    bool created = false;
    pugi::xml_node element = slotElement(row, name, created);
    return created ? element.append_child(pugi::node_pcdata) : textNodeOf(element);
}

Node* Node::childObject(int row, const char* name) {
    void*& slot = rowSlots()[row];
    if (slot) {
        return static_cast<Node*>(slot);
    }
    pugi::xml_node element = complete_ ? pugi::xml_node() : findElement(name);
    bool created = false;
    if (!element) {
        if (!document_->nodeAutoCreate()) {
            throw Error(errors::nodeNotFound(QString::fromUtf8(name)));
        }
        element = createChildElement(name);
        created = true;
    }
    Node* object = objectFor(element, created);
    rowSlots()[row] = object;
    return object;
}

Node* Node::findChild(const char* name) {
    pugi::xml_node found = findElement(name);
    return found ? objectFor(found) : nullptr;
}

std::vector<Node*> Node::childElements() {
    std::vector<Node*> result;
    for (pugi::xml_node c = element_.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) {
            result.push_back(objectFor(c));
        }
    }
    return result;
}

bool Node::hasAttribute(const char* name) const {
    return bool(element_.attribute(name));
}

QVariant Node::attribute(const char* name) const {
    pugi::xml_attribute a = element_.attribute(name);
    if (!a) {
        return document_->attrNull() ? QVariant() : QVariant(QString());
    }
    return QString::fromUtf8(a.value());
}

QString Node::attributeText(const char* name) const {
    return QString::fromUtf8(element_.attribute(name).value());
}

void Node::setAttribute(const char* name, const QString& value) {
    pugi::xml_attribute a = element_.attribute(name);
    if (!a) {
        a = element_.append_attribute(name);
    }
    a.set_value(value.toUtf8().constData());
}

QString Node::xml() const {
    QByteArray out;
    ByteArrayWriter writer(&out);
    element_.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromUtf8(out);
}

QString Node::childText(int row, const char* name) {
    return QString::fromUtf8(slotText(row, name).value());
}

void Node::setChildText(int row, const char* name, const QString& value) {
    setTextValue(slotText(row, name), value);
}

int Node::childInteger(int row, const char* name) {
    const char* text = slotText(row, name).value();
    const size_t length = std::strlen(text);
    if (length == 0) {
        throw Error(errors::cannotConvert(errors::kNullType, errors::kIntegerType));
    }
    int value = 0;
    const char* begin = text;
    if (*begin == '+') {
        ++begin;  // from_chars takes a minus sign only
    }
    const auto [end, ec] = std::from_chars(begin, text + length, value);
    if (ec != std::errc() || end != text + length || begin == text + length ||
        (begin != text && *begin == '-')) {
        throw Error(errors::cannotConvert(errors::kStringType, errors::kIntegerType));
    }
    return value;
}

void Node::setChildInteger(int row, const char* name, int value) {
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    slotText(row, name).set_value(buffer, size_t(end - buffer));
}

QString Node::childValueText(int row, const char* name) {
    const char* text = slotText(row, name).value();
    if (*text == '\0') {
        throw Error(errors::cannotConvert(errors::kNullType, errors::kStringType));
    }
    return QString::fromUtf8(text);
}

}  // namespace ov::xml
