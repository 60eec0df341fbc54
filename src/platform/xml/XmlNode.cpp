#include "platform/xml/XmlNode.h"

#include <charconv>
#include <cmath>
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

void setTextOf(pugi::xml_node element, const QString& value) {
    textNodeOf(element).set_value(value.toUtf8().constData());
}

}  // namespace

Node::Node(const NodeInit& init)
    : document_(init.document),
      parent_(init.parent),
      element_(init.element),
      namespaceUri_(init.namespaceUri),
      effectiveNs_(init.effectiveNs),
      defaultNs_(init.defaultNs) {}

Node::~Node() = default;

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
    setTextOf(element_, value);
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
    const char* ownName = element_.name();
    const char* colon = std::strchr(ownName, ':');
    std::string qualified;
    if (colon && !std::strchr(name, ':')) {
        qualified.assign(ownName, colon - ownName + 1);
        qualified += name;
        name = qualified.c_str();
    }
    document_->noteElementsChanged();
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
    return createChildElement(name);
}

Node* Node::objectFor(pugi::xml_node child) {
    if (Node* existing = document_->existingObject(child)) {
        return existing;
    }
    const NodeInit init = document_->initFor(this, child);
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

QString Node::xmlInScope() const {
    pugi::xml_document copy;
    pugi::xml_node root = copy.append_copy(element_);
    // The nearest declaration of a prefix wins; the element's own come first.
    for (pugi::xml_node a = element_.parent(); a && a.type() == pugi::node_element;
         a = a.parent()) {
        for (pugi::xml_attribute d = a.first_attribute(); d; d = d.next_attribute()) {
            const char* name = d.name();
            const bool declaration =
                std::strcmp(name, "xmlns") == 0 || std::strncmp(name, "xmlns:", 6) == 0;
            if (declaration && !root.attribute(name)) {
                root.append_attribute(name) = d.value();
            }
        }
    }
    QByteArray out;
    ByteArrayWriter writer(&out);
    root.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromUtf8(out);
}

QString Node::childText(const char* name) {
    return QString::fromUtf8(textNodeOf(findOrCreateElement(name)).value());
}

void Node::setChildText(const char* name, const QString& value) {
    setTextOf(findOrCreateElement(name), value);
}

int Node::childInteger(const char* name) {
    const char* text = textNodeOf(findOrCreateElement(name)).value();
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

void Node::setChildInteger(const char* name, int value) {
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *end = '\0';
    textNodeOf(findOrCreateElement(name)).set_value(buffer);
}

double Node::childNumber(const char* name) {
    const char* text = textNodeOf(findOrCreateElement(name)).value();
    const size_t length = std::strlen(text);
    if (length == 0) {
        throw Error(errors::cannotConvert(errors::kNullType, errors::kDoubleType));
    }
    const char* begin = text;
    if (*begin == '+') {
        ++begin;  // from_chars takes a minus sign only
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(begin, text + length, value);
    if (ec != std::errc() || end != text + length || (begin != text && *begin == '-')) {
        throw Error(errors::cannotConvert(errors::kStringType, errors::kDoubleType));
    }
    return value;
}

void Node::setChildNumber(const char* name, double value) {
    textNodeOf(findOrCreateElement(name)).set_value(numberText(value).c_str());
}

QString Node::childValueText(const char* name) {
    const char* text = textNodeOf(findOrCreateElement(name)).value();
    if (*text == '\0') {
        throw Error(errors::cannotConvert(errors::kNullType, errors::kStringType));
    }
    return QString::fromUtf8(text);
}

std::string numberText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    if (value == 0) {
        return "0";  // also for -0, which reads back equal
    }
    // Fixed notation without a precision is the shortest text that reads back exactly; the
    // longest (the smallest subnormal) takes 327 characters.
    char buffer[400];
    return std::string(
        buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr);
}

}  // namespace ov::xml
