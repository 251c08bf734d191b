// What must hold for every game. `make test` runs a short form; `make soak` sets the variables below for a long one.

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/scene/object_store.h"
#include "tests/support/play_test.h"
#include "tools/playtest/route.h"

namespace tovemark {
namespace {

int setting(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : otherwise;
}

/// How many of each class there are.
std::map<std::string, int> census() {
    std::map<std::string, int> counts;
    for (const engine::ObjectId id : engine::ObjectStore::all()) ++counts[id.get()->typeInfo().name];
    return counts;
}

/// The warnings that a game gives on its normal paths, by route and as they begin.
const std::map<std::string, std::vector<std::string_view>, std::less<>> knownWarnings{
    {"helicopter", {"GAME OBJECT ALREADY LOADED ", "DESTROYING GAME OBJ"}},
    {"chase", {"NOT SUPPOSED TO HAPPEN"}},
};

std::vector<std::string> unexpectedWarnings(std::string_view route, const std::vector<std::string>& warnings) {
    const auto known = knownWarnings.find(route);
    std::vector<std::string> others;
    for (const auto& warning : warnings) {
        const bool isKnown = known != knownWarnings.end() &&
                             std::ranges::any_of(known->second, [&](auto start) { return warning.starts_with(start); });
        if (!isKnown) others.push_back(warning);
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
    EXPECT_THAT(unexpectedWarnings(GetParam(), log.warnings()), testing::IsEmpty());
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
