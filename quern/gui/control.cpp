/*
 * Finds the control for each new pointer and keeps the lists that this search needs. Enabling and
 * disabling maintain the active list; the hit test sorts a copy of it by depth and offers the
 * pointer from the front until one control accepts. That control keeps the pointer or passes it
 * along its chain of forwarders, whose last link holds it until release. The lists, the focus and
 * the layer mask are static, so all controls share them.
 */
#include "quern/gui/control.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "quern/geometry/vmath.h"
#include "quern/input/input_manager.h"
#include "quern/render/drawing.h"

namespace quern {

namespace {

constexpr int controlRoom = 256;
constexpr float hitOutlineSeconds = 0.5f;

}  // namespace

void control::describe(engine::TypeBuilder<control>& type) {
    type.base<componentExtended>()
        .field("Reciever", &control::Reciever)
        .field("_boundsExtend", &control::_boundsExtend)
        .field("_inputForwarder", &control::_inputForwarder);
}

bool control::assignPointer(std::span<const worldPointer> pointers, bool debug) {
    // Focus goes before the search, so a press on nothing clears it too.
    if (const auto selected = lastSelectedControl) selected->deselect();
    lastSelectedControl = nullptr;

    bool isTaken = false;  // Not `hit` itself, which a click may destroy.
    Handle<control> hit;
    // The loop runs over a copy, so a click may enable or disable controls without upsetting it.
    // Handles can still become null on the way, hence the check.
    for (const auto& candidate : sortedControls(debug)) {
        if (!candidate) continue;

        const worldPointer pointer = getPointer(pointers, candidate->layer());
        if (isTaken) {
            candidate->onReservedInput(pointer);
            continue;
        }

        candidate->updateBounds();
        if (!candidate->canRecieveInput(pointer)) continue;

        candidate->recieveInput(pointer);
        if (debug && candidate) candidate->debugDrawBounds(engine::Color::red(), hitOutlineSeconds);
        hit = candidate;
        isTaken = true;
    }
    // This stays the control that was under the pointer, even when a forwarder ends up holding the
    // pointer.
    lastHitControl = hit;
    return isTaken;
}

std::vector<Handle<control>> control::sortedControls(bool debug) {
    std::vector<Handle<control>> sorted;
    for (const auto& candidate : allActiveControls) {
        if (!candidate) continue;

        if (!candidate->isActiveAndEnabled()) {
            if (debug)
                engine::logWarning("Control " + candidate->name() + " is in active list but is not active/enabled!");
        } else if (candidate->isInMask(hitMask)) {
            sorted.push_back(candidate);
        }
    }
    // Depths 0, -3, 0 become -3, 0, 0. Being stable, the sort leaves the two at 0 in the order in
    // which they were enabled, so the earlier one is asked first.
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    return sorted;
}

worldPointer control::getPointer(std::span<const worldPointer> pointers, int layer) {
    for (const worldPointer& pointer : pointers) {
        if (pointer.camera && pointer.camera->cullingMask().contains(layer)) return pointer;
    }
    if (pointers.empty()) throw std::invalid_argument("The hit test needs at least one pointer.");
    return pointers.front();
}

worldPointer control::createWorldPointer(inputPointer2& pointer) {
    return {&pointer, engine::Camera::main()};
}

void control::safeInit() {
    allControls.reserve(controlRoom);
    allActiveControls.reserve(controlRoom);
}

void control::forgetAll() {
    allControls.clear();
    allActiveControls.clear();
    lastHitControl = nullptr;
    lastSelectedControl = nullptr;
    hitMask = allLayers;
}

void control::setReciverObject(Handle<engine::SceneObject> object) {
    Reciever = std::move(object);
    // The component is looked up just here. Code that writes the public Reciever field directly
    // must call this method, or events still go to the previous receiver.
    _reciever = Reciever ? Reciever->getComponent<iGuiEventReciever>() : nullptr;
}

void control::setEventReciver(Handle<iGuiEventReciever> reciever) {
    _reciever = std::move(reciever);
    Reciever = _reciever ? &_reciever->sceneObject() : nullptr;
}

bool control::touches(Vector2 point) const {
    // The test climbs the whole chain of forwarders, so a button that sticks out of its list takes
    // presses only on the part inside. The chain must come to an end.
    if (_inputForwarder && !_inputForwarder->touches(point)) return false;
    return vmath::pointInsideRect2(point, boundsMin(), boundsMax());
}

bool control::touches(Vector2 min, Vector2 max) const {
    if (_inputForwarder && !_inputForwarder->touches(min, max)) return false;
    return vmath::rectIntersectsRect2(min, max, boundsMin(), boundsMax());
}

int control::CompareTo(const control& other) const {
    return mathr::compare(position3().z, other.position3().z);
}

void control::recieveInput(worldPointer d, Handle<control> sentFrom) {
    _sender = sentFrom;
    // The first control hit travels along as the sender, so with a button in a list in a panel the
    // panel still learns of the button. A control that forwards neither stores the pointer nor
    // gets onInput.
    if (_inputForwarder) return _inputForwarder->recieveInput(d, sentFrom ? sentFrom : Handle(this));

    // Stored before onInput, because overrides such as the one in Dragable ignore their argument
    // and read this field.
    _assignedInput = d;
    d.pointer->setAssignedObject(this);
    onInput(d);
}

void control::release(inputPointer2& pointer) {
    if (_assignedInput.pointer != &pointer) return;
    // Keeps the camera of the press, so that press and release are measured in the same view.
    release(_assignedInput.camera ? worldPointer(&pointer, _assignedInput.camera) : createWorldPointer(pointer));
}

void control::release(worldPointer pointer) {
    if (pointer.pointer != _assignedInput.pointer) return;
    _assignedInput.release();
    _sender = nullptr;
}

std::optional<engine::Bounds> control::tapArea() {
    const bool isLocked = inputManager::singleton && inputManager::singleton->lockedUserInput();
    if (isLocked || !isActiveAndEnabled() || !isInMask(hitMask)) return std::nullopt;

    aabb2 area = getBounds2();
    // Clips the area to each forwarder in turn: a button from x 80 to 120 in a list that ends at
    // 100 leaves 80 to 100. If nothing is left, there is no tap area.
    for (auto outer = _inputForwarder; outer; outer = outer->_inputForwarder)
        area = area.intersectedArea(outer->getBounds2());
    if (area.width() <= 0 || area.height() <= 0) return std::nullopt;

    const float z = position3().z;
    return engine::Bounds::fromMinMax({area.min.x, area.min.y, z}, {area.max.x, area.max.y, z});
}

void control::debugDrawBounds(engine::Color color, float duration) const {
    drawing::debugDrawBox2(boundsMin(), boundsMax(), color, position3().z, duration);
}

void control::onDrawGizmosSelected() {
    if (enabled()) debugDrawBounds(engine::Color::yellow());
}

void control::onWake() {
    safeInit();
    guiBehaviour::onWake();
    // Dead handles are swept out only when the list is full, just before it would have to grow.
    if (allControls.size() == allControls.capacity())
        std::erase_if(allControls, [](const auto& known) { return !known; });
    allControls.emplace_back(this);
    // Loading fills the fields without the setters. Running them now finds the receiver component
    // and drops a forwarder that points to the control itself.
    setReciverObject(Reciever);
    setInputForwarder(_inputForwarder);
}

void control::onEnable() {
    updateBounds();
    if (std::ranges::count(allActiveControls, Handle(this)) == 0) allActiveControls.emplace_back(this);
}

void control::onDisable() {
    std::erase(allActiveControls, Handle(this));
}

}  // namespace quern
