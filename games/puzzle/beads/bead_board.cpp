#include "games/puzzle/beads/bead_board.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "app/components/attachements.h"
#include "app/components/failed_save.h"
#include "app/components/texture_resourced.h"
#include "app/hubs/controls.h"
#include "engine/graphics/camera.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/storage/preferences.h"
#include "games/garage/star_score_screen.h"
#include "games/garage/toddler_content_menu.h"
#include "games/puzzle/beads/bead_files.h"
#include "quern/core/rtime.h"
#include "quern/engine/camera_manager.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/engine/sprites/sprite_database.h"
#include "quern/engine/sprites/sprite_sheet.h"
#include "quern/gui/button.h"
#include "quern/render/sprite.h"
#include "quern/render/sprite_edit.h"
#include "quern/tweening/ease_animator2.h"

namespace tovemark {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int playIn = 0;
constexpr int playOut = 1;
constexpr float controlsDelay = 0.75f;
constexpr Vector2 boardBeadScale{0.5f, 0.5f};
constexpr Vector3 ironRest{-640, -490, -1};  // Wholly on the screen at 4:3, beside the colours.
constexpr float ironReach = 50;
constexpr float ironStartSpeed = 60;
constexpr float ironAcceleration = 6000;
constexpr float ironFlight = 1500;
constexpr Vector3 ironDirection{-1, -0.5f, 0};
constexpr int winStars = 3;
constexpr float waitAfterStars = 1.7f;
constexpr float waitWithoutStars = 0.7f;
constexpr float heldZ = -10;
constexpr float ironZ = -2;

float squared(Vector2 v) {
    return v.lengthSquared();
}

}  // namespace

void BeadsLevel::describe(engine::TypeBuilder<BeadsLevel>& type) {
    type.field("PointsFile", &BeadsLevel::PointsFile)
        .field("MainTextureResourcePath", &BeadsLevel::MainTextureResourcePath);
}

void BeadBoard::describe(engine::TypeBuilder<BeadBoard>& type) {
    using self = BeadBoard;
    type.base<miniGame>()
        .field("Levels", &self::Levels)
        .field("ColorListFile", &self::ColorListFile)
        .field("bead_pool", &self::bead_pool)
        .field("Board", &self::Board)
        .field("WorldCamera", &self::WorldCamera)
        .field("HintsRoot", &self::HintsRoot)
        .field("SplashRoot", &self::SplashRoot)
        .field("UiRoot", &self::UiRoot)
        .field("SplashAnimators", &self::SplashAnimators)
        .field("UiAniamtors", &self::UiAniamtors)
        .field("BeadsRoot", &self::BeadsRoot)
        .field("PlaceSfx", &self::PlaceSfx)
        .field("BeadIron", &self::BeadIron)
        .field("PaperAnimator", &self::PaperAnimator)
        .field("Paper", &self::Paper)
        .field("BeadButtons", &self::BeadButtons)
        .field("GalleryAnimator", &self::GalleryAnimator)
        .field("GalleryRoot", &self::GalleryRoot)
        .field("GalleryAnchors", &self::GalleryAnchors)
        .field("GalleryBackBtn", &self::GalleryBackBtn)
        .field("GalleryBtn", &self::GalleryBtn)
        .field("AutoPaintOn", &self::AutoPaintOn)
        .field("BrushTip", &self::BrushTip)
        .field("spritesToInit", &self::spritesToInit)
        .field("CameraName", &self::CameraName)
        .field("SpriteSheetId", &self::SpriteSheetId);
}

// Life cycle

void BeadBoard::onWake() {
    miniGame::onWake();
    bead_pool.initialize(this);
    PlaceSfx.initialize(this);
    if (const auto camera = transform().find(CameraName))
        WorldCamera = camera->sceneObject().getComponent<engine::Camera>();
    if (!WorldCamera) {
        if (const auto camera = engine::Scene::find(CameraName)) WorldCamera = camera->getComponent<engine::Camera>();
    }
}

void BeadBoard::setActive(bool a) {
    miniGame::setActive(a);
    if (!a) return;
    if (!AutoLoad) loadGame();
    startRoutine(initializeSpritesAfterFrame());
}

engine::Routine BeadBoard::initializeSpritesAfterFrame() {
    co_await engine::endOfFrame();
    for (const auto& edit : spritesToInit) {
        if (!edit) continue;
        edit->editorInitialize();
        edit->Initialize();
    }
}

void BeadBoard::loadGame() {
    if (engine::Application::isEditor()) engine::logInfo("Loading beadgame.");
    MainCamera = WorldCamera = quern::cameraManager::findBestCamera(sceneObject().layer());
    if (!WorldCamera) {
        if (const auto camera = engine::Scene::find(CameraName)) WorldCamera = camera->getComponent<engine::Camera>();
        MainCamera = WorldCamera;
    }
    if (WorldCamera) WorldCamera->setEnabled(true);
    if (!quern::resourceDatabase::singleton->loadSpriteAtlas(SpriteSheetId)) {
        engine::logError("Couldn't find sheet: " + SpriteSheetId);
    }
    _boardPositions.reserve(64);
    _beadTypes.reserve(16);
    _worldPositions.reserve(64);
    _beads.reserve(64);
    _colorList.reserve(32);
    readColorList();
    if (Paper && !Paper->Texture()) Paper->LoadResource();

    if (!_beadTypes.empty()) _autoBeadType = _beadTypes.front();
    _autoPaint = true;
    if (AutoPaintOn) AutoPaintOn->setActive(true);
    initializeSprites();
    for (const auto& edit : spritesToInit) {
        if (edit) edit->Initialize();
    }
}

void BeadBoard::unloadGame() {
    bead_pool.DespawnAndUnReserveAll();
    if (Paper) Paper->UnloadResource();
    if (Board) Board->UnloadResource();
    if (quern::resourceDatabase::singleton &&
        !quern::resourceDatabase::singleton->unloadSpriteAtlas(SpriteSheetId, true) &&
        engine::Application::isEditor()) {
        engine::logWarning("Couldn't find sheet: " + SpriteSheetId);
    }
}

void BeadBoard::quitGame() {
    // The beads are the game's children until they go back: return them before the game goes.
    bead_pool.DespawnAndUnReserveAll();
    forgetPointer();
    _dragBead = nullptr;
    if (const auto menu = ToddlerContentMenu::singleton) menu->setActive(true);
    miniGame::setActive(false);
    _quiting = false;
    engine::destroy(&sceneObject());
}

void BeadBoard::ExitGame() {
    if (const auto menu = ToddlerContentMenu::singleton; menu && !_quiting) menu->CloseGame();
    _quiting = true;
}

void BeadBoard::readColorList() {
    _colorList.clear();
    _beadTypes.clear();
    if (!ColorListFile) return engine::logError("The bead game has no colour list");

    const auto sheet = quern::spriteDatabase::singleton->findSheet(SpriteSheetId);
    const auto look = [&](const std::string& id) -> Handle<quern::spriteType> {
        if (sheet) return sheet->findSpriteType(id);
        return quern::spriteDatabase::singleton->findSprite(id);
    };
    const auto colors = beadFiles::readColorList(ColorListFile->text());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const beadFiles::colorEntry& color = colors[i];
        _colorList.push_back(color.Name);
        const BeadType type{static_cast<int>(i), look(color.Outline), look(color.Normal), look(color.Filled)};
        _beadTypes.push_back(type);
        const auto button = std::ranges::find_if(
            BeadButtons, [&](const Handle<Bead>& bead) { return bead && bead->sceneObject().name() == color.Name; });
        if (button != BeadButtons.end()) (*button)->BeadType = type;
    }
}

// Boards

void BeadBoard::LoadBoard(int boardIndex) {
    _currLevel = boardIndex;
    RemoveBeads();
    _boardPositions.clear();
    _worldPositions.clear();
    _beads.clear();
    _dragBead = nullptr;
    forgetPointer();

    const BeadsLevel& level = Levels.at(boardIndex);
    Board->LoadResource(level.MainTextureResourcePath);
    if (level.PointsFile) layOutPattern(level);

    UiRoot->setActive(true);
    for (const auto& animator : SplashAnimators) animator->Play(playIn, false, 0);
    for (const auto& animator : UiAniamtors) animator->Play(playIn, false, controlsDelay);
    setState(State::ToBoard);
    if (PaperAnimator) PaperAnimator->Stop();
    if (Paper) Paper->sceneObject().setActive(false);
}

void BeadBoard::layOutPattern(const BeadsLevel& level) {
    const auto quad = Board->sceneObject().getComponent<quern::spriteQuad>();
    const float h = quad ? quad->size2().y : 0;
    const Vector2 origin = transform().position().xy() - Vector2{0.886f * h, 0.5f * h};

    const beadFiles::pattern pattern = beadFiles::readPattern(level.PointsFile->text());
    _hasGuide = pattern.HasGuide;
    if (quad) quad->setOffset(pattern.Offset.xy());
    const Vector2 shifted = origin + pattern.Offset.xy();

    for (const beadFiles::patternPeg& peg : pattern.Pegs) {
        const int color = beadFiles::colorIndex(_colorList, peg.Color);
        if (color < 0) {
            engine::logError("Bead colour \"" + peg.Color + "\" is not in the colour list, in " +
                             level.PointsFile->name());
        }
        _boardPositions.emplace_back(peg.Uv, color);
        _worldPositions.push_back(shifted + peg.Uv * h);
        _beads.emplace_back();
        if (!_hasGuide || color < 0) continue;

        const auto guide = bead_pool.GetObject<Bead>();
        if (!guide) continue;
        guide->transform().setParent(nullptr);
        guide->transform().setPosition({_worldPositions.back(), 0});
        guide->show(_beadTypes[color].Outline);
        if (guide->Sprite()) guide->Sprite()->setScale(boardBeadScale);
        guide->transform().setParent(HintsRoot);
        guide->spawn();
        const Vector3 local = guide->transform().localPosition();
        guide->transform().setLocalPosition({local.x, local.y, 1});
        guide->transform().setLocalScale({1, 1, 1});
        guide->setReserved(true);
    }
}

int BeadBoard::FindClosest(Vector2 pos) const {
    int best = -1;
    float bestDistance = 0;
    for (int peg = 0; peg < pegCount(); ++peg) {
        const float distance = squared(_worldPositions[peg] - pos);
        if (best < 0 || distance < bestDistance) {
            best = peg;
            bestDistance = distance;
        }
    }
    return best;
}

bool BeadBoard::noPegEmpty() const {
    return std::ranges::all_of(_beads, [](const Handle<Bead>& bead) { return static_cast<bool>(bead); });
}

void BeadBoard::SetBoardFilled(bool t) {
    _isBoardFilled = t;
    BeadIron->sceneObject().setActive(t);
    BeadIron->transform().setLocalPosition(ironRest);
    if (Paper && Paper->sceneObject().activeSelf()) {
        PaperAnimator->DisableWhenDone = true;
        PaperAnimator->Play(playOut, false, 0);
    }
}

// Touches

Vector2 BeadBoard::worldPoint(const quern::inputPointer2& pointer) const {
    const auto camera = WorldCamera ? WorldCamera : gameCamera();
    return camera->screenToWorld({pointer.screenPosition(), 0}).xy();
}

void BeadBoard::keepPointer(quern::inputPointer2& pointer) {
    _dragPointer = &pointer;
    _dragPointerFrame = pointer.assignedFrame();
}

void BeadBoard::forgetPointer() {
    _dragPointer = nullptr;
    _dragPointerFrame = -1;
}

bool BeadBoard::holdsPointer() const {
    return _dragPointer && !_dragPointer->isReleased() && _dragPointer->assignedFrame() == _dragPointerFrame;
}

bool BeadBoard::assignPointer(quern::inputPointer2& pointer) {
    if (_state == State::Gallery) CloseGalleries();
    const Vector2 p = worldPoint(pointer);

    if (_isBoardFilled && BeadIron->AreaDistance(p) < ironReach) {
        if (Paper && !Paper->sceneObject().activeSelf()) {
            PaperAnimator->Stop();
            Paper->sceneObject().setActive(true);
            PaperAnimator->DisableWhenDone = false;
            PaperAnimator->Play(playIn, false, 0);
        }
        keepPointer(pointer);
        setState(State::Ironing);
        return true;
    }
    // Beads are taken only on the board, and one at a time: a second finger leaves the first one's bead alone.
    if (_state != State::Board || _dragBead) return false;
    if (_autoPaint) {
        keepPointer(pointer);
        pointer.setState(PaintingState);
        return true;
    }
    if (Paper && Paper->sceneObject().activeSelf()) return false;

    const int peg = FindClosest(p);
    if (peg < 0 || !_beads[peg] || squared(_worldPositions[peg] - p) >= DragDist * DragDist) return false;

    keepPointer(pointer);
    _dragBead = std::exchange(_beads[peg], nullptr);
    _dragBead->transform().setParent(nullptr);
    const Vector3 at = _dragBead->transform().localPosition();
    _dragBead->transform().setLocalPosition({at.x, at.y, heldZ});
    SetBoardFilled(false);
    return true;
}

void BeadBoard::OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) {
    static constexpr State clickable[] = {State::Menu, State::Board, State::Gallery, State::Ironing, State::Done};
    if (std::ranges::find(clickable, _state) == std::end(clickable)) return;

    const std::string name = sender.Name();
    const auto bounce = [&] { animateButton(transformOf(sender)); };
    if (name == "btn_back") {
        _state == State::Gallery ? CloseGalleries() : BackToMenu();
        bounce();
    } else if (name == "btn_home") {
        if (_state == State::Gallery) return CloseGalleries();
        bounce();
        if (AppHandle) return quitSelf();
        ExitGame();
    } else if (name == "btn_guide") {
        if (_hasGuide) HintsRoot->sceneObject().setActive(!HintsRoot->sceneObject().activeSelf());
        bounce();
    } else if (name.size() == 6 && name.starts_with("btn_0") && name[5] >= '1' && name[5] <= '6') {
        if (_state == State::Gallery) return;
        const int board = name[5] - '1';
        if (board < std::ssize(Levels)) LoadBoard(board);
        bounce();
    } else if (name == "btn_gallery") {
        OpenGallery();
        bounce();
    } else if (name == "AutoOff") {
        _autoPaint = !_autoPaint;
        if (AutoPaintOn) AutoPaintOn->setActive(_autoPaint);
        bounce();
    } else if (_state == State::Gallery) {
        CloseGalleries();  // The wall takes the press, so that the buttons under it do not.
    } else {
        clickColor(sender, pointer);
    }
}

void BeadBoard::clickColor(quern::iGuiClickable& sender, quern::worldPointer pointer) {
    engine::SceneObject& object = transformOf(sender)->sceneObject();
    const auto button = object.getComponentInChildren<Bead>(true);
    if (!button) return;
    _autoBeadType = button->BeadType;
    if (const auto color = object.getComponent<ColorAttachement>(); color && BrushTip) BrushTip->setTint(color->Color);
    // A colour takes a bead only on the board, and only while no other is held.
    if (_state != State::Board || _dragBead || !pointer.pointer) return;
    keepPointer(*pointer.pointer);
    if (_autoPaint) return;  // The held finger paints as soon as it moves over pegs.

    _dragBead = takeBead(_autoBeadType, {worldPoint(*pointer.pointer), heldZ});
    if (_dragBead) _dragBead->spawn();
}

Handle<Bead> BeadBoard::takeBead(const BeadType& type, Vector3 position) {
    const auto bead = bead_pool.GetObject<Bead>();
    if (!bead) return nullptr;
    bead->BeadType = type;
    bead->OnNormal();
    if (bead->Sprite()) bead->Sprite()->setScale(boardBeadScale);
    bead->transform().setParent(nullptr);
    bead->transform().setPosition(position);
    return bead;
}

void BeadBoard::putOnPeg(int peg, const Handle<Bead>& bead) {
    _beads[peg] = bead;
    if (std::ranges::find(_placedBeads, bead) == _placedBeads.end()) _placedBeads.push_back(bead);
}

// Each frame

void BeadBoard::onFrame() {
    miniGame::onFrame();
    if (_quiting && !AppHandle) {
        const auto menu = ToddlerContentMenu::singleton;
        if (menu && !menu->Fader->IsPlaying()) return quitGame();
    }

    switch (_state) {
        case State::BackToMenu:
            if (playing(UiAniamtors)) break;
            RemoveBeads();
            UiRoot->setActive(false);
            setState(State::Menu);
            break;
        case State::ToBoard:
            if (!playing(UiAniamtors)) setState(State::Board);
            break;
        case State::Board: _autoPaint ? paint() : dragBead(); break;
        case State::FromGalleryToMenu:
            if (GalleryAnimator->IsPlaying()) break;
            RemoveBeads();
            setState(State::Menu);
            break;
        case State::ToGallery:
            if (!GalleryAnimator->IsPlaying()) setState(State::Gallery);
            break;
        case State::FromGameToGallery:
            if (UiAniamtors.empty() || !UiAniamtors.front()->IsPlaying()) OpenGallery();
            break;
        case State::Ironing:
            if (_dragPointer) DragIron();
            break;
        case State::ToDone: ironLeaves(); break;
        case State::Done: waitDone(); break;
        default: break;
    }
}

bool BeadBoard::playing(const std::vector<Handle<quern::easeAnimator2>>& animators) const {
    return std::ranges::any_of(animators, [](const auto& animator) { return animator && animator->IsPlaying(); });
}

void BeadBoard::paint() {
    if (!holdsPointer()) return;
    const Vector2 p = worldPoint(*_dragPointer);
    const int peg = FindClosest(p);
    if (peg < 0 || squared(_worldPositions[peg] - p) >= PaintDist * PaintDist) return;

    if (const Handle<Bead>& bead = _beads[peg]) {
        if (bead->shows(_autoBeadType.Normal)) return;
        bead->BeadType = _autoBeadType;
        bead->OnNormal();
    } else {
        const auto placed = takeBead(_autoBeadType, {_worldPositions[peg], -1});
        if (!placed) return;
        placed->transform().setParent(BeadsRoot);
        placed->transform().setLocalScale({1, 1, 1});
        placed->spawn();
        putOnPeg(peg, placed);
        if (noPegEmpty()) {
            SetBoardFilled(true);
            forgetPointer();
        }
    }
    PlaceSfx.play();
}

void BeadBoard::dragBead() {
    if (!_dragBead) return;
    if (holdsPointer()) {
        _dragBead->transform().setPosition({worldPoint(*_dragPointer), heldZ});
        return;
    }
    const Handle<Bead> dropped = std::exchange(_dragBead, nullptr);
    forgetPointer();
    const Vector2 at = dropped->transform().position().xy();
    const int peg = FindClosest(at);
    if (peg < 0 || squared(_worldPositions[peg] - at) >= SnapDist * SnapDist) return dropped->deSpawn();

    if (const Handle<Bead>& bead = _beads[peg]) {
        bead->BeadType = dropped->BeadType;
        bead->OnNormal();
        dropped->deSpawn();
    } else {
        dropped->transform().setPosition({_worldPositions[peg], 0});
        putOnPeg(peg, dropped);
        dropped->transform().setParent(BeadsRoot);
        if (noPegEmpty()) SetBoardFilled(true);
    }
    PlaceSfx.play();
}

void BeadBoard::DragIron() {
    if (!holdsPointer()) return forgetPointer();
    BeadIron->transform().setPosition({worldPoint(*_dragPointer), ironZ});

    int ironed = 0;
    for (const Handle<Bead>& bead : _beads) {
        if (!bead) continue;
        if (BeadIron->PointInArea(bead->transform().position().xy())) {
            bead->OnIroned();
            ++ironed;
        } else if (bead->shows(bead->BeadType.Filled)) {
            ++ironed;
        }
    }
    if (ironed != pegCount() || pegCount() == 0) return;

    if (PaperAnimator) {
        PaperAnimator->DisableWhenDone = true;
        PaperAnimator->Play(playOut, false, 0);
    }
    forgetPointer();
    if (!SaveToGallery()) onSaveFailed();
    setState(State::ToDone);
    _isBoardFilled = false;  // The iron stays shown while it leaves.
}

void BeadBoard::onSaveFailed() {
    // The iron finished the picture, so it is what shakes. The picture still goes to the gallery, and the store keeps
    // trying to write it.
    failedSave::show(BeadIron->sceneObject());
}

void BeadBoard::ironLeaves() {
    if (!StarScoreScreen::singleton) {
        BackToMenu();
        setState(State::FromGameToGallery);
        return;
    }
    if (failedSave::shakes(BeadIron->sceneObject())) return;
    const float dt = quern::rtime::smoothDelta;
    _ironVel = std::max(_ironVel, ironStartSpeed) + ironAcceleration * dt;
    for (int i = 0; i < 3; ++i) _ironVel += _ironVel * dt;
    BeadIron->transform().setLocalPosition(BeadIron->transform().localPosition() + ironDirection * (dt * _ironVel));
    if (BeadIron->transform().localPosition().lengthSquared() <= ironFlight * ironFlight) return;

    _ironVel = 0;
    _lastWinColorCount = ColorCount();
    if (_lastWinColorCount > 1) {
        StarScoreScreen::singleton->Show(winStars);
        _showedBank = true;
        _doneTimer = waitAfterStars;
    } else {
        _doneTimer = waitWithoutStars;
    }
    setState(State::Done);
}

void BeadBoard::waitDone() {
    const auto bank = StarScoreScreen::singleton;
    if (_lastWinColorCount <= 1 || (bank && bank->IsDone()) || !bank) _doneTimer -= quern::rtime::realDelta;
    if (_doneTimer > 0) return;
    BackToMenu();
    setState(State::FromGameToGallery);
}

void BeadBoard::hideOwnBank() {
    if (!std::exchange(_showedBank, false)) return;
    if (const auto bank = StarScoreScreen::singleton; bank && bank->active()) bank->Hide();
}

void BeadBoard::setState(State state) {
    if (_state == State::Done && state != State::Done) hideOwnBank();
    _state = state;
}

int BeadBoard::ColorCount() const {
    std::set<int> colors;
    for (const Handle<Bead>& bead : _beads) {
        if (bead) colors.insert(bead->BeadType.ColorIndex);
    }
    return static_cast<int>(colors.size());
}

void BeadBoard::RemoveBeads() {
    bead_pool.DespawnAndUnReserveAll();
    std::ranges::fill(_beads, nullptr);
    _placedBeads.clear();
    _dragBead = nullptr;
}

void BeadBoard::BackToMenu() {
    BeadIron->sceneObject().setActive(false);
    if (Paper) Paper->sceneObject().setActive(false);
    HintsRoot->sceneObject().setActive(false);
    _isBoardFilled = false;
    forgetPointer();
    setState(State::BackToMenu);
    for (const auto& animator : SplashAnimators) animator->Play(playOut, false, controlsDelay);
    for (const auto& animator : UiAniamtors) animator->Play(playOut, false, 0);
}

void BeadBoard::DebugFillAll() {
    if (_beadTypes.empty()) return;
    for (int peg = 0; peg < pegCount(); ++peg) {
        if (_beads[peg]) continue;
        const BeadType& type = _beadTypes[engine::Random::range(0, static_cast<int>(_beadTypes.size()))];
        const auto bead = takeBead(type, {_worldPositions[peg], 0});
        if (!bead) continue;
        bead->transform().setLocalScale({1, 1, 1});
        bead->transform().setParent(BeadsRoot);
        bead->spawn();
        putOnPeg(peg, bead);
    }
    SetBoardFilled(true);
}

// The gallery

void BeadBoard::OpenGallery() {
    if (GalleryBackBtn) GalleryBackBtn->sceneObject().setActive(true);
    if (GalleryBtn) GalleryBtn->sceneObject().setActive(false);
    LoadGalleries();
    GalleryRoot->sceneObject().setActive(true);
    GalleryAnimator->Play(playIn, false, 0);
    setState(State::ToGallery);
}

void BeadBoard::CloseGalleries() {
    if (GalleryBackBtn) GalleryBackBtn->sceneObject().setActive(false);
    if (GalleryBtn) GalleryBtn->sceneObject().setActive(true);
    setState(State::FromGalleryToMenu);
    GalleryAnimator->Play(playOut, false, 0);
}

void BeadBoard::LoadGalleries() {
    // One picture at each anchor: a count stored beyond them, or below zero, shows no more and no less.
    const int shown = beadFiles::storedCount(static_cast<int>(GalleryAnchors.size()));
    for (int i = 0; i < shown; ++i) {
        LoadGalleryItem(GalleryAnchors[i], engine::Preferences::getString(beadFiles::recordKey(i)));
    }
}

void BeadBoard::LoadGalleryItem(const Handle<engine::Transform>& root, const std::string& data) {
    for (const beadFiles::galleryBead& stored : beadFiles::readRecord(data)) {
        const auto bead = bead_pool.GetObject<Bead>();
        if (!bead) return;
        // An unknown look leaves the one the bead had; only a bead that never had one keeps its scale.
        if (const auto& picture = bead->Sprite()) {
            picture->setType(stored.Sprite);
            if (picture->spriteType()) picture->setScale({1, 1});
        }
        bead->transform().setParent(root, false);
        bead->transform().setLocalPosition(stored.Pos);
        bead->transform().setLocalScale({1, 1, 1});
        bead->spawn();
        bead->setReserved(true);
    }
}

bool BeadBoard::SaveToGallery() {
    std::vector<beadFiles::galleryBead> record;
    record.reserve(_beads.size());
    const Vector2 centre = transform().position().xy();
    for (const Handle<Bead>& bead : _beads) {
        if (!bead || !bead->Sprite() || !bead->Sprite()->spriteType()) continue;
        record.push_back({bead->Sprite()->spriteType()->name() + std::string(beadFiles::smallSuffix),
                          {bead->transform().position().xy() - centre, 0}});
    }
    if (!beadFiles::storeRecord(beadFiles::writeRecord(record), static_cast<int>(GalleryAnchors.size()))) return false;
    if (engine::Preferences::flush()) return true;
    const auto store = engine::Application::dataFolder() / "preferences.db";
    engine::logError(fmt::format("Could not save the bead picture {} in {}", beadFiles::recordKey(0), store.string()));
    return false;
}

// Beads and the iron

void Bead::describe(engine::TypeBuilder<Bead>& type) {
    type.base<quern::pooledObject>();
}

void Bead::cacheComponents() {
    pooledObject::cacheComponents();
    _sprite = sceneObject().getComponent<quern::sprite>();
}

void Bead::deSpawn() {
    pooledObject::deSpawn();
    transform().setParent(nullptr);
    transform().setLocalPosition({0, 0, 0});
    setReserved(false);
}

void Bead::show(const Handle<quern::spriteType>& look) {
    if (_sprite && look) _sprite->setType(look);
}

bool Bead::shows(const Handle<quern::spriteType>& look) const {
    return _sprite && look && _sprite->spriteType() == look;
}

void Bead::OnNormal() {
    show(BeadType.Normal);
}

void Bead::OnIroned() {
    show(BeadType.Filled);
}

void BeadIron::describe(engine::TypeBuilder<BeadIron>& type) {
    type.field("Sprite", &BeadIron::Sprite).field("AreaInset", &BeadIron::AreaInset);
}

bool BeadIron::PointInArea(Vector2 point) const {
    quern::aabb2 area = Sprite->getBounds2();
    area.expand(-AreaInset);
    return area.contains(point);
}

float BeadIron::AreaDistance(Vector2 point) const {
    quern::aabb2 area = Sprite->getBounds2();
    area.expand(-AreaInset);
    return area.getDistance(point);
}

}  // namespace tovemark
