/*
 * Stores key-value pairs in a vector and finds them by scanning from the front, so insertion order
 * is also iteration order.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

// A map that keeps its entries in the order they were first set. Lookups are linear: it is for small maps.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A repeated key keeps its first place and takes the last value: {a, 1}, {b, 2}, {a, 3}
        // becomes a = 3, b = 2.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    Mapped& operator[](const Key& key) {
        if (Mapped* found = Find(key)) return *found;
        // Growing the vector may move its entries, so references and pointers from earlier lookups
        // must not be kept across an insertion.
        return entries_.emplace_back(key, Mapped()).second;
    }

    // Null when the key has no entry.
    const Mapped* Find(const auto& key) const {
        for (const auto& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // as_const selects the const overload; without it this function would call itself forever.
    Mapped* Find(const auto& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }

    bool contains(const auto& key) const { return Find(key) != nullptr; }
    void erase(const Key& key) {
        const auto found = std::ranges::find(entries_, key, &value_type::first);
        // Later entries move up and keep their order. A key set again afterwards goes to the end.
        if (found != entries_.end()) entries_.erase(found);
    }
    void clear() { entries_.clear(); }
    void reserve(size_t count) { entries_.reserve(count); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Order counts: equal entries in a different sequence compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries_;
};

}  // namespace engine
