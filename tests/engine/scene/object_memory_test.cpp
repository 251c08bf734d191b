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
    for (std::size_t i = 1; i < bulky.size(); ++i) sideBySide += addressOf(bulky[i]) - addressOf(bulky[i - 1]) == place;
    EXPECT_GE(sideBySide, 36);

    const std::uintptr_t freed = addressOf(bulky.back());
    destroy(&bulky.back()->sceneObject());
    step();
    EXPECT_EQ(addressOf(SceneObject::create()->addComponent<Bulky>().get()), freed);
}

TEST_F(ObjectMemory, AClassAlignedBeyondTheUsualIsPlacedSo) {
    for (int i = 0; i < 8; ++i) {
        const auto object = SceneObject::create();
        EXPECT_EQ(addressOf(object.get()) % alignof(SceneObject), 0u);
        EXPECT_EQ(addressOf(object->addComponent<Aligned>().get()) % alignof(Aligned), 0u);
        EXPECT_EQ(addressOf(object->addComponent<Bulky>().get()) % alignof(Bulky), 0u);
    }
}

}  // namespace
}  // namespace engine
