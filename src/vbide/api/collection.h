#pragma once

// Range-for over the IDE's 1-based collections: a collection that offers count()
// and item(int) derives from Enumerable<Self, Item> to gain begin() and end().

#include <cstddef>
#include <iterator>

namespace vbide {

template <class Collection, class Item>
class IndexIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    IndexIterator(Collection* collection, int index) : collection_(collection), index_(index) {}
    Item& operator*() const { return collection_->item(index_); }
    IndexIterator& operator++() {
        ++index_;
        return *this;
    }
    bool operator==(const IndexIterator& other) const { return index_ == other.index_; }

private:
    Collection* collection_;
    int index_;
};

template <class Self, class Item>
class Enumerable {
public:
    IndexIterator<Self, Item> begin() { return {self(), 1}; }
    IndexIterator<Self, Item> end() { return {self(), self()->count() + 1}; }

private:
    Self* self() { return static_cast<Self*>(this); }
};

}  // namespace vbide
