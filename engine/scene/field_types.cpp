/*
 * Reads the built-in value types from data nodes, many of them in more than one notation. The
 * vector, colour and key readers share `readNumbers`, which checks the length of a list and fills
 * in defaults. Curves, layer masks and enumerations choose their reading by the form of the node
 * and by the names in it. A node that fits no notation fails with its own file and line.
 */
#include "engine/scene/field_types.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/scene/layers.h"

namespace engine {

namespace {

/// Reads a list of `least` to `Most` numbers over the given defaults; a lone number fills the first `spread`.
template <std::size_t Most>
std::array<float, Most> readNumbers(const DataNode& node, std::size_t least, std::array<float, Most> numbers,
                                    std::size_t spread = 0) {
    // With a `spread` of 3, a lone 2 becomes 2, 2, 2. With a spread of 0 a lone number goes on to
    // the list check and fails.
    if (node.isText() && spread > 0) {
        std::fill_n(numbers.begin(), spread, node.asFloat());
        return numbers;
    }
    if (!node.isList() || node.items.size() < least || node.items.size() > Most) {
        node.fail(fmt::format("expected a list of {} numbers", Most));
    }
    // Entries beyond the end of the list keep the defaults passed in.
    for (std::size_t i = 0; i < node.items.size(); ++i) numbers[i] = node.items[i].asFloat();
    return numbers;
}

Color32 readHexColor(const DataNode& node) {
    const std::string& text = node.text;
    std::uint32_t bits = 0;
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // Comparing the end pointer refuses text such as "#12xx56", where parsing stops early. Eight
    // hex digits just fit the 32 bits, so nothing overflows.
    if (!shaped ||
        std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        node.fail(fmt::format("'{}' is not a colour; write \"#rrggbb\" or \"#rrggbbaa\" in quotes", text));
    }
    // Six digits get an opaque alpha: "#ff8000" becomes ff8000ff, read below as 255, 128, 0, 255.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Color32(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // `std::tolower` is undefined for negative values, hence the unsigned characters.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Takes two to six numbers: time, value, the two tangents, the two weights. A third number alone
// serves as both tangents, so [0, 1, 2] enters and leaves with slope 2. From the fifth number on
// the key counts as weighted, and a sixth left out stays neutral.
Keyframe readKey(const DataNode& node) {
    constexpr float neutral = Keyframe::neutralWeight;
    const auto n = readNumbers<6>(node, 2, {0, 0, 0, 0, neutral, neutral});
    return {n[0],
            n[1],
            n[2],
            node.items.size() == 3 ? n[2] : n[3],
            n[4],
            n[5],
            node.items.size() > 4 ? WeightedMode::Both : WeightedMode::Neither};
}

std::vector<Keyframe> readKeys(const DataNode& node) {
    std::vector<Keyframe> keys;
    for (const DataNode& item : node.asList()) keys.push_back(readKey(item));
    return keys;
}

// Gives both ends of a segment its slope: keys at (0, 0) and (2, 4) get 2 between them. Two keys
// at the same time get 0 instead of a division by zero. The outer tangents of the first and last
// key stay as read.
std::vector<Keyframe> withStraightSegments(std::vector<Keyframe> keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        keys[i - 1].outTangent = keys[i].inTangent = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
    }
    return keys;
}

// Overwrites tangents given in the file.
std::vector<Keyframe> withSteps(std::vector<Keyframe> keys) {
    for (Keyframe& key : keys) key.inTangent = key.outTangent = infinity;
    return keys;
}

WrapMode readWrapMode(const DataNode& node) {
    return static_cast<WrapMode>(detail::readEnum(node, enumerators<WrapMode>()));
}

}  // namespace

void readValue(const DataNode& node, bool& value) {
    value = node.asBool();
}

void readValue(const DataNode& node, std::string& value) {
    value = node.asText();
}

void readValue(const DataNode& node, Vector2& value) {
    const auto n = readNumbers<2>(node, 2, {}, 2);
    value = {n[0], n[1]};
}

void readValue(const DataNode& node, Vector3& value) {
    // Two numbers leave z as it was, so a position can be given in the plane without losing its
    // depth.
    const auto n = readNumbers<3>(node, 2, {0, 0, value.z}, 3);
    value = {n[0], n[1], n[2]};
}

void readValue(const DataNode& node, Vector4& value) {
    const auto n = readNumbers<4>(node, 4, {}, 4);
    value = {n[0], n[1], n[2], n[3]};
}

void readValue(const DataNode& node, Quaternion& value) {
    // A lone number turns about z, the usual case in 2D; a list has to give all three angles.
    const auto n = node.isText() ? std::array{0.f, 0.f, node.asFloat()} : readNumbers<3>(node, 3, {});
    value = Quaternion::fromEuler(n[0], n[1], n[2]);
}

void readValue(const DataNode& node, Color& value) {
    if (node.isText()) {
        value = readHexColor(node);
    } else if (node.items.size() == 2) {
        // Two entries are a hex colour and an alpha, as in ["#ff8000", 0.5], where the alpha
        // replaces the one in the hex text.
        value = Color(readHexColor(node.items[0])).withAlpha(node.items[1].asFloat());
    } else {
        const auto n = readNumbers<4>(node, 3, {0, 0, 0, 1});
        value = {n[0], n[1], n[2], n[3]};
    }
}

void readValue(const DataNode& node, Color32& value) {
    Color color;
    readValue(node, color);
    if (std::max({color.r, color.g, color.b, color.a}) > 1) node.fail("colour channels lie in 0..1");
    value = color;
}

void readValue(const DataNode& node, Rect& value) {
    const auto n = readNumbers<4>(node, 4, {});
    value = {n[0], n[1], n[2], n[3]};
}

void readValue(const DataNode& node, Bounds& value) {
    Vector3 center;
    Vector3 size;
    for (const DataNode& entry : node.asMap()) {
        if (entry.key != "center" && entry.key != "size") entry.fail("bounds have a center and a size");
        readValue(entry, entry.key == "center" ? center : size);
    }
    value = Bounds::fromSize(center, size);
}

void readValue(const DataNode& node, Curve& value) {
    // Anything but a map is taken as plain keys, and an empty node leaves the curve without any.
    if (!node.isMap()) return value.setKeys(readKeys(node));
    for (const DataNode& entry : node.items) {
        if (entry.key == "keys" || entry.key == "smooth") {
            value.setKeys(readKeys(entry));
            // Smoothing works on the keys the curve holds, so they are set first; tangents from
            // the file give way to it.
            if (entry.key == "smooth") value.smoothTangents();
        } else if (entry.key == "linear") {
            value.setKeys(withStraightSegments(readKeys(entry)));
        } else if (entry.key == "steps") {
            value.setKeys(withSteps(readKeys(entry)));
        } else if (entry.key == "before") {
            value.preWrapMode = readWrapMode(entry);
        } else if (entry.key == "after") {
            value.postWrapMode = readWrapMode(entry);
        } else {
            entry.fail(fmt::format("a curve has no field '{}'", entry.key));
        }
    }
}

void readValue(const DataNode& node, LayerMask& value) {
    if (node.isList()) {
        value = 0;
        for (const DataNode& item : node.items) {
            LayerMask part;
            // Each part may itself be a name, a number, a list or an exception, and the parts are
            // joined.
            readValue(item, part);
            value = value | part;
        }
    } else if (const DataNode* excepted = node.isMap() ? node.find("except") : nullptr) {
        readValue(*excepted, value);
        // The inner mask is read first and then inverted, so `except: none` is every layer.
        value = ~value;
    } else if (node.asText() == "all" || node.text == "none") {
        value = node.text == "all" ? -1 : 0;
    } else if (Layers::find(node.text) >= 0) {
        // Names are tried before numbers, so a layer whose name begins with a digit is still found
        // by name.
        value = Layers::mask({node.text});
    } else if (std::isalpha(static_cast<unsigned char>(node.text[0]))) {
        node.fail(fmt::format("unknown layer '{}'", node.text));
    } else {
        value = static_cast<int>(node.asInteger());
    }
}

// Accepts a name in any case, a number, or a list whose values are joined as flags: names worth 1
// and 4 give 5.
long long detail::readEnum(const DataNode& node, std::span<const EnumName> names) {
    if (node.isList()) {
        long long flags = 0;
        for (const DataNode& item : node.items) flags |= readEnum(item, names);
        return flags;
    }
    // In empty text the first character is the terminator, not a letter, so it goes to `asInteger`
    // and fails there. A number is not checked against the names.
    if (!std::isalpha(static_cast<unsigned char>(node.asText()[0]))) return node.asInteger();
    std::string known;
    for (const EnumName& entry : names) {
        if (equalIgnoringCase(entry.name(), node.text)) return entry.value;
        // Collected on the way, so the list is complete just when no name matched and the message
        // needs it. Entries without a name are left out.
        if (!entry.name().empty()) known += fmt::format(" {}", entry.name());
    }
    node.fail(fmt::format("'{}' is not one of:{}", node.text, known));
}

}  // namespace engine
