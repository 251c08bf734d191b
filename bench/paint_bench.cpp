#include <benchmark/benchmark.h>

#include <iostream>

#include "engine/graphics/graphics.h"
#include "engine/platform/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "games/puzzle/paint/paint_game.h"
#include "launcher/modules.h"
#include "tools/playtest/player.h"

namespace tovemark {
namespace {

using engine::Color32;

/// The movie app's paint game at 1280x720, on its blank canvas.
struct Easel {
    Easel() {
        engine.loadScene("MovieApp");
        player.run("wait 1\ntap game_paint\nuntil bucket\nwait 1\ntap prev\ntap color_red");
        game = engine::Scene::find("paint_game(Clone)")->getComponent<paintGame>();
        engine::graphics::captureScreen();
        upload();
    }

    /// Sends the changed tiles to the device, those beyond the screen too, and counts them.
    int upload() const {
        const int before = engine::graphics::statistics().uploads;
        const paintCanvas& canvas = *game->canvas();
        for (int y = 0; y < paintCanvas::CanvasHeight; y += paintCanvas::SubSize) {
            for (int x = 0; x < canvas.CanvasWidth(); x += paintCanvas::SubSize) canvas.GetCanvas({x, y})->onDevice();
        }
        return engine::graphics::statistics().uploads - before;
    }

    /// Another colour each time, so that there is always something to paint.
    void changeColor() {
        game->SetPaintColor(game->paintColor().r > 0 ? Color32(0, 0, 255, 255) : Color32(255, 0, 0, 255));
    }

    engine::TemporaryFolder folder;
    engine::Engine engine{{.resourceFolders = {engine::executableFolder() / "resources"},
                           .dataFolder = folder.path(),
                           .width = 1280,
                           .height = 720,
                           .registerTypes = registerModules}};
    playtest::Player player{engine, std::cout, 1};
    Handle<paintGame> game;
};

void paintBucketWholeCanvas(benchmark::State& state) {
    Easel easel;
    for (auto _ : state) {
        easel.changeColor();
        easel.game->FloodFill({0, 0});
        state.counters["tilesUploaded"] = easel.upload();
    }
}

/// All frames of a stroke over four tiles, with their uploads but without drawing.
void paintStroke(benchmark::State& state) {
    Easel easel;
    for (auto _ : state) {
        easel.changeColor();
        easel.player.run("drag 90,90 270,90 0.1");
        state.counters["tilesUploaded"] = easel.upload();
    }
}

BENCHMARK(paintBucketWholeCanvas)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(paintStroke)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovemark
