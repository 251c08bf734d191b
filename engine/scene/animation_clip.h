#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/curve.h"

namespace engine {

/// Curves over time for transforms and declared fields, played by an `Animation`.
class AnimationClip : public Asset {
public:
    /// One number over time.
    struct Track {
        static void describe(TypeBuilder<Track>& type);

        std::string path;  ///< From the animated object; empty or "." for itself.
        /// "position.x", "rotation.z" (degrees), "scale.y", "scale" (x and y), "active", "Class.field[.x]".
        std::string property;
        Curve curve;

        /// Whether some object could have the property: a part of the pose, or `enabled` or a numeric field that the
        /// class declares (itself, a base or a class derived from it). Whether the tree has it shows when it is bound.
        bool canBeDriven() const;
    };

    static void describe(TypeBuilder<AnimationClip>& type);

    /// The time of the last key.
    float length() const;
    /// Keeps only these frames, 60 to the second. A loop frame repeats the first one at the end.
    void trim(int firstFrame, int lastFrame, bool addLoopFrame);

    /// Fails on the first track that no object could have, so that the clip's own file and line are named.
    void checkRead(const DataNode& source) const override;

    std::vector<Track> tracks;
    WrapMode wrap{};
};

}  // namespace engine
