/*
 * Steps through a fixed table of timed phases. Each frame adds to a timer, and when the phase is
 * over enter sets the lamps for the next one. Enabling the object starts again from state -1.
 */
#include "games/garage/driving/driver_start_lights.h"

#include <array>

#include "engine/scene/scene_object.h"

namespace tovemark {

namespace {

struct Phase {
    float seconds;
    bool red = false;
    bool green = false;
};

/// From state -1 on.
constexpr std::array<Phase, 6> phases{{{.seconds = 1},
                                       {.seconds = 0.269f, .red = true},
                                       {.seconds = 0.718f},
                                       {.seconds = 0.269f, .red = true},
                                       {.seconds = 0.72f},
                                       {.seconds = 6, .green = true}}};

}  // namespace

void DriverStartLights::describe(engine::TypeBuilder<DriverStartLights>& type) {
    type.field("Beep", &DriverStartLights::Beep)
        .field("GreenLights", &DriverStartLights::GreenLights)
        .field("RedLights", &DriverStartLights::RedLights);
}

void DriverStartLights::onFrame() {
    _timer += quern::rtime::delta;
    // States begin at -1 and the table at 0, hence the shift by one.
    const Phase& phase = phases[_state + 1];
    if (_timer < phase.seconds) return;
    // Green is the last entry, so leaving here keeps the state from running past the table.
    if (phase.green) return setActive(false);
    enter(_state + 1);
}

void DriverStartLights::enter(int state) {
    _state = state;
    _timer = 0;
    RedLights->setActive(phases[state + 1].red);
    GreenLights->setActive(phases[state + 1].green);
    // State 0 is the first red, one second in.
    if (state == 0) Beep->play();
}

}  // namespace tovemark
