#pragma once

#include <string>
#include <vector>

#include "quern/engine/pools/pooled_object.h"

namespace tovemark {

/// A cloud that drifts across the content menu, bobbing gently, and returns to its pool at `endX`.
class MenuCloud : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<MenuCloud>& type);

    void onSpawn() override;

    float minSpeed = 80;
    float maxSpeed = 200;
    float endX = 2400;
    std::vector<std::string> sprites;  ///< Each flight takes one of them.
    /// The menu that it drifts over. While that is hidden, under a film or a game, nothing shows the cloud, and it
    /// waits where it is.
    engine::Handle<engine::SceneObject> menu;

private:
    void onFrame() override;

    float _speedX = 0;
    float _anchorY = 0;
    double _freq = 0;
    float _sinAmount = 0;
};

}  // namespace tovemark
