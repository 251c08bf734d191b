#pragma once

#include <cstdint>
#include <utility>

#include "quern/core/array_extensions.h"
#include "quern/core/shared_array.h"

namespace quern {

/// Marks every `array<T>`.
struct iarray {};

/// A count over shared storage. Copies share the elements but each has its own count.
template <class T>
struct array : iarray {
    using value_type = T;

    /// No storage and no entries.
    static array empty() { return {}; }

    /// Room for `cap` entries, none in use.
    static array create(int cap) { return create(sharedArray<T>(cap), 0); }

    /// Over the caller's storage, with all of it or its first `count_` entries in use.
    static array create(const sharedArray<T>& elems) { return create(elems, elems.size()); }
    static array create(const sharedArray<T>& elems, int count_) { return {{}, count_, elems}; }

    /// The first `numToCopy` (at least 1) entries in storage of their own.
    array getCopy(int numToCopy) const {
        return create(arrayExtensions::getResizedCopy(elements, numToCopy, numToCopy));
    }

    /// The entries in use, in storage of their own.
    array getCopy() const { return create(sharedArray<T>(std::span<const T>(begin(), end()))); }

    /// Appends, growing the storage so that one slot always stays free.
    void add(T val) {
        if (!elements) {
            *this = create(firstCapacity);
        }
        while (count >= elements.size() - 1) {
            elements = arrayExtensions::getExpandedCopy(elements, countL());
        }
        addFast(std::move(val));
    }

    /// Appends without growing; throws std::out_of_range when the storage is full.
    void addFast(T val) {
        elements[count] = std::move(val);
        ++count;
    }

    /// Takes the last entry off and returns it.
    T popFast() {
        T last = elements[count - 1];
        --count;
        return last;
    }

    /// Takes one entry out, closes the gap and returns it.
    T removeAt(int index) {
        T removed = (*this)[index];
        std::copy(begin() + index + 1, end(), begin() + index);
        --count;
        return removed;
    }

    /// An entry in use; throws std::out_of_range for any other index.
    T& operator[](int index) const {
        if (index >= count) {
            throwIndexOutOfRange(index, count);
        }
        return elements[index];
    }

    /// The count as a 64-bit number.
    std::int64_t countL() const { return count; }
    void setCountL(std::int64_t value) { count = static_cast<int>(value); }

    /// The entries in use, for loops and algorithms.
    int size() const { return mathr::clamp(count, 0, elements.size()); }
    T* begin() const { return elements.begin(); }
    T* end() const { return begin() + size(); }

    int count = 0;
    sharedArray<T> elements;  ///< Its length is the capacity.

private:
    static constexpr int firstCapacity = 8;
};

}  // namespace quern
