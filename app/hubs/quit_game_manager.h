#pragma once

#include <functional>

#include "quern/engine/component_extended.h"

namespace tovemark {

/// The way out for games that know no hub. It outlives scene loads.
class quitGameManager : public quern::componentExtended {
public:
    using quitEvent = std::function<void(const engine::Handle<engine::SceneObject>& sender)>;

    /// None until a hub has bound it.
    static inline engine::Handle<quitGameManager> singleton;

    /// Creates the manager when there is none, and makes `handler` the one that ends games.
    static void bind(quitEvent handler);
    /// Asks the hub that bound the event to end the game.
    static void quit(const engine::Handle<engine::SceneObject>& sender);

    quitEvent gameQuit;
};

}  // namespace tovemark
