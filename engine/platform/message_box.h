#pragma once

#include <string>

namespace engine {

/// Shows an error box on the open display and waits until it is read, or until the app is asked to end. The box lives
/// in a helper process that goes with the app, however the app ends. False when it could not be shown.
bool showMessageBox(const std::string& title, const std::string& message);

}  // namespace engine
