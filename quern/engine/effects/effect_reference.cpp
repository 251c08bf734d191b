/*
 * Resolves an effect id to a spawner on demand and keeps the handle, so that later calls skip the
 * search. Setting the id drops the handle, while setting an object replaces both. Each spawn goes
 * through `tryInitialize`, so an id that was not found is looked for again at the next call.
 */
#include "quern/engine/effects/effect_reference.h"

#include "quern/engine/resources/resource_database.h"

namespace quern {

void effectReference::describe(engine::TypeBuilder<effectReference>& type) {
    // The effect is declared for the sweep's sake: effects and templates may lead back to the reference's owner.
    type.field("id", &effectReference::_id).field("effect", &effectReference::_effect);
}

void effectReference::setId(std::string_view id) {
    _id = id;
    _effect = nullptr;
}

void effectReference::setObjectReference(const engine::Handle<engine::Object>& object) {
    const auto effect = castResource<iEffectSpawner>(object);
    // Comes before both assignments, so a refused effect leaves the old id and handle in place.
    if (effect && !accepts(*effect)) throw std::bad_cast();
    _id = getResourceName(object.get());
    _effect = effect;
}

bool effectReference::tryInitialize(iObject* sender) {
    if (_effect || _id.empty()) return isInitialized();

    if (const auto* package = dynamic_cast<resourcePackage*>(sender)) {
        lookIn(*package);
    } else if (resourceDatabase::singleton) {
        for (const auto& listed : resourceDatabase::singleton->iPackages()) {
            if (!_effect) lookIn(*listed);
        }
    }
    return isInitialized();
}

void effectReference::lookIn(const resourcePackage& package) {
    engine::Handle<iEffectSpawner> found;
    // An effect with the right id but of a refused kind leaves `_effect` empty, so the database
    // search goes on to the next package.
    if (package.effects() && package.effects()->tryFind(_id, found) && accepts(*found)) _effect = found;
}

engine::Handle<iEffectSpawner> effectReference::effect() {
    tryInitialize();
    return _effect;
}

void effectReference::spawn(engine::Vector3 position) {
    if (tryInitialize()) _effect->spawn(position);
}

void effectReference::spawn(engine::Vector3 position, const engine::Quaternion& rotation) {
    if (tryInitialize()) _effect->spawn(position, rotation);
}

}  // namespace quern
