/*
 * Checks where the engine places its objects in memory: neighbours of one class in shared runs,
 * reuse of freed places, large runs for big numbers, and alignment. Tests make components through
 * SceneObject and compare their raw addresses. Two of them skip when objects do not share runs,
 * since distances then mean nothing.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/scene.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class ObjectMemory : public test::EngineTest {};

/// Of a size that nothing else in the engine has, so that no other class's objects take its places.
class Bulky : public Component {
public:
    std::array<std::byte, 1900> payload{};
};

class Aligned : public Component {
public:
    // The member's alignment becomes the class's, so alignof(Aligned) is at least 128.
    alignas(128) float lane[4] = {};
};

std::uintptr_t addressOf(const Object* object) {
    return reinterpret_cast<std::uintptr_t>(object);
}

TEST_F(ObjectMemory, ObjectsOfOneClassMadeAmongOthersLieSideBySideAndTheirPlacesComeBack) {
    if (!detail::objectsShareRuns()) GTEST_SKIP() << "Each object has a block of its own under a sanitizer.";
    std::vector<Bulky*> bulky;
    for (int i = 0; i < 40; ++i) {
        const auto object = SceneObject::create();
        object->addComponent<Aligned>();
        bulky.push_back(object->addComponent<Bulky>().get());
        SceneObject::create()->addComponent<Aligned>();
    }
    // A run holds many, and the next run lies elsewhere.
    const std::size_t place = (sizeof(Bulky) + 63) / 64 * 64;
    int sideBySide = 0;
    // Unsigned subtraction wraps to a huge number when the later object lies lower, so it cannot
    // pass for a neighbour. Of 39 pairs, three may straddle runs.
    for (std::size_t i = 1; i < bulky.size(); ++i) sideBySide += addressOf(bulky[i]) - addressOf(bulky[i - 1]) == place;
    EXPECT_GE(sideBySide, 36);

    // Read before the object is destroyed, as the pointer is of no use after the step.
    const std::uintptr_t freed = addressOf(bulky.back());
    destroy(&bulky.back()->sceneObject());
    step();
    EXPECT_EQ(addressOf(SceneObject::create()->addComponent<Bulky>().get()), freed);
}

TEST_F(ObjectMemory, PastItsFirstMegabyteASizeGoesOnInLargeRunsThatHoldEachPlaceWhole) {
    if (!detail::objectsShareRuns()) GTEST_SKIP() << "Each object has a block of its own under a sanitizer.";
    // Rounds up to a multiple of 64: a size of 1930 would give 1984.
    const std::size_t place = (sizeof(Bulky) + 63) / 64 * 64;
    std::vector<Bulky*> bulky;
    for (int i = 0; i < 1200; ++i) {
        bulky.push_back(SceneObject::create()->addComponent<Bulky>().get());
        bulky.back()->payload.fill(std::byte{7});
    }

    // A small run holds 34 of them; a large one, more than a thousand.
    int longest = 0;
    // A streak counts pairs, so a full run of 34 gives only 33; 600 needs a large run.
    for (std::size_t i = 1, streak = 0; i < bulky.size(); ++i) {
        streak = addressOf(bulky[i]) - addressOf(bulky[i - 1]) == place ? streak + 1 : 0;
        longest = std::max(longest, static_cast<int>(streak));
    }
    EXPECT_GE(longest, 600);

    std::vector<std::uintptr_t> places;
    for (const Bulky* object : bulky) places.push_back(addressOf(object));
    std::ranges::sort(places);
    int overlapping = 0;
    // Sorted, the differences cannot wrap, and two objects at one address count too.
    for (std::size_t i = 1; i < places.size(); ++i) overlapping += places[i] - places[i - 1] < place;
    EXPECT_EQ(overlapping, 0);
    EXPECT_TRUE(std::ranges::all_of(bulky, [](const Bulky* object) {
        return std::ranges::all_of(object->payload, [](std::byte b) { return b == std::byte{7}; });
    }));
}

TEST_F(ObjectMemory, AClassAlignedBeyondTheUsualIsPlacedSo) {
    // Repeated, since a single address could be a multiple of 128 by chance.
    for (int i = 0; i < 8; ++i) {
        const auto object = SceneObject::create();
        EXPECT_EQ(addressOf(object.get()) % alignof(SceneObject), 0u);
        EXPECT_EQ(addressOf(object->addComponent<Aligned>().get()) % alignof(Aligned), 0u);
        EXPECT_EQ(addressOf(object->addComponent<Bulky>().get()) % alignof(Bulky), 0u);
    }
}

}  // namespace
}  // namespace engine
