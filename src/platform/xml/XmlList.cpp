#include "platform/xml/XmlList.h"

#include <cstring>

#include "platform/xml/XmlDetail.h"
#include "platform/xml/XmlDocument.h"

namespace ov::xml {

using detail::localPart;
using tree::Kind;
using tree::XNode;

ListBase::ListBase(Node* holder, const char* itemTag)
    : holder_(holder), itemTag_(itemTag), itemNs_(holder->namespacePtr()) {}

bool ListBase::isItem(const XNode* child) const {
    if (child->kind != Kind::Element) {
        return false;
    }
    const char* name = child->name.data;
    Document& document = holder_->ownerDocument();
    if (!document.mayHavePrefixes() || (!std::strchr(name, ':') && !std::strchr(itemTag_, ':'))) {
        return std::strcmp(name, itemTag_) == 0;
    }
    // With a prefix on either side the local names and the namespace decide.
    if (std::strcmp(localPart(name), localPart(itemTag_)) != 0) {
        return false;
    }
    return document.nsEqual(document.initFor(holder_, const_cast<XNode*>(child)).namespaceUri,
                            itemNs_);
}

void ListBase::keepCache() const {
    // Versions are stored plus one, so that a new list starts with an invalid cache.
    const unsigned long long version = holder_->ownerDocument().elementsVersion() + 1;
    if (cacheVersion_ != version) {
        cacheVersion_ = version;
        cachedCount_ = -1;
        cachedIndex_ = -1;
        cachedItem_ = nullptr;
    }
}

int ListBase::Count() const {
    keepCache();
    if (cachedCount_ < 0) {
        int n = 0;
        for (const XNode* c = holder_->element()->first; c; c = c->next) {
            if (isItem(c)) {
                ++n;
            }
        }
        cachedCount_ = n;
    }
    return cachedCount_;
}

XNode* ListBase::itemElement(int index) const {
    if (index >= 0) {
        // Items read in order are found from the last one read, not from the first child.
        keepCache();
        int n = 0;
        XNode* c = holder_->element()->first;
        if (cachedIndex_ >= 0 && cachedIndex_ <= index) {
            n = cachedIndex_;
            c = cachedItem_;
        }
        for (; c; c = c->next) {
            if (isItem(c) && n++ == index) {
                cachedIndex_ = index;
                cachedItem_ = c;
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
    return holder_->objectFor(holder_->createChildElement(itemTag_, true), true);
}

Node* ListBase::insertItem(int index) {
    XNode* before = nullptr;
    if (index != -1) {
        if (index < 0) {
            throw Error(errors::listIndexOutOfBounds(index));
        }
        holder_->ownerDocument().tree().materialize(holder_->element());  // it counts as a node
        int n = 0;
        XNode* c = holder_->element()->first;
        for (; c && n < index; c = c->next) {
            ++n;
        }
        if (!c && n < index) {
            throw Error(errors::listIndexOutOfBounds(index));
        }
        before = c;  // null when index equals the number of child nodes: append
    }
    return holder_->objectFor(holder_->createChildElement(itemTag_, true, before), true);
}

void ListBase::removeElement(XNode* element) {
    holder_->ownerDocument().forgetSubtree(element);
    holder_->ownerDocument().noteElementsChanged();
    tree::Tree::remove(element);
}

void ListBase::Clear() {
    for (XNode* c = holder_->element()->first; c;) {
        XNode* next = c->next;
        if (isItem(c)) {
            removeElement(c);
        }
        c = next;
    }
}

void ListBase::Delete(int index) {
    removeElement(itemElement(index));
}

int ListBase::Remove(Node* itemNode) {
    int n = 0;
    for (XNode* c = holder_->element()->first; c; c = c->next) {
        if (!isItem(c)) {
            continue;
        }
        if (c == itemNode->element()) {
            removeElement(c);
            return n;
        }
        ++n;
    }
    return -1;
}

}  // namespace ov::xml
