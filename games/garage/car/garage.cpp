/*
 * Loads and unloads everything a garage shows, spawns the outside of its car, and fills the slot
 * lists for authoring. Load brings in the atlases before it makes the background, the pools and
 * the hidden cockpits, and Unload takes the atlases away last. The lists inside each slot are
 * indexed by the car's place in `Cars`, so one number selects the same variation in every slot.
 */
#include "games/garage/car/garage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "quern/core/enum_extensions.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/render/sprite_edit.h"

namespace tovemark {

using engine::Handle;

namespace {

constexpr float iconSide = 150;

// Cuts a trailing "_bytes", so "Body_bytes" becomes "Body", and leaves other ids whole. Loading
// and unloading both pass through here and so agree on the name. The result is a view into the
// caller's string and must not outlive it.
std::string_view atlasId(std::string_view id) {
    constexpr std::string_view suffix = "_bytes";
    if (id.ends_with(suffix)) id.remove_suffix(suffix.size());
    return id;
}

void loadAtlases(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) quern::resourceDatabase::singleton->loadSpriteAtlas(atlasId(id));
}

void unloadAtlases(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (!quern::resourceDatabase::singleton->unloadSpriteAtlas(atlasId(id), false)) {
            // A failure is only logged, so the remaining atlases still get their turn.
            engine::logWarning("didn't unload " + id);
        }
    }
}

/// Appends the value until the list is that long.
template <class T>
void ExpandList(std::vector<T>& list, std::size_t count, const T& value = {}) {
    // The check matters because resize alone would cut a longer list short.
    if (list.size() < count) list.resize(count, value);
}

// Looks on the part itself and then on its first child only. The result is null when neither has a
// picture, or when there is no child to ask.
Handle<quern::spriteEdit> pictureOf(const CarPart& part) {
    const auto own = part.sceneObject().getComponent<quern::spriteEdit>();
    if (own || part.transform().childCount() == 0) return own;
    return part.transform().child(0).sceneObject().getComponent<quern::spriteEdit>();
}

}  // namespace

void Garage::describe(engine::TypeBuilder<Garage>& type) {
    type.field("PrefId", &Garage::PrefId)
        .field("CarName", &Garage::CarName)
        .field("GarageBg", &Garage::GarageBg)
        .field("Cars", &Garage::Cars)
        .field("Parts", &Garage::Parts)
        .field("CarIconSprite", &Garage::CarIconSprite)
        .field("Interiors", &Garage::Interiors)
        .field("InteriorIcons", &Garage::InteriorIcons)
        .field("InteriorIconSprite", &Garage::InteriorIconSprite)
        .field("SpriteAtlases", &Garage::SpriteAtlases)
        .field("InteriorSpriteAtlases", &Garage::InteriorSpriteAtlases)
        .field("EngineSlowClip", &Garage::EngineSlowClip)
        .field("EngineFastClip", &Garage::EngineFastClip)
        .field("RadioMelodies", &Garage::RadioMelodies)
        .field("SteerToAngle", &Garage::SteerToAngle)
        .field("SteerMode", &Garage::SteerMode)
        .field("SteeringWheelRadiusMax", &Garage::SteeringWheelRadiusMax)
        .field("InteriorOffsetY", &Garage::InteriorOffsetY);
}

void Garage::Load(const Handle<engine::Transform>& garageRoot) {
    LoadSprites();
    LoadBackground(garageRoot);
    loadAtlases(InteriorSpriteAtlases);
    for (CarPartCollection& slot : Parts) slot.Load();

    InteriorInstances.clear();
    for (const auto& interior : Interiors) {
        const auto instance = engine::instantiate(interior);
        // The number is the count of instances made so far, so the first cockpit's name ends in 00
        // and the second's in 01.
        instance->setName(fmt::format("{}{:02}", instance->name(), InteriorInstances.size()));
        instance->setActive(false);
        InteriorInstances.push_back(instance);
    }
}

void Garage::LoadSprites() {
    loadAtlases(SpriteAtlases);
}

void Garage::LoadBackground(const Handle<engine::Transform>& garageRoot) {
    _backgroundInstance = engine::instantiate(GarageBg, {.parent = garageRoot});
    _backgroundInstance->transform().setLocalScale(engine::Vector3::one());
    for (const auto& sprite : _backgroundInstance->getComponentsInChildren<quern::spriteEdit>()) sprite->Initialize();
}

void Garage::Unload() {
    UnloadBackground();
    for (CarPartCollection& slot : Parts) slot.Unload();
    // The member list is emptied before the first instance is destroyed, so it never holds handles
    // to dead cockpits.
    for (const auto& instance : std::exchange(InteriorInstances, {})) engine::destroy(instance);
    // Comes last, once the background, the pools and the cockpits that may draw from the atlases
    // have been told to go.
    UnloadSprites();
}

void Garage::UnloadBackground() {
    engine::destroy(std::exchange(_backgroundInstance, nullptr));
}

void Garage::UnloadSprites() {
    unloadAtlases(SpriteAtlases);
    unloadAtlases(InteriorSpriteAtlases);
}

// The pointer leads into `Parts` and goes stale when that list grows or is cleared.
CarPartCollection* Garage::GetCarPartCollection(CarPartId id) {
    const auto found = std::ranges::find(Parts, id, &CarPartCollection::Id);
    return found == Parts.end() ? nullptr : &*found;
}

// Every slot must have this variation. One that lacks it throws, and the parts of the slots before
// it are by then already in `activeParts`.
void Garage::SpawnCarParts(int index, const Handle<engine::Transform>& root, CarPartList& activeParts) {
    for (CarPartCollection& slot : Parts) slot.SpawnPart(index, root, activeParts);
}

// Builds the slots anew, in the order in which their ids first turn up in the cars. An empty entry
// in `Cars` is skipped but keeps its number, so the later cars' variations don't shift.
void Garage::AutoSetExteriorVariations() {
    Parts.clear();
    for (std::size_t car = 0; car < Cars.size(); ++car) {
        if (!Cars[car]) continue;
        for (const auto& part : Cars[car]->getComponentsInChildren<CarPart>(true)) addVariation(part, car);
    }
}

void Garage::addVariation(const Handle<CarPart>& part, std::size_t car) {
    if (!GetCarPartCollection(part->Id)) Parts.emplace_back().Id = part->Id;
    // Looked up again after the possible append, since growing `Parts` may move the slots in
    // memory.
    CarPartCollection& slot = *GetCarPartCollection(part->Id);
    // Each list is padded to one entry per car. A car without this part leaves its template empty,
    // which Load later reports with a warning.
    ExpandList(slot.Variations, Cars.size());
    ExpandList(slot.UiScales, Cars.size(), CarPartCollection::defaultUiScale);
    ExpandList(slot.IconSprites, Cars.size());

    if (const auto picture = pictureOf(*part)) {
        slot.IconSprites[car] = picture->spriteTypeID;
        // Fits the longer side to the icon: a 300 by 200 picture gets 150 / 300 = 0.5. A 100 by 50
        // one would get 1.5 and is held at 1, so small pictures are not enlarged.
        slot.UiScales[car] = std::min(iconSide / std::max(picture->Size.x, picture->Size.y), 1.f);
    }

    // A car's first wheel becomes the variation and the next ones its extras, which matches the
    // positions 0, 1 and up that CarPartCollection expects. For other slots, a second part with
    // the same id replaces the first.
    if (part->Id == CarPartId::Wheels && slot.Variations[car]) {
        ExpandList(slot.ExtraVariations, Cars.size());
        slot.ExtraVariations[car].Variations.push_back(part);
    } else {
        slot.Variations[car] = part;
    }
}

// Works only on slots that are already in `Parts`, so it belongs after AutoSetExteriorVariations,
// whose icon names and scales it overwrites.
void Garage::AutoSetIcons() {
    for (CarPartCollection& slot : Parts) {
        ExpandList(slot.IconSprites, Cars.size());
        ExpandList(slot.UiScales, Cars.size());
        for (std::size_t car = 0; car < Cars.size(); ++car) {
            // Numbers in the icon names start from 1 and have two digits, so the car at index 0
            // gets 01.
            slot.IconSprites[car] =
                fmt::format("Icons.Exterior.{}.{}_{:02}", quern::enumExtensions::toString(slot.Id), CarName, car + 1);
            slot.UiScales[car] = CarPartCollection::defaultUiScale;
        }
    }
}

}  // namespace tovemark
