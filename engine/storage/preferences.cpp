#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "engine/storage/preference_file.h"

namespace engine {
namespace {

using KeySet = std::set<std::string, std::less<>>;

/// How long changes gather before they are written together.
constexpr std::chrono::milliseconds gatherTime(400);

/// How often a store that could not be read, or that refused changes, is tried again.
constexpr std::chrono::milliseconds retryTime(1000);

/// Carries changes to the file on a thread of its own, so that no frame waits for the disk.
///
/// A store that could not be read is not written: it may hold what a child made. The writer tries to read it again
/// and again; once it can, what it holds is taken into memory, and the changes made meanwhile are written where it
/// held nothing under their keys. Where it did, it keeps its value, since the change was made on a view that lacked it.
/// What edits set meanwhile is held apart and never written: the edits run again on what the store holds.
class Writer {
public:
    /// `stored`: what the store held when it was read, with its mark.
    Writer(std::filesystem::path file, bool read, PreferenceMap stored, std::optional<PreferenceFileMark> mark)
        : file_(std::move(file)),
          read_(read),
          written_(std::move(stored)),
          mark_(mark),
          thread_([this](std::stop_token stop) { run(stop); }) {}

    ~Writer() {
        stop();
        if (!read_ && pending_.size() + heldForEdits_.size() > 0) {
            logError(fmt::format("Could not save {} changes to {}: it could not be read",
                                 pending_.size() + heldForEdits_.size(), file_.string()));
        }
        flush();
    }

    /// `byEdit`: set by an edit that runs again once the store is read, so never written as it stands.
    void add(std::string_view key, std::optional<PreferenceValue> value, bool byEdit) {
        const std::lock_guard lock(pendingMutex_);
        if (byEdit) {
            heldForEdits_.insert_or_assign(std::string(key), std::move(value));
            return;
        }
        if (arrived_) changedSinceArrival_.emplace(key);
        pending_.insert_or_assign(std::string(key), std::move(value));
        changed_.notify_one();
    }

    void hurry() {
        const std::lock_guard lock(pendingMutex_);
        hurry_ = !pending_.empty() && !failing_ && read_;
        changed_.notify_one();
    }

    bool flush() {
        if (!read_) return false;
        const std::lock_guard fileLock(fileMutex_);
        PreferenceChanges changes = takePending();
        // With nothing to write, a store that is not the one that was read still takes all it is to hold.
        if (changes.empty() && (!mark_ || bearsPreferenceFileMark(file_, *mark_))) return true;

        try {
            write(changes);
            failing_ = false;
            return true;
        } catch (const std::runtime_error& error) {
            // Said once, though we go on trying: the disk may get room again.
            if (!failing_.exchange(true)) logError(fmt::format("Could not save {}: {}", file_.string(), error.what()));
            const std::lock_guard lock(pendingMutex_);
            pending_.merge(changes);
            changed_.notify_one();  // The writer may have found nothing to do meanwhile: it is to try again.
            return false;
        }
    }

    bool isRead() const { return read_; }

    /// Whether a store read late waits to be taken into memory.
    bool hasArrived() const { return hasArrived_; }

    /// Ends the thread, so that nothing is tried or written but what is asked for from now on.
    void stop() {
        thread_.request_stop();
        if (thread_.joinable()) thread_.join();
    }

    /// Tries once more, now, to read a store that could not be read.
    void tryNow() {
        if (!read_) tryToRead();
    }

    const std::filesystem::path& file() const { return file_; }

    /// Takes into `values` what a store that was read late holds, but for what was changed since, and forgets what
    /// edits set meanwhile, since they are to run again. Of the keys in `unseen`, only those that it holds stay there.
    void takeArrived(PreferenceMap& values, KeySet& unseen) {
        if (!hasArrived_) return;
        const std::lock_guard lock(pendingMutex_);
        std::erase_if(unseen, [&](const std::string& key) { return !arrived_->contains(key); });
        for (const auto& [key, value] : heldForEdits_) {
            if (!arrived_->contains(key) && !changedSinceArrival_.contains(key)) values.erase(key);
        }
        heldForEdits_.clear();
        for (auto& [key, value] : *arrived_) {
            if (!changedSinceArrival_.contains(key)) values.insert_or_assign(key, std::move(value));
        }
        arrived_.reset();
        changedSinceArrival_.clear();
        hasArrived_ = false;
    }

private:
    void run(const std::stop_token& stop) {
        for (;;) {
            if (!read_) tryToRead();
            keepGoodCopy();
            if (!waitForWork(stop)) return;
            flush();
        }
    }

    /// Once a run, as soon as the store has been read and is on the disk. Should it fail, the last copy stays.
    void keepGoodCopy() {
        std::error_code error;
        if (!read_ || goodCopyTried_ || !std::filesystem::exists(file_, error)) return;
        const std::lock_guard fileLock(fileMutex_);
        goodCopyTried_ = true;
        keepGoodPreferenceCopy(file_, mark_);
    }

    /// Writes the changes to the store that was read. One that is not, as one emptied, removed, replaced or damaged
    /// meanwhile, takes all that the store is to hold, not only the changes, since it may hold none of the rest.
    void write(const PreferenceChanges& changes) {
        try {
            mark_ = writePreferenceFile(file_, changes, mark_);
        } catch (const PreferenceFileChanged& change) {
            // Said once while the disk refuses what is written again.
            if (!failing_)
                logWarning(
                    fmt::format("{} is not the store that was read: {}. All that it is to hold is written to it again",
                                file_.string(), change.what()));
            PreferenceChanges everything;
            for (const auto& [key, value] : written_) everything.emplace(key, value);
            for (const auto& [key, value] : changes) everything.insert_or_assign(key, value);
            mark_ = rewritePreferenceFile(file_, everything);
        }
        for (const auto& [key, value] : changes) {
            if (value) {
                written_.insert_or_assign(key, *value);
            } else {
                written_.erase(key);
            }
        }
    }

    bool waitForWork(const std::stop_token& stop) {
        std::unique_lock lock(pendingMutex_);
        if (!read_ || failing_) {
            changed_.wait_for(lock, stop, retryTime, [] { return false; });
        } else {
            changed_.wait(lock, stop, [this] { return !pending_.empty(); });
            changed_.wait_for(lock, stop, gatherTime, [this] { return hurry_; });
        }
        return !stop.stop_requested();
    }

    void tryToRead() {
        const std::lock_guard fileLock(fileMutex_);
        PreferenceMap stored;
        try {
            stored = readPreferenceFile(file_, &mark_);
        } catch (const PreferencesUnreadable&) {
            return;  // Said when it was first tried.
        }

        const std::lock_guard lock(pendingMutex_);
        const auto dropped = std::erase_if(pending_, [&](const auto& change) { return stored.contains(change.first); });
        const std::string said = fmt::format("{} could be read at last. Changes made meanwhile: {} saved to it",
                                             file_.string(), pending_.size());
        if (dropped == 0) {
            logInfo(said);
        } else {
            logWarning(fmt::format("{}, {} left out where it holds values of its own", said, dropped));
        }
        written_ = stored;
        arrived_ = std::move(stored);
        hasArrived_ = true;
        read_ = true;
        changed_.notify_one();
    }

    PreferenceChanges takePending() {
        const std::lock_guard lock(pendingMutex_);
        hurry_ = false;
        return std::exchange(pending_, {});
    }

    const std::filesystem::path file_;
    std::mutex fileMutex_;
    std::atomic<bool> read_;
    std::atomic<bool> failing_ = false;
    bool goodCopyTried_ = false;
    /// What the store holds, as far as the writer knows, and its mark then; both guarded by `fileMutex_`.
    PreferenceMap written_;
    std::optional<PreferenceFileMark> mark_;

    std::mutex pendingMutex_;
    std::condition_variable_any changed_;
    PreferenceChanges pending_;
    PreferenceChanges heldForEdits_;
    bool hurry_ = false;
    std::optional<PreferenceMap> arrived_;
    KeySet changedSinceArrival_;
    std::atomic<bool> hasArrived_ = false;

    std::jthread thread_;
};

PreferenceMap values;
std::optional<Writer> writer;

/// The keys that were looked for, and not found, while the store could not be read; once it has been read, those
/// that it holds, until they are looked for again. A change to one of them is made on a view that lacked the store's
/// value, as a city opened on an empty store and left once the store has opened, and would write over it.
KeySet unseen;
bool saidUnseen = false;

/// The edits made before the store could be read, in their order, to run again on what it holds once it can be.
std::vector<std::function<void()>> edits;

/// How deep in edits the caller is, and whether the outermost is kept to run again.
int editDepth = 0;
bool keepingEdit = false;

/// What an edit that runs again has changed, each with what was there before, so that it can be undone.
using Journal = std::vector<std::pair<std::string, std::optional<PreferenceValue>>>;
Journal* journal = nullptr;

void note(std::string_view key) {
    if (!journal) return;
    const auto entry = values.find(key);
    journal->emplace_back(key, entry == values.end() ? std::nullopt : std::optional(entry->second));
}

void undo(const Journal& changes) {
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        const auto& [key, before] = *change;
        if (before) {
            values.insert_or_assign(key, *before);
        } else {
            values.erase(key);
        }
        if (writer) writer->add(key, before, false);
    }
}

/// Whether what is in memory stands for what the store holds.
bool storeKnown() {
    return !writer || (writer->isRead() && !writer->hasArrived());
}

/// Runs an edit made meanwhile again. One that throws is undone, said and left out, so that the others still run.
bool makeAgain(const std::function<void()>& change) {
    Journal changes;
    journal = &changes;
    std::string problem;
    try {
        Preferences::edit(change);
    } catch (const std::exception& error) {
        problem = error.what();
    } catch (...) {
        problem = "an unknown error";
    }
    journal = nullptr;
    if (problem.empty()) return true;

    undo(changes);
    logError(fmt::format("An edit made meanwhile could not be made again on what {} holds, and is left out: {}",
                         writer->file().string(), problem));
    return false;
}

/// Takes in what a store that was read late holds, and runs the edits made meanwhile again on it. Not in the middle
/// of an edit, which is to finish on the view it began on.
void takeInArrivedStore() {
    if (!writer || !writer->hasArrived() || editDepth > 0) return;
    writer->takeArrived(values, unseen);
    const auto again = std::exchange(edits, {});
    const auto made = std::ranges::count_if(again, makeAgain);
    if (made > 0) {
        logInfo(fmt::format("{} edits made meanwhile were made again on what {} holds", made, writer->file().string()));
    }
}

/// Notes that the caller now knows what the store holds under `key`, or that it could not be read. What an edit
/// reads tells nothing of what its caller knows.
void lookedFor(std::string_view key) {
    if (!writer || editDepth > 0) return;
    if (writer->isRead()) {
        if (const auto seen = unseen.find(key); seen != unseen.end()) unseen.erase(seen);
    } else if (!values.contains(key)) {
        unseen.emplace(key);
    }
}

/// Whether a change to `key` would write over a value of the store that its maker never saw.
bool madeOnAnOldView(std::string_view key) {
    if (!writer || !writer->isRead() || !unseen.contains(key)) return false;
    if (!std::exchange(saidUnseen, true)) {
        logWarning(
            fmt::format("{} was read before {} could be read, so changes made on that view are left out "
                        "where it holds values of its own",
                        key, writer->file().string()));
    }
    return true;
}

template <typename T>
const T* find(std::string_view key) {
    takeInArrivedStore();
    lookedFor(key);
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void store(std::string_view key, PreferenceValue value) {
    takeInArrivedStore();
    if (editDepth == 0 && madeOnAnOldView(key)) return;
    const auto entry = values.find(key);
    if (entry != values.end() && entry->second == value) return;

    note(key);
    if (writer) writer->add(key, value, keepingEdit);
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
    takeInArrivedStore();
    lookedFor(key);
    return values.contains(key);
}

void Preferences::deleteKey(std::string_view key) {
    takeInArrivedStore();
    if (editDepth == 0 && madeOnAnOldView(key)) return;
    const auto entry = values.find(key);
    if (entry == values.end()) return;

    note(key);
    if (writer) writer->add(key, std::nullopt, keepingEdit);
    values.erase(entry);
}

void Preferences::deleteAll() {
    takeInArrivedStore();
    for (const auto& [key, value] : values) {
        note(key);
        if (writer) writer->add(key, std::nullopt, keepingEdit);
    }
    values.clear();
    unseen.clear();
    if (editDepth == 0) edits.clear();  // Made before everything went, they are not to come back.
}

void Preferences::edit(std::function<void()> change) {
    takeInArrivedStore();
    if (editDepth > 0) {  // Part of the edit around it, and run again with it.
        change();
        return;
    }
    const bool keep = !storeKnown();
    struct Depth {
        explicit Depth(bool keep) {
            ++editDepth;
            keepingEdit = keep;
        }
        ~Depth() {
            --editDepth;
            keepingEdit = false;
        }
    };
    {
        const Depth depth(keep);
        change();
    }
    if (keep) edits.push_back(std::move(change));
}

void Preferences::catchUp() {
    takeInArrivedStore();
}

bool Preferences::isRead() {
    takeInArrivedStore();
    return storeKnown();
}

void Preferences::save() {
    if (writer) writer->hurry();
}

bool Preferences::flush() {
    takeInArrivedStore();
    return !writer || writer->flush();
}

void Preferences::open(const std::filesystem::path& file) {
    close();
    bool read = true;
    std::optional<PreferenceFileMark> mark;
    try {
        values = readPreferenceFile(file, &mark);
    } catch (const PreferencesUnreadable& error) {
        logError(fmt::format("Could not read {}: {}. Nothing is saved to it until it can be read", file.string(),
                             error.what()));
        read = false;
    }
    writer.emplace(file, read, values, mark);
}

void Preferences::close() {
    if (writer) {
        // The last try is this one: a store read after it would take the plain changes and leave out the edits.
        writer->stop();
        writer->tryNow();
        takeInArrivedStore();
    }
    writer.reset();
    values.clear();
    unseen.clear();
    edits.clear();
    saidUnseen = false;
}

}  // namespace engine
