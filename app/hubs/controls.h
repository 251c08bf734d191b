#pragma once

// What every screen does with GUI controls.

#include <string>
#include <string_view>

#include "engine/scene/transform.h"

namespace quern {
class iGuiClickable;
class inputPointer2;
}  // namespace quern

namespace tovemark {

/// Offers a new pointer to the controls, as each camera sees it. One that is taken is marked as a GUI interaction.
bool offerToControls(quern::inputPointer2& pointer);

/// Which controls answer: all, none, or those of one layer.
void allowAllControls();
void blockAllControls();
void allowOnlyControlsOn(std::string_view layer);
/// Whether all answer: nothing covers the screen, and no popup is open.
bool allControlsAllowed();

std::string lowerCaseName(const quern::iGuiClickable& control);
engine::Handle<engine::Transform> transformOf(quern::iGuiClickable& control);

}  // namespace tovemark
