/*
 * Runs an engine inside a test and drives it by hand: time passes only when a test steps. Input
 * calls feed the engine and the following step acts on them. YAML given as text goes through real
 * files in a temporary folder, then through the ordinary loading of scenes and resources.
 */
#include "tests/support/engine_test.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input_feed.h"
#include "tests/support/folders.h"

namespace test {

using namespace engine;

namespace {

int framesIn(float seconds) {
    // Rounds, since a float quotient may come out just under a whole number and truncation would
    // then lose a frame.
    return static_cast<int>(std::lround(seconds / Time::fixedDelta));
}

std::string textOf(Vector3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

MATCHER_P2(IsNear, expected, tolerance,
           fmt::format("is {}within {} of {}", negation ? "not " : "", tolerance, textOf(expected))) {
    *result_listener << "which is " << textOf(arg);
    // Measures the straight distance between the points, not each axis by itself; exactly the
    // tolerance still matches.
    return distance(arg, expected) <= tolerance;
}

}  // namespace

EngineTest::EngineTest(std::function<void(TypeRegistry&)> registerTypes) {
    // The test's own folder must stay in front, because writeResource writes to the first one.
    options.resourceFolders = {folder_.path() / "resources"};
    std::filesystem::create_directory(options.resourceFolders.front());
    if (std::filesystem::exists(bakedResources())) options.resourceFolders.push_back(bakedResources());
    options.dataFolder = folder_.path() / "data";
    options.registerTypes = std::move(registerTypes);
    restart();
}

// Members go in reverse order of declaration: the engine ends first, while its folder still exists
// and the log still listens, so errors during shutdown count too.
EngineTest::~EngineTest() = default;

void EngineTest::restart() {
    // Without this, the new engine would be built while the old one still ran, as assignment
    // destroys the old one last.
    engine_.reset();
    engine_ = std::make_unique<Engine>(options);
}

void EngineTest::restart(int width, int height) {
    options.width = width;
    options.height = height;
    restart();
}

void EngineTest::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine_->step();
}

void EngineTest::stepSeconds(float seconds) {
    step(framesIn(seconds));
}

bool EngineTest::stepUntil(const std::function<bool()>& done, float seconds) {
    // Asks before the first step and again after the last. A limit of 3 frames means up to four
    // questions, and a condition that holds already costs no frame.
    for (int left = framesIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void EngineTest::fingerDown(Vector2 point, int finger) {
    input::fingerDown(finger, point);
}

void EngineTest::fingerMove(Vector2 point, int finger) {
    input::fingerMove(finger, point);
}

void EngineTest::fingerUp(int finger) {
    input::fingerUp(finger);
}

void EngineTest::tap(Vector2 point) {
    // With 0 frames the loop in drag is skipped, and with it the division by the frame count.
    drag(point, point, 0);
}

void EngineTest::drag(Vector2 from, Vector2 to, int frames) {
    fingerDown(from);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last move land on `to`: with 10 frames the finger goes a tenth
        // of the way at a time.
        fingerMove(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    fingerUp();
    step();
}

void EngineTest::writeResource(const std::string& file, std::string_view text) {
    const std::filesystem::path path = options.resourceFolders.front() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    Resources::rescan();
}

void EngineTest::writeResource(const std::string& file, std::span<const std::uint8_t> bytes) {
    writeResource(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void EngineTest::loadScene(std::string_view yaml) {
    // The counter is shared with spawn and never goes back, so no text is loaded under a name used
    // before in this test.
    const std::string name = fmt::format("Written{}", ++writtenCount_);
    writeResource("scenes/" + name + ".yaml", yaml);
    engine_->loadScene(name);
}

Handle<SceneObject> EngineTest::spawn(std::string_view yaml) {
    const std::string path = fmt::format("written{}", ++writtenCount_);
    writeResource(path + ".yaml", yaml);

    const auto original = Resources::load<SceneObject>(path);
    const auto copy = instantiate(original);
    // The copy takes the original's name, so that a test can find it by the name in its YAML.
    if (copy) copy->setName(original->name());
    return copy;
}

Image EngineTest::screenshot() {
    return graphics::captureScreen();
}

std::vector<float> EngineTest::recordSound(float seconds) {
    audio::startRecording();
    stepSeconds(seconds);
    return audio::stopRecording().samples;
}

testing::Matcher<Vector3> isNear(Vector3 expected, float tolerance) {
    return IsNear(expected, tolerance);
}

}  // namespace test
