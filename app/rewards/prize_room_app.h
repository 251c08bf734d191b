#pragma once

#include <vector>

#include "app/hubs/base_app.h"
#include "quern/audio/audio_reference.h"

namespace tovemark {

class prizeShelf;

/// The prize room: a shelf for each game, on which the medals won there come out one after another, each with a
/// bounce and a soft sound. A tapped shelf bounces and brings its medals out again. Its back button leads home.
class prizeRoomApp : public baseApp {
public:
    static void describe(engine::TypeBuilder<prizeRoomApp>& type);

    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    std::vector<Handle<prizeShelf>> Shelves;
    quern::audioReference MedalSound;
    float FirstMedalSeconds = 0.6f;  ///< Once the cover has lifted.
    float MedalSeconds = 0.2f;       ///< From one medal to the next.

private:
    void onWake() override;
    void onFirstFrame() override;
    engine::Routine bringOut(std::vector<Handle<prizeShelf>> shelves, float delay);
};

}  // namespace tovemark
