/*
 * Counts warnings and errors, then hands each message to the one sink the process shares or, while
 * none is set, to the standard error stream. The helpers for each level go through `logMessage`,
 * so a message is counted even if the sink drops it, while a direct call of `logToConsole` counts
 * nothing.
 */
#include "engine/platform/log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Recursive, because a sink may itself log.
std::recursive_mutex sinkMutex;
LogSink currentSink;
std::atomic<int> warningCount = 0;
std::atomic<int> errorCount = 0;

}  // namespace

void logMessage(LogLevel level, std::string_view message) {
    if (level == LogLevel::Warning) {
        ++warningCount;
    } else if (level == LogLevel::Error) {
        ++errorCount;
    }

    // Held while the sink runs, so threads take turns in it, and `setLogSink` on another thread
    // waits until a running call has returned.
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(level, message);
    } else {
        logToConsole(level, message);
    }
}

void logInfo(std::string_view message) {
    logMessage(LogLevel::Info, message);
}

void logWarning(std::string_view message) {
    logMessage(LogLevel::Warning, message);
}

void logError(std::string_view message) {
    logMessage(LogLevel::Error, message);
}

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void logToConsole(LogLevel level, std::string_view message) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
}

int loggedWarningCount() {
    return warningCount;
}

int loggedErrorCount() {
    return errorCount;
}

}  // namespace engine
