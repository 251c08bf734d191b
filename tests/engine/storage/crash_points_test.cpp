#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <thread>

#include "engine/storage/file_operations.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"
#include "tests/support/captured_log.h"
#include "tests/support/folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The longest a run may take to its end, and the most file operations it may make, before the test gives it up.
constexpr auto runLimit = std::chrono::seconds(20);
constexpr int mostOperations = 400;

/// One run of the app, which the test stops at each of its file operations in turn.
struct AppRun {
    const char* name;
    /// Leaves the data folder as the runs before it did.
    std::function<void(const fs::path& store)> leave;
    /// The run itself, in a process of its own.
    std::function<void(const fs::path& store)> make;
    /// What the child's work is before the run, and once it has saved.
    PreferenceMap saved, made;
    /// What a damaged store held, which is to be kept in one file of the folder, whatever the moment of the stop.
    std::string damaged;
};

/// Waits for `done`, as the app's frames would go by.
void waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + runLimit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        Preferences::catchUp();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::uint64_t inode(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// Runs `run` in a child process that is killed just before its file operation number `stop`. What it stopped at, or
/// nothing when it made fewer.
std::optional<std::string> stopAt(const AppRun& run, const fs::path& store, int stop) {
    int said[2];
    if (::pipe(said) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(said[0]);
        std::atomic<int> made = 0;
        setFileOperationHook([&](std::string_view operation, const fs::path& file) {
            if (++made < stop) return;
            const std::string point = fmt::format("{}: {}", file.filename().string(), operation);
            [[maybe_unused]] const auto written = ::write(said[1], point.data(), point.size());
            ::kill(::getpid(), SIGKILL);
        });
        run.make(store);
        ::_exit(0);
    }
    ::close(said[1]);
    std::string point(256, '\0');
    const ssize_t got = ::read(said[0], point.data(), point.size());
    ::close(said[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL || got <= 0) {
        throw std::runtime_error(fmt::format("the run ended otherwise, with status {}", status));
    }
    point.resize(static_cast<std::size_t>(got));
    return point;
}

/// What a file holds as a store, read from a copy, so that reading mends nothing in the folder.
PreferenceMap whatIsIn(const fs::path& file) {
    const TemporaryFolder look;
    std::error_code error;
    fs::copy_file(file, look.path() / "preferences.db", error);
    return error ? PreferenceMap{} : readPreferenceFile(look.path() / "preferences.db");
}

/// What the app shows of the keys in `kinds`, read as the kind of value each holds there.
PreferenceMap shown(const PreferenceMap& kinds) {
    PreferenceMap seen;
    for (const auto& [key, kind] : kinds) {
        if (!Preferences::hasKey(key)) continue;
        std::visit(
            [&](const auto& sample) {
                using Kind = std::decay_t<decltype(sample)>;
                if constexpr (std::is_same_v<Kind, int>) seen.emplace(key, Preferences::getInt(key));
                if constexpr (std::is_same_v<Kind, float>) seen.emplace(key, Preferences::getFloat(key));
                if constexpr (std::is_same_v<Kind, std::string>) seen.emplace(key, Preferences::getString(key));
            },
            kind);
    }
    return seen;
}

PreferenceMap with(PreferenceMap values, const PreferenceMap& more) {
    for (const auto& [key, value] : more) values.insert_or_assign(key, value);
    return values;
}

PreferenceChanges changes(const PreferenceMap& values) {
    return {values.begin(), values.end()};
}

/// What `leave` puts in a store, left in a folder of its own.
std::string storeLeftBy(const std::function<void(const fs::path& store)>& leave) {
    const TemporaryFolder scratch;
    leave(scratch.path() / "preferences.db");
    return readTextFile(scratch.path() / "preferences.db").value_or(std::string());
}

int filesHolding(const fs::path& folder, const std::string& bytes) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) count += readTextFile(entry.path()) == bytes;
    return count;
}

class CrashPoints : public testing::Test {
protected:
    ~CrashPoints() override { Preferences::close(); }

    /// Starts the app twice on what a stopped run left, each time saving the music switch as the board games do on
    /// starting. Each start shows the child's work whole, as it was before the run or once the run had saved, and the
    /// second as the first; the good copy holds no less. True when the start shows what the run made.
    bool startTwice(const AppRun& run, const fs::path& store) {
        const PreferenceMap music{{"music", 1}};
        const PreferenceMap kinds = with(run.made, run.saved);
        std::optional<PreferenceMap> first;
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(fmt::format("start {}", start + 1));
            Preferences::open(store);
            const PreferenceMap view = shown(kinds);
            Preferences::setInt("music", 1);
            Preferences::close();
            EXPECT_TRUE(view == run.saved || view == run.made) << testing::PrintToString(view);
            EXPECT_EQ(whatIsIn(store), with(view, music));
            if (first) {
                EXPECT_EQ(view, *first);
            }
            first = view;
        }
        PreferenceMap good = whatIsIn(goodPreferenceCopy(store));
        good.erase("music");
        EXPECT_TRUE(good == run.saved || good == run.made) << testing::PrintToString(good);
        if (!run.damaged.empty()) {
            EXPECT_EQ(filesHolding(store.parent_path(), run.damaged), 1);
        }
        return *first == run.made && run.made != run.saved;
    }

    /// Stops `run` at each of its file operations, one at a time, and then runs it to its end.
    void stopAtEveryPoint(const AppRun& run) {
        std::cout << run.name << ":\n";
        bool madeSeen = false;
        for (int stop = 1; stop <= mostOperations; ++stop) {
            const fs::path store = folder.path() / run.name / std::to_string(stop) / "preferences.db";
            fs::create_directories(store.parent_path());
            run.leave(store);
            const std::optional<std::string> point = stopAt(run, store, stop);
            const std::string said = point ? fmt::format("stopped before {}: {}", stop, *point) : "run to its end";
            std::cout << "  " << said << "\n";
            SCOPED_TRACE(fmt::format("{}, {}", run.name, said));
            const bool made = startTwice(run, store);
            EXPECT_TRUE(made || !madeSeen) << "what was saved was lost";
            madeSeen = madeSeen || made;
            if (!point) {
                EXPECT_TRUE(made || run.made == run.saved) << "the run saved nothing";
                EXPECT_GT(stop, 1) << "the run made no file operation";
                return;
            }
        }
        ADD_FAILURE() << run.name << " made more than " << mostOperations << " file operations";
    }

    test::CapturedLog log;
    TemporaryFolder folder;
};

const PreferenceMap cityAndStars{
    {"Square_Int_4_5", 1}, {"Square_Int_5_5", 1}, {"StarsCollected", 40}, {"Garage.Brolf", "0;2;1;0;"}};
const PreferenceMap moreCityAndStars = with(cityAndStars, {{"Square_Int_6_5", 2}, {"StarsCollected", 43}});

/// What a city left and more stars change.
void buildOn() {
    Preferences::edit([] { Preferences::setInt("StarsCollected", Preferences::getInt("StarsCollected") + 3); });
    Preferences::setInt("Square_Int_6_5", 2);
}

void saveAndQuit(const fs::path& store) {
    Preferences::open(store);
    buildOn();
    Preferences::close();
}

TEST_F(CrashPoints, AStoreStoppedAtAnyFileOperationStartsWholeTwiceLosingAtMostWhatWasNotYetSaved) {
    const std::string rubbish(4096, 'x');
    const auto leaveStore = [](const fs::path& store) {
        writePreferenceFile(goodPreferenceCopy(store), changes(with(cityAndStars, {{"Square_Int_5_5", -1}})));
        writePreferenceFile(store, changes(cityAndStars));
    };
    const auto leaveRefusingStore = [](const fs::path& store) {
        writePreferenceFile(store, changes(cityAndStars));
        std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(18);  // The byte that says how the file is written, beyond what SQLite knows.
        file.put(5);
    };
    const auto leaveRubbish = [&](const fs::path& store) { writeTextFile(store, rubbish); };
    // With nothing whole to take its place, a damaged store's run starts from nothing.
    const PreferenceMap fromNothing{{"StarsCollected", 3}, {"Square_Int_6_5", 2}};
    const AppRun runs[] = {
        {"the first day's save",
         [](const fs::path&) {},
         [](const fs::path& store) {
             Preferences::open(store);
             Preferences::setInt("Square_Int_4_5", 1);
             Preferences::setInt("Square_Int_5_5", 1);
             Preferences::setInt("Square_Int_6_5", 2);
             Preferences::setInt("StarsCollected", 43);
             Preferences::setString("Garage.Brolf", "0;2;1;0;");
             Preferences::close();
         },
         {},
         moreCityAndStars},
        {"keeping the good copy and a save", leaveStore, saveAndQuit, cityAndStars, moreCityAndStars},
        {"setting a damaged store aside",
         [&](const fs::path& store) {
             writePreferenceFile(goodPreferenceCopy(store), changes(cityAndStars));
             writeTextFile(store, rubbish);
         },
         saveAndQuit, cityAndStars, moreCityAndStars, rubbish},
        {"setting a damaged store and its journal aside",
         [&](const fs::path& store) {
             writePreferenceFile(goodPreferenceCopy(store), changes(cityAndStars));
             writeTextFile(store, rubbish);
             writeTextFile(store.string() + "-journal", std::string(512, 'j'));
         },
         saveAndQuit, cityAndStars, moreCityAndStars, rubbish},
        {"setting a damaged store aside with no good copy", leaveRubbish, saveAndQuit, {}, fromNothing, rubbish},
        {"setting a damaged store aside whose good copy is damaged too",
         [&](const fs::path& store) {
             writeTextFile(goodPreferenceCopy(store), std::string(4096, 'y'));
             writeTextFile(store, rubbish);
         },
         saveAndQuit,
         {},
         fromNothing,
         rubbish},
        {"taking the good copy in place of a missing store",
         [](const fs::path& store) { writePreferenceFile(goodPreferenceCopy(store), changes(cityAndStars)); },
         saveAndQuit, cityAndStars, moreCityAndStars},
        {"finishing a new store left under the name it was made under",
         [](const fs::path& store) {
             writePreferenceFile(goodPreferenceCopy(store), changes(cityAndStars));
             writePreferenceFile(store.string() + ".new", changes(cityAndStars));
         },
         saveAndQuit, cityAndStars, moreCityAndStars},
        {"finishing a new store left beside a damaged one",
         [&](const fs::path& store) {
             writePreferenceFile(goodPreferenceCopy(store), changes(with(cityAndStars, {{"Square_Int_5_5", -1}})));
             writePreferenceFile(store.string() + ".new", changes(cityAndStars));
             writeTextFile(store, rubbish);
         },
         saveAndQuit, cityAndStars, moreCityAndStars, rubbish},
        {"making a new store for one that takes no writes", leaveRefusingStore, saveAndQuit, cityAndStars,
         moreCityAndStars, storeLeftBy(leaveRefusingStore)},
        {"catching up with a store read late",
         [](const fs::path& store) {
             fs::create_directory(store);  // Opening it fails as it would without the right to.
             writePreferenceFile(store.parent_path() / "elsewhere.db", changes(cityAndStars));
         },
         [](const fs::path& store) {
             Preferences::open(store);
             buildOn();
             test::exchange(store.parent_path() / "elsewhere.db", store);
             waitFor(Preferences::isRead);
             Preferences::close();
         },
         cityAndStars, moreCityAndStars},
        {"a save to a store emptied meanwhile", leaveStore,
         [](const fs::path& store) {
             const auto good = goodPreferenceCopy(store);
             const auto before = inode(good);
             Preferences::open(store);
             waitFor([&] { return inode(good) != before; });
             fs::resize_file(store, 0);
             buildOn();
             Preferences::close();
         },
         cityAndStars, moreCityAndStars},
        {"a save to a store replaced by a damaged file meanwhile", leaveStore,
         [&](const fs::path& store) {
             const auto good = goodPreferenceCopy(store);
             const auto before = inode(good);
             Preferences::open(store);
             waitFor([&] { return inode(good) != before; });
             writeTextFile(store, rubbish);
             buildOn();
             Preferences::close();
         },
         cityAndStars, moreCityAndStars},
    };
    for (const AppRun& run : runs) stopAtEveryPoint(run);
    log.clear();
}

}  // namespace
}  // namespace engine
