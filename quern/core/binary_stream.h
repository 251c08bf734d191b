#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quern {

/// Raised when a record asks for more bytes than the stream has left.
class endOfStreamError : public std::runtime_error {
public:
    endOfStreamError() : std::runtime_error("Unable to read beyond the end of the stream.") {}
};

/// Builds little-endian records in memory.
class binaryWriter {
public:
    void writeByte(std::uint8_t value) { _bytes.push_back(value); }
    void writeBool(bool value) { writeByte(value ? 1 : 0); }
    void writeInt16(std::int16_t value);
    void writeInt32(std::int32_t value);
    void writeInt64(std::int64_t value);
    void writeFloat(float value);
    void writeDouble(double value);

    /// A list's size as an int32; throws std::length_error when it does not fit.
    void writeCount(std::size_t count);

    /// The byte count, seven bits at a time, then the UTF-8 bytes.
    void writeString(std::string_view text);

    /// The bytes alone, with no count.
    void writeBytes(std::span<const std::uint8_t> bytes);

    /// Everything written so far.
    const std::vector<std::uint8_t>& bytes() const { return _bytes; }

private:
    void writeLowBytes(std::uint64_t bits, std::size_t count);

    std::vector<std::uint8_t> _bytes;
};

/// Reads what `binaryWriter` wrote. Reading past the end throws `endOfStreamError`.
class binaryReader {
public:
    /// Reads the caller's bytes, which must outlive the reader.
    explicit binaryReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    /// Takes the bytes over.
    explicit binaryReader(std::vector<std::uint8_t>&& bytes) : _owned(std::move(bytes)), _bytes(_owned) {}

    binaryReader(const binaryReader&) = delete;
    binaryReader& operator=(const binaryReader&) = delete;

    std::uint8_t readByte() { return take(1)[0]; }
    bool readBool() { return readByte() != 0; }
    std::int16_t readInt16();
    std::int32_t readInt32();
    std::int64_t readInt64();
    float readFloat();
    double readDouble();
    std::string readString();

    /// The next `count` bytes; none for a count of 0 or less.
    std::vector<std::uint8_t> readBytes(int count);

    /// An int32 count that is safe to allocate for: negative ones read as 0, and `require` has passed it.
    int readCount(std::size_t minElementSize = 1);

    /// Throws unless `count` elements of at least `minElementSize` bytes can still follow.
    void require(std::int64_t count, std::size_t minElementSize) const;

    /// `count` elements, each read by `readElement(reader)`; none for a count of 0 or less.
    template <class Read>
    auto readArray(int count, std::size_t minElementSize, Read readElement) {
        require(count, minElementSize);

        std::vector<decltype(readElement(*this))> elements;
        elements.reserve(count > 0 ? count : 0);
        for (int i = 0; i < count; ++i) {
            elements.push_back(readElement(*this));
        }
        return elements;
    }

    /// Passes over `count` bytes.
    void skip(std::size_t count) { take(count); }

    /// How many bytes have been read, and how many are left.
    std::size_t position() const { return _position; }
    std::size_t remaining() const { return _bytes.size() - _position; }

private:
    std::span<const std::uint8_t> take(std::size_t count);
    std::uint64_t readLowBytes(std::size_t count);
    std::size_t readStringLength();

    std::vector<std::uint8_t> _owned;
    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

}  // namespace quern
