/*
 * Runs the touch controls of the city builder: the carousel, the buttons, the side panel and the
 * exit. The controls build nothing themselves: a button or a drag writes a request into the shared
 * CityBuildScript, either a piece's size and ID with wantTobuild or a vehicle's ID with DeployCar.
 * placing() reads that board's state back, so a new request is refused while a piece is in hand.
 * DragScript turns finger movement into MenuScript's SpinSpeed, and MenuScript's frame slides and
 * wraps the items; a rest or a pull ends in CityButton::ActiveBuild instead. The slot markers from
 * MenuScript::onFirstFrame must exist before items can be placed or wrapped.
 */
#include "games/garage/city/city_menu.h"

#include <algorithm>
#include <cmath>

#include "app/components/app_utils.h"
#include "app/components/failed_save.h"
#include "app/hubs/movie_app.h"
#include "app/hubs/screen_fader.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "games/garage/city/city_build_script.h"
#include "quern/localization/language_database.h"

namespace tovemark::CityBuilder {

using engine::Input;
using engine::Time;
using engine::Vector3;

namespace {

constexpr float zoomInSize = 4;
constexpr float zoomOutSize = 11;
constexpr float bounceRate = 4;
constexpr float failedShake = 0.2f;  ///< The widest swing of a refused save: a quarter of a button.
constexpr float bounceTop = 1.6f;
constexpr float controlDepth = 502.1f;
// SpinSpeed lost per second, so a spin at maxSpin, 1.5, coasts for six seconds before it stops.
constexpr float spinDecay = 0.25f;
// movmentFloat gained per second: a step that MoveList starts at 0 is over after a third of a
// second.
constexpr float stepRate = 3;
// Bounds what CheckMove writes; MenuScript::onFrame narrows it to maxSpin, 1.5, before it moves
// the items.
constexpr float barSpinLimit = 5;

// Gives null both for an unset object and for one without the script, so callers need a single
// test.
Handle<CityBuildScript> boardOf(const Handle<SceneObject>& object) {
    return object ? object->getComponent<CityBuildScript>() : nullptr;
}

/// Whether the board is placing a piece or holds one lifted, so that the menu can start nothing.
bool placing(const CityBuildScript& board) {
    return board.Building || board.wantTobuild || board.movingObject;
}

// Searches depth first: the object's own mesh wins, then the whole subtree of an earlier child
// before the next child. Null means that the tree holds no mesh.
Handle<engine::MeshRenderer> firstMesh(engine::Transform& transform) {
    if (const auto mesh = transform.sceneObject().getComponent<engine::MeshRenderer>()) return mesh;
    for (int i = 0; i < transform.childCount(); ++i) {
        if (const auto mesh = firstMesh(transform.child(i))) return mesh;
    }
    return nullptr;
}

}  // namespace

// ---- CityButton ----

void CityButton::describe(engine::TypeBuilder<CityButton>& type) {
    // The bound names are strings of their own, so renaming a member leaves its bound name as it
    // was. Running state such as Scale, CurrentAlpha and _madeSprites is not bound.
    type.field("CityObject", &CityButton::CityObject)
        .field("MenuObject", &CityButton::MenuObject)
        .field("SelectApice", &CityButton::SelectApice)
        .field("ButtonID", &CityButton::ButtonID)
        .field("SizeX", &CityButton::SizeX)
        .field("SizeY", &CityButton::SizeY)
        .field("CarPice", &CityButton::CarPice)
        .field("CarID", &CityButton::CarID)
        .field("ShortCut", &CityButton::ShortCut)
        .field("ShortCutID", &CityButton::ShortCutID)
        .field("ClearAll", &CityButton::ClearAll)
        .field("MainText", &CityButton::MainText)
        .field("YesText", &CityButton::YesText)
        .field("NoText", &CityButton::NoText)
        .field("AskWindow", &CityButton::AskWindow)
        .field("Yes", &CityButton::Yes)
        .field("No", &CityButton::No)
        .field("Slider", &CityButton::Slider)
        .field("Open", &CityButton::Open)
        .field("ZoomIn", &CityButton::ZoomIn)
        .field("ZoomOut", &CityButton::ZoomOut)
        .field("ZoomInSprite", &CityButton::ZoomInSprite)
        .field("ZoomOutSprite", &CityButton::ZoomOutSprite)
        .field("InAsset", &CityButton::InAsset)
        .field("OutAsset", &CityButton::OutAsset)
        .field("Save", &CityButton::Save)
        .field("PartObj", &CityButton::PartObj)
        .field("End", &CityButton::End)
        .field("Pawn", &CityButton::Pawn)
        .field("VisblePawn", &CityButton::VisblePawn)
        .field("IsMenu", &CityButton::IsMenu)
        .field("BlackQuad", &CityButton::BlackQuad)
        .field("ScaleTImmer", &CityButton::ScaleTImmer);
}

Handle<CityBuildScript> CityButton::board() const {
    return boardOf(CityObject);
}

Handle<MenuScript> CityButton::menu() const {
    return MenuObject ? MenuObject->getComponent<MenuScript>() : nullptr;
}

// A missing board counts as busy, which is what lets ActiveCar and ActiveBuild use board() without
// a null test after this one.
bool CityButton::boardBusy() const {
    const auto city = board();
    return !city || placing(*city);
}

void CityButton::showFace(const Handle<engine::Sprite>& face) {
    if (const auto sprite = sceneObject().getComponent<engine::SpriteRenderer>(); sprite && face)
        sprite->setSprite(face);
}

void CityButton::onFirstFrame() {
    if (BlackQuad) {
        if (const auto mesh = BlackQuad->getComponent<engine::MeshRenderer>()) mesh->material()->setColor({0, 0, 0, 0});
    }
    const auto face = [this](const Handle<engine::TextAsset>& bytes) -> Handle<engine::Sprite> {
        const auto texture = appUtils::decodeTexture(bytes, engine::TextureFormat::Rgba32);
        // A failed decode leaves the sprite null, and showFace then keeps the picture that the
        // button already has.
        if (!texture) return nullptr;
        const auto sprite =
            engine::create<engine::Sprite>(texture, engine::Rect{1, 1, 125, 125}, engine::Vector2{0.5f, 0.5f});
        // Only sprites made here are recorded, because onDestroy destroys the listed ones together
        // with their textures; a sprite assigned from outside must not end up in this list.
        _madeSprites.push_back(sprite);
        return sprite;
    };
    // An assigned sprite takes precedence, and the bytes are decoded only when there is none.
    if (!ZoomInSprite && InAsset) ZoomInSprite = face(InAsset);
    if (!ZoomOutSprite && OutAsset) {
        ZoomOutSprite = face(OutAsset);
        showFace(ZoomOutSprite);
    }
}

void CityButton::onDestroy() {
    for (const auto& sprite : _madeSprites) {
        if (!sprite) continue;
        // The texture is reached through its sprite, so it has to go first.
        engine::destroy(sprite->texture());
        engine::destroy(sprite);
    }
}

void CityButton::onFrame() {
    const float dt = Time::delta();
    // The bounce grows to just past 1.6, shrinks until it passes 1.2, then settles at
    // restingScale, 1.3. ScaleTImmer stays slightly below 1.2 afterwards, which keeps the second
    // branch idle and makes the next bounce start from there instead of from 0.
    if (Scale) {
        ScaleTImmer += bounceRate * dt;
        transform().setLocalScale({ScaleTImmer, ScaleTImmer, 1});
        if (ScaleTImmer > bounceTop) Scale = false;
    } else if (ScaleTImmer > 1.2f) {
        ScaleTImmer -= bounceRate * dt;
        transform().setLocalScale({ScaleTImmer, ScaleTImmer, 1});
        if (ScaleTImmer < 1.2f) transform().setLocalScale({restingScale, restingScale, 1});
    }
    // Tried again on later frames until a mesh turns up; CurrentAlpha then becomes 1 and ends the
    // search.
    if ((SelectApice || CarPice) && CurrentAlpha != 1) {
        if (const auto mesh = firstMesh(transform())) {
            mesh->material()->setNumber("_Alpha", 1);
            CurrentAlpha = 1;
        }
    }
}

// The flags are tested one after another, so one press can do several actions in this order. Two
// pairs exclude each other: CarPice wins over SelectApice, and ZoomIn over ZoomOut. The board may
// be missing, hence the tests on city.
void CityButton::onColliderPress() {
    const auto city = board();
    if (ShortCut) {
        if (city) city->pawn = false;
        if (const auto carousel = menu()) carousel->ShortCutFunction(ShortCutID);
        if (city) city->playClickSound();
    }
    if (CarPice) {
        if (city) city->pawn = false;
        ActiveCar();
    } else if (SelectApice) {
        if (city) city->pawn = false;
        if (!boardBusy()) ActiveBuild(false);
    }
    if (ClearAll) {
        // The language is read at the press, so the dialog follows a language change made since
        // the scene loaded. This press only opens the question; the button with Yes set does the
        // clearing.
        const bool swedish = quern::languageDatabase::CurrentLanguage() == quern::SystemLanguageExtended::Swedish;
        if (MainText) MainText->setText(swedish ? "Återställ spelplanen?" : "Reset the game board?");
        if (YesText) YesText->setText(swedish ? "Ja" : "Yes");
        if (NoText) NoText->setText(swedish ? "Nej" : "No");
        if (AskWindow) AskWindow->setActive(true);
    }
    // Yes and No sit directly under the dialog's object: hiding the parent closes the whole
    // question.
    if (Yes) {
        if (const auto dialog = transform().parent()) dialog->sceneObject().setActive(false);
        if (city) {
            city->playClickSound();
            city->pawn = false;
            city->ClearAll();
        }
    }
    if (No) {
        if (const auto dialog = transform().parent()) dialog->sceneObject().setActive(false);
    }
    if (Slider && city) {
        city->playClickSound();
        // Always an opening press, as the panel's own tap gives: the board toggles the panel.
        city->PuschedSlider(true);
        Open = !Open;
    }
    // The two flags swap on each press, so one button alternates between both zooms. The else
    // matters: this branch sets ZoomOut, and a separate test below would zoom straight back out in
    // the same press.
    if (ZoomIn) {
        if (city) {
            city->playClickSound();
            city->Zoom(zoomInSize);
        }
        showFace(ZoomOutSprite);
        ZoomIn = false;
        ZoomOut = true;
    } else if (ZoomOut) {
        if (city) {
            city->playClickSound();
            city->Zoom(zoomOutSize);
        }
        showFace(ZoomInSprite);
        ZoomOut = false;
        ZoomIn = true;
    }
    // A city that the disk refused shakes the button that saved it; the way out still leads out.
    const auto saved = [&] {
        if (city->Save()) return;
        failedSave::show(sceneObject(), failedShake);
    };
    if (Save && city) {
        city->playClickSound();
        saved();
        if (PartObj) PartObj->setActive(false);
    }
    // Only a running movieApp is left from here. Without one this press just saves, and
    // CityLeaveButton loads the next scene.
    if (End && city) {
        city->playClickSound();
        saved();
        if (movieApp::singleton) movieApp::singleton->quitCurrentGame(true);
    }
    if (Pawn && city) {
        city->playClickSound();
        city->pawn = !city->pawn;
    }
    // Stands last, so a button that has Pawn set as well flips the board's pawn flag before it
    // hides itself.
    if (VisblePawn) sceneObject().setActive(false);
}

void CityButton::ActiveCar() {
    // Set before the busy test, so OnMenu becomes true even when the request is then refused.
    if (IsMenu) OnMenu = true;
    if (boardBusy()) return;
    const auto city = board();
    Scale = true;
    city->DeployCar = true;
    city->CarID = CarID;
    if (city->MainCamera) CityBuildScript::PlayAudioClipParent3D(city->ButtonSound, city->MainCamera->transform(), 1);
    city->pawn = false;
}

void CityButton::ActiveBuild(bool) {
    if (IsMenu) OnMenu = true;
    if (boardBusy()) return;
    const auto city = board();
    Scale = true;
    if (const auto carousel = menu()) carousel->OnMenu = true;
    city->SizeX = SizeX;
    city->SizeY = SizeY;
    city->CurrentID = ButtonID;
    // From here on boardBusy() is true until the board drops the flag. A press that has started a
    // piece therefore keeps DragScript from starting a second one in the same drag.
    city->wantTobuild = true;
    if (city->MainCamera) CityBuildScript::PlayAudioClipParent3D(city->ButtonSound, city->MainCamera->transform(), 1);
    city->pawn = false;
}

// ---- MenuScript ----

void MenuScript::describe(engine::TypeBuilder<MenuScript>& type) {
    // Positions and DistanceX are left out because onFirstFrame works them out from the screen.
    type.field("ItemList2Test", &MenuScript::ItemList2Test)
        .field("ShortCutList", &MenuScript::ShortCutList)
        .field("SpinUntillFindingShortcut", &MenuScript::SpinUntillFindingShortcut)
        .field("SpinSpeed", &MenuScript::SpinSpeed)
        .field("BarObj", &MenuScript::BarObj)
        .field("GameObj", &MenuScript::GameObj)
        .field("GUICamera", &MenuScript::GUICamera);
}

Handle<CityBuildScript> MenuScript::board() const {
    return boardOf(GameObj);
}

// An index out of range or an empty entry is skipped silently, so callers may pass slots that a
// short list or a missing camera never filled.
void MenuScript::place(std::size_t item, std::size_t slot) {
    if (item < ItemList2Test.size() && slot < Positions.size() && ItemList2Test[item] && Positions[slot])
        ItemList2Test[item]->transform().setPosition(Positions[slot]->transform().position());
}

void MenuScript::onFirstFrame() {
    if (!GUICamera) return;
    const float W = static_cast<float>(engine::Screen::width());
    const float H = static_cast<float>(engine::Screen::height());
    if (BarObj) {
        // World width that the camera shows: an orthographic size of 5 on a 1024 by 768 screen
        // gives 2 * 5 / 768 * 1024 = 13.33, and the bar's x scale becomes 13.33 * 100 / 1024 =
        // 1.30.
        const float visibleWidth = 2 * GUICamera->orthographicSize() / H * W;
        const Vector3 scale = BarObj->transform().localScale();
        BarObj->transform().setLocalScale({visibleWidth * 100 / 1024, scale.y, 0.1f});
    }
    const float g = GUICamera->screenToWorld({W / 2, 0, controlDepth}).y;
    float m = 0;
    if (const auto city = board(); city && city->Recycle) {
        // Extents are half sizes, so m is the full height of the recycle object's collider. It
        // stays 0 without one.
        if (const auto collider = city->Recycle->getComponent<engine::Collider>()) m = collider->bounds().extents.y * 2;
    }
    Positions.clear();
    for (int i = 0; i < slots; ++i) {
        // Slots 1 to 6 are 0.14 of the screen width apart: on a width of 1000 they lie at 80, 220,
        // 360, 500, 640 and 780. Slots 0 and 7 are the parking places, at 50 and 1450.
        const float x = i == 0 ? 0.05f * W : i == slots - 1 ? 1.45f * W : (-0.06f + 0.14f * static_cast<float>(i)) * W;
        const auto marker = SceneObject::create("Slot" + std::to_string(i), transform().parent().get());
        Vector3 at = GUICamera->screenToWorld({x, 0, slotDepth});
        // The parked slots end up 5 + 0.3 * m lower than the six visible ones.
        at.y += (i == 0 || i == slots - 1) ? g - 5 : g + 0.3f * m;
        marker->transform().setPosition(at);
        Positions.push_back(marker);
    }
    // The spacing of neighbouring visible slots in world units, which onFrame and MoveList use to
    // wrap items.
    DistanceX = Positions[2]->transform().position().x - Positions[1]->transform().position().x;
    // Items beyond the eighth all wait stacked on the last slot.
    for (std::size_t k = 0; k < ItemList2Test.size(); ++k) place(k, std::min<std::size_t>(k, slots - 1));
}

void MenuScript::onFrame() {
    const float dt = Time::delta();
    SpinSpeed = std::clamp(SpinSpeed, -maxSpin, maxSpin);
    // DragScript refills SaveTimmer with 0.08 on its drag calls, so SaveBool outlasts the step
    // while a finger is still dragging.
    SaveTimmer -= dt;
    // One step brings movmentFloat to 1 and no further, so the step is over at 1.
    if (SaveTimmer <= 0 && movmentFloat >= 1) SaveBool = false;
    // Only the six visible items slide; the parked ones stay put until MoveList brings them in.
    for (std::size_t k = 1; k <= 6 && k < ItemList2Test.size(); ++k) {
        if (!ItemList2Test[k]) continue;
        auto& item = ItemList2Test[k]->transform();
        item.setPosition(item.position() + Vector3{SpinSpeed * SpinMultiplier * dt, 0, 0});
    }
    // The target is compared by name with the item in the first visible place, and the spin stops
    // there.
    if (SpinUntillFindingShortcut && ShortCutID >= 0 && ShortCutID < std::ssize(ShortCutList) &&
        ItemList2Test.size() > 1 && ItemList2Test[1] && ShortCutList[static_cast<std::size_t>(ShortCutID)] &&
        ItemList2Test[1]->name() == ShortCutList[static_cast<std::size_t>(ShortCutID)]->name()) {
        SpinSpeed = 0;
        SpinUntillFindingShortcut = false;
    }
    // A long frame carries the items past several slots, and the speed may have turned or stopped since: the
    // carousel steps against the end that overran, until both ends are back in range.
    if (ItemList2Test.size() > 7 && Positions.size() == slots) {
        const auto x = [&](std::size_t k) { return ItemList2Test[k] ? ItemList2Test[k]->transform().position().x : 0; };
        // With a spacing of 2 and slot 1 at x 0, the ends are -2 and 10. If item 1 has drifted to
        // -2.5, one MoveList(false) makes its neighbour at -0.5 the new item 1 and puts the new
        // item 6 at 9.5, so both are in range again.
        const float leftEnd = Positions[1]->transform().position().x - DistanceX;
        const float rightEnd = Positions[6]->transform().position().x;
        // The item count caps the steps, so the loop ends even if the positions never come into
        // range.
        for (std::size_t steps = 0; steps < ItemList2Test.size() && ItemList2Test[1] && ItemList2Test[6]; ++steps) {
            if (x(1) < leftEnd) {
                MoveList(false);
            } else if (x(6) > rightEnd) {
                MoveList(true);
            } else {
                break;
            }
        }
    }
    if (!Input::isMouseHeld(1)) {
        // Friction works against the direction of travel. A step that would cross zero stops the
        // spin: 0.003 less 0.005 gives -0.002, the sign differs, and the speed becomes 0 instead
        // of jittering around it.
        const float decayed = SpinSpeed - std::copysign(spinDecay * dt, SpinSpeed);
        SpinSpeed = (decayed > 0) != (SpinSpeed > 0) || SpinSpeed == 0 ? 0 : decayed;
    } else {
        SpinSpeed = std::clamp(SpinSpeed, -maxSpin, maxSpin);
    }
    movmentFloat = std::min(1.0f, movmentFloat + stepRate * dt);
    if (movmentFloat >= 1) MoveDone = true;
    // OnMenu, which ActiveBuild sets, is dropped only once the last step is over and no recent
    // drag holds SaveBool.
    if (!SaveBool && MoveDone) OnMenu = false;
}

void MenuScript::MoveList(bool MoveRigth) {
    SaveBool = true;
    MoveDone = false;
    movmentFloat = 0;
    // The indices below reach item 7 and slot 7, so shorter lists only restart the step's timing.
    if (ItemList2Test.size() < 8 || Positions.size() < slots) return;
    auto& items = ItemList2Test;
    const auto at = [&](std::size_t k) { return items[k] ? items[k]->transform().position() : Vector3::zero(); };
    if (MoveRigth) {
        // The last item comes to the front, the item parked at 0 becomes visible item 1, and
        // visible item 6 moves to 7 and is parked.
        std::rotate(items.rbegin(), items.rbegin() + 1, items.rend());
        place(0, 0);
        // Placed relative to its neighbour, not on slot 1: the row is usually between slots, and
        // snapping would leave an uneven gap.
        if (items[1]) items[1]->transform().setPosition(at(2) - Vector3{DistanceX, 0, 0});
        place(7, 7);
        place(items.size() - 1, 7);
    } else {
        // The mirror case: item 1 is parked at the front, the old front item goes to the back of
        // the list, and the first waiting item enters as item 6.
        std::rotate(items.begin(), items.begin() + 1, items.end());
        place(0, 0);
        if (items[6]) items[6]->transform().setPosition(at(5) + Vector3{DistanceX, 0, 0});
        place(items.size() - 1, 7);
    }
}

void MenuScript::ShortCutFunction(int ID) {
    // Shortcuts come from the scene: one without a target, or whose target is no item, does nothing.
    if (ID < 0 || ID >= std::ssize(ShortCutList) || !ShortCutList[static_cast<std::size_t>(ID)]) return;
    const std::string target = ShortCutList[static_cast<std::size_t>(ID)]->name();
    const auto found = std::find_if(ItemList2Test.begin(), ItemList2Test.end(),
                                    [&](const Handle<SceneObject>& item) { return item && item->name() == target; });
    if (found == ItemList2Test.end()) return;
    ShortCutID = ID;
    // Everything is parked first, because an item that was visible may fall outside the first
    // eight after the rotation and would otherwise stay on screen.
    for (std::size_t k = 0; k < ItemList2Test.size(); ++k) place(k, slots - 1);
    // A rotation keeps the items' cyclic order, so spinning on from here still meets them in their
    // usual sequence.
    std::rotate(ItemList2Test.begin(), found, ItemList2Test.end());
    for (std::size_t k = 0; k < slots && k < ItemList2Test.size(); ++k) place(k, k);
    SpinSpeed = 0;
}

void MenuScript::CheckMove() {
    const auto city = board();
    if (Input::touchCount() == 0 || !GUICamera || (city && (city->Building || city->wantTobuild))) return;
    const engine::Touch touch = Input::touch(0);
    const float now = GUICamera->screenToWorld({touch.position, slotDepth}).x;
    const float before = GUICamera->screenToWorld({touch.position + touch.deltaPosition, slotDepth}).x;
    const float d = now - before;
    MoveRigthbool = touch.deltaPosition.x <= 0;
    // d is the finger's movement with its sign reversed, since before adds the delta; negating d
    // turns it back. A finger that moves 0.4 units to the right gives d = -0.4 and SpinSpeed 0.4,
    // so the items follow it.
    SpinSpeed = d < -barSpinLimit ? barSpinLimit : d > barSpinLimit ? -barSpinLimit : -d;
}

// ---- DragScript ----

void DragScript::describe(engine::TypeBuilder<DragScript>& type) {
    type.field("MenuObject", &DragScript::MenuObject)
        .field("CityObject", &DragScript::CityObject)
        .field("GUICamera", &DragScript::GUICamera)
        .field("SlideBar", &DragScript::SlideBar);
}

void DragScript::onFirstFrame() {
    // The lower bound of 1 keeps a height of zero from dividing by zero.
    dragThresh = 768.0f / static_cast<float>(std::max(1, engine::Screen::height()));
}

void DragScript::onFrame() {
    // Drag calls renew ClearTimmer to half a second. Once it runs out the finger is taken as gone,
    // and rest gathered by an earlier drag cannot count towards the next pick.
    if (ClearTimmer > 0) {
        ClearTimmer -= Time::delta();
    } else {
        StationaryTimmer = 0;
        _unconfirmedRest = 0;
    }
}

bool DragScript::boardFree() const {
    const auto city = boardOf(CityObject);
    return city && !placing(*city);
}

void DragScript::onColliderDrag() {
    const auto carousel = MenuObject ? MenuObject->getComponent<MenuScript>() : nullptr;
    ClearTimmer = 0.5f;
    if (carousel) carousel->SaveTimmer = 0.08f;
    // A long frame catches up on the frames it owes after the first, where nobody has looked at the finger: it only
    // seems to stand still. It has rested there once the next look finds it where it was. The moves of that look are
    // spread over those frames, and a move is news in any of them.
    const bool moved = Input::touchCount() > 0 && Input::touch(0).phase == engine::TouchPhase::Moved;
    if (!Input::isFresh() && !moved) {
        _unconfirmedRest += Time::delta();
        return;
    }
    // Takes over the unconfirmed time and empties it in one go, so it is counted once: three
    // held-back frames of 0.02 and this one give 0.08.
    const float rested = std::exchange(_unconfirmedRest, 0.f) + Time::delta();
    if (SlideBar) {
        if (carousel) carousel->CheckMove();
        return;
    }
    const float t = dragThresh;
    if (Input::touchCount() > 0) {
        const engine::Vector2 d = Input::touch(0).deltaPosition;
        // Too little sideways movement counts as rest, even during a straight vertical pull. With
        // frames of 0.02 the timer reads 0.02, 0.04, 0.06, and the fourth call falls through to
        // the pick at the end.
        if (std::abs(d.x) < 0.8f * t && StationaryTimmer < restBeforePick) {
            StationaryTimmer += rested;
            return;
        }
        if (std::abs(d.x) > 2.5f * t) {
            // A fast swipe over an item spins the carousel, as one over the bar does.
            StationaryTimmer = 0;
            if (carousel) carousel->CheckMove();
            return;
        }
        // Reached before the rest is complete only by a moderate sideways move. With t at 1, a
        // delta of (1.5, 3) is neither rest nor swipe, and its vertical part picks the item at
        // once.
        if (std::abs(d.y) > 0.7f * t && StationaryTimmer < restBeforePick) {
            if (boardFree()) pick();
            return;
        }
    }
    if (StationaryTimmer > restBeforePick && boardFree()) pick();
}

// Looks up the item under the finger instead of using this script's own object, since the carousel
// may have slid since the drag began.
void DragScript::pick() {
    StationaryTimmer = 0;
    const auto carousel = MenuObject ? MenuObject->getComponent<MenuScript>() : nullptr;
    if (!carousel || !GUICamera) return;
    const engine::Vector2 at = Input::touchCount() > 0 ? Input::touch(0).position : Input::mousePosition();
    for (std::size_t k = 1; k <= 6 && k < carousel->ItemList2Test.size(); ++k) {
        const auto& item = carousel->ItemList2Test[k];
        if (!item) continue;
        const auto plate = item->getComponent<engine::SpriteRenderer>();
        if (!plate) continue;
        // The finger is projected at the item's own depth, so that the point and the plate's
        // bounds can be compared in x and y.
        const float depth = item->transform().position().z - GUICamera->transform().position().z;
        const Vector3 point = GUICamera->screenToWorld({at, depth});
        const auto bounds = plate->bounds();
        if (point.x < bounds.min().x || point.x > bounds.max().x || point.y < bounds.min().y ||
            point.y > bounds.max().y)
            continue;
        carousel->SpinSpeed = 0;
        // A vehicle button has chosen its vehicle on the press; placing would build its tile instead.
        if (const auto button = item->getComponent<CityButton>(); button && !button->CarPice)
            button->ActiveBuild(false);
        if (const auto city = boardOf(CityObject)) city->pawn = false;
        return;
    }
}

// ---- SliderScrip ----

void SliderScrip::describe(engine::TypeBuilder<SliderScrip>& type) {
    type.field("GUICamera", &SliderScrip::GUICamera)
        .field("MenuObject", &SliderScrip::MenuObject)
        .field("CityObject", &SliderScrip::CityObject);
}

Handle<CityBuildScript> SliderScrip::board() const {
    return boardOf(CityObject);
}

void SliderScrip::onColliderPress() {
    // A press is ignored while an earlier one is still pending, which keeps one tap from toggling
    // the panel twice.
    if (Check || Drag || Clicked) return;
    if (Input::touchCount() > 0 && Input::touch(0).phase == engine::TouchPhase::Began) Check = true;
    if (const auto city = board()) city->playClickSound();
}

void SliderScrip::onFrame() {
    // The tap counts on release: a lifted finger, or no touch left at all, sets Clicked, and the
    // block at the end of this same frame toggles the panel once.
    if (Check && (Input::touchCount() == 0 || Input::touch(0).isLifted())) {
        Check = false;
        Clicked = true;
        Timmer = 0;
    }
    if (Drag) {
        if (Input::touchCount() == 0 || !GUICamera) {
            Drag = false;
        } else {
            const engine::Touch touch = Input::touch(0);
            const float now = GUICamera->screenToWorld({touch.position, controlDepth}).x;
            const float before = GUICamera->screenToWorld({touch.position - touch.deltaPosition, controlDepth}).x;
            const float edge =
                GUICamera->screenToWorld({static_cast<float>(engine::Screen::width()), 0, controlDepth}).x;
            // The panel's own collider gives its width, or else that of its first child; without
            // either the width stays 0.
            float width = 0;
            if (const auto collider = sceneObject().getComponent<engine::Collider>()) {
                width = collider->bounds().extents.x * 2;
            } else if (transform().childCount() > 0) {
                if (const auto child = transform().child(0).sceneObject().getComponent<engine::Collider>())
                    width = child->bounds().extents.x * 2;
            }
            Vector3 at = transform().position();
            // With the screen's right edge at 8 and a panel 3 wide, a position of 4.5 is raised to
            // 5 before the finger's movement is added.
            if (at.x < edge - width) at.x = edge - width;
            at.x += now - before;
            transform().setPosition(at);
        }
    }
    if (Clicked) {
        if (const auto city = board()) city->PuschedSlider(true);
        Clicked = false;
    }
}

// ---- CitySliderScript ----

void CitySliderScript::describe(engine::TypeBuilder<CitySliderScript>& type) {
    type.field("GameObj", &CitySliderScript::GameObj).field("Rigth", &CitySliderScript::Rigth);
}

void CitySliderScript::onColliderPress() {
    // Acts on the press itself, unlike SliderScrip, which waits for the release.
    if (const auto city = boardOf(GameObj)) city->PuschedSlider(Rigth);
}

// ---- CityLeaveButton ----

void CityLeaveButton::describe(engine::TypeBuilder<CityLeaveButton>& type) {
    type.field("Scene", &CityLeaveButton::Scene);
}

void CityLeaveButton::onColliderPress() {
    // The opposite condition to the End branch in CityButton: with a movieApp that branch quits
    // the game, and without one this loads the scene, so the two never both leave.
    if (!movieApp::singleton) screenFader::loadScene(Scene);
}

}  // namespace tovemark::CityBuilder
