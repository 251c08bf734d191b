/*
 * Builds trees of scene objects from parsed data and copies existing trees and assets. Building
 * takes two passes: makeObject and makeComponent first create the whole tree and queue each
 * component with its data, then readFields fills the queue, so a reference can reach an object
 * that stands later in the data. Copying likewise makes all twins first, then redirects references
 * from originals to twins. New objects start dormant; scenes and copies are woken by refreshActive
 * as the last step, while buildTemplate leaves its tree unwoken. A failed build dismantles the
 * roots made so far.
 */
#include "engine/scene/tree_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/scene/animation.h"
#include "engine/scene/object_outline.h"

namespace engine {

namespace {

// Added at each copying, so a copy of a copy of "Lamp" is called "Lamp(Clone)(Clone)". In a copied
// tree only the root gets it.
constexpr std::string_view copySuffix = "(Clone)";

// Filled only while buildScene reads fields, and empty before and after.
std::vector<SceneObject*> unfinishedScene;

// Accepts a layer's name or its index in plain decimal form. The text is compared, not parsed, so
// "03" does not stand for layer 3.
int readLayer(const DataNode& node) {
    for (int layer = 0; layer < Layers::count; ++layer) {
        if (node.text == Layers::name(layer) || node.text == std::to_string(layer)) return layer;
    }
    node.fail(fmt::format("unknown layer '{}'", node.text));
}

// Starts from one, so that an axis which readValue leaves untouched keeps its size instead of
// shrinking to nothing.
Vector3 readScale(const DataNode& node) {
    Vector3 scale = Vector3::one();
    readValue(node, scale);
    return scale;
}

template <class Value>
Value readAs(const DataNode& node) {
    Value value;
    readValue(node, value);
    return value;
}

// Both objects must be of the same class, since the type of `from` is used to locate the fields of
// both. The cast to void* gives the address of the whole object, which is where locating a member
// has to start.
void copyFields(Object& to, Object& from) {
    from.typeInfo().copy(dynamic_cast<void*>(&to), dynamic_cast<void*>(&from));
}

// Makes a new asset of the same class under a suffixed name. References in its fields are copied
// as they stand, without the redirection that TreeBuilder::copy does for trees.
Object& copyAsset(Asset& original) {
    const TypeInfo& type = original.typeInfo();
    if (!type.create) throw std::invalid_argument(type.name + " cannot be copied.");
    auto& copy = static_cast<Asset&>(ObjectStore::adopt(type.create(), type));
    copy.setName(original.name() + std::string(copySuffix));
    copyFields(copy, original);
    copy.onFieldsSet();
    return copy;
}

}  // namespace

const std::vector<SceneObject*>& TreeBuilder::sceneUnderConstruction() {
    return unfinishedScene;
}

void TreeBuilder::makeObject(const DataNode& outline, Transform* parent) {
    SceneObject& object = SceneObject::makeDormant("Object", asTemplate_, parent);
    if (parent) {
        // A child starts on its parent's layer and keeps it unless its own entry names another.
        object.setLayer(parent->sceneObject().layer());
    } else {
        roots_.push_back(&object);
    }
    for (const DataNode& entry : outline.items) {
        if (entry.key == "name") {
            object.setName(entry.asText());
        } else if (entry.key == "tag") {
            object.setTag(entry.asText());
        } else if (entry.key == "layer") {
            object.setLayer(readLayer(entry));
        } else if (entry.key == "active") {
            // Only the flag is set here. In a scene, refreshActive acts on it after all fields are
            // read.
            object.activeSelf_ = entry.asBool();
        } else if (entry.key == "at") {
            object.transform().setLocalPosition(readAs<Vector3>(entry));
        } else if (entry.key == "rotation") {
            object.transform().setLocalRotation(readAs<Quaternion>(entry));
        } else if (entry.key == "scale") {
            // Whatever key is left is taken for a component, so a misspelt "postion" is reported
            // as an unknown component.
            object.transform().setLocalScale(readScale(entry));
        } else if (entry.key != "children") {
            makeComponent(object, entry);
        }
    }
    // Children wait until the object's own entries are done, wherever they stand in the data,
    // because they take over its layer. A "layer" written after "children" thus still reaches
    // them.
    if (const DataNode* children = outline.find("children")) {
        for (const DataNode& child : children->items) makeObject(child, &object.transform());
    }
}

void TreeBuilder::makeComponent(SceneObject& object, const DataNode& entry) {
    // A '#' and what follows it only tell entries apart: "Light#2" and "Light" both give "Light".
    // Without a '#', find answers npos and substr keeps the whole key.
    const std::string typeName = entry.key.substr(0, entry.key.find('#'));
    const TypeInfo* type = TypeRegistry::instance().find(typeName);
    if (!type) entry.fail(fmt::format("unknown or ambiguous component '{}'", typeName));
    try {
        // Keeps a pointer to the entry, so the data must neither move nor die before readFields
        // has run.
        unread_.push_back({&object.attach(*type), &entry});
    } catch (const std::invalid_argument& error) {
        entry.fail(error.what());
    }
}

void TreeBuilder::readFields() {
    for (const auto& [component, source] : unread_) {
        const DataNode* fields = source;
        DataNode withoutFlag;
        // "enabled" is a switch of the component and not looked up among its described fields,
        // where TypeInfo::read would reject an unknown key. It is taken out of a local copy, as
        // the source is const.
        if (const DataNode* enabled = source->find("enabled")) {
            component->setEnabled(enabled->asBool());
            withoutFlag = *source;
            std::erase_if(withoutFlag.items, [](const DataNode& entry) { return entry.key == "enabled"; });
            fields = &withoutFlag;
        }
        component->typeInfo().read(dynamic_cast<void*>(component), *fields, &component->sceneObject());
    }
    // A separate pass, so that each hook finds the fields of the other components read too, not
    // just its own.
    for (const Unread& entry : unread_) guarded(*entry.component, [&] { entry.component->onFieldsSet(); });
    // A misspelt track would otherwise show only when its clip first plays, without a file to look in.
    for (const auto& [component, source] : unread_) {
        auto* animation = dynamic_cast<Animation*>(component);
        if (!animation) continue;
        if (const std::string unbound = animation->findUnboundTrack(); !unbound.empty()) source->fail(unbound);
    }
}

void TreeBuilder::discard() {
    SceneObject::dismantle(roots_);
}

void TreeBuilder::buildScene(const DataNode& document) {
    // All outlines are expanded before the first object is made, so a failure up to then has
    // nothing to undo. The vector must not change once building starts, because the builder points
    // into it.
    std::vector<DataNode> outlines;
    for (const DataNode& entry : document.asMap()) {
        if (entry.key != "objects") entry.fail("a scene has only 'objects'");
        for (const DataNode& object : entry.asList())
            std::ranges::move(expandObjects(object), std::back_inserter(outlines));
    }
    TreeBuilder builder(false);
    try {
        for (const DataNode& outline : outlines) builder.makeObject(outline, nullptr);
        // Set once all roots exist and before any field is read, so a reference from the top can
        // also reach a root that comes later.
        unfinishedScene = builder.roots_;
        builder.readFields();
    } catch (...) {
        // Cleared before the roots are dismantled, so that the list never offers objects that are
        // gone.
        unfinishedScene.clear();
        builder.discard();
        throw;
    }
    unfinishedScene.clear();
    SceneObject::refreshActive(builder.roots_);
}

SceneObject& TreeBuilder::buildTemplate(const DataNode& document, std::string_view defaultName,
                                        const std::function<void(SceneObject&)>& onMade) {
    const std::vector<DataNode> outlines = expandObjects(document);
    if (outlines.size() != 1) document.fail("a template has exactly one root");
    TreeBuilder builder(true);
    try {
        builder.makeObject(outlines[0], nullptr);
        SceneObject& root = *builder.roots_[0];
        // The document is asked, not the expanded outline, so a name that came in only through
        // expansion gives way to the default.
        if (!document.find("name")) root.setName(defaultName);
        onMade(root);
        builder.readFields();
        return root;
    } catch (...) {
        builder.discard();
        throw;
    }
}

SceneObject& TreeBuilder::copyStructure(SceneObject& original, Transform* parent,
                                        std::vector<std::pair<Object*, Object*>>& twins) {
    // The false makes the twin an ordinary object even when the original belongs to a template.
    SceneObject& twin = SceneObject::makeDormant(original.name_, false, parent);
    twin.tag_ = original.tag_;
    twin.transform_.objectLayer_ = original.transform_.objectLayer_;
    twin.activeSelf_ = original.activeSelf_;
    twin.transform_.copyPose(original.transform_);
    twins.emplace_back(&original, &twin);
    twins.emplace_back(&original.transform_, &twin.transform_);
    // The first entry is skipped, as the transform came with the twin and is already paired above.
    for (std::size_t i = 1; i < original.components_.size(); ++i) {
        Component& source = *original.components_[i];
        Component& component = twin.attach(source.typeInfo());
        component.setEnabled(source.enabled());
        // References still point to the originals here; copy redirects them when the list of twins
        // is complete.
        copyFields(component, source);
        twins.emplace_back(&source, &component);
    }
    for (int i = 0; i < original.transform_.childCount(); ++i) {
        copyStructure(original.transform_.child(i).sceneObject(), &twin.transform_, twins);
    }
    return twin;
}

Object& TreeBuilder::copy(SceneObject& original, Object& wanted, const Placement& placement) {
    if (placement.parent && placement.parent->sceneObject().isTemplate()) {
        throw std::invalid_argument("A copy cannot be put into a template.");
    }
    std::vector<std::pair<Object*, Object*>> twins;
    // Copied without a parent and linked afterwards, because the new parent may lie inside the
    // original. Were the twin linked at once, the loop over children could meet it and go on
    // copying the copy.
    SceneObject& root = copyStructure(original, nullptr, twins);
    root.name_ += copySuffix;
    root.transform_.link(placement.parent.get());
    // Applied after linking, so that the wanted pose is set with the new parent in place.
    if (placement.position) root.transform_.setPosition(*placement.position);
    if (placement.rotation) root.transform_.setRotation(*placement.rotation);

    const std::unordered_map<Object*, Object*> twinOf(twins.begin(), twins.end());
    // A target inside the tree becomes its twin; anything else, such as a shared asset or null,
    // stays as it is. If a lamp refers to its own bulb and to a sound asset, the copy refers to
    // the new bulb and the same sound.
    const ReferenceVisitor remap = [&](Object* target) {
        const auto found = twinOf.find(target);
        return found == twinOf.end() ? target : found->second;
    };
    for (const auto& [source, twin] : twins) twin->typeInfo().visit(dynamic_cast<void*>(twin), remap);
    // Runs only when all references are redirected, so no hook sees a twin that still points into
    // the original tree.
    for (const auto& [source, twin] : twins) twin->onFieldsSet();
    root.refreshActive();
    // `wanted` must be the original itself, its transform, or another object or component of its
    // tree; otherwise at() throws.
    return *twinOf.at(&wanted);
}

// For a component the whole object it sits on is copied, with its children, and the matching
// component is returned. Assets ignore the placement. An original that is neither asset, component
// nor scene object ends in std::bad_cast.
Object* detail::instantiate(Object& original, const Placement& placement) {
    if (auto* asset = dynamic_cast<Asset*>(&original)) return &copyAsset(*asset);
    auto* component = dynamic_cast<Component*>(&original);
    return &TreeBuilder::copy(component ? component->sceneObject() : dynamic_cast<SceneObject&>(original), original,
                              placement);
}

}  // namespace engine
