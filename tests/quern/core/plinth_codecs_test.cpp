/*
 * Sends geometry, colour and matrix values through two encodings, XML attribute text and a flat
 * byte stream, and compares both the encoded form and the value read back. The XML half writes a
 * node to text, parses that text again and reads typed values from its attributes. The binary half
 * shares one writer among several calls, so a reader has to ask for the values in the order they
 * were written. Shapes carry no tags or lengths in the stream; only one of the pixel forms starts
 * with a count.
 */
#include <gtest/gtest.h>

#include "quern/core/plinth_binary_serialization.h"
#include "quern/core/plinth_xml.h"
#include "quern/core/xml_collection.h"
#include "quern/geometry/aabb2.h"
#include "quern/geometry/arc.h"
#include "quern/geometry/circle2.h"

namespace quern {
namespace {

using namespace plinthBinarySerialization;
using namespace plinthXml;
using engine::Color;
using engine::Color32;

// Decodes the written bytes as plain 4-byte floats, without the shape readers, so a mistake made
// alike in a writer and its reader still shows.
std::vector<float> floatsIn(const binaryWriter& writer) {
    binaryReader reader(writer.bytes());
    return reader.readArray(static_cast<int>(reader.remaining() / 4), 4,
                            [](binaryReader& from) { return from.readFloat(); });
}

TEST(PlinthXml, ValuesSurviveTheirTextForm) {
    xmlNode written("e");
    // This add overwrites what the attribute held: "replaced" is gone from the text expected
    // below.
    add(written.createAttribute("at", "replaced"), Vector3(1, 0.5f, -1e-5f));
    add(written.createAttribute("box"), aabb2(1, 2, 4, 6));
    add(written.createAttribute("rect"), Rect(1, 2, 3, 4));
    // Channels are scaled by 255 and cut off, not rounded: 0.5 gives 127.5 and is written as 127.
    setColor(written.createAttribute("tint"), Color(1, 0.5f, 0, 0));
    EXPECT_EQ(written.ToString(), R"(<e at="1 0.5 -1E-05" box="1 2 4 6" rect="1 2 3 4" tint="255 127 0 0"/>)");

    const Quaternion turn = Quaternion::fromEuler(10, 20, 30);
    add(written.createAttribute("turn"), turn);
    // The node is copied because the collection that owns the root is a temporary and ends with
    // this statement.
    const xmlNode read = *xmlCollection(written.ToString()).root;
    EXPECT_EQ(tryGetAttributeVector3(read, "at", {}).z, -1e-5f);
    EXPECT_EQ(getAabb2(read.getAttribute("box")).max, Vector2(4, 6));
    EXPECT_EQ(tryGetAttributeRect(read, "rect", {}), Rect(1, 2, 3, 4));
    EXPECT_EQ(tryGetAttributeColor32(read, "tint", {}), Color32(255, 127, 0, 0));
    EXPECT_EQ(tryGetAttributeQuaternion(read, "turn", {}), turn);
    EXPECT_EQ(tryGetAttributeVector2(read, "absent", {7, 8}), Vector2(7, 8));
}

TEST(PlinthXml, ShortFormsHaveTheirOwnMeaning) {
    // Missing components count as zero, so a lone 2 fills x only.
    EXPECT_EQ(getVector3(xmlAttribute("v", "2")), Vector3(2, 0, 0));
    EXPECT_EQ(getColor(xmlAttribute("v", 255, 0, 0)), Color::red());
    EXPECT_EQ(getQuaternion(xmlAttribute("v")), Quaternion::identity());
    // One number is a turn in the plane that carries up onto right at 90, while two numbers are
    // the x and y Euler angles.
    EXPECT_EQ(getQuaternion(xmlAttribute("v", 90)) * Vector3::up(), Vector3::right());
    EXPECT_EQ(getQuaternion(xmlAttribute("v", 0, 90)), Quaternion::fromEuler(0, 90, 0));
}

TEST(PlinthBinary, ShapesAreTheirFloatsInOrder) {
    binaryWriter writer;
    Write(writer, Rect(1, 2, 3, 4));
    Write(writer, circle2({5, 6}, 7));
    Write(writer, arc(1, 0.5f));
    Write(writer, Quaternion(1, 2, 3, 4));
    // The last argument limits how many elements are written, so the second vector stays out and
    // no length is stored.
    Write(writer, std::vector<Vector3>{{8, 9, 10}, {0, 0, 0}}, 1);
    // A Rect goes out as its two corners: x 1 plus width 3 gives 4, and y 2 plus height 4 gives 6.
    EXPECT_EQ(floatsIn(writer), (std::vector<float>{1, 2, 4, 6, 5, 6, 7, 1, 0.5f, 1, 2, 3, 4, 8, 9, 10}));

    binaryReader reader(writer.bytes());
    EXPECT_EQ(ReadRect(reader), Rect(1, 2, 3, 4));
    EXPECT_EQ(ReadCircle2(reader).radius, 7);
    EXPECT_EQ(ReadArc(reader).extent, 0.5f);
    EXPECT_EQ(ReadQuaternion(reader), Quaternion(1, 2, 3, 4));
    EXPECT_TRUE(ReadVector3Array(reader, 0).empty());
    // A count larger than the remaining data throws without moving the reader, which is why the
    // next line still finds 8, 9, 10.
    EXPECT_THROW(ReadVector3Array(reader, INT32_MAX), endOfStreamError);
    EXPECT_EQ(ReadVector3Array(reader, 1).at(0), Vector3(8, 9, 10));
}

TEST(PlinthBinary, MatricesGoRowByRow) {
    const auto matrix = engine::Matrix4::translation({5, 6, 7});
    binaryWriter writer;
    WriteMatrix4x4(writer, matrix);
    // The translation 5, 6, 7 ends the first three rows; column by column it would stand together
    // near the end.
    EXPECT_EQ(floatsIn(writer), (std::vector<float>{1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1}));

    binaryReader reader(writer.bytes());
    EXPECT_EQ(ReadMatrix4x4(reader), matrix);
}

TEST(PlinthBinary, PixelsAreTruncatedToBytes) {
    binaryWriter writer;
    WritePixels(writer, std::vector{Color(0.999f, 1.5f, -0.2f, 0)}, false);
    WritePixels(writer, std::vector{Color32(255, 0, 0, 0), Color32()}, 1, true);
    // The first call writes a four-byte count, low byte first, then three bytes without alpha:
    // 0.999 becomes 254, 1.5 is clamped to 255 and -0.2 to 0. The second call, given an explicit
    // count of 1, writes no count and keeps alpha.
    EXPECT_EQ(writer.bytes(), (std::vector<std::uint8_t>{1, 0, 0, 0, 254, 255, 0, 255, 0, 0, 0}));

    binaryReader reader(writer.bytes());
    EXPECT_EQ(ReadPixels(reader, false), std::vector{Color32(254, 255, 0, 255)});
    std::vector<Color> pixels(1);
    // Asking for more pixels than the vector holds throws before anything is read, so the four
    // bytes are still there for the next call.
    EXPECT_THROW(ReadPixels128(reader, pixels, 2, true), std::out_of_range);
    ReadPixels128(reader, pixels, 1, true);
    EXPECT_EQ(pixels[0], Color(1, 0, 0, 0));

    // The first four bytes form the count 0x7F7F7F7F, far more pixels than the four bytes behind
    // it can supply.
    binaryReader oversized(std::vector<std::uint8_t>(8, 0x7F));
    EXPECT_THROW(ReadPixels128(oversized, true), endOfStreamError);
}

}  // namespace
}  // namespace quern
