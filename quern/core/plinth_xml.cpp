/*
 * Converts between an attribute's list of values and the engine's vectors, rotations, rectangles
 * and colours. The getters read by index and build on one another, so Vector4 extends Vector3,
 * which extends Vector2, and Color goes through Color32. The setters assign the whole list at
 * once. The lookups by name share one template that finds the attribute and hands it to the
 * matching getter.
 */
#include "quern/core/plinth_xml.h"

#include "quern/core/truncated_color.h"
#include "quern/geometry/aabb2.h"
#include "quern/geometry/radians2.h"

namespace quern::plinthXml {
namespace {

using engine::Color;
using engine::Color32;

// The default replaces an absent attribute only, not missing numbers: with a default of (1, 1), an
// attribute holding just 5 gives (5, 0).
template <class T>
T attributeOr(const xmlNode& node, std::string_view name, const T& defaultVal, T (*get)(const xmlAttribute&)) {
    const xmlAttribute* attribute = node.tryGetAttribute(name);
    return attribute ? get(*attribute) : defaultVal;
}

}  // namespace

Vector2 getVector2(const xmlAttribute& a) {
    return {a.tryGetFloat(0), a.tryGetFloat(1)};
}

Vector3 getVector3(const xmlAttribute& a) {
    return {getVector2(a), a.tryGetFloat(2)};
}

Vector4 getVector4(const xmlAttribute& a) {
    return Vector4(getVector3(a), a.tryGetFloat(3));
}

void setVector2(xmlAttribute& a, Vector2 value) {
    a.values = {value.x, value.y};
}

void setVector3(xmlAttribute& a, Vector3 value) {
    a.values = {value.x, value.y, value.z};
}

void setVector4(xmlAttribute& a, Vector4 value) {
    a.values = {value.x, value.y, value.z, value.w};
}

Quaternion getQuaternion(const xmlAttribute& a) {
    if (a.values.empty()) {
        return Quaternion::identity();
    }
    // The count of values picks the meaning. One value is a turn about z, while two or more are
    // Euler angles from x on, so 10 and 20 mean (10, 20, 0).
    return a.values.size() == 1 ? radians2::eulerDegreesZ(a.valueFloat()) : Quaternion::fromEuler(getVector3(a));
}

void setQuaternion(xmlAttribute& a, Quaternion q) {
    // Writes three angles even for a pure z turn, so reading it back takes the Euler branch and
    // not the single-value one.
    setVector3(a, q.euler());
}

Rect getRect(const xmlAttribute& a) {
    return {a.tryGetFloat(0), a.tryGetFloat(1), a.tryGetFloat(2), a.tryGetFloat(3)};
}

void setRect(xmlAttribute& a, const Rect& value) {
    a.values = {value.x, value.y, value.width, value.height};
}

aabb2 getAabb2(const xmlAttribute& a) {
    return {a.tryGetFloat(0), a.tryGetFloat(1), a.tryGetFloat(2), a.tryGetFloat(3)};
}

void setAabb2(xmlAttribute& a, const aabb2& value) {
    // Stores corners, where `setRect` stores a size: the box from (1, 2) to (4, 6) becomes 1 2 4
    // 6, but the same area as a Rect becomes 1 2 3 4.
    a.values = {value.min.x, value.min.y, value.max.x, value.max.y};
}

Color32 getColor32(const xmlAttribute& a) {
    const Color32 opaque(a.tryGetByte(0), a.tryGetByte(1), a.tryGetByte(2));
    // A missing alpha would read as 0, which is fully transparent, so the index is checked before
    // the fourth byte is used.
    return a.indexInRange(3) ? opaque.withAlpha(a.tryGetByte(3)) : opaque;
}

Color getColor(const xmlAttribute& a) {
    return getColor32(a);
}

void setColor32(xmlAttribute& a, Color32 c) {
    a.values = {c.r, c.g, c.b, c.a};
}

void setColorRGB32(xmlAttribute& a, Color32 c) {
    a.values = {c.r, c.g, c.b};
}

void setColor(xmlAttribute& a, Color c) {
    // The colour is reduced to bytes before it is stored, so a Color read back has only byte
    // precision.
    setColor32(a, truncatedColor(c));
}

void setColorRGB(xmlAttribute& a, Color c) {
    setColorRGB32(a, truncatedColor(c));
}

Vector2 tryGetAttributeVector2(const xmlNode& node, std::string_view name, Vector2 defaultVal) {
    return attributeOr(node, name, defaultVal, getVector2);
}

Vector3 tryGetAttributeVector3(const xmlNode& node, std::string_view name, Vector3 defaultVal) {
    return attributeOr(node, name, defaultVal, getVector3);
}

Vector4 tryGetAttributeVector4(const xmlNode& node, std::string_view name, Vector4 defaultVal) {
    return attributeOr(node, name, defaultVal, getVector4);
}

Quaternion tryGetAttributeQuaternion(const xmlNode& node, std::string_view name, Quaternion defaultVal) {
    return attributeOr(node, name, defaultVal, getQuaternion);
}

Rect tryGetAttributeRect(const xmlNode& node, std::string_view name, const Rect& defaultVal) {
    return attributeOr(node, name, defaultVal, getRect);
}

Color32 tryGetAttributeColor32(const xmlNode& node, std::string_view name, Color32 defaultVal) {
    return attributeOr(node, name, defaultVal, getColor32);
}

}  // namespace quern::plinthXml
