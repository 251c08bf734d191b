/*
 * Follows components through their hooks, routines and delayed calls and compares the order in
 * which these ran. Each `Probe` notes its hooks in one shared log, which `Probe::take` returns and
 * empties, so a test that wants to ignore earlier hooks takes the log first. A probe's `react`
 * function runs code from inside a hook, which lets the tests destroy, throw or switch things off
 * in the middle of a frame. Steps count as sixtieths of a second, scaled by the time scale.
 */
#include "engine/scene/marker_watch.h"
#include "tests/engine/scene/probe.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using test::makeProbe;
using test::Probe;

class Hooks : public test::EngineTest {};

TEST_F(Hooks, WakeAndEnableRunInsideTheCallAndOnlyOnChange) {
    Probe::take();
    const auto object = SceneObject::create("a");
    // Inactive before the probe is added, so that adding it wakes nothing.
    object->setActive(false);
    const auto probe = object->addComponent<Probe>();
    probe->setEnabled(false);
    EXPECT_EQ(Probe::take(), "");
    // Activity alone decides on waking: the probe is still disabled, so it wakes but is not
    // enabled.
    object->setActive(true);
    EXPECT_EQ(Probe::take(), "a.wake");
    probe->setEnabled(true);
    // Neither this nor the next call changes anything, so the log holds one enable for the three
    // calls.
    probe->setEnabled(true);
    object->setActive(true);
    step(2);
    object->setActive(false);
    // Being enabled again brings no second "first"; that hook comes once in a component's life.
    object->setActive(true);
    step();
    EXPECT_EQ(Probe::take(), "a.enable a.first a.frame a.frame a.disable a.enable a.frame");
}

TEST_F(Hooks, AFrameRunsItsPhasesInOrder) {
    struct Phases : Probe {
        void onFixedStep() override { note("fixed"); }
        void onLateFrame() override { note("late"); }
        Routine run() {
            co_await nextFrame();
            note("routine");
            // This destruction waits for the end of the frame, so the late hook and the rest of
            // this routine still run before the object goes.
            destroy(this);
            co_await endOfFrame();
            note("end");
        }
    };
    const auto probe = makeProbe<Phases>("a");
    // Made second but called first, so it is the type's order that counts and not the age.
    makeProbe<test::EarlyProbe>("early");
    probe->invoke("ping", 0);
    // The routine runs up to its first wait inside this call, and goes on in the step after the
    // frame hooks and the delayed calls.
    probe->startRoutine(probe->run());
    step();
    EXPECT_EQ(Probe::take(),
              "early.first a.first a.fixed early.frame a.frame a.ping a.routine a.late a.end a.disable a.destroy");
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(Hooks, DestructionTakesChildrenAndTurnsHandlesToNone) {
    const auto parent = makeProbe("p");
    const auto child = makeProbe("c", &parent->transform());
    const Handle<Transform> transform = &child->transform();
    destroy(&parent->sceneObject(), 0.5f);
    // A later time does not put off the destruction already set for 0.5 seconds, which is 30
    // steps: after 29 the child is alive, and the next one takes it.
    destroy(&parent->sceneObject(), 1);
    destroy(nullptr);
    step(29);
    EXPECT_TRUE(child);
    step();
    EXPECT_FALSE(parent || child || transform);
    EXPECT_THROW(child->ping(), NullReference);
    // New objects may reuse the places of the dead ones, and the old handles must not come to life
    // with them.
    makeProbe("takes the freed slots");
    EXPECT_FALSE(parent || child || transform);
}

TEST_F(Hooks, AHookMayDestroyItsObjectOrThrow) {
    const auto a = makeProbe("a");
    const auto b = makeProbe("b");
    const auto c = makeProbe("c");
    // The bare pointer is needed because the handle `a` is none once `destroyNow` returns. The
    // component itself can still be used until its hook ends, which the last note shows.
    a->react = [&, self = a.get()](const std::string& hook) {
        if (hook != "frame") return;
        destroyNow(&self->sceneObject());
        self->note("still-here");
    };
    b->react = [&](const std::string& hook) {
        // By now `a` is gone, so this call throws. The error is logged under b's name, and c still
        // gets its frame.
        if (hook == "frame") a->ping();
    };
    step();
    EXPECT_EQ(Probe::take(), "a.first b.first c.first a.frame a.disable a.destroy a.still-here b.frame c.frame");
    EXPECT_TRUE(log.takeError("b (Probe)"));
    // This reaction refers to locals of the test, while b lives on after them, so it is taken off.
    b->react = {};
}

TEST_F(Hooks, WhatDestroyHooksMakeUnderADyingParentDiesWithIt) {
    // Each destroy hook makes a child of its own object, three levels down from the one destroyed.
    const auto root = makeProbe("r");
    std::vector<Handle<Probe>> made;
    // A named function object, because the reaction calls it again for each child that it makes.
    // The child's parent is already being destroyed at that moment.
    std::function<void(Probe&)> breed = [&](Probe& probe) {
        probe.react = [&, self = &probe](const std::string& hook) {
            // Stops the chain after three children; otherwise each destroy hook would make another
            // without end.
            if (hook != "destroy" || made.size() == 3) return;
            const auto child = SceneObject::create(fmt::format("m{}", made.size()), &self->transform());
            made.push_back(child->addComponent<Probe>());
            breed(*made.back());
        };
    };
    breed(*root);
    destroy(&root->sceneObject());
    // One step must deal with the whole chain. The new probes wake and are enabled, but die before
    // they could get a first frame.
    step();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_FALSE(root || made[0] || made[1] || made[2]);
    EXPECT_EQ(
        Probe::take(),
        "r.first r.frame r.disable r.destroy m0.wake m0.enable m0.disable m0.destroy m1.wake m1.enable m1.disable "
        "m1.destroy m2.wake m2.enable m2.disable m2.destroy");
}

TEST_F(Hooks, HooksAndRoutinesMayThrowAnything) {
    const auto a = makeProbe("a");
    const auto b = makeProbe("b");
    a->react = [](const std::string& hook) {
        // The types thrown here have no common base, so the engine has to catch each of them. Text
        // is logged as it stands, and an int as "a thrown int".
        if (hook == "first") throw 7;
        if (hook == "frame") throw std::string("a string");
    };
    const auto throwing = []() -> Routine {
        // Waits first, so that the throw happens within a step and not inside `startRoutine`.
        co_await nextFrame();
        throw "a text";
    };
    b->startRoutine(throwing());
    step(2);
    // A hook that threw is called again as usual: a still gets its frame after the failed "first",
    // and another in the next step.
    EXPECT_EQ(Probe::take(), "a.first b.first a.frame b.frame a.frame b.frame");
    EXPECT_TRUE(log.takeError("a (Probe): a thrown int"));
    EXPECT_TRUE(log.takeError("a (Probe): a string"));
    EXPECT_TRUE(log.takeError("b (Probe): a text"));
    EXPECT_EQ(Time::frameCount(), 2);
    a->react = {};
}

TEST_F(Hooks, OneDestroyedBeforeItsFirstFrameNeverGetsIt) {
    destroyNow(makeProbe("a"));
    step();
    EXPECT_EQ(Probe::take(), "a.disable a.destroy");
}

// Counts once on being started and again after each wait; a wait of 0 means once a frame. Handle
// and time are parameters, so the suspended routine holds its own copies.
Routine count(Handle<Probe> probe, float wait) {
    for (;;) {
        ++probe->number;
        co_await seconds(wait);
    }
}

TEST_F(Hooks, RoutinesOutlastDisablingButNotDeactivation) {
    const auto probe = makeProbe("a");
    probe->startRoutine(count(probe, 0.5f));
    EXPECT_EQ(probe->number, 1);
    probe->setEnabled(false);
    Time::setScale(0.5f);
    // At half speed 60 steps are half a second, which brings the second count although the probe
    // is disabled.
    step(60);
    EXPECT_EQ(probe->number, 2);
    // Deactivation ends the routine for good. The 120 steps after reactivation would have been
    // time for two more counts.
    probe->sceneObject().setActive(false);
    probe->sceneObject().setActive(true);
    step(120);
    EXPECT_EQ(probe->number, 2);
}

TEST_F(Hooks, RoutinesOnTheTransformEndWithTheirObject) {
    // The counter is passed by reference, so it has to outlive the routine; the routine ends
    // within the round that owns `ticks`.
    const auto tick = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    };
    for (const bool destroyed : {false, true}) {
        int ticks = 0;
        const auto object = SceneObject::create("a");
        object->transform().startRoutine(tick(ticks));
        step(2);
        // One tick on starting and one for each of the two steps.
        EXPECT_EQ(ticks, 3);
        // Destruction waits for the end of the next frame and so allows a fourth tick, while
        // deactivation ends the routine at once.
        destroyed ? destroy(object) : object->setActive(false);
        step(3);
        EXPECT_EQ(ticks, destroyed ? 4 : 3) << "destroyed " << destroyed;
        EXPECT_EQ(destroyed, !object);
    }
}

TEST_F(Hooks, RoutinesAwaitEachOtherAndStop) {
    const auto probe = makeProbe("a");
    probe->setEnabled(false);
    const auto inner = [](Handle<Probe> p) -> Routine {
        co_await nextFrame();
        p->note("inner");
    };
    const auto outer = [&](Handle<Probe> p, RoutineHandle other) -> Routine {
        // Awaiting a routine holds this one until that has ended. The next one awaited loops
        // without end, so stopping it by name is what lets this routine go on.
        co_await inner(p);
        co_await other;
        // This stops the running routine too, but not in mid-step: it goes on to its next wait and
        // does not return from there.
        p->stopAllRoutines();
        p->note("finishes-step");
        co_await nextFrame();
        p->note("never");
    };
    Probe::take();
    const RoutineHandle routine = probe->startRoutine(outer(probe, probe->startRoutine(count(probe, 0), "count")));
    step(3);
    EXPECT_EQ(Probe::take(), "a.inner");
    probe->stopRoutine("count");
    step(3);
    EXPECT_EQ(Probe::take(), "a.finishes-step");
    // One count on starting and one for each of the first three steps; stopping by name ended it
    // before the fourth.
    EXPECT_EQ(probe->number, 4);
    EXPECT_FALSE(routine.running());
}

TEST_F(Hooks, AnErrorInANestedRoutineEndsTheWholeAndIsLogged) {
    const auto probe = makeProbe("a");
    const auto inner = []() -> Routine {
        co_await nextFrame();
        throw std::runtime_error("broken");
    };
    const auto outer = [&]() -> Routine {
        co_await inner();
        // Not reached, since the inner routine's error ends the awaiting one as well, so the
        // number stays 0.
        probe->number = 1;
    };
    probe->startRoutine(outer());
    step(2);
    EXPECT_TRUE(log.takeError("broken"));
    EXPECT_EQ(probe->number, 0);
}

TEST_F(Hooks, DelayedCallsFireOnInactiveObjectsAndCancelByName) {
    const auto probe = makeProbe("a");
    for (const float delay : {0.f, 1.f, 1.f}) probe->invoke("ping", delay);
    probe->invoke("other", 2, [&] { probe->note("other"); });
    // Delayed calls are not routines, so this leaves them all in place; deactivating the object
    // does not stop them either.
    probe->stopAllRoutines();
    probe->sceneObject().setActive(false);
    EXPECT_EQ(Probe::take(), "a.disable");
    step();
    // The call with no delay has fired by now, so this drops the two that are due after 1 second
    // and leaves "other" alone.
    probe->cancelInvoke("ping");
    EXPECT_FALSE(probe->isInvoking("ping"));
    step(120);
    EXPECT_EQ(Probe::take(), "a.ping a.other");
    probe->invoke("ping", 0);
    // The waiting call dies with the probe. The object is already inactive, so its destruction
    // logs no disable.
    destroyNow(probe);
    step();
    EXPECT_EQ(Probe::take(), "a.destroy");
}

TEST_F(Hooks, DelayedCallsFollowTheTimeScaleAndARoutineStopsByItsHandle) {
    const auto probe = makeProbe("a");
    probe->setEnabled(false);
    Probe::take();
    const RoutineHandle stopped = probe->startRoutine(count(probe, 0));
    const RoutineHandle other = probe->startRoutine(count(probe, 10));
    probe->invoke("ping", 0.5f);
    stopped.stop();
    Time::setScale(0.5f);
    // At half speed this is just under half a second, so the call comes with the 60th step.
    step(59);
    EXPECT_EQ(Probe::take(), "");
    step();
    EXPECT_EQ(Probe::take(), "a.ping");
    // Each of the two routines counted once on starting. The first was stopped before any step,
    // and the second still waits for its 10 seconds.
    EXPECT_EQ(probe->number, 2);
    EXPECT_TRUE(other.running());
}

TEST_F(Hooks, TheEnabledFlagMayBeWrittenFromAnyHook) {
    // Pairs the hook that switches the probe off with the whole log expected. Off in "wake", it
    // was never enabled and so gets no disable; off in "first", it gets no frame even in that same
    // step.
    const std::pair<std::string, std::string> cases[] = {{"wake", "a.wake"},
                                                         {"enable", "a.wake a.enable a.disable"},
                                                         {"first", "a.wake a.enable a.first a.disable"},
                                                         {"frame", "a.wake a.enable a.first a.frame a.disable"}};
    for (const auto& [switchOffIn, expected] : cases) {
        const auto object = SceneObject::create("a");
        object->setActive(false);
        const auto probe = object->addComponent<Probe>();
        // Handle and name are copied into the reaction, because the object outlives this round of
        // the loop.
        probe->react = [probe, when = switchOffIn](const std::string& hook) {
            if (hook == when) probe->setEnabled(false);
        };
        Probe::take();
        object->setActive(true);
        step(3);
        EXPECT_EQ(Probe::take(), expected);
    }
}

TEST_F(Hooks, AMessageReachesEveryComponentOfAnActiveObject) {
    const auto first = makeProbe("a");
    const auto second = first->sceneObject().addComponent<test::EarlyProbe>();
    // A disabled component still gets messages; what counts is that its object is active.
    second->setEnabled(false);
    first->sceneObject().sendMessage("add", 3);
    first->sceneObject().setActive(false);
    // An optional message that finds no taker passes silently. The same message without that mark,
    // below, is logged as an error.
    first->sceneObject().sendMessage("add", 3, Receiver::Optional);
    EXPECT_EQ(first->number, 3);
    EXPECT_EQ(second->number, 3);
    first->sceneObject().sendMessage("add", 3);
    EXPECT_TRUE(log.takeError("nothing takes"));
}

TEST_F(Hooks, ParentingKeepsTheWorldPoseAndFollowsTheParentsActivity) {
    Transform& parent = SceneObject::create("p")->transform();
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalEulerAngles({0, 0, 90});
    parent.setLocalScale({2, 2, 2});
    parent.sceneObject().setActive(false);
    Transform& child = makeProbe("c")->transform();
    child.setLocalPosition({10, 4, 0});
    // The world pose stays, so the local one is worked out anew: the offset {0, 4, 0}, turned back
    // by 90 degrees and halved, is {2, 0, 0}, and the angle of -90 reads as 270. The parent is
    // inactive, which disables the child.
    child.setParent(&parent);
    EXPECT_EQ(Probe::take(), "c.disable");
    EXPECT_EQ(child.localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(child.worldScale(), Vector3::one());
    EXPECT_NEAR(child.localEulerAngles().z, 270, 1e-3);
    parent.translate({1, 0, 0}, Space::World);
    EXPECT_EQ(child.transformPoint({}), Vector3(11, 4, 0));
    // Without keeping the world pose, the local values stay and now count as world ones, so the
    // child jumps to {2, 0, 0}.
    child.setParent(nullptr, false);
    EXPECT_EQ(child.position(), Vector3(2, 0, 0));
    EXPECT_THROW(parent.setParent(&parent), std::invalid_argument);
}

TEST_F(Hooks, AWatcherOfMarkersHearsOfEveryHookThatMarksAndTheMarksStay) {
    struct Marking : Probe {
        Routine run() {
            for (;;) {
                co_await nextFrame();
                redraw::mark();
            }
        }
    };
    // Static, so that the watcher can add to it without capturing anything.
    static std::string told;
    const auto marks = [](const std::string& hook) {
        if (hook == "frame" || hook == "ping") redraw::mark();
    };
    const auto first = makeProbe("first"), second = makeProbe("second");
    const auto routine = makeProbe<Marking>("routine");
    makeProbe("quiet");
    // Gets the first-frame hooks out of the way before the reactions are set.
    step();
    first->react = second->react = marks;
    second->invoke("ping", 0);
    routine->startRoutine(routine->run());
    // Clears any mark set so far, so that the one found after the step comes from the hooks.
    redraw::take();

    redraw::watchMarkers([](const Component& component) { told += component.name() + ' '; });
    step();
    // Named once per marking hook and not once per component: second appears for its frame and
    // again for its ping. The probe that marks nothing is left out.
    EXPECT_EQ(told, "first second second routine ");  // Each, though the first had marked already.
    EXPECT_TRUE(redraw::take());

    told.clear();
    first->react = second->react = {};
    routine->stopAllRoutines();
    redraw::mark();  // Made outside the hooks, it is no hook's, and the quiet hooks leave it standing.
    step();
    EXPECT_EQ(told, "");
    EXPECT_TRUE(redraw::take());
    // The watcher is not tied to this test's scene, so it is taken off by hand.
    redraw::watchMarkers(nullptr);
}

}  // namespace
}  // namespace engine
