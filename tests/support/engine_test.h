#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <ostream>
#include <span>

#include "engine/graphics/image.h"
#include "engine/platform/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "tests/support/captured_log.h"

namespace test {

/// A fresh engine for each test: no window, a 1024x768 screen, an empty scene, an empty data folder, a fixed seed.
/// Its resources are those that the test writes, and then the baked ones. A logged error fails the test.
class EngineTest : public testing::Test {
protected:
    /// `registerTypes` is a layer's `registerXxx`.
    explicit EngineTest(std::function<void(engine::TypeRegistry&)> registerTypes = {});
    ~EngineTest() override;

    /// Shuts the engine down and starts another on the same folders, as the next run of the app would.
    void restart();
    void restart(int width, int height);

    engine::Engine& runningEngine() { return *engine_; }

    /// For making a test's own classes known to YAML: `types().add<Probe>()`.
    static engine::TypeRegistry& types() { return engine::TypeRegistry::instance(); }

    void step(int frames = 1);
    void stepSeconds(float seconds);

    /// Steps until `done` holds. False if it does not within that time.
    bool stepUntil(const std::function<bool()>& done, float seconds = 10);

    // Fingers, in screen points. The next step sees them.
    static void fingerDown(engine::Vector2 point, int finger = 0);
    static void fingerMove(engine::Vector2 point, int finger = 0);
    static void fingerUp(int finger = 0);

    /// A frame down and a frame up.
    void tap(engine::Vector2 point);

    /// A frame down, `frames` on the way and a frame up.
    void drag(engine::Vector2 from, engine::Vector2 to, int frames = 10);

    /// Writes a resource file, such as "toys/ball.yaml".
    void writeResource(const std::string& file, std::string_view text);
    void writeResource(const std::string& file, std::span<const std::uint8_t> bytes);

    /// Replaces the scene by one given as YAML. It has woken on return.
    void loadScene(std::string_view yaml);

    /// Puts an object tree given as YAML into the scene, under its own name.
    engine::Handle<engine::SceneObject> spawn(std::string_view yaml);

    /// A new object with one component.
    template <class T>
    static engine::Handle<T> make(std::string_view name = "Object") {
        return engine::SceneObject::create(name)->addComponent<T>();
    }

    /// The component of the active object with that name or path. Throws if there is no such object.
    template <class T>
    static engine::Handle<T> find(std::string_view nameOrPath) {
        return engine::Scene::find(nameOrPath)->getComponent<T>();
    }

    /// Draws the scene as it is now. Rows count from the bottom.
    static engine::Image screenshot();
    static engine::Color32 pixelAt(int x, int y) { return screenshot().at(x, y); }

    /// Steps for that long and gives what was heard: 48 kHz, left and right interleaved.
    std::vector<float> recordSound(float seconds);

    const std::filesystem::path& dataFolder() const { return options.dataFolder; }

    CapturedLog log;

    /// What `restart` starts with.
    engine::EngineOptions options;

private:
    engine::TemporaryFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
    int writtenCount_ = 0;
};

/// Matches a vector that is within `tolerance` of another: `EXPECT_THAT(position, isNear({1, 2, 0}))`.
testing::Matcher<engine::Vector3> isNear(engine::Vector3 expected, float tolerance = 1e-3f);

}  // namespace test
