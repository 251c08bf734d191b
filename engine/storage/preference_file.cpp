#include "engine/storage/preference_file.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int lockWaitMilliseconds = 2000;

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

/// An open store. Closing it rolls back a transaction that was not committed.
class Database {
public:
    explicit Database(const fs::path& file) {
        sqlite3* connection = nullptr;
        const int code = sqlite3_open(file.c_str(), &connection);
        connection_.reset(connection);
        check(code);
        sqlite3_busy_timeout(connection, lockWaitMilliseconds);
        run("BEGIN; CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }

    void run(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    /// SQLite reads, but will not write, a file whose header names a newer way of writing it.
    bool refusesWrites() { return sqlite3_db_readonly(connection_.get(), "main") == 1; }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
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

/// A store that reads but takes no writes, though the file may be written, is damaged in its header. `refused` says so.
PreferenceMap readAll(const fs::path& file, bool& refused) {
    Database database(file);

    const Statement health = database.prepare("PRAGMA quick_check(1)");
    check(sqlite3_step(health.get()));
    if (textColumn(health.get(), 0) != "ok") throw DatabaseError(SQLITE_CORRUPT);

    PreferenceMap values;
    const Statement rows = database.prepare("SELECT key, value FROM preferences");
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        values.emplace(textColumn(rows.get(), 0), valueColumn(rows.get(), 1));
    }
    refused = database.refusesWrites() && mayWrite(file);
    return values;
}

bool setAside(const fs::path& file) {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }

    fs::rename(file, aside, error);
    if (error) {
        logError(fmt::format("Could not set the damaged {} aside: {}", file.string(), error.message()));
        return false;
    }
    logWarning(fmt::format("The preferences were damaged and have been set aside as {}", aside));
    return true;
}

/// Sets the store aside and writes what it held into a new one in its place.
void moveToNewStore(const fs::path& file, const PreferenceMap& values) {
    if (!setAside(file)) return;
    PreferenceChanges all;
    for (const auto& [key, value] : values) all.emplace(key, value);
    try {
        writePreferenceFile(file, all);
    } catch (const std::runtime_error& error) {
        logError(fmt::format("Could not save {}: {}", file.string(), error.what()));
    }
}

}  // namespace

PreferenceMap readPreferenceFile(const fs::path& file) {
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return {};

    try {
        bool refused = false;
        PreferenceMap values = readAll(file, refused);
        if (refused) moveToNewStore(file, values);
        return values;
    } catch (const DatabaseError& error) {
        if (error.isDamage() || (error.code == SQLITE_READONLY && mayWrite(file))) {
            setAside(file);
        } else {
            logError(fmt::format("Could not read {}: {}", file.string(), error.what()));
        }
        return {};
    }
}

void writePreferenceFile(const fs::path& file, const PreferenceChanges& changes) {
    if (const DiskFault fault = simulatedDiskFault(); fault != DiskFault::None) {
        throw DatabaseError(fault == DiskFault::Full ? SQLITE_FULL : SQLITE_READONLY);
    }
    Database database(file);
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

}  // namespace engine
