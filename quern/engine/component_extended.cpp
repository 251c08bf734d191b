/*
 * Gives scene components their shared behaviour: cached lookups, bounds, spawning and a default
 * binary form. Lookups go through one cache component per object, which is created when first
 * needed. Spawning places the object, activates it and then notifies its behaviours, either at
 * once or through a timer that despawning cancels. The XML hooks throw until a class supplies
 * them, and the binary form depends on two of them.
 */
#include "quern/engine/component_extended.h"

#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "quern/core/binary_stream.h"
#include "quern/core/xml_collection.h"
#include "quern/engine/camera_manager.h"
#include "quern/engine/extensions/bounds_extensions.h"
#include "quern/engine/extensions/component_extensions.h"
#include "quern/engine/extensions/transform_extensions.h"
#include "quern/engine/pools/pool_collector.h"

namespace quern {

namespace {

// The timer is started and cancelled under this one name.
constexpr std::string_view delayedSpawn = "delayedSpawn";

}  // namespace

void componentExtended::describe(engine::TypeBuilder<componentExtended>&) {}

std::string componentExtended::uniqueName() const {
    // A component named "Door" with the instance id 42 gives "Door42".
    return name() + std::to_string(instanceId());
}

componentCache& componentExtended::componentCache() const {
    // Looks the cache up again if it was destroyed, and adds one if the object has none.
    if (!_cache.alive()) _cache = plinthExtensions::getOrAddComponent<quern::componentCache>(sceneObject()).objectId();
    return static_cast<quern::componentCache&>(*_cache.get());
}

void componentExtended::cacheComponents() {
    componentCache().reCache();
}

Handle<engine::Renderer> componentExtended::renderer() const {
    return getComponent<engine::Renderer>();
}

Handle<engine::Collider> componentExtended::collider() const {
    return getComponent<engine::Collider>();
}

Handle<engine::Rigidbody> componentExtended::rigidbody() const {
    return getComponent<engine::Rigidbody>();
}

Handle<engine::Camera> componentExtended::getAppropriateCamera() const {
    return cameraManager::findBestCamera(sceneObject());
}

Handle<engine::SceneObject> componentExtended::objectTemplate() const {
    return poolCollector::singleton ? poolCollector::singleton->find(name())->objectTemplate() : nullptr;
}

void componentExtended::setPosition2(Vector2 position) {
    plinthExtensions::setPosition(transform(), position);
}

Vector2 componentExtended::getCenter2() const {
    const aabb2 box = getBounds2();
    // A box from (2, 0) to (6, 4) gives (4, 2).
    return box.min + (box.max - box.min) * 0.5f;
}

aabb2 componentExtended::getBounds2() const {
    return plinthExtensions::bounds2(getBounds3());
}

// The other bounds and centre getters build on this one, so an override changes their results too.
engine::Bounds componentExtended::getBounds3() const {
    if (const auto solid = collider()) return solid->bounds();
    if (const auto drawn = renderer()) return drawn->bounds();
    return {position3(), {}};
}

void componentExtended::spawn() {
    setActive(true);
    componentCache().callSpawnOnBehaviours();
}

void componentExtended::spawn(Vector2 position) {
    // The position is set before the object is activated, so `onSpawn` already sees the new place.
    plinthExtensions::setLocalPosition(transform(), position);
    spawn();
}

void componentExtended::spawn(Vector3 position) {
    transform().setLocalPosition(position);
    spawn();
}

void componentExtended::spawn(float delay) {
    ++_pendingSpawns;
    invoke(delayedSpawn, delay, [this] {
        // Counted down before spawning, so that `awaitsSpawn` no longer includes this spawn when
        // `onSpawn` runs.
        --_pendingSpawns;
        spawn();
    });
}

void componentExtended::deSpawn() {
    // Resets the count in the same step, however many spawns were waiting, and skips the cancel
    // when there were none.
    if (std::exchange(_pendingSpawns, 0) > 0) cancelInvoke(delayedSpawn);
    setActive(false);
}

void componentExtended::clone(iCloneable* source) {
    if (source) source->onCloned();
}

void componentExtended::loadReferences(iObject*) {
    throw notSupportedError();
}

xmlNode componentExtended::toXml() const {
    throw notSupportedError();
}

xmlNode componentExtended::serializeAllMembers() const {
    throw notSupportedError();
}

void componentExtended::fromXml(const xmlNode&) {
    throw notSupportedError();
}

xmlNode componentExtended::saveStateXml() const {
    throw notSupportedError();
}

void componentExtended::loadStateXml(const xmlNode&) {
    throw notSupportedError();
}

void componentExtended::writeBytes(binaryWriter& writer, iObject*) const {
    // `toXml` runs before anything is written, so a class without it throws and leaves the stream
    // as it was.
    writer.writeString(xmlCollection(toXml()).ToString());
}

void componentExtended::readBytes(binaryReader& reader, iObject*) {
    // Kept in a variable because the collection is given only a view of the text.
    const std::string text = reader.readString();
    fromXml(*xmlCollection(std::string_view(text)).root);
}

}  // namespace quern
