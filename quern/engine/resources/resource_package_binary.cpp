// A package's binary form.

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "quern/core/binary_stream.h"
#include "quern/engine/codecs/asset_records.h"
#include "quern/engine/resources/resource_classes.h"

namespace quern {
namespace {

namespace records = plinthBinarySerialization;
using package = resourcePackage;
using resource = package::resource;

/// What others refer to comes first.
constexpr int blockOrder[] = {
    package::_collectionIndex_animationClip,  package::_collectionIndex_audioClip,
    package::_collectionIndex_texture2D,      package::_collectionIndex_texture3D,
    package::_collectionIndex_cubemap,        package::_collectionIndex_material,
    package::_collectionIndex_mesh,           package::_collectionIndex_font,
    package::_collectionIndex_object,         package::_collectionIndex_scriptableObject,
    package::_collectionIndex_text,           package::_collectionIndex_binary,
    package::_collectionIndex_physicMaterial, package::_collectionIndex_spriteAtlas,
    package::_collectionIndex_pool,           package::_collectionIndex_effect,
};

// A block starts with its collection index and its entry count, 4 bytes each, so no block is
// shorter than 4 + 4 = 8 bytes.
constexpr std::size_t blockHeaderSize = 8;

/// Makes a package the one that is being stored, for as long as it lives.
class storingScope {
public:
    // The exchange keeps the package that was current before. If a record of package A leads to
    // the storing of package B, `beingStored` is B for that time and then A again. The handle is
    // one static for the whole program, so two threads must not store or read packages at the same
    // time.
    explicit storingScope(const package& stored)
        : _outer(std::exchange(package::beingStored, const_cast<package*>(&stored))) {}
    // Runs on an exception too, so a throw from a record does not leave `beingStored` on this
    // package.
    ~storingScope() { package::beingStored = _outer; }

private:
    Handle<package> _outer;
};

// Has to hold before `_collections` is indexed: 0 to 15 pass, while -1 and 16 do not.
bool isBuiltIn(int index) {
    return index >= 0 && index < package::_collectionIndex_builtInCollectionCount;
}

/// The kinds that have a block but no record.
bool lacksRecord(int index) {
    // Relies on the object, data asset and animation clip kinds having the lowest indexes, 0 to 2.
    // A negative index would pass as well, so callers check `isBuiltIn` first.
    return index <= package::_collectionIndex_animationClip;
}

bool writeClip(binaryWriter& writer, const engine::AudioClip& clip) {
    std::string error;
    const bool written = records::WriteAudioClip(writer, clip, error);
    if (!written) engine::logWarning(error);
    return written;
}

void writeEffect(binaryWriter& writer, const Handle<iEffectSpawner>& effect, package* sender) {
    // The kind comes first because `readEffect` picks the class by it. An empty handle has to give
    // the null kind: nothing follows that one, whereas the custom kind makes the next line
    // dereference the effect.
    const int kind = package::getRecognizedEffectTypeIndex(effect);
    writer.writeInt32(kind);
    // `typeid` on the dereferenced pointer gives the class of the object itself, not
    // `iEffectSpawner`. `createEffectFromType` must know that name when the package is read.
    if (kind == package::EFFECT_TYPE_INDEX_custom) writer.writeString(engine::dottedName(typeid(*effect.get())));
    if (effect) effect->writeBytes(writer, sender);
}

/// Only fonts and effects may be missing.
void writeEntry(binaryWriter& writer, int index, const resource& entry, package* sender) {
    // Each case has to write exactly what the same index reads in `readEntry`, or all later
    // entries and blocks are read from the wrong place. The default serves texts, binaries, physic
    // materials and sprite atlases, which write themselves. Kinds without a record never get here,
    // as `writeCollectionBytes` throws before its loop.
    switch (index) {
        case package::_collectionIndex_audioClip: writeClip(writer, *entry.as<engine::AudioClip>()); return;
        case package::_collectionIndex_texture2D: return records::WriteTexture2D(writer, *entry.as<engine::Texture>());
        case package::_collectionIndex_texture3D:
            return records::WriteTexture3D(writer, *entry.as<engine::Texture3D>());
        case package::_collectionIndex_cubemap: return records::WriteCubemap(writer, *entry.as<engine::Cubemap>());
        case package::_collectionIndex_material: return records::WriteMaterial(writer, *entry.as<engine::Material>());
        case package::_collectionIndex_mesh: return records::WriteMesh(writer, *entry.as<engine::Mesh>());
        case package::_collectionIndex_font: return writer.writeBool(static_cast<bool>(entry));
        case package::_collectionIndex_effect: return writeEffect(writer, entry.as<iEffectSpawner>(), sender);
        case package::_collectionIndex_pool:  // The record leaves out the template, which gives a pool its id.
            writer.writeString(entry.as<pool>()->id());
            return entry.as<pool>()->writeBytes(writer, sender);
        default: return entry.as<iBinarySerializable>()->writeBytes(writer, sender);
    }
}

template <class T>
resource readInto(const Handle<T>& fresh, binaryReader& reader, package* sender) {
    fresh->readBytes(reader, sender);
    return fresh.object();
}

/// A record has no length, so nothing after one of an unknown class can be read.
Handle<iEffectSpawner> makeCustomEffect(const std::string& typeName) {
    engine::logInfo(typeName);
    const auto effect = package::createEffectFromType(typeName);
    if (!effect) throw std::runtime_error(fmt::format("Unknown effect type \"{}\" in a resource package.", typeName));
    return effect;
}

resource readEffect(binaryReader& reader, package* sender) {
    // Mirrors `writeEffect`: the null kind ends after its 4 bytes, and the custom kind has a class
    // name before its record. Any other number throws, since the size of what follows is unknown.
    switch (const int kind = reader.readInt32()) {
        case package::EFFECT_TYPE_INDEX_null: return nullptr;
        case package::EFFECT_TYPE_INDEX_multiEffect: return readInto(engine::create<multiEffect>(), reader, sender);
        case package::EFFECT_TYPE_INDEX_audioEffectCollection:
            return readInto(engine::create<audioEffectCollection>(), reader, sender);
        case package::EFFECT_TYPE_INDEX_custom: return readInto(makeCustomEffect(reader.readString()), reader, sender);
        default: throw std::runtime_error(fmt::format("Unknown effect kind {} in a resource package.", kind));
    }
}

resource readPool(binaryReader& reader) {
    const std::string id = reader.readString();
    const auto read = engine::create<pool>();
    // A package stored before pools kept their ids has a pool's version where the id's text should end.
    if (!read->readRecord(reader)) throw std::runtime_error("A stored pool of another version cannot be read.");
    // The id was read ahead of the record, in the order in which `writeEntry` put them.
    read->setId(id);
    return read.object();
}

resource readEntry(binaryReader& reader, int index, package* sender) {
    switch (index) {
        case package::_collectionIndex_audioClip: return records::ReadAudioClip(reader);
        case package::_collectionIndex_texture2D: return records::ReadTexture2D(reader);
        case package::_collectionIndex_texture3D: return records::ReadTexture3D(reader);
        case package::_collectionIndex_cubemap: return records::ReadCubemap(reader);
        case package::_collectionIndex_material: return records::ReadMaterial(reader);
        case package::_collectionIndex_mesh: return records::ReadMesh(reader);
        case package::_collectionIndex_text: return readInto(engine::create<textResource>(), reader, sender);
        case package::_collectionIndex_binary: return readInto(engine::create<binaryResource>(), reader, sender);
        case package::_collectionIndex_physicMaterial:
            return readInto(engine::create<physicMaterialExtended>(), reader, sender);
        case package::_collectionIndex_pool: return readPool(reader);
        case package::_collectionIndex_spriteAtlas: return readInto(engine::create<spriteAtlasAsset>(), reader, sender);
        case package::_collectionIndex_effect: return readEffect(reader, sender);
        default: reader.readBool(); return nullptr;  // Of a font, only its presence is stored.
    }
}

}  // namespace

bool package::hasBlock(int collectionIndex) const {
    // Kinds from text upwards get a block even when they are empty or were never made. This test
    // decides both the block count in the header and whether a block is written, so the two agree
    // only while both go through it.
    if (collectionIndex >= _collectionIndex_text) return true;

    const resourceList* collection = _collections[collectionIndex].get();
    if (!collection) return false;
    const bool isTexture =
        collectionIndex == _collectionIndex_texture2D || collectionIndex == _collectionIndex_texture3D;
    // Textures count only their valid resources here, so a list of nothing but invalid ones gets
    // no block. Other kinds count every entry.
    return (isTexture ? collection->getValidResourcesCount() : collection->count()) > 0;
}

std::vector<std::uint8_t> package::serializeBytes() const {
    binaryWriter writer;
    writeBytes(writer, nullptr);
    return writer.bytes();
}

void package::writeBytes(binaryWriter& writer, iObject*) const {
    WriteHeaderBytes(writer);
    for (const int index : blockOrder) writeCollectionBytes(writer, index);
}

void package::WriteHeaderBytes(binaryWriter& writer) const {
    writer.writeInt32(BinVersion);
    writer.writeString(packageName);
    // Counts blocks, not entries. A package without any collection still gives 6, for the kinds
    // from text to effect; one mesh makes it 7.
    writer.writeCount(std::ranges::count_if(blockOrder, [this](int index) { return hasBlock(index); }));
}

void package::writeCollectionBytes(binaryWriter& writer, int collectionIndex) const {
    // Must come before `hasBlock`, which uses the index on the array unchecked. Custom
    // collections, numbered from 16, end here with the warning.
    if (!isBuiltIn(collectionIndex)) return engine::logWarning("NOT IMPLEMENTED");
    if (!hasBlock(collectionIndex)) return;

    const resourceList* collection = _collections[collectionIndex].get();
    const std::vector<resource> entries = collection ? collection->listHandle() : std::vector<resource>();
    writer.writeInt32(collectionIndex);
    writer.writeCount(entries.size());
    if (lacksRecord(collectionIndex)) throw notImplementedError();

    // Also supplies the non-const pointer that `writeEntry` passes on as sender, which `this`
    // cannot be in a const method.
    const storingScope storing(*this);
    for (const resource& entry : entries) writeEntry(writer, collectionIndex, entry, beingStored.get());
}

void package::readBytes(binaryReader& reader, iObject*) {
    // With another version the name is not read either, so the package keeps its own and the
    // reader stops right after the version number.
    if (const int version = readHeaderBytes(reader); version != BinVersion) {
        return engine::logWarning(fmt::format("A resource package of version {} cannot be read.", version));
    }
    // Blocks carry their own index, so reading does not depend on `blockOrder`, apart from records
    // that refer to resources of earlier blocks.
    for (int left = reader.readCount(blockHeaderSize); left > 0; --left)
        readCollectionBytes(reader, reader.readInt32());
}

int package::readHeaderBytes(binaryReader& reader) {
    const int version = reader.readInt32();
    if (version == BinVersion) packageName = reader.readString();
    return version;
}

void package::readCollectionBytes(binaryReader& reader, int collectionIndex) {
    readCollectionBytes(reader, collectionIndex, reader.readInt32());
}

void package::readCollectionBytes(binaryReader& reader, int collectionIndex, int count) {
    // A block with a count of 0, which is normal for the kinds from text upwards, ends here and
    // leaves a collection that is already there as it was. Data assets are left alone whatever
    // their count.
    if (count <= 0 || !isBuiltIn(collectionIndex) || collectionIndex == _collectionIndex_scriptableObject) return;
    // Stored entries replace the old ones instead of joining them: reading 3 meshes into a package
    // that had 5 starts from an empty collection.
    setCollection(collectionIndex, makeCollection(collectionIndex, defaultCapacity));
    // For objects and animation clips the new, empty collection is all that a block brings.
    if (lacksRecord(collectionIndex)) return;

    // Records may refer to the package while it is still being filled, so it has to be the current
    // one before the first entry is read.
    const storingScope storing(*this);
    resourceList& collection = require(collectionIndex);
    for (int i = 0; i < count; ++i) {
        const resource entry = readEntry(reader, collectionIndex, this);
        if (collectionIndex == _collectionIndex_pool) {
            collection.addResources(std::vector{entry});  // Pools made in code may share an id.
        } else {
            collection.addUnique(entry);
        }
    }
}

bool package::writeResourceEmbededBytes(binaryWriter& writer, const resource& embedded, int resourceTypeIndex) {
    // The kind is in the writer before the record is tried, so it stays there when a failed clip
    // makes the result false. The handle must hold the class that the index stands for, as it is
    // dereferenced without a check.
    writer.writeInt32(resourceTypeIndex);
    if (resourceTypeIndex == _collectionIndex_audioClip) return writeClip(writer, *embedded.as<engine::AudioClip>());

    if (resourceTypeIndex == _collectionIndex_texture2D) {
        records::WriteTexture2D(writer, *embedded.as<engine::Texture>());
    } else {
        // The stored format has no record for this kind, so the kind alone is written, and reading it back gives no
        // resource. The warning's text is the one that callers match.
        engine::logWarning("TODO");
    }
    return true;
}

resource package::readResourceEmbededBytes(binaryReader& reader) {
    const int index = reader.readInt32();
    const bool hasRecord = index == _collectionIndex_audioClip || index == _collectionIndex_texture2D;
    // An embedded font was written as its kind alone, so index 9 must read nothing more;
    // `readEntry` would take one further byte for it. The null sender does no harm, because the
    // clip and 2D texture cases do not use it.
    return hasRecord ? readEntry(reader, index, nullptr) : nullptr;
}

}  // namespace quern
