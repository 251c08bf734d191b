/*
 * Moves vectors, rotations, shapes, matrices and colours through a binary stream, with readers
 * that take the fields in the order the writers put them. Larger values are built from the smaller
 * functions, so a change to one of those also changes the records that contain it. Nothing in the
 * stream tells what comes next: the caller has to pick the matching reader and repeat the same
 * length and alpha setting. Only the pixel functions without a length parameter store a count of
 * their own.
 */
#include "quern/core/plinth_binary_serialization.h"

#include "quern/core/shared_array.h"
#include "quern/core/truncated_color.h"
#include "quern/geometry/aabb2.h"
#include "quern/geometry/arc.h"
#include "quern/geometry/circle2.h"

namespace quern::plinthBinarySerialization {
namespace {

using engine::Color;
using engine::Color32;
using engine::Matrix4;

// The order of the list is the order in the stream, so reordering a caller's list means reordering
// its reader as well.
void writeFloats(binaryWriter& writer, std::initializer_list<float> values) {
    for (const float value : values) {
        writer.writeFloat(value);
    }
}

// Picks the single-value Write by element type. An overload for a new type in this namespace must
// be declared above this template to be found.
template <class T>
void writeFirst(binaryWriter& writer, std::span<const T> values, int count) {
    for (const T& value : checkedFirst(values, count)) {
        Write(writer, value);
    }
}

// The pixel type selects the colour overload, so float pixels are cut to bytes on the way while
// byte pixels go out unchanged.
template <class Pixel>
void writePixels(binaryWriter& writer, std::span<const Pixel> pixels, bool alpha) {
    for (const Pixel pixel : pixels) {
        if (alpha) {
            WriteColorRGBA(writer, pixel);
        } else {
            WriteColorRGB(writer, pixel);
        }
    }
}

// Both colour readers return a Color32, which is converted when Pixel is the float type; a float
// channel therefore comes back with at most 256 different values.
template <class Pixel>
void readPixels(binaryReader& reader, std::span<Pixel> pixels, bool alpha) {
    for (Pixel& pixel : pixels) {
        pixel = alpha ? ReadColorRGBA(reader) : ReadColorRGB(reader);
    }
}

// The 4 or 3 given to readCount is the number of bytes readPixels takes for one pixel, and the two
// must stay in step.
template <class Pixel>
std::vector<Pixel> readCountedPixels(binaryReader& reader, bool alpha) {
    std::vector<Pixel> pixels(reader.readCount(alpha ? 4 : 3));
    readPixels(reader, std::span(pixels), alpha);
    return pixels;
}

}  // namespace

void Write(binaryWriter& writer, Vector2 value) {
    writeFloats(writer, {value.x, value.y});
}

void Write(binaryWriter& writer, Vector3 value) {
    writeFloats(writer, {value.x, value.y, value.z});
}

void Write(binaryWriter& writer, Vector4 value) {
    writeFloats(writer, {value.x, value.y, value.z, value.w});
}

// Has the same layout as a Vector4, with w last.
void Write(binaryWriter& writer, Quaternion value) {
    writeFloats(writer, {value.x, value.y, value.z, value.w});
}

// The elements of a braced list are evaluated in order, which the readers rely on.

Vector2 ReadVector2(binaryReader& reader) {
    // Parentheses in place of the braces would leave the order of the two reads open, and x and y
    // could change places.
    return {reader.readFloat(), reader.readFloat()};
}

Vector3 ReadVector3(binaryReader& reader) {
    return {reader.readFloat(), reader.readFloat(), reader.readFloat()};
}

Vector4 ReadVector4(binaryReader& reader) {
    return {reader.readFloat(), reader.readFloat(), reader.readFloat(), reader.readFloat()};
}

Quaternion ReadQuaternion(binaryReader& reader) {
    return {reader.readFloat(), reader.readFloat(), reader.readFloat(), reader.readFloat()};
}

// Stores the edges rather than a position and a size, which makes the record the same as that of
// an aabb2.
void Write(binaryWriter& writer, const Rect& value) {
    writeFloats(writer, {value.xMin(), value.yMin(), value.xMax(), value.yMax()});
}

void Write(binaryWriter& writer, const aabb2& value) {
    writeFloats(writer, {value.min.x, value.min.y, value.max.x, value.max.y});
}

// The floats 1, 2, 4, 6 become the corners (1, 2) and (4, 6), not a rectangle of size 4 by 6.
Rect ReadRect(binaryReader& reader) {
    const aabb2 edges = ReadAabb2(reader);
    return Rect::fromMinMax(edges.min, edges.max);
}

aabb2 ReadAabb2(binaryReader& reader) {
    return {ReadVector2(reader), ReadVector2(reader)};
}

void Write(binaryWriter& writer, const circle2& value) {
    writeFloats(writer, {value.position.x, value.position.y, value.radius});
}

circle2 ReadCircle2(binaryReader& reader) {
    return {ReadVector2(reader), reader.readFloat()};
}

void Write(binaryWriter& writer, const arc& value) {
    writeFloats(writer, {value.angle, value.extent});
}

arc ReadArc(binaryReader& reader) {
    return {reader.readFloat(), reader.readFloat()};
}

void WriteMatrix4x4(binaryWriter& writer, const Matrix4& matrix) {
    for (int row = 0; row < 4; ++row) {
        Write(writer, matrix.row(row));
    }
}

// Addresses elements by row and column, so the stream order does not depend on how the matrix lies
// in memory. Counting from 0, element (1, 2) is float 1 * 4 + 2 = 6.
Matrix4 ReadMatrix4x4(binaryReader& reader) {
    Matrix4 matrix;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            matrix(row, column) = reader.readFloat();
        }
    }
    return matrix;
}

void ReadMatrix4x4InArray(binaryReader& reader, std::vector<Matrix4>& arr, int index) {
    // The right side of an assignment is evaluated first, so the matrix has already been taken
    // from the stream when `at` throws for an index outside the vector. The vector is not grown.
    arr.at(index) = ReadMatrix4x4(reader);
}

void Write(binaryWriter& writer, std::span<const Vector2> array, int len) {
    writeFirst(writer, array, len);
}

void Write(binaryWriter& writer, std::span<const Vector3> array, int len) {
    writeFirst(writer, array, len);
}

void Write(binaryWriter& writer, std::span<const Vector4> array, int len) {
    writeFirst(writer, array, len);
}

void Write(binaryWriter& writer, std::span<const Quaternion> array, int len) {
    writeFirst(writer, array, len);
}

// ReadVector2 serves as the element reader, so single values and arrays share one layout. Passing
// sizeof as the element size fits while the struct holds nothing but the floats read.
std::vector<Vector2> ReadVector2Array(binaryReader& reader, int num) {
    return reader.readArray(num, sizeof(Vector2), ReadVector2);
}

std::vector<Vector3> ReadVector3Array(binaryReader& reader, int num) {
    return reader.readArray(num, sizeof(Vector3), ReadVector3);
}

std::vector<Vector4> ReadVector4Array(binaryReader& reader, int num) {
    return reader.readArray(num, sizeof(Vector4), ReadVector4);
}

std::vector<Quaternion> ReadQuaternionArray(binaryReader& reader, int num) {
    return reader.readArray(num, sizeof(Quaternion), ReadQuaternion);
}

void WriteColorRGB(binaryWriter& writer, Color32 color) {
    writer.writeByte(color.r);
    writer.writeByte(color.g);
    writer.writeByte(color.b);
}

// Channels are cut, not rounded: 0.5 of 255 is 127.5 and is stored as 127.
void WriteColorRGB(binaryWriter& writer, Color color) {
    WriteColorRGB(writer, truncatedColor(color));
}

// Appends the alpha to the RGB record, so a change to the channel order there applies here too.
void WriteColorRGBA(binaryWriter& writer, Color32 color) {
    WriteColorRGB(writer, color);
    writer.writeByte(color.a);
}

void WriteColorRGBA(binaryWriter& writer, Color color) {
    WriteColorRGBA(writer, truncatedColor(color));
}

Color32 ReadColorRGB(binaryReader& reader) {
    return {reader.readByte(), reader.readByte(), reader.readByte()};
}

Color32 ReadColorRGBA(binaryReader& reader) {
    return {reader.readByte(), reader.readByte(), reader.readByte(), reader.readByte()};
}

// The alpha setting is not stored. Two RGBA pixels fill 8 bytes; read as RGB they would use up 6,
// and the next read would start 2 bytes early.
void WritePixels(binaryWriter& writer, std::span<const Color32> pixels, bool alpha) {
    writer.writeCount(pixels.size());
    writePixels(writer, pixels, alpha);
}

// Leaves the same record as byte pixels do, so ReadPixels and ReadPixels128 can both read it.
void WritePixels(binaryWriter& writer, std::span<const Color> pixels, bool alpha) {
    writer.writeCount(pixels.size());
    writePixels(writer, pixels, alpha);
}

std::vector<Color32> ReadPixels(binaryReader& reader, bool alpha) {
    return readCountedPixels<Color32>(reader, alpha);
}

std::vector<Color> ReadPixels128(binaryReader& reader, bool alpha) {
    return readCountedPixels<Color>(reader, alpha);
}

void WritePixels(binaryWriter& writer, std::span<const Color32> pixels, int len, bool alpha) {
    writePixels(writer, checkedFirst(pixels, len), alpha);
}

void WritePixels(binaryWriter& writer, std::span<const Color> pixels, int len, bool alpha) {
    writePixels(writer, checkedFirst(pixels, len), alpha);
}

// Fills the caller's own storage; pixels from `len` on keep their values.
void ReadPixels(binaryReader& reader, std::span<Color32> pixels, int len, bool alpha) {
    readPixels(reader, checkedFirst(pixels, len), alpha);
}

void ReadPixels128(binaryReader& reader, std::span<Color> pixels, int len, bool alpha) {
    readPixels(reader, checkedFirst(pixels, len), alpha);
}

}  // namespace quern::plinthBinarySerialization
