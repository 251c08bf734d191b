/*
 * Supplies a component that records its lifecycle hooks in one static journal, so that tests can
 * compare their order across objects as a single string. The journal outlives any one test, so a
 * test empties it with take() before what it wants to observe.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace test {

/// Writes each hook it gets into a shared journal, as "name.hook".
class Probe : public engine::Component {
public:
    // Usable as flags too: cross and wild together make 1 | 128 = 129.
    enum class Mood { calm, cross, wild = 128 };

    struct Link {
        static void describe(engine::TypeBuilder<Link>& type) {
            type.field("to", &Link::to).field("gain", &Link::gain);
        }
        engine::Handle<engine::Transform> to;
        float gain = 1;
    };

    static void describe(engine::TypeBuilder<Probe>& type) {
        type.field("number", &Probe::number).field("mood", &Probe::mood).field("other", &Probe::other);
        type.field("links", &Probe::links).field("objects", &Probe::objects);
        type.action("ping", &Probe::ping).action("add", &Probe::add);
    }

    /// The journal so far, which starts anew.
    static std::string take() { return std::exchange(journal, {}); }

    void note(const std::string& hook) {
        // Written before react runs, so a reaction that takes the journal finds this hook in it.
        journal += (journal.empty() ? "" : " ") + name() + '.' + hook;
        if (react) react(hook);
    }
    void ping() { note("ping"); }
    void add(int amount) { number += amount; }

    static inline std::string journal;
    float number = 0;
    // Missing from describe(), so a copy starts with 0 here whatever the original holds.
    int undeclared = 0;
    Mood mood = Mood::calm;
    engine::Handle<Probe> other;
    std::vector<Link> links;
    std::vector<engine::Handle<engine::SceneObject>> objects;
    std::function<void(const std::string& hook)> react;

private:
    void onWake() override { note("wake"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override { note("frame"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

class EarlyProbe : public Probe {
public:
    // The negative order puts its hooks ahead of a plain Probe's, even when its object is listed
    // later.
    static void describe(engine::TypeBuilder<EarlyProbe>& type) { type.base<Probe>().order(-10); }
};

/// A probe on a new object, with the journal emptied.
template <class T = Probe>
engine::Handle<T> makeProbe(std::string_view name, const engine::Handle<engine::Transform>& parent = {}) {
    auto probe = engine::SceneObject::create(name, parent)->addComponent<T>();
    // Drops the wake and enable that adding the component has just noted, along with anything
    // noted earlier.
    Probe::take();
    return probe;
}

}  // namespace test
