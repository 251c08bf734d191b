#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "quern/core/xml_node.h"

namespace quern {

struct aabb2;

/// Engine values as attribute values. A setter replaces all values, and a getter reads a missing one as 0.
namespace plinthXml {

/// Vectors: their components in order.
engine::Vector2 getVector2(const xmlAttribute& a);
engine::Vector3 getVector3(const xmlAttribute& a);
engine::Vector4 getVector4(const xmlAttribute& a);
void setVector2(xmlAttribute& a, engine::Vector2 value);
void setVector3(xmlAttribute& a, engine::Vector3 value);
void setVector4(xmlAttribute& a, engine::Vector4 value);

/// Rotations: Euler angles in degrees. A single value reads as a clockwise turn on screen.
engine::Quaternion getQuaternion(const xmlAttribute& a);
void setQuaternion(xmlAttribute& a, engine::Quaternion q);

/// Rectangles: x, y, width, height.
engine::Rect getRect(const xmlAttribute& a);
void setRect(xmlAttribute& a, const engine::Rect& value);

/// Boxes: min, then max.
aabb2 getAabb2(const xmlAttribute& a);
void setAabb2(xmlAttribute& a, const aabb2& value);

/// Colours: the bytes r, g, b and a. The RGB forms leave the alpha out, which then reads as opaque.
engine::Color32 getColor32(const xmlAttribute& a);
engine::Color getColor(const xmlAttribute& a);
void setColor32(xmlAttribute& a, engine::Color32 c);
void setColorRGB32(xmlAttribute& a, engine::Color32 c);
void setColor(xmlAttribute& a, engine::Color c);
void setColorRGB(xmlAttribute& a, engine::Color c);

/// The value of a named attribute, or `defaultVal` when the element has none.
engine::Vector2 tryGetAttributeVector2(const xmlNode& node, std::string_view name, engine::Vector2 defaultVal);
engine::Vector3 tryGetAttributeVector3(const xmlNode& node, std::string_view name, engine::Vector3 defaultVal);
engine::Vector4 tryGetAttributeVector4(const xmlNode& node, std::string_view name, engine::Vector4 defaultVal);
engine::Quaternion tryGetAttributeQuaternion(const xmlNode& node, std::string_view name, engine::Quaternion defaultVal);
engine::Rect tryGetAttributeRect(const xmlNode& node, std::string_view name, const engine::Rect& defaultVal);
engine::Color32 tryGetAttributeColor32(const xmlNode& node, std::string_view name, engine::Color32 defaultVal);

/// The setter that fits the value; these replace too.
inline void add(xmlAttribute& a, engine::Vector2 value) {
    setVector2(a, value);
}
inline void add(xmlAttribute& a, engine::Vector3 value) {
    setVector3(a, value);
}
inline void add(xmlAttribute& a, engine::Vector4 value) {
    setVector4(a, value);
}
inline void add(xmlAttribute& a, engine::Quaternion value) {
    setQuaternion(a, value);
}
inline void add(xmlAttribute& a, engine::Color32 value) {
    setColor32(a, value);
}
inline void add(xmlAttribute& a, engine::Color value) {
    setColor(a, value);
}
inline void add(xmlAttribute& a, const engine::Rect& value) {
    setRect(a, value);
}
inline void add(xmlAttribute& a, const aabb2& value) {
    setAabb2(a, value);
}

}  // namespace plinthXml
}  // namespace quern
