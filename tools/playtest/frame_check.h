#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/graphics/image.h"

namespace playtest {

/// Holds the engine to its decisions not to draw: in every frame that draws nothing, the scene is drawn off screen all
/// the same and compared with the picture on screen. One at a time, for as long as it lives.
class FrameCheck {
public:
    FrameCheck();
    ~FrameCheck();
    FrameCheck(const FrameCheck&) = delete;
    FrameCheck& operator=(const FrameCheck&) = delete;

    /// Throws once a frame that was not drawn differed from the picture on screen, naming the frame and the objects
    /// whose renderers differ from when that picture was drawn.
    void throwIfMissed() const;

    /// The frames so far that were drawn, and those that were not and matched the picture on screen.
    int drawnFrames() const { return drawn_; }
    int checkedFrames() const { return checked_; }
    /// The frames so far that rests drew for nothing, and the most in one rest.
    int wastedFrames() const { return wastedInAll_; }
    int mostWastedInARest() const { return mostWasted_; }

    /// From now on, until `endRest`, every frame that is drawn is compared with the picture on screen before it too.
    void beginRest();
    /// Throws if more than a few frames since `beginRest` were drawn for nothing, their picture the same as the one on
    /// screen before them, naming the first and the objects that marked them.
    void endRest();

private:
    void watch(bool drawn);
    void watchRest();

    engine::Image shown_;
    bool shownIsRead_ = false;
    /// What each renderer and camera looked like in the picture on screen, by instance id.
    std::map<int, std::pair<std::string, std::string>> looks_;
    std::optional<std::string> missed_;
    int drawn_ = 0;
    int checked_ = 0;

    bool resting_ = false;
    int restFrames_ = 0;
    int wasted_ = 0;       ///< Frames of the rest drawn for nothing.
    int firstWasted_ = 0;  ///< The first of them.
    std::string changed_;  ///< The objects whose renderers changed in it, as far as can be seen from outside.
    /// The objects whose hooks marked the wasted frames, and how many of them each marked.
    std::map<std::string, int> wastedBy_;
    bool loading_ = false;  ///< The last frame drawn left out pictures still loading.
    int wastedInAll_ = 0;
    int mostWasted_ = 0;
};

}  // namespace playtest
