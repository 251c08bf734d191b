/*
 * Adds the component types of the driving game to the engine's type registry in a single call.
 */
#include "games/garage/driving/module.h"

#include "games/garage/driving/driver_start_lights.h"
#include "games/garage/driving/driving_game.h"
#include "games/garage/driving/driving_ui.h"
#include "games/garage/driving/lever.h"
#include "games/garage/driving/road_actors.h"
#include "games/garage/driving/steering_wheel_gyro.h"
#include "games/garage/driving/windscreen_dirt.h"

namespace tovemark {

void registerDriving(engine::TypeRegistry& types) {
    types.add<DrivingGame, DrivingUi, lever, SteeringWheelGyro>();
    types.add<DriverLevel, CylinderWorld, DriverStartLights>();
    // `WindscreenDirt` isn't listed, as it is only the shared base of `BirdShit` and `MudSplash`.
    types.add<PropBuoyancy, MudPuddle, StarPickup, Bird, BirdShit, MudSplash>();
}

}  // namespace tovemark
