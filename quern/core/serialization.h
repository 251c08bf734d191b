#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quern {

class binaryReader;
class binaryWriter;
class iObject;

/// A class with a binary record of its own. `sender`, which may be null, is what holds it: its package, say.
class iBinarySerializable {
public:
    virtual ~iBinarySerializable() = default;

    virtual void writeBytes(binaryWriter& writer, iObject* sender) const = 0;
    virtual void readBytes(binaryReader& reader, iObject* sender) = 0;
};

/// Marks a class that has `xmlNode toXml() const` and `void fromXml(const xmlNode&)`.
class iXmlSerializable {};

namespace serializationExtensions {

/// Reads `num` ints; none for 0 or less.
std::vector<int> readInt32s(binaryReader& reader, int num);

/// Reads `num` strings; none for 0 or less.
std::vector<std::string> readStrings(binaryReader& reader, int num);

/// Writes the first `num` ints, with no count.
void write(binaryWriter& writer, std::span<const int> ints, int num);

}  // namespace serializationExtensions

namespace ioExtensions {

/// `toPath` without a leading `fromRoot`, which must not be empty.
std::string getPathTo(std::string_view fromRoot, std::string_view toPath);

/// The same on the full paths of two folders.
std::string getPathToFolder(const std::filesystem::path& fromRoot, const std::filesystem::path& toSubdDir);

}  // namespace ioExtensions
}  // namespace quern
