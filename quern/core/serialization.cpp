#include "quern/core/serialization.h"

#include "quern/core/binary_stream.h"
#include "quern/core/shared_array.h"

namespace quern {

std::vector<int> serializationExtensions::readInt32s(binaryReader& reader, int num) {
    return reader.readArray(num, sizeof(std::int32_t), [](binaryReader& from) { return from.readInt32(); });
}

std::vector<std::string> serializationExtensions::readStrings(binaryReader& reader, int num) {
    return reader.readArray(num, 1, [](binaryReader& from) { return from.readString(); });
}

void serializationExtensions::write(binaryWriter& writer, std::span<const int> ints, int num) {
    for (const int value : checkedFirst(ints, num)) {
        writer.writeInt32(value);
    }
}

std::string ioExtensions::getPathTo(std::string_view fromRoot, std::string_view toPath) {
    if (fromRoot.empty()) {
        throw std::invalid_argument("The root of a relative path must not be empty.");
    }
    return std::string(toPath.substr(toPath.starts_with(fromRoot) ? fromRoot.size() : 0));
}

std::string ioExtensions::getPathToFolder(const std::filesystem::path& fromRoot,
                                          const std::filesystem::path& toSubdDir) {
    const auto fullPath = [](const auto& folder) {
        return std::filesystem::absolute(folder).lexically_normal().string();
    };
    return getPathTo(fullPath(fromRoot), fullPath(toSubdDir));
}

}  // namespace quern
