#include "engine/scene/hook_lists.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/scene/marker_watch.h"
#include "engine/scene/prefetch.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

/// Leaving makes a gap, so that a walk can go on; the next walk closes it.
struct Group {
    std::vector<Component*> components;
    std::size_t walkEnd = 0;
    bool hasGaps = false;
};

std::map<int, Group> groups[frameHookCount];
std::vector<ObjectId> awaitingStart;

constexpr void (Component::*hookMethods[frameHookCount])() = {&Component::onFixedStep, &Component::onFrame,
                                                              &Component::onLateFrame};

/// Most hooks begin with their own fields and their object's place, and in a large scene would wait for both.
[[gnu::always_inline]] inline void prefetchAhead(const std::vector<Component*>& components, std::size_t now) {
    constexpr std::size_t lead = 6;
    constexpr std::size_t ownFields = 64;  // What a hook is likely to read of its class's own, after the base's.
    if (now + 2 * lead >= components.size()) return;
    if (const Component* later = components[now + 2 * lead]) prefetch(later, sizeof(Component) + ownFields);
    if (const Component* next = components[now + lead]) next->transform().prefetchPose();
}

/// Runs one hook on all that were listed when the walk began, telling the watcher of markers when `watched`. The hook
/// is known to the compiler, which then calls it straight through the table.
template <FrameHook frameHook, bool watched>
void walk() {
    constexpr int hook = static_cast<int>(frameHook);
    for (auto& [order, group] : groups[hook]) {
        for (std::size_t i = 0; i < group.walkEnd; ++i) {
            prefetchAhead(group.components, i);
            Component* component = group.components[i];
            if (!component) continue;
            const auto call = [&] { guarded(*component, [&] { (component->*hookMethods[hook])(); }); };
            if constexpr (watched) {
                redraw::runOnBehalfOf(*component, call);
            } else {
                call();
            }
        }
    }
}

}  // namespace

void HookLists::join(Component& component) {
    if (component.started_) return list(component);
    if (!std::exchange(component.awaitsStart_, true)) awaitingStart.push_back(component.objectId());
}

void HookLists::list(Component& component) {
    const TypeInfo& type = component.typeInfo();
    for (int hook = 0; hook < frameHookCount; ++hook) {
        if (!type.overrides[hook]) continue;
        auto& components = groups[hook][type.order].components;
        component.hookIndex_[hook] = static_cast<int>(components.size());
        components.push_back(&component);
    }
}

void HookLists::leave(Component& component) {
    for (int hook = 0; hook < frameHookCount; ++hook) {
        const int index = std::exchange(component.hookIndex_[hook], -1);
        if (index < 0) continue;
        Group& group = groups[hook][component.typeInfo().order];
        group.components[index] = nullptr;
        group.hasGaps = true;
    }
}

void HookLists::runFirstFrames() {
    while (!awaitingStart.empty()) {
        std::vector<ObjectId> batch = awaitingStart;
        awaitingStart.clear();  // It keeps its room, so that enabling a component allocates nothing.
        std::erase_if(batch, [](ObjectId id) { return !id.alive(); });
        std::ranges::stable_sort(batch, {}, [](ObjectId id) { return id.get()->typeInfo().order; });
        for (const ObjectId id : batch) {
            auto* component = static_cast<Component*>(id.get());
            if (!component) continue;
            component->awaitsStart_ = false;
            if (!component->running_) continue;
            component->started_ = true;
            list(*component);
            redraw::runOnBehalfOf(*component, [&] { guarded(*component, [&] { component->onFirstFrame(); }); });
        }
    }
}

void HookLists::run(FrameHook frameHook) {
    const int hook = static_cast<int>(frameHook);
    for (auto& [order, group] : groups[hook]) {
        if (std::exchange(group.hasGaps, false)) {
            std::erase(group.components, nullptr);
            int index = 0;
            for (Component* component : group.components) component->hookIndex_[hook] = index++;
        }
        group.walkEnd = group.components.size();
    }
    // The watch is asked once a walk, so that the walk without it is the plain loop, with each call inline.
    const bool watched = redraw::isWatchingMarkers();
    switch (frameHook) {
        case FrameHook::Fixed: return watched ? walk<FrameHook::Fixed, true>() : walk<FrameHook::Fixed, false>();
        case FrameHook::Frame: return watched ? walk<FrameHook::Frame, true>() : walk<FrameHook::Frame, false>();
        case FrameHook::Late: return watched ? walk<FrameHook::Late, true>() : walk<FrameHook::Late, false>();
    }
}

}  // namespace engine
