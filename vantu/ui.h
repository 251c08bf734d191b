#pragma once

#include "vantu/engine_types.h"

/// The screen, in pixels from the bottom left.
namespace vantu::UI {

float screenWidth();
float screenHeight();

/// These three keep the value of their first call.
float aspectRatio();
float inverseScreenWidth();
float inverseScreenHeight();

/// The shape that the scenes were laid out for: 4/3 or 3/4, as "VantuData/GameOrientation" says.
float idealAspectRatio();

/// What one camera sees now, as an opaque picture of the screen's size.
Handle<Texture> TakeScreenShot(const Handle<Camera>& camera);

/// The pixels that a unit quad covers under an orthographic camera. Any turn counts as a quarter turn.
Rect FindRectFromQuad(const Transform& transform, const Camera& cameraAssigned);

}  // namespace vantu::UI
