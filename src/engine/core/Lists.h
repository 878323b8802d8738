#pragma once

#include "engine/core/Error.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Index lists with `.at()`, which throws on a bad index.

namespace Engine {

template <class List>
int CountOf(const List& list) {
    return static_cast<int>(std::size(list));
}

/// The position of the first equal item, or -1.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return IndexOf(list, item) >= 0;
}

/// Removes the first equal item, and tells whether there was one.
template <class List, class Item>
bool RemoveFirst(List& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

/// The first item that passes the test, or none.
template <class List, class Test>
auto FindIf(List& list, Test test) -> decltype(std::addressof(*std::begin(list))) {
    const auto found = std::find_if(std::begin(list), std::end(list), test);
    return found == std::end(list) ? nullptr : std::addressof(*found);
}

/// The items that pass the test, in their order.
template <class Item, class Test>
std::vector<Item> Filtered(std::vector<Item> list, Test test) {
    std::erase_if(list, std::not_fn(test));
    return list;
}

/// Sorts by ascending key. Items with equal keys keep their order.
template <class List, class Key>
void SortBy(List& list, Key key) {
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

/// Sorts by descending key. Items with equal keys keep their order.
template <class List, class Key>
void SortByDescending(List& list, Key key) {
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return std::invoke(key, b) < std::invoke(key, a); });
}

/// A small map that is walked in insertion order. Look-ups are linear, and adding or removing moves the entries.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : m_Entries(entries) {}

    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    const Mapped* Find(const Key& key) const {
        const Entry* entry = FindIf(m_Entries, [&](const Entry& each) { return each.first == key; });
        return entry ? std::addressof(entry->second) : nullptr;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    Mapped& At(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }
    const Mapped& At(const Key& key) const {
        if (const Mapped* found = Find(key)) {
            return *found;
        }
        throw ArgumentError("The given key is not in the map.");
    }
    /// The value of the key, which is added with a default value if it is new.
    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        return found ? *found : m_Entries.emplace_back(key, Mapped{}).second;
    }

    /// Adds the entry unless the key is taken, and tells whether it did.
    bool TryAdd(Key key, Mapped value) {
        if (Contains(key)) {
            return false;
        }
        m_Entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    bool Remove(const Key& key) {
        return std::erase_if(m_Entries, [key](const Entry& each) { return each.first == key; }) > 0;
    }
    void Clear() { m_Entries.clear(); }

    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};

} // namespace Engine
