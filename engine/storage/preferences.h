#pragma once

#include <filesystem>
#include <functional>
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

    /// Runs `change`, which sets values from what it reads, as a count going up or a list taking one more. Run before
    /// the store could be read, it runs again on what the store holds once it can be, in place of what it set
    /// meanwhile, so that what it added is kept and what the store held is not written over. `change` may thus run
    /// twice, later: it is to carry what it needs by value. Its sets are kept whatever view the caller had. One that
    /// throws when it runs again is undone and left out, with the error logged, and the others still run.
    static void edit(std::function<void()> change);

    /// Takes in what a store that was read late holds, and runs again on it the edits made meanwhile. The engine
    /// calls it each frame, and every other call here does too.
    static void catchUp();

    /// Whether what is read here is what the store holds: false while a store that could not be read is tried again.
    /// What a screen shows from a view that lacked the store is not the child's work, and gives way to the store's.
    static bool isRead();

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
