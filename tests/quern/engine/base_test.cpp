/*
 * Drives the engine-facing base classes through small scenes: spawning and component lookup, the
 * runtime that feeds the clock, the choice of a camera per layer, and the random pickers. The
 * scene tests read static state, cameraManager::singleton and the rtime counters, and advance it
 * with step(), so the number of steps before an expectation matters. The picker tests need no
 * scene, and one swaps the random source for a fixed draw to make the picked index predictable.
 */
#include "engine/physics/collider.h"
#include "quern/core/clock.h"
#include "quern/engine/camera_manager.h"
#include "quern/engine/component_extended.h"
#include "quern/engine/module.h"
#include "quern/engine/quern_runtime.h"
#include "quern/engine/randomizers.h"
#include "tests/support/engine_test.h"

namespace quern {
namespace {

// Counts per instance, so a test can tell that a sibling was told of a spawn and not just the
// component it was called on.
struct spawnCounter : componentExtended {
    void onSpawn() override { ++spawns; }
    int spawns = 0;
};

class EngineBase : public test::EngineTest {
protected:
    EngineBase() : EngineTest(registerEngineBase) {}
};

TEST_F(EngineBase, SpawningTellsEveryBehaviourAndADelayedOneWaitsWhileInactive) {
    const auto first = make<spawnCounter>();
    const auto second = first->getOrAddComponent<componentExtended>();
    EXPECT_EQ(second, first);
    const auto sibling = first->componentCache().addComponent<spawnCounter>();
    first->setPosition3({0, 0, 5});
    // The 2D position replaces x and y and leaves the depth of 5 alone.
    first->spawn(Vector2{1, 2});
    EXPECT_EQ(first->position3(), Vector3(1, 2, 5));
    EXPECT_EQ(sibling->spawns, 1);

    first->deSpawn();
    first->spawn(0.5f);
    // Frames last 1/60 s, so a delay of 0.5 takes 30 of them: after 29 the object still waits, and
    // the next one wakes it.
    step(29);
    EXPECT_FALSE(first->active());
    step();
    EXPECT_EQ(first->spawns, 2);

    first->spawn(0.5f);
    // Despawning during the delay cancels the pending spawn; 60 frames are twice the delay, so a
    // leftover one would have fired.
    first->deSpawn();
    step(60);
    EXPECT_FALSE(first->active());
}

TEST_F(EngineBase, TheCacheFindsByNameAndBoundsComeFromTheCollider) {
    const auto object = make<componentExtended>();
    object->setPosition2({3, 4});
    EXPECT_EQ(object->getBounds2().max, Vector2(3, 4));
    componentCache& cache = object->componentCache();
    EXPECT_FALSE(cache.findOrAddComponent("BoxCollider"));
    EXPECT_TRUE(cache.findComponent("BoxCollider"));
    // The unit box reaches half a unit past the position (3, 4); without a collider the bounds had
    // shrunk to that point.
    EXPECT_EQ(object->getBounds2().max, Vector2(3.5f, 4.5f));
    EXPECT_FALSE(cache.getComponent(engine::typeOf<iBehaviour>()));
    EXPECT_EQ(cache.getInterface(engine::typeOf<iBehaviour>()), object);
    EXPECT_FALSE(cache.addComponent("Nonesuch"));
    EXPECT_TRUE(log.hasWarning("No type found \"Nonesuch\"."));
}

TEST_F(EngineBase, TheRuntimeFeedsTheClockAlsoWhenStoppedOrEnabledAgain) {
    quernRuntime::create();
    const auto runtime = find<quernRuntime>("[Runtime]");
    step(2);
    runtime->setEnabled(false);
    EXPECT_FALSE(cameraManager::singleton);
    step(3);
    runtime->setEnabled(true);
    engine::Time::setScale(0);
    step(2);
    EXPECT_TRUE(runtime->enabled());
    // 2 + 3 + 2 steps: the frames passed while the runtime was disabled count too.
    EXPECT_EQ(rtime::frameCount, 7);
    EXPECT_EQ(rtime::delta, 0);
    EXPECT_FLOAT_EQ(rtime::realSmoothDelta, 1.f / 60);
}

TEST_F(EngineBase, OneOfTwoRuntimesRemovesItselfAndDisposesNothing) {
    loadScene("objects: [{repeat: 2, name: r<n>, quernRuntime: {UsePlinthTimer: false}}]");
    step(5);
    EXPECT_NE(find<quernRuntime>("r1")->enabled(), find<quernRuntime>("r2")->enabled());
    // Both share one camera manager, so the runtime that leaves must not take it away from the one
    // that stays.
    EXPECT_TRUE(cameraManager::singleton);
    EXPECT_TRUE(log.hasWarning("Removing self"));
}

TEST_F(EngineBase, TheLastCameraOfALayerWinsAndStaysListedWhenDisabled) {
    // Mask 33 has bits 0 and 5, and 288 has bits 5 and 8, so the cameras compete for layer 5
    // alone.
    loadScene("objects: [{name: a, Camera: {cullingMask: 33}}, {name: b, Camera: {cullingMask: 288, depth: 1}}]");
    EXPECT_EQ(cameraManager::findBestCamera(0)->name(), "a");
    EXPECT_FALSE(cameraManager::findBestCamera(1));
    find<engine::Camera>("b")->setEnabled(false);
    cameraManager::initialize();
    EXPECT_EQ(cameraManager::findBestCamera(5)->name(), "a");
    // Disabled, b loses layer 5 to a but is still the answer for layer 8, which no other camera
    // draws.
    EXPECT_EQ(cameraManager::findBestCamera(8)->name(), "b");
    EXPECT_THROW(cameraManager::findBestCamera(32), std::out_of_range);
    cameraManager::dispose();
}

struct fixedDraw : iRandomNumberGenerator {
    int range(int, int) override { return value; }
    float range(float min, float) override { return min; }
    int value = 0;
};

// A draw of 3 falls in the share of index 0 and a draw of 4 in that of index 1. The picked index
// drops to chance 0, so once the other is blocked nothing can be drawn and the result is -1.
TEST(Randomizers, ABalancedDrawMakesItsIndexUnlikely) {
    const auto draw = std::make_shared<fixedDraw>();
    for (const auto& [value, expected] : {std::pair{3, 0}, {4, 1}}) {
        randomizerBalanced balanced(2, draw);
        draw->value = value;
        EXPECT_EQ(balanced.getRandomIndex(), expected);
        EXPECT_EQ(balanced.GetChance(expected), 0);
        EXPECT_EQ(balanced.GetChance(1 - expected), 4);
        EXPECT_EQ(balanced.GetWorstIndex(), expected);
        balanced.SetBlocked(1 - expected, true);
        EXPECT_EQ(balanced.getRandomIndex(), -1);
    }
    EXPECT_EQ(randomizerBalanced(3).GetBestIndex(), 2);
    EXPECT_EQ(randomizerBalanced(0).GetBestIndex(), -1);
}

TEST(Randomizers, TheLargestNumbersDoNotOverflow) {
    constexpr int largest = std::numeric_limits<int>::max();
    EXPECT_GE(plinthRandomizer().range(largest - 1, largest), largest - 1);

    randomizerBalanced balanced(2);
    balanced.SetChance(0, largest);
    // The chance stops at the largest int; wrapping would turn it negative. The draw below must
    // also cope with a sum of chances beyond int.
    balanced.IncreaseChances(5);
    EXPECT_EQ(balanced.GetChance(0), largest);
    EXPECT_NE(balanced.getRandomIndex(), -1);
}

TEST(Randomizers, ALotteryGivesEachPrizeOnce) {
    randomizerLottery<char> lottery({'a', 'b', 'c', 'd'});
    // Only the first three prizes take part, so d never comes out and a fourth draw throws.
    lottery.Reset(3);
    const std::vector drawn{lottery.GetRandom(), lottery.GetRandom(), lottery.GetRandom()};
    EXPECT_THAT(drawn, testing::UnorderedElementsAre('a', 'b', 'c'));
    EXPECT_THROW(lottery.GetRandom(), std::out_of_range);
}

}  // namespace
}  // namespace quern
