#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// What the bake lists in each resource folder that it writes: every file with its size and CRC-32. A listed file
/// whose content differs is damaged. A file that is not listed, as in a folder without a list, is taken as it is.
class FileDigests {
public:
    /// The list's file in a resource folder. The folder's listing skips it, as it skips every name with a dot first.
    static constexpr const char* listName = ".digests";

    /// Adds the list of that folder, if it has one. A line that cannot be read is left out.
    void read(const std::filesystem::path& folder);

    /// Throws `DataError`, naming the file from its folder, when the file is listed and this content is not what the
    /// list says. A file is judged once, by the first content that is given for it; later calls only repeat that.
    void check(const std::string& file, std::string_view content) const;
    /// The same, reading the file if it has not been judged yet.
    void check(const std::string& file) const;
    /// Forgets every verdict, for files that may have been written again.
    static void forget();

private:
    struct Line {
        std::uintmax_t size;
        std::uint32_t crc;
        std::string path;  ///< From the folder, for what is told.
    };

    const Line* find(const std::string& file) const;

    std::unordered_map<std::string, Line> lines_;  ///< By the file's place, as the folder's listing spells it.
};

}  // namespace engine
