#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Receives every message in place of the console.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Writes one message. Safe from any thread.
void logMessage(LogLevel level, std::string_view message);
void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);

/// Sends messages to `sink`, or to the console if it is empty. Returns the sink it replaces.
LogSink setLogSink(LogSink sink);

/// What happens to a message when no sink is set: one line on the standard error stream.
void logToConsole(LogLevel level, std::string_view message);

/// How many warnings the process has logged.
int loggedWarningCount();

/// How many errors the process has logged.
int loggedErrorCount();

}  // namespace engine
