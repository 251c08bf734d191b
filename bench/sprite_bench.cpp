#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/screen.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/engine.h"
#include "engine/storage/files.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/module.h"
#include "quern/render/sprite.h"

namespace quern {
namespace {

using engine::Random;

/// Bounces between the screen's edges.
class Bouncer : public engine::Component {
public:
    void onFrame() override {
        const Vector3 position = transform().localPosition() + velocity_ * engine::Time::delta();
        if (std::abs(position.x) > reach_.x) velocity_.x = -velocity_.x;
        if (std::abs(position.y) > reach_.y) velocity_.y = -velocity_.y;
        transform().setLocalPosition(position);
    }

private:
    Vector2 reach_ = engine::Screen::size() / 2;
    Vector3 velocity_ = Random::insideUnitCircle() * 200;
};

/// Small sprites of all kinds in the kit's atlas. The time is that of a whole frame, less what the driver took.
void movingSprites(benchmark::State& state) {
    constexpr float pixelsPerUnit = 8;

    const engine::TemporaryFolder folder;
    engine::Engine running({.resourceFolders = {engine::executableFolder() / "resources"},
                            .dataFolder = folder.path(),
                            .registerTypes = registerQuern});
    const auto camera = engine::SceneObject::create()->addComponent<engine::Camera>();
    camera->transform().setPosition({0, 0, -10});

    spriteDatabase database;
    spriteDatabase::singleton = &database;
    database.setCameras({spriteCameraSetting(pixelsPerUnit, camera)});
    database.loadAtlas(engine::Resources::load<spriteAtlasAsset>("kit/kit"));

    for (int i = 0; i < state.range(0); ++i) {
        const auto object = engine::SceneObject::create();
        object->transform().setPosition(
            {Random::range(-500, 500), Random::range(-380, 380), Random::range(0.0f, 100.0f)});
        object->addComponent<sprite>()->setType(database.getSheet(0)->getSprite(i % database.count()));
        object->addComponent<Bouncer>();
    }
    // As the peer's run of the same case does (bench/love/main.lua), with its present: the driver draws each frame
    // to the end, untimed, before the next.
    constexpr int warmUpFrames = 30;
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        running.step(true);
        engine::graphics::finish();
    }

    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        running.step(true);
        const std::chrono::duration<double> frame = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(seconds.emplace_back(frame.count() - engine::graphics::statistics().driverSeconds));
        engine::graphics::finish();
    }

    // On a busy machine the mean also counts the time that other programs took.
    std::ranges::sort(seconds);
    state.counters["fastestMs"] = seconds.front() * 1000;
    state.counters["medianMs"] = seconds[seconds.size() / 2] * 1000;
    state.counters["drawCalls"] = engine::graphics::statistics().drawCalls;
    state.counters["sprites"] = engine::graphics::statistics().renderers;
}

BENCHMARK(movingSprites)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Iterations(150)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quern
