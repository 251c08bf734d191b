/*
 * Tells where the app and its data live, names the platform, saves screenshots and sorts log
 * levels into message types. Paths start from the engine's resource folder: `appRootDirectory`
 * climbs from there as the platform requires, and relative paths and screenshots build on its
 * result.
 */
#include "quern/engine/extensions/application_extensions.h"

#include <fmt/chrono.h>

#include <ctime>

#include "engine/graphics/graphics.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "quern/core/serialization.h"

namespace quern::plinthExtensions {

using engine::Application;
using engine::Platform;

std::string platformString() {
    switch (Application::platform()) {
        case Platform::MacEditor:
        case Platform::MacPlayer: return "MacOSX";
        case Platform::WindowsEditor:
        case Platform::WindowsPlayer: return "Windows";
        case Platform::LinuxPlayer: return "Linux";
        // Unlike on Windows and the Mac, editor and player differ here, so a comparison with
        // "Linux" does not match the editor.
        case Platform::LinuxEditor: return "LinuxEditor";
        case Platform::WebPlayer: return "Web";
        case Platform::Ios: return "Ios";
        case Platform::Android: return "Android";
    }
    return {};
}

std::filesystem::path dataRootDirectory() {
    return Application::resourceFolder();
}

std::string dataRoot() {
    return dataRootDirectory().string();
}

std::filesystem::path appRootDirectory() {
    const std::filesystem::path data = dataRootDirectory();
    // With data in "a/b/c", the editor and the Windows player get "a/b", the Mac player gets "a",
    // and the rest keep "a/b/c". The editor test comes first, so the Mac editor climbs one level,
    // not two.
    if (Application::isEditor() || Application::platform() == Platform::WindowsPlayer) return data.parent_path();
    return Application::platform() == Platform::MacPlayer ? data.parent_path().parent_path() : data;
}

std::string appRoot() {
    return appRootDirectory().string();
}

std::string getAppRelativePath(const std::filesystem::path& path) {
    return ioExtensions::getPathTo(appRoot(), path.string());
}

void captureScreenshot() {
    const std::filesystem::path folder = appRootDirectory() / "screenshots";
    std::error_code ignored;  // Writing the file reports the failure.
    std::filesystem::create_directories(folder, ignored);
    // Local time with underscores, since Windows file names cannot hold colons: a capture at
    // 14:07:09 ends in "14_07_09.png".
    const std::string name = fmt::format("screenshot_{:%m_%d_%Y %H_%M_%S}.png", fmt::localtime(std::time(nullptr)));
    engine::writeFile(folder / name, engine::encodePng(engine::graphics::captureScreen()));
}

consoleMessageType getConsoleMessageType(engine::LogLevel logType) {
    if (logType == engine::LogLevel::Error) return consoleMessageType::_error;
    // Levels other than error and warning all become `_internal`, so of the results of this
    // function only `_error` is breaking.
    return logType == engine::LogLevel::Warning ? consoleMessageType::_warning : consoleMessageType::_internal;
}

bool isBreaking(consoleMessageType type) {
    return type == consoleMessageType::_error || type == consoleMessageType::_exception ||
           type == consoleMessageType::_assert;
}

}  // namespace quern::plinthExtensions
