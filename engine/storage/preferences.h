#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Ints, floats and strings that are kept between runs. Changes reach the disk by themselves within a second, and
/// those the disk refused within a few seconds of it taking them again. A key holds one value; reading it as another
/// kind gives the fallback.
class Preferences {
public:
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});

    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);

    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    /// Starts writing the changes now, without waiting for the disk.
    static void save();

    /// Writes the changes and waits for the disk. The engine does so on pause and quit. False, with the error logged
    /// and the changes kept for the next try, when the disk refused them or the store has not been read yet.
    static bool flush();

    /// Loads the store in `file`, which need not exist yet. A damaged one is set aside beside it, and its last good
    /// copy takes its place. One that cannot be read is not written: it is tried again in the background, and what it
    /// holds comes in when it can be read, keeping its values over those set meanwhile under the same keys.
    static void open(const std::filesystem::path& file);

    /// Writes the changes and forgets everything. Until the next `open`, values live in memory only.
    static void close();
};

}  // namespace engine
