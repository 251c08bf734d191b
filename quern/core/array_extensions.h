#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "quern/core/mathr.h"
#include "quern/core/shared_array.h"

/// Copying, growing and searching. A `List` is any sequence: a vector, a span, a `sharedArray` or an `array`.
namespace quern::arrayExtensions {

/// New storage of `newCapacity` (at least 1) entries that starts with up to `elementsToCopy` of the list's.
template <class T>
sharedArray<T> getResizedCopy(const sharedArray<T>& list, int elementsToCopy, int newCapacity) {
    if (newCapacity <= 0) {
        throw std::invalid_argument("newCapacity must be greater than 0");
    }

    sharedArray<T> copy(newCapacity);
    std::copy_n(list.begin(), mathr::min(list.size(), elementsToCopy, newCapacity), copy.begin());
    return copy;
}

/// The same with 64-bit counts; this form also insists that the length changes.
template <class T>
sharedArray<T> getResizedCopy(const sharedArray<T>& list, std::int64_t elementsToCopy, std::int64_t newCapacity) {
    if (newCapacity <= 0) {
        throw std::invalid_argument("newCapacity must be greater than 0");
    }
    if (newCapacity == list.size()) {
        throw std::invalid_argument("newCapacity must differ from old list length");
    }

    sharedArray<T> copy(newCapacity);
    std::copy_n(list.begin(), mathr::min(std::int64_t{list.size()}, elementsToCopy, newCapacity), copy.begin());
    return copy;
}

/// A copy that shares nothing with the list.
template <class T>
sharedArray<T> getCopy(const sharedArray<T>& list) {
    return list ? sharedArray<T>(std::span<const T>(list.begin(), list.end())) : list;
}

/// A copy of the given length.
template <class T>
sharedArray<T> getExpandedCopy(const sharedArray<T>& list, int elementsToCopy, int newLength) {
    return getResizedCopy(list, elementsToCopy, newLength);
}

/// A copy whose length is the next power of two.
template <class T>
sharedArray<T> getExpandedCopy(const sharedArray<T>& list, std::int64_t elementsToCopy) {
    return getResizedCopy(list, elementsToCopy, mathr::nextPowerOfTwo(std::int64_t{list.size()}));
}

/// Creates the storage, or grows it to a power of two, so that it holds `targetCapacity` entries.
template <class T>
void ensureCapacity(sharedArray<T>& list, std::int64_t targetCapacity) {
    if (!list) {
        list = sharedArray<T>(targetCapacity);
    } else if (list.size() < targetCapacity) {
        list = getResizedCopy(list, std::int64_t{list.size()}, mathr::closestNextPowerOfTwo(targetCapacity));
    }
}

/// Appends `defaultValue` until the list holds `capacity` entries.
template <class List>
void expandCapacity(List& list, int capacity, const typename List::value_type& defaultValue) {
    if (std::ssize(list) < capacity) {
        list.resize(capacity, defaultValue);
    }
}

/// The first index in a list of pointers or handles that refers to the same object as `target`, or -1.
template <class List, class Pointer>
int indexOfReference(const List& list, const Pointer& target) {
    const auto found = std::find(std::begin(list), std::end(list), target);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

/// The first index below `count` that holds the text, or -1.
template <class List>
int indexOf(const List& list, std::string_view a, int count) {
    for (int i = 0; i < count && i < std::ssize(list); ++i) {
        if (list[i] == a) {
            return i;
        }
    }
    return -1;
}

/// Whether the list has an entry at `index`.
template <class List>
bool indexInRange(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// The index wrapped into the list; 0 for an empty list.
template <class List>
int wrapIndex(const List& list, int index) {
    const auto length = std::ssize(list);
    return length < 2 ? 0 : static_cast<int>((index % length + length) % length);
}

/// Reverses the list in place.
template <class List>
void reverseNoHeapAllocValues(List& list) {
    std::reverse(std::begin(list), std::end(list));
}

/// Inserts at `index` among the first `count` entries; the last of them drops out.
template <class List, class T>
void insert(List& list, const T& value, int index, int count) {
    if (!indexInRange(list, index) || count > std::ssize(list)) {
        throwIndexOutOfRange(mathr::max(index, count - 1), std::ssize(list));
    }

    for (int i = count - 1; i > index; --i) {
        list[i] = list[i - 1];
    }
    list[index] = value;
}

/// Appends the value unless the list has it already, and tells whether it did.
template <class List, class T>
bool addOnce(List& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) != list.end()) {
        return false;
    }
    list.push_back(value);
    return true;
}

/// Sets every entry.
template <class List, class T>
void fill(List& list, const T& value) {
    std::fill(std::begin(list), std::end(list), value);
}

/// Appends the entries of `values`.
template <class List, class Values>
void addRange(List& list, const Values& values) {
    list.insert(list.end(), std::begin(values), std::end(values));
}

}  // namespace quern::arrayExtensions

namespace quern::iCollectionExtensions {

/// Whether every element equals `item`; true for an empty collection.
template <class Collection, class T>
bool containsOnly(const Collection& collection, const T& item) {
    return std::all_of(std::begin(collection), std::end(collection),
                       [&](const auto& element) { return item == element; });
}

}  // namespace quern::iCollectionExtensions
