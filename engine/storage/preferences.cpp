#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/platform/log.h"
#include "engine/storage/preference_file.h"

namespace engine {
namespace {

/// How long changes gather before they are written together.
constexpr std::chrono::milliseconds gatherTime(400);

/// Carries changes to the file on a thread of its own, so that no frame waits for the disk.
class Writer {
public:
    explicit Writer(std::filesystem::path file)
        : file_(std::move(file)), thread_([this](std::stop_token stop) { run(stop); }) {}

    ~Writer() {
        thread_.request_stop();
        thread_.join();
        flush();
    }

    void add(std::string_view key, std::optional<PreferenceValue> value) {
        const std::lock_guard lock(pendingMutex_);
        pending_.insert_or_assign(std::string(key), std::move(value));
        changed_.notify_one();
    }

    void hurry() {
        const std::lock_guard lock(pendingMutex_);
        hurry_ = !pending_.empty() && !failing_;
        changed_.notify_one();
    }

    bool flush() {
        const std::lock_guard fileLock(fileMutex_);
        PreferenceChanges changes = takePending();
        if (changes.empty()) return true;

        try {
            writePreferenceFile(file_, changes);
            failing_ = false;
            return true;
        } catch (const std::runtime_error& error) {
            // Said once, though we go on trying: the disk may get room again.
            if (!failing_.exchange(true)) logError(fmt::format("Could not save {}: {}", file_.string(), error.what()));
            const std::lock_guard lock(pendingMutex_);
            pending_.merge(changes);
            return false;
        }
    }

private:
    void run(const std::stop_token& stop) {
        while (waitForChanges(stop)) flush();
    }

    bool waitForChanges(const std::stop_token& stop) {
        std::unique_lock lock(pendingMutex_);
        changed_.wait(lock, stop, [this] { return !pending_.empty(); });
        changed_.wait_for(lock, stop, gatherTime, [this] { return hurry_; });
        return !stop.stop_requested();
    }

    PreferenceChanges takePending() {
        const std::lock_guard lock(pendingMutex_);
        hurry_ = false;
        return std::exchange(pending_, {});
    }

    const std::filesystem::path file_;
    std::mutex fileMutex_;
    std::atomic<bool> failing_ = false;

    std::mutex pendingMutex_;
    std::condition_variable_any changed_;
    PreferenceChanges pending_;
    bool hurry_ = false;

    std::jthread thread_;
};

PreferenceMap values;
std::optional<Writer> writer;

template <typename T>
const T* find(std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void store(std::string_view key, PreferenceValue value) {
    const auto entry = values.find(key);
    if (entry != values.end() && entry->second == value) return;

    if (writer) writer->add(key, value);
    values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

int Preferences::getInt(std::string_view key, int fallback) {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    store(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    store(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    store(key, std::string(value));
}

bool Preferences::hasKey(std::string_view key) {
    return values.contains(key);
}

void Preferences::deleteKey(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return;

    if (writer) writer->add(key, std::nullopt);
    values.erase(entry);
}

void Preferences::deleteAll() {
    while (!values.empty()) deleteKey(values.begin()->first);
}

void Preferences::save() {
    if (writer) writer->hurry();
}

bool Preferences::flush() {
    return !writer || writer->flush();
}

void Preferences::open(const std::filesystem::path& file) {
    close();
    values = readPreferenceFile(file);
    writer.emplace(file);
}

void Preferences::close() {
    writer.reset();
    values.clear();
}

}  // namespace engine
