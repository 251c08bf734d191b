#pragma once

#include "engine/scene/scene_object.h"

namespace tovemark::boardGames {

/// Shows a character or a colour that the first player has taken as the second chooses: its figure turns dark on its
/// card, as four in a row shows it, and it takes no taps, so that the child sees why it is not for them. The figure is
/// every sprite under the choice on an object named `figure`; the card keeps its colours. Free again, it is as before.
void showTaken(engine::SceneObject& choice, bool taken);

}  // namespace tovemark::boardGames
