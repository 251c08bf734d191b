#pragma once

#include <string>

#include "quern/engine/component_extended.h"

namespace tovemark {

/// Lies on a menu button and says what it starts: one of `Game`, `SceneGame` and `Scene`.
class menuEntry : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<menuEntry>& type);

    std::string Game;                               ///< The resource path of a template.
    engine::Handle<engine::SceneObject> SceneGame;  ///< A game that lies in the hub's scene.
    std::string Scene;                              ///< A scene of its own.
    bool Standalone = false;                        ///< The template holds no `iGame`, and runs by being there.
    bool OwnBackButtons = false;                    ///< It brings its own back buttons: the hub's hides meanwhile.
};

/// Lays its children out in centred rows, as large as the screen has room for.
class menuGrid : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<menuGrid>& type);

    engine::Vector2 Cell{260, 260};  ///< The room that a child takes at scale 1.
    float Height = 580;
    float SideMargin = 40;
    float MaxScale = 1.25f;
    float MaxWidth = 0;  ///< Leaves what lies beyond it on a wide screen to the scenery; 0 for the whole width.

private:
    void onWake() override;
};

}  // namespace tovemark
