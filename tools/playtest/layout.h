#pragma once

#include <functional>
#include <string>
#include <vector>

/// What a child would find wrong with the picture on the screen.
namespace playtest {

/// Looks at the screen twice, with `runAWhile` between, and lists what is wrong with the things that stood still:
/// a button, piece or goal that the screen's edge cuts; something drawn under the back arrow, other than what fills
/// the screen behind everything; and pieces that lie on one another. What moves, flies past or is on its way in or
/// out is left alone. Each line names the object and says what is wrong, in pixels from the bottom left.
std::vector<std::string> layoutFaults(const std::function<void()>& runAWhile);

}  // namespace playtest
