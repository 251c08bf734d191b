#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/input/input.h"
#include "engine/input/tappable.h"
#include "tests/support/play_test.h"

namespace playtest {
namespace {

using namespace engine;
using testing::HasSubstr;

struct Toy : Component {
    void onColliderPress() override { ++presses; }
    void onColliderDrag() override { transform().setPosition(Input::mousePosition() - Vector2(512, 384)); }

    int presses = 0;
};

/// Counts the fingers that land in its own area, which lies beside its object.
struct Pad : Component, Tappable {
    std::optional<Bounds> tapArea() override { return Bounds{transform().position() + Vector3(50, 0, 0), {40, 40, 1}}; }

    void onFrame() override {
        mostFingers = std::max(mostFingers, Input::touchCount());
        for (const Touch& touch : Input::touches()) {
            presses += touch.phase == TouchPhase::Began && tapArea()->contains(touch.position - Vector2(512, 384));
        }
    }

    int presses = 0;
    int mostFingers = 0;
};

class Playtest : public test::PlayTest {
protected:
    Playtest() { setUpScene(); }

    void setUpScene() {
        types().alias<Toy>("playtest_toy").alias<Pad>("playtest_pad");
        loadScene(R"(
objects:
  - {name: camera, at: [0, 0, -100], Camera: {background: "#0000ff"}}
  - name: shelf
    children:
      - {name: red ball, at: [100, 50], SphereCollider: {radius: 40}, playtest_toy: {}}
      - {name: sign, at: [0, -200], TextMesh: {text: Hej}}
      - {name: hidden, active: false}
  - {name: pad, at: [-300, 0], playtest_pad: {}}
  - {name: BackButton, at: [-450, 300], playtest_pad: {}}
  - {name: lost, at: [5000, 0]}
)");
    }

    std::string failureOf(std::string_view script) {
        try {
            play(script);
        } catch (const ScriptError& error) {
            return error.what();
        }
        return "none";
    }
};

TEST_F(Playtest, FingersLandWhereTheTargetShows) {
    play(R"(
        tap "shelf/red ball"  # A comment.
        tap pad
        drag "red ball" 25%,100 0.2
    )");
    EXPECT_EQ(find<Toy>("red ball")->presses, 2);
    EXPECT_EQ(find<Pad>("pad")->presses, 1);
    EXPECT_THAT(Vector3(pointOf("red ball")), test::isNear({256, 100, 0}, 0.1f));

    play("down 1 10,10\ndown 2 pad\nmove 1 20,20\nup 2\nwait 0.1");
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).position, Vector2(20, 20));
}

TEST_F(Playtest, UntilWaitsNoLongerThanNeeded) {
    const auto hidden = Scene::find("shelf")->transform().find("hidden");
    hidden->invoke("show", 2, [&] { hidden->sceneObject().setActive(true); });
    play("until hidden");
    EXPECT_NEAR(Time::time(), 2, 0.05f);
}

TEST_F(Playtest, AFailureNamesTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0\njump", "script:2: jump: there is no such command"},
        {"drag pad", "drag takes TARGET TARGET [SECONDS]"},
        {"wait soon", "not a number of seconds"},
        {"tap \"red ball", "a quotation mark is missing"},
        {"tap hidden", "no active object \"hidden\""},
        {"tap lost", "not on the screen"},
        {"key Any", "no such key"},
        {"until hidden 1", "within 1 s"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(failureOf(script), HasSubstr(reason));

    find<Pad>("pad")->invoke("fail", 0.5f, [] { throw std::runtime_error("boom"); });
    EXPECT_THAT(failureOf("wait 1"), HasSubstr("an error was logged"));
    EXPECT_TRUE(log.takeError("boom"));
}

TEST_F(Playtest, ShowsTheTreeThePictureAndTheSound) {
    AudioSource::playClipAtPoint(create<AudioClip>(std::vector<float>(48000, 0.5f), 1, 48000), {});
    play(fmt::format("tree\nshot {0}/a.png\nrecord {0}/a.wav 0.5", dataFolder().string()));

    EXPECT_THAT(output.str(),
                HasSubstr("\n  red ball  612,434  [tap]\n  sign  512,184  \"Hej\"\npad  262,384  [tap]\n"));
    EXPECT_EQ(decodeImage(readFile(dataFolder() / "a.png").value())->at(5, 5), Color32(0, 0, 255, 255));

    const Sound heard(dataFolder() / "a.wav");
    EXPECT_EQ(heard.seconds(), 0.5);
    EXPECT_NEAR(heard.samples().back(), 0.5f, 0.01f);
}

TEST_F(Playtest, TheMonkeyIsRepeatableAimsAtButtonsAndRarelyLeaves) {
    play("monkey 120");
    const int presses = find<Pad>("pad")->presses;
    const Vector2 ball = pointOf("red ball");
    EXPECT_GT(presses, 40);
    EXPECT_LE(find<Pad>("BackButton")->presses, 2);
    EXPECT_EQ(find<Pad>("pad")->mostFingers, 5);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Monkey::isWayOut("background"));

    restart();
    setUpScene();
    Player(runningEngine(), output, options.seed).run("monkey 120");
    EXPECT_EQ(find<Pad>("pad")->presses, presses);
    EXPECT_EQ(pointOf("red ball"), ball);
}

}  // namespace
}  // namespace playtest
