// Frees the assets and templates that nothing uses any more.

#include <unordered_map>

#include "engine/assets/resource_files.h"
#include "engine/assets/resources.h"

namespace engine {

namespace {

bool sweepAsked = false;

/// An asset, or a whole template: what is kept or freed as one.
struct Unit {
    ObjectId head;
    std::vector<Object*> members;
    std::vector<std::size_t> uses;  ///< The units that its declared fields point to.
    int outsideReferences = 0;
    bool used = false;
};

std::vector<Unit> listUnits() {
    std::vector<Unit> units;
    for (const ObjectId id : ObjectStore::all()) {
        if (dynamic_cast<Asset*>(id.get())) units.push_back({id, {id.get()}, {}});
        auto* root = dynamic_cast<SceneObject*>(id.get());
        if (!root || !root->isTemplate() || root->transform().parent()) continue;
        Unit& unit = units.emplace_back(Unit{id, {}, {}});
        for (const auto& component : root->getComponentsInChildren<Component>(true)) {
            unit.members.push_back(component.get());
            if (component == &component->transform()) unit.members.push_back(&component->sceneObject());
        }
    }
    return units;
}

/// Counts the handles to each unit that do not come from the declared fields of a unit.
void countReferences(std::vector<Unit>& units) {
    std::unordered_map<Object*, std::size_t> unitOf;
    for (std::size_t i = 0; i < units.size(); ++i) {
        for (Object* member : units[i].members) {
            unitOf.emplace(member, i);
            units[i].outsideReferences += ObjectStore::references(*member);
        }
    }
    for (Unit& unit : units) {
        const ReferenceVisitor note = [&](Object* target) {
            if (const auto found = unitOf.find(target); found != unitOf.end()) {
                --units[found->second].outsideReferences;
                unit.uses.push_back(found->second);
            }
            return target;
        };
        for (Object* member : unit.members) member->typeInfo().visit(dynamic_cast<void*>(member), note);
    }
}

void markUsed(std::vector<Unit>& units, std::size_t index) {
    if (std::exchange(units[index].used, true)) return;
    for (const std::size_t used : units[index].uses) markUsed(units, used);
}

/// Whether anything was freed, which may have let go of more.
bool sweepOnce() {
    std::vector<Unit> units = listUnits();
    countReferences(units);
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i].outsideReferences != 0) markUsed(units, i);
    }
    bool freed = false;
    for (const Unit& unit : units) {
        if (unit.used) continue;
        destroyNow(unit.head.get());
        freed = true;
    }
    ObjectStore::freeRetired();
    return freed;
}

}  // namespace

void Resources::sweepUnused() {
    sweepAsked = true;
}

void ResourceFiles::sweepIfAsked() {
    while (sweepAsked) sweepAsked = sweepOnce();
}

}  // namespace engine
