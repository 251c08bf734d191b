/*
 * Checks how devices, their inputs and the maps from actions to inputs behave, from raw readings
 * up to stored settings. Tests set keys, gamepads or the wheel in the engine's feed, then run a
 * frame, which steps the engine before it updates the manager, and read states and values
 * afterwards. Device descriptions come from files that the tests write into a temporary data
 * folder. Faulty ids, maps and files are expected to throw with a message that names the reason.
 */
#include "engine/input/input_feed.h"
#include "quern/core/xml_collection.h"
#include "quern/input/input_manager_extended.h"
#include "quern/input/input_map.h"
#include "tests/support/engine_test.h"

namespace quern {
namespace {

using namespace engine::input;
using enum buttonState;
using enum controllerId;

// Matches a callable that throws a std::exception, or a type derived from it, whose message
// contains the text. The call must therefore be wrapped in a lambda.
auto failsWith(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

// Reads the device files from a folder of the test's choosing. File names are appended directly,
// so the folder has to end in a slash.
struct ManagerWithFiles : inputManagerExtended {
    std::string deviceListPath() const override { return folder + "pads.list"; }
    std::string devicesPath() const override { return folder; }

    std::string folder;
};

class Devices : public test::EngineTest {
protected:
    Devices() { manager.folder = dataFolder().string() + "/"; }

    // The engine steps first, so that the manager's update works on this frame's input and not on
    // the last one's.
    void frame() {
        step();
        manager.update();
    }
    // Replaces the whole set of gamepads by a single one with one axis, then runs a frame so that
    // the reading counts.
    void tilt(float value) {
        setGamepads({{"Pad", {value}}});
        frame();
    }

    ManagerWithFiles manager;
};

TEST_F(Devices, ACalibratedTriggerRestsUpAndIsPressedOnce) {
    const auto trigger = manager.getDevice(gamepad1)->axes()[0];
    tilt(-1);
    manager.calibrateAllAxes();
    // At rest the trigger reads -1, so calibration shifts it by 1: a reading of 0 then counts as 1
    // and is pressed, while -0.9 counts as 0.1 and is released.
    const std::pair<float, buttonState> steps[] = {{-1, up}, {0, pressed}, {1, down}, {-0.9f, released}, {-1, up}};
    for (const auto& [reading, expected] : steps) {
        tilt(reading);
        // The value is read before the state and the state twice, because reading must not turn
        // pressed into down within a frame.
        trigger->getValue();
        EXPECT_EQ(trigger->getButtonState(), expected) << reading;
        EXPECT_EQ(trigger->getButtonState(), expected);
    }

    // A small rest such as 0.1 is left alone and one near an end is taken as the full end, so 0.95
    // gives -1. In between, the rest itself is cancelled: 0.4 gives -0.4.
    for (const auto& [resting, offset] : {std::pair{0.1f, 0.0f}, {0.95f, -1.0f}, {-0.9f, 1.0f}, {0.4f, -0.4f}}) {
        tilt(resting);
        trigger->Recalibrate();
        EXPECT_FLOAT_EQ(trigger->Offset, offset);
    }
}

TEST_F(Devices, InputsAreFoundByIdOrFailWithAReason) {
    // Ids are matched without regard to case. The button number in a joystick id starts at 0 and
    // the one in the name at 1, so Joystick2Button1 is called Button2.
    const std::pair<const char*, const char*> found[] = {
        {"mouse1", "Mouse1"},       {"mouse4", "Mouse4"}, {"mouse_scroll", "MouseZ"},
        {"MOUSE_middle", "Mouse2"}, {"K", "K"},           {"Joystick2Button1", "Button2"}};
    for (const auto& [id, name] : found) EXPECT_EQ(manager.getInput(id)->name, name);
    EXPECT_EQ(manager.getInput(KeyCode{371})->controller, gamepad2);

    const std::pair<std::string, const char*> refused[] = {{"mouse9", "Mouse button 9 is not supported"},
                                                           {"mouse", "Input id \"mouse\" is invalid!"},
                                                           {"axis3", "Axis on which device?"},
                                                           {"banana", "is invalid!"}};
    for (const auto& row : refused) EXPECT_THAT([&] { manager.getInput(row.first); }, failsWith(row.second));
}

TEST_F(Devices, SteppingThroughDevicesWrapsAndAlwaysEnds) {
    // Stepping back from the keyboard wraps round to the last gamepad. With no gamepad connected,
    // stepping on from gamepad2 passes over the rest and arrives at the keyboard.
    EXPECT_EQ(manager.getNextDevice(keyboard_mouse, -1), gamepad4);
    EXPECT_EQ(manager.getNextConnectedDevice(gamepad2, 1), keyboard_mouse);

    // This manager has a device 5 but none at 0, the keyboard's place. With nothing connected the
    // search has to give back its start, even for gamepad9, which the manager doesn't have, or it
    // would go round forever.
    const inputManager padsOnly(false, 5, false);
    EXPECT_EQ(padsOnly.getDevice(0), nullptr);
    EXPECT_TRUE(padsOnly.getDevice(5)->keys().empty());
    EXPECT_EQ(padsOnly.getName(gamepad1), std::nullopt);
    EXPECT_EQ(padsOnly.getNextConnectedDevice(none, 1), none);
    EXPECT_EQ(padsOnly.getNextConnectedDevice(gamepad9, -1), gamepad9);
}

TEST_F(Devices, GamepadsOfAKindShareTheirDescriptionAndBadFilesAreReported) {
    setGamepads({{"Pad A", {}}, {"Pad B", {}}, {"Stranger", {}}});
    frame();
    const auto reloadWith = [&](std::string_view list, std::string_view description) {
        engine::writeTextFile(dataFolder() / "pads.list", list);
        engine::writeTextFile(dataFolder() / "round.xml", description);
        manager.reloadDevices();
    };
    // A kind's name is followed by its gamepads in braces, each on a line of its own, and both
    // styles of line ending are accepted. No connected gamepad is called Stick, so the lack of a
    // file for "other" does no harm.
    const auto list = "other\n{\nStick\n}\r\nround\r\n{\nPad A\nPad B\n}";
    reloadWith(list, R"(<pad id="round"><inputs><i inputName="Button1" text="Jump"/></inputs></pad>)");
    EXPECT_EQ(manager.getDevice(1)->info, manager.getDevice(2)->info);
    EXPECT_EQ(manager.getDevice(2)->keys()[0]->info->text, "Jump");
    // A gamepad that is in no list is only warned about; the reload goes on.
    EXPECT_TRUE(log.hasWarning("No device info found for controller \"Stranger\""));

    // The one-letter kind "x" is refused as malformed, while "absent", in a list of the same
    // shape, gets as far as the search for its file.
    EXPECT_THAT([&] { reloadWith("x\n{\nPad A\n}", ""); }, failsWith("Malformed list file"));
    EXPECT_THAT([&] { reloadWith("{Pad A}", ""); }, failsWith("Malformed list file"));
    EXPECT_THAT([&] { reloadWith("absent\n{\nPad A\n}", ""); }, failsWith("No file found"));
    // Device 2 gives up its description first, so it enters this reload without one.
    manager.getDevice(2)->clearInfo();
    EXPECT_THAT([&] { reloadWith(list, R"(<pad id="round"></pad>)"); }, failsWith("inputs"));
}

TEST_F(Devices, AMapSurvivesThePreferencesAndMovesToAnotherGamepad) {
    const inputMap::nameList actions{"steer", "walk", "unbound"};
    inputMap saved(nullptr, 0, "player", "", actions);
    *saved[0] = inputMapping("Axis2", "Button3", *manager.getDevice(1));
    saved[0]->axisDeadZone = 0.25f;
    saved[0]->invertPrimary = true;
    // D pulls towards 1 and A towards -1, which is why holding A gives -1 at the end of the test.
    saved[1]->primary = std::make_shared<inputButtonAxis>("walk", KeyCode::D, KeyCode::A);
    saved.saveKeepbox();

    inputMap map(nullptr, 0, "player", "", actions);
    map.setMainDevice(manager.getDevice(1));
    map.loadKeepbox();
    // The loaded mapping points to the very input object of the device, not to a copy of it.
    EXPECT_EQ(map["steer"]->primary, saved[0]->primary);
    EXPECT_EQ(map["steer"]->axisDeadZone, 0.25f);
    EXPECT_TRUE(map["steer"]->invertPrimary);

    // Gamepad inputs move to the same axis and button of the other gamepad. The key pair of "walk"
    // belongs to none and stays as it is.
    map.remapToDevice(manager.getDevice(2));
    EXPECT_EQ(map["steer"]->primary->id(), "Gamepad2Axis2");
    EXPECT_EQ(map["steer"]->secondary->id(), "Joystick2Button2");
    keyDown(KeyCode::A);
    frame();
    EXPECT_EQ(map.getValue(1), -1);
}

TEST_F(Devices, FaultyMapsAreReported) {
    const std::pair<std::string, const char*> faults[] = {
        {R"(<a><primary inputs="W"/></a>)", "Unable to find \"Id\" attribute"},
        {R"(<a id="jump"><primary type="x"/></a>)", "Custom input methods are not yet supported."},
        {R"(<a id="jump"><primary inputs="banana"/></a>)", "Input id \"banana\" is invalid!"},
    };
    for (const auto& [action, message] : faults) {
        inputMap map(nullptr, 0, "player", "", 1, {"jump"});
        const xmlCollection document(std::string_view("<inputMap>" + action + "</inputMap>"));
        EXPECT_THAT([&] { map.fromXml(*document.root); }, failsWith(message));
    }
}

TEST_F(Devices, AMappingFollowsEitherInputAndBuffersAPress) {
    inputMapping jump(manager.getInput(KeyCode::Space), manager.getInput(KeyCode::W));
    keyDown(KeyCode::W);
    frame();
    // Passing false looks at the buffered press and leaves it there. It therefore still reads
    // pressed a frame later, when true uses it up and the next call sees the plain state, down.
    EXPECT_EQ(jump.getBufferedState(false, 60), pressed);
    frame();
    EXPECT_EQ(jump.getBufferedState(true, 60), pressed);
    EXPECT_EQ(jump.getBufferedState(true, 60), down);
    EXPECT_EQ(jump.value(), 1);

    inputMapping steer(manager.getDevice(1)->axes()[0]);
    // With a dead zone of 0.6 a reading of -0.4 counts as 0. The full tilt after it is thus a
    // fresh press, and on the negative side only.
    steer.axisDeadZone = 0.6f;
    tilt(-0.4f);
    EXPECT_EQ(steer.value(), 0);
    tilt(-1);
    EXPECT_EQ(steer.value(), -1);
    EXPECT_EQ(steer.stateNegative(), pressed);
    EXPECT_EQ(steer.statePositive(), up);
}

TEST_F(Devices, TheWheelReportsWholeSteps) {
    // Starting from the current total keeps earlier scrolling out of the count. The totals then
    // run 0.9, 1.2, 1.5 and 0, whose whole parts 0, 1, 1 and 0 differ by 0, 1, 0 and -1.
    float lastStep = inputManagerExtended::mouseScroll();
    for (const auto& [notches, expected] : {std::pair{0.9f, 0}, {0.3f, 1}, {0.3f, 0}, {-1.5f, -1}}) {
        scroll(notches);
        frame();
        EXPECT_EQ(inputManagerExtended::mouseScrollStep(lastStep), expected);
    }
}

TEST_F(Devices, EachPlatformHasItsListAndFolderAndTheWebPlayerNone) {
    using enum engine::Platform;
    // The fixture's manager overrides both paths, so a plain one is needed to see the platform's
    // own.
    const inputManagerExtended plain;
    for (const auto& [platform, list, folder] :
         {std::tuple{MacPlayer, "devices/devices_OSX.list", "devices/macosx/"},
          {MacEditor, "Assets/devices/devices_OSX.list", "Assets/devices/macosx/"},
          {WindowsPlayer, "devices/devices_windows.list", "devices/windows/"},
          {WindowsEditor, "Assets/devices/devices_windows.list", "Assets/devices/windows/"},
          {LinuxPlayer, "devices/devices_linux.list", "devices/linux/"},
          {Android, "", ""}}) {
        engine::Application::environment().platform = platform;
        EXPECT_EQ(plain.deviceListPath(), list);
        EXPECT_EQ(plain.devicesPath(), folder);
    }
    engine::Application::environment().platform = WebPlayer;
    const auto webFailure = failsWith("TODO");
    EXPECT_THAT([&] { (void)plain.deviceListPath(); }, webFailure);
    EXPECT_THAT([&] { (void)plain.devicesPath(); }, webFailure);
}

}  // namespace
}  // namespace quern
