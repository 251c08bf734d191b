/*
 * Keeps the lists of atlases, sprite sheets and tile sheets, and answers lookups by walking them.
 * Loading goes through the atlas: `loadAtlas` calls `spriteAtlasAsset::load`, which calls back
 * `addAtlas` and `addSheet` to fill the lists. Unloading an atlas takes its texture but can leave
 * it and its sheet listed, so `findSprite` asks whether the atlas is loaded before it trusts a
 * sheet. Apart from that, the code works out a table with one camera setting for each render
 * layer, which has to be filled by `setCameras` or `initializeAllCameras` before it holds more
 * than defaults.
 */
#include "quern/engine/sprites/sprite_database.h"

#include <fmt/format.h>

#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "quern/engine/component_extended.h"
#include "quern/engine/quern_runtime.h"
#include "quern/engine/resources/resource_collector.h"
#include "quern/engine/resources/resource_database.h"

namespace quern {
namespace {

// Compares handles or pointers, not names, so two different atlases with the same id are both
// listed, and lookups by id reach the earlier one.
template <class T>
void addOnce(std::vector<T>& list, const T& entry) {
    if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
}

// The result does not share ownership of the sheet; the list's shared pointer stays the owner.
template <class Sheet>
Handle<Sheet> findNamed(const std::vector<std::shared_ptr<Sheet>>& sheets, std::string_view name) {
    const auto found = std::ranges::find_if(sheets, [&](const auto& sheet) { return sheet->name() == name; });
    return found == sheets.end() ? nullptr : found->get();
}

spriteCameraSetting ownSettingOf(const Handle<engine::Camera>& camera) {
    const auto component = camera->sceneObject().getComponent<spriteCameraSettingComponent>();
    spriteCameraSetting setting = component ? component->Settings : spriteCameraSetting();
    // `getSetting` searches by this camera, so a setting without one would never be found. The
    // component itself is not changed, since `setting` is a copy.
    if (!setting.ReferenceCamera) setting.ReferenceCamera = camera;
    return setting;
}

void warnNotListed(std::string_view atlasName) {
    engine::logWarning(fmt::format("Trying to unload sprite atlas {} not currently in database.", atlasName));
}

}  // namespace

// Does nothing once the frame count has left zero. Before that, a playing application gets a
// runtime object, while the editor outside play mode only gets a warning.
void spriteDatabase::checkSystems() {
    if (rtime::frameCount != 0) return;

    if (engine::Application::isPlaying()) {
        quernRuntime::create();
        engine::logInfo("Quern runtime created.");
    } else {
        engine::logWarning("No Quern.Plinth.QuernRuntime setup in scene, required for animations to work properly");
    }
}

// The pointer leads into `_cameraSettings` and must not be kept across a call that replaces that
// list.
const spriteCameraSetting* spriteDatabase::getSetting(const Handle<engine::Camera>& c) const {
    const auto found = std::ranges::find(_cameraSettings, c, &spriteCameraSetting::ReferenceCamera);
    return found == _cameraSettings.end() ? nullptr : &*found;
}

const spriteCameraSetting& spriteDatabase::getCameraSetting(int layer) const {
    return _cameraLayerLookup[layer >= 0 && layer < layerCount ? layer : 0];
}

// The settings are taken by value, so `initializeAllCameras` can pass the member itself: it is
// copied before it is replaced here.
void spriteDatabase::setCameras(std::vector<spriteCameraSetting> cameraSettings,
                                const std::vector<Handle<engine::Camera>>& allCameras) {
    _cameraLayerLookup.fill({});
    // Must precede the loop, because `getSetting` looks in this member.
    _cameraSettings = std::move(cameraSettings);

    for (const auto& camera : allCameras) {
        const spriteCameraSetting* setting = getSetting(camera);
        if (!setting) {
            engine::logWarning(fmt::format("No sprite camera settings for camera \"{}\"", camera->name()));
            continue;
        }
        for (int layer = 0; layer < layerCount; ++layer) {
            // Later cameras overwrite earlier ones. If the first draws layers 0 to 4 and the
            // second 4 and 5, layer 4 ends with the setting of the second. Layers that no camera
            // with a setting draws keep the default of 32 pixels per unit.
            if (camera->cullingMask().contains(layer)) _cameraLayerLookup[layer] = *setting;
        }
    }
}

void spriteDatabase::initializeAllCameras() {
    const auto cameras = engine::Camera::all();
    if (resourceCollector::singleton) _cameraSettings = resourceCollector::singleton->SpriteCameraSettings;
    // Also covers a collector whose own list is empty.
    if (_cameraSettings.empty()) std::ranges::transform(cameras, std::back_inserter(_cameraSettings), ownSettingOf);
    setCameras(_cameraSettings, cameras);
}

int spriteDatabase::loadAtlas(const Handle<spriteAtlasAsset>& atlas) {
    if (!atlas) throw std::invalid_argument("Null atlas.");
    return atlas->load(*this);
}

int spriteDatabase::loadAtlas(std::string_view id) {
    const auto atlas = findAtlas(id);
    if (!atlas) throw std::runtime_error(fmt::format("No atlas \"{}\" found in memory!", id));
    return loadAtlas(atlas);
}

int spriteDatabase::tryLoadAtlas(std::string_view id) {
    const auto atlas = findAtlas(id);
    return atlas ? loadAtlas(atlas) : spriteAtlasAsset::noSheet;
}

// The first atlas that fails throws and ends the walk; those before it stay loaded. The loop runs
// over a copy, so it stays valid even if the caller passes `spriteAtlases()` and that list changes
// during loading.
void spriteDatabase::loadAtlases(const atlasList& atlases) {
    checkSystems();
    for (const auto& atlas : atlasList(atlases)) {
        if (atlas) loadAtlas(atlas);
    }
}

// An atlas that fails does not stop the others, as `loadLogged` turns its exception into a report,
// which is dropped here.
void spriteDatabase::tryLoadAtlases(const atlasList& atlases, bool) {
    checkSystems();
    for (const auto& atlas : atlasList(atlases)) loadLogged(atlas);
}

// Loads nothing by itself. The work starts when the range is walked, and an atlas that the walk
// does not reach is not loaded.
spriteDatabase::loggedLoad spriteDatabase::tryLoadAtlasesLogged(atlasList atlases) {
    return {*this, std::move(atlases)};
}

// The iterator's constructor already takes the first step, so the first atlas is loaded here. The
// iterator points to this range, which must outlive it.
spriteDatabase::loggedLoad::iterator spriteDatabase::loggedLoad::begin() const {
    checkSystems();
    return iterator(*this);
}

// A missing report marks the end. With two atlases, construction loads index 0, the first step
// loads index 1, and the second step finds `_next` at 2 and leaves no report, which equals
// `end()`.
spriteDatabase::loggedLoad::iterator& spriteDatabase::loggedLoad::iterator::operator++() {
    _report.reset();
    if (_next < _load->_atlases.size()) _report = _load->_database->loadLogged(_load->_atlases[_next++]);
    return *this;
}

atlasLoadReport spriteDatabase::loadLogged(const Handle<spriteAtlasAsset>& atlas) {
    if (!atlas) return {"Null atlas ignored", true};
    // Being skipped is not an error. The message gives the file's full name, such as "hero_xml",
    // where the id would be "hero".
    if (!atlas->AutoLoad) {
        const std::string name = atlas->DefinitionFile ? atlas->DefinitionFile->name() : atlas->id();
        return {fmt::format("\"{}\" is set to not auto load, and was ignored.", name)};
    }
    try {
        const int kind = loadAtlas(atlas);
        if (kind == spriteAtlasAsset::noSheet) return {fmt::format("Unable to load atlas \"{}\"!", atlas->id()), true};
        return {
            fmt::format("{} Sheet \"{}\"", kind == spriteAtlasAsset::tileSheetLoaded ? "Tile" : "Sprite", atlas->id())};
    } catch (const std::exception& error) {
        // Covers what `load` throws for an atlas without textures, a texture that does not load or
        // an XML atlas without a definition.
        return {error.what(), true};
    }
}

void spriteDatabase::addAtlas(const Handle<spriteAtlasAsset>& atlas) {
    addOnce(_spriteAtlases, atlas);
}

// The number tells the kind of sheet, whether or not it was listed before. A null sheet fails both
// casts and gives -1, so the lists never hold null.
int spriteDatabase::addSheet(const std::shared_ptr<spriteSheetBase>& sheet) {
    if (const auto tiles = std::dynamic_pointer_cast<spriteTileSheet>(sheet)) {
        addOnce(_tileMaps, tiles);
        return spriteAtlasAsset::tileSheetLoaded;
    }
    if (const auto sprites = std::dynamic_pointer_cast<spriteSheet>(sheet)) {
        addOnce(_sheets, sprites);
        return spriteAtlasAsset::spriteSheetLoaded;
    }
    return spriteAtlasAsset::noSheet;
}

// Compares addresses, so another sheet of the same name stays. Null removes nothing.
void spriteDatabase::removeSheet(const spriteSheetBase* sheet) {
    const auto isIt = [sheet](const auto& listed) { return listed.get() == sheet; };
    std::erase_if(_sheets, isIt);
    std::erase_if(_tileMaps, isIt);
}

void spriteDatabase::clearTextures() {
    for (const auto& atlas : _spriteAtlases) {
        if (atlas) atlas->clearMatTextures();
    }
}

void spriteDatabase::unloadAll(bool remove) {
    for (const auto& atlas : _spriteAtlases) {
        if (atlas) atlas->unloadTextures();
    }
    if (remove) _spriteAtlases.clear();
}

bool spriteDatabase::unloadAtlas(const Handle<spriteAtlasAsset>& atlas, bool remove) {
    const auto listed = std::ranges::find(_spriteAtlases, atlas);
    if (listed == _spriteAtlases.end()) {
        warnNotListed(atlas->name());
        return false;
    }
    atlas->unloadTextures();
    if (remove) {
        // The atlas keeps its sheet even so. If it is loaded again later, the sheet is listed as
        // it is, without reading the definition again.
        removeSheet(atlas->loadedSheet().get());
        // Erased last because `atlas` may refer to this very entry of the list, and would then no
        // longer name the same atlas.
        _spriteAtlases.erase(listed);
    }
    return true;
}

bool spriteDatabase::unloadAtlas(std::string_view atlasName, bool remove) {
    if (const auto atlas = findAtlas(atlasName)) return unloadAtlas(atlas, remove);

    warnNotListed(atlasName);
    return false;
}

void spriteDatabase::updateAtlas(std::string_view atlasId) {
    const auto atlas = singleton->findAtlas(atlasId);
    if (!atlas) return engine::logInfo(fmt::format("No sprite atlas found \"{}\".", atlasId));
    if (!atlas->isLoaded()) return engine::logInfo(fmt::format("Sprite atlas not loaded \"{}\".", atlasId));

    // Builds a new sheet or throws, so the sheet can be dereferenced on the next line. Sprites and
    // callbacks are reached only after a successful reload.
    atlas->reload(*singleton);
    updateSprites(engine::Scene::findComponents<iSpriteTypeUser>(true), *atlas->loadedSheet());
    // The callbacks run over a copy, so one of them may add to or remove from `onReload`.
    for (const spriteSheetReload& callback : std::vector(singleton->onReload)) callback(atlas);
}

void spriteDatabase::updateSprites(const std::vector<Handle<iSpriteTypeUser>>& allSprites,
                                   const spriteSheetBase& sheet) {
    engine::logInfo(fmt::format("NUM SPRITES: {}  {}", allSprites.size(), sheet.id()));
    for (const auto& user : allSprites) {
        const Handle<spriteType> shown = user ? user->spriteType() : nullptr;
        if (!shown || !shown->sheet()) continue;

        engine::logInfo(shown->sheet()->id());
        // Compared by id because a reload makes a new sheet object, so addresses would not match.
        if (shown->sheet()->id() != sheet.id()) continue;
        // A sprite whose name the new sheet lacks keeps the type it has.
        if (const auto type = sheet.findSpriteType(shown->name())) user->setType(type);
    }
}

Handle<spriteType> spriteDatabase::findSprite(std::string_view id) const {
    for (const auto& sheet : _sheets) {
        const auto atlas = sheet->spriteAtlas();
        // A sheet stays listed when its atlas is unloaded without being removed; this test hides
        // its sprites until the texture is back.
        if (!atlas || !atlas->isLoaded()) continue;
        if (auto type = sheet->findSpriteType(id)) return type;
    }
    return {};
}

// Unlike `findSprite`, this searches each listed sheet whether or not its atlas is loaded.
Handle<spriteAnimation> spriteDatabase::findAnimation(std::string_view id) const {
    for (const auto& sheet : _sheets) {
        if (auto animation = sheet->findSpriteAnimation(id)) return animation;
    }
    if (engine::Application::isEditor()) {
        engine::logWarning(fmt::format("Couldn't find sprite animation type \"{}\".", id));
    }
    return {};
}

Handle<engine::Material> spriteDatabase::findMaterial(std::string_view name) const {
    if (name.empty()) return {};

    for (const auto& atlas : _spriteAtlases) {
        // The atlases come first, so their material hides one of the same name in the resource
        // database.
        if (auto material = atlas ? atlas->findMaterial(name) : nullptr) return material;
    }
    return resourceDatabase::singleton ? resourceDatabase::singleton->tryFindMaterial(name) : nullptr;
}

// Matches the id, which comes from the definition file or the record, not the asset's own name.
Handle<spriteAtlasAsset> spriteDatabase::findAtlas(std::string_view name) const {
    for (const auto& atlas : _spriteAtlases) {
        if (atlas && atlas->id() == name) return atlas;
    }
    return {};
}

Handle<spriteSheet> spriteDatabase::getSheet(int index) const {
    return index >= 0 && index < std::ssize(_sheets) ? _sheets[index].get() : nullptr;
}

Handle<spriteSheet> spriteDatabase::findSheet(std::string_view name) const {
    return findNamed(_sheets, name);
}

Handle<spriteTileSheet> spriteDatabase::findTileMap(std::string_view name) const {
    return findNamed(_tileMaps, name);
}

void spriteDatabase::searchSprites(std::string_view searchString, bool ignoreCase, typeList& result) const {
    for (const auto& sheet : _sheets) sheet->searchSprites(searchString, ignoreCase, result);
}

const std::string& spriteDatabase::name() const {
    static const std::string collectionName = "Sprites";
    return collectionName;
}

// Tile sheets are not counted, and a name that occurs in two sprite sheets counts twice.
int spriteDatabase::count() const {
    int total = 0;
    for (const auto& sheet : _sheets) total += static_cast<int>(sheet->spriteTypes().size());
    return total;
}

void spriteDatabase::removeResource(std::string_view) {
    throw notSupportedError();
}

Handle<spriteType> spriteDatabase::find(std::string_view id) const {
    if (id.empty()) throw std::invalid_argument("Null id string.");
    if (auto type = findSprite(id)) return type;
    throw std::runtime_error(fmt::format("Couldn't find sprite \"{}\"", id));
}

bool spriteDatabase::tryFind(std::string_view id, Handle<spriteType>& resource) const {
    resource = findSprite(id);
    return static_cast<bool>(resource);
}

bool spriteDatabase::tryFindResource(std::string_view id, Handle<engine::Object>& resource) const {
    resource = findSprite(id);
    return static_cast<bool>(resource);
}

bool spriteDatabase::tryFindResource(std::string_view id, int, Handle<engine::Object>& resource) const {
    // Only the first sheet whose name begins the path is searched. For "units/hero", a sheet
    // "unit" listed before "units" is the one taken.
    const auto sheet = std::ranges::find_if(_sheets, [&](const auto& each) { return id.starts_with(each->name()); });
    resource = sheet == _sheets.end() ? nullptr : (*sheet)->findSpriteTypeEndsWith(id);
    return static_cast<bool>(resource);
}

// Anything but a sprite type gives false. So does a sprite type hidden by one of the same name in
// an earlier loaded sheet, because `contains` looks the name up and compares the result.
bool spriteDatabase::containsResource(const Handle<engine::Object>& resource) const {
    return contains(resource.as<spriteType>());
}

std::string spriteDatabase::getResourceId(const Handle<engine::Object>& resource) const {
    return resource.as<spriteType>() ? resource->name() : std::string();
}

void spriteDatabase::searchContains(std::string_view search, typeList& result, const typeChecker& accepts) const {
    // Gathered apart, so that the checker sees only the new matches and what `result` already held
    // stays untouched.
    typeList named;
    searchSprites(search, true, named);
    for (const auto& type : named) {
        if (!accepts || accepts(*type)) result.push_back(type);
    }
}

}  // namespace quern
