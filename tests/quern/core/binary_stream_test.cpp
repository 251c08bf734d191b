/*
 * Writes values to bytes and reads them back in the same order, checking the exact layout as well
 * as the round trip. The reader has to be given damaged lengths and counts too, because these
 * decide how much it allocates. Path trimming is tested at the end.
 */
#include "quern/core/binary_stream.h"

#include <gtest/gtest.h>

#include "quern/core/serialization.h"

namespace quern {
namespace {

using bytes = std::vector<std::uint8_t>;

TEST(BinaryStream, IsLittleEndianAndReadsBack) {
    binaryWriter writer;
    writer.writeInt32(-2);
    writer.writeFloat(1);
    writer.writeBool(true);
    writer.writeString("åb");
    serializationExtensions::write(writer, std::vector{258, 3}, 1);
    // The string's length is 3 because it counts UTF-8 bytes and "å" takes two. The last four
    // bytes are 258; the list is written without a count, and the 1 passed in leaves out the 3.
    EXPECT_EQ(writer.bytes(), (bytes{0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0x80, 0x3F, 1, 3, 0xC3, 0xA5, 'b', 2, 1, 0, 0}));

    binaryReader reader(writer.bytes());
    EXPECT_EQ(reader.readInt32(), -2);
    EXPECT_EQ(reader.readFloat(), 1);
    EXPECT_TRUE(reader.readBool());
    // A negative count reads nothing, so the string that follows is still intact.
    EXPECT_TRUE(serializationExtensions::readStrings(reader, -1).empty());
    EXPECT_EQ(reader.readString(), "åb");
    EXPECT_EQ(serializationExtensions::readInt32s(reader, 1), std::vector{258});
    EXPECT_THROW(reader.readByte(), endOfStreamError);
}

TEST(BinaryStream, LongStringsHaveLongerLengths) {
    binaryWriter writer;
    writer.writeString(std::string(200, 'x'));
    // Lengths are stored seven bits at a time, lowest first, with the top bit meaning more follow:
    // 200 is 72 + 128, so 0xC8 and then 1.
    EXPECT_EQ(binaryReader(writer.bytes()).readBytes(3), (bytes{0xC8, 0x01, 'x'}));
    EXPECT_EQ(binaryReader(writer.bytes()).readString(), std::string(200, 'x'));
}

TEST(BinaryStream, CountsAreCheckedBeforeAnythingIsAllocated) {
    // The length decodes to INT32_MAX with a single byte behind it.
    EXPECT_THROW(binaryReader(bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}).readString(), endOfStreamError);
    EXPECT_THROW(binaryReader(bytes(20, 0x80)).readString(), std::runtime_error);
    // Two entries of two bytes need four bytes, but three are left.
    EXPECT_THROW(binaryReader(bytes{2, 0, 0, 0, 1, 2, 3}).readCount(2), endOfStreamError);
    EXPECT_EQ(binaryReader(bytes(4, 0xFF)).readCount(), 0);

    binaryReader reader(bytes(8));
    EXPECT_THROW(serializationExtensions::readStrings(reader, INT32_MAX), endOfStreamError);
    // The count was refused before any byte was read.
    EXPECT_EQ(reader.position(), 0u);
}

TEST(IoExtensions, RemovesOnlyALeadingRoot) {
    EXPECT_EQ(ioExtensions::getPathTo("/data", "/data/img/data/a.png"), "/img/data/a.png");
    EXPECT_EQ(ioExtensions::getPathTo("/data", "/img/data"), "/img/data");
    EXPECT_EQ(ioExtensions::getPathToFolder("art", "./art/toys"), "/toys");
    EXPECT_THROW(ioExtensions::getPathTo("", "/img"), std::invalid_argument);
}

}  // namespace
}  // namespace quern
