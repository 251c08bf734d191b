#include "engine/storage/preference_file.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <memory>

#include "engine/platform/log.h"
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
    const int code = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    Connection owned(connection, sqlite3_close);
    check(code);
    return owned;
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
};

Reading readAll(const fs::path& file) {
    Database database(file, readWaitMilliseconds);
    // The whole check, since the quick one passes keys stored out of order, and a store whose keys cannot be found
    // takes a change as a second row that the next reading never sees. The store is small.
    if (!database.passes("PRAGMA integrity_check(1)")) throw DatabaseError(SQLITE_CORRUPT);

    Reading reading;
    reading.refused = database.refusesWrites() && mayWrite(file);
    reading.hollow = !database.hasTable();
    if (reading.hollow) return reading;
    const Statement rows = database.prepare("SELECT key, value FROM preferences");
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        reading.values.emplace(textColumn(rows.get(), 0), valueColumn(rows.get(), 1));
    }
    return reading;
}

fs::path withEnding(const fs::path& file, std::string_view ending) {
    return fs::path(file.string() + std::string(ending));
}

/// Renames a damaged store, and the journal that belongs to it, so that the journal cannot meet the next store.
fs::path setAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = withEnding(file, fmt::format(".damaged-{}", number));
    }

    fs::rename(file, aside, error);
    if (error) {
        throw PreferencesUnreadable(fmt::format("it is damaged and could not be set aside: {}", error.message()));
    }
    if (fs::exists(withEnding(file, "-journal"), error)) {
        fs::rename(withEnding(file, "-journal"), withEnding(aside, "-journal"), error);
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

/// Puts the last good copy in place of a damaged store, or nothing.
PreferenceMap replaceDamaged(const fs::path& file) {
    const fs::path good = goodPreferenceCopy(file);
    const fs::path fresh = withEnding(file, ".new");
    std::error_code error;
    fs::remove(withEnding(fresh, "-journal"), error);  // Left by a run that was cut short, it would spoil the copy.
    const bool kept = fs::exists(good, error);
    if (kept) fs::copy_file(good, fresh, fs::copy_options::overwrite_existing, error);

    const fs::path aside = setAside(file);
    const std::string damaged =
        fmt::format("The preferences were damaged and have been set aside as {}", aside.string());
    if (!kept || error) {
        if (error) logError(fmt::format("Could not copy {}: {}", good.string(), error.message()));
        logWarning(fmt::format("{}; with no good copy to take their place, they start empty", damaged));
        return {};
    }

    fs::rename(fresh, file, error);
    if (error) throw PreferencesUnreadable(fmt::format("the good copy could not take its place: {}", error.message()));
    try {
        Reading copy = readAll(file);  // A copy that takes no writes is set aside when it is next read.
        if (copy.hollow) throw DatabaseError(SQLITE_CORRUPT);
        logWarning(fmt::format("{}; the last good copy, {} of {}, takes their place", damaged, good.string(),
                               modifiedAt(good)));
        return std::move(copy.values);
    } catch (const DatabaseError& problem) {
        if (!problem.isDamage()) throw PreferencesUnreadable(problem.what());
        setAside(file);
        logWarning(
            fmt::format("{}; the last good copy, {}, is damaged too, so they start empty", damaged, good.string()));
        return {};
    }
}

/// Writes what a store that takes no writes held into a new store, and puts that in its place.
void moveToNewStore(const fs::path& file, const PreferenceMap& values) {
    const fs::path fresh = withEnding(file, ".new");
    std::error_code error;
    fs::remove(withEnding(fresh, "-journal"), error);  // Left by a run that was cut short, it would spoil the new one.
    fs::remove(fresh, error);
    PreferenceChanges all;
    for (const auto& [key, value] : values) all.emplace(key, value);
    try {
        writePreferenceFile(fresh, all);
    } catch (const std::runtime_error& problem) {
        logError(fmt::format("Could not save {}: {}", fresh.string(), problem.what()));
        fs::remove(fresh, error);
        return;
    }
    const fs::path aside = setAside(file);
    fs::rename(fresh, file, error);
    if (error) throw PreferencesUnreadable(fmt::format("the new store could not take its place: {}", error.message()));
    logWarning(
        fmt::format("The preferences took no writes and have been set aside as {}; what they held goes on in a "
                    "new store",
                    aside.string()));
}

}  // namespace

PreferenceMap readPreferenceFile(const fs::path& file) {
    std::error_code error;
    const bool present = fs::exists(file, error);
    if (error) throw PreferencesUnreadable(error.message());
    if (!present) return {};

    try {
        Reading reading = readAll(file);
        // Without its table, it is new, and the first day's; or its data never reached the disk, which the good copy
        // beside it shows, since that is only kept of a store that has its table.
        if (reading.hollow && fs::exists(goodPreferenceCopy(file), error)) return replaceDamaged(file);
        if (reading.refused) moveToNewStore(file, reading.values);
        return std::move(reading.values);
    } catch (const DatabaseError& problem) {
        const bool refusedWrites = problem.code == SQLITE_READONLY && mayWrite(file);
        if (!problem.isDamage() && !refusedWrites) throw PreferencesUnreadable(problem.what());
    }
    return replaceDamaged(file);
}

void writePreferenceFile(const fs::path& file, const PreferenceChanges& changes) {
    if (const DiskFault fault = simulatedDiskFault(); fault != DiskFault::None) {
        throw DatabaseError(fault == DiskFault::Full ? SQLITE_FULL : SQLITE_READONLY);
    }
    Database database(file, writeWaitMilliseconds);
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
}

fs::path goodPreferenceCopy(const fs::path& file) {
    return withEnding(file, ".good");
}

bool keepGoodPreferenceCopy(const fs::path& file) {
    const fs::path good = goodPreferenceCopy(file);
    const fs::path fresh = withEnding(good, ".new");
    std::error_code error;
    if (!fs::exists(file, error)) return false;
    fs::remove(withEnding(fresh, "-journal"), error);  // Left by a copy that was cut short, it would spoil the next.
    fs::remove(fresh, error);
    try {
        if (simulatedDiskFault() != DiskFault::None) throw DatabaseError(SQLITE_FULL);
        Database database(file, writeWaitMilliseconds, false);
        if (!database.passes("PRAGMA integrity_check(1)")) throw DatabaseError(SQLITE_CORRUPT);
        if (!database.hasTable()) {  // Emptied, it would stand in the good copy's place for nothing.
            logInfo(fmt::format("Kept no good copy of {} this time: it holds no preferences table", file.string()));
            return false;
        }
        database.copyTo(fresh);
    } catch (const DatabaseError& problem) {
        logInfo(fmt::format("Kept no good copy of {} this time: {}", file.string(), problem.what()));
        fs::remove(fresh, error);
        return false;
    }
    fs::rename(fresh, good, error);
    if (error) logInfo(fmt::format("Kept no good copy of {} this time: {}", file.string(), error.message()));
    return !error;
}

}  // namespace engine
