#include "platform/xml/XmlNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/xml/XmlDetail.h"
#include "platform/xml/XmlDocument.h"

namespace ov::xml {

using detail::localPart;
using tree::Kind;
using tree::XNode;

namespace {

// The node that holds an element's one text: its text child, or the element itself for inline
// text, which an element with no child gets.
XNode* textNodeOf(XNode* element) {
    XNode* first = element->first;
    if (!first) {
        element->inlineText = true;
        return element;
    }
    if (first->next || !first->isText()) {
        throw Error(errors::notSingleTextNode(QString::fromUtf8(element->name.data)));
    }
    return first;
}

// Stores the UTF-8 of `value`; short ASCII text goes without a temporary copy.
void setTextValue(Document& document, XNode* text, const QString& value) {
    const qsizetype n = value.size();
    const QChar* chars = value.constData();
    char buffer[256];
    if (n <= qsizetype(sizeof buffer)) {
        qsizetype i = 0;
        for (; i < n && chars[i].unicode() < 0x80; ++i) {
            buffer[i] = char(chars[i].unicode());
        }
        if (i == n) {
            document.tree().setValue(text, std::string_view(buffer, size_t(n)));
            return;
        }
    }
    const QByteArray utf8 = value.toUtf8();
    document.tree().setValue(text, std::string_view(utf8.constData(), size_t(utf8.size())));
}

bool nameMatches(const char* childName, const char* wanted, bool prefixes) {
    return std::strcmp(childName, wanted) == 0 ||
           (prefixes && std::strcmp(localPart(childName), wanted) == 0);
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
    return QString::fromUtf8(element_->name.data, element_->name.size);
}

QString Node::localName() const {
    return QString::fromUtf8(element_->name.data + prefixLength_);
}

QString Node::prefix() const {
    return prefixLength_ ? QString::fromUtf8(element_->name.data, prefixLength_ - 1) : QString();
}

QString Node::namespaceURI() const {
    return QString::fromStdString(*namespaceUri_);
}

QString Node::text() {
    const XNode* t = textNodeOf(element_);
    return QString::fromUtf8(t->value.data, t->value.size);
}

void Node::setText(const QString& value) {
    setTextValue(*document_, textNodeOf(element_), value);
}

bool Node::isTextElement() const {
    const XNode* first = element_->first;
    return element_->inlineText || (first && !first->next && first->isText());
}

bool Node::hasChildNodes() const {
    return element_->hasChildNodes();
}

int Node::childNodeCount() const {
    int n = element_->inlineText ? 1 : 0;
    for (const XNode* c = element_->first; c; c = c->next) {
        ++n;
    }
    return n;
}

XNode* Node::findElement(const char* name) const {
    const bool prefixes = document_->mayHavePrefixes();
    for (XNode* c = element_->first; c; c = c->next) {
        if (c->kind != Kind::Element || !nameMatches(c->name.data, name, prefixes)) {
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
    return nullptr;
}

XNode* Node::createChildElement(const char* name, bool staticName, XNode* before) {
    // The child takes the node's prefix and namespace; no declaration is added.
    document_->tree().materialize(element_);
    XNode* child;
    if (prefixLength_ != 0 && !std::strchr(name, ':')) {
        std::string qualified(element_->name.data, prefixLength_);
        qualified += name;
        child = document_->tree().create(Kind::Element, qualified.c_str(), false);
    } else {
        child = document_->tree().create(Kind::Element, name, staticName);
    }
    document_->noteElementsChanged();
    if (before) {
        tree::Tree::insertBefore(element_, child, before);
    } else {
        tree::Tree::append(element_, child);
    }
    return child;
}

XNode* Node::findOrCreateElement(const char* name) {
    if (XNode* found = findElement(name)) {
        return found;
    }
    if (!document_->nodeAutoCreate()) {
        throw Error(errors::nodeNotFound(QString::fromUtf8(name)));
    }
    complete_ = false;  // a declared child may now exist outside the slots
    return createChildElement(name, false);
}

Node* Node::objectFor(XNode* child, bool created) {
    if (!created) {
        if (Node* existing = document_->existingObject(child)) {
            return existing;
        }
    }
    const NodeInit init = document_->initFor(this, child, created);
    NodeFactory make = &makeNode<Node>;
    const bool prefixes = document_->mayHavePrefixes();
    const std::span<const ChildRow> rows = childRows();
    // An element made from a row keeps the row's name itself: found without comparing texts.
    const ChildRow* own = nullptr;
    for (const ChildRow& row : rows) {
        if (row.make && row.name == child->name.data) {
            own = &row;
            break;
        }
    }
    for (const ChildRow& row : own ? std::span<const ChildRow>(own, 1) : rows) {
        if (!row.make || !nameMatches(child->name.data, row.name, prefixes)) {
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
    XNode* found = findElement(name);
    return found ? objectFor(found) : nullptr;
}

std::vector<Node*> Node::childElements() {
    std::vector<Node*> result;
    for (XNode* c = element_->first; c; c = c->next) {
        if (c->kind == Kind::Element) {
            result.push_back(objectFor(c));
        }
    }
    return result;
}

bool Node::hasAttribute(const char* name) const {
    return element_->attribute(name) != nullptr;
}

QVariant Node::attribute(const char* name) const {
    const tree::Attr* a = element_->attribute(name);
    if (!a) {
        return document_->attrNull() ? QVariant() : QVariant(QString());
    }
    return QString::fromUtf8(a->value.data, a->value.size);
}

QString Node::attributeText(const char* name) const {
    const tree::Attr* a = element_->attribute(name);
    return a ? QString::fromUtf8(a->value.data, a->value.size) : QString();
}

void Node::setAttribute(const char* name, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    document_->tree().setAttribute(element_, name,
                                   std::string_view(utf8.constData(), size_t(utf8.size())));
}

QString Node::xml() const {
    return QString::fromUtf8(tree::Tree::write(element_, false));
}

QString Node::xmlInScope() const {
    return QString::fromUtf8(tree::Tree::writeInScope(element_));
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

XNode* Node::slotElement(int row, const char* name, bool& created) {
    void*& slot = rowSlots()[row];
    if (slot) {
        return static_cast<XNode*>(slot);
    }
    XNode* element = complete_ ? nullptr : findElement(name);
    if (!element) {
        if (!document_->nodeAutoCreate()) {
            throw Error(errors::nodeNotFound(QString::fromUtf8(name)));
        }
        element = createChildElement(name, true);
        created = true;
    }
    slot = element;
    return element;
}

XNode* Node::slotText(int row, const char* name) {
    bool created = false;
    XNode* element = slotElement(row, name, created);
    if (created) {
        element->inlineText = true;
        return element;
    }
    return textNodeOf(element);
}

Node* Node::childObject(int row, const char* name) {
    void*& slot = rowSlots()[row];
    if (slot) {
        return static_cast<Node*>(slot);
    }
    XNode* element = complete_ ? nullptr : findElement(name);
    bool created = false;
    if (!element) {
        if (!document_->nodeAutoCreate()) {
            throw Error(errors::nodeNotFound(QString::fromUtf8(name)));
        }
        element = createChildElement(name, true);
        created = true;
    }
    Node* object = objectFor(element, created);
    rowSlots()[row] = object;
    return object;
}

QString Node::childText(int row, const char* name) {
    const XNode* t = slotText(row, name);
    return QString::fromUtf8(t->value.data, t->value.size);
}

void Node::setChildText(int row, const char* name, const QString& value) {
    setTextValue(*document_, slotText(row, name), value);
}

int Node::childInteger(int row, const char* name) {
    const tree::Str text = slotText(row, name)->value;
    if (text.empty()) {
        throw Error(errors::cannotConvert(errors::kNullType, errors::kIntegerType));
    }
    const char* const end = text.data + text.size;
    const char* begin = text.data;
    if (*begin == '+') {
        ++begin;  // from_chars takes a minus sign only
    }
    int value = 0;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || stop != end || begin == end || (begin != text.data && *begin == '-')) {
        throw Error(errors::cannotConvert(errors::kStringType, errors::kIntegerType));
    }
    return value;
}

void Node::setChildInteger(int row, const char* name, int value) {
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    document_->tree().setValue(slotText(row, name), std::string_view(buffer, size_t(end - buffer)));
}

double Node::childNumber(int row, const char* name) {
    const tree::Str text = slotText(row, name)->value;
    if (text.empty()) {
        throw Error(errors::cannotConvert(errors::kNullType, errors::kDoubleType));
    }
    const char* const end = text.data + text.size;
    const char* begin = text.data;
    if (*begin == '+') {
        ++begin;  // from_chars takes a minus sign only
    }
    double value = 0;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || stop != end || (begin != text.data && *begin == '-')) {
        throw Error(errors::cannotConvert(errors::kStringType, errors::kDoubleType));
    }
    return value;
}

void Node::setChildNumber(int row, const char* name, double value) {
    const std::string text = numberText(value);
    document_->tree().setValue(slotText(row, name), text);
}

QString Node::childValueText(int row, const char* name) {
    const tree::Str text = slotText(row, name)->value;
    if (text.empty()) {
        throw Error(errors::cannotConvert(errors::kNullType, errors::kStringType));
    }
    return QString::fromUtf8(text.data, text.size);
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
