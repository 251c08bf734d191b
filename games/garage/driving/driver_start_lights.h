#pragma once

#include "engine/audio/audio_source.h"
#include "quern/engine/component_extended.h"

namespace tovemark {

/// Red, red, green: runs each time the start is shown, and hides it once the car is long past.
class DriverStartLights : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<DriverStartLights>& type);

    engine::Handle<engine::AudioSource> Beep;  ///< One clip for the whole countdown.
    engine::Handle<engine::SceneObject> GreenLights;
    engine::Handle<engine::SceneObject> RedLights;

private:
    void onEnable() override { enter(-1); }
    void onFrame() override;
    void enter(int state);

    float _timer = 0;
    int _state = -1;
};

}  // namespace tovemark
