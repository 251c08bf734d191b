/*
 * Judges resource files against a list of sizes and CRC-32s, and remembers each verdict for the
 * whole process. `read` fills the list of one object; both forms of `check` look a file up there
 * by its exact path, and let one that is not listed pass. The verdicts are shared by all objects,
 * so `forget` has to run before files that were written again can be judged afresh.
 */
#include "engine/assets/file_digests.h"

#include <fmt/format.h>
#include <zlib.h>

#include <charconv>
#include <fstream>
#include <mutex>
#include <unordered_set>

#include "engine/scene/data_node.h"

namespace engine {
namespace {

/// The verdicts so far, shared by every list, since files are read on several threads.
std::mutex verdictsMutex;
std::unordered_set<std::string> sound;
std::unordered_set<std::string> damaged;

// Takes the text only as a whole: "12x", an empty text and a number too large for `value` all give
// false.
template <class T>
bool parseNumber(std::string_view text, T& value, int base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void FileDigests::read(const std::filesystem::path& folder) {
    std::ifstream list(folder / listName, std::ios::binary);
    // A line: the CRC-32 in hexadecimal, the size, and the path, which may hold blanks.
    for (std::string line; std::getline(list, line);) {
        // In "1a2b3c4d 120 ui/red cup.png" the blanks are at 8 and 12, so the path starts at 13
        // and keeps its own blank.
        const std::size_t first = line.find(' ');
        const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second == std::string::npos) continue;
        Line parsed{.path = line.substr(second + 1)};
        const std::string_view text = line;
        if (!parseNumber(text.substr(0, first), parsed.crc, 16) ||
            !parseNumber(text.substr(first + 1, second - first - 1), parsed.size, 10) || parsed.path.empty())
            continue;
        // A path listed twice keeps its later line.
        lines_.insert_or_assign((folder / parsed.path).string(), std::move(parsed));
    }
}

const FileDigests::Line* FileDigests::find(const std::string& file) const {
    const auto found = lines_.find(file);
    return found == lines_.end() ? nullptr : &found->second;
}

void FileDigests::check(const std::string& file, std::string_view content) const {
    const Line* line = find(file);
    if (!line) return;
    const auto fail = [&] { throw DataError(fmt::format("{}: it is not the file that was installed", line->path)); };
    {
        const std::scoped_lock lock(verdictsMutex);
        if (sound.contains(file)) return;
        if (damaged.contains(file)) fail();
    }
    // The sum is worked out with the lock let go, so that threads with other files need not wait
    // for it.
    const auto* bytes = reinterpret_cast<const Bytef*>(content.data());
    const bool matches = content.size() == line->size && crc32_z(0, bytes, content.size()) == line->crc;
    const std::scoped_lock lock(verdictsMutex);
    (matches ? sound : damaged).insert(file);
    if (!matches) fail();
}

void FileDigests::forget() {
    const std::scoped_lock lock(verdictsMutex);
    sound.clear();
    damaged.clear();
}

void FileDigests::check(const std::string& file) const {
    const Line* line = find(file);
    if (!line) return;
    {
        // The lock ends with this block, since the other `check` takes the same mutex, which a
        // thread cannot lock twice. A damaged verdict is left for that one to throw.
        const std::scoped_lock lock(verdictsMutex);
        if (sound.contains(file)) return;
    }
    // Read in one go, and one byte more than listed, to tell a longer file.
    std::string content(line->size + 1, '\0');
    std::ifstream stream(file, std::ios::binary);
    // With 120 bytes listed, a file of 200 gives 121 and one of 50 gives 50, and neither matches.
    // A file that cannot be opened gives none.
    content.resize(static_cast<std::size_t>(stream.read(content.data(), std::ssize(content)).gcount()));
    check(file, content);
}

}  // namespace engine
