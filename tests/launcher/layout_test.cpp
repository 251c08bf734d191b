// The pictures that a child meets, at 4:3 and 16:9: the first screen of every game, the screens further in that a
// play-through reaches, and the rests between bursts of play in every game. None may have a button, piece or goal cut
// by the screen's edge, scenery in the back arrow's corner, pieces piled on one another, a piece cut by its tray's
// edge or touching another in it, something to tap that passes through the back arrow's corner, a ladder that ends
// under another, a view that shows its clear colour beyond its scenery, two ways back that take taps at once, cars
// that cover each other as they drive, or no way back.

#include <fmt/format.h>

#include <map>

#include "tests/support/play_test.h"
#include "tools/playtest/route.h"

namespace tovemark {
namespace {

struct Screen {
    std::string name;
    std::string route;
    std::string script;  ///< From where the route ends.
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

/// Opens the first bead board and paints every peg red, row by row, which brings the iron.
std::string fillTheFirstBeadBoard() {
    std::string script = "tap btn_01\nwait 1.5\ntap red\ndown 0 30%,75%\n";
    for (float y = 76; y >= 30; y -= 2.4f) {
        for (int x = 30; x <= 71; ++x) script += fmt::format("move 0 {}%,{:.1f}%\n", x, y);
        for (int x = 71; x >= 30; --x) script += fmt::format("move 0 {}%,{:.1f}%\n", x, y - 1.2f);
    }
    return script + "up 0\nwait 1\nuntil iron";
}

/// Lays a ring of four curves in the middle of the city and drops a car on two of its corners, a little apart, so that
/// they go round it both ways and meet by a turn.
std::string carsOnARing() {
    // A finger rests on a slot of the carousel, which takes its item, and carries it to a point on the board.
    const auto pull = [](int slot, float x, float y) {
        const float fromX = -6.0f + 14.0f * static_cast<float>(slot);
        const float fromY = 11.5f;
        std::string script = fmt::format("down 0 {}%,{}%\n", fromX, fromY);
        for (int frame = 0; frame < 6; ++frame) script += fmt::format("move 0 {}%,{}%\n", fromX, fromY);
        for (int k = 1; k <= 12; ++k) {
            const float share = static_cast<float>(k) / 12;
            script += fmt::format("move 0 {:.2f}%,{:.2f}%\n", fromX + (x - fromX) * share, fromY + (y - fromY) * share);
        }
        for (int frame = 0; frame < 3; ++frame) script += fmt::format("move 0 {}%,{}%\n", x, y);
        return script + "up 0\n";
    };
    const std::string vehicles = "tap panel\nwait 0.6\ntap shortcut_vehicles\nwait 0.2\ntap panel\nwait 0.6\n";
    // The cells 14 and 15 by 5 and 6, at 4:3 and 16:9 alike.
    constexpr float left = 44.5f, right = 50, low = 37.5f, high = 45.8f;
    return pull(5, left, high) + "wait 0.3\n" + pull(3, right, high) + "wait 0.3\n" + pull(6, left, low) +
           "wait 0.3\n" + pull(4, right, low) + "wait 0.3\n" + vehicles + pull(1, left, low) + "wait 0.9\n" + vehicles +
           pull(2, right, high) + "wait 0.3\ncheck 6";
}

/// Screens past the first, as the play-throughs reach them.
const std::vector<Screen> furtherIn{
    {"beads_board", "beads", "tap btn_01\nwait 1.5"},
    {"beads_ironing", "beads", fillTheFirstBeadBoard()},
    {"four_in_a_row_difficulty", "four_in_a_row", "tap Single\nwait 1"},
    {"four_in_a_row_first_choice", "four_in_a_row", "tap Multi\nwait 1"},
    {"four_in_a_row_second_choice", "four_in_a_row", "tap Multi\nwait 0.7\ntap centre\nwait 1"},
    {"four_in_a_row_play", "four_in_a_row", "tap Single\nwait 0.7\ntap Easy\nwait 0.7\ntap centre\nwait 2"},
    {"ladders_one_player", "ladders", "tap Button_Mode_SinglePlayer\nwait 1"},
    {"ladders_first_choice", "ladders", "tap Button_Mode_DoublePlayer\nwait 1"},
    {"ladders_second_choice", "ladders", "tap Button_Mode_DoublePlayer\nwait 0.8\ntap Button_Player_Red\nwait 1"},
    {"ladders_board", "ladders", "tap Button_Mode_SinglePlayer\nwait 0.8\ntap Button_Player_Green\nwait 2"},
    {"cutouts_2", "cutouts", "tap next\nwait 1"},
    {"cutouts_3", "cutouts", "tap next\nwait 1\ntap next\nwait 1"},
    {"cutouts_4", "cutouts", "tap next\nwait 1\ntap next\nwait 1\ntap next\nwait 1"},
    {"cutouts_5", "cutouts", "tap prev\nwait 1\ntap prev\nwait 1"},
    {"cutouts_6", "cutouts", "tap prev\nwait 1"},
    {"garage_interior", "garage", "tap interiorbtn\nwait 1.5"},
    {"city_cars_on_a_ring", "city", carsOnARing()},
    // Left to wait at its first roll, the die shows a ring and a hand.
    {"car_race_dice", "car_race", "tap Button_SinglePlayerGame\nwait 1\ntap Button_Character_Tobbo\nwait 14"},
    {"car_race_second_choice", "car_race", "tap Button_DoublePlayerGame\nwait 1\ntap Button_Character_Tobbo\nwait 1"},
    // The close views that follow a car or a token as it moves.
    {"car_race_close_view", "car_race",
     "tap Button_SinglePlayerGame\nwait 1\ntap Button_Character_Tobbo\nwait 8\ntap Button_Character_RollDices\nwait "
     "4.6"},
    {"ladders_close_view", "ladders",
     "tap Button_Mode_SinglePlayer\nwait 0.8\ntap Button_Player_Green\nwait 3\ntap Button_DiceAnimation\nwait 4"},
    {"car_race_second_turn", "car_race",
     "tap Button_SinglePlayerGame\nwait 1\ntap Button_Character_Tobbo\nwait 8\ntap Button_Character_RollDices\nwait "
     "15"},
};

/// What the check finds on a screen and may stay for now, by screen and by a part of the fault's text, with the reason.
const std::map<std::string, std::vector<std::string_view>, std::less<>> leftAlone{
    // The city's drawer of pieces waits closed at the right edge, with only its handle showing.
    {"city", {"controls/panel"}},
    {"city_cinema", {"controls/panel"}},
    {"city_cars_on_a_ring", {"controls/panel"}},
    // The garage's button to its menu of films and games is called back2, as its scene has it; it leads on, not back.
    // It takes taps on the garage screen only, beside the garage's own arrow: no game that the garage opens shows it.
    // A drive that the child leaves rests on the garage screen.
    {"garage", {"garage_screen/workshop/menu_corner/menu_button/back2"}},
    {"garage_interior", {"garage_screen/workshop/menu_corner/menu_button/back2"}},
    {"driving at rest", {"garage_screen/workshop/menu_corner/menu_button/back2"}},
    // The snake truck's field is wider than a 4:3 screen, and its fence runs under the back arrow.
    {"snake_truck", {"scenery is in the back arrow's corner"}},
    // The pieces that the drawer's carousel has scrolled out of its window wait hidden past the screen's edge.
    {"city at rest", {"controls/carousel/items/"}},
    {"city_cinema at rest", {"controls/carousel/items/"}},
    // The canvas fills the screen, and a child's own strokes may reach into the corner.
    {"finger_paint at rest", {"scenery is in the back arrow's corner"}},
    {"toy_finger_paint at rest", {"scenery is in the back arrow's corner"}},
    // The blocks fall where a finger lets them go, and may land on one another, as on a real table.
    {"sorter at rest", {"lie on one another"}},
    // A cut-out piece stays where a finger lets it go, in the tray too, and may land on or beside the pieces there.
    {"cutouts at rest", {"lie on one another", " touch in "}},
    // Under a film the garage's clouds wait where they are, behind the film's cover, which hides them.
    {"films at rest", {"_cloud(Clone) is in the back arrow's corner"}},
};

/// The faults that a failed check lists, but those left alone on that screen. What is left alone on a route's first
/// screen is so at its rests too.
std::vector<std::string> faultsOf(const std::string& screen, std::string_view message) {
    std::vector<std::string_view> parts;
    for (const std::string& name : {screen, screen.substr(0, screen.find(" at rest"))}) {
        if (const auto alone = leftAlone.find(name); alone != leftAlone.end())
            parts.insert(parts.end(), alone->second.begin(), alone->second.end());
    }
    std::vector<std::string> faults;
    for (std::size_t start = 0; start < message.size();) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        const std::string_view line = message.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with("  ")) continue;
        const bool isLeftAlone =
            std::ranges::any_of(parts, [&](auto part) { return line.find(part) != std::string_view::npos; });
        if (!isLeftAlone) faults.emplace_back(line);
    }
    if (faults.empty() && message.find("the picture is wrong") == std::string_view::npos) faults.emplace_back(message);
    return faults;
}

std::vector<Screen> everyScreen() {
    std::vector<Screen> screens;
    for (const std::string& route : test::PlayTest::routes()) screens.push_back({route, route, "wait 1"});
    screens.insert(screens.end(), furtherIn.begin(), furtherIn.end());
    return screens;
}

class Picture : public test::PlayTest, public testing::WithParamInterface<Screen> {};

TEST_P(Picture, HasNothingCutHiddenOrPiled) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        try {
            enter(GetParam().route);
            play(GetParam().script + "\ncheck");
        } catch (const playtest::ScriptError& error) {
            EXPECT_THAT(faultsOf(GetParam().name, error.what()), testing::IsEmpty());
        }
    }
}

std::string testName(const testing::TestParamInfo<Screen>& screen) {
    return screen.param.name;
}

INSTANTIATE_TEST_SUITE_P(Every, Picture, testing::ValuesIn(everyScreen()), testName);

/// Bursts of the monkey, each followed by a rest that is watched: what a child leaves behind mid-game.
constexpr int bursts = 3;
constexpr int burstSeconds = 6;
/// Long enough for a game to show its hints to a child who waits.
constexpr std::string_view rest = "wait 10\ncheck 3";

class Rests : public test::PlayTest, public testing::WithParamInterface<std::string> {};

TEST_P(Rests, HaveNothingCutHiddenOrPiled) {
    const playtest::Route route{routeFile(GetParam())};
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        start();
        playtest::Player child = player();
        route.followFromHome(child);
        const std::string scene = engine::Scene::name();
        for (int burst = 1; burst <= bursts; ++burst) {
            SCOPED_TRACE(testing::Message() << "the rest after burst " << burst);
            route.soak(child, burstSeconds);
            if (engine::Scene::name() != scene || route.isAtHub()) {  // The monkey left at the burst's very end.
                route.walkHome(child);
                route.followFromHome(child);
            }
            try {
                child.run(rest);
            } catch (const playtest::ScriptError& error) {
                EXPECT_THAT(faultsOf(GetParam() + " at rest", error.what()), testing::IsEmpty());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Rests, testing::ValuesIn(test::PlayTest::routes()),
                         [](const auto& route) { return route.param; });

}  // namespace
}  // namespace tovemark
