/*
 * Enters the app's component classes in the engine's type registry, a few of them under further
 * names as well.
 */
#include "app/module.h"

#include "app/board/game_selection_script.h"
#include "app/board/lab_button.h"
#include "app/board/level_icon.h"
#include "app/components/attachements.h"
#include "app/components/back_button.h"
#include "app/components/camera_relative.h"
#include "app/components/failed_save.h"
#include "app/components/firework.h"
#include "app/components/shrinking_square_transition.h"
#include "app/components/texture_resourced.h"
#include "app/components/touch_target.h"
#include "app/hubs/game_exit_button.h"
#include "app/hubs/home_screen.h"
#include "app/hubs/input_hub.h"
#include "app/hubs/menu_entry.h"
#include "app/hubs/movie_app.h"
#include "app/hubs/screen_fader.h"
#include "app/popups/info_screen.h"
#include "app/popups/language_popup.h"
#include "app/popups/parent_locked_popup.h"
#include "app/popups/popup_dialog.h"
#include "app/rewards/end_screen.h"
#include "app/rewards/prize_room_app.h"
#include "app/rewards/prize_shelf.h"
#include "app/rewards/stage_sequence.h"

namespace tovemark {

// A class goes in by its C++ type, so a new one has to be added to a line here as well as to the
// includes. modalPopup is not in the list itself: languagePopup and parentLockedPopup name it as
// their base in `describe`. quitGameManager is not in it either, as its `bind` adds the component
// by type.
void registerApp(engine::TypeRegistry& types) {
    types.add<inputHub, screenFader, homeScreen, menuEntry, menuGrid, gameExitButton>();
    types.add<baseApp, toddlerApp, RaziApp, boardGameApp, FreeTVApp, movieApp>();
    // An alias is one more name for a class, not a class of its own: "DribbelBoppApp" and
    // "DribbelBoppAppSprak" both stand for RaziApp.
    types.alias<toddlerApp>("toyApp").alias<RaziApp>("DribbelBoppApp").alias<RaziApp>("DribbelBoppAppSprak");
    types.add<endScreen, stageSequence>();
    types.add<prizeRoomApp, prizeShelf>();
    types.add<GameSelectionScript, levelIcon, LabButton>();
    types.add<InfoScreen, languagePopup, parentLockedPopup, popupDialog>();
    types.add<audioAttachement, ColorAttachement, backButton, cameraRelative, textureResourced, SplashLoader>();
    types.add<firework, FireworkHidden, shrinkingSquareTransition>();
    types.add<failedSave, touchTarget>();
}

}  // namespace tovemark
