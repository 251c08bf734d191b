#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "quern/core/binary_stream.h"

namespace quern {

struct aabb2;
struct arc;
struct circle2;

/// The binary records of engine values. They carry neither a version nor a length.
namespace plinthBinarySerialization {

/// Vectors and rotations: their components as floats.
void Write(binaryWriter& writer, engine::Vector2 value);
void Write(binaryWriter& writer, engine::Vector3 value);
void Write(binaryWriter& writer, engine::Vector4 value);
void Write(binaryWriter& writer, engine::Quaternion value);
engine::Vector2 ReadVector2(binaryReader& reader);
engine::Vector3 ReadVector3(binaryReader& reader);
engine::Vector4 ReadVector4(binaryReader& reader);
engine::Quaternion ReadQuaternion(binaryReader& reader);

/// Rectangles and boxes: min, then max.
void Write(binaryWriter& writer, const engine::Rect& value);
void Write(binaryWriter& writer, const aabb2& value);
engine::Rect ReadRect(binaryReader& reader);
aabb2 ReadAabb2(binaryReader& reader);

/// Circles: position, then radius.
void Write(binaryWriter& writer, const circle2& value);
circle2 ReadCircle2(binaryReader& reader);

/// Arcs: angle, then extent. Reading wraps the angle.
void Write(binaryWriter& writer, const arc& value);
arc ReadArc(binaryReader& reader);

/// Matrices: row by row.
void WriteMatrix4x4(binaryWriter& writer, const engine::Matrix4& matrix);
engine::Matrix4 ReadMatrix4x4(binaryReader& reader);
void ReadMatrix4x4InArray(binaryReader& reader, std::vector<engine::Matrix4>& arr, int index);

/// The first `len` elements, with no count.
void Write(binaryWriter& writer, std::span<const engine::Vector2> array, int len);
void Write(binaryWriter& writer, std::span<const engine::Vector3> array, int len);
void Write(binaryWriter& writer, std::span<const engine::Vector4> array, int len);
void Write(binaryWriter& writer, std::span<const engine::Quaternion> array, int len);

/// `num` elements; none for 0 or less.
std::vector<engine::Vector2> ReadVector2Array(binaryReader& reader, int num);
std::vector<engine::Vector3> ReadVector3Array(binaryReader& reader, int num);
std::vector<engine::Vector4> ReadVector4Array(binaryReader& reader, int num);
std::vector<engine::Quaternion> ReadQuaternionArray(binaryReader& reader, int num);

/// Colours: a byte a channel. Without an alpha they read as opaque, and float channels are rounded down.
void WriteColorRGB(binaryWriter& writer, engine::Color32 color);
void WriteColorRGB(binaryWriter& writer, engine::Color color);
void WriteColorRGBA(binaryWriter& writer, engine::Color32 color);
void WriteColorRGBA(binaryWriter& writer, engine::Color color);
engine::Color32 ReadColorRGB(binaryReader& reader);
engine::Color32 ReadColorRGBA(binaryReader& reader);

/// A count and that many pixels, as RGBA when `alpha` is set and else as RGB.
void WritePixels(binaryWriter& writer, std::span<const engine::Color32> pixels, bool alpha);
void WritePixels(binaryWriter& writer, std::span<const engine::Color> pixels, bool alpha);
std::vector<engine::Color32> ReadPixels(binaryReader& reader, bool alpha);
std::vector<engine::Color> ReadPixels128(binaryReader& reader, bool alpha);

/// The first `len` pixels, with no count.
void WritePixels(binaryWriter& writer, std::span<const engine::Color32> pixels, int len, bool alpha);
void WritePixels(binaryWriter& writer, std::span<const engine::Color> pixels, int len, bool alpha);
void ReadPixels(binaryReader& reader, std::span<engine::Color32> pixels, int len, bool alpha);
void ReadPixels128(binaryReader& reader, std::span<engine::Color> pixels, int len, bool alpha);

}  // namespace plinthBinarySerialization
}  // namespace quern
