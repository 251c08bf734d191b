// The smallest app that shows a click: tests/tools/window_test.py runs it in a real window.

#include "engine/platform/window_loop.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

struct HideOnClick : engine::Component {
    void onColliderClick() override { sceneObject().setActive(false); }
};

/// Counts its clicks in the store, as a child's stars are counted.
struct CountOnClick : engine::Component {
    void onColliderClick() override {
        engine::Preferences::edit(
            [] { engine::Preferences::setInt("Clicks", engine::Preferences::getInt("Clicks") + 1); });
    }
};

int main() {
    return engine::runInWindow({.title = "Window probe",
                                .folderName = "window_probe",
                                .firstScene = "Home",
                                .registerTypes = [](engine::TypeRegistry& types) {
                                    types.add<HideOnClick>();
                                    types.add<CountOnClick>();
                                }});
}
