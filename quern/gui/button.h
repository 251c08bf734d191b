#pragma once

#include "quern/audio/audio_reference.h"
#include "quern/gui/control.h"

namespace quern {

class sprite;

/// Tells its receiver of a press: `button: hub`, or `button: {Reciever: hub, ClickSound: pop, _boundsExtend: 20}`.
class button : public control, public iGuiClickable {
public:
    /// For buttons without a sound of their own.
    static inline audioReference GlobalDefaultClickSound;

    static void describe(engine::TypeBuilder<button>& type);

    const std::string& Name() const override { return name(); }
    void onInput(worldPointer d) override;
    /// Tells the receiver, then plays the sound.
    void onClick(worldPointer d) override;
    using control::release;
    void release(worldPointer pointer) override;

    void onFirstFrame() override;

    audioReference ClickSound;
    bool ClickOnRelease = false;  ///< Clicks when the finger lifts over it. A button in a list needs this.
    bool ErrorIfNull = true;      ///< A click without a receiver is an error.
};

/// A button that shows another sprite while it is held.
class spriteButton : public button {
public:
    static void describe(engine::TypeBuilder<spriteButton>& type);

    void cacheComponents() override;
    void onInput(worldPointer d) override;
    using button::release;
    void release(worldPointer pointer) override;

    void onFirstFrame() override;

    std::string NormalSprite;
    std::string PressedSprite;

private:
    void show(const std::string& type);

    Handle<sprite> _sprite;
};

}  // namespace quern
