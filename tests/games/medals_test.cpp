#include <map>
#include <random>
#include <set>

#include "app/board/game_selection_script.h"
#include "app/board/level_icon.h"
#include "app/hubs/movie_app.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/stage_sequence.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/animation.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "games/arcade/bugs/bug_catch_game.h"
#include "games/arcade/fire/firefight_game.h"
#include "games/arcade/moles/wack_amole.h"
#include "games/arcade/scrolling/car_star_run.h"
#include "games/arcade/scrolling/crow_canon_game.h"
#include "games/puzzle/memory/memory_game.h"
#include "games/puzzle/rail/rail_builder_game.h"
#include "games/puzzle/rail/water_game_menu.h"
#include "tests/games/arcade/course_players.h"
#include "tests/games/puzzle/rail/track_layer.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Vector2;
using engine::Vector3;

/// The longest that a player plays one run, in seconds of the game.
float longestRun = 600;

class Medals;
/// A child who plays one run by touch, from the game's first screen up to its end screen.
using childScript = void (*)(Medals&);

/// A game that ends with a medal, and three children who play it: one who never touches, one who tries it for the
/// first time, and a careful one; and where it tells something, one in between.
struct medalGame {
    const char* name;
    const char* route;
    childScript untouched, firstTry, careful;
    childScript steady = nullptr;
    float longest = 600;  ///< Seconds of a run.
    /// The key of a course that gives gold the first time that it is finished, however it was played. The children
    /// play it as ones who have finished it before.
    const char* finishedBefore = nullptr;
    /// The careful child's medal. A course's rules fix what a whole course gives once it has been finished: the
    /// helicopter's row of eleven is silver, and the pipes' gold asks for water led over cells a second time.
    int carefulMedal = 3;
};

std::ostream& operator<<(std::ostream& out, const medalGame& game) {
    return out << game.name;
}

/// What the end screen gave: a medal from 1 for bronze to 3 for gold, or 0 when it never showed, and the score.
struct outcome {
    int medal = 0;
    std::string score;
};

class Medals : public test::PlayTest, public testing::WithParamInterface<medalGame> {
public:
    using PlayTest::drag;
    using PlayTest::fingerDown;
    using PlayTest::fingerMove;
    using PlayTest::fingerUp;
    using PlayTest::play;
    using PlayTest::step;
    using PlayTest::stepSeconds;
    using PlayTest::stepUntil;
    using PlayTest::tap;

    static Vector2 onScreen(Vector3 world) { return engine::Camera::main()->worldToScreen(world).xy(); }
    static bool ended() { return endScreen::shows(); }
    static bool timeIsUp() { return engine::Time::time() > longestRun; }

    /// Enters the game, lets the child play, and reads the end screen once its button shows.
    outcome run(childScript child) {
        restart();
        longestRun = GetParam().longest;
        if (GetParam().finishedBefore) engine::Preferences::setInt(GetParam().finishedBefore, 2);
        enter(GetParam().route);
        child(*this);
        outcome seen;
        const auto end = endScreen::singleton;
        if (!stepUntil(
                [&] { return end->RestartButton->activeInHierarchy() || end->ContinueButton->activeInHierarchy(); },
                30))
            return seen;
        for (int i = 0; i < 3; ++i) {
            if (end->Medals[i]->activeSelf()) seen.medal = i + 1;
        }
        seen.score = end->ScoreText->text();
        return seen;
    }
};

void neverTouches(Medals& child) {
    child.stepUntil([] { return Medals::ended() || Medals::timeIsUp(); }, longestRun);
}

// --- Whack-a-mole: a child taps each character once it has seen it come out, but does not see all of them. ---

void tapCharacters(Medals& child, float reaction, int letGo) {
    std::map<const wackAmoleEnemy*, float> outSince;
    int seen = 0;
    while (!Medals::ended() && !Medals::timeIsUp()) {
        for (const auto& enemy : engine::Scene::findComponents<wackAmoleEnemy>()) {
            if (!enemy->CanHit()) continue;
            const auto [out, isNew] = outSince.try_emplace(enemy.get(), engine::Time::time());
            if (isNew && ++seen % letGo == 0) out->second = engine::infinity;
            if (engine::Time::time() - out->second >= reaction) child.tap(Medals::onScreen(enemy->getCenter3()));
        }
        std::erase_if(outSince, [](const auto& entry) { return !entry.first->CanHit(); });
        child.step();
    }
}

// --- Bug catching: a child swings at the first bug on screen, a little ahead of it, but for the swings it misses. ---

void swingAtBugs(Medals& child, int misses, float pause, bool netsJars) {
    const auto inReach = [](const quern::pooledObject& thing) {
        return thing.active() && std::abs(thing.position3().x) < 560 && thing.position3().y < 220;
    };
    const auto flyingBugs = [&] {
        std::vector<Handle<Game2Entity>> bugs;
        for (const auto& bug : engine::Scene::findComponents<Game2Entity>()) {
            if (inReach(*bug)) bugs.push_back(bug);
        }
        return bugs;
    };
    const auto jarInReach = [&]() -> Handle<Game2Powerup> {
        for (const auto& jar : engine::Scene::findComponents<Game2Powerup>()) {
            if (inReach(*jar)) return jar;
        }
        return nullptr;
    };
    for (int swing = 1; !Medals::ended() && !Medals::timeIsUp();) {
        const auto bugs = flyingBugs();
        const auto jar = netsJars ? jarInReach() : nullptr;
        if ((bugs.empty() && !jar) || bugCatchGame::Instance->BugCatcher->active()) {
            child.step();
            continue;
        }
        if (jar) {
            child.tap(Medals::onScreen(jar->position3()));
        } else {
            const float lead = swing++ % misses == 0 ? -1.f : 0.2f;
            child.tap(Medals::onScreen(bugs.front()->position3() + Vector3{bugs.front()->speed() * lead, 0, 0}));
        }
        child.stepSeconds(pause);
    }
}

// --- Memory: a careful child remembers every card that it has seen; one that tries it first remembers none. ---

void turnCards(Medals& child, bool careful) {
    std::mt19937 random(7);
    const auto game = engine::Scene::findComponent<MemoryRules>();
    const auto turn = [&](MemoryCard* card) { child.tap(Medals::onScreen(card->position3())); };
    while (!Medals::ended() && !Medals::timeIsUp()) {
        if (game->state() != MemoryRules::State::Playing) {
            child.step();
            continue;
        }
        std::vector<MemoryCard*> cards;
        std::map<MemoryCard*, MemoryCard*> mate;
        for (const auto& pair : game->Board.Pairs) {
            cards.insert(cards.end(), {pair->Card1.get(), pair->Card2.get()});
            mate[pair->Card1.get()] = pair->Card2.get();
            mate[pair->Card2.get()] = pair->Card1.get();
        }
        std::set<MemoryCard*> seen;
        const auto anyOf = [&](const std::vector<MemoryCard*>& among) {
            return among.at(std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(random));
        };
        while (game->state() == MemoryRules::State::Playing) {
            std::vector<MemoryCard*> down, unseen;
            for (MemoryCard* card : cards) {
                if (card->Flipped()) continue;
                down.push_back(card);
                if (!seen.contains(card)) unseen.push_back(card);
            }
            const auto known = std::ranges::find_if(
                down, [&](auto* card) { return seen.contains(card) && seen.contains(mate[card]); });
            MemoryCard* first = careful && known != down.end() ? *known : anyOf(careful ? unseen : down);
            seen.insert(first);
            std::erase(down, first);
            std::erase(unseen, first);
            MemoryCard* second =
                anyOf(careful ? (seen.contains(mate[first]) ? std::vector{mate[first]} : unseen) : down);
            seen.insert(second);
            turn(first);
            turn(second);
            if (mate[first] != second) child.stepSeconds(1.8f);
        }
    }
}

// --- The crow cannon: five pulls of the knob, each as far and in the direction that the child gives it. ---

void pullKnob(Medals& child, const std::array<Vector2, 5>& pulls) {
    const auto game = engine::Scene::find("crow_cannon")->getComponent<crowCanonGame>();
    for (const Vector2 pull : pulls) {
        const auto aiming = [&] {
            return game->State() == crowCanonGame::state::Aiming && !stageSequence::singleton->isShowing();
        };
        if (!child.stepUntil(aiming, 30)) return;
        const Vector2 from = game->CanonPuller->position().xy();
        child.fingerDown(Medals::onScreen({from, 0}));
        child.step(2);
        for (int i = 1; i <= 10; ++i) {
            child.fingerMove(Medals::onScreen({from + pull * (static_cast<float>(i) / 10), 0}));
            child.step();
        }
        child.fingerUp();
        child.stepUntil([&] { return game->State() == crowCanonGame::state::Landed; }, 60);
    }
    child.stepUntil(Medals::ended, 30);
}

// --- The car star run: a careful child jumps for what comes in reach; a first try jumps now and then. ---

void drive(Medals& child, bool careful) {
    const auto game = engine::Scene::find("car_run")->getComponent<cargame2DstarCollect>();
    const float carX = game->CarTransform->position().x;
    const auto onTheRoad = [&] { return !game->CarAnim->isPlaying("jump") && !game->CarAnim->isPlaying("jump2"); };
    const Vector2 middle = Medals::onScreen({0, 0, 0});
    for (int frame = 0; !Medals::ended() && !Medals::timeIsUp(); ++frame) {
        if (careful) {
            const auto near = [&](float x) { return x > carX + 180 && x < carX + 300; };
            const bool obstacle = std::ranges::any_of(
                game->Obstacles(), [&](const auto& o) { return o && near(o->transform().position().x); });
            const bool star = std::ranges::any_of(game->Pickups(), [&](const auto& p) {
                return p && near(p->transform().position().x) && p->transform().position().y > -100;
            });
            if ((obstacle || star) && onTheRoad()) child.tap(middle);
        } else if (frame % 90 == 0) {
            child.tap(middle);
        }
        child.step();
    }
}

// --- Fire fighting: a careful child holds the hose on the oldest fire until it is out; a first try lets go soon. ---

void hoseFires(Medals& child, float holdSeconds, float pauseSeconds) {
    const auto game = engine::Scene::find("fire_fighting")->getComponent<firefightGame>();
    const auto oldestFire = [] {
        for (const auto& fire : engine::Scene::findComponents<Fire>()) {
            if (fire->active()) return fire;
        }
        return Handle<Fire>();
    };
    bool down = false;
    float held = 0, rested = pauseSeconds;
    for (; !Medals::ended() && !Medals::timeIsUp(); child.step()) {
        const auto fire = oldestFire();
        const bool aims = fire && game->currentState() == firefightGame::state::Running;
        if (!down && aims && rested >= pauseSeconds) {
            child.fingerDown(Medals::onScreen(fire->position3()));
            down = true;
            held = 0;
        } else if (down && aims && held < holdSeconds) {
            child.fingerMove(Medals::onScreen(fire->position3()));
            held += 1.f / 60;
        } else if (down) {
            child.fingerUp();
            down = false;
            rested = 0;  // It looks round before it tries again.
        } else {
            rested += 1.f / 60;
        }
    }
    if (down) child.fingerUp();
}

// --- The rail games: a careful child lays the shortest way; a first try first puts pieces down off it. ---

void buildTrack(Medals& child, railCore& game, int strays) {
    test::trackLayer<Medals> layer(child, game);
    const auto ready = [&] {
        return Medals::ended() || (game.state() == railState::Building && !stageSequence::singleton->isShowing());
    };
    while (child.stepUntil(ready, 60) && !Medals::ended() && !Medals::timeIsUp()) {
        child.stepSeconds(0.3f);
        layer.lay(strays);
        if (!child.stepUntil([&] { return game.state() == railState::Goal; }, 60)) return;
        child.stepUntil([] { return Medals::ended() || stageSequence::singleton->isShowing(); }, 10);
    }
}

void buildToys(Medals& child, int strays) {
    buildTrack(child, *engine::Scene::find("rail_builder_game(Clone)")->getComponent<railBuilderGame>(), strays);
}

void buildPipes(Medals& child, int strays) {
    for (const auto& each : movieApp::singleton->Games) {
        if (const auto pipes = each.as<WaterGameMenu>()) return buildTrack(child, *pipes, strays);
    }
}

// --- The helicopter and the chase: a careful child flies or steers as the course players do; a first try taps now
// and then, whatever comes. ---

void tapNowAndThen(Medals& child, const std::function<Vector2(int)>& where, float seconds) {
    for (int tap = 0; !Medals::ended() && !Medals::timeIsUp(); ++tap) {
        child.tap(where(tap));
        child.stepSeconds(seconds);
    }
}

void fly(Medals& child) {
    test::heliPilot(child).fly([] { return Medals::ended() || Medals::timeIsUp(); }, longestRun);
}

void steer(Medals& child) {
    test::chaseDriver(child).drive([] { return Medals::ended() || Medals::timeIsUp(); }, longestRun);
}

/// A pad of the chase car, left and right in turn; the middle of the screen while there is no car.
Vector2 padInTurn(int tap) {
    const auto course = engine::Scene::findComponent<TDGame>(true);
    const auto game = course ? course->gameHandle : nullptr;
    if (!game || !game->Car) return Medals::onScreen({0, 0, 0});
    const auto& pad = tap % 2 ? game->Car->LeftCollider : game->Car->RigthCollider;
    return Medals::onScreen(pad->transform().position());
}

// --- The snake truck: a careful child turns where the route turns; a first try drives into the wall once in each
// level, and picks the level again on the board. ---

void driveTruck(Medals& child, bool crashesFirst) {
    const auto menu = engine::Scene::find("snake_truck")->getComponent<SnakeLaddersMenu>();
    const auto routes = test::snakeRoutes();
    test::snakeDriver<Medals> driver(child);
    while (!Medals::ended() && !Medals::timeIsUp()) {
        const int level = menu->Level;
        if (crashesFirst) {
            // Turns off its way, and drives on until it meets a fence.
            child.play("tap 50%,55%");
            const auto crashed = [] { return GameSelectionScript::singleton->active(); };
            for (int turn = 0; !crashed(); ++turn) {
                if (turn == 20) return;
                child.play(turn % 2 ? "tap turn_right" : "tap turn_left");
                child.stepUntil(crashed, 8);
            }
            child.play(fmt::format("wait 0.5\ntap \"{}\"\nuntil truck\nwait 0.5",
                                   GameSelectionScript::singleton->Icons.at(level - 1)->name()));
        }
        driver.drive(routes.at(static_cast<std::size_t>(level - 1)));
        if (!child.stepUntil(
                [&] {
                    return Medals::ended() ||
                           (menu->Level != level && menu->truck() && !stageSequence::singleton->isShowing());
                },
                30))
            return;
        child.stepSeconds(0.5f);
    }
}

const medalGame games[] = {
    {"moles", "moles", neverTouches,
     // Slow to tap, and blind to one character in four.
     [](Medals& child) { tapCharacters(child, 1.0f, 4); },
     // Quick, and misses one in twenty.
     [](Medals& child) { tapCharacters(child, 0.6f, 20); },
     // Between the two, and misses one in eight.
     [](Medals& child) { tapCharacters(child, 0.8f, 8); }},
    {"bugs", "bugs", neverTouches,
     // Misses one bug in two, and waits after each swing.
     [](Medals& child) { swingAtBugs(child, 2, 0.5f, false); },
     // Swings soon at every bug, ahead of it, but misses one in five, and goes for every jar that it sees.
     [](Medals& child) { swingAtBugs(child, 5, 0.2f, true); }},
    {"movie_memory", "movie_memory", neverTouches,
     // Turns any two cards.
     [](Medals& child) { turnCards(child, false); },
     // Remembers each card that it has seen.
     [](Medals& child) { turnCards(child, true); }},
    {"toy_memory", "toy_memory", neverTouches, [](Medals& child) { turnCards(child, false); },
     [](Medals& child) { turnCards(child, true); }},
    {"crow_cannon", "crow_cannon", neverTouches,
     // Half of its pulls weak.
     [](Medals& child) {
         pullKnob(child, {{{-60, -20}, {-75, -50}, {-60, -20}, {-75, -50}, {-75, -50}}});
     },
     // Every pull full, and aimed halfway up.
     [](Medals& child) {
         pullKnob(child, {{{-100, -100}, {-100, -100}, {-100, -100}, {-100, -100}, {-100, -100}}});
     },
     // Every pull full, but down and back as it comes, without aiming.
     [](Medals& child) {
         pullKnob(child, {{{-140, -90}, {-140, -90}, {-140, -90}, {-140, -90}, {-140, -90}}});
     }},
    {"car_run", "car_run", neverTouches,
     // Jumps every second and a half, whatever comes.
     [](Medals& child) { drive(child, false); },
     // Jumps for every obstacle and star that comes in reach.
     [](Medals& child) { drive(child, true); }},
    {"fire_fighting", "fire_fighting", neverTouches,
     // Lets go of the hose after two seconds, and looks round for one and a half.
     [](Medals& child) { hoseFires(child, 2.0f, 1.5f); },
     // Keeps it on the oldest fire.
     [](Medals& child) { hoseFires(child, 1000, 0); }},
    {"rail_builder", "rail_builder", neverTouches,
     // Puts three pieces down where it likes before it sees the way, in every level.
     [](Medals& child) { buildToys(child, 3); },
     // Lays the shortest way.
     [](Medals& child) { buildToys(child, 0); }},
    {"pipes", "pipes", neverTouches,
     // Puts four pieces down where it likes before it sees the way, in every level.
     [](Medals& child) { buildPipes(child, 4); },
     // Lays the shortest way.
     [](Medals& child) { buildPipes(child, 0); }, nullptr, 600, "Fire_FirstTime", 1},
    {"helicopter", "helicopter", neverTouches,
     [](Medals& child) {
         tapNowAndThen(
             child,
             [](int) {
                 return Medals::onScreen({0, 0, 0});
             },
             0.3f);
     },
     fly, nullptr, 2400, "Heli_FirstTime", 2},
    {"chase", "chase", neverTouches, [](Medals& child) { tapNowAndThen(child, padInTurn, 1.5f); }, steer},
    {"snake_truck", "snake_truck", neverTouches, [](Medals& child) { driveTruck(child, true); },
     [](Medals& child) { driveTruck(child, false); }},
};

// The medal follows the child's effort: never touching earns at most the least that the end screen gives, a first
// try bronze, steady play silver and careful play gold.
TEST_P(Medals, FollowTheChildsEffort) {
    const outcome untouched = run(GetParam().untouched);
    EXPECT_LE(untouched.medal, 1) << "untouched, with " << untouched.score;
    const outcome firstTry = run(GetParam().firstTry);
    EXPECT_EQ(firstTry.medal, 1) << "first try, with " << firstTry.score;
    const outcome careful = run(GetParam().careful);
    EXPECT_EQ(careful.medal, GetParam().carefulMedal) << "careful, with " << careful.score;
    if (!GetParam().steady) return;
    const outcome steady = run(GetParam().steady);
    EXPECT_EQ(steady.medal, 2) << "steady, with " << steady.score;
}

INSTANTIATE_TEST_SUITE_P(Every, Medals, testing::ValuesIn(games),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tovemark
