// What must hold for every game. `make test` runs a short form; `make soak` sets the variables below for a long one.

#include <cstdlib>
#include <set>

#include "engine/audio/audio.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scene_object.h"
#include "quern/engine/pools/pool.h"
#include "tests/support/play_test.h"
#include "tools/playtest/route.h"

namespace tovemark {
namespace {

int setting(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : otherwise;
}

void addTree(const engine::Transform& transform, std::set<const engine::Object*>& into) {
    into.insert(&transform.sceneObject());
    for (const engine::Component* component : transform.sceneObject().components()) {
        into.insert(component);
        // A sprite's own mesh lives as long as the copy that drew it.
        if (const auto* renderer = dynamic_cast<const engine::MeshRenderer*>(component);
            renderer && renderer->sharedMesh())
            into.insert(renderer->sharedMesh().get());
    }
    for (int i = 0; i < transform.childCount(); ++i) addTree(transform.child(i), into);
}

/// A pool with a maximum keeps, from one visit to the next, as many copies as the busiest visit asked for, and never
/// more than its maximum: those depend on how a visit went, and are not counted.
std::set<const engine::Object*> keptByBoundedPools() {
    std::set<const engine::Object*> kept;
    for (const engine::ObjectId id : engine::ObjectStore::all()) {
        const auto* pool = dynamic_cast<const quern::pool*>(id.get());
        if (!pool || pool->maxNum <= 0) continue;
        for (int i = 0; i < pool->numInstances(); ++i) {
            if (const auto instance = pool->getInstance(i)) addTree(instance->transform(), kept);
        }
    }
    return kept;
}

/// How many of each class there are.
std::map<std::string, int> census() {
    const auto pooled = keptByBoundedPools();
    std::map<std::string, int> counts;
    for (const engine::ObjectId id : engine::ObjectStore::all()) {
        if (!pooled.contains(id.get())) ++counts[id.get()->typeInfo().name];
    }
    return counts;
}

/// The warnings that a game gives on its normal paths, by route and as they begin.
const std::map<std::string, std::vector<std::string_view>, std::less<>> knownWarnings{
    {"helicopter", {"GAME OBJECT ALREADY LOADED ", "DESTROYING GAME OBJ"}},
    {"chase", {"NOT SUPPOSED TO HAPPEN"}},
};

/// Those of `route`'s game and of the others behind the same door: the games of a hub share its scene, and a long
/// monkey in one of them can find its way into another without the scene changing.
std::vector<std::string_view> warningsKnownFor(const playtest::Route& route) {
    std::vector<std::string_view> known;
    for (const auto& [game, starts] : knownWarnings) {
        if (playtest::Route(test::PlayTest::routeFile(game)).door() == route.door())
            known.insert(known.end(), starts.begin(), starts.end());
    }
    return known;
}

std::vector<std::string> unexpectedWarnings(const playtest::Route& route, const std::vector<std::string>& warnings) {
    const auto known = warningsKnownFor(route);
    std::vector<std::string> others;
    for (const auto& warning : warnings) {
        if (std::ranges::none_of(known, [&](auto start) { return warning.starts_with(start); }))
            others.push_back(warning);
    }
    return others;
}

class Route : public test::PlayTest, public testing::WithParamInterface<std::string> {
protected:
    /// A plain player neither mixes sound nor draws. This one mixes every frame and draws now and then.
    playtest::Player playerWithSoundAndPicture() {
        constexpr int framesBetweenPictures = 10 * 60;
        playtest::Player child = player();
        engine::audio::startRecording();
        child.frame = [this, frames = 0]() mutable {
            step();
            if (++frames % framesBetweenPictures != 0) return;
            screenshot();
            engine::audio::stopRecording();  // Ten minutes of it would be hundreds of megabytes.
            engine::audio::startRecording();
        };
        return child;
    }

    const playtest::Route route{routeFile(GetParam())};
};

TEST_P(Route, SurvivesAMonkeyWithoutAWarningAndTapsLeadHome) {
    const int seed = setting("SOAK_SEED", 1);
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height << "; replay with: make soak SEED=" << seed);
        options.seed = seed + width;
        restart(width, height);
        start();
        playtest::Player child = playerWithSoundAndPicture();
        ASSERT_NO_THROW({
            route.followFromHome(child);
            screenshot();
            route.soak(child, setting("SOAK_SECONDS", 20));
            screenshot();
            route.walkHome(child);
        });
    }
    EXPECT_THAT(unexpectedWarnings(route, log.warnings()), testing::IsEmpty());
}

TEST_P(Route, EnteringAndLeavingLeavesNothingBehind) {
    start();
    playtest::Player child = player();
    const auto visit = [&](int times) {
        for (int i = 0; i < times; ++i) {
            route.followFromHub(child);
            route.walkToHub(child);
        }
        return census();
    };
    route.followFromHome(child);
    route.walkToHub(child);
    const auto before = visit(3);  // By then the pools have the size that the game needs.
    EXPECT_EQ(visit(setting("SOAK_VISITS", 3)), before);
}

std::string testName(const testing::TestParamInfo<std::string>& route) {
    std::string name = route.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Every, Route, testing::ValuesIn(test::PlayTest::routes()), testName);

}  // namespace
}  // namespace tovemark
