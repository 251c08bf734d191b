#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/storage/file_operations.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"
#include "tests/support/captured_log.h"
#include "tests/support/folders.h"

namespace engine {
namespace {

/// While one lives, no file can grow past a few bytes.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit tiny{16, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_;
    rlimit limit_{};
};

class Storage : public testing::Test {
protected:
    ~Storage() override { Preferences::close(); }

    /// Waits up to `seconds` for the store on disk to be as given, which it must reach by itself, as frames go by.
    bool reaches(const PreferenceMap& wanted, double seconds) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (readPreferenceFile(store) != wanted) {
            Preferences::catchUp();  // As the engine does each frame.
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    test::CapturedLog log;
    TemporaryFolder folder;
    std::filesystem::path store = folder.path() / "preferences.db";
};

TEST_F(Storage, PreferencesKeepTheirKindAndValueAcrossRuns) {
    const std::string awkward("it's \0 12", 9);
    Preferences::open(store);
    Preferences::setInt("int", -7);
    Preferences::setFloat("whole float", 2);
    Preferences::setFloat("tenth", 0.1f);
    Preferences::setString("digits", "12");
    Preferences::setString("'; DROP TABLE preferences; --", awkward);
    Preferences::setInt("gone", 1);
    Preferences::flush();
    Preferences::deleteKey("gone");

    Preferences::open(store);
    EXPECT_EQ(Preferences::getInt("int"), -7);
    EXPECT_EQ(Preferences::getFloat("whole float"), 2);
    EXPECT_EQ(Preferences::getInt("whole float", 5), 5);
    EXPECT_EQ(Preferences::getFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::getString("digits"), "12");
    EXPECT_EQ(Preferences::getString("'; DROP TABLE preferences; --"), awkward);
    EXPECT_FALSE(Preferences::hasKey("gone"));

    Preferences::deleteAll();
    Preferences::open(store);
    EXPECT_FALSE(Preferences::hasKey("int"));
}

TEST_F(Storage, PreferencesReachTheDiskByThemselves) {
    Preferences::open(store);
    Preferences::setInt("medals", 3);

    for (int tries = 0; tries < 200 && readPreferenceFile(store).empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(readPreferenceFile(store), (PreferenceMap{{"medals", 3}}));
}

TEST_F(Storage, ADamagedStoreIsSetAsideAndANewOneWorks) {
    const std::string rubbish(4096, 'x');
    writeTextFile(store, rubbish);

    Preferences::open(store);
    EXPECT_TRUE(log.hasWarning("set aside"));
    EXPECT_EQ(readTextFile(store.string() + ".damaged-1"), rubbish);

    Preferences::setInt("medals", 3);
    Preferences::open(store);
    EXPECT_EQ(Preferences::getInt("medals"), 3);
}

TEST_F(Storage, ADamagedStoreGivesWayToItsLastGoodCopy) {
    Preferences::open(store);
    Preferences::setInt("Square_Int_4_5", 1);
    Preferences::close();
    Preferences::open(store);  // A good copy is kept once a run, of the store as it was read.
    Preferences::setInt("Square_Int_4_5", 2);
    Preferences::setString("BeadsGallery0", "<Undefined/>");
    Preferences::close();

    const std::string rubbish(4096, 'x');
    writeTextFile(store, rubbish);
    Preferences::open(store);
    EXPECT_TRUE(log.hasWarning("set aside as " + store.string() + ".damaged-1; the last good copy, " + store.string() +
                               ".good of "));
    EXPECT_EQ(readTextFile(store.string() + ".damaged-1"), rubbish);
    EXPECT_EQ(Preferences::getInt("Square_Int_4_5"), 1);  // Only the last run's changes are lost.
    EXPECT_FALSE(Preferences::hasKey("BeadsGallery0"));
    Preferences::close();
    EXPECT_EQ(readPreferenceFile(store), (PreferenceMap{{"Square_Int_4_5", 1}}));

    writeTextFile(store, rubbish);
    writeTextFile(goodPreferenceCopy(store), rubbish);
    Preferences::open(store);
    EXPECT_TRUE(log.hasWarning("is damaged too, so they start empty"));
    EXPECT_FALSE(Preferences::hasKey("Square_Int_4_5"));
    EXPECT_TRUE(std::filesystem::exists(store.string() + ".damaged-3"));
}

/// Changes a store as another program would.
void execute(const std::filesystem::path& file, const char* sql) {
    sqlite3* connection = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
}

/// A store that opens without its table, as one left so by another program would.
void dropTable(const std::filesystem::path& file) {
    execute(file, "DROP TABLE preferences");
}

// A file of 0 bytes is what a file system can leave of a store whose data never reached the disk. Beside a good copy,
// such a store is no new one: the copy takes its place, and it never takes the copy's.
TEST_F(Storage, AnEmptiedStoreGivesWayToItsLastGoodCopyAndNeverTakesItsPlace) {
    const std::pair<std::string, std::function<void(const std::filesystem::path&)>> damages[] = {
        {"of 0 bytes", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); }},
        {"without its table", dropTable},
    };
    const PreferenceMap made{{"Square_Int_4_5", 1}, {"Garage.Brolf", "0;2;1;0;"}, {"StarsCollected", 40}};
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        const auto store = folder.path() / damage / "preferences.db";
        const auto good = goodPreferenceCopy(store);
        std::filesystem::create_directory(store.parent_path());
        Preferences::open(store);
        Preferences::setInt("Square_Int_4_5", 1);
        Preferences::setString("Garage.Brolf", "0;2;1;0;");
        Preferences::setInt("StarsCollected", 40);
        Preferences::close();
        ASSERT_TRUE(keepGoodPreferenceCopy(store));

        make(store);
        EXPECT_FALSE(keepGoodPreferenceCopy(store));
        EXPECT_TRUE(log.hasInfo("Kept no good copy of " + store.string() + " this time: it holds no preferences"));
        EXPECT_EQ(readPreferenceFile(good), made);

        for (int start = 0; start < 2; ++start) {  // On each, the city is opened, and left as it showed.
            Preferences::open(store);
            const int cell = Preferences::getInt("Square_Int_4_5", -1);
            EXPECT_EQ(cell, 1);
            Preferences::setInt("Square_Int_4_5", cell);
            Preferences::close();
        }
        EXPECT_TRUE(log.hasWarning("The preferences were damaged and have been set aside as " + store.string() +
                                   ".damaged-1; the last good copy, " + good.string() + " of "));
        EXPECT_FALSE(std::filesystem::exists(store.string() + ".damaged-2"));
        EXPECT_EQ(readPreferenceFile(store), made);
        EXPECT_EQ(readPreferenceFile(good), made);
        log.clear();
    }
}

/// Leaves beside `file` the journal of a save that was killed as it began to write the store, and removes the store,
/// as something outside the app may: the journal holds pages of a store that is gone.
void leaveJournalOfLostStore(const std::filesystem::path& file) {
    PreferenceChanges lost, changed;
    for (int i = 0; i < 100; ++i) {
        lost.emplace(fmt::format("Lost_{}", i), std::string(100, 'x'));
        changed.emplace(fmt::format("Lost_{}", i), std::string(100, 'y'));
    }
    writePreferenceFile(file, lost);
    const pid_t child = ::fork();
    if (child == 0) {
        setFileOperationHook([&](std::string_view operation, const std::filesystem::path& written) {
            if (operation == "write" && written == file) ::kill(::getpid(), SIGKILL);
        });
        writePreferenceFile(file, changed);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-journal"));
    std::filesystem::remove(file);
}

// A run cut short while a store took the place of another may leave no store, and what is to take its place beside it.
// A deleted folder takes its good copy with it, so a store missing beside one was lost, and is no first day.
TEST_F(Storage, AStoreMissingOrDamagedBesideWhatWasToTakeItsPlaceIsTakenFromThatAndNoFirstDay) {
    namespace fs = std::filesystem;
    const PreferenceMap good{{"Square_Int_4_5", 1}, {"StarsCollected", 40}};
    const PreferenceMap made{{"Square_Int_4_5", 1}, {"StarsCollected", 43}, {"Garage.Brolf", "0;2;1;0;"}};
    struct Case {
        const char* left;
        std::optional<PreferenceMap> fresh;  ///< What `.new` holds; an empty map makes it 0 bytes.
        bool hasGood;
        PreferenceMap expected;
        const char* warning;
        bool journal =
            false;  ///< A journal of the lost store lies beside it, which is not to spoil what takes its place.
        bool damaged = false;  ///< The store is there, but damaged, and is to be kept aside.
    };
    const Case cases[] = {
        {"a whole new store and a good copy", made, true, made, ".new, made to take their place, does"},
        {"a whole new store and a journal", made, false, made, ".new, made to take their place, does", true},
        {"a good copy and a journal", std::nullopt, true, good, ".good of ", true},
        {"a whole new store alone", made, false, made, ".new, made to take their place, does"},
        {"a new store of 0 bytes and a good copy", PreferenceMap{}, true, good, ".good of "},
        {"a good copy alone", std::nullopt, true, good, ".good of "},
        {"nothing", std::nullopt, false, {}, nullptr},
        {"a damaged store, a whole new store and a good copy", made, true, made, ".new, made to take their place, does",
         false, true},
        {"a damaged store, a new store of 0 bytes and a good copy", PreferenceMap{}, true, good, ".good of ", false,
         true},
    };
    for (const Case& left : cases) {
        SCOPED_TRACE(left.left);
        const auto store = folder.path() / left.left / "preferences.db";
        fs::create_directory(store.parent_path());
        if (left.journal) leaveJournalOfLostStore(store);
        if (left.damaged) writeTextFile(store, std::string(4096, 'x'));
        if (left.hasGood) writePreferenceFile(goodPreferenceCopy(store), {good.begin(), good.end()});
        if (left.fresh && left.fresh->empty()) writeTextFile(store.string() + ".new", "");
        if (left.fresh && !left.fresh->empty())
            writePreferenceFile(store.string() + ".new", {made.begin(), made.end()});

        const auto found = left.expected.find("StarsCollected");
        const int stars = found == left.expected.end() ? -1 : std::get<int>(found->second);
        for (int start = 0; start < 2; ++start) {  // Each keeps a good copy and saves the music switch.
            Preferences::open(store);
            EXPECT_EQ(Preferences::getInt("StarsCollected", -1), stars) << start;
            Preferences::setInt("music", 1);
            Preferences::close();
        }
        PreferenceMap expected = left.expected;
        expected.emplace("music", 1);
        EXPECT_EQ(readPreferenceFile(store), expected);
        if (left.warning && left.damaged) {
            EXPECT_TRUE(log.hasWarning("The preferences were damaged and have been set aside as " + store.string() +
                                       ".damaged-1"));
            EXPECT_EQ(readTextFile(store.string() + ".damaged-1"), std::string(4096, 'x'));
        }
        if (left.warning) {
            EXPECT_TRUE(left.damaged || log.hasWarning("The preferences were missing from " + store.string()));
            EXPECT_TRUE(log.hasWarning(left.warning));
            EXPECT_EQ(readPreferenceFile(goodPreferenceCopy(store)), expected);
        } else {
            EXPECT_THAT(log.warnings(), testing::IsEmpty());
        }
        log.clear();
    }
}

// Something outside the app may empty, remove or replace the store while the app runs. The app still holds all that
// the store held, and the next save writes all of it, so that the next start finds the child's work whole.
TEST_F(Storage, AStoreChangedUnderTheAppTakesAllItIsToHoldAtTheNextSaveAndIsNoGoodCopyTillThen) {
    namespace fs = std::filesystem;
    const PreferenceMap made{{"Square_Int_4_5", 1}, {"Garage.Brolf", "0;2;1;0;"}, {"StarsCollected", 40}};
    const auto replace = [](const fs::path& file) {
        writePreferenceFile(file.string() + ".other", {{"Other", 1}});
        fs::rename(file.string() + ".other", file);
    };
    const std::tuple<const char*, const char*, std::function<void(const fs::path&)>, PreferenceMap> damages[] = {
        {"emptied", "it was emptied", [](const fs::path& file) { fs::resize_file(file, 0); }, {}},
        {"removed", "it was removed", [](const fs::path& file) { fs::remove(file); }, {}},
        {"replaced", "another file has taken its place", replace, {{"Other", 1}}},
        {"without its table", "it has lost its preferences table", dropTable, {}},
        {"thinned",
         "something else has changed it",
         [](const fs::path& file) { execute(file, "DELETE FROM preferences WHERE key != 'StarsCollected'"); },
         {}},
        {"replaced by a damaged file",
         "it is damaged: file is not a database",
         [](const fs::path& file) {
             writeTextFile(file.string() + ".other", std::string(4096, 'x'));
             fs::rename(file.string() + ".other", file);
         },
         {}},
    };
    for (const auto& [damage, reason, make, extra] : damages) {
        for (const bool changed : {true, false}) {  // A save that a tap starts, or the one on pausing.
            SCOPED_TRACE(fmt::format("{}, {}", damage, changed ? "with a change" : "with no change"));
            const auto store = folder.path() / fmt::format("{} {}", damage, changed) / "preferences.db";
            const auto good = goodPreferenceCopy(store);
            fs::create_directory(store.parent_path());
            writePreferenceFile(store, {made.begin(), made.end()});
            Preferences::open(store);
            for (int tries = 0; tries < 200 && !fs::exists(good); ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            std::optional<PreferenceFileMark> read;
            ASSERT_EQ(readPreferenceFile(store, &read), made);

            make(store);
            EXPECT_FALSE(keepGoodPreferenceCopy(store, read));  // It may hold less than the store that was read.
            EXPECT_EQ(readPreferenceFile(good), made);
            if (changed) Preferences::setInt("StarsCollected", 41);
            EXPECT_TRUE(Preferences::flush());
            EXPECT_TRUE(log.hasWarning(store.string() + " is not the store that was read: " + reason +
                                       ". All that it is to hold is written to it again"));
            PreferenceMap expected = made;
            if (changed) expected.insert_or_assign("StarsCollected", 41);
            expected.insert(extra.begin(), extra.end());
            EXPECT_EQ(readPreferenceFile(store), expected);
            // A damaged file cannot take a write: it is kept as it was, and a new store takes its place.
            EXPECT_EQ(fs::exists(store.string() + ".damaged-1"),
                      std::string_view(damage).find("damaged") != std::string_view::npos);

            Preferences::setInt("Square_Int_4_5", 2);  // Once written whole, it is the store that was read again.
            EXPECT_TRUE(Preferences::flush());
            Preferences::open(store);
            EXPECT_EQ(Preferences::getInt("Square_Int_4_5"), 2);
            Preferences::close();
            expected.insert_or_assign("Square_Int_4_5", 2);
            EXPECT_EQ(readPreferenceFile(good), expected);
            EXPECT_EQ(
                std::ranges::count_if(log.warnings(),
                                      [](const std::string& said) { return said.find("not the store") != said.npos; }),
                1);
            log.clear();
        }
    }
}

// Bytes written over inside the store, its header and its list of tables left as they were, damage it where it
// stands: the same file, bearing the same count of changes. The next save, a tap's or a pause's, writes all the app
// holds to a new store, as it does when a damaged file is put in the store's place.
TEST_F(Storage, AStoreDamagedInPlaceUnderTheAppTakesAllItIsToHoldAtTheNextSave) {
    namespace fs = std::filesystem;
    const PreferenceMap made{{"Square_Int_4_5", 1}, {"Garage.Brolf", "0;2;1;0;"}, {"StarsCollected", 40}};
    for (const bool changed : {true, false}) {  // A save that a tap starts, or the one on pausing.
        SCOPED_TRACE(changed ? "with a change" : "with no change");
        const auto store = folder.path() / fmt::format("{}", changed) / "preferences.db";
        const auto good = goodPreferenceCopy(store);
        fs::create_directory(store.parent_path());
        writePreferenceFile(store, {made.begin(), made.end()});
        Preferences::open(store);
        for (int tries = 0; tries < 200 && !fs::exists(good); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(readPreferenceFile(good), made);
        Preferences::setInt("StarsCollected", 41);
        if (!changed) {
            EXPECT_TRUE(Preferences::flush());  // Saved this run, before the damage.
        }
        {
            std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(4096);  // The second page, where the table of preferences starts.
            file << std::string(4096, 'x');
        }

        EXPECT_TRUE(Preferences::flush());
        EXPECT_TRUE(log.hasWarning(store.string() +
                                   " is not the store that was read: it is damaged: database disk image is malformed. "
                                   "All that it is to hold is written to it again"));
        Preferences::close();
        EXPECT_TRUE(fs::exists(store.string() + ".damaged-1"));
        PreferenceMap expected = made;
        expected.insert_or_assign("StarsCollected", 41);
        EXPECT_EQ(readPreferenceFile(store), expected);
        log.clear();
    }
}

// On the first day the app makes its store, and may be stopped before the store holds anything.
TEST_F(Storage, AStoreWithoutItsTableAndNoGoodCopyIsANewOne) {
    writeTextFile(store, "");
    Preferences::open(store);
    EXPECT_FALSE(Preferences::hasKey("StarsCollected"));
    Preferences::setInt("StarsCollected", 3);
    Preferences::close();
    EXPECT_EQ(readPreferenceFile(store), (PreferenceMap{{"StarsCollected", 3}}));
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(store.string() + ".damaged-1"));
}

TEST_F(Storage, AStoreThatCannotBeOpenedIsNotWrittenAndIsReadOnceItCanBe) {
    std::filesystem::create_directory(store);  // Opening it fails as it would without the right to.
    Preferences::open(store);
    EXPECT_TRUE(log.takeError("Could not read " + store.string()));
    Preferences::setInt("StarsCollected", 3);  // Counted from nothing, while the store held 40.
    Preferences::setString("BeadsGallery0", "<Undefined/>");
    EXPECT_FALSE(Preferences::flush());

    const auto stored = folder.path() / "elsewhere.db";
    writePreferenceFile(stored, {{"StarsCollected", 40}, {"Medals.Gold", 2}});
    test::exchange(stored, store);
    ASSERT_TRUE(reaches({{"StarsCollected", 40}, {"Medals.Gold", 2}, {"BeadsGallery0", "<Undefined/>"}}, 3));
    EXPECT_TRUE(
        log.hasWarning("could be read at last. Changes made meanwhile: 1 saved to it, 1 left out where it holds"));
    EXPECT_EQ(Preferences::getInt("StarsCollected"), 40);
    EXPECT_EQ(Preferences::getInt("Medals.Gold"), 2);
    EXPECT_EQ(Preferences::getString("BeadsGallery0"), "<Undefined/>");
    Preferences::setInt("StarsCollected", 43);
    EXPECT_TRUE(Preferences::flush());
    EXPECT_EQ(readPreferenceFile(store).at("StarsCollected"), PreferenceValue(43));
}

TEST_F(Storage, WhatWasReadBeforeTheStoreOpenedDoesNotWriteOverItAfter) {
    std::filesystem::create_directory(store);
    Preferences::open(store);
    EXPECT_TRUE(log.takeError("Could not read " + store.string()));
    // The city opens on a view that lacks the cells that the store holds.
    EXPECT_EQ(Preferences::getInt("Square_Int_4_5", -1), -1);
    EXPECT_EQ(Preferences::getInt("Square_Int_0_0", -1), -1);
    Preferences::setString("Garage.Car", "0;1;3;");

    const auto stored = folder.path() / "elsewhere.db";
    writePreferenceFile(stored, {{"Square_Int_4_5", 1}});
    test::exchange(stored, store);
    ASSERT_TRUE(reaches({{"Square_Int_4_5", 1}, {"Garage.Car", "0;1;3;"}}, 3));

    // The child leaves the city only after the store has opened, and the city saves the view it was opened on.
    Preferences::setInt("Square_Int_4_5", -1);
    Preferences::setInt("Square_Int_0_0", -1);
    EXPECT_TRUE(Preferences::flush());
    EXPECT_EQ(readPreferenceFile(store),
              (PreferenceMap{{"Square_Int_4_5", 1}, {"Square_Int_0_0", -1}, {"Garage.Car", "0;1;3;"}}));
    EXPECT_TRUE(log.hasWarning("was read before " + store.string() + " could be read"));

    // Opened again, the city finds the stored cell, and what is built on it is saved.
    EXPECT_EQ(Preferences::getInt("Square_Int_4_5", -1), 1);
    Preferences::setInt("Square_Int_4_5", 2);
    EXPECT_TRUE(Preferences::flush());
    EXPECT_EQ(readPreferenceFile(store).at("Square_Int_4_5"), PreferenceValue(2));
}

TEST_F(Storage, EditsMadeBeforeTheStoreOpenedAreMadeAgainOnWhatItHolds) {
    std::filesystem::create_directory(store);
    Preferences::open(store);
    EXPECT_TRUE(log.takeError("Could not read " + store.string()));
    // Stars won and a picture put in front of the others, on a view that holds none of what the store does.
    Preferences::edit([] { Preferences::setInt("StarsCollected", Preferences::getInt("StarsCollected") + 3); });
    Preferences::edit([] {
        const int count = Preferences::getInt("Count");
        for (int k = count; k >= 1; --k) {
            Preferences::setString(fmt::format("Picture{}", k),
                                   Preferences::getString(fmt::format("Picture{}", k - 1)));
        }
        Preferences::setString("Picture0", "boat");
        Preferences::setInt("Count", count + 1);
    });
    EXPECT_EQ(Preferences::getInt("StarsCollected"), 3);
    EXPECT_EQ(Preferences::getString("Picture0"), "boat");
    EXPECT_EQ(Preferences::getInt("Square_Int_4_5", -1), -1);  // The city opens on that view too.
    EXPECT_FALSE(Preferences::flush());

    const auto stored = folder.path() / "elsewhere.db";
    writePreferenceFile(
        stored,
        {{"StarsCollected", 40}, {"Count", 2}, {"Picture0", "sun"}, {"Picture1", "cat"}, {"Square_Int_4_5", 1}});
    test::exchange(stored, store);
    const PreferenceMap both{{"StarsCollected", 43}, {"Count", 3},        {"Picture0", "boat"},
                             {"Picture1", "sun"},    {"Picture2", "cat"}, {"Square_Int_4_5", 1}};
    ASSERT_TRUE(reaches(both, 3));
    EXPECT_TRUE(log.hasInfo("2 edits made meanwhile were made again on what " + store.string() + " holds"));
    EXPECT_EQ(Preferences::getInt("StarsCollected"), 43);
    EXPECT_EQ(Preferences::getString("Picture2"), "cat");

    // What an edit sets is what changed, not what its caller saw: the city's new cell is written, though it read
    // its cells before the store came in, and a plain set from that view still is not.
    Preferences::edit([] { Preferences::setInt("Square_Int_0_0", 3); });
    Preferences::setInt("Square_Int_4_5", -1);
    EXPECT_TRUE(Preferences::flush());
    EXPECT_EQ(readPreferenceFile(store).at("Square_Int_0_0"), PreferenceValue(3));
    EXPECT_EQ(readPreferenceFile(store).at("Square_Int_4_5"), PreferenceValue(1));
    EXPECT_TRUE(log.hasWarning("was read before " + store.string() + " could be read"));

    // One that never came in: what was made is said to be lost when the app ends.
    Preferences::close();
    std::filesystem::remove(store);
    std::filesystem::create_directory(store);
    Preferences::open(store);
    EXPECT_TRUE(log.takeError("Could not read " + store.string()));
    Preferences::edit([] { Preferences::setInt("StarsCollected", Preferences::getInt("StarsCollected") + 3); });
    Preferences::close();
    EXPECT_TRUE(log.takeError("Could not save 1 changes to " + store.string() + ": it could not be read"));
}

TEST_F(Storage, AnEditThatThrowsWhenMadeAgainIsLeftOutWholeAndTheOthersStillAre) {
    std::filesystem::create_directory(store);
    Preferences::open(store);
    EXPECT_TRUE(log.takeError("Could not read " + store.string()));
    const auto addStars = [] { Preferences::setInt("StarsCollected", Preferences::getInt("StarsCollected") + 3); };
    Preferences::edit(addStars);
    // A picture added after the others, which cannot be once it finds the gallery full.
    Preferences::edit([] {
        const int count = Preferences::getInt("Count");
        Preferences::setString(fmt::format("Picture{}", count), "boat");
        Preferences::setInt("Count", count + 1);
        if (count >= 2) throw std::length_error("the gallery is full");
    });
    Preferences::edit(addStars);
    EXPECT_FALSE(Preferences::flush());

    const auto stored = folder.path() / "elsewhere.db";
    writePreferenceFile(stored, {{"StarsCollected", 40}, {"Count", 2}, {"Picture0", "sun"}, {"Picture1", "cat"}});
    test::exchange(stored, store);
    ASSERT_TRUE(reaches({{"StarsCollected", 46}, {"Count", 2}, {"Picture0", "sun"}, {"Picture1", "cat"}}, 3));
    EXPECT_TRUE(log.takeError("An edit made meanwhile could not be made again on what " + store.string() +
                              " holds, and is left out: the gallery is full"));
    EXPECT_TRUE(log.hasInfo("2 edits made meanwhile were made again on what " + store.string() + " holds"));
    EXPECT_EQ(Preferences::getInt("Count"), 2);
    EXPECT_FALSE(Preferences::hasKey("Picture2"));
}

TEST_F(Storage, ARefusedSaveIsWrittenByItselfSoonAfterRoomComesBack) {
    Preferences::open(store);
    for (const std::string car : {"0;1;3;", "0;2;3;", "0;3;3;", "0;4;3;", "0;5;3;"}) {
        {
            const FullDisk full;
            Preferences::setString("Garage.Car", car);  // As leaving the car builder saves it.
            EXPECT_FALSE(Preferences::flush());
        }
        EXPECT_TRUE(log.takeError("Could not save"));
        EXPECT_TRUE(reaches({{"Garage.Car", car}}, 2)) << car;
        log.clear();
    }
}

TEST_F(Storage, AStoreWhoseHeaderRefusesWritesIsSetAsideWithWhatItHeldKept) {
    Preferences::open(store);
    Preferences::setInt("medals", 3);
    Preferences::setString("car", "wheels");
    Preferences::close();
    {
        // The byte that says how the file is written, beyond what SQLite knows: it then only reads it.
        std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(18);
        file.put(5);
    }

    Preferences::open(store);
    EXPECT_TRUE(log.hasWarning("set aside"));
    EXPECT_TRUE(std::filesystem::exists(store.string() + ".damaged-1"));
    EXPECT_EQ(Preferences::getInt("medals"), 3);
    Preferences::setInt("stars", 7);
    EXPECT_TRUE(Preferences::flush());
    Preferences::open(store);
    EXPECT_EQ(Preferences::getInt("medals"), 3);
    EXPECT_EQ(Preferences::getString("car"), "wheels");
    EXPECT_EQ(Preferences::getInt("stars"), 7);
}

TEST_F(Storage, OnAFullDiskPreferencesKeepTheOldValueAndCatchUpLater) {
    Preferences::open(store);
    Preferences::setInt("medals", 1);
    Preferences::flush();
    PreferenceMap meanwhile;
    {
        const FullDisk full;
        Preferences::setInt("medals", 2);
        Preferences::flush();
        meanwhile = readPreferenceFile(store);
    }
    EXPECT_TRUE(log.takeError("Could not save"));
    EXPECT_EQ(meanwhile, (PreferenceMap{{"medals", 1}}));

    Preferences::open(store);
    EXPECT_EQ(Preferences::getInt("medals"), 2);
}

TEST_F(Storage, AFileIsReplacedWholeOrNotAtAll) {
    const auto file = folder.path() / "gallery" / "Image1";
    EXPECT_EQ(readFile(file), std::nullopt);
    EXPECT_TRUE(writeTextFile(file, "old"));

    bool written = true;
    {
        const FullDisk full;
        written = writeTextFile(file, std::string(100, 'n'));
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(log.takeError("Image1"));
    EXPECT_EQ(readTextFile(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(Storage, ASimulatedFaultRefusesEveryWriteAsTheRealOneWouldAndGoesAgain) {
    const auto file = folder.path() / "Image1";
    ASSERT_TRUE(writeTextFile(file, "old"));
    Preferences::open(store);
    Preferences::setInt("medals", 1);
    ASSERT_TRUE(Preferences::flush());
    for (const auto& [fault, reason] :
         {std::pair(DiskFault::Full, "No space left"), std::pair(DiskFault::ReadOnly, "Read-only file system")}) {
        simulateDiskFault(fault);
        EXPECT_FALSE(writeTextFile(file, "new"));
        EXPECT_TRUE(log.takeError(fmt::format("Could not write {}: {}", file.string(), reason))) << reason;
        Preferences::setInt("medals", 2);
        EXPECT_FALSE(Preferences::flush());
        EXPECT_EQ(readTextFile(file), "old");
        EXPECT_EQ(readPreferenceFile(store), (PreferenceMap{{"medals", 1}}));
        simulateDiskFault(DiskFault::None);
        log.clear();
        EXPECT_TRUE(Preferences::flush());
        EXPECT_EQ(readPreferenceFile(store), (PreferenceMap{{"medals", 2}}));
        Preferences::setInt("medals", 1);
        ASSERT_TRUE(Preferences::flush());
    }
}

/// Whether taking the folder's lock fails, and whether it says that another holds it.
std::optional<bool> refusal(const std::filesystem::path& folder) {
    try {
        const FolderLock taken(folder);
        return std::nullopt;
    } catch (const FolderInUse& fault) {
        return fault.held;
    }
}

TEST_F(Storage, AFolderIsHeldByOneLockUntilItsHolderGoes) {
    std::optional<FolderLock> holder(std::in_place, folder.path() / "data");
    EXPECT_EQ(refusal(folder.path() / "data"), true);
    const FolderLock elsewhere(folder.path() / "other");
    holder.reset();
    EXPECT_EQ(refusal(folder.path() / "data"), std::nullopt);
}

TEST_F(Storage, ALockThatCannotBeTakenKeepsTheFolderFromUseWhateverTheReason) {
    namespace fs = std::filesystem;
    const fs::path root = folder.path();
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        {"a folder", [](const fs::path& data) { fs::create_directories(data / FolderLock::fileName); }},
        {"a link",
         [&](const fs::path& data) {
             fs::create_directories(data);
             writeTextFile(root / "elsewhere", "");
             fs::create_symlink(root / "elsewhere", data / FolderLock::fileName);
         }},
        {"a data folder that is a file", [](const fs::path& data) { writeTextFile(data, ""); }}};
    for (const auto& [damage, make] : damages) {
        const fs::path data = root / damage;
        make(data);
        EXPECT_EQ(refusal(data), false) << damage;
    }
}

}  // namespace
}  // namespace engine
