/*
 * Brings the won medals out one by one, with a sound for each. `bringOut` does this for all
 * shelves after the first frame, and for a single shelf when it is tapped; the shelf itself
 * decides whether it has a medal to show.
 */
#include "app/rewards/prize_room_app.h"

#include "app/hubs/controls.h"
#include "app/rewards/prize_shelf.h"

namespace tovemark {

void prizeRoomApp::describe(engine::TypeBuilder<prizeRoomApp>& type) {
    type.base<baseApp>()
        .field("Shelves", &prizeRoomApp::Shelves)
        .field("MedalSound", &prizeRoomApp::MedalSound)
        .field("FirstMedalSeconds", &prizeRoomApp::FirstMedalSeconds)
        .field("MedalSeconds", &prizeRoomApp::MedalSeconds);
}

void prizeRoomApp::onWake() {
    baseApp::onWake();
    MedalSound.initialize(this);
}

void prizeRoomApp::onFirstFrame() {
    baseApp::onFirstFrame();
    startRoutine(bringOut(Shelves, FirstMedalSeconds));
}

// The list is taken by value, as it must outlast the waits; a tap passes a temporary one.
engine::Routine prizeRoomApp::bringOut(std::vector<Handle<prizeShelf>> shelves, float delay) {
    co_await engine::seconds(delay);
    for (const auto& shelf : shelves) {
        for (const medal kind : {medal::bronze, medal::silver, medal::gold}) {
            // A place without a medal takes no time. With bronze and gold won, the default times
            // bring them out at about 0.6 and 0.8 seconds.
            if (!shelf || !shelf->popIn(kind)) continue;
            MedalSound.play();
            co_await engine::seconds(MedalSeconds);
        }
    }
}

void prizeRoomApp::OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) {
    baseApp::OnClick(sender, pointer);
    if (const auto shelf = transformOf(sender)->sceneObject().getComponent<prizeShelf>()) {
        startRoutine(bringOut({shelf}, 0));
    }
}

}  // namespace tovemark
