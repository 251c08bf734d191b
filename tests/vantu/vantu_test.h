/*
 * Gives the tests of this module a scene with a camera and a component that turns button input
 * into a list of calls. The constructor registers the types before it spawns the camera, and the
 * members of derived fixtures are made after both. A test moves fingers in pixels, steps frames,
 * and reads `calls`.
 */
#pragma once

#include "engine/graphics/camera.h"
#include "tests/support/engine_test.h"
#include "vantu/button_x.h"
#include "vantu/module.h"

namespace test {

/// Stands in for a game: drives the buttons and notes the actions that reach it.
class ButtonGame : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ButtonGame>& type) {
        for (const char* action : {"Action_Dice", "Action_Dice_TouchDown"}) {
            // The capture keeps only the pointer, which stays valid because it points to a string
            // literal.
            type.action(action, [action](ButtonGame& game) { game.calls.push_back(action); });
        }
        type.action("Action_card", &ButtonGame::card).action("Action_card_TouchDown", &ButtonGame::cardDown);
    }

    void card(int index) { calls.push_back("card " + std::to_string(index)); }
    void cardDown(int index) { calls.push_back("card down " + std::to_string(index)); }
    void onFrame() override { vantu::ButtonXExtension::ProcessInput(this, engine::Camera::main()); }

    std::vector<std::string> calls;
};

/// A scene with a camera of size 5.
class VantuTest : public EngineTest {
protected:
    VantuTest() : EngineTest(vantu::registerVantu) {
        // Has to precede any `make<ButtonGame>()` in a derived fixture.
        types().add<ButtonGame>();
        addCamera();
    }

    void addCamera() { camera = spawn("{at: [0, 0, -20], Camera: {size: 5}}")->getComponent<engine::Camera>(); }
    // Ten units fill 768 pixels, so x 3 lies at 512 + 3 * 76.8 = 742.4.
    engine::Vector2 onScreen(engine::Vector3 world) const { return camera->worldToScreen(world).xy(); }

    static constexpr engine::Vector2 centre{512, 384};

    engine::Handle<engine::Camera> camera;
};

}  // namespace test
