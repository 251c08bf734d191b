/*
 * Runs the garage's bike and its small scene scripts inside the BikeTest scene, feeding them keys,
 * taps and objects spawned from scene text, then reading back positions, tints and files. The bike
 * tests share a fixture that lets the bike settle first, while the others build their own objects
 * in the same scene. Most effects appear only after the scene has been stepped, so the steps
 * between an action and its check are part of each test.
 */
#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/input/input_feed.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/files.h"
#include "games/garage/scene_scripts/bike_controller.h"
#include "games/garage/scene_scripts/rotate_rays.h"
#include "games/garage/scene_scripts/small_scripts.h"
#include "quern/engine/pools/pool.h"
#include "quern/engine/resources/resource_package_asset.h"
#include "quern/render/sprite.h"
#include "tests/support/play_test.h"
#include "vantu/input_x.h"

namespace tovemark {
namespace {

using engine::Color32;
using engine::KeyCode;
using engine::Vector3;

class Bike : public test::PlayTest {
protected:
    void SetUp() override {
        start("BikeTest");
        bike = find<Bike_Controller>("bike");
        stepSeconds(0.5f);  // It settles on its wheels.
    }

    // The switch is static and outlives the fixture, so it is turned back on after every test,
    // including one that failed.
    void TearDown() override { vantu::InputX::setEnabled(true); }

    /// Holds the keys for that long.
    void hold(std::initializer_list<KeyCode> keys, float seconds) {
        // All keys go down before the first step, so they act together from the same frame.
        for (const KeyCode key : keys) engine::input::keyDown(key);
        stepSeconds(seconds);
        for (const KeyCode key : keys) engine::input::keyUp(key);
        // Lets the scripts see the release before the caller checks anything.
        step();
    }

    static Handle<engine::Rigidbody> body(std::string_view name) { return find<engine::Rigidbody>(name); }
    // Drops the vertical part, so bouncing does not count: a velocity of (3, 4, 0) gives 3.
    static float groundSpeed(std::string_view name) { return body(name)->velocity().withY(0).length(); }

    Handle<Bike_Controller> bike;
};

TEST_F(Bike, UpRollsItForwardThroughTheWheelsAndDownRollsItBack) {
    EXPECT_TRUE(bike->onGround);
    const float start = bike->transform().position().x;
    engine::input::keyDown(KeyCode::UpArrow);
    step(2);  // The wheels' spin shows after the next step.
    // A negative spin about z is clockwise, which rolls a wheel toward positive x.
    EXPECT_LT(body("front")->angularVelocity().z, 0);
    EXPECT_LT(body("rear")->angularVelocity().z, 0);
    stepSeconds(0.5f);
    engine::input::keyUp(KeyCode::UpArrow);
    step();
    const float ahead = bike->transform().position().x;
    EXPECT_GT(ahead, start + 0.5f);

    // The time has to cover stopping the forward roll as well as going back, since the bound is
    // measured from where the bike stood when Up was released.
    hold({KeyCode::DownArrow}, 4);
    EXPECT_LT(bike->transform().position().x, ahead - 1);
    EXPECT_GT(body("rear")->angularVelocity().z, 0) << "Down spins each wheel about its own axis, the other way.";
}

TEST_F(Bike, TheRearWheelNeverOutrunsItsCap) {
    engine::input::keyDown(KeyCode::UpArrow);
    float fastest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        step();
        EXPECT_LE(groundSpeed("rear"), Bike_Controller::speedCap + 1e-3f) << frame;
        fastest = std::max(fastest, groundSpeed("rear"));
    }
    engine::input::keyUp(KeyCode::UpArrow);
    // A bike that hardly moved would satisfy the cap on every frame, so the top speed must also
    // come within 0.5 of it.
    EXPECT_GT(fastest, Bike_Controller::speedCap - 0.5f) << "It reaches the cap.";
}

TEST_F(Bike, LeftLiftsTheFrontAndBeatsRight) {
    const float front = find<engine::Transform>("front")->position().y;
    // With both keys held, a rising front shows that Left wins rather than the two cancelling out.
    hold({KeyCode::LeftArrow, KeyCode::RightArrow}, 0.3f);
    // Read one step after the release, while the bike is still turning; positive is
    // counterclockwise, which raises the end facing positive x.
    EXPECT_GT(body("bike")->angularVelocity().z, 0);
    EXPECT_GT(find<engine::Transform>("front")->position().y, front + 0.05f);
}

TEST_F(Bike, OnTheRampItReadsAsInTheAirAndOnTheFloorAsOnTheGround) {
    EXPECT_TRUE(bike->onGround);
    const Vector3 ramp = engine::Scene::find("ramp")->transform().position();
    for (const char* name : {"bike", "front", "rear"}) {
        const auto part = find<engine::Transform>(name);
        // The same offset is added to each part's own position, so the bike keeps its shape and
        // drops onto the ramp from a little above.
        part->setPosition(part->position() + Vector3{ramp.x, ramp.y + 0.4f, 0});
    }
    stepSeconds(0.3f);
    EXPECT_FALSE(bike->onGround) << "The ramp is neither tagged Ground nor named Floor.";
}

TEST_F(Bike, WithTheLibrarysInputOffNoKeyActs) {
    // Comes after SetUp has let the bike settle. The keys are still fed to the engine, so only the
    // library's switch can be what stops them.
    vantu::InputX::setEnabled(false);
    const float start = bike->transform().position().x;
    hold({KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::Space}, 1);
    // Small tolerances allow for leftover settling of the physics.
    EXPECT_NEAR(bike->transform().position().x, start, 0.05f);
    EXPECT_NEAR(body("rear")->angularVelocity().z, 0, 0.1f);
}

class SceneScripts : public test::PlayTest {
protected:
    void SetUp() override { start("BikeTest"); }
};

TEST_F(SceneScripts, AButtonKeepsItsSideOfTheScreen) {
    const struct {
        int width, height;
        float x, expected;
    } cases[] = {
        {1280, 800, 400, 400},  // At 16:10 it stays.
        {1280, 800, -300, -300},
        {1024, 768, 400, 333.667f},    // Narrower: in, and a little less far in.
        {1366, 768, -300, -333.719f},  // Wider: out, and a little farther.
    };
    for (const auto& [width, height, x, expected] : cases) {
        SCOPED_TRACE(fmt::format("{}x{} at {}", width, height, x));
        // SetUp has already loaded the scene at the default size, so each row restarts with its
        // own size and loads it again.
        restart(width, height);
        start("BikeTest");
        const auto button =
            spawn(fmt::format("{{name: button, at: [{}, 7, 3], scale: 2, RespositionButtonByScreen: {{}}}}", x));
        step(2);
        // Scaling by aspect ratio alone would give 400 * 1.3333 / 1.6 = 333.33 and -300 * 1.7786 /
        // 1.6 = -333.50. The expected values lie slightly farther out, and the tolerance is tight
        // enough to tell them apart.
        EXPECT_NEAR(button->transform().localPosition().x, expected, 0.02f);
        EXPECT_EQ(button->transform().localPosition().y, 7);
        // The component is off once the button is placed, so the placing is done once.
        EXPECT_FALSE(button->getComponent<RespositionButtonByScreen>()->enabled());
    }
}

TEST_F(SceneScripts, ASpriteSwitchShowsItsSecondPictureFirst) {
    const auto object = spawn(
        "{name: switch, at: [4, 1.5, 0], BoxCollider: {size: [4, 4, 0.1]}, SpriteRenderer: "
        "games/garage/labyrinth/duckling,"
        " SpriteSwitch: {Sprite1: games/garage/labyrinth/duckling, Sprite2: games/garage/labyrinth/piglet}}");
    const auto renderer = object->getComponent<engine::SpriteRenderer>();
    const auto sprites = object->getComponent<SpriteSwitch>();
    const engine::Vector2 middle = engine::Screen::size() / 2;
    // The third tap shows that the pictures alternate instead of stopping at the last one.
    for (const auto& expected : {sprites->Sprite2, sprites->Sprite1, sprites->Sprite2}) {
        tap(middle);
        EXPECT_EQ(renderer->sprite(), expected);
    }
}

TEST_F(SceneScripts, AFlashingSpriteRestsThenFlickersThroughItsColoursAndRestsAgain) {
    std::vector<Color32> colours;
    // Twenty different reds, from 0 to 190 in steps of 10, so each change of tint can be matched
    // to its index.
    for (int k = 0; k < 20; ++k) colours.emplace_back(10 * k, 0, 0);
    const auto object = spawn("{name: flash, sprite: {}, FlashSprite: {NormalColor: \"#00ff00\"}}");
    const auto flash = object->getComponent<FlashSprite>();
    flash->FlashColors = colours;
    const auto tint = [&] { return object->getComponent<quern::sprite>()->tint(); };
    // Still within the first rest: the tint is the sprite's own white, since NormalColor is not
    // applied until a flicker ends.
    stepSeconds(3.45f);
    EXPECT_EQ(tint(), Color32::white());

    std::vector<Color32> shown;
    for (int frame = 0; frame < 60; ++frame, step()) {
        // Records a tint only when it changes, so a colour held for several frames counts once.
        if (shown.empty() || shown.back() != tint()) shown.push_back(tint());
    }
    // The first sample is taken before any step and is still white. Then come colours 1 to 19 and
    // at last the green NormalColor: 1 + 19 + 1 = 21. Colour 0 never shows, which is why the
    // comparison starts at index 1.
    ASSERT_EQ(shown.size(), 21u);
    for (int k = 1; k < 20; ++k) EXPECT_EQ(shown[k], colours[k]);
    EXPECT_EQ(shown.back(), Color32(0, 255, 0));

    // Without flash colours the tint stays through the flicker.
    flash->FlashColors.clear();
    object->getComponent<quern::sprite>()->setTint(Color32(1, 2, 3));
    // The two waits fall on either side of the end of the next flicker: the hand-set tint survives
    // until then, and NormalColor replaces it even with no flash colours.
    stepSeconds(3.6f);
    EXPECT_EQ(tint(), Color32(1, 2, 3));
    stepSeconds(0.5f);
    EXPECT_EQ(tint(), Color32(0, 255, 0));
}

TEST_F(SceneScripts, RandomColoursArePickedAgainWhenShownAndShortSchemesKeepTheirTint) {
    const auto object = spawn(
        "{name: scheme, children: [{name: a, sprite: {}}, {name: b, sprite: {}}], RandomizeSpriteColors: {Variations: ["
        "{Colors: [\"#ff0000\", \"#00ff00\", \"#0000ff\", \"#ffff00\"], Sprite: a}, {Colors: [\"#101010\"], Sprite: "
        "b}]}}");
    const auto scheme = object->getComponent<RandomizeSpriteColors>();
    step();
    std::set<int> picked;
    for (int k = 0; k < 30; ++k) {
        // Must be read before the object is shown again, because b keeps this tint whenever the
        // picked index is past its single colour.
        const Color32 before = find<quern::sprite>("b")->tint();
        object->setActive(false);
        object->setActive(true);
        picked.insert(scheme->_current);
        EXPECT_EQ(find<quern::sprite>("a")->tint(), Color32(scheme->Variations[0].Colors.at(scheme->_current)));
        // #101010 is 16 in each channel.
        const Color32 expected = scheme->_current == 0 ? Color32(16, 16, 16) : before;
        EXPECT_EQ(find<quern::sprite>("b")->tint(), expected);
    }
    // If the four indices are equally likely, 30 picks that hit two or fewer of them have a chance
    // of about 6 in a billion.
    EXPECT_GT(picked.size(), 2u);
    // With no variations at all, starting and updating must still run through.
    spawn("{name: none, RandomizeSpriteColors: {}}");
    step(2);
}

TEST_F(SceneScripts, TheImageToolWritesPngOrJpegBytesAndReadsThemBack) {
    const engine::TemporaryFolder folder;
    const auto texture = engine::create<engine::Texture>(engine::Image(8, 4, Color32(200, 10, 10)));
    for (const bool jpg : {false, true}) {
        const auto tool = make<ImageAsstetCreator>("tool");
        tool->ImageTo = texture;
        tool->Path = folder.path().string() + "/";
        tool->FileName = jpg ? "photo" : "picture";
        tool->Jpg = jpg;
        step();
        // Both formats are written with the extension .bytes, so the format has to be read from
        // the content.
        const auto bytes = engine::readFile(folder.path() / (tool->FileName + ".bytes"));
        ASSERT_TRUE(bytes);
        const auto info = engine::readImageInfo(*bytes);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->png, !jpg);
        EXPECT_EQ(info->width, 8);
    }

    // The resource must exist before it is loaded, and it is loaded by its name without the
    // extension. The 3 by 5 size would reveal swapped width and height.
    writeResource("tool/picture.bytes", engine::encodePng(engine::Image(3, 5, Color32(1, 2, 3))));
    const auto reader = make<ImageAsstetCreator>("reader");
    reader->ByteData2 = engine::Resources::load<engine::TextAsset>("tool/picture");
    // Serves as a plain prefix, not a folder: "copy_" becomes part of the file name
    // copy_ImageTEST.png.
    reader->PathForTexture = folder.path().string() + "/copy_";
    step();
    ASSERT_TRUE(reader->ImageTEST);
    EXPECT_EQ(reader->ImageTEST->width(), 3);
    EXPECT_EQ(reader->ImageTEST->height(), 5);
    EXPECT_TRUE(engine::readFile(folder.path() / "copy_ImageTEST.png"));
}

TEST_F(SceneScripts, APoolListFillsAPackagesPools) {
    const auto first = spawn("{name: first, active: false, FlashSprite: {}}");
    const auto second = spawn("{name: second, active: false, FlashSprite: {}}");
    const auto filler = make<pool_init_list>("filler");
    filler->pkg = engine::create<quern::resourcePackageAsset>();
    filler->pools = {first, second};
    // Both the package and the list must be set before this call, which is made directly rather
    // than left to a step.
    filler->apply();
    ASSERT_EQ(filler->pkg->Pools.size(), 2u);
    // The pools keep the order of the list, and each refers to the given object itself as its
    // template.
    EXPECT_EQ(filler->pkg->Pools[0]->objectTemplate(), first);
    EXPECT_EQ(filler->pkg->Pools[1]->objectTemplate(), second);
}

TEST_F(SceneScripts, TheEmptyComponentsLoadFromAScene) {
    const auto object = spawn(
        "{name: kept, ScorllEventDeligate: {}, ShapeMoverScript: {}, TextByte: {Path: here, FileName: there},"
        " WaterEffect: {damping: 0.1, xpositions: [1, 2]}, animationController: {}, lineDataDrawer2: {}, PaintSound: "
        "{}}");
    // Takes the components through a frame as well, so the test covers more than parsing their
    // fields.
    step();
    EXPECT_EQ(object->getComponent<TextByte>()->FileName, "there");
    EXPECT_EQ(object->getComponent<WaterEffect>()->xpositions.size(), 2u);
    EXPECT_TRUE(object->getComponent<PaintSound>());
}

TEST_F(SceneScripts, RaysTurnOnlyWhileSeen) {
    const auto rays = spawn(
        "{name: rays, at: [4, 1.5, 0], SpriteRenderer: {sprite: games/garage/labyrinth/rays, height: 2},"
        " RotateRays: {_speedToRotate: 60}}");
    stepSeconds(1);
    // 60 degrees a second for one second gives 60; the margin of 3 covers a frame more or less.
    EXPECT_NEAR(rays->transform().eulerAngles().z, 60, 3);
    rays->transform().setPosition({400, 0, 0});
    // Gives the change of visibility time to reach the script before the reference angle is read.
    step(2);
    const float away = rays->transform().eulerAngles().z;
    stepSeconds(1);
    // Compared exactly, because out of view the angle must not change at all.
    EXPECT_EQ(rays->transform().eulerAngles().z, away);
}

}  // namespace
}  // namespace tovemark
