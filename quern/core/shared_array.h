#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>

namespace quern {

/// Throws std::out_of_range for an index that is not in 0..length - 1.
[[noreturn]] void throwIndexOutOfRange(std::int64_t index, std::int64_t length);

/// The first `count` values, none for 0 or less; throws std::out_of_range when there are fewer.
template <class T>
std::span<T> checkedFirst(std::span<T> values, int count) {
    if (count > std::ssize(values)) {
        throwIndexOutOfRange(count - 1, std::ssize(values));
    }
    return values.first(std::max(count, 0));
}

/// A block of elements of fixed length that all its copies share. Every index is checked.
/// A default one has no storage, which is not the same as having length 0.
template <class T>
class sharedArray {
public:
    using value_type = T;

    sharedArray() = default;

    /// `length` zeroed elements.
    explicit sharedArray(std::int64_t length) : _elements(allocate(length)), _length(static_cast<int>(length)) {}

    /// New storage holding a copy of the values.
    explicit sharedArray(std::span<const T> values) : sharedArray(std::ssize(values)) {
        std::ranges::copy(values, begin());
    }
    sharedArray(std::initializer_list<T> values) : sharedArray(std::span<const T>(values.begin(), values.size())) {}

    // Declared so that a move copies: a moved-from array would keep its length without its storage.
    sharedArray(const sharedArray&) = default;
    sharedArray& operator=(const sharedArray&) = default;

    /// Whether there is any storage.
    explicit operator bool() const { return _elements != nullptr; }

    /// The element at `index`; throws std::out_of_range outside the storage.
    T& operator[](int index) const {
        if (index < 0 || index >= _length) {
            throwIndexOutOfRange(index, _length);
        }
        return data()[index];
    }

    int size() const { return _length; }
    bool empty() const { return _length == 0; }
    T* data() const { return _elements.get(); }
    T* begin() const { return data(); }
    T* end() const { return data() + _length; }

private:
    static std::shared_ptr<T[]> allocate(std::int64_t length) {
        if (length < 0 || length > INT32_MAX) {
            throw std::length_error("An array length must lie in 0..2147483647.");
        }
        return std::make_shared<T[]>(static_cast<std::size_t>(length));
    }

    std::shared_ptr<T[]> _elements;
    int _length = 0;
};

}  // namespace quern
