/*
 * Times NavSurface::build on a scene that is set up once, before the loop, and stays unchanged
 * between iterations.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/collider.h"
#include "engine/physics/navigation.h"
#include "engine/platform/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// A farmyard as wide as the screen at 16:9, with a floor facing the camera and a row of hedges.
void walkableAreaOfAScreen(benchmark::State& state) {
    TemporaryFolder folder;
    Engine engine{{.dataFolder = folder.path()}};
    const auto yard = SceneObject::create("yard");
    const auto floor = SceneObject::create("floor", &yard->transform());
    floor->addComponent<BoxCollider>()->setSize({1366, 768, 2});
    for (int k = 0; k < 8; ++k) {
        const auto hedge = SceneObject::create("hedge", &yard->transform());
        hedge->setLayer(7);
        // Centres run from x = -525 to 525, shifted down and up in turn: the first hedge spans y
        // from -350 to 150, the next from -150 to 350, so the wider opening changes ends.
        hedge->transform().setPosition({-525.0f + 150 * k, k % 2 ? 100.0f : -100.0f, -30});
        hedge->addComponent<BoxCollider>()->setSize({40, 500, 60});
    }
    const auto surface = yard->addComponent<NavSurface>();
    surface->cellSize = 6;
    surface->agentRadius = 26;
    // The floor lies in the xy plane, so up is negative z, the side on which the hedges stand.
    surface->upAxis = {0, 0, -1};
    for (auto _ : state) {
        if (!surface->build()) state.SkipWithError("The area came out empty");
    }
}

BENCHMARK(walkableAreaOfAScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
