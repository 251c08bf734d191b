/*
 * Diverts the engine's log into a list for as long as the object lives, then puts the former sink
 * back and reports the errors still listed as test failures. Writers and readers share the list
 * under one mutex, and readers work on copies.
 */
#include "tests/support/captured_log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

bool anyContains(const std::vector<std::string>& messages, std::string_view text) {
    return std::ranges::any_of(messages,
                               [&](const std::string& message) { return message.find(text) != message.npos; });
}

}  // namespace

CapturedLog::CapturedLog() {
    // The sink keeps a pointer to this object, so the object must stay where it is until the
    // destructor has replaced the sink.
    previous_ = engine::setLogSink([this](engine::LogLevel level, std::string_view text) {
        const std::lock_guard lock(mutex_);
        entries_.push_back({level, std::string(text)});
    });
}

CapturedLog::~CapturedLog() {
    engine::setLogSink(previous_);
    for (const std::string& error : errors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

bool CapturedLog::takeError(std::string_view text) {
    const std::lock_guard lock(mutex_);
    const auto matches = [&](const Entry& entry) {
        return entry.level == engine::LogLevel::Error && entry.text.find(text) != std::string::npos;
    };
    // Takes out every matching error at once, not just the first. Warnings with the same text
    // stay.
    return std::erase_if(entries_, matches) > 0;
}

bool CapturedLog::hasWarning(std::string_view text) const {
    return anyContains(warnings(), text);
}

bool CapturedLog::hasInfo(std::string_view text) const {
    return anyContains(infos(), text);
}

void CapturedLog::clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

std::vector<std::string> CapturedLog::messages(engine::LogLevel level) const {
    // The mutex is not recursive, so a caller must not hold it already.
    const std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const Entry& entry : entries_) {
        if (entry.level == level) texts.push_back(entry.text);
    }
    return texts;
}

}  // namespace test
