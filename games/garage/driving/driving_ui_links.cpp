// How `DrivingUi` finds the controls of a cockpit.

#include "app/components/attachements.h"
#include "engine/platform/log.h"
#include "games/garage/driving/driving_game.h"
#include "games/garage/driving/driving_ui.h"
#include "games/garage/driving/lever.h"
#include "quern/gui/button.h"
#include "quern/render/sprite_edit.h"

namespace tovemark {

using engine::logInfo;
using engine::logWarning;
using engine::SceneObject;
using engine::Transform;

namespace {

// A missing child gives a null handle and no warning, so code that uses the stored objects has to
// test them, as `Clear` does with the blinkers.
engine::Handle<SceneObject> objectAt(const Transform& parent, std::string_view path) {
    const auto found = parent.find(path);
    return found ? &found->sceneObject() : nullptr;
}

// Accepts a null handle and passes it on as null, so a caller can hand over the result of `find`
// unchecked, as `setThrottle` does with "SpeedButton".
template <class T>
engine::Handle<T> firstUnder(const engine::Handle<Transform>& t) {
    return t ? t->sceneObject().getComponentInChildren<T>(true) : nullptr;
}

/// Makes the first button under `t` report to the cockpit; false when there is none.
bool listenTo(const engine::Handle<Transform>& t, DrivingUi& cockpit) {
    const auto button = firstUnder<quern::button>(t);
    if (button) button->setEventReciver(&cockpit);
    return static_cast<bool>(button);
}

// `SeekCenter` only records the middle as the rod's angle and target. The rotation of `t` is
// therefore set here as well, so that it stands there without waiting for frames.
engine::Handle<lever> centredRod(const engine::Handle<Transform>& t) {
    const auto rod = t ? t->sceneObject().getComponent<lever>() : nullptr;
    if (!rod) return nullptr;
    rod->SeekCenter();
    t->setRotation(rod->OriginQuat());
    return rod;
}

}  // namespace

// The interior must have a "SteeringWheel" child, since `SetSteeringWheel` uses it at once. The
// other three setters accept null, and leave their handles and clips as they were.
void DrivingUi::LinkParts(SceneObject& interior, const Garage& garage) {
    for (const auto& sprite : interior.getComponentsInChildren<quern::spriteEdit>(true)) sprite->Initialize();

    const Transform& root = interior.transform();
    SetSteeringWheel(root.find("SteeringWheel"));
    SetLevers(root.find("Levers"));
    SetSpecialButton(root.find("SpecialButton"));
    SetRadio(root.find("Radio"));

    // `Clear` empties the songs but keeps the steer mode, wheel radius, engine clips and steering
    // angle, so these last until the next garage replaces them here.
    RadioSongs = garage.RadioMelodies;
    SteerMode = garage.SteerMode;
    _steerWheelRadiusMax = garage.SteeringWheelRadiusMax;
    EnginesAudio->setClip(garage.EngineSlowClip);
    EnginesTurboAudio->setClip(garage.EngineFastClip);
    Handle->SteerToAngle = garage.SteerToAngle;
}

// Undoes `LinkParts` before another interior is linked. The blinkers are switched off through
// their handles, so that must come before the handles are dropped.
void DrivingUi::Clear() {
    endDrag();
    setSiren(false);
    TurnOffRadio();
    SetSteeringWheelRotation(0);
    for (const auto& light : {BlinkerLeftOn, BlinkerRightOn}) {
        if (light) light->setActive(false);
    }

    SteeringWheel = AccelerationMeter = SpeedMeter = nullptr;
    SpeedFast = SpeedSlow = BlinkerLeftOn = BlinkerRightOn = SirenOn = nullptr;
    BlinkerRod = WhiperRod = nullptr;
    _acceleration = _blinkTimer = 0;
    Handle->ResetSteer();
    // The setters assign a clip only when the interior has one. Without this, a cockpit with no
    // horn or special sound would keep the previous one's.
    HornSound->setClip({});
    SpecialAudio->setClip({});
    RadioSongs.clear();
}

void DrivingUi::SetSteeringWheel(const engine::Handle<Transform>& t) {
    if (const auto horn = firstUnder<audioAttachement>(t)) {
        HornSound->setClip(horn->Clip);
    } else {
        logWarning("No horn sound found for interior: " + t->parent()->name());
    }
    // Both the start of a drag and the wheel itself are reset, so no turn is carried over from an
    // earlier cockpit.
    _startDragRot = {};
    SteeringWheel = t;
    t->setLocalRotation({});
    if (!listenTo(t, *this)) logInfo("Missing horn button");
}

void DrivingUi::SetLevers(const engine::Handle<Transform>& t) {
    if (!t) return logWarning("No Levers found");

    // The rods count as a pair: the right one is looked up only when there is a left one.
    // "MeterLeft" decides for both meters in the same way.
    if (const auto left = t->find("RodLeft")) {
        BlinkerRod = centredRod(left);
        WhiperRod = centredRod(t->find("RodRight"));
    }
    setThrottle(*t);
    if (t->find("MeterLeft")) {
        AccelerationMeter = t->find("MeterLeft/Pin");
        SpeedMeter = t->find("MeterRight/Pin");
    }
    BlinkerLeftOn = objectAt(*t, "BlinkerLeft/ON");
    BlinkerRightOn = objectAt(*t, "BlinkerRight/ON");
}

// Without "ThrottleBase" both speed lights stay as they were and no speed button reports here. A
// missing button alone is only logged, and the lights are still linked.
void DrivingUi::setThrottle(const Transform& levers) {
    const auto base = levers.find("ThrottleBase");
    if (!base) return logWarning(levers.name() + " is missing the child \"ThrottleBase\"");

    SpeedFast = objectAt(*base, "Fast");
    SpeedSlow = objectAt(*base, "Slow");
    if (!listenTo(base->find("SpeedButton"), *this)) logInfo("No SpeedButton found in " + base->name());
}

// This button is optional, so its absence isn't logged, unlike that of the levers. `SirenOn` stays
// null when the button has no "ON" child.
void DrivingUi::SetSpecialButton(const engine::Handle<Transform>& t) {
    if (!t) return;
    if (const auto sound = firstUnder<audioAttachement>(t)) SpecialAudio->setClip(sound->Clip);
    if (!listenTo(t, *this)) logInfo("Special btn not found");
    SirenOn = objectAt(*t, "ON");
}

void DrivingUi::SetRadio(const engine::Handle<Transform>& t) {
    if (!t) return;
    // A radio has several buttons, so each one is linked, where `listenTo` would stop at the
    // first.
    for (const auto& button : t->sceneObject().getComponentsInChildren<quern::button>(true)) {
        button->setEventReciver(this);
    }
}

}  // namespace tovemark
