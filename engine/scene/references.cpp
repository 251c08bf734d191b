// How the references of scene files and data assets find their targets.

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/resource_files.h"
#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "engine/scene/tree_builder.h"

namespace engine::detail {

namespace {

using Objects = std::vector<SceneObject*>;

std::string wantedName(const ReferenceKind& kind) {
    const std::string pointer = dottedName(kind.pointerType);
    return pointer.substr(0, pointer.size() - 1);
}

/// Calls `visit` with each child of an object; null stands for the top of the scene.
template <class Visit>
void forEachChild(SceneObject* object, const Visit& visit) {
    if (!object) {
        for (SceneObject* root : TreeBuilder::sceneUnderConstruction()) visit(root);
        return;
    }
    const Transform& transform = object->transform();
    for (int i = 0; i < transform.childCount(); ++i) visit(&transform.child(i).sceneObject());
}

SceneObject* parentOf(SceneObject& object) {
    const auto parent = object.transform().parent();
    return parent ? &parent->sceneObject() : nullptr;
}

bool matches(std::string_view name, std::string_view pattern) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

/// Everything that the path leads to from `start`, step by step.
void follow(SceneObject* start, std::string_view path, Objects& found) {
    if (path.empty()) {
        if (start) found.push_back(start);
        return;
    }
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (step == ".") return follow(start, rest, found);
    if (step == "..") {
        if (start && (parentOf(*start) || !start->isTemplate())) follow(parentOf(*start), rest, found);
        return;
    }
    forEachChild(start, [&](SceneObject* child) {
        if (matches(child->name(), step)) follow(child, rest, found);
    });
}

/// Tries the path from `top` and then from its descendants, nearest first, but not from those of `searched`, a child
/// below which it was tried already.
Objects searchBelow(SceneObject* top, std::string_view path, const SceneObject* searched) {
    Objects found;
    Objects starts{top};
    for (std::size_t i = 0; i < starts.size() && found.empty(); ++i) {
        follow(starts[i], path, found);
        forEachChild(starts[i], [&](SceneObject* child) {
            if (child != searched) starts.push_back(child);
        });
    }
    return found;
}

/// A path that begins with '/' or '.' is followed exactly. Any other is looked for below the owner, then below each
/// of its ancestors in turn.
Objects findObjects(SceneObject& owner, std::string_view path) {
    Objects found;
    if (path.starts_with('/')) {
        follow(owner.isTemplate() ? &owner.transform().root().sceneObject() : nullptr, path.substr(1), found);
    } else if (path.starts_with('.')) {
        follow(&owner, path, found);
    } else {
        const SceneObject* searched = nullptr;
        for (SceneObject* top = &owner; top && found.empty(); top = parentOf(*top)) {
            found = searchBelow(top, path, searched);
            if (found.empty() && top->name() == path) found.push_back(top);
            searched = top;
        }
        if (found.empty() && !owner.isTemplate()) found = searchBelow(nullptr, path, searched);
    }
    return found;
}

/// The object itself when that will do, else the component that does; `number` counts them from 1.
Object* pick(SceneObject& object, const ReferenceKind& kind, long long number = 1) {
    if (kind.cast(&object)) return &object;
    for (Component* component : object.components()) {
        if (kind.cast(component) && --number == 0) return component;
    }
    return nullptr;
}

Object* pickFrom(const Objects& objects, const DataNode& node, const ReferenceKind& kind, long long number) {
    if (objects.empty()) node.fail(fmt::format("there is no object '{}'", node.text));
    for (SceneObject* object : objects) {
        if (Object* target = pick(*object, kind, number)) return target;
    }
    node.fail(fmt::format("'{}' has no {}", node.text, wantedName(kind)));
}

/// "path", or "path:child" for a part of a template.
Object* resolveResource(const DataNode& node, std::string_view path, const ReferenceKind& kind, long long number) {
    const std::size_t colon = path.find(':');
    if (colon != std::string_view::npos) {
        const auto root = Resources::load<SceneObject>(path.substr(0, colon));
        if (root) return pickFrom(findObjects(*root, path.substr(colon + 1)), node, kind, number);
    } else if (Object* resource = Resources::load(path, kind)) {
        return resource;
    }
    const std::string missing = fmt::format("there is no resource '{}' that is a {}", path, wantedName(kind));
    // A picture, sound or other file of its own that has gone missing is left out, and the rest still works.
    if (colon == std::string_view::npos && kind.assetType && kind.assetType->loader) {
        logError(fmt::format("{}:{}: {}", node.file ? *node.file : "data", node.line, missing));
        return nullptr;
    }
    node.fail(missing);
}

Object* makeInlineAsset(const DataNode& node, const ReferenceKind& kind) {
    Asset& asset = ResourceFiles::makeAsset(node, kind.assetType, "", [](Asset&) {});
    if (!kind.cast(&asset)) node.fail(fmt::format("expected a {}", wantedName(kind)));
    return &asset;
}

bool namesResource(const DataNode& node, SceneObject* owner, const ReferenceKind& kind) {
    return node.text.starts_with('@') || kind.assetType || !owner;
}

std::string_view withoutMark(std::string_view text) {
    return text.substr(text.starts_with('@') ? 1 : 0);
}

}  // namespace

Object* resolveReference(const DataNode& node, SceneObject* owner, const ReferenceKind& kind) {
    if (node.isEmpty() || node.text == "none") return nullptr;
    if (node.isMap()) return makeInlineAsset(node, kind);

    std::string_view path = withoutMark(node.asText());
    long long number = 1;
    if (const std::size_t mark = path.find('#'); mark != std::string_view::npos) {
        DataNode digits = node;
        digits.text = path.substr(mark + 1);
        number = digits.asInteger();
        path = path.substr(0, mark);
    }
    if (namesResource(node, owner, kind)) return resolveResource(node, path, kind, number);
    return pickFrom(findObjects(*owner, path), node, kind, number);
}

std::vector<Object*> resolveWildcard(const DataNode& node, SceneObject* owner, const ReferenceKind& kind) {
    const std::string_view pattern = withoutMark(node.text);
    std::vector<Object*> targets;
    if (namesResource(node, owner, kind)) {
        for (const std::string& path : ResourceFiles::startingWith(pattern.substr(0, pattern.size() - 1))) {
            targets.push_back(Resources::load(path, kind));
        }
    } else {
        for (SceneObject* object : findObjects(*owner, pattern)) targets.push_back(pick(*object, kind));
    }
    std::erase(targets, nullptr);
    if (targets.empty()) node.fail(fmt::format("'{}' matches no {}", node.text, wantedName(kind)));
    return targets;
}

}  // namespace engine::detail
