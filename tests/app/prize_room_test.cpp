#include "app/rewards/prize_room.h"

#include <fstream>
#include <limits>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "app/game/mini_game.h"
#include "app/rewards/prize_shelf.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/type_info.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"
#include "launcher/modules.h"
#include "tests/support/folders.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

constexpr std::array kinds{medal::bronze, medal::silver, medal::gold};

class PrizeRoom : public test::PlayTest {
protected:
    void openRoom() { play("tap door_prizes\nuntil shelf_moles\nwait 2"); }

    static Handle<prizeShelf> shelf(std::string_view name) { return find<prizeShelf>(name); }

    /// What a shelf shows, as "bronze 1 gold 2"; empty when it stands empty.
    static std::string shown(std::string_view name) {
        std::string seen;
        const auto shelf = PrizeRoom::shelf(name);
        for (const medal kind : kinds) {
            if (!shelf->shows(kind)) continue;
            const char* kindName = kind == medal::gold ? "gold" : kind == medal::silver ? "silver" : "bronze";
            seen += fmt::format("{}{} {}", seen.empty() ? "" : " ", kindName,
                                shelf->Counts[static_cast<int>(kind) - 1]->text());
        }
        return seen;
    }
};

TEST_F(PrizeRoom, AMedalWonInAGameStandsOnItsShelfAndNowhereElse) {
    enter("moles");
    play("until again 40\nwait 1\ntap hub_back\nuntil game_moles\nwait 1\ntap hub_back\nuntil door_prizes\nwait 0.5");
    openRoom();
    EXPECT_EQ(shown("shelf_moles"), "bronze 1");
    for (const char* other : {"shelf_memory", "shelf_maze", "shelf_crow_cannon"}) EXPECT_EQ(shown(other), "") << other;
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(PrizeRoom, EachGameCountsItsOwnAndTheRoomOnlyReadsThem) {
    start();
    for (int i = 0; i < 3; ++i) prizeRoom::add(medal::gold, "memoryGame");
    prizeRoom::add(medal::silver, "memoryGame");
    prizeRoom::add(medal::bronze, "LabGame");
    prizeRoom::add(medal::bronze);  // A game that has no shelf counts in all only.
    EXPECT_EQ(prizeRoom::count(medal::gold, "memoryGame"), 3);
    EXPECT_EQ(prizeRoom::count(medal::gold, "LabGame"), 0);
    EXPECT_EQ(prizeRoom::count(medal::bronze), 2);
    EXPECT_EQ(engine::Preferences::getInt("Medals.Gold"), 3);  // The key of the sum, as stores before hold it.

    openRoom();
    EXPECT_EQ(shown("shelf_memory"), "silver 1 gold 3");
    EXPECT_EQ(shown("shelf_maze"), "bronze 1");
    EXPECT_EQ(shown("shelf_moles"), "");
    play("tap shelf_memory\nwait 1\ntap hub_back\nuntil door_prizes");
    for (const medal kind : kinds) EXPECT_EQ(prizeRoom::count(kind, "wackAmole"), 0);
    EXPECT_EQ(prizeRoom::count(medal::gold, "memoryGame"), 3);
    EXPECT_EQ(prizeRoom::count(medal::bronze), 2);
}

TEST_F(PrizeRoom, MedalsComeOutOneAfterAnotherWithASound) {
    start();
    prizeRoom::add(medal::bronze, "wackAmole");
    prizeRoom::add(medal::gold, "wackAmole");
    play("tap door_prizes\nuntil shelf_moles");
    find<engine::AudioSource>("menu")->stop();  // So that only the medals are heard.
    const auto loudestDuring = [this](float seconds) {
        float loudest = 0;
        for (const float sample : recordSound(seconds)) loudest = std::max(loudest, std::abs(sample));
        return loudest;
    };
    EXPECT_FALSE(shelf("shelf_moles")->shows(medal::bronze));
    EXPECT_LT(loudestDuring(0.3f), 1e-4f);
    EXPECT_TRUE(stepUntil([] { return shelf("shelf_moles")->shows(medal::bronze); }, 2));
    EXPECT_FALSE(shelf("shelf_moles")->shows(medal::gold));
    const float chime = loudestDuring(0.4f);
    EXPECT_TRUE(shelf("shelf_moles")->shows(medal::gold));
    EXPECT_GT(chime, 0.01f);
    EXPECT_LT(chime, 0.5f);  // Soft.
}

TEST_F(PrizeRoom, EveryShelfNamesAGameClass) {
    start("PrizeRoom");
    const auto shelves = engine::Scene::findComponents<prizeShelf>();
    ASSERT_GE(shelves.size(), 4u);
    for (const auto& shelf : shelves) {
        const engine::TypeInfo* game = engine::TypeRegistry::instance().find(shelf->Game);
        EXPECT_TRUE(game && game->derivesFrom(engine::typeOf<miniGame>())) << shelf->Game;
    }
}

/// A function of the app's own code, with its body.
struct definition {
    std::string owner;  ///< The class, or empty.
    std::string name;
    std::string body;
    std::filesystem::path file;
};

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::filesystem::path> codeFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"app", "games"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(test::sourceFolder() / folder)) {
            const auto extension = entry.path().extension();
            if (extension == ".cpp" || extension == ".h") files.push_back(entry.path());
        }
    }
    return files;
}

/// The functions that the sources define outside class bodies, each from its first line at the left margin to the
/// brace that closes it there.
std::vector<definition> definitionsIn(const std::vector<std::filesystem::path>& files) {
    static const std::regex head(R"(^[A-Za-z_][^;]*?\b(?:(\w+)::)?(~?\w+)\()");
    std::vector<definition> found;
    for (const auto& file : files) {
        if (file.extension() != ".cpp") continue;
        std::istringstream lines(readAll(file));
        std::optional<definition> open;
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (!open && !line.starts_with("namespace") && std::regex_search(line, match, head)) {
                open = definition{match[1], match[2], "", file};
            } else if (open && line.starts_with("}")) {
                found.push_back(*std::exchange(open, std::nullopt));
            } else if (open) {
                open->body += line + "\n";
            }
        }
    }
    return found;
}

/// Whether anything can call it: the engine through a virtual slot or by name, or a line of the code that sees its
/// class.
bool isReached(const definition& function, const std::vector<std::filesystem::path>& files) {
    const auto* type = engine::TypeRegistry::instance().find(function.owner);
    if (type && type->findAction(function.name)) return true;
    const std::regex call("\\b" + function.name + "\\(");
    // In a header, a line that gives the name a type is its declaration, not a call.
    const std::regex declaration(R"(^\s*(virtual\s+|static\s+)?(?!return\b)[\w:<>,]+[&*]?\s+[&*]?)" + function.name +
                                 "\\(");
    const std::regex slot(R"(\b(virtual|override)\b)");
    std::string header;
    for (const auto& file : files) {
        const std::string text = readAll(file);
        if (file.extension() == ".h" && text.find("class " + function.owner + " ") != std::string::npos) {
            header = std::filesystem::relative(file, test::sourceFolder()).string();
        }
    }
    for (const auto& file : files) {
        const std::string text = readAll(file);
        const bool seesTheClass = file.stem() == std::filesystem::path(header).stem() ||
                                  text.find("#include \"" + header + "\"") != std::string::npos;
        if (!seesTheClass) continue;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (!std::regex_search(line, call)) continue;
            if (line.find(function.owner + "::" + function.name + "(") != std::string::npos) continue;
            if (std::regex_search(line, slot)) return true;
            if (file.extension() == ".cpp" || !std::regex_search(line, declaration)) return true;
        }
    }
    return false;
}

/// The short class names under which a medal can be counted: each game class whose code, or whose base's code, shows
/// the end screen with the medal of its thresholds or a given one, where anything can call that code.
std::set<std::string> gamesThatEndWithAMedal() {
    const auto files = codeFiles();
    std::set<std::string> owners;
    for (const auto& function : definitionsIn(files)) {
        const bool showsTheEndScreen =
            function.body.find("endScreen") != std::string::npos && function.body.find("->show(") != std::string::npos;
        if (showsTheEndScreen && isReached(function, files)) owners.insert(function.owner);
    }
    // A class that shows it in a base, as the courses do, counts under each class of game built on that base.
    const auto descendsFrom = [](const engine::TypeInfo* type, std::string_view owner) {
        for (; type; type = type->base) {
            if (type->shortName() == owner) return true;
        }
        return false;
    };
    // The app's own classes, without those that tests add to the shared registry.
    engine::TypeRegistry app;
    registerModules(app);
    std::set<std::string> games;
    for (const std::string& owner : owners) {
        const auto before = games.size();
        for (const auto* type : app.all()) {
            if (type->create && descendsFrom(type, owner)) games.emplace(type->shortName());
        }
        if (games.size() == before) ADD_FAILURE() << owner << " shows the end screen, but no game is built on it.";
    }
    return games;
}

TEST_F(PrizeRoom, EveryGameThatEndsWithAMedalHasAShelf) {
    start("PrizeRoom");
    std::multiset<std::string> shelved;
    for (const auto& shelf : engine::Scene::findComponents<prizeShelf>()) shelved.insert(shelf->Game);
    const std::set<std::string> games = gamesThatEndWithAMedal();
    EXPECT_THAT(shelved, testing::UnorderedElementsAreArray(games));
}

TEST_F(PrizeRoom, ACountThatIsFullStaysFullOnDiskToo) {
    start();
    constexpr int most = std::numeric_limits<int>::max();
    engine::Preferences::setInt("Medals.Gold", most);
    engine::Preferences::setInt("Medals.memoryGame.Gold", most - 1);
    prizeRoom::add(medal::gold, "memoryGame");
    prizeRoom::add(medal::gold, "memoryGame");
    ASSERT_TRUE(engine::Preferences::flush());

    const auto stored = engine::readPreferenceFile(dataFolder() / "preferences.db");
    EXPECT_EQ(stored.at("Medals.Gold"), engine::PreferenceValue(most));
    EXPECT_EQ(stored.at("Medals.memoryGame.Gold"), engine::PreferenceValue(most));
}

}  // namespace
}  // namespace tovemark
