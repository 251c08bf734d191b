#pragma once

#include <functional>

namespace engine {

class TypeRegistry;

/// The phases of a frame, in the order in which the engine's loop calls them. Input and collider events come after
/// `begin`, and drawing comes before `end`.
class Frame {
public:
    /// Advances the clock by that many real seconds, capped.
    static void begin(float realDelta);
    /// For each fixed step that is due: the fixed hooks, then `simulate`.
    static void runFixedSteps(const std::function<void()>& simulate);
    /// Frame hooks, delayed calls and routines, late hooks.
    static void runLogic();
    /// End-of-frame routines, destruction, a pending scene load, a pending sweep.
    static void end();

    /// Carries out a pending scene load between frames, as for the first scene.
    static void loadPendingScene();
    /// The pause and quit hooks of all active objects.
    static void notifyPause(bool paused);
    static void notifyQuit();
    /// Destroys every object and asset, and puts the clock back to its start.
    static void shutDown();

private:
    static void clearScene(bool includeKept);
};

/// Registers the classes of engine/scene and engine/assets.
void registerScene(TypeRegistry& types);

}  // namespace engine
