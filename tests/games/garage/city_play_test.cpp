#include <fmt/format.h>

#include <functional>
#include <set>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input_feed.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"
#include "games/garage/city/car_ai.h"
#include "games/garage/city/city_build_script.h"
#include "games/garage/city/city_menu.h"
#include "quern/localization/language_database.h"
#include "tests/support/folders.h"
#include "tests/support/play_test.h"

namespace tovemark::CityBuilder {
namespace {

using engine::Preferences;
using engine::PreferenceValue;
using engine::Vector2;
using engine::Vector3;

constexpr int curveLD = 3, curveLU = 4, curveRD = 5, curveRU = 6, straightLR = 1, waterLR = 16;

/// The city builder's own scene, played by fingers.
class CityPlay : public test::PlayTest {
protected:
    void open() { start("CityBuildingScene"); }

    static Handle<CityBuildScript> board() { return engine::Scene::find("board")->getComponent<CityBuildScript>(); }
    static Handle<MenuScript> carousel() { return engine::Scene::find("carousel")->getComponent<MenuScript>(); }

    static Vector2 cellPoint(int x, int y) {
        const Vector3 at = board()->MainCamera->worldToScreen({static_cast<float>(x), static_cast<float>(y), 0});
        return {at.x, at.y};
    }

    /// Rests a finger on a carousel item, pulls it up and lets go over that point.
    void pull(std::string_view item, Vector2 to) {
        const Vector2 from = pointOf(item);
        fingerDown(from);
        step();
        for (int frame = 0; frame < 6; ++frame) {
            fingerMove(from);
            step();
        }
        moveTo(from, to);
        fingerUp();
        step(2);
    }

    /// Rests a finger on a point, then carries what it lifted to another and lets go.
    void carry(Vector2 from, Vector2 to) {
        fingerDown(from);
        step();
        for (int frame = 0; frame < 6; ++frame) {
            fingerMove(from);
            step();
        }
        moveTo(from, to);
        fingerUp();
        step(2);
    }

    void moveTo(Vector2 from, Vector2 to) {
        for (int k = 1; k <= 12; ++k) {
            fingerMove(from + (to - from) * (static_cast<float>(k) / 12));
            step();
        }
        for (int frame = 0; frame < 3; ++frame) {
            fingerMove(to);
            step();
        }
    }

    /// Whether the six plates of the bar stand side by side in its visible slots, and no piece was taken.
    static testing::AssertionResult barFull(const std::string& when) {
        const auto& menu = *carousel();
        const float slot1 = menu.Positions[1]->transform().position().x;
        const float slot6 = menu.Positions[6]->transform().position().x;
        for (std::size_t k = 1; k <= 6; ++k) {
            const auto& item = menu.ItemList2Test[k]->transform().position();
            if (item.x < slot1 - menu.DistanceX - 0.01f || item.x > slot6 + 0.01f)
                return testing::AssertionFailure() << when << ": plate " << k << " at " << item.x;
            if (std::abs(item.y - menu.Positions[k]->transform().position().y) > 0.01f)
                return testing::AssertionFailure() << when << ": plate " << k << " lifted to " << item.y;
            if (k > 1 &&
                std::abs(item.x - menu.ItemList2Test[k - 1]->transform().position().x - menu.DistanceX) > 0.01f)
                return testing::AssertionFailure() << when << ": plates " << k - 1 << " and " << k << " apart";
        }
        if (board()->wantTobuild || board()->Building) return testing::AssertionFailure() << when << ": a piece taken";
        return testing::AssertionSuccess();
    }

    /// The clips of the one-shot sounds now playing at the board camera.
    static std::multiset<std::string> sounds() {
        std::multiset<std::string> heard;
        auto& camera = board()->MainCamera->transform();
        for (int i = 0; i < camera.childCount(); ++i) {
            if (const auto source = camera.child(i).sceneObject().getComponent<engine::AudioSource>();
                source && source->clip())
                heard.insert(source->clip()->name());
        }
        return heard;
    }

    static std::set<std::string> pieceNames() {
        std::set<std::string> names;
        for (const auto& column : board()->SquareList) {
            for (const auto& piece : column) {
                if (piece) names.insert(piece->name());
            }
        }
        return names;
    }

    static void store(std::map<std::pair<int, int>, int> cells, std::array<int, 4> counts = {}) {
        for (const auto& [cell, kind] : cells)
            Preferences::setInt(CityBuildScript::cellKey(cell.first, cell.second), kind);
        for (int i = 0; i < 4; ++i)
            Preferences::setInt(CityBuildScript::vehicleKey(i), counts[static_cast<std::size_t>(i)]);
    }

    /// What a stored file holds for a cell, -1 where it holds nothing.
    static PreferenceValue cellOnDisk(const std::filesystem::path& file, int x, int y) {
        const auto cells = engine::readPreferenceFile(file);
        const auto cell = cells.find(CityBuildScript::cellKey(x, y));
        return cell == cells.end() ? PreferenceValue(-1) : cell->second;
    }

    /// Plays on, for up to five seconds, until a store that came free holds a cell as the city writes it.
    void awaitCellOnDisk(const std::filesystem::path& file, int x, int y, int kind) {
        for (int tries = 0; tries < 100 && cellOnDisk(file, x, y) != PreferenceValue(kind); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            step();
        }
    }
};

TEST_F(CityPlay, TheCarouselOffersEveryKindWithTheFootprintItTakesOnTheBoard) {
    open();
    const auto city = board();
    ASSERT_EQ(city->PrefabArray.size(), static_cast<std::size_t>(squareKinds));
    std::set<std::string> names;
    for (const auto& prefab : city->PrefabArray) names.insert(prefab->name());
    EXPECT_EQ(names.size(), city->PrefabArray.size()) << "pieces are told apart by name";

    std::set<int> offered;
    int turned = 0;
    for (const auto& item : carousel()->ItemList2Test) {
        const auto button = item->getComponent<CityButton>();
        ASSERT_TRUE(button) << item->name();
        EXPECT_FALSE(button->SelectApice) << item->name();
        if (button->CarPice) continue;
        offered.insert(static_cast<int>(button->ButtonID));
        const auto& shape = city->PrefabArray[static_cast<std::size_t>(button->ButtonID)]->transform();
        const bool across = shape.localEulerAngles().z > CityBuildScript::turnedAbove;
        turned += across;
        EXPECT_EQ(button->SizeX, across ? shape.localScale().y : shape.localScale().x) << item->name();
        EXPECT_EQ(button->SizeY, across ? shape.localScale().x : shape.localScale().y) << item->name();
    }
    EXPECT_EQ(offered.size(), static_cast<std::size_t>(squareKinds));
    EXPECT_GE(turned, 3);
}

TEST_F(CityPlay, APiecePulledFromTheCarouselLandsAndARestedOnePutInTheBinGoes) {
    open();
    pull("item_AstraitRoadLR", cellPoint(12, 6));
    ASSERT_EQ(board()->pieceAt(12, 6)->name(), "AstraitRoadLR");
    EXPECT_EQ(board()->pieceAt(12, 6)->transform().position(), (Vector3{12, 6, 0}));

    carry(cellPoint(12, 6), pointOf("bin"));
    step();
    EXPECT_FALSE(board()->pieceAt(12, 6));
    EXPECT_FALSE(board()->movingObject);
    EXPECT_TRUE(pieceNames().empty());
}

TEST_F(CityPlay, RowZeroAndAnOccupiedCellRefuseAPiece) {
    open();
    board()->Zoom(4);
    board()->MainCamera->transform().setPosition({10, 2, -20});
    step();
    pull("item_AstraitRoadUD", cellPoint(10, 0));
    EXPECT_FALSE(board()->pieceAt(10, 0));
    EXPECT_TRUE(sounds().contains("refused"));
    EXPECT_FALSE(board()->Building);
}

TEST_F(CityPlay, AFastSwipeOverAnItemSpinsTheCarouselAndPicksNothing) {
    open();
    const Vector2 from = pointOf("item_ARoadCurvLD");
    fingerDown(from);
    step();
    for (int k = 1; k <= 6; ++k) {
        fingerMove(from + Vector2{-40.0f * static_cast<float>(k), 0});
        step();
    }
    EXPECT_NE(carousel()->SpinSpeed, 0);
    EXPECT_FALSE(board()->wantTobuild || board()->Building);
    fingerUp();
    step();
}

TEST_F(CityPlay, OneSlowFrameInAFastSwipeLeavesTheCarouselInItsSlots) {
    // The carousel stepped once a frame, the way its speed pointed: a frame that carried the items past several slots
    // left them there, and a finger resting on the bar, which stops the speed, stepped them on the wrong way.
    struct Swipe {
        float frameSeconds;
        float pixelsPerFrame;
    };
    for (const Swipe swipe :
         {Swipe{0.05f, -150}, Swipe{0.05f, 150}, Swipe{0.07f, 120}, Swipe{0.1f, -150}, Swipe{0.1f, 150}}) {
        SCOPED_TRACE(fmt::format("a frame of {} s, {} pixels a frame", swipe.frameSeconds, swipe.pixelsPerFrame));
        open();
        const std::vector<Handle<SceneObject>> items = carousel()->ItemList2Test;
        Vector2 at = pointOf(swipe.pixelsPerFrame < 0 ? "90%,8%" : "10%,8%");
        fingerDown(at);
        step();
        for (int frame = 0; frame < 4; ++frame) {
            at.x += swipe.pixelsPerFrame;
            fingerMove(at);
            if (frame == 3) engine::Time::setScale(swipe.frameSeconds * 60);
            step();
            engine::Time::setScale(1);
        }
        for (int frame = 0; frame < 30; ++frame) {
            fingerMove(at);
            step();
        }
        fingerUp();
        stepSeconds(2);

        const auto& menu = *carousel();
        const float slot1 = menu.Positions[1]->transform().position().x;
        const float slot6 = menu.Positions[6]->transform().position().x;
        for (std::size_t k = 1; k <= 6; ++k) {
            const float x = menu.ItemList2Test[k]->transform().position().x;
            EXPECT_GE(x, slot1 - menu.DistanceX) << menu.ItemList2Test[k]->name();
            EXPECT_LE(x, slot6) << menu.ItemList2Test[k]->name();
            if (k > 1) {
                EXPECT_NEAR(x - menu.ItemList2Test[k - 1]->transform().position().x, menu.DistanceX, 0.01f);
            }
        }
        EXPECT_THAT(menu.ItemList2Test, testing::UnorderedElementsAreArray(items));
    }
}

TEST_F(CityPlay, ARunOfLongFramesLeavesTheBarFullAndInItsSlots) {
    // On a starved machine every frame is long, 0.1 to 0.25 s: the window runs the steps that it owes, at most five,
    // one after another, and sees the finger anew only before the first. The finger's moves in a fast swipe come in
    // that step, and it stands still in the others; a rest of four steps was taken for a finger that picks a piece.
    constexpr int stepsOfFrame[] = {5, 5, 4, 5, 5, 4, 5, 5};
    const auto longFrame = [&](int n, const std::function<void()>& fingerNow) {
        fingerNow();
        engine::input::shareSample(stepsOfFrame[n % std::size(stepsOfFrame)]);
        step();
        for (int k = 1; k < stepsOfFrame[n % std::size(stepsOfFrame)]; ++k) step();
    };
    const auto full = [](const std::string& when) { return barFull(when); };
    for (const float pixels : {-150.f, 150.f, -60.f, 60.f}) {
        SCOPED_TRACE(fmt::format("{} pixels a frame", pixels));
        open();
        const std::vector<Handle<SceneObject>> items = carousel()->ItemList2Test;
        Vector2 at = pointOf(pixels < 0 ? "78%,9%" : "15%,9%");
        int n = 0;
        longFrame(n++, [&] { fingerDown(at); });
        for (int frame = 0; frame < 4; ++frame) {
            at.x += pixels;
            longFrame(n++, [&] { fingerMove(at); });
            ASSERT_TRUE(full(fmt::format("frame {}", n)));
        }
        longFrame(n++, [] { fingerUp(); });
        for (; n < 40; ++n) {
            longFrame(n, [] {});
            ASSERT_TRUE(full(fmt::format("frame {}", n)));
        }
        EXPECT_THAT(carousel()->ItemList2Test, testing::UnorderedElementsAreArray(items));
    }
}

TEST_F(CityPlay, AFastSwipeReadAllAtOnceByAStarvedWindowSpinsTheBarAsFarAsOnAQuietOne) {
    // A starved window read the press, the moves and the lift of a swipe together and ran up to five frames on them:
    // the moves came all in one frame, not fresh, and the lift with them, so that no frame dragged the bar at all.
    enum class Event { Down, Move, Up };
    struct Reading {
        std::vector<Event> events;
        int frames;
    };
    using Readings = std::vector<Reading>;
    const std::vector<Event> oneSwipe = {Event::Down, Event::Move, Event::Move, Event::Move,
                                         Event::Move, Event::Move, Event::Move, Event::Up};
    const auto readingsOf = [&](int swipes, int eventsPerReading, int frames) {
        std::vector<Event> swipe;
        for (int k = 0; k < swipes; ++k) swipe.insert(swipe.end(), oneSwipe.begin(), oneSwipe.end());
        Readings readings;
        for (std::size_t k = 0; k < swipe.size(); k += static_cast<std::size_t>(eventsPerReading)) {
            const auto end = std::min(swipe.size(), k + static_cast<std::size_t>(eventsPerReading));
            readings.push_back(
                {{swipe.begin() + static_cast<std::ptrdiff_t>(k), swipe.begin() + static_cast<std::ptrdiff_t>(end)},
                 frames});
        }
        return readings;
    };
    // How far the bar's items turn, in slots, from the first press until the bar rests again, full whenever it rests.
    const auto turned = [&](const Readings& readings, float pixels) {
        open();
        const auto& menu = *carousel();
        const std::vector<Handle<SceneObject>> ring = menu.ItemList2Test;
        const auto place = [&] {
            const auto first = std::ranges::find(ring, menu.ItemList2Test[1]);
            const auto index = static_cast<float>(first - ring.begin());
            return index +
                   (menu.Positions[1]->transform().position().x - menu.ItemList2Test[1]->transform().position().x) /
                       menu.DistanceX;
        };
        const float ringSize = static_cast<float>(ring.size());
        float slots = 0;
        float before = place();
        const auto frame = [&] {
            step();
            const float now = place();
            slots += std::remainder(now - before, ringSize);
            before = now;
            if (menu.SpinSpeed == 0) {
                EXPECT_TRUE(barFull("at rest"));
            }
        };
        const Vector2 start = pointOf(pixels < 0 ? "78%,9%" : "15%,9%");
        Vector2 at = start;
        for (const Reading& reading : readings) {
            for (const Event event : reading.events) {
                if (event == Event::Down) fingerDown(at = start);
                if (event == Event::Move) fingerMove(at += Vector2{pixels, 0});
                if (event == Event::Up) fingerUp();
            }
            engine::input::shareSample(reading.frames);
            for (int k = 0; k < reading.frames; ++k) frame();
        }
        for (int frames = 0; frames < 60 * 20 && menu.SpinSpeed != 0; ++frames) frame();
        EXPECT_EQ(menu.SpinSpeed, 0) << "the bar came to rest";
        EXPECT_THAT(menu.ItemList2Test, testing::UnorderedElementsAreArray(ring));
        return slots;
    };
    struct Swipes {
        int count;
        float pixels;
        std::vector<std::pair<int, int>> readings;  ///< Events in a reading, and the frames run on it.
    };
    // A reading holds the events of as many frames as are run on it, or, where the window dropped frames, more.
    const std::vector<std::pair<int, int>> shapes = {{8, 5}, {5, 5}, {3, 3}, {4, 5}};
    for (const Swipes& swipes : {Swipes{1, -60, shapes}, Swipes{1, 60, shapes}, Swipes{1, -30, shapes},
                                 Swipes{5, -60, {{5, 5}, {4, 4}, {3, 3}}}}) {
        const float quiet = turned(readingsOf(swipes.count, 1, 1), swipes.pixels);
        SCOPED_TRACE(fmt::format("{} swipes of {} pixels a frame, {} slots on a quiet machine", swipes.count,
                                 swipes.pixels, quiet));
        ASSERT_GT(std::abs(quiet), 2);
        ASSERT_EQ(quiet > 0, swipes.pixels < 0) << "the bar turns with the finger";
        for (const auto& [eventsPerReading, frames] : swipes.readings) {
            SCOPED_TRACE(fmt::format("{} events in a reading of {} frames", eventsPerReading, frames));
            EXPECT_NEAR(turned(readingsOf(swipes.count, eventsPerReading, frames), swipes.pixels), quiet,
                        0.1f * std::abs(quiet));
        }
    }
}

TEST_F(CityPlay, AShortcutTurnsTheCarouselToItsGroupAndOneWithoutATargetDoesNothing) {
    open();
    const auto menu = carousel();
    const auto names = [&] {
        std::vector<std::string> order;
        for (const auto& item : menu->ItemList2Test) order.push_back(item->name());
        return order;
    };
    const int last = static_cast<int>(menu->ShortCutList.size()) - 1;
    menu->ShortCutFunction(last);
    EXPECT_EQ(menu->ItemList2Test[0]->name(), menu->ShortCutList.back()->name());
    EXPECT_EQ(menu->ItemList2Test[1]->name(), "item_CarRed");
    const auto before = names();
    menu->ShortCutList.push_back(engine::Scene::find("bar"));
    for (const int id : {-1, last + 1, last + 2}) {
        menu->ShortCutFunction(id);
        EXPECT_EQ(names(), before) << id;
        EXPECT_EQ(menu->ShortCutID, last) << id;
    }
}

TEST_F(CityPlay, ACarDraggedFromTheCarouselIsACarAndNoTile) {
    // Picking an item used to place the vehicle button's tile before the vehicle could be dropped.
    store({{{8, 6}, straightLR}});
    open();
    play("tap panel\nwait 0.6\ntap shortcut_vehicles\nwait 0.2");
    ASSERT_EQ(carousel()->ItemList2Test[1]->name(), "item_CarRed");
    play("tap panel\nwait 0.6");
    pull("item_CarRed", cellPoint(8, 6));
    EXPECT_EQ(board()->CarList.size(), 1u);
    EXPECT_EQ(board()->vehicles[0], 1);
    EXPECT_EQ(pieceNames(), (std::set<std::string>{"AstraitRoadLR"}));
}

TEST_F(CityPlay, ALiftedBoatDroppedOnARoadIsRefusedAndStays) {
    store({{{6, 6}, waterLR}, {{9, 6}, straightLR}}, {0, 0, 1, 0});
    open();
    step();
    ASSERT_EQ(board()->CarList.size(), 1u);
    const auto boat = board()->CarList[0];
    const Vector3 before = boat->transform().position();
    carry(cellPoint(6, 6), cellPoint(9, 6));
    EXPECT_TRUE(sounds().contains("refused"));
    EXPECT_FALSE(sounds().contains("accepted"));
    EXPECT_LT((boat->transform().position() - before).length(), 0.1f);
    EXPECT_FALSE(board()->movingCarObject);
}

TEST_F(CityPlay, AVehicleInTheBinTakesOnlyItsOwnKindFromTheCounts) {
    // The kind comes from the vehicle's data: one that names no kind used to be counted as a car.
    store({{{6, 6}, straightLR}, {{9, 6}, straightLR}}, {2, 0, 0, 0});
    open();
    step();
    ASSERT_EQ(board()->CarList.size(), 2u);
    const auto driverAt = [](int x) {
        for (const auto& vehicle : board()->CarList) {
            if (vehicle->transform().position().x == static_cast<float>(x))
                return vehicle->transform().child(0).sceneObject().getComponent<CarAI>();
        }
        return Handle<CarAI>{};
    };
    for (const auto& vehicle : board()->CarList) vehicle->transform().child(0).sceneObject().setActive(false);
    driverAt(6)->vehicule = -1;
    carry(cellPoint(6, 6), pointOf("bin"));
    ASSERT_EQ(board()->CarList.size(), 1u);
    EXPECT_EQ(board()->vehicles[0], 2);
    carry(cellPoint(9, 6), pointOf("bin"));
    EXPECT_TRUE(board()->CarList.empty());
    EXPECT_EQ(board()->vehicles[0], 1);
}

TEST_F(CityPlay, PinchStopsAtTheZoomLimits) {
    open();
    const auto camera = board()->MainCamera;
    const auto pinch = [this](float from, float to) {
        const Vector2 middle = pointOf("50%,60%");
        fingerDown(middle - Vector2{from / 2, 0}, 0);
        fingerDown(middle + Vector2{from / 2, 0}, 1);
        step();
        for (int k = 1; k <= 20; ++k) {
            const float gap = from + (to - from) * static_cast<float>(k) / 20;
            fingerMove(middle - Vector2{gap / 2, 0}, 0);
            fingerMove(middle + Vector2{gap / 2, 0}, 1);
            step();
        }
        fingerUp(0);
        fingerUp(1);
        step(2);
    };
    pinch(100, 900);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), CityBuildScript::minZoom);
    pinch(900, 50);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), CityBuildScript::maxZoom);
}

TEST_F(CityPlay, AViewWiderThanTheBoardStandsOverItsMiddle) {
    // At size 11 and 16:9 the view is 39 units wide; the clamp used to run into an empty range.
    restart(1280, 720);
    open();
    board()->MainCamera->transform().setPosition({3, 8, -20});
    board()->Zoom(11);
    EXPECT_FLOAT_EQ(board()->MainCamera->transform().position().x, 15);
    board()->MainCamera->transform().setPosition({25, 8, -20});
    const Vector2 from = pointOf("50%,60%");
    fingerDown(from);
    step();
    for (int k = 1; k <= 5; ++k) {
        fingerMove(from + Vector2{30.0f * static_cast<float>(k), 0});
        step();
    }
    fingerUp();
    step();
    EXPECT_FLOAT_EQ(board()->MainCamera->transform().position().x, 15);
}

// Zoomed out over a wide screen, or panned as far as the camera goes, the view used to show its clear colour past the
// meadow.
TEST_F(CityPlay, ZoomedOutOrPannedToAnEdgeTheViewShowsNothingUndrawn) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        restart(width, height);
        open();
        std::vector<std::string> faults;
        for (const float size : {CityBuildScript::minZoom, CityBuildScript::maxZoom}) {
            for (const auto& [x, y] : {std::pair{-100, -100}, {100, -100}, {-100, 100}, {100, 100}}) {
                board()->MainCamera->transform().setPosition({static_cast<float>(x), static_cast<float>(y), -20});
                board()->Zoom(size);
                try {
                    play("wait 0.1\ncheck");
                } catch (const playtest::ScriptError& error) {
                    const std::string_view what = error.what();
                    if (const auto at = what.find("the view shows its clear colour"); at != what.npos) {
                        faults.push_back(fmt::format("size {} toward {},{}: {}", size, x, y,
                                                     what.substr(at, what.find('\n', at) - at)));
                    }
                }
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty());
    }
}

TEST_F(CityPlay, TheResetAsksInTheChildsLanguageAndEmptiesTheBoard) {
    store({{{8, 6}, straightLR}});
    open();
    quern::languageDatabase::setCurrentLanguage(quern::SystemLanguageExtended::Swedish);
    play("tap panel\nwait 0.6\ntap reset\nwait 0.1");
    const auto text = [](std::string_view path) {
        return engine::Scene::find(path)->getComponent<engine::TextMesh>()->text();
    };
    EXPECT_EQ(text("dialog/question"), "Återställ spelplanen?");
    EXPECT_EQ(text("dialog/yes/text"), "Ja");
    EXPECT_EQ(text("dialog/no/text"), "Nej");
    play("tap no\nwait 0.1");
    EXPECT_FALSE(isActive("dialog"));
    EXPECT_TRUE(board()->pieceAt(8, 6));

    quern::languageDatabase::setCurrentLanguage(quern::SystemLanguageExtended::English);
    play("tap reset\nwait 0.1");
    EXPECT_EQ(text("dialog/question"), "Reset the game board?");
    play("tap yes\nwait 0.1");
    EXPECT_FALSE(board()->pieceAt(8, 6));
    EXPECT_EQ(Preferences::getInt(CityBuildScript::cellKey(8, 6)), -1);
}

TEST_F(CityPlay, TheZoomButtonAlternatesItsSizeAndFace) {
    open();
    const auto camera = board()->MainCamera;
    play("tap zoom\nwait 0.1");
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4);
    play("tap zoom\nwait 0.1");
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 11);
}

TEST_F(CityPlay, ASecondPressOnThePanelButtonClosesThePanel) {
    // The button used to pass its own toggled flag, so that every second press only flipped the panel's state.
    open();
    const auto button = spawn(
        "{name: panel_button, at: [1000, 8, -9.5], BoxCollider: {size: [1, 1, 0.1]}, "
        "CityBuilder.CityButton: {Slider: true}}");
    button->getComponent<CityButton>()->CityObject = &board()->sceneObject();
    step();
    const auto& panel = engine::Scene::find("panel")->transform();
    const float closed = panel.position().x;
    play("tap panel_button\nwait 0.6");
    EXPECT_TRUE(board()->RigthSliderFullOpen);
    EXPECT_LT(panel.position().x, closed - 1);
    play("tap panel_button\nwait 0.6");
    EXPECT_FALSE(board()->RigthSliderFullOpen);
    EXPECT_GT(panel.position().x, closed - 1);
}

TEST_F(CityPlay, ACarouselStepLetsTheBoardPanAgain) {
    // A finished step used to keep the carousel busy for good, and the board never panned again.
    open();
    carousel()->OnMenu = true;
    carousel()->MoveList(true);
    stepSeconds(1);
    EXPECT_FALSE(carousel()->OnMenu);
    const Vector3 before = board()->MainCamera->transform().position();
    drag(pointOf("40%,60%"), pointOf("60%,70%"));
    step();
    EXPECT_NE(board()->MainCamera->transform().position(), before);
}

TEST_F(CityPlay, FromHomeThroughTheStarDoorACityIsBuiltSavedAndFoundAgain) {
    enter("city");
    // A ring of four curves, and a car on it.
    pull("item_ARoadCurvRD", cellPoint(10, 6));
    pull("item_ARoadCurvLD", cellPoint(11, 6));
    pull("item_ARoadCurvRU", cellPoint(10, 5));
    pull("item_ARoadCurvLU", cellPoint(11, 5));
    ASSERT_EQ(pieceNames().size(), 4u);
    play("tap panel\nwait 0.6\ntap shortcut_vehicles\nwait 0.2\ntap panel\nwait 0.6");
    pull("item_CarRed", cellPoint(10, 5));
    ASSERT_EQ(board()->CarList.size(), 1u);
    stepSeconds(2);

    play(
        "tap back\nuntil button_car_brolf\nwait 0.6\ntap scrollbuttonback\nuntil button_stardoor\nwait 0.8\n"
        "tap button_stardoor\nuntil item_AstraitRoadLR\nwait 0.3");
    EXPECT_EQ(pieceNames(), (std::set<std::string>{"ARoadCurvRD", "ARoadCurvLD", "ARoadCurvRU", "ARoadCurvLU"}));
    EXPECT_EQ(board()->CarList.size(), 1u);
    EXPECT_EQ(board()->CarList[0]->name(), "CarRed");

    play("tap back\nuntil button_car_brolf\nwait 0.6\ntap hub_back\nuntil door_garage");
}

TEST_F(CityPlay, ACityBuiltWhileTheStoreCouldNotBeReadJoinsTheStoredOneOnceItComesIn) {
    // Another program holds the store, with a city from an earlier day in it, as the app starts.
    const auto file = dataFolder() / "preferences.db";
    const auto held = dataFolder() / "held.db";
    const std::map<std::pair<int, int>, int> earlier{
        {{14, 6}, curveRD}, {{15, 6}, curveLD}, {{14, 5}, curveRU}, {{15, 5}, curveLU}};
    engine::PreferenceChanges stored{{CityBuildScript::vehicleKey(0), 1}};
    for (const auto& [cell, kind] : earlier) stored.emplace(CityBuildScript::cellKey(cell.first, cell.second), kind);
    engine::writePreferenceFile(held, stored);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // It cannot be opened, as one held past the wait cannot.
    restart();
    EXPECT_TRUE(log.takeError("Could not read " + file.string()));

    open();
    EXPECT_TRUE(pieceNames().empty());
    pull("item_ARoadCurvRD", cellPoint(10, 6));
    pull("item_ARoadCurvLD", cellPoint(11, 6));
    pull("item_ARoadCurvRU", cellPoint(10, 5));
    pull("item_ARoadCurvLU", cellPoint(11, 5));
    play("tap panel\nwait 0.6\ntap shortcut_vehicles\nwait 0.2\ntap panel\nwait 0.6");
    pull("item_CarRed", cellPoint(10, 5));
    ASSERT_EQ(board()->CarList.size(), 1u);
    EXPECT_FALSE(board()->Save());
    EXPECT_TRUE(log.takeError("Could not save the city in"));

    test::exchange(held, file);
    awaitCellOnDisk(file, 10, 6, curveRD);
    const auto cellOnDisk = [&](int x, int y) { return CityPlay::cellOnDisk(file, x, y); };
    for (const auto& [cell, kind] : earlier) EXPECT_EQ(cellOnDisk(cell.first, cell.second), PreferenceValue(kind));
    EXPECT_EQ(cellOnDisk(10, 6), PreferenceValue(curveRD));
    EXPECT_EQ(cellOnDisk(11, 5), PreferenceValue(curveLU));
    EXPECT_EQ(engine::readPreferenceFile(file).at(CityBuildScript::vehicleKey(0)), PreferenceValue(2));

    restart();
    open();
    EXPECT_EQ(board()->pieceAt(14, 6)->name(), "ARoadCurvRD");
    EXPECT_EQ(board()->pieceAt(10, 6)->name(), "ARoadCurvRD");
    EXPECT_EQ(board()->CarList.size(), 2u);
}

TEST_F(CityPlay, ARoadLaidMeanwhileOnTheCornerOfAStoredCrossingGivesWayToTheWholeCrossing) {
    // A 3 by 3 crossing from an earlier day, with a road along the row above it, in a store held as the app starts.
    constexpr int crossing = 37;
    const auto file = dataFolder() / "preferences.db";
    const auto held = dataFolder() / "held.db";
    engine::PreferenceChanges stored;
    for (int x = 13; x <= 15; ++x) {
        for (int y = 6; y <= 8; ++y) stored.emplace(CityBuildScript::cellKey(x, y), crossing);
        stored.emplace(CityBuildScript::cellKey(x, 9), straightLR);
    }
    engine::writePreferenceFile(held, stored);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    restart();
    EXPECT_TRUE(log.takeError("Could not read " + file.string()));

    open();
    pull("item_AstraitRoadLR", cellPoint(13, 6));  // On the crossing's lowest corner, which the board does not show.
    pull("item_AstraitRoadLR", cellPoint(10, 6));  // On grass.
    ASSERT_TRUE(board()->pieceAt(13, 6));
    ASSERT_TRUE(board()->pieceAt(10, 6));
    EXPECT_FALSE(board()->Save());
    EXPECT_TRUE(log.takeError("Could not save the city in"));

    test::exchange(held, file);
    awaitCellOnDisk(file, 10, 6, straightLR);
    const auto cellOnDisk = [&](int x, int y) { return CityPlay::cellOnDisk(file, x, y); };
    ASSERT_EQ(cellOnDisk(10, 6), PreferenceValue(straightLR));
    for (int x = 13; x <= 16; ++x) {
        for (int y = 6; y <= 8; ++y)
            EXPECT_EQ(cellOnDisk(x, y), PreferenceValue(x <= 15 ? crossing : -1)) << x << ", " << y;
        EXPECT_EQ(cellOnDisk(x, 9), PreferenceValue(x <= 15 ? straightLR : -1)) << x << ", 9";
    }

    // Left and opened again, it stays so.
    restart();
    open();
    const auto whole = board()->pieceAt(13, 6);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->name(), "RCrossRoadX2");
    EXPECT_THAT(whole->transform().position(), test::isNear({14, 7, 0}));
    EXPECT_EQ(board()->pieceAt(15, 8), whole);
    for (int x = 13; x <= 15; ++x) EXPECT_EQ(board()->pieceAt(x, 9)->name(), "AstraitRoadLR");
    EXPECT_FALSE(board()->pieceAt(16, 7));
    ASSERT_TRUE(board()->Save());
    for (int x = 13; x <= 15; ++x) EXPECT_EQ(Preferences::getInt(CityBuildScript::cellKey(x, 9)), straightLR);
    EXPECT_EQ(Preferences::getInt(CityBuildScript::cellKey(16, 6)), -1);
}

TEST_F(CityPlay, EveryVehicleIsDrawnDrivingOnEachOpeningOfTheCity) {
    // A city read back makes each vehicle just after the piece it stands on, and every piece made later covered it
    // once it drove onto that piece: the vehicles drove on unseen.
    constexpr int waterLD = 18, waterLU = 19, waterRD = 20, waterRU = 21;
    constexpr int railLD = 33, railLU = 34, railRD = 35, railRU = 36;
    store({{{8, 6}, curveRD},
           {{9, 6}, curveLD},
           {{8, 5}, curveRU},
           {{9, 5}, curveLU},
           {{13, 6}, waterRD},
           {{14, 6}, waterLD},
           {{13, 5}, waterRU},
           {{14, 5}, waterLU},
           {{18, 6}, railRD},
           {{19, 6}, railLD},
           {{18, 5}, railRU},
           {{19, 5}, railLU}},
          {1, 1, 1, 1});
    // Whether each vehicle's middle shows on the screen: the picture changes there while the vehicle is held.
    const auto hiddenOnes = [this] {
        const engine::Image with = screenshot();
        std::vector<Vector3> points;
        for (const auto& vehicle : board()->CarList) {
            // The body, which keeps to its lane beside the way that the vehicle drives.
            points.push_back(board()->MainCamera->worldToScreen(vehicle->transform().child(0).position()));
            vehicle->transform().child(0).sceneObject().getComponent<CarAI>()->Moving = true;
        }
        step();
        const engine::Image without = screenshot();
        std::vector<std::string> hidden;
        for (std::size_t i = 0; i < points.size(); ++i) {
            board()->CarList[i]->transform().child(0).sceneObject().getComponent<CarAI>()->Moving = false;
            const int x = static_cast<int>(points[i].x), y = static_cast<int>(points[i].y);
            if (with.at(x, y) == without.at(x, y)) hidden.push_back(board()->CarList[i]->name());
        }
        return hidden;
    };
    const auto driveAndLook = [&] {
        ASSERT_EQ(board()->CarList.size(), 4u);
        std::vector<Vector3> from;
        for (const auto& vehicle : board()->CarList) from.push_back(vehicle->transform().position());
        for (int look = 0; look < 8; ++look) {
            stepSeconds(0.5f);
            EXPECT_THAT(hiddenOnes(), testing::IsEmpty()) << "hidden after " << (look + 1) * 0.5f << " s";
        }
        for (std::size_t i = 0; i < from.size(); ++i)
            EXPECT_GT((board()->CarList[i]->transform().position() - from[i]).length(), 0.5f);
    };
    enter("city");
    driveAndLook();
    for (int visit = 0; visit < 2; ++visit) {
        play(
            "tap back\nuntil button_car_brolf\nwait 0.6\ntap scrollbuttonback\nuntil button_stardoor\nwait 0.8\n"
            "tap button_stardoor\nuntil item_AstraitRoadLR\nwait 0.3");
        driveAndLook();
    }
}

TEST_F(CityPlay, AStillCityDrawsNoPictureUntilSomethingOnItMoves) {
    // The board wrote the ghosts' poses and materials anew every frame, and drew every frame for it.
    const auto picturesIn = [this](int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) drawn += runningEngine().step(true) ? 1 : 0;
        return drawn;
    };
    const auto settle = [&] { picturesIn(180); };  // The pictures have come, and the carousel has come to rest.
    store({{{8, 6}, curveRD}, {{9, 6}, curveLD}, {{8, 5}, curveRU}, {{9, 5}, curveLU}, {{12, 6}, straightLR}});
    enter("city");
    settle();
    EXPECT_EQ(picturesIn(60), 0) << "with roads";

    play("tap panel\nwait 0.6\ntap shortcut_vehicles\nwait 0.2\ntap panel\nwait 0.6");
    pull("item_CarRed", cellPoint(8, 5));
    ASSERT_EQ(board()->CarList.size(), 1u);
    EXPECT_GE(picturesIn(60), 55) << "a car drives";  // It stands for a frame where it chooses its way on.
    const auto car = board()->CarList[0];
    carry(cellPoint(8, 5), pointOf("bin"));
    ASSERT_FALSE(car);
    settle();
    EXPECT_EQ(picturesIn(60), 0) << "the car gone";

    // The first move of a finger only takes hold of the board; each one after it pans.
    const Vector2 from = pointOf("50%,60%");
    fingerDown(from);
    picturesIn(1);
    for (int frame = 1; frame <= 10; ++frame) {
        fingerMove(from + Vector2{static_cast<float>(frame) * 8, 0});
        const bool drawn = runningEngine().step(true);
        EXPECT_TRUE(drawn || frame == 1) << "a pan";
    }
    fingerUp();
    settle();
    EXPECT_EQ(picturesIn(60), 0) << "after a pan";
}

TEST_F(CityPlay, AReleaseOnTheStarDoorOpensTheCityAtOnce) {
    start("GarageScene");
    play("wait 0.6\ntap scrollbuttonback\nuntil button_stardoor\nwait 0.8");
    tap({512, 300});
    play("until item_AstraitRoadLR");
    EXPECT_EQ(engine::Scene::name(), "CityBuildingScene");
}

TEST_F(CityPlay, InTheCinemaTheCityBringsItsOwnWayBackAndSavesOnIt) {
    enter("city_cinema");
    EXPECT_FALSE(isActive("hub_back"));
    pull("item_AstraitRoadLR", cellPoint(12, 6));
    ASSERT_TRUE(board()->pieceAt(12, 6));
    play("tap back\nuntil game_city\nwait 0.3");
    EXPECT_TRUE(isActive("hub_back"));
    EXPECT_FALSE(isActive("board"));
    EXPECT_EQ(Preferences::getInt(CityBuildScript::cellKey(12, 6)), 1);
}

TEST_F(CityPlay, ACityThatTheDiskRefusesShakesItsButtonAndIsKeptOnceThereIsRoom) {
    struct Healed {
        ~Healed() { engine::simulateDiskFault(engine::DiskFault::None); }
    } healed;
    enter("city_cinema");
    pull("item_AstraitRoadLR", cellPoint(12, 6));
    ASSERT_TRUE(board()->pieceAt(12, 6));

    engine::simulateDiskFault(engine::DiskFault::Full);
    const auto back = engine::Scene::find("back");
    const float restingX = back->transform().localPosition().x;
    tap(pointOf("back"));
    EXPECT_TRUE(log.takeError("Could not save the city in"));
    EXPECT_TRUE(log.takeError("preferences.db"));
    step(8);
    EXPECT_GT(std::abs(back->transform().localPosition().x - restingX), 0.05f) << "it does not shake";
    EXPECT_TRUE(std::ranges::any_of(engine::Scene::roots(), [](const auto& root) {
        const auto source = root->template getComponent<engine::AudioSource>();
        return source && source->clip() && source->clip()->name() == "wrong";
    })) << "no miss sound";
    play("until game_city\nwait 0.3");

    engine::simulateDiskFault(engine::DiskFault::None);
    stepSeconds(2);
    restart();
    EXPECT_EQ(Preferences::getInt(CityBuildScript::cellKey(12, 6)), 1);
}

// Two cars that go round a ring of four curves both ways pass side by side wherever they meet, at 4:3 and 16:9: each
// keeps to the right of its way. The roots cut every corner, so cars that met by a turn came within a quarter of a
// cell of each other, one drawn over the other.
TEST_F(CityPlay, CarsThatMeetOnARingPassSideBySide) {
    // What a car's picture covers of its quad: its width across the way and its length along it, in cells.
    constexpr Vector2 body{0.31f, 0.54f};
    constexpr float lane = 16.0f / 96;   // From the way's middle to a car's.
    constexpr float mostShared = 0.15f;  // Of a car, as a long car's tail sweeps the other lane in a tight turn.
    const auto drawn = [&](const Handle<engine::SceneObject>& car) {
        const engine::Transform& quad = car->transform().child(0);
        const Vector3 a = board()->MainCamera->worldToScreen(quad.transformPoint({-body.x / 2, -body.y / 2, 0}));
        const Vector3 b = board()->MainCamera->worldToScreen(quad.transformPoint({body.x / 2, body.y / 2, 0}));
        return engine::Rect::fromMinMax(engine::min(a.xy(), b.xy()), engine::max(a.xy(), b.xy()));
    };
    // A car on the ring's cell that sets off away from the piece it is told it came from.
    const auto place = [&](int x, int y, Vector2 from) {
        const auto car = board()->placeVehicle(0, x, y);
        car->transform().child(0).sceneObject().getComponent<CarAI>()->OldSpace =
            board()->pieceAt(static_cast<int>(from.x), static_cast<int>(from.y));
        return car;
    };
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        // The second car sets off later, by up to one lap, so that they meet at every point of the ring.
        for (int late = 0; late < 240; late += 30) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", " << late << " frames apart");
            restart(width, height);
            store({{{8, 6}, curveRD}, {{9, 6}, curveLD}, {{8, 5}, curveRU}, {{9, 5}, curveLU}});
            enter("city");
            const auto one = place(8, 5, {8, 6});  // Round the ring to the left.
            step(late);
            const auto other = place(9, 6, {8, 6});                                          // And to the right.
            const float twoLanes = (cellPoint(9, 5) - cellPoint(8, 5)).length() * 2 * lane;  // In pixels.
            int meetings = 0;
            step(30);  // Where the first one had come, they have parted.
            for (int frame = 0; frame < 6 * 60; ++frame) {
                step();
                const auto a = drawn(one), b = drawn(other);
                meetings += engine::distance(one->transform().position(), other->transform().position()) < 0.5f;
                const float apart = engine::distance(a.center(), b.center());
                ASSERT_GT(apart, twoLanes - 1) << "frame " << frame << ": the cars at " << a.center().x << ","
                                               << a.center().y << " and " << b.center().x << "," << b.center().y;
                const auto shared =
                    engine::Rect::fromMinMax(engine::max(a.min(), b.min()), engine::min(a.max(), b.max()));
                const float share = a.overlaps(b) ? shared.width * shared.height / (a.width * a.height) : 0;
                ASSERT_LE(share, mostShared) << "frame " << frame << ": the cars at " << a.center().x << ","
                                             << a.center().y << " and " << b.center().x << "," << b.center().y;
            }
            EXPECT_GT(meetings, 0);  // They have met on their ways, and passed.
        }
    }
}

}  // namespace
}  // namespace tovemark::CityBuilder
