#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

/// The 32 layers that cameras, rays and controls select objects by.
class Layers {
public:
    static constexpr int count = 32;

    /// The layer of that name, or -1.
    static int find(std::string_view name);
    static std::string_view name(int layer);
    /// A mask with the bits of the named layers.
    static int mask(std::initializer_list<std::string_view> names);
};

/// A set of layers. Scene files write a name, a list of names, `all`, `none` or the bits as a number.
struct LayerMask {
    constexpr LayerMask(int bits = 0) : value(bits) {}
    constexpr operator int() const { return value; }
    constexpr bool contains(int layer) const { return (static_cast<unsigned>(value) >> (layer & 31)) & 1; }

    int value;
};

}  // namespace engine
