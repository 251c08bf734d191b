#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/log.h"

namespace test {

/// Collects the log while it lives. An error that no test has taken by the end fails the test.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    /// Accepts the errors so far that contain `text`. False if there is none.
    bool takeError(std::string_view text);

    bool hasWarning(std::string_view text) const;
    bool hasInfo(std::string_view text) const;

    std::vector<std::string> errors() const { return messages(engine::LogLevel::Error); }
    std::vector<std::string> warnings() const { return messages(engine::LogLevel::Warning); }
    std::vector<std::string> infos() const { return messages(engine::LogLevel::Info); }

    /// Forgets everything so far, errors too.
    void clear();

private:
    struct Entry {
        engine::LogLevel level;
        std::string text;
    };

    std::vector<std::string> messages(engine::LogLevel level) const;

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    engine::LogSink previous_;
};

}  // namespace test
