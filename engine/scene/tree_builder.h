#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// Makes object trees from files and from other trees. For the engine's own use.
class TreeBuilder {
public:
    /// Builds and wakes the `objects` of a scene file. On a `DataError` nothing is left behind.
    static void buildScene(const DataNode& document);
    /// Builds a template. `onMade` is told of the root before any reference is followed, so that cycles can end.
    static SceneObject& buildTemplate(const DataNode& document, std::string_view defaultName,
                                      const std::function<void(SceneObject&)>& onMade);
    /// Copies the tree of `original` and wakes the copy; answers with the twin of `wanted`, which lies in that tree.
    static Object& copy(SceneObject& original, Object& wanted, const Placement& placement);

    /// The roots of the scene that is being built, for references that start at its top.
    static const std::vector<SceneObject*>& sceneUnderConstruction();

private:
    struct Unread {
        Component* component;
        const DataNode* fields;
    };

    explicit TreeBuilder(bool asTemplate) : asTemplate_(asTemplate) {}

    void makeObject(const DataNode& outline, Transform* parent);
    void makeComponent(SceneObject& object, const DataNode& entry);
    void readFields();
    void discard();
    static SceneObject& copyStructure(SceneObject& original, Transform* parent,
                                      std::vector<std::pair<Object*, Object*>>& twins);

    bool asTemplate_;
    std::vector<SceneObject*> roots_;
    std::vector<Unread> unread_;
};

}  // namespace engine
