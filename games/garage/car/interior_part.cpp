/*
 * Manages one slot of a cockpit that is built from parts, with a pool for each variation and two
 * copies of each icon. Load makes these and Unload destroys them. GetPart takes a reserved part
 * and works out its place from the template, and SpawnPart also shows it and records it for the
 * caller. The file also holds the depth tables for the kinds of part.
 */
#include "games/garage/car/interior_part.h"

#include <fmt/format.h>

#include <array>
#include <limits>

#include "engine/platform/log.h"
#include "games/garage/car/variation_pools.h"
#include "quern/gui/control.h"

namespace tovemark {

using engine::Handle;
using engine::SceneObject;

namespace {

constexpr int maxPartsInUse = 4;
constexpr int premadeParts = 2;

// Both tables are indexed by InteriorPartId, so their entries must keep the order of that enum.
// Levers, with the value 2, gets -80 here and -20 in the fine table.
constexpr std::array depths{-20, -50, -80, -70, -100, -90, std::numeric_limits<int>::max()};
constexpr std::array fineDepths{40.f, 20.f, -20.f, -25.f, -10.f, 0.f, 0.f};

template <class List>
typename List::value_type entryOr(const List& list, std::size_t index, typename List::value_type fallback) {
    // A list that is too short is allowed and yields the fallback, so icon offsets and scales may
    // be left out.
    return index < list.size() ? list[index] : fallback;
}

}  // namespace

void InteriorPart::describe(engine::TypeBuilder<InteriorPart>& type) {
    type.base<BasePart>().field("Id", &InteriorPart::Id).field("CanDrop", &InteriorPart::CanDrop);
}

int InteriorPart::GetZ(InteriorPartId id) {
    return entryOr(depths, static_cast<std::size_t>(id), 0);
}

float InteriorPart::GetZf(InteriorPartId id) {
    return entryOr(fineDepths, static_cast<std::size_t>(id), 0);
}

void InteriorPartCollection::describe(engine::TypeBuilder<InteriorPartCollection>& type) {
    type.field("Id", &InteriorPartCollection::Id)
        .field("Variations", &InteriorPartCollection::Variations)
        .field("Icons", &InteriorPartCollection::Icons)
        .field("IconSprites", &InteriorPartCollection::IconSprites)
        .field("IconOffsets", &InteriorPartCollection::IconOffsets)
        .field("IconScales", &InteriorPartCollection::IconScales);
}

Handle<SceneObject> InteriorPartCollection::CloneCentered(const Handle<SceneObject>& obj, engine::Vector2 offset,
                                                          float scale) {
    const auto copy = engine::instantiate(obj);
    for (const auto& control : copy->getComponentsInChildren<quern::control>(true)) engine::destroy(control);
    copy->setActive(false);
    // The offset is added in world space to the place the copy took from its source, and depth
    // stays as it was.
    copy->transform().translate({offset, 0}, engine::Space::World);
    copy->transform().setLocalScale({scale, scale, 1});
    return copy;
}

void InteriorPartCollection::Load() {
    Unload();
    for (int index = 0; index < std::ssize(Variations); ++index) {
        if (Variations[index]) {
            // Marks the template itself, not just the pooled parts made from it.
            Variations[index]->CarIndex = index;
        } else {
            engine::logWarning(fmt::format("No interior variations for index {}", index));
        }
        // Appended even without a template, as a null pool, so that pool and variation share an
        // index.
        VariationPools.push_back(makeVariationPool(Variations[index], index, maxPartsInUse, premadeParts, true));
    }
    // The length of `Icons` decides how many copies are made; a variation past its end gets none,
    // while an empty entry within it does.
    for (int index = 0; index < std::ssize(Icons); ++index) copyIcon(index);
}

void InteriorPartCollection::copyIcon(int index) {
    // The lookup is checked, so an empty icon beyond the last variation throws.
    const Handle<SceneObject> source = Icons[index] ? Icons[index] : &Variations.at(index)->sceneObject();
    const auto copy = [&] {
        return CloneCentered(source, entryOr(IconOffsets, index, {}), entryOr(IconScales, index, 1));
    };
    IconInstances.push_back(copy());

    const auto second = copy();
    const auto part = second->getComponent<InteriorPart>();
    // A copy of a variation already carries the part component, whereas one made from a separate
    // icon may need it added. Either way the entry can hold the index of its variation.
    IconInstances2.push_back(part ? part : second->addComponent<InteriorPart>());
    IconInstances2.back()->CarIndex = index;
}

void InteriorPartCollection::Unload() {
    destroyVariationPools(VariationPools);
    for (const auto& icon : std::exchange(IconInstances, {})) engine::destroy(icon);
    for (const auto& icon : std::exchange(IconInstances2, {})) {
        // Destroys the whole object, not just the component that the list refers to. The test
        // skips handles that no longer lead to a part.
        if (icon) engine::destroy(&icon->sceneObject());
    }
}

Handle<InteriorPart> InteriorPartCollection::GetPart(int index, const Handle<engine::Transform>& root, float scale,
                                                     engine::Vector3 offset) {
    const auto part = VariationPools.at(index)->GetObjectReserve({}).as<InteriorPart>();
    if (!part) return nullptr;
    engine::Transform& placed = part->transform();
    placed.setParent(root, false);
    // The template's world place is set once the part is under `root`, so the local position read
    // below is relative to `root`.
    placed.setPosition(Variations[index]->position3());
    placed.setLocalScale(engine::Vector3::one());
    // Only the position is scaled; the part keeps a scale of one. A local x of 3 with scale 0.5
    // and offset 1 ends at 3 * 0.5 + 1 = 2.5.
    placed.setLocalPosition(placed.localPosition() * scale + offset);
    return part;
}

void InteriorPartCollection::SpawnPart(int index, const Handle<engine::Transform>& root, engine::Vector3 offset,
                                       PartList& activeParts) {
    // With a scale of 1 the part stands at its template's place, moved only by the offset. When
    // the pool is full, nothing is appended.
    if (const auto part = GetPart(index, root, 1, offset)) {
        part->spawn();
        activeParts.push_back(part);
    }
}

}  // namespace tovemark
