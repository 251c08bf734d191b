#pragma once

#include "quern/engine/component_extended.h"
#include "quern/input/input_manager.h"

namespace tovemark {

/// Owns the scene's input manager and runs it before anything that reads pointers.
class inputHub : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<inputHub>& type);

    /// The first handler to be offered each pointer; the scene's first handler when none is given.
    engine::Handle<quern::iPointerHandler2> AppScreen;

private:
    void onWake() override;
    void onEnable() override;
    void onFrame() override { _input->update(); }
    void onLateFrame() override { _input->lateUpdate(); }
    void onDisable() override;
    void onAppQuit() override { quern::inputManager::dispose(); }

    std::unique_ptr<quern::inputManager> _input;
};

}  // namespace tovemark
