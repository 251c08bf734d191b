#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/system_language.h"

namespace engine {

/// The kinds of system that the app can run on.
enum class Platform {
    MacEditor = 0,
    MacPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    Ios = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebPlayer = 17,
};

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

/// What the app is told about its surroundings. The window loop fills it in from the real system; without a
/// window it keeps these values, so that a script runs the same everywhere. Tests may change any of them.
struct Environment {
    Platform platform = Platform::LinuxPlayer;
    bool isEditor = false;
    bool isPlaying = true;  ///< False stands for an editor's edit mode.
    bool isDebugBuild = false;
    /// Frames follow the wall clock. When they do not, they give work on other threads a moment to catch up.
    bool isRealTime = false;
    SystemLanguage language = SystemLanguage::English;

    /// Empty means: ask the network interfaces each time.
    std::optional<Reachability> reachability = Reachability::ViaLocalNetwork;

    std::filesystem::path resourceFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path cacheFolder;
};

/// The system around the app.
class Application {
public:
    /// Values for `setSleepTimeout`.
    static constexpr int neverSleep = -1;
    static constexpr int systemSleepSetting = -2;

    static Platform platform() { return environment().platform; }
    static bool isMobilePlatform() { return platform() == Platform::Ios || platform() == Platform::Android; }
    static bool isEditor() { return environment().isEditor; }
    static bool isPlaying() { return environment().isPlaying; }
    static bool isDebugBuild() { return environment().isDebugBuild; }
    static SystemLanguage systemLanguage() { return environment().language; }

    /// The app's own, read-only data: the baked resources.
    static const std::filesystem::path& resourceFolder() { return environment().resourceFolder; }

    /// The persistent folder for what the player makes and downloads.
    static const std::filesystem::path& dataFolder() { return environment().dataFolder; }

    /// A folder for files that may vanish between runs.
    static const std::filesystem::path& cacheFolder() { return environment().cacheFolder; }

    /// Whether a network is connected. It does not promise that any server answers.
    static Reachability internetReachability();

    /// Shows a page in the system's browser, at the frame's end.
    static void openUrl(std::string_view url);

    /// Hands out the pages asked for since the last call. The window loop opens them; tests look at them.
    static std::vector<std::string> takeUrlsToOpen();

    /// The most pictures to draw a second, or -1 for one every frame. Logic always runs 60 times a second.
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);

    static int sleepTimeout();
    static void setSleepTimeout(int timeout);

    /// Whether frames go on while the window is minimised.
    static bool runsInBackground();
    static void setRunsInBackground(bool runs);

    /// Ends the app after this frame.
    static void quit();
    static bool isQuitRequested();

    /// Says that one of the app's own files cannot be read, so that it cannot go on. It is logged as an error, and
    /// the window loop then tells the user so and ends.
    static void reportDamagedFile(std::string_view file, std::string_view reason);
    /// The first file so reported since the start.
    static const std::optional<std::string>& damagedFile();

    static Environment& environment();

    /// Starts afresh in `environment`.
    static void reset(Environment environment = {});
};

/// The folder that holds the running program.
std::filesystem::path executableFolder();

}  // namespace engine
