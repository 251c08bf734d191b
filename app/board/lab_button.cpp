/*
 * Watches for a press on a running level's back button by casting a ray from the lent camera, and
 * passes a hit to the level board.
 */
#include "app/board/lab_button.h"

#include "app/board/game_selection_script.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace tovemark {

void LabButton::describe(engine::TypeBuilder<LabButton>& type) {
    type.field("Sender", &LabButton::Sender)
        .field("BtnCollider", &LabButton::BtnCollider)
        .field("MainCam", &LabButton::MainCam);
}

void LabButton::onFrame() {
    // The camera is checked first, so a button without one never touches its collider or sender.
    if (!MainCam || !engine::Input::wasMousePressed()) return;
    if (!BtnCollider->bounds().raycast(MainCam->screenRay({engine::Input::mousePosition(), 0}))) return;
    Sender->getComponent<GameSelectionScript>()->BackLab();
}

}  // namespace tovemark
