#include "quern/core/binary_stream.h"

#include <algorithm>
#include <bit>

namespace quern {
namespace {

// A string's length is written in groups of seven bits, the eighth telling that another group follows.
constexpr int groupBits = 7;
constexpr std::uint8_t moreGroups = 0x80;
constexpr int maxGroups = 5;

}  // namespace

void binaryWriter::writeInt16(std::int16_t value) {
    writeLowBytes(value, sizeof value);
}

void binaryWriter::writeInt32(std::int32_t value) {
    writeLowBytes(value, sizeof value);
}

void binaryWriter::writeInt64(std::int64_t value) {
    writeLowBytes(value, sizeof value);
}

void binaryWriter::writeFloat(float value) {
    writeInt32(std::bit_cast<std::int32_t>(value));
}

void binaryWriter::writeDouble(double value) {
    writeInt64(std::bit_cast<std::int64_t>(value));
}

void binaryWriter::writeCount(std::size_t count) {
    if (count > INT32_MAX) {
        throw std::length_error("Too many elements for a binary record.");
    }
    writeInt32(static_cast<std::int32_t>(count));
}

void binaryWriter::writeString(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= moreGroups; length >>= groupBits) {
        writeByte(static_cast<std::uint8_t>(length | moreGroups));
    }
    writeByte(static_cast<std::uint8_t>(length));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void binaryWriter::writeBytes(std::span<const std::uint8_t> bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void binaryWriter::writeLowBytes(std::uint64_t bits, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        writeByte(static_cast<std::uint8_t>(bits >> 8 * i));
    }
}

std::int16_t binaryReader::readInt16() {
    return static_cast<std::int16_t>(readLowBytes(sizeof(std::int16_t)));
}

std::int32_t binaryReader::readInt32() {
    return static_cast<std::int32_t>(readLowBytes(sizeof(std::int32_t)));
}

std::int64_t binaryReader::readInt64() {
    return static_cast<std::int64_t>(readLowBytes(sizeof(std::int64_t)));
}

float binaryReader::readFloat() {
    return std::bit_cast<float>(readInt32());
}

double binaryReader::readDouble() {
    return std::bit_cast<double>(readInt64());
}

std::string binaryReader::readString() {
    const auto text = take(readStringLength());
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> binaryReader::readBytes(int count) {
    const auto bytes = take(std::max(count, 0));
    return {bytes.begin(), bytes.end()};
}

int binaryReader::readCount(std::size_t minElementSize) {
    const int count = std::max(readInt32(), 0);
    require(count, minElementSize);
    return count;
}

void binaryReader::require(std::int64_t count, std::size_t minElementSize) const {
    if (count > 0 && static_cast<std::uint64_t>(count) > remaining() / std::max<std::size_t>(minElementSize, 1)) {
        throw endOfStreamError();
    }
}

std::span<const std::uint8_t> binaryReader::take(std::size_t count) {
    if (count > remaining()) {
        throw endOfStreamError();
    }
    _position += count;
    return _bytes.subspan(_position - count, count);
}

std::uint64_t binaryReader::readLowBytes(std::size_t count) {
    const auto bytes = take(count);

    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bits |= std::uint64_t{bytes[i]} << 8 * i;
    }
    return bits;
}

std::size_t binaryReader::readStringLength() {
    std::size_t length = 0;
    for (int group = 0; group < maxGroups; ++group) {
        const std::uint8_t byte = readByte();
        length |= static_cast<std::size_t>(byte & ~moreGroups) << groupBits * group;
        if ((byte & moreGroups) == 0) {
            return length;
        }
    }
    throw std::runtime_error("The length of a string in the stream is malformed.");
}

}  // namespace quern
