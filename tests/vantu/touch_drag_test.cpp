/*
 * Moves simulated fingers over a token and checks when the drag manager lets it follow. The token
 * has to be listed, or set as the dragged object, and the finger has to stay inside the allowed
 * rectangle. The manager is one shared instance that outlives a scene, so the last test ends a
 * scene in mid-drag.
 */
#include "vantu/touch_drag.h"

#include "tests/vantu/vantu_test.h"

namespace {

using namespace vantu;
using test::isNear;

class TouchDrag : public test::VantuTest {
protected:
    // Moves the first finger without pressing it, then leaves a second for the glide to arrive.
    void holdAt(Vector3 world) {
        fingerMove(onScreen(world));
        stepSeconds(1);
    }

    Handle<Transform> token = &spawn("{at: [0, 0, 3], BoxCollider: {}}")->transform();
    Handle<TouchDragManager> manager = TouchDragManager::Instance();
};

TEST_F(TouchDrag, AListedObjectGlidesAfterOneFinger) {
    TouchDragExtensions::AddDragListener(token);
    EXPECT_TRUE(log.hasInfo("UI Camera not assigned."));
    fingerDown(centre);
    step();
    fingerMove(onScreen({3, 0, 0}));
    step();
    // One frame covers a third of the way, from 0 towards 3, and the token keeps its own depth of
    // 3.
    EXPECT_THAT(token->position(), isNear({1, 0, 3}));

    // A second finger halts the drag; lifting it lets the first go on.
    fingerDown({10, 10}, 1);
    holdAt({-4, 2, 0});
    EXPECT_THAT(token->position(), isNear({1, 0, 3}));
    fingerUp(1);
    holdAt({-4, 2, 0});
    EXPECT_THAT(token->position(), isNear({-4, 2, 3}));

    fingerUp();
    step();
    EXPECT_FALSE(manager->currentListenerTransform());
}

TEST_F(TouchDrag, OnlyListedObjectsInsideTheRectangleMove) {
    manager->AddListener(&camera->transform());
    manager->AddListener(token);
    manager->AddListener(token);
    // One removal undoes both additions of the token.
    manager->RemoveListener(token);
    drag(centre, {900, 600});
    EXPECT_EQ(token->position(), Vector3(0, 0, 3));

    manager->AddListener(token);
    manager->setDrag2DRectNormalized({0, 0.27f, 1, 0.73f});
    fingerDown(centre);
    step();
    // At y -4 the finger is at (5 - 4) / 10 = 0.1 of the height, below the rectangle's lower edge
    // of 0.27.
    holdAt({0, -4, 0});
    EXPECT_EQ(token->position(), Vector3(0, 0, 3));

    manager->setDrag2DRectNormalized({0, 0, 1024, 768});
    EXPECT_TRUE(log.takeError("must be normalized"));
}

TEST_F(TouchDrag, InAlwaysDragItFollowsEveryPress) {
    manager->AddToCurrentlyDraggingObject(token);
    for (const Vector3 point : {Vector3{4, 4, 3}, Vector3{-2, 1, 3}}) {
        // The press need not land on the token, which still lies elsewhere.
        tap(onScreen(point));
        stepSeconds(1);
        EXPECT_THAT(token->position(), isNear(point));
    }
}

TEST_F(TouchDrag, ASceneMayEndInTheMiddleOfADrag) {
    manager->AddListener(token);
    fingerDown(centre);
    step(2);
    // The token goes with its scene while the finger is still down.
    loadScene("objects: [{name: next}]");
    fingerUp();
    step();
    tap(centre);

    EXPECT_EQ(TouchDragManager::Instance(), manager);
    EXPECT_FALSE(manager->currentListenerTransform());
}

}  // namespace
