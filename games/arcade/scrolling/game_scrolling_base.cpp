/*
 * Scrolls a side-on world by shifting the texture offsets of sky, road and an optional extra
 * strip, and by moving a ring of picture panels and a list of pooled props. initializeGame must
 * come first, as it finds the pools and links each background set to its props; loadGame then
 * loads the sheet and the first set's pictures. After that the owner drives it step by step with
 * AdvanceX, AdvanceSpawners and ScrollObjects. _scrollPos and _bgIndex together say where the ring
 * stands, and _setIndex picks the pictures, road, scenery and props in use.
 */
#include "games/arcade/scrolling/game_scrolling_base.h"

#include "app/components/app_utils.h"
#include "app/components/texture_resourced.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "quern/core/mathr.h"
#include "quern/engine/pools/pool.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/render/repeating_uv_quad.h"
#include "quern/render/sprite_edit.h"

namespace tovemark {

namespace {

constexpr std::string_view sheet = "Game5";
constexpr float shortestPropGap = 0.5f;  // The spawner's timer loses this much to this much for each prop.
constexpr float longestPropGap = 1.5f;

// Gives 0 when the renderer, material or texture is missing, which makes shiftUvX leave the quad
// alone.
float textureWidth(const quern::repeatingUVQuad& quad) {
    const auto renderer = quad.renderer();
    const auto material = renderer ? renderer->sharedMaterial() : nullptr;
    const auto texture = material ? material->mainTexture() : nullptr;
    return texture ? static_cast<float>(texture->width()) : 0;
}

void shiftUvX(quern::repeatingUVQuad& quad, float pixels) {
    const float width = textureWidth(quad);
    // Offsets count in whole texture widths, so 64 pixels on a texture 512 wide add 0.125.
    if (width > 0) quad.setUvOffset(quad.uvOffset() + engine::Vector2{pixels / width, 0});
}

}  // namespace

void GamePropSet::describe(engine::TypeBuilder<GamePropSet>& type) {
    type.field("Name", &GamePropSet::Name).field("PropTypes", &GamePropSet::PropTypes);
}

void GamePropSet::Initialize() {
    // Emptied first so that a second call does not list each pool twice.
    _propRefs.clear();
    if (PropTypes.size() < 2) engine::logError("The prop set " + Name + " needs two kinds of props or more");
    for (const auto& kind : PropTypes) {
        quern::poolReference& pool = _propRefs.emplace_back(kind->name());
        pool.initialize();
        // Every instance already in the pool is readied now. The sprite edit is looked for on the
        // instance itself and on its first child, no deeper.
        for (const auto& instance : pool.GetPool()->getAllObjects()) {
            if (!instance) continue;
            if (const auto edit = instance->sceneObject().getComponent<quern::spriteEdit>()) edit->Initialize();
            const auto children = instance->transform().children();
            if (children.empty()) continue;
            if (const auto edit = children.front()->sceneObject().getComponent<quern::spriteEdit>()) edit->Initialize();
        }
    }
}

Handle<quern::iPooled> GamePropSet::SpawnRandomProp(engine::Vector3 pos) {
    const int kinds = static_cast<int>(_propRefs.size());
    if (kinds < 2) return nullptr;  // Reported at initialization.
    int pick = engine::Random::range(0, kinds - 1);
    // A repeat of the last kind moves on to the next index: after kind 0, another draw of 0
    // becomes 1. Before the first prop _lastRandom is -1 and matches nothing.
    if (pick == _lastRandom) ++pick;
    _lastRandom = pick;
    return _propRefs[pick].spawnGet(pos);
}

void GameBackgroundSet::describe(engine::TypeBuilder<GameBackgroundSet>& type) {
    type.field("Set", &GameBackgroundSet::Set)
        .field("BackgroundPathPrefix", &GameBackgroundSet::BackgroundPathPrefix)
        .field("Backgrounds", &GameBackgroundSet::Backgrounds)
        .field("RoadIndex", &GameBackgroundSet::RoadIndex)
        .field("ExtraScenery", &GameBackgroundSet::ExtraScenery);
}

void GameBackgroundSet::Initialize(const std::vector<GamePropSet>& propSets) {
    // Stays -1 when no name matches, and CurrentPropSet then returns null. Of several sets with
    // the same name the first wins.
    Props = -1;
    for (int i = 0; i < std::ssize(propSets); ++i) {
        if (propSets[i].Name == Set) {
            Props = i;
            return;
        }
    }
}

void GameBackgroundSet::SetActive(bool active) {
    if (ExtraScenery) ExtraScenery->setActive(active);
}

Handle<engine::Texture> GameBackgroundSet::LoadBackground(int index) const {
    // Panels count from 0 but the picture names from 1, so panel 0 reads the prefix followed by 1.
    const std::string path = BackgroundPathPrefix + std::to_string(index + 1);
    const auto file = engine::Resources::load<engine::TextAsset>(path);
    auto picture = appUtils::decodeTexture(file, engine::TextureFormat::Rgb24);
    // Only the decoded picture is needed from here on, so the encoded file goes whether or not
    // decoding worked.
    engine::destroy(file);
    if (!picture) {
        engine::logError("Unable to load " + path);
        return nullptr;
    }
    picture->setFilter(engine::FilterMode::Bilinear);
    return picture;
}

void GameScrollingBase::describe(engine::TypeBuilder<GameScrollingBase>& type) {
    type.base<miniGame>()
        .field("SkyBackground", &GameScrollingBase::SkyBackground)
        .field("SkyBackgroundQuad", &GameScrollingBase::SkyBackgroundQuad)
        .field("Road", &GameScrollingBase::Road)
        .field("RoadRes", &GameScrollingBase::RoadRes)
        .field("RoadsPaths", &GameScrollingBase::RoadsPaths)
        .field("Backgrounds", &GameScrollingBase::Backgrounds)
        .field("BackgroundSets", &GameScrollingBase::BackgroundSets)
        .field("PropSets", &GameScrollingBase::PropSets)
        .field("SpawnPosition", &GameScrollingBase::SpawnPosition)
        .field("PropSpawnFreq", &GameScrollingBase::PropSpawnFreq)
        .field("PropSpeedScale", &GameScrollingBase::PropSpeedScale)
        .field("ExtraScrolling", &GameScrollingBase::ExtraScrolling)
        .field("ExtraScrollingSpeed", &GameScrollingBase::ExtraScrollingSpeed);
}

GamePropSet* GameScrollingBase::CurrentPropSet() {
    const int index = CurrentBackgroundSet().Props;
    return index >= 0 && index < std::ssize(PropSets) ? &PropSets[index] : nullptr;
}

float GameScrollingBase::WidthX() const {
    return Backgrounds.empty() || !Backgrounds.front() ? 0 : Backgrounds.front()->getWidth();
}

int GameScrollingBase::WrapBackgroundIndex(int index) const {
    // With no panels the remainder would divide by zero, so the index comes back unchanged. With 4
    // panels, index 5 becomes 1.
    if (_backgrounds == 0) return index;
    if (_backgrounds == -1) return 0;
    return index % _backgrounds;
}

void GameScrollingBase::initializeGame() {
    // Both the owner and onFirstFrame may call this; the flag lets only the first call do the
    // work.
    if (std::exchange(_initialized, true)) return;
    for (GamePropSet& props : PropSets) props.Initialize();
    for (GameBackgroundSet& set : BackgroundSets) set.Initialize(PropSets);
    SkyInset = DefaultSkyInset;
}

void GameScrollingBase::loadGame() {
    if (!SkyBackground->Texture()) SkyBackground->LoadResource();
    SkyBackgroundQuad->initializeUVs();
    appUtils::coverScreen(*SkyBackgroundQuad, SkyInset, *engine::Camera::main());
    SkyBackground->setActive(true);
    if (!quern::resourceDatabase::singleton->loadSpriteAtlas(sheet)) engine::logError("Couldn't find sheet Game5");
    _setIndex = 0;
    // An index of -1 makes resetGame load the pictures, and the -1 for the road makes
    // LoadBackgrounds load the road too.
    _bgIndex = -1;
    _roadIndex = -1;
    resetGame();
    // A step too small to see, made to put the panels in place. It also leaves _oldVel near zero,
    // so that a speed left from an earlier run is not averaged into the first real step.
    AdvanceX(0.001f, 0.0001f);
    for (const auto& panel : Backgrounds) panel->initializeUVs();
}

void GameScrollingBase::resetGame() {
    // Kept because _bgIndex is overwritten below, and its old value decides whether the pictures
    // must be loaded.
    const int oldIndex = _bgIndex;
    SkyBackground->setActive(true);
    if (!SkyBackground->Texture()) SkyBackground->LoadResource();
    ClearObjects();
    if (_bgIndex >= 0) setExtraScenery(false);
    _scrollPos = 0;
    _bgIndex = 0;
    _currentLevel = 0;
    if (oldIndex != 0) LoadBackgrounds();
    setExtraScenery(true);
}

void GameScrollingBase::nextLevel() {
    // Must come before _setIndex changes, since setExtraScenery acts on the current set;
    // afterwards the old scenery would stay on.
    setExtraScenery(false);
    ++_currentLevel;
    // The sets go round while the level keeps counting: with 3 sets, levels 0 to 3 use sets 0, 1,
    // 2 and 0.
    _setIndex = ReachedLastLevel() ? 0 : _setIndex + 1;
    LoadBackgrounds();
    setExtraScenery(true);
}

void GameScrollingBase::quitGame() {
    miniGame::quitGame();
    quern::resourceDatabase::singleton->unloadSpriteAtlas(sheet, false);
    ClearBackgrounds();
    // The pictures are gone, so the next resetGame has to load them again.
    _bgIndex = -1;
    SkyBackgroundQuad->setUvOffset({});
    SkyBackground->UnloadResource();
    SkyBackground->setActive(false);
    RoadRes->UnloadResource();
    ClearObjects();
    setActive(false);
    engine::Resources::sweepUnused();
}

void GameScrollingBase::setActive(bool active) {
    miniGame::setActive(active);
    if (!active && ExtraScrolling) ExtraScrolling->setActive(false);
}

void GameScrollingBase::setExtraScenery(bool active) {
    // CurrentBackgroundSet uses at(), which throws when there are no sets.
    if (!BackgroundSets.empty()) CurrentBackgroundSet().SetActive(active);
}

bool GameScrollingBase::AdvanceX(float velx, float d) {
    // The mean of the two velocities gives the distance under steady acceleration: from 100 to 200
    // in 0.1 s is 15 units.
    const float amount = (_oldVel + velx) * 0.5f * d;
    _scrollAmount = amount;
    _scrollPos -= amount;
    SkyBackgroundQuad->setUvOffset(SkyBackgroundQuad->uvOffset() + engine::Vector2{amount * SkySpeed, 0});
    shiftUvX(*Road, amount);
    const float width = WidthX();
    if (std::abs(_scrollPos) > width) {
        const bool forward = _scrollPos < 0;
        // With 4 panels 1000 wide, a position of -1005 becomes -5 and _bgIndex goes from 0 to 3.
        // Panel 0 jumps from -2005 on the left to 1995 on the right, while the other three stay
        // where they were, so no jump shows. One call takes off at most one width.
        _scrollPos -= quern::mathr::sign(_scrollPos) * width;
        if (_backgrounds > 0) _bgIndex = (_bgIndex + (forward ? _backgrounds - 1 : 1)) % _backgrounds;
    }
    if (ExtraScrolling && ExtraScrolling->active()) shiftUvX(*ExtraScrolling, amount * ExtraScrollingSpeed);
    PlacePanels();
    // Compared before _oldVel is overwritten, or it would never report a change.
    const bool changed = !quern::mathr::approximately(velx, _oldVel);
    _oldVel = velx;
    return changed;
}

void GameScrollingBase::PlacePanels() {
    const int n = _backgrounds;
    if (n <= 0) return;
    const float width = WidthX();
    int slot = _bgIndex;
    for (int i = 0; i < n; ++i) {
        engine::Transform& panel = Backgrounds[i]->transform();
        const engine::Vector3 at = panel.localPosition();
        // Slot 0 lies one width left of the scroll position. With 4 panels 1000 wide, _bgIndex 0
        // and a position of -200, the panels stand at -1200, -200, 800 and 1800.
        panel.setLocalPosition({_scrollPos + width * static_cast<float>(slot - 1), at.y, at.z});
        if (++slot == n) slot = 0;
    }
}

void GameScrollingBase::LoadBackgrounds() {
    ClearBackgrounds();
    GameBackgroundSet& set = CurrentBackgroundSet();
    // Stops at the panels that exist, even if the set asks for more.
    for (int i = 0; i < set.Backgrounds && i < std::ssize(Backgrounds); ++i) {
        quern::repeatingUVQuad& panel = *Backgrounds[i];
        const Handle<engine::Material> material = panel.renderer()->material();
        engine::destroy(material->mainTexture());
        const auto picture = set.LoadBackground(i);
        material->setMainTexture(picture);
        if (picture) panel.setHeight(static_cast<float>(picture->height()));
        panel.setActive(true);
        // A panel whose picture failed to load counts too, so it keeps its place in the ring.
        ++_backgrounds;
    }
    // The road is loaded only when the set names another one; an index outside RoadsPaths leaves
    // the present road.
    if (set.RoadIndex != _roadIndex && set.RoadIndex >= 0 && set.RoadIndex < std::ssize(RoadsPaths)) {
        _roadIndex = set.RoadIndex;
        RoadRes->LoadResource(RoadsPaths[_roadIndex]);
        Road->initializeUVs();
    }
    engine::Resources::sweepUnused();
}

void GameScrollingBase::ClearBackgrounds() {
    for (const auto& panel : Backgrounds) {
        const Handle<engine::Material> material = panel->renderer()->material();
        const Handle<engine::Texture> picture = material->mainTexture();
        // Detached before it is destroyed, so the material is not left pointing at a destroyed
        // texture.
        material->setMainTexture(nullptr);
        panel->setActive(false);
        engine::destroy(picture);
    }
    // PlacePanels does nothing while this is 0, and LoadBackgrounds counts it up again.
    _backgrounds = 0;
}

void GameScrollingBase::AdvanceSpawners(float rd) {
    _propTimer += PropSpawnFreq * rd;
    while (_propTimer >= 1) {
        // The loss averages 1, so props come at PropSpawnFreq on average but unevenly. From 1.0, a
        // loss of 1.5 leaves -0.5 and a longer wait; from 1.6, a loss of 0.5 leaves 1.1 and a
        // second prop at once. Each pass takes off at least 0.5, so the loop ends.
        _propTimer -= engine::Random::range(shortestPropGap, longestPropGap);
        GamePropSet* props = CurrentPropSet();
        const auto prop = props ? props->SpawnRandomProp(SpawnPosition) : nullptr;
        if (prop) _objects.push_back(prop);  // A pool with nothing to give skips the prop.
    }
}

void GameScrollingBase::ScrollObjects(float xamount, float levelBoundaryX) {
    for (std::size_t i = 0; i < _objects.size();) {
        // A copy of the handle, as erasing would invalidate a reference into the vector.
        const Handle<quern::iPooled> prop = _objects[i];
        if (!prop->active()) {  // Taken back by its pool.
            _objects.erase(_objects.begin() + static_cast<std::ptrdiff_t>(i));
            // The index stays, because the next prop has moved into this place.
            continue;
        }
        engine::Transform& place = prop->transform();
        const engine::Vector3 at = place.localPosition();
        // At a scale of 1.5, a scroll of 10 moves the prop 15 to the left.
        const float x = at.x - PropSpeedScale * xamount;
        if (x < -levelBoundaryX) {
            prop->deSpawn();
            _objects.erase(_objects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        place.setLocalPosition({x, at.y, at.z});
        ++i;
    }
}

void GameScrollingBase::ClearObjects() {
    for (const auto& prop : _objects) {
        if (prop) prop->deSpawn();
    }
    _objects.clear();
}

bool GameScrollingBase::SeekSpeed(float targetSpeed, float stepAmount) {
    // Changes _currentSpeed itself. AdvanceX does not read it, so the caller has to pass
    // CurrentSpeed on.
    return quern::mathr::seekLinearInPlace(_currentSpeed, targetSpeed, stepAmount);
}

}  // namespace tovemark
