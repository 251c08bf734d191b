/*
 * Keeps a running wheel total and the mouse's world position, both refreshed by update(), and
 * attaches descriptions loaded from files to gamepads. The mouse and wheel state is static, so all
 * instances share it and the getters are as fresh as the last update(). The getters for the game
 * also ask singletonExtended, so an instance must exist before they are called. Separately,
 * reloadDevices() matches names against the platform's list and shares one description among
 * gamepads of the same kind.
 */
#include "quern/input/input_manager_extended.h"

#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "quern/core/mathr.h"
#include "quern/engine/camera_manager.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/input/input_device.h"

namespace quern {

namespace {

struct deviceFiles {
    std::string list;
    // Ends in a slash, because loadDeviceInfo appends the id and the extension directly.
    std::string folder;
};

deviceFiles platformDeviceFiles() {
    using enum engine::Platform;
    switch (engine::Application::platform()) {
        case MacEditor: return {"Assets/devices/devices_OSX.list", "Assets/devices/macosx/"};
        case MacPlayer: return {"devices/devices_OSX.list", "devices/macosx/"};
        case WindowsEditor: return {"Assets/devices/devices_windows.list", "Assets/devices/windows/"};
        case WindowsPlayer: return {"devices/devices_windows.list", "devices/windows/"};
        case LinuxPlayer: return {"devices/devices_linux.list", "devices/linux/"};
        // The web has no device files. The failure's text is the one that callers match.
        case WebPlayer: throw std::runtime_error("TODO");
        default: return {};
    }
}

}  // namespace

inputManagerExtended::inputManagerExtended(bool keyboardMouse, int gamepads, bool touch)
    : inputManager(keyboardMouse, gamepads, touch), MainCamera(cameraManager::tryFindBestCamera(0)) {
    // The instance constructed last is the one that the static game getters ask.
    singletonExtended = this;
}

float inputManagerExtended::mouseScrollDeltaGame() {
    return singletonExtended->canScroll() ? mouseScrollDelta() : 0;
}

int inputManagerExtended::mouseScrollStepGame() {
    return mathr::signDeltaZeroInt(mouseScrollDeltaGame(), mathr::epsilon);
}

// Small turns add up, since lastStep stays put until the threshold is passed. It then jumps to the
// full total, so a fast turn gives one step: with lastStep at 2 and the total at 4.5, the result
// is 1 and lastStep becomes 4.5.
int inputManagerExtended::mouseScrollStep(float& lastStep) {
    const int step = mathr::signDeltaZeroInt(_scroll - lastStep, _scrollStep);
    if (step != 0) lastStep = _scroll;
    return step;
}

void inputManagerExtended::update() {
    inputManager::update();
    // The old total has to be saved before the axis is added, as the frame's delta is the
    // difference of the two.
    _oldScroll = _scroll;
    _scroll += engine::Input::axis(mouseScrollAxisName);

    // Without a camera the last position is kept, which makes this frame's delta zero.
    const Vector3 mouse = MainCamera ? MainCamera->screenToWorld(getMouseScreenPosition3()) : _mouseWorld;
    // The exchange stores the new position and hands back the old one, so a move from x = 1 to x =
    // 4 gives 3.
    _mouseDelta = mouse - std::exchange(_mouseWorld, mouse);
}

bool inputManagerExtended::assignPointer(inputPointer2* pointer) {
    if (!pointer || !guiInteracting()) return inputManager::assignPointer(pointer);

    // The pointer is marked and reported as assigned without the base class being asked. A null
    // pointer takes the path above instead.
    pointer->setState(inputPointer2::guiInteraction);
    return true;
}

std::string inputManagerExtended::deviceListPath() const {
    return platformDeviceFiles().list;
}

std::string inputManagerExtended::devicesPath() const {
    return platformDeviceFiles().folder;
}

std::shared_ptr<inputDeviceInfo> inputManagerExtended::findDeviceInfo(std::string_view id) const {
    for (const devicePtr& gamepad : gamepads()) {
        if (gamepad->info && gamepad->info->id == id) return gamepad->info;
    }
    return nullptr;
}

void inputManagerExtended::reloadDevices() {
    // Names come first, because the lookup in the list goes by them.
    updateDeviceNames();
    const std::string listPath = deviceListPath();

    for (const devicePtr& gamepad : gamepads()) {
        // Done before the connection test, so a disconnected gamepad is left without a
        // description.
        gamepad->setInfo(nullptr);
        if (!gamepad->connected()) continue;

        const std::string& deviceName = gamepad->deviceName();
        if (std::string id; inputDeviceInfo::findDeviceInfoFile(listPath, deviceName, id)) {
            const auto shared = findDeviceInfo(id);
            gamepad->setInfo(shared ? shared : loadDeviceInfo(id, deviceName));
        } else if (!deviceName.empty()) {
            engine::logWarning("No device info found for controller \"" + deviceName + "\"");
        }
    }
}

std::shared_ptr<inputDeviceInfo> inputManagerExtended::loadDeviceInfo(const std::string& id,
                                                                      const std::string& deviceName) const {
    auto info = std::make_shared<inputDeviceInfo>(deviceName);
    info->load(devicesPath() + id + ".xml");
    // Icons are resolved once, here, and the sprite is kept in the input's tag. Without a sprite
    // database the tags stay as load() left them.
    for (const auto& input : info->inputs) {
        if (!input->icon.empty() && spriteDatabase::singleton)
            input->tag = spriteDatabase::singleton->findSprite(input->icon);
    }
    return info;
}

}  // namespace quern
