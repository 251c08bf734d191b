/*
 * Turns a pointer that the control has taken into a click for the receiver and a sound. The click
 * comes at the press or, with ClickOnRelease, at the release; both ways end in onClick. The sprite
 * variant runs the button's code first and changes its picture afterwards, so the receiver hears
 * of a click before the picture changes.
 */
#include "quern/gui/button.h"

#include "engine/platform/log.h"
#include "quern/render/sprite.h"

namespace quern {

void button::describe(engine::TypeBuilder<button>& type) {
    type.base<control>()
        .alias("Quern.Plinth.Gui.Button")
        .field("Reciever", &button::Reciever)  // Again, so that a lone value sets it.
        .field("ClickSound", &button::ClickSound)
        .field("ClickOnRelease", &button::ClickOnRelease)
        .field("ErrorIfNull", &button::ErrorIfNull);
}

void button::onFirstFrame() {
    ClickSound.tryInitialize();
}

void button::onInput(worldPointer d) {
    control::onInput(d);
    d.setState(inputPointer2::guiInteraction);
    if (!ClickOnRelease) onClick(d);
}

void button::onClick(worldPointer) {
    if (!eventReciver()) {
        if (ErrorIfNull) engine::logError("Button " + name() + " has no reciever.");
        return;
    }

    eventReciver()->OnClick(*this, _assignedInput);
    (ClickSound.tryInitialize() ? ClickSound : GlobalDefaultClickSound).play();
}

void button::release(worldPointer pointer) {
    // The click comes before the base release, because onClick passes on _assignedInput, which the
    // base lets go. A finger that lifts outside the bounds clicks nothing.
    if (ClickOnRelease && touches(pointer.worldPosition)) onClick(pointer);
    control::release(pointer);
}

void spriteButton::describe(engine::TypeBuilder<spriteButton>& type) {
    type.base<button>()
        .alias("Quern.Plinth.Gui.SpriteButton")
        .field("NormalSprite", &spriteButton::NormalSprite)
        .field("PressedSprite", &spriteButton::PressedSprite);
}

void spriteButton::cacheComponents() {
    button::cacheComponents();
    _sprite = getComponent<sprite>();
}

void spriteButton::onFirstFrame() {
    button::onFirstFrame();
    show(NormalSprite);
}

void spriteButton::onInput(worldPointer d) {
    button::onInput(d);
    show(PressedSprite);
}

void spriteButton::release(worldPointer pointer) {
    button::release(pointer);
    show(NormalSprite);
}

void spriteButton::show(const std::string& type) {
    // An empty name leaves the picture as it is, so a button can do without either sprite name.
    if (_sprite && !type.empty()) _sprite->setType(type);
}

}  // namespace quern
