#include "platform/xml/XmlList.h"

#include <cstring>

#include "platform/xml/XmlDetail.h"
#include "platform/xml/XmlDocument.h"

namespace ov::xml {

using detail::localPart;

ListBase::ListBase(Node* holder, const char* itemTag)
    : holder_(holder), itemTag_(itemTag), itemNs_(holder->namespacePtr()) {}

bool ListBase::isItem(pugi::xml_node child) const {
    if (child.type() != pugi::node_element) {
        return false;
    }
    const char* name = child.name();
    Document& document = holder_->ownerDocument();
    if (!document.mayHavePrefixes() || (!std::strchr(name, ':') && !std::strchr(itemTag_, ':'))) {
        return std::strcmp(name, itemTag_) == 0;
    }
    // With a prefix on either side the local names and the namespace decide.
    if (std::strcmp(localPart(name), localPart(itemTag_)) != 0) {
        return false;
    }
    return document.nsEqual(document.initFor(holder_, child).namespaceUri, itemNs_);
}

int ListBase::Count() const {
    int n = 0;
    for (pugi::xml_node c = holder_->dom().first_child(); c; c = c.next_sibling()) {
        if (isItem(c)) {
            ++n;
        }
    }
    return n;
}

pugi::xml_node ListBase::itemElement(int index) const {
    if (index >= 0) {
        int n = 0;
        for (pugi::xml_node c = holder_->dom().first_child(); c; c = c.next_sibling()) {
            if (isItem(c) && n++ == index) {
                return c;
            }
        }
    }
    throw Error(errors::listIndexOutOfBounds(index));
}

Node* ListBase::item(int index) {
    return holder_->objectFor(itemElement(index));
}

Node* ListBase::Nodes(int index) {
    return item(index);
}

Node* ListBase::addItem() {
    return holder_->objectFor(holder_->createChildElement(itemTag_), true);
}

Node* ListBase::insertItem(int index) {
    pugi::xml_node before;
    if (index != -1) {
        if (index < 0) {
            throw Error(errors::listIndexOutOfBounds(index));
        }
        int n = 0;
        pugi::xml_node c = holder_->dom().first_child();
        for (; c && n < index; c = c.next_sibling()) {
            ++n;
        }
        if (!c && n < index) {
            throw Error(errors::listIndexOutOfBounds(index));
        }
        before = c;  // null when index equals the number of child nodes: append
    }
    return holder_->objectFor(holder_->createChildElement(itemTag_, before), true);
}

void ListBase::removeElement(pugi::xml_node element) {
    holder_->ownerDocument().forgetSubtree(element);
    holder_->dom().remove_child(element);
}

void ListBase::Clear() {
    while (Count() > 0) {
        removeElement(itemElement(0));
    }
}

void ListBase::Delete(int index) {
    removeElement(itemElement(index));
}

int ListBase::Remove(Node* itemNode) {
    int n = 0;
    for (pugi::xml_node c = holder_->dom().first_child(); c; c = c.next_sibling()) {
        if (!isItem(c)) {
            continue;
        }
        if (c == itemNode->dom()) {
            removeElement(c);
            return n;
        }
        ++n;
    }
    return -1;
}

}  // namespace ov::xml
