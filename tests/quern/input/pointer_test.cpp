/*
 * Follows fingers and the mouse from touch to lift and checks which handlers the input manager
 * talks to, and in which order. Two witnesses write each offer and release into one shared
 * journal, and a test swaps a witness's answer to claim, refuse or reset a pointer. Input goes
 * into the feed first; a frame then steps the engine and updates the manager, which makes the
 * offers. The journal is compared as a whole, so one call too many fails a test as surely as a
 * missing one.
 */
#include "engine/input/input_feed.h"
#include "engine/platform/application.h"
#include "quern/input/input_manager.h"
#include "tests/support/engine_test.h"

namespace quern {
namespace {

using testing::ElementsAre;

/// Writes what happens to it into a journal.
struct Witness : engine::Object, iPointerHandler2, iInteractiveObject {
    Witness(std::string label, std::vector<std::string>& journal) : label(std::move(label)), journal(journal) {}

    const std::string& name() const override { return label; }
    void setName(std::string name) override { label = name; }
    bool canReceivePointers() const override { return true; }
    bool assignPointer(inputPointer2& pointer) override {
        journal.push_back(label + " offered");
        return answer(pointer);
    }
    void releasePointer(inputPointer2& pointer) override {
        journal.push_back(label + " told " + std::to_string(pointer.fingerIndex()));
    }
    // Called on the holder alone. The reset gives the pointer back, so the handlers that are told
    // afterwards find no finger in it.
    void release(inputPointer2& pointer) override {
        journal.push_back(label + " let go");
        pointer.reset();
    }

    std::string label;
    // Only a reference, so the journal has to outlive the witness.
    std::vector<std::string>& journal;
    std::function<bool(inputPointer2&)> answer = [](inputPointer2&) { return false; };
};

class Pointers : public test::EngineTest {
protected:
    Pointers() {
        // The order of registration is the order in which handlers are offered and told.
        manager.registerHandler(&first);
        manager.registerHandler(&second);
    }

    void frame() {
        step();
        manager.update();
    }

    // The order of these members matters: the witnesses refer to the journal, and the manager,
    // declared last, is destroyed while its handlers are still alive.
    std::vector<std::string> journal;
    Witness first{"first", journal};
    Witness second{"second", journal};
    inputManager manager{false, -1, true};
};

TEST_F(Pointers, TheHolderHearsOfALiftFirstAndThenEveryHandler) {
    second.answer = [&](inputPointer2& pointer) {
        // Assigning the object makes it the holder, which is what brings the "let go" call on a
        // lift. Returning true only ends the round of offers.
        pointer.setAssignedObject(&second);
        return true;
    };
    fingerDown({10, 20});
    frame();
    const auto pointer = manager.pointers().at(0);
    EXPECT_TRUE(pointer->wasAssignedThisFrame());
    EXPECT_EQ(pointer->screenDelta(), Vector2());

    fingerMove({15, 18});
    frame();
    EXPECT_FALSE(pointer->wasAssignedThisFrame());
    EXPECT_EQ(pointer->screenDelta(), Vector2(5, -2));

    fingerUp();
    frame();
    // The first handler refused the pointer and is told all the same. Both read -1, so the index
    // doesn't tell them which finger was lifted.
    EXPECT_THAT(journal,
                ElementsAre("first offered", "second offered", "second let go", "first told -1", "second told -1"));
}

TEST_F(Pointers, RefusedFingersCountAreOfferedOnceAndTheirPointersAreReused) {
    for (int round = 0; round < 2; ++round) {
        journal.clear();
        fingerDown({1, 1}, 0);
        fingerDown({2, 2}, 1);
        frame();
        frame();
        // Two fingers offered to two handlers make four entries; the second frame must add none.
        EXPECT_EQ(journal.size(), 4);
        EXPECT_EQ(manager.pointersActiveCount(), 2);

        fingerUp(0);
        fingerUp(1);
        frame();
        EXPECT_EQ(manager.pointersActiveCount(), 0);
    }
    // Four touches over two rounds needed only two pointers, because those of the first round were
    // taken up again.
    EXPECT_EQ(manager.pointers().size(), 2);
}

TEST_F(Pointers, OneThatIsResetOnOfferKeepsItsFingerIfClaimedAndIsOfferedAgainIfNot) {
    first.answer = [](inputPointer2& pointer) {
        pointer.reset();
        // Setting a state after the reset is what counts as a claim. The answer is true in both
        // halves of this test, but only here does the pointer keep its finger.
        pointer.setState(inputPointer2::dragging);
        return true;
    };
    fingerDown({1, 1});
    for (int held = 0; held < 6; ++held) frame();
    fingerMove({30, 40});
    frame();
    ASSERT_EQ(manager.pointers().size(), 1);
    EXPECT_EQ(manager.pointers()[0]->screenPosition(), Vector2(30, 40));
    EXPECT_TRUE(manager.pointers()[0]->isDragging());
    fingerUp();
    frame();
    EXPECT_THAT(journal, ElementsAre("first offered", "first told -1", "second told -1"));
    EXPECT_EQ(manager.pointersActiveCount(), 0);

    // Reset and left unclaimed, it has no finger, so the finger takes a pointer anew in the next frame.
    journal.clear();
    first.answer = [](inputPointer2& pointer) {
        pointer.reset();
        return true;
    };
    fingerDown({1, 1});
    frame();
    frame();
    fingerUp();
    frame();
    // The second handler is never offered it, since true ends the round. Nobody is told of the
    // lift either, as the pointer has no finger by then.
    EXPECT_THAT(journal, ElementsAre("first offered", "first offered"));
    EXPECT_EQ(manager.pointersActiveCount(), 0);
}

TEST_F(Pointers, UnlockingReleasesOnceAndPicksUpFingersThatAreStillDown) {
    // With one handler left, the journal shows the releases without repeats.
    manager.unregisterHandler(&second);
    fingerDown({1, 1});
    frame();
    // Locking twice must not release the pointer twice. While the lock lasts the finger's moves
    // are ignored, so the position stays at (1, 1).
    manager.setLockedUserInput(true);
    manager.setLockedUserInput(true);
    fingerMove({50, 50});
    frame();
    EXPECT_EQ(manager.pointers()[0]->screenPosition(), Vector2(1, 1));

    manager.setLockedUserInput(false);
    frame();
    EXPECT_THAT(journal, ElementsAre("first offered", "first told -1", "first offered"));
    EXPECT_EQ(manager.pointers()[0]->screenPosition(), Vector2(50, 50));
}

TEST_F(Pointers, HandlersMayLeaveOrDieAtAnyTime) {
    {
        Witness gone("gone", journal);
        manager.registerHandler(&gone);
    }
    // The handler leaves in the middle of the round of offers; the second must still get its turn.
    first.answer = [&](inputPointer2&) {
        manager.unregisterHandler(&first);
        return false;
    };
    fingerDown({1, 1});
    frame();
    EXPECT_THAT(journal, ElementsAre("first offered", "second offered"));

    // Registering twice or removing a handler that has already left is only logged and changes
    // nothing else.
    manager.registerHandler(&second);
    manager.unregisterHandler(&first);
    EXPECT_THAT(log.infos(), ElementsAre("Handler already registered", "Handler not found"));
}

TEST_F(Pointers, TheMouseIsAPointerOnlyWhereThereIsOne) {
    for (const auto platform : {engine::Platform::LinuxPlayer, engine::Platform::Android}) {
        engine::Application::environment().platform = platform;
        // A new manager is made for each platform, after the platform is set, as the fixture's own
        // was built before.
        inputManager local(false, -1, true);
        engine::input::keyDown(KeyCode::Mouse0);
        step();
        local.update();
        EXPECT_EQ(local.pointersActiveCount(), platform == engine::Platform::Android ? 0 : 1);

        engine::input::keyUp(KeyCode::Mouse0);
        step();
        local.update();
        EXPECT_EQ(local.pointersActiveCount(), 0);
    }
}

}  // namespace
}  // namespace quern
