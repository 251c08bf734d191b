#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/material.h"
#include "quern/engine/sprites/texture_reference.h"

namespace quern {

using engine::Handle;

class spriteDatabase;
class spriteSheet;
class spriteSheetBase;
class spriteTileSheet;
class xmlCollection;
class xmlNode;

/// A sheet's definition with its texture and materials. Loading it builds the sheet and lists both in the database.
class spriteAtlasAsset : public engine::Asset, public iResource, public iBinarySerializable {
public:
    static constexpr int BIN_VERSION = 1;

    /// What loading gives.
    static constexpr int noSheet = -1;
    static constexpr int spriteSheetLoaded = 1;
    static constexpr int tileSheetLoaded = 2;

    static void describe(engine::TypeBuilder<spriteAtlasAsset>& type);
    static Handle<spriteAtlasAsset> create(std::string_view name);

    /// The definition file's name without "_xml" or "_bytes", or the id in the record it was read from, or "Unknown".
    std::string id() const override;

    bool canLoad() const { return !Textures.empty(); }
    /// Whether it has both a sheet and a texture.
    bool isLoaded() const { return _loadedSheet && loadedImage(); }
    const std::shared_ptr<spriteSheetBase>& loadedSheet() const { return _loadedSheet; }
    void setLoadedSheet(std::shared_ptr<spriteSheetBase> sheet) { _loadedSheet = std::move(sheet); }

    /// Loads the texture and, unless it has one already, the sheet. Throws when either fails.
    int load(spriteDatabase& database);
    /// Replaces the sheet by one read anew.
    int reload(spriteDatabase& database);

    /// The texture of the loaded resolution, or none. In the editor `mainTexture` loads it again on demand.
    Handle<engine::Texture> loadedImage() const;
    Handle<engine::Texture> mainTexture();
    void setMainTexture(const Handle<engine::Texture>& texture);
    /// False when there is no such resolution, or its texture does not load.
    bool loadTexture(int resolutionId);
    /// Lets go of the texture; the sheet stays.
    void unloadTextures();

    /// None for a negative index; throws for one beyond the list.
    Handle<engine::Material> getMaterial(int index) const;
    Handle<engine::Material> findMaterial(std::string_view name) const;
    /// Gives the materials the loaded texture.
    void updateMaterials();
    /// Takes it from them, unless it is an asset that the atlas holds anyway.
    void clearMatTextures();

    /// Read the binary definition into the loaded sheet, which is made when missing and dropped on an error.
    void loadSpriteDefinitionBytes();
    void loadTileDefinitionBytes();
    /// The XML definition, parsed.
    xmlCollection loadXml() const;
    xmlNode loadXmlRootNode() const;
    /// A new sheet of an atlas, named by its id.
    static std::shared_ptr<spriteSheet> loadSpriteSheetXml(const xmlNode& node, const Handle<spriteAtlasAsset>& atlas);
    static std::shared_ptr<spriteTileSheet> loadSpriteTileMapXml(const xmlNode& node,
                                                                 const Handle<spriteAtlasAsset>& atlas);

    void writeBytes(binaryWriter& writer, iObject* sender) const override;
    void readBytes(binaryReader& reader, iObject* sender) override;

    std::vector<textureReference> Textures;  ///< One for each resolution.
    std::vector<Handle<engine::Material>> Materials;
    Handle<engine::TextAsset> DefinitionFile;
    bool DefinitionIsBytes = false;
    bool AutoLoad = true;      ///< Loads with its package.
    bool IsTileSheet = false;  ///< Only a binary definition needs telling.

private:
    bool hasCurrentTexture() const { return _currentRes >= 0 && _currentRes < std::ssize(Textures); }
    void onTextureChanged();
    void buildSheet();
    void readDefinitionBytes();
    std::string_view definition() const;
    std::span<const std::uint8_t> definitionBytes() const;

    std::optional<std::string> _storedId;
    std::string _storedDefinition;  ///< From a record, which has no definition file.
    int _currentRes = -1;
    std::shared_ptr<spriteSheetBase> _loadedSheet;
};

}  // namespace quern
