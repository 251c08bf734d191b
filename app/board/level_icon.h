#pragma once

#include <string_view>

#include "quern/engine/component_extended.h"

namespace engine {
class SpriteRenderer;
}

namespace tovemark {

/// One of the level board's twelve buttons.
class levelIcon : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<levelIcon>& type);

    /// Loads the picture at a resource path, and takes its name.
    void load(std::string_view path);
    void unload();
    void setLocked(bool locked);

    engine::Handle<engine::SpriteRenderer> Picture;
    engine::Handle<engine::SceneObject> Lock;
    engine::Handle<engine::SceneObject> Blank;  ///< Stands in for the picture until the board has been filled.
};

}  // namespace tovemark
