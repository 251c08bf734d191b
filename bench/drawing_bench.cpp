#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/random.h"
#include "engine/platform/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr int quadSide = 32;
/// As the peer's run of the same case does: bench/love/main.lua.
constexpr int warmUpFrames = 30;
constexpr int timedFrames = 150;

/// Bounces between the screen's edges.
class Drifter : public Component {
public:
    void onFrame() override {
        const Vector3 position = transform().localPosition() + velocity_ * Time::delta();
        if (std::abs(position.x) > reach_.x) velocity_.x = -velocity_.x;
        if (std::abs(position.y) > reach_.y) velocity_.y = -velocity_.y;
        transform().setLocalPosition(position);
    }

private:
    Vector2 reach_ = Screen::size() / 2;
    Vector3 velocity_ = Random::insideUnitCircle() * 200;
};

/// An engine with a camera.
struct Studio {
    Studio() {
        const auto camera = SceneObject::create();
        camera->transform().setPosition({0, 0, -10});
        camera->addComponent<Camera>();
    }

    TemporaryFolder folder;
    Engine engine{{.dataFolder = folder.path()}};
};

void addSprite(SceneObject& object, const Handle<Sprite>& sprite) {
    object.addComponent<SpriteRenderer>()->setSprite(sprite);
}

/// As the framework's sprites do it: each has a mesh of its own.
void addOwnMesh(SceneObject& object, const Handle<Material>& material) {
    const auto renderer = object.addComponent<MeshRenderer>();
    renderer->setSharedMaterial(material);
    renderer->setMesh(Resources::load<Mesh>("meshes/quad")->copy());
    object.transform().setLocalScale({quadSide, quadSide, 1});
}

/// The time is that of a whole frame, less what the driver took.
void movingQuads(benchmark::State& state, bool ownMeshes) {
    Studio studio;
    const auto texture = create<Texture>(Image(quadSide, quadSide, Color32(255, 200, 0, 128)));
    const auto sprite = create<Sprite>(texture);
    const auto material = create<Material>(nullptr, texture);
    for (int i = 0; i < state.range(0); ++i) {
        const auto object = SceneObject::create();
        object->transform().setPosition(
            {Random::range(-500, 500), Random::range(-380, 380), Random::range(0.0f, 100.0f)});
        ownMeshes ? addOwnMesh(*object, material) : addSprite(*object, sprite);
        object->addComponent<Drifter>();
    }
    // The peer presents every frame, which waits until the driver has drawn it; so does this, untimed. Else the
    // driver's threads would still be drawing the last frame on every core while the next one is timed.
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        studio.engine.step(true);
        graphics::finish();
    }

    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        studio.engine.step(true);
        const std::chrono::duration<double> frame = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(seconds.emplace_back(frame.count() - graphics::statistics().driverSeconds));
        graphics::finish();
    }
    std::ranges::sort(seconds);
    state.counters["medianMs"] = seconds[seconds.size() / 2] * 1000;
    state.counters["drawCalls"] = graphics::statistics().drawCalls;
    state.counters["quads"] = graphics::statistics().renderers;
}

void quadCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1'000)->Arg(10'000)->Arg(100'000)->UseManualTime()->Iterations(timedFrames);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(movingQuads, sprites, false)->Apply(quadCounts);
BENCHMARK_CAPTURE(movingQuads, ownMeshes, true)->Apply(quadCounts);

/// Finished frames of backgrounds at twice the screen's size: the driver's share, and a read-back.
void fullScreenLayers(benchmark::State& state) {
    Studio studio;
    const auto texture = create<Texture>(1, 1);
    texture->decode(encodePng(Image(2 * Screen::width(), 2 * Screen::height(), Color32(90, 160, 255, 200))));
    for (int i = 0; i < state.range(0); ++i)
        addSprite(*SceneObject::create(), create<Sprite>(texture, Rect(), Vector2(0.5f, 0.5f), 2));
    graphics::captureScreen();

    for (auto _ : state) benchmark::DoNotOptimize(graphics::captureScreen());
}

BENCHMARK(fullScreenLayers)->Arg(1)->Arg(4)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
