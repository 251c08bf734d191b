#include "vantu/input_x.h"

#include "engine/input/input.h"
#include "vantu/lasting.h"

namespace vantu::InputX {
namespace {

using engine::Input;

struct Switch {
    bool on = true;
};

}  // namespace

bool enabled() {
    return lasting<Switch>().on;
}

void setEnabled(bool enabled) {
    lasting<Switch>().on = enabled;
}

bool GetMouseButtonDown(int index) {
    return enabled() && Input::wasMousePressed(index);
}

bool GetMouseButton(int index) {
    return enabled() && Input::isMouseHeld(index);
}

bool GetMouseButtonUp(int index) {
    return enabled() && Input::wasMouseReleased(index);
}

bool GetKeyDown(engine::KeyCode keyCode) {
    return enabled() && Input::wasKeyPressed(keyCode);
}

bool GetKey(engine::KeyCode keyCode) {
    return enabled() && Input::isKeyHeld(keyCode);
}

}  // namespace vantu::InputX
