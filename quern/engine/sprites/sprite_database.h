#pragma once

#include <array>
#include <functional>
#include <optional>

#include "quern/engine/resources/resource_collection.h"
#include "quern/engine/sprites/sprite_atlas_asset.h"
#include "quern/engine/sprites/sprite_camera_setting.h"
#include "quern/engine/sprites/sprite_sheet.h"
#include "quern/engine/sprites/sprite_tile_sheet.h"

namespace quern {

/// Told of an atlas that was reloaded.
using spriteSheetReload = std::function<void(const Handle<spriteAtlasAsset>&)>;

/// What came of one atlas in a list.
struct atlasLoadReport {
    std::string message;
    bool isError = false;

    bool operator==(const atlasLoadReport&) const = default;
};

/// Finds sprites by name in the loaded atlases, and knows their scale on each render layer. Lists are in load order,
/// and the first match wins.
class spriteDatabase : public engine::Object, public iResourceCollection {
public:
    using atlasList = std::vector<Handle<spriteAtlasAsset>>;
    using typeList = std::vector<Handle<spriteType>>;
    using typeChecker = std::function<bool(const spriteType&)>;
    class loggedLoad;

    /// The resource collector makes it.
    static inline Handle<spriteDatabase> singleton;
    static void dispose() { singleton = nullptr; }

    /// Which of their textures the atlases load.
    int resolutionId() const { return _resolutionId; }
    void setResolutionId(int id) { _resolutionId = id; }
    const atlasList& spriteAtlases() const { return _spriteAtlases; }
    const std::vector<std::shared_ptr<spriteSheet>>& sheets() const { return _sheets; }
    const std::vector<std::shared_ptr<spriteTileSheet>>& tileMaps() const { return _tileMaps; }
    /// Makes a runtime object unless one has fed the frame clock.
    static void checkSystems();

    // Cameras

    const std::vector<spriteCameraSetting>& cameraSettings() const { return _cameraSettings; }
    /// The setting made for that camera, or null.
    const spriteCameraSetting* getSetting(const Handle<engine::Camera>& c) const;
    /// The setting of a render layer; that of layer 0 for a number that is no layer.
    const spriteCameraSetting& getCameraSetting(int layer) const;
    /// Gives each layer the setting of the last camera that draws it and has one, or else the default.
    void setCameras(std::vector<spriteCameraSetting> cameraSettings,
                    const std::vector<Handle<engine::Camera>>& allCameras = engine::Camera::all());
    /// The same for the cameras of the moment, with the collector's settings or else the cameras' own.
    void initializeAllCameras();

    // Loading. The results are those of `spriteAtlasAsset::load`.

    int loadAtlas(const Handle<spriteAtlasAsset>& atlas);
    /// Loads a listed atlas again. Without one of that id the first throws, and the second gives -1.
    int loadAtlas(std::string_view id);
    int tryLoadAtlas(std::string_view id);
    void loadAtlases(const atlasList& atlases);
    /// Loads those marked `AutoLoad`, whatever the flag says, and ignores their errors.
    void tryLoadAtlases(const atlasList& atlases, bool ignoreNonAuto = true);
    /// The same as a range of reports, which loads each atlas as it is reached.
    loggedLoad tryLoadAtlasesLogged(atlasList atlases);
    /// List an atlas or a sheet unless it is listed.
    void addAtlas(const Handle<spriteAtlasAsset>& atlas);
    int addSheet(const std::shared_ptr<spriteSheetBase>& sheet);
    void removeSheet(const spriteSheetBase* sheet);

    // Unloading. Without `remove` an atlas stays listed, and its sprites are found again once it is loaded again.

    void clearTextures();
    void unloadAll(bool remove);
    /// False, with a warning, for an atlas that is not listed.
    bool unloadAtlas(const Handle<spriteAtlasAsset>& atlas, bool remove);
    bool unloadAtlas(std::string_view atlasName, bool remove);

    /// Reads a loaded atlas anew, leads its sprites to the new sheet and calls `onReload`.
    static void updateAtlas(std::string_view atlasId);
    /// Gives the sprites that show a sheet of the same id this sheet's types, where it has them.
    static void updateSprites(const std::vector<Handle<iSpriteTypeUser>>& allSprites, const spriteSheetBase& sheet);

    // Lookups, which give none when nothing matches.

    /// Looks only in atlases that are loaded.
    Handle<spriteType> findSprite(std::string_view id) const;
    bool spriteExists(std::string_view id) const { return static_cast<bool>(findSprite(id)); }
    Handle<spriteAnimation> findAnimation(std::string_view id) const;
    /// An atlas's material, or else a package's.
    Handle<engine::Material> findMaterial(std::string_view name) const;
    Handle<spriteAtlasAsset> findAtlas(std::string_view name) const;
    Handle<spriteAtlasAsset> findAtlasById(std::string_view id) const { return findAtlas(id); }
    Handle<spriteSheet> getSheet(int index) const;
    Handle<spriteSheet> findSheet(std::string_view name) const;
    Handle<spriteSheet> tryFindSheet(std::string_view name) const { return findSheet(name); }
    Handle<spriteTileSheet> findTileMap(std::string_view name) const;
    /// Appends the sprite types of all sheets whose names contain the text.
    void searchSprites(std::string_view searchString, bool ignoreCase, typeList& result) const;

    // As a read-only collection of sprite types

    const std::string& name() const override;
    std::string resourceTypeName() const override { return "spriteatlasasset"; }
    const std::type_info& resourceType() const override { return typeid(spriteType); }
    int count() const override;
    /// Always throws.
    void removeResource(std::string_view id) override;

    /// Throws when there is no such sprite.
    Handle<spriteType> find(std::string_view id) const;
    Handle<engine::Object> findResource(std::string_view id) const { return find(id); }
    Handle<spriteType> operator[](std::string_view id) const { return findSprite(id); }
    bool tryFind(std::string_view id, Handle<spriteType>& resource) const;
    bool tryFindResource(std::string_view id, Handle<engine::Object>& resource) const override;
    /// By a path that starts with a sheet's name and ends with a sprite's.
    bool tryFindResource(std::string_view id, int startIndex, Handle<engine::Object>& resource) const;

    /// Whether its name leads to this very type.
    bool contains(const Handle<spriteType>& item) const { return item && findSprite(item->name()) == item; }
    bool containsResource(const Handle<engine::Object>& resource) const override;
    /// Empty for anything but a sprite type.
    std::string getResourceId(const Handle<engine::Object>& resource) const;
    /// Appends all sprite types, or those whose ids contain the text in any case and that the checker accepts.
    void listResources(typeList& result) const { searchSprites({}, false, result); }
    void searchContains(std::string_view search, typeList& result, const typeChecker& accepts = {}) const;

    std::vector<spriteSheetReload> onReload;

private:
    static constexpr int layerCount = 32;

    atlasLoadReport loadLogged(const Handle<spriteAtlasAsset>& atlas);

    int _resolutionId = 0;
    atlasList _spriteAtlases;
    std::vector<std::shared_ptr<spriteSheet>> _sheets;
    std::vector<std::shared_ptr<spriteTileSheet>> _tileMaps;
    std::array<spriteCameraSetting, layerCount> _cameraLayerLookup;
    std::vector<spriteCameraSetting> _cameraSettings;
};

/// Each walk over it loads the atlases, one for each step.
class spriteDatabase::loggedLoad {
public:
    class iterator {
    public:
        explicit iterator(const loggedLoad& load) : _load(&load) { ++*this; }

        const atlasLoadReport& operator*() const { return *_report; }
        iterator& operator++();
        bool operator==(std::default_sentinel_t) const { return !_report; }

    private:
        const loggedLoad* _load;
        std::size_t _next = 0;
        std::optional<atlasLoadReport> _report;
    };

    loggedLoad(spriteDatabase& database, atlasList atlases) : _database(&database), _atlases(std::move(atlases)) {}

    iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    Handle<spriteDatabase> _database;
    atlasList _atlases;
};

}  // namespace quern
