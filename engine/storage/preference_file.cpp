#include "engine/storage/preference_file.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <memory>

#include "engine/platform/log.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// How long a store that another process holds is waited for. Reading waits longer, since what is not read then
/// cannot be saved until later; a write that waits holds up the one who saves.
constexpr int readWaitMilliseconds = 5000;
constexpr int writeWaitMilliseconds = 2000;

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

    /// True when the content is at fault, rather than the disk, the rights or another process.
    bool isDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

int check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code);
    return code;
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Connection connect(const fs::path& file, int flags) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &connection, flags, hookedFileSystem());
    Connection owned(connection, sqlite3_close);
    check(code);
    return owned;
}

/// Where SQLite's header keeps the count of changes, four bytes, the first the highest.
constexpr off_t changeCountOffset = 24;

/// The count of changes in a store's header; 0 for a file too short to have one.
std::uint32_t changeCount(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw DatabaseError(SQLITE_IOERR);
    unsigned char bytes[4] = {};
    const ssize_t got = ::pread(descriptor, bytes, sizeof bytes, changeCountOffset);
    ::close(descriptor);
    if (got != static_cast<ssize_t>(sizeof bytes)) return 0;
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// An open store. Closing it rolls back a transaction that was not committed.
class Database {
public:
    /// Opens a store, or, when `create` is false, only one that is there, in a transaction.
    Database(const fs::path& file, int waitMilliseconds, bool create = true)
        : connection_(connect(file, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0))) {
        sqlite3_busy_timeout(connection_.get(), waitMilliseconds);
        run("BEGIN");
    }

    /// Whether it holds the table of preferences. A file of 0 bytes, as a file system leaves one whose data never
    /// reached the disk, opens as a store without it.
    bool hasTable() {
        const Statement table =
            prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'preferences'");
        check(sqlite3_step(table.get()));
        return sqlite3_column_int(table.get(), 0) > 0;
    }

    /// The mark of the store as this connection sees it, which it holds still from here to the end of the transaction.
    PreferenceFileMark mark(const fs::path& file) {
        PreferenceFileMark mark;
        mark.hasTable = hasTable();
        struct stat status {};
        if (::stat(file.c_str(), &status) != 0) throw DatabaseError(SQLITE_IOERR);
        mark.device = status.st_dev;
        mark.inode = status.st_ino;
        mark.changes = changeCount(file);
        return mark;
    }

    void makeTable() { run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID"); }

    void run(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    /// SQLite reads, but will not write, a file whose header names a newer way of writing it.
    bool refusesWrites() { return sqlite3_db_readonly(connection_.get(), "main") == 1; }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// Whether a check such as "PRAGMA quick_check(1)" finds nothing wrong.
    bool passes(const char* sql) {
        const Statement health = prepare(sql);
        check(sqlite3_step(health.get()));
        const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(health.get(), 0));
        return answer && std::string_view(answer) == "ok";
    }

    /// Copies the store, as this connection sees it, into a new file.
    void copyTo(const fs::path& file) {
        const Connection copy = connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", connection_.get(), "main");
        if (!backup) throw DatabaseError(sqlite3_errcode(copy.get()));
        const int stepped = sqlite3_backup_step(backup, -1);
        check(sqlite3_backup_finish(backup));
        check(stepped);
    }

private:
    Connection connection_;
};

std::string textColumn(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

PreferenceValue valueColumn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // That is how SQLite keeps a NaN.
        default: return textColumn(row, column);
    }
}

void bindValue(sqlite3_stmt* statement, int index, int value) {
    check(sqlite3_bind_int(statement, index, value));
}

void bindValue(sqlite3_stmt* statement, int index, float value) {
    check(sqlite3_bind_double(statement, index, value));
}

void bindValue(sqlite3_stmt* statement, int index, const std::string& value) {
    check(sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

/// Whether the system lets us write the file, so that a store that refuses writes has its own header to blame.
bool mayWrite(const fs::path& file) {
    return ::access(file.c_str(), W_OK) == 0;
}

struct Reading {
    PreferenceMap values;
    /// It reads but takes no writes, though the file may be written: it is damaged in its header.
    bool refused = false;
    /// It has no table of preferences: new, or emptied.
    bool hollow = false;
    PreferenceFileMark mark;
};

Reading readAll(const fs::path& file) {
    Database database(file, readWaitMilliseconds);
    // The whole check, since the quick one passes keys stored out of order, and a store whose keys cannot be found
    // takes a change as a second row that the next reading never sees. The store is small.
    if (!database.passes("PRAGMA integrity_check(1)")) throw DatabaseError(SQLITE_CORRUPT);

    Reading reading;
    reading.refused = database.refusesWrites() && mayWrite(file);
    reading.mark = database.mark(file);
    reading.hollow = !reading.mark.hasTable;
    if (reading.hollow) return reading;
    const Statement rows = database.prepare("SELECT key, value FROM preferences");
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        reading.values.emplace(textColumn(rows.get(), 0), valueColumn(rows.get(), 1));
    }
    return reading;
}

/// What a store holds, and its mark; none when there is no store.
struct Stored {
    PreferenceMap values;
    std::optional<PreferenceFileMark> mark;
};

fs::path withEnding(const fs::path& file, std::string_view ending) {
    return fs::path(file.string() + std::string(ending));
}

void removeFile(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return;
    beforeFileOperation("remove", file);
    fs::remove(file, error);
}

/// The file system does it in one step: `to` names the old file or the new one, never neither.
void renameFile(const fs::path& from, const fs::path& to, std::error_code& error) {
    beforeFileOperation(fmt::format("rename to {}", to.filename().string()), from);
    fs::rename(from, to, error);
}

/// Makes sure that what was written to a file is on the disk before a rename makes it the store.
void syncFile(const fs::path& file, std::error_code& error) {
    beforeFileOperation("sync", file);
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || ::fsync(descriptor) != 0) error = {errno, std::generic_category()};
    if (descriptor >= 0) ::close(descriptor);
}

/// The name that a damaged store is kept under: the first free one, or one that names this very file already, as a
/// run cut short after keeping it leaves.
fs::path asideName(const fs::path& file) {
    std::error_code error;
    for (int number = 1;; ++number) {
        const fs::path aside = withEnding(file, fmt::format(".damaged-{}", number));
        if (!fs::exists(aside, error) || fs::equivalent(file, aside, error)) return aside;
    }
}

/// Moves the journal of a damaged store beside the name it is kept under, so that it cannot meet the next store.
void moveJournal(const fs::path& file, const fs::path& aside) {
    const fs::path journal = withEnding(file, "-journal");
    std::error_code error;
    if (!fs::exists(journal, error)) return;
    renameFile(journal, withEnding(aside, "-journal"), error);
    if (error) throw PreferencesUnreadable(fmt::format("its journal could not be set aside: {}", error.message()));
}

/// Keeps a damaged store under a name of its own, as a second link to it or else a copy, and leaves it in its place
/// until a whole one takes that in one step.
fs::path keepAside(const fs::path& file) {
    const fs::path aside = asideName(file);
    std::error_code error;
    if (!fs::exists(aside, error)) {
        beforeFileOperation(fmt::format("link as {}", aside.filename().string()), file);
        fs::create_hard_link(file, aside, error);
        if (error) {
            error.clear();
            beforeFileOperation(fmt::format("copy to {}", aside.filename().string()), file);
            fs::copy_file(file, aside, error);
        }
        if (error) {
            throw PreferencesUnreadable(fmt::format("it is damaged and could not be set aside: {}", error.message()));
        }
    }
    moveJournal(file, aside);
    return aside;
}

/// Renames a damaged store that nothing takes the place of, its journal first. `file` may be the store's good copy,
/// which is kept under the store's own names for damaged ones.
fs::path setAside(const fs::path& file, const fs::path& store) {
    const fs::path aside = asideName(store);
    moveJournal(file, aside);
    std::error_code error;
    if (fs::exists(aside, error) && fs::equivalent(file, aside, error)) {
        removeFile(file);  // Kept already by a run cut short; renaming it over itself would leave it.
    } else {
        renameFile(file, aside, error);
    }
    if (error) {
        throw PreferencesUnreadable(fmt::format("it is damaged and could not be set aside: {}", error.message()));
    }
    return aside;
}

std::string modifiedAt(const fs::path& file) {
    std::error_code error;
    const auto time = fs::last_write_time(file, error);
    if (error) return "an unknown time";
    const auto utc = std::chrono::file_clock::to_sys(time);
    return fmt::format("{:%Y-%m-%d %H:%M} UTC", std::chrono::time_point_cast<std::chrono::seconds>(utc));
}

/// A whole copy of the last good copy, made beside the store as `fresh`, or nothing when there is none to make.
/// `damaged` is set when the good copy is damaged too.
std::optional<Reading> copyGood(const fs::path& good, const fs::path& fresh, bool& damaged) {
    std::error_code error;
    removeFile(withEnding(fresh, "-journal"));  // Left by a run that was cut short, it would spoil the copy.
    if (!fs::exists(good, error)) return std::nullopt;
    beforeFileOperation(fmt::format("copy to {}", fresh.filename().string()), good);
    fs::copy_file(good, fresh, fs::copy_options::overwrite_existing, error);
    if (!error) syncFile(fresh, error);
    if (error) {
        logError(fmt::format("Could not copy {}: {}", good.string(), error.message()));
        return std::nullopt;
    }
    try {
        Reading copy = readAll(fresh);  // A copy that takes no writes is set aside when it is next read.
        if (copy.hollow) throw DatabaseError(SQLITE_CORRUPT);
        return copy;
    } catch (const DatabaseError& problem) {
        if (!problem.isDamage()) throw PreferencesUnreadable(problem.what());
        damaged = true;
        return std::nullopt;
    }
}

Stored readStore(const fs::path& file);

/// Puts a whole store that a run cut short left under the name it was made under in the place of `file`, in one step,
/// having kept a damaged `file` aside. Made to take that place, it is newer than the good copy. False when there is
/// none whole.
bool finishNewStore(const fs::path& file, bool damaged) {
    const fs::path fresh = withEnding(file, ".new");
    std::error_code error;
    if (!fs::exists(fresh, error)) return false;
    try {
        if (readAll(fresh).hollow) return false;
    } catch (const DatabaseError& problem) {
        if (!problem.isDamage()) throw PreferencesUnreadable(problem.what());
        return false;
    }
    const std::string lost =
        damaged ? fmt::format("The preferences were damaged and have been set aside as {}", keepAside(file).string())
                : fmt::format("The preferences were missing from {}", file.string());
    renameFile(fresh, file, error);
    if (error) throw PreferencesUnreadable(error.message());
    logWarning(fmt::format("{}; {}, made to take their place, does", lost, fresh.string()));
    return true;
}

/// Puts a whole store made to take the place of a damaged or missing one, or else a copy of the last good copy, in its
/// place in one step, having kept the damaged one aside; else sets the store aside, so that it starts empty.
Stored replaceDamaged(const fs::path& file) {
    const fs::path good = goodPreferenceCopy(file);
    const fs::path fresh = withEnding(file, ".new");
    std::error_code error;
    const bool present = fs::exists(file, error);
    if (present && finishNewStore(file, true)) return readStore(file);
    bool goodDamaged = false;
    std::optional<Reading> copy = copyGood(good, fresh, goodDamaged);

    if (copy) {
        const std::string damaged = present ? fmt::format("The preferences were damaged and have been set aside as {}",
                                                          keepAside(file).string())
                                            : fmt::format("The preferences were missing from {}", file.string());
        renameFile(fresh, file, error);
        if (error) {
            throw PreferencesUnreadable(fmt::format("the good copy could not take its place: {}", error.message()));
        }
        logWarning(fmt::format("{}; the last good copy, {} of {}, takes their place", damaged, good.string(),
                               modifiedAt(good)));
        return {std::move(copy->values), copy->mark};
    }

    removeFile(fresh);
    const std::string damaged = present ? fmt::format("The preferences were damaged and have been set aside as {}",
                                                      setAside(file, file).string())
                                        : fmt::format("The preferences were missing from {}", file.string());
    if (goodDamaged) {
        // Left in place, it would be tried at every start.
        setAside(good, file);
        logWarning(
            fmt::format("{}; the last good copy, {}, is damaged too, so they start empty", damaged, good.string()));
    } else {
        logWarning(fmt::format("{}; with no good copy to take their place, they start empty", damaged));
    }
    return {};
}

/// Writes all that a store is to hold into a new store beside it, and gives the new one's mark. Throws, leaving nothing
/// beside it, when it could not.
PreferenceFileMark writeNewStore(const fs::path& file, const PreferenceChanges& all) {
    const fs::path fresh = withEnding(file, ".new");
    removeFile(withEnding(fresh, "-journal"));  // Left by a run that was cut short, it would spoil the new one.
    removeFile(fresh);
    try {
        return writePreferenceFile(fresh, all);
    } catch (const std::runtime_error&) {
        removeFile(fresh);
        throw;
    }
}

/// Puts the store that `writeNewStore` made in the place of the old one in one step, having kept the old one aside,
/// and gives where that is kept.
fs::path putNewStoreInPlace(const fs::path& file) {
    const fs::path aside = keepAside(file);
    std::error_code error;
    renameFile(withEnding(file, ".new"), file, error);
    if (error) throw PreferencesUnreadable(fmt::format("the new store could not take its place: {}", error.message()));
    return aside;
}

/// Writes what a store that takes no writes held into a new store, and puts that in its place in one step, keeping the
/// old one aside. The mark is the new store's, or none when it could not be made.
std::optional<PreferenceFileMark> moveToNewStore(const fs::path& file, const PreferenceMap& values) {
    PreferenceChanges all;
    for (const auto& [key, value] : values) all.emplace(key, value);
    PreferenceFileMark mark;
    try {
        mark = writeNewStore(file, all);
    } catch (const std::runtime_error& problem) {
        logError(fmt::format("Could not save {}: {}", withEnding(file, ".new").string(), problem.what()));
        return std::nullopt;
    }
    const fs::path aside = putNewStoreInPlace(file);
    logWarning(
        fmt::format("The preferences took no writes and have been set aside as {}; what they held goes on in a "
                    "new store",
                    aside.string()));
    return mark;
}

/// A store that is not there is new, or was deleted with its folder to start afresh, unless something lies beside it.
/// A run cut short while a new store took the place of another may have left that, whole, under the name it was made
/// under; else a good copy shows that the store was lost, and the copy takes its place.
Stored readMissing(const fs::path& file) {
    // A journal left by a save that was cut short belongs to the store that is gone: SQLite would play it back into
    // whatever takes its place.
    removeFile(withEnding(file, "-journal"));
    if (finishNewStore(file, false)) return readStore(file);
    std::error_code error;
    if (!fs::exists(goodPreferenceCopy(file), error)) return {};
    return replaceDamaged(file);
}

Stored readStore(const fs::path& file) {
    std::error_code error;
    const bool present = fs::exists(file, error);
    if (error) throw PreferencesUnreadable(error.message());
    if (!present) return readMissing(file);

    try {
        Reading reading = readAll(file);
        // Without its table, it is new, and the first day's; or its data never reached the disk, which the good copy
        // beside it shows, since that is only kept of a store that has its table.
        if (reading.hollow && fs::exists(goodPreferenceCopy(file), error)) return replaceDamaged(file);
        if (reading.refused) {
            if (const auto mark = moveToNewStore(file, reading.values)) reading.mark = *mark;
        }
        return {std::move(reading.values), reading.mark};
    } catch (const DatabaseError& problem) {
        const bool refusedWrites = problem.code == SQLITE_READONLY && mayWrite(file);
        if (!problem.isDamage() && !refusedWrites) throw PreferencesUnreadable(problem.what());
    }
    return replaceDamaged(file);
}

/// How a store differs from the one that bore the mark `expected`.
std::string difference(const PreferenceFileMark& expected, const PreferenceFileMark& found) {
    if (found.device != expected.device || found.inode != expected.inode) return "another file has taken its place";
    if (!found.hasTable) return found.changes == 0 ? "it was emptied" : "it has lost its preferences table";
    return "something else has changed it";
}

}  // namespace

PreferenceMap readPreferenceFile(const fs::path& file, std::optional<PreferenceFileMark>* mark) {
    Stored stored = readStore(file);
    if (mark) *mark = stored.mark;
    return std::move(stored.values);
}

PreferenceFileMark writePreferenceFile(const fs::path& file, const PreferenceChanges& changes,
                                       const std::optional<PreferenceFileMark>& expected) {
    if (const DiskFault fault = simulatedDiskFault(); fault != DiskFault::None) {
        throw DatabaseError(fault == DiskFault::Full ? SQLITE_FULL : SQLITE_READONLY);
    }
    std::error_code error;
    if (expected && !fs::exists(file, error)) throw PreferenceFileChanged("it was removed");
    try {
        Database database(file, writeWaitMilliseconds);
        if (expected) {
            const PreferenceFileMark found = database.mark(file);
            if (found != *expected) throw PreferenceFileChanged(difference(*expected, found));
        }
        // Damage that the changes do not meet, or a save of none, would be left for the next start to find, which puts
        // the good copy in its place, without what this run saved.
        if (!database.passes("PRAGMA integrity_check(1)")) throw DatabaseError(SQLITE_CORRUPT);
        database.makeTable();
        const Statement put = database.prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        const Statement erase = database.prepare("DELETE FROM preferences WHERE key = ?");

        for (const auto& [key, value] : changes) {
            sqlite3_stmt* statement = value ? put.get() : erase.get();
            bindValue(statement, 1, key);
            if (value) std::visit([&](const auto& content) { bindValue(statement, 2, content); }, *value);
            check(sqlite3_step(statement));
            check(sqlite3_reset(statement));
        }
        database.run("COMMIT");
        database.run("BEGIN");
        return database.mark(file);
    } catch (const DatabaseError& problem) {
        // What was read was whole, so something has damaged it where it stands since, or put a damaged file in its
        // place.
        if (!expected || !problem.isDamage()) throw;
        throw PreferenceFileChanged(fmt::format("it is damaged: {}", problem.what()));
    }
}

PreferenceFileMark rewritePreferenceFile(const fs::path& file, const PreferenceChanges& everything) {
    try {
        return writePreferenceFile(file, everything);
    } catch (const DatabaseError& problem) {
        if (!problem.isDamage()) throw;
    }
    const PreferenceFileMark mark = writeNewStore(file, everything);
    const fs::path aside = putNewStoreInPlace(file);
    logWarning(fmt::format("{} was damaged and has been set aside as {}; all that it is to hold goes on in a new store",
                           file.string(), aside.string()));
    return mark;
}

bool bearsPreferenceFileMark(const fs::path& file, const PreferenceFileMark& expected) {
    std::error_code error;
    if (!fs::exists(file, error)) return false;
    try {
        Database database(file, writeWaitMilliseconds, false);
        return database.mark(file) == expected && database.passes("PRAGMA integrity_check(1)");
    } catch (const DatabaseError& problem) {
        // Held by another, it may be written once it is let go; damaged, it is not the store that was read.
        return !problem.isDamage();
    }
}

fs::path goodPreferenceCopy(const fs::path& file) {
    return withEnding(file, ".good");
}

bool keepGoodPreferenceCopy(const fs::path& file, const std::optional<PreferenceFileMark>& expected) {
    const fs::path good = goodPreferenceCopy(file);
    const fs::path fresh = withEnding(good, ".new");
    std::error_code error;
    if (!fs::exists(file, error)) return false;
    removeFile(withEnding(fresh, "-journal"));  // Left by a copy that was cut short, it would spoil the next.
    removeFile(fresh);
    try {
        if (simulatedDiskFault() != DiskFault::None) throw DatabaseError(SQLITE_FULL);
        Database database(file, writeWaitMilliseconds, false);
        if (!database.passes("PRAGMA integrity_check(1)")) throw DatabaseError(SQLITE_CORRUPT);
        const PreferenceFileMark mark = database.mark(file);
        if (!mark.hasTable) {  // Emptied, it would stand in the good copy's place for nothing.
            logInfo(fmt::format("Kept no good copy of {} this time: it holds no preferences table", file.string()));
            return false;
        }
        if (expected && mark != *expected) {  // It may hold less than what was read.
            logInfo(fmt::format("Kept no good copy of {} this time: {}", file.string(), difference(*expected, mark)));
            return false;
        }
        database.copyTo(fresh);
    } catch (const DatabaseError& problem) {
        logInfo(fmt::format("Kept no good copy of {} this time: {}", file.string(), problem.what()));
        removeFile(fresh);
        return false;
    }
    renameFile(fresh, good, error);
    if (error) logInfo(fmt::format("Kept no good copy of {} this time: {}", file.string(), error.message()));
    return !error;
}

}  // namespace engine
