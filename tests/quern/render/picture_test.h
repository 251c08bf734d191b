#pragma once

#include "quern/module.h"
#include "tests/support/engine_test.h"

namespace quern {

inline constexpr engine::Color32 red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, black{0, 0, 0};

/// A black screen on which a world unit is a pixel.
class PictureTest : public test::EngineTest {
protected:
    PictureTest() : EngineTest(registerQuern) { camera = spawn("{name: camera, at: [0, 0, -10], Camera: {}}"); }

    /// Writes a picture resource whose pixels stay sharp.
    void writePicture(const std::string& path, const engine::Image& image, const std::string& settings = "point") {
        writeResource(path + ".import", settings);
        writeResource(path + ".png", engine::encodePng(image));
    }

    /// What the screen shows at a world point.
    static engine::Color32 shownAt(int x, int y) { return pixelAt(512 + x, 384 + y); }

    engine::Handle<engine::SceneObject> camera;
};

}  // namespace quern
