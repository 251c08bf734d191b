// A pool's settings element, state element and binary record.

#include "quern/core/binary_stream.h"
#include "quern/core/plinth_xml.h"
#include "quern/core/xml_node.h"
#include "quern/engine/pools/pool.h"

namespace quern {
namespace {

// Save and Load must agree on this key, since Load takes each instance's starting position from
// it.
constexpr std::string_view positionAttribute = "Position";

}  // namespace

// lockZ is stored only in this element and lazyClone only in the binary record, so neither form
// holds all the settings.
xmlNode pool::serializeSettingsNode() const {
    xmlNode element("EntitySettings");
    element.createAttribute("category", category);
    element.createAttribute("editable", editable);
    element.createAttribute("save", saveAndLoad);
    element.createAttribute("forceRecycle", forceRecycle);
    element.createAttribute("keepName", keepOriginalName);
    element.createAttribute("maxObjects", maxNum);
    element.createAttribute("allocate", allocateNum);
    element.createAttribute("lockZ", lockZ);
    return element;
}

// An absent attribute sets its field to the default given here instead of keeping the current
// value.
void pool::loadSettingsNode(const xmlNode& element) {
    category = element.tryGetAttributeString("category", "generic");
    editable = element.tryGetAttributeBool("editable", false);
    saveAndLoad = element.tryGetAttributeBool("save", true);
    forceRecycle = element.tryGetAttributeBool("forceRecycle", false);
    keepOriginalName = element.tryGetAttributeBool("keepName", false);
    maxNum = element.tryGetAttributeInt("maxObjects", -1);
    allocateNum = element.tryGetAttributeInt("allocate", -1);
    lockZ = element.tryGetAttributeBool("lockZ", false);
}

xmlNode pool::Save() const {
    xmlNode element("Pool");
    if (_prefab) element.createAttribute("Type", _prefab->name());

    // Hidden instances are left out: with three instances, one of them hidden, two states are
    // written.
    for (const auto& instance : _handles) {
        if (!instance || !instance->active()) continue;
        xmlNode& state = element.add(instance->saveStateXml());
        // A state that wrote its own position keeps it; the local position is only the fallback.
        if (state.hasAttribute(positionAttribute)) continue;
        plinthXml::setVector3(state.createAttribute(positionAttribute), instance->transform().localPosition());
    }
    return element;
}

// Nothing here despawns instances that are already out, so the loaded ones are requested in
// addition to them.
void pool::Load(const xmlNode& element) {
    for (const xmlNode& state : element) {
        const auto instance =
            GetObject(plinthXml::tryGetAttributeVector3(state, positionAttribute, templatePosition()));
        // When no instance is to be had, this state is dropped and the loop goes on with the next.
        if (!instance) continue;
        // The state goes in before spawn, so the instance already has its saved values when it
        // spawns.
        instance->loadStateXml(state);
        instance->spawn();
    }
}

// The fields carry no names, so their order and types must match readRecord exactly.
void pool::writeBytes(binaryWriter& writer, iObject*) const {
    writer.writeInt32(BIN_VERSION);
    writer.writeInt32(maxNum);
    writer.writeInt32(allocateNum);
    writer.writeBool(forceRecycle);
    writer.writeBool(editable);
    writer.writeBool(saveAndLoad);
    writer.writeString(category);
    writer.writeBool(lazyClone);
    writer.writeBool(keepOriginalName);
}

bool pool::readRecord(binaryReader& reader) {
    // On another version no field has been assigned yet, so the pool keeps its settings.
    if (reader.readInt32() != BIN_VERSION) return false;
    maxNum = reader.readInt32();
    allocateNum = reader.readInt32();
    forceRecycle = reader.readBool();
    editable = reader.readBool();
    saveAndLoad = reader.readBool();
    category = reader.readString();
    lazyClone = reader.readBool();
    keepOriginalName = reader.readBool();
    return true;
}

}  // namespace quern
