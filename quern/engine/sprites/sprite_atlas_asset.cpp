/*
 * Turns a definition, XML or binary, and a texture into a sprite or tile sheet, and keeps sheet,
 * texture and materials in step. `load` drives it: it takes the texture for the database's
 * resolution, lists the atlas, builds the sheet if there is none and returns what the database
 * answers on listing that sheet. `_currentRes` selects the entry of `Textures` that the texture
 * methods work on, and a texture newly loaded or assigned reaches the sheet and the materials
 * through `onTextureChanged`. The definition comes from `DefinitionFile` or, after `readBytes`,
 * from the copy stored in the atlas, so the rest of the code asks `definition` and need not know
 * which.
 */
#include "quern/engine/sprites/sprite_atlas_asset.h"

#include <fmt/format.h>

#include "quern/core/binary_stream.h"
#include "quern/core/string_tools.h"
#include "quern/core/xml_collection.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/engine/sprites/sprite_database.h"

namespace quern {

void spriteAtlasAsset::describe(engine::TypeBuilder<spriteAtlasAsset>& type) {
    type.alias("Quern.Sprites.SpriteAtlasAsset")
        .field("Textures", &spriteAtlasAsset::Textures)
        .field("Materials", &spriteAtlasAsset::Materials)
        .field("DefinitionFile", &spriteAtlasAsset::DefinitionFile)
        .field("DefinitionIsBytes", &spriteAtlasAsset::DefinitionIsBytes)
        .field("AutoLoad", &spriteAtlasAsset::AutoLoad)
        .field("IsTileSheet", &spriteAtlasAsset::IsTileSheet);
}

// The name given here is not the id: until a definition file is set or a record is read, `id`
// gives "Unknown".
Handle<spriteAtlasAsset> spriteAtlasAsset::create(std::string_view name) {
    const auto atlas = engine::create<spriteAtlasAsset>();
    atlas->setName(name);
    return atlas;
}

std::string spriteAtlasAsset::id() const {
    if (!DefinitionFile) return _storedId.value_or("Unknown");

    const std::string& file = DefinitionFile->name();
    // At most one ending goes, in any case of letters: "hero_XML" gives "hero", but
    // "hero_xml_bytes" gives "hero_xml".
    for (const std::string_view ending : {"_bytes", "_xml"}) {
        if (stringTools::endsWithAnyCase(file, ending)) return file.substr(0, file.size() - ending.size());
    }
    return file;
}

int spriteAtlasAsset::load(spriteDatabase& database) {
    if (!canLoad()) throw std::runtime_error(fmt::format("Unable to load atlas \"{}\"!", id()));
    // A texture that is already there is kept, so loading a loaded atlas again only makes sure
    // that it and its sheet are listed, and returns the same number.
    if (!loadedImage() && !loadTexture(database.resolutionId())) {
        throw std::runtime_error(fmt::format("Unable to load atlas texture \"{}\"", id()));
    }
    // The atlas is listed before its sheet is built. If the definition then throws, the atlas can
    // still be found by id, but `isLoaded` is false.
    database.addAtlas(this);
    if (!_loadedSheet) buildSheet();
    return database.addSheet(_loadedSheet);
}

int spriteAtlasAsset::reload(spriteDatabase& database) {
    // The database finds the sheet by its address, so it must be removed before the pointer is
    // reset. The reset is needed in turn because `load` builds a sheet only when there is none.
    database.removeSheet(_loadedSheet.get());
    _loadedSheet.reset();
    clearMatTextures();
    // The texture stays loaded, so nothing else would hand it back to the materials.
    if (loadedImage()) updateMaterials();
    return load(database);
}

void spriteAtlasAsset::buildSheet() {
    // Binary data is read according to `IsTileSheet`, whereas XML tells its kind by the name of
    // its root node.
    if (DefinitionIsBytes) return IsTileSheet ? loadTileDefinitionBytes() : loadSpriteDefinitionBytes();

    const xmlNode root = loadXmlRootNode();
    if (stringTools::equalsAnyCase(root.name, "TileSheet") || stringTools::equalsAnyCase(root.name, "TileData")) {
        _loadedSheet = loadSpriteTileMapXml(root, this);
    } else {
        _loadedSheet = loadSpriteSheetXml(root, this);
    }
}

Handle<engine::Texture> spriteAtlasAsset::loadedImage() const {
    return hasCurrentTexture() ? Textures[_currentRes].LoadedImage() : nullptr;
}

Handle<engine::Texture> spriteAtlasAsset::mainTexture() {
    return hasCurrentTexture() ? Textures[_currentRes].MainTexture() : nullptr;
}

// Works on an atlas that has loaded nothing yet: with no entries and `_currentRes` at -1, it adds
// one entry and selects index 0. From then on `canLoad` is true as well.
void spriteAtlasAsset::setMainTexture(const Handle<engine::Texture>& texture) {
    if (Textures.empty()) Textures.emplace_back();
    if (!hasCurrentTexture()) _currentRes = 0;

    Textures[_currentRes].setMainTexture(texture);
    onTextureChanged();
}

bool spriteAtlasAsset::loadTexture(int resolutionId) {
    if (resolutionId < 0 || resolutionId >= std::ssize(Textures)) return false;
    // Must come before `_currentRes` changes, since `unloadTextures` works on the entry that is
    // current.
    if (isLoaded()) unloadTextures();

    _currentRes = resolutionId;
    // On failure the new index stays selected, and neither the sheet nor the materials are told of
    // a change.
    if (!Textures[_currentRes].load()) return false;
    onTextureChanged();
    return true;
}

void spriteAtlasAsset::onTextureChanged() {
    if (_loadedSheet) _loadedSheet->updateTextureProperties(mainTexture());
    updateMaterials();
}

void spriteAtlasAsset::unloadTextures() {
    // The materials let go of the texture before it is unloaded.
    clearMatTextures();
    if (hasCurrentTexture()) Textures[_currentRes].unload();
}

Handle<engine::Material> spriteAtlasAsset::getMaterial(int index) const {
    // The signed size lets a negative index pass this test and end as null below. With two
    // materials, 0 and 1 give an entry, 2 throws and -1 gives null.
    if (index >= std::ssize(Materials)) {
        throw std::out_of_range(fmt::format("{} doesn't contain a Material with index {}", id(), index));
    }
    return index < 0 ? nullptr : Materials[index];
}

Handle<engine::Material> spriteAtlasAsset::findMaterial(std::string_view name) const {
    for (const auto& material : Materials) {
        if (material && material->name() == name) return material;
    }
    return {};
}

void spriteAtlasAsset::updateMaterials() {
    for (const auto& material : Materials) {
        if (material) material->setMainTexture(mainTexture());
    }
}

void spriteAtlasAsset::clearMatTextures() {
    // The first entry decides for the whole atlas: if it has an `ImageAsset`, the materials keep
    // their texture.
    if (Textures.empty() || Textures.front().ImageAsset) return;

    for (const auto& material : Materials) {
        if (material) material->setMainTexture({});
    }
}

// A sheet that exists is refilled in place, so those who hold it see the new content. Coming from
// `load` there is none, and a new one is made.
void spriteAtlasAsset::loadSpriteDefinitionBytes() {
    if (!_loadedSheet) _loadedSheet = std::make_shared<spriteSheet>();
    readDefinitionBytes();
}

void spriteAtlasAsset::loadTileDefinitionBytes() {
    if (!_loadedSheet) _loadedSheet = std::make_shared<spriteTileSheet>();
    readDefinitionBytes();
}

void spriteAtlasAsset::readDefinitionBytes() {
    // Detached meanwhile, so that a half-read sheet never passes for a loaded one.
    const std::shared_ptr<spriteSheetBase> sheet = std::exchange(_loadedSheet, nullptr);
    // Emptied first, as the sheet may still hold what an earlier reading put there.
    sheet->clear();
    sheet->setSpriteAtlas(this);

    binaryReader reader(definitionBytes());
    sheet->readBytes(reader, nullptr);
    _loadedSheet = sheet;
}

std::string_view spriteAtlasAsset::definition() const {
    return DefinitionFile ? DefinitionFile->text() : _storedDefinition;
}

// A view of the definition's own memory, not a copy. One taken from the stored definition ends
// when `readBytes` replaces that string.
std::span<const std::uint8_t> spriteAtlasAsset::definitionBytes() const {
    return {reinterpret_cast<const std::uint8_t*>(definition().data()), definition().size()};
}

xmlCollection spriteAtlasAsset::loadXml() const {
    if (!DefinitionFile && _storedDefinition.empty()) {
        throw std::runtime_error("Unable to load atlas, no xml data/file assigned!");
    }
    return xmlCollection(definition());
}

xmlNode spriteAtlasAsset::loadXmlRootNode() const {
    // The node is returned by value because the collection it is taken from is destroyed at the
    // end of this statement.
    return *loadXml().root;
}

// Leaves the atlas's own loaded sheet alone; `buildSheet` is what stores the result there.
std::shared_ptr<spriteSheet> spriteAtlasAsset::loadSpriteSheetXml(const xmlNode& node,
                                                                  const Handle<spriteAtlasAsset>& atlas) {
    auto sheet = std::make_shared<spriteSheet>(atlas);
    sheet->fromXml(node, atlas->id());
    return sheet;
}

std::shared_ptr<spriteTileSheet> spriteAtlasAsset::loadSpriteTileMapXml(const xmlNode& node,
                                                                        const Handle<spriteAtlasAsset>& atlas) {
    auto sheet = std::make_shared<spriteTileSheet>(atlas);
    sheet->fromXml(node, atlas->id());
    return sheet;
}

// The order of the fields is the format, and `readBytes` must follow it step by step. The content
// of the definition is written, not a reference to its file, and the id goes along because the
// file's name is lost.
void spriteAtlasAsset::writeBytes(binaryWriter& writer, iObject* sender) const {
    writer.writeInt32(BIN_VERSION);
    writer.writeString(id());
    writer.writeBool(AutoLoad);
    writer.writeBool(IsTileSheet);
    writer.writeBool(DefinitionIsBytes);
    if (DefinitionIsBytes) {
        writer.writeCount(definitionBytes().size());
        writer.writeBytes(definitionBytes());
    } else {
        writer.writeString(definition());
    }

    writer.writeCount(Textures.size());
    for (const textureReference& texture : Textures) texture.writeBytes(writer, sender);
    resourceDatabase::singleton->writeReferencesBytes(writer, Materials);
}

void spriteAtlasAsset::readBytes(binaryReader& reader, iObject* sender) {
    // With a file still set, `id` and `definition` would go on answering from it instead of from
    // the record.
    DefinitionFile = nullptr;
    _storedDefinition.clear();
    if (const int version = reader.readInt32(); version != BIN_VERSION) {
        throw std::runtime_error(fmt::format("Serializer version {} not supported", version));
    }
    _storedId = reader.readString();
    setName(*_storedId);
    AutoLoad = reader.readBool();
    IsTileSheet = reader.readBool();
    // Has to be known before the definition is read: binary data is a count followed by that many
    // bytes, XML is a string.
    DefinitionIsBytes = reader.readBool();
    if (DefinitionIsBytes) {
        const std::vector<std::uint8_t> bytes = reader.readBytes(reader.readCount());
        _storedDefinition.assign(bytes.begin(), bytes.end());
    } else {
        _storedDefinition = reader.readString();
    }

    for (int left = reader.readCount(); left > 0; --left) Textures.emplace_back().readBytes(reader, sender);
    resourceDatabase::singleton->readReferences<engine::Material>(reader, Materials,
                                                                  resourcePackage::_collectionIndex_material);
}

}  // namespace quern
