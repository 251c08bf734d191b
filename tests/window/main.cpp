// The smallest app that shows a click: tests/tools/window_test.py runs it in a real window.

#include "engine/platform/window_loop.h"
#include "engine/scene/scene.h"

struct HideOnClick : engine::Component {
    void onColliderClick() override { sceneObject().setActive(false); }
};

int main() {
    return engine::runInWindow({.title = "Window probe",
                                .folderName = "window_probe",
                                .firstScene = "Home",
                                .registerTypes = [](engine::TypeRegistry& types) { types.add<HideOnClick>(); }});
}
