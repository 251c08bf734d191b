#include "app/rewards/prize_room.h"

#include <limits>

#include "app/game/mini_game.h"
#include "app/rewards/prize_shelf.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/type_info.h"
#include "engine/storage/preferences.h"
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

TEST_F(PrizeRoom, ACountThatTheStoreCannotHoldOneMoreOfStaysAsItIs) {
    constexpr int most = std::numeric_limits<int>::max();
    engine::Preferences::setInt("Medals.Gold", most);
    engine::Preferences::setInt("Medals.memoryGame.Gold", most - 1);
    prizeRoom::add(medal::gold, "memoryGame");
    prizeRoom::add(medal::gold, "memoryGame");
    EXPECT_EQ(prizeRoom::count(medal::gold), most);
    EXPECT_EQ(prizeRoom::count(medal::gold, "memoryGame"), most);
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

TEST_F(PrizeRoom, EveryGameThatEndsWithAMedalHasAShelf) {
    // Each of these games shows the end screen, which counts a medal under its class.
    constexpr std::array endingWithAMedal{"memoryGame",           "wackAmole",       "LabGame",       "WaterGameMenu",
                                          "railBuilderGame",      "crowCanonGame",   "firefightGame", "bugCatchGame",
                                          "cargame2DstarCollect", "SnakeLaddersMenu"};
    start("PrizeRoom");
    std::vector<std::string> shelved;
    for (const auto& shelf : engine::Scene::findComponents<prizeShelf>()) shelved.push_back(shelf->Game);
    for (const char* game : endingWithAMedal) EXPECT_THAT(shelved, testing::Contains(game));
    EXPECT_EQ(shelved.size(), endingWithAMedal.size());
}

}  // namespace
}  // namespace tovemark
