#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/xml/XmlTree.h"

namespace ov::xml {

class Node;

// Element -> node object, open addressing: a document makes tens of thousands of node
// objects, and a node-based map spent more time allocating than the DOM did.
class NodeMap {
public:
    Node* find(tree::XNode* key) const {
        if (size_ == 0) {
            return nullptr;
        }
        for (size_t i = indexOf(key);; i = (i + 1) & mask_) {
            const Entry& e = entries_[i];
            if (e.key == key) {
                return e.value;
            }
            if (e.key == nullptr) {
                return nullptr;
            }
        }
    }

    void insert(tree::XNode* key, Node* value) {
        if ((used_ + 1) * 4 >= entries_.size() * 3) {
            grow();
        }
        size_t i = indexOf(key);
        for (;; i = (i + 1) & mask_) {
            Entry& e = entries_[i];
            if (e.key == key) {
                e.value = value;
                return;
            }
            if (e.key == nullptr || e.key == tombstone()) {
                break;
            }
        }
        if (entries_[i].key == nullptr) {
            ++used_;
        }
        entries_[i] = {key, value};
        ++size_;
    }

    void erase(tree::XNode* key) {
        if (size_ == 0) {
            return;
        }
        for (size_t i = indexOf(key);; i = (i + 1) & mask_) {
            Entry& e = entries_[i];
            if (e.key == key) {
                e = {tombstone(), nullptr};
                --size_;
                return;
            }
            if (e.key == nullptr) {
                return;
            }
        }
    }

private:
    struct Entry {
        tree::XNode* key;
        Node* value;
    };

    static tree::XNode* tombstone() { return reinterpret_cast<tree::XNode*>(std::uintptr_t(1)); }

    size_t indexOf(tree::XNode* key) const {
        const std::uint64_t h =
            (std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) >> 3) * 0x9E3779B97F4A7C15ull;
        return size_t(h >> 32) & mask_;
    }

    void grow() {
        std::vector<Entry> old = std::move(entries_);
        entries_.assign(old.empty() ? 1024 : old.size() * 2, Entry{nullptr, nullptr});
        mask_ = entries_.size() - 1;
        size_ = used_ = 0;
        for (const Entry& e : old) {
            if (e.key != nullptr && e.key != tombstone()) {
                insert(e.key, e.value);
            }
        }
    }

    std::vector<Entry> entries_;
    size_t mask_ = 0;
    size_t size_ = 0;  // live entries
    size_t used_ = 0;  // live entries and tombstones
};

}  // namespace ov::xml
