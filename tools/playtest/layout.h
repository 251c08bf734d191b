#pragma once

#include <functional>
#include <string>
#include <vector>

/// What a child would find wrong with the picture on the screen.
namespace playtest {

/// Looks at the screen twice, with `frames` runs of `step` between, and lists what is wrong with the things that
/// stood still: a button, piece or goal that the screen's edge cuts; something drawn under the back arrow, other than
/// what fills the screen behind everything; pieces that lie on one another; and a piece in a tray that the tray's edge
/// cuts or that touches another. What moves, flies past or is on its way in or out is left alone, but for what takes
/// taps and passes through the back arrow's corner between the looks, and for cars that cover each other as they
/// drive. A screen without a back arrow that takes taps is wrong too, and so are a ladder that ends under another, two
/// ways back that take taps at once and a view that shows its cameras' clear colour, with nothing drawn, at either
/// look. Each line names the object and says what is wrong, in pixels from the bottom left.
std::vector<std::string> layoutFaults(const std::function<void()>& step, int frames);

}  // namespace playtest
