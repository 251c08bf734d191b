#pragma once

// What the ball of a maze is rolled to.

#include "quern/engine/component_extended.h"

namespace tovemark {

class LabGame;
class solidityMapCircle2;

/// One link in the chain of things that the ball must collect in order.
class labObjective : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<labObjective>& type);

    /// Draws the eye to it for this frame, as the one to collect next.
    void beckon();
    void collect();
    /// Draws its reach as a red circle.
    void drawGizmos() const;

    float radius = 1;
    engine::Handle<labObjective> next;
    engine::Handle<engine::SceneObject> halo;  ///< Shown once it is the next; may be none.
};

/// Wins the level when the ball comes within its sphere collider's radius. It is inactive until all is collected.
class labExit : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<labExit>& type);

    void win();

    engine::Handle<LabGame> gameHandle;
    bool won = false;
    engine::Handle<solidityMapCircle2> movePiece;

private:
    void onFrame() override;
};

}  // namespace tovemark
