#pragma once

// The platform's name, the app's folders and the kinds of log message.

#include <filesystem>
#include <string>

#include "engine/platform/log.h"
#include "quern/core/interfaces.h"

namespace quern::plinthExtensions {

/// "Linux", "Windows", "MacOSX", "Web", or the engine's own name for the platform.
std::string platformString();

/// The folder of the app's packaged data.
std::filesystem::path dataRootDirectory();
std::string dataRoot();
/// The folder that the app is installed in; on most platforms that is the data folder itself.
std::filesystem::path appRootDirectory();
std::string appRoot();
/// The path without a leading `appRoot`.
std::string getAppRelativePath(const std::filesystem::path& path);

/// Saves the screen as a PNG named after the time, in "screenshots" below `appRoot`.
void captureScreenshot();

consoleMessageType getConsoleMessageType(engine::LogLevel logType);
/// Whether it tells of an error.
bool isBreaking(consoleMessageType type);

}  // namespace quern::plinthExtensions
