/*
 * Resolves a pool id through the collector's singleton and passes requests on to the pool found.
 * initialize, and GetPool through it, throw their own message when no pool results, while
 * TryInitialize returns the flag. The forwarding methods use poolHandle and do nothing or yield
 * none while it is empty. Only Id goes into the binary and XML forms, so a loaded reference has to
 * look its pool up.
 */
#include "quern/engine/pools/pool_reference.h"

#include <fmt/format.h>

#include "quern/core/binary_stream.h"
#include "quern/core/xml_node.h"
#include "quern/engine/pools/pool_collector.h"

namespace quern {

using engine::Handle;

// Matches the extern declaration in the header; without it, users of this instantiation could fail
// to link.
template class poolReferenceOf<iPooled>;

void poolReferenceBase::describe(engine::TypeBuilder<poolReferenceBase>& type) {
    // The pool is declared for the sweep's sake: a template may hold a reference to its own pool.
    type.field("Id", &poolReferenceBase::Id).field("poolHandle", &poolReferenceBase::poolHandle);
}

poolReferenceBase::poolReferenceBase(const Handle<pool>& handle)
    : Id(getResourceName(handle.get())), poolHandle(handle), _isInitialized(handle) {}

void poolReferenceBase::setObjectReference(const Handle<engine::Object>& object) {
    poolHandle = castResource<pool>(object);
}

bool poolReferenceBase::initialize(iObject* sender) {
    if (TryInitialize(sender)) return true;
    throw std::runtime_error(Id.empty() ? std::string(NoTypeErrorMessage) : FailInitErrorMessage());
}

bool poolReferenceBase::TryInitialize(iObject*) {
    // After a success the flag stops further lookups, so a later change of Id takes effect only
    // through CacheHandle.
    if (!_isInitialized && !Id.empty()) {
        CacheHandle();
        _isInitialized = static_cast<bool>(poolHandle);
    }
    return _isInitialized;
}

void poolReferenceBase::CacheHandle() {
    // Without a collector this clears a handle that was held before.
    poolHandle = poolCollector::singleton ? poolCollector::singleton->findPool(Id) : nullptr;
}

Handle<pool> poolReferenceBase::GetPool() {
    if (!poolHandle) initialize();
    return poolHandle;
}

std::string poolReferenceBase::FailInitErrorMessage() const {
    if (!poolCollector::singleton) return "No PoolManager found";
    return fmt::format("PoolType \"{}\" failed to initialize properly!", Id);
}

Handle<engine::SceneObject> poolReferenceBase::objectTemplate() const {
    return poolHandle ? poolHandle->objectTemplate() : nullptr;
}

Handle<engine::SceneObject> poolReferenceBase::getInstance(int index) const {
    return poolHandle ? poolHandle->getInstance(index) : nullptr;
}

Handle<iPooled> poolReferenceBase::GetPooled() {
    // The base answers with the handle as it stands; poolReference overrides poolToAsk to look it
    // up first.
    const Handle<pool> asked = poolToAsk();
    return asked ? asked->getObject() : nullptr;
}

void poolReferenceBase::ResetPool() {
    if (poolHandle) poolHandle->reset();
}

void poolReferenceBase::DespawnAll() {
    if (poolHandle) poolHandle->deSpawnAll();
}

void poolReferenceBase::DespawnAndUnReserveAll() {
    if (poolHandle) poolHandle->deSpawnAndUnReserveAll();
}

void poolReferenceBase::writeBytes(binaryWriter& writer, iObject*) const {
    writer.writeInt32(BinVersion);
    writer.writeString(Id);
}

void poolReferenceBase::readBytes(binaryReader& reader, iObject*) {
    if (reader.readInt32() == BinVersion) Id = reader.readString();
}

xmlNode poolReferenceBase::toXml() const {
    const std::string typeName = engine::dottedName(typeid(*this));
    // Cuts off template arguments: "a.b<c>" becomes "a.b". A name without '<' stays whole, because
    // find then returns npos.
    return xmlNode(typeName.substr(0, typeName.find('<')), xmlAttribute("id", Id));
}

void poolReferenceBase::fromXml(const xmlNode& node) {
    Id = node.getAttribute("id").value();
}

Handle<pool> poolReference::poolToAsk() {
    TryInitialize();
    return poolHandle;
}

}  // namespace quern
