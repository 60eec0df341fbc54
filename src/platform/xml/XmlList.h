#pragma once

#include <cstddef>

#include "platform/xml/XmlNode.h"

namespace ov::xml {

// A view over the repeated children of one element that bear the item name: no element of its
// own, items stand directly under the holder in document order. Positions of Insert count every
// child node of the holder; positions of the item operations count the items from 0.
class ListBase {
public:
    ListBase(Node* holder, const char* itemTag);
    ListBase(const ListBase&) = delete;
    ListBase& operator=(const ListBase&) = delete;

    int Count() const;
    Node* Nodes(int index);  // the item at a position, as a plain node
    void Clear();            // removes every item, always the first
    void Delete(int index);  // removes the item at a position
    int Remove(Node* item);  // removes that item; its former position, -1 when not an item

    const char* itemTag() const { return itemTag_; }
    Node* holder() const { return holder_; }

protected:
    Node* addItem();
    Node* insertItem(int index);
    Node* item(int index);

private:
    bool isItem(const tree::XNode* child) const;
    void keepCache() const;
    tree::XNode* itemElement(int index) const;
    void removeElement(tree::XNode* element);

    Node* holder_;
    const char* itemTag_;
    const std::string* itemNs_;
    // Count and last item read, valid while the document's elements stay as they were.
    mutable unsigned long long cacheVersion_ = 0;
    mutable int cachedCount_ = -1;
    mutable int cachedIndex_ = -1;
    mutable tree::XNode* cachedItem_ = nullptr;
};

template <class T>
class List : public ListBase {
public:
    using ListBase::ListBase;
    using Item = T;

    T* Add() { return addItem()->template as<T>(); }
    T* Insert(int index) { return insertItem(index)->template as<T>(); }
    T* Get_Item(int index) { return item(index)->template as<T>(); }
};

// An element name as a template argument.
template <std::size_t N>
struct ElementName {
    constexpr ElementName(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            value[i] = text[i];
        }
    }
    char value[N];
};

// The wrapper-element variant: the list is an element of its own (created on first access
// through its parent) whose items are its own children named Tag.
template <class T, ElementName Tag>
class ListElement : public Node, public List<T> {
public:
    explicit ListElement(const NodeInit& init) : Node(init), List<T>(this, Tag.value) {}

    std::span<const ChildRow> childRows() const override {
        static constexpr ChildRow rows[] = {{Tag.value, ChildKind::List, &makeNode<T>}};
        return rows;
    }
};

}  // namespace ov::xml
