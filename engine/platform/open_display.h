#pragma once

namespace engine {

/// Opens the video system with the app's choices: a driver that shows the window, and touch and mouse left to the
/// engine. False where there is no display; the video system's own error then says why. Opened already, it counts once
/// more, and shutting the video system down at the end closes it whole. The start program calls it too, while the app
/// loads, so it uses the C library alone.
bool openDisplay();

}  // namespace engine
