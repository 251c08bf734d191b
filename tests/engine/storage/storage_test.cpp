#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <thread>

#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"
#include "tests/support/captured_log.h"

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
        simulateDiskFault(DiskFault::None);
        log.clear();
        EXPECT_EQ(readTextFile(file), "old");
        EXPECT_EQ(readPreferenceFile(store), (PreferenceMap{{"medals", 1}}));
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
