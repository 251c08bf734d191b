/*
 * Manages one slot of a car's outside, with a pool for each variation. Load builds the pools in
 * the order of `Variations`, so one index picks both the template and its pool, and it must run
 * before parts are taken. SpawnPart goes through GetPart, which checks the request, takes a part
 * from the pool and places it, and then makes it visible.
 */
#include "games/garage/car/car_part.h"

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "games/garage/car/variation_pools.h"

namespace tovemark {

using engine::Handle;

namespace {

constexpr int maxPartsInUse = 8;
constexpr int premadeParts = 2;
constexpr int premadeWheels = 6;

}  // namespace

void CarPart::describe(engine::TypeBuilder<CarPart>& type) {
    type.base<BasePart>().field("Id", &CarPart::Id).field("CanDrop", &CarPart::CanDrop);
}

void CarPartVariations::describe(engine::TypeBuilder<CarPartVariations>& type) {
    type.field("Variations", &CarPartVariations::Variations);
}

void CarPartCollection::describe(engine::TypeBuilder<CarPartCollection>& type) {
    type.field("Id", &CarPartCollection::Id)
        .field("Variations", &CarPartCollection::Variations)
        .field("ExtraVariations", &CarPartCollection::ExtraVariations)
        .field("UiScales", &CarPartCollection::UiScales)
        .field("IconSprites", &CarPartCollection::IconSprites);
}

void CarPartCollection::Load() {
    // Dropping the old pools first keeps a second Load from appending a second set behind them.
    Unload();
    const int premade = ExtraVariations.empty() ? premadeParts : premadeWheels;
    for (int index = 0; index < std::ssize(Variations); ++index) {
        if (!Variations[index]) engine::logWarning(fmt::format("No variations for index {}", index));
        // A missing template still gets an entry, a null pool, so that the later indexes stay in
        // step with `Variations`.
        VariationPools.push_back(makeVariationPool(Variations[index], index, maxPartsInUse, premade, false));
    }
}

void CarPartCollection::Unload() {
    destroyVariationPools(VariationPools);
}

// Position 0 is the template in `Variations`, and higher positions count from 1 into the extras.
// With two extras, 1 and 2 find them and 3 gives null. The index itself is not checked for being
// negative, so RequirePart tests it first.
Handle<CarPart> CarPartCollection::positionTemplate(int index, int extraIndex) const {
    if (extraIndex <= 0) return Variations[index];
    if (index >= std::ssize(ExtraVariations)) return nullptr;
    const CarPartList& positions = ExtraVariations[index].Variations;
    return extraIndex <= std::ssize(positions) ? positions[extraIndex - 1] : nullptr;
}

void CarPartCollection::RequirePart(int index, int extraIndex) const {
    const bool hasPool = index >= 0 && index < std::ssize(VariationPools) && VariationPools[index];
    if (hasPool && positionTemplate(index, extraIndex)) return;
    throw std::out_of_range(
        fmt::format("Slot {} has no variation {} at position {}.", static_cast<int>(Id), index, extraIndex));
}

Handle<CarPart> CarPartCollection::TakePart(int index) {
    RequirePart(index, -1);
    // Reserved, because a pool takes whatever is hidden for free, and cars are put together out of sight.
    const auto part = VariationPools[index]->GetObjectReserve(Variations[index]->position3()).as<CarPart>();
    if (!part) return nullptr;
    // The pool's setup touches only its ready-made parts, so index and template are set here for
    // those it makes later too. The flag and scale are put back in case an earlier use changed
    // them.
    part->CarIndex = index;
    part->Prefab = Variations[index];
    part->IsSprite = false;
    part->transform().setLocalScale(engine::Vector3::one());
    return part;
}

Handle<CarPart> CarPartCollection::GetPart(int index, int extraIndex, const Handle<engine::Transform>& root) {
    // Checking the position before taking a part means that a bad request throws without leaving a
    // part reserved.
    RequirePart(index, extraIndex);
    const auto part = TakePart(index);
    if (!part) return nullptr;

    // The part comes from the variation's own pool whatever the position; the position's template
    // lends only its place and its `CanDrop`.
    const auto place = positionTemplate(index, extraIndex);
    part->transform().setParent(root, false);
    // Set after the parent, because joining `root` without keeping the world pose would move the
    // part again.
    part->setPosition3(place->position3());
    part->PositionIndex = std::max(extraIndex, -1);
    part->CanDrop = extraIndex < 0 || place->CanDrop;
    return part;
}

void CarPartCollection::SpawnPart(int index, const Handle<engine::Transform>& root, CarPartList& activeParts) {
    // A slot without extras makes one pass with -1, meaning no position. A wheel variation with
    // one extra runs from 0 to 1 and yields two wheels.
    const int first = ExtraVariations.empty() ? -1 : 0;
    const int last = ExtraVariations.empty() ? -1 : static_cast<int>(ExtraVariations.at(index).Variations.size());
    for (int position = first; position <= last; ++position) {
        // A full pool gives no part, so fewer parts than positions may be appended.
        if (const auto part = GetPart(index, position, root)) {
            part->spawn();
            activeParts.push_back(part);
        }
    }
}

}  // namespace tovemark
