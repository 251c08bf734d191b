#pragma once

#include "quern/gui/control.h"
#include "quern/input/input_manager.h"
#include "quern/module.h"
#include "tests/support/engine_test.h"

namespace quern {

/// A screen as the app has them: it feeds the input manager, runs the hit test and notes what the controls report.
class TestScreen : public componentExtended, public iPointerHandler2, public iGuiEventReciever {
public:
    static void describe(engine::TypeBuilder<TestScreen>& type) { type.order(-1); }

    void onEnable() override { manager.registerHandler(this); }
    void onFrame() override { manager.update(); }

    bool canReceivePointers() const override { return true; }
    bool assignPointer(inputPointer2& pointer) override {
        return control::assignPointer(worldPointer::forAllCameras(pointer));
    }
    void releasePointer(inputPointer2&) override {}

    void OnClick(iGuiClickable& sender, worldPointer pointer) override {
        events.push_back(sender.Name());
        clickPointer = pointer;
        afterClick();
    }
    void OnSubmit(textInput&) override { events.emplace_back("submit"); }
    void OnSnap(scrollList&) override { events.emplace_back("snap"); }

    inputManager manager{false, -1, true};
    std::vector<std::string> events;
    worldPointer clickPointer;
    std::function<void()> afterClick = [] {};
};

/// One world unit is a pixel. Every test ends by checking that no pointer was left behind.
class GuiTest : public test::EngineTest {
protected:
    GuiTest() : EngineTest(registerQuern) { types().add<TestScreen>(); }

    /// Loads a camera, the screen "hub" and these entries of a scene's object list.
    void show(const std::string& objects) {
        loadScene(R"(objects:
- {name: camera, at: [0, 0, -10], Camera: {cullingMask: Default}}
- {quernRuntime: {}, audioEffectCollector: {}, resourceCollector: {GlobalResources: packages/kit, SpriteCameraSettings: [[2, camera]]}}
- {name: hub, TestScreen: {}}
)" + objects);
        hub = find<TestScreen>("hub");
        step();
    }

    static Vector2 at(float x, float y) { return {512 + x, 384 + y}; }
    std::vector<std::string> takeEvents() { return std::exchange(hub->events, {}); }

    void TearDown() override {
        if (hub) {
            EXPECT_EQ(hub->manager.pointersActiveCount(), 0);
        }
    }

    Handle<TestScreen> hub;
};

}  // namespace quern
