// What the board does each frame: placing, lifting and removing pieces, dropping and lifting vehicles, the ghosts
// and the outline under the finger, the board camera, and the right side panel.

#include <algorithm>
#include <cmath>

#include "app/components/texture_resourced.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "games/garage/city/car_ai.h"
#include "games/garage/city/city_build_script.h"
#include "games/garage/city/city_menu.h"

namespace tovemark::CityBuilder {

using engine::Color;
using engine::Input;
using engine::Time;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

// The idle branch of onFrame puts the ghosts and the outline here, far outside the board, rather
// than deactivating them. The modes then bring them back by position alone, except that VisualQuad
// also has its renderer turned off.
constexpr Vector3 parked{-800, -800, 0};
// Depth of the outline. While a piece is carried, VisualQuad goes to z -1 and the lifted piece to
// z -2, so the three keep separate planes.
constexpr float outlineZ = 0.2f;
constexpr float controlDepth = 502.1f;
constexpr float backInset = 68.0f / 104;  // The kit's back button stands this many of its widths from the edges.
constexpr float ghostDepth = 1.5f;
constexpr int binLayer = 12;
// A piece lifts once the frame times of a still touch add up to this. At 1/60 s a frame the sums
// are 0.017, 0.033 and 0.05, so three frames count up and the fourth lifts.
constexpr float liftAfter = 0.04f;
constexpr float stillBelow = 0.4f;
constexpr float panAbove = 0.25f;  // The lowest quarter of the screen is the menu's.
constexpr float edgeScroll = 0.1f;
// Change of the camera's orthographic size for each unit by which the distance between two fingers
// changes: 50 units further apart make the view 0.5 smaller.
constexpr float pinchRate = 0.01f;
constexpr float boardMiddleX = 15;

// showOutline reads the outline's state back from these line colours, taking red of exactly 1 as
// "refused" and green of exactly 1 as "fits". A new line colour must keep one of the two at 1 and
// the other off it, or the outline stops switching.
const Color validLine{0, 1, 0, 1};
const Color validGrid{0, 0.4f, 0, 0.4f};
const Color invalidLine{1, 0, 0, 1};
const Color invalidNewGrid{0.4f, 0, 0, 0.4f};

Vector2 pointer() {
    return Input::touchCount() > 0 ? Input::touch(0).position : Input::mousePosition();
}

// False when there is no touch at all, so a touch that disappears without a lifted frame does not
// count as a release. The building modes test for a touch count of 0 separately.
bool touchEnded() {
    return Input::touchCount() > 0 && Input::touch(0).isLifted();
}

// Cells are centred on whole coordinates, so an even footprint has its centre on a cell border.
// Size 2 at x = 4 covers 4 and 5, and size 4 covers 3 to 6; both are centred on 4.5. Size 3 covers
// 3 to 5 and stays on 4.
bool halfCellAt(float size) {
    return size == 2 || size == 4;
}

Handle<engine::MeshRenderer> meshOf(const Handle<SceneObject>& object) {
    return object ? object->getComponent<engine::MeshRenderer>() : nullptr;
}

// Switches only the drawing. The object stays active and keeps its place, which is how a lifted
// piece is hidden while the ghost stands in for it.
void setRendererOn(const Handle<SceneObject>& object, bool on) {
    if (const auto mesh = meshOf(object)) mesh->setEnabled(on);
}

void moveTo(const Handle<SceneObject>& object, Vector3 at) {
    if (object) object->transform().setPosition(at);
}

/// The quad that draws a vehicle: its first child's.
Handle<SceneObject> bodyOf(const Handle<SceneObject>& vehicle) {
    if (!vehicle || vehicle->transform().childCount() == 0) return nullptr;
    return &vehicle->transform().child(0).sceneObject();
}

/// Makes sure a template's picture is decoded, so that the ghosts can show it.
void decodeFor(const Handle<SceneObject>& object) {
    // onFrame asks for this every frame, so CreateTexture is called only while the material, its
    // texture or the loader's done flag is missing.
    if (!object) return;
    const auto mesh = meshOf(object);
    const auto loader = object->getComponent<SplashLoader>();
    if (loader &&
        (!mesh || !mesh->sharedMaterial() || !mesh->sharedMaterial()->mainTexture() || !loader->checkdoneBool))
        loader->CreateTexture();
}

// The ghost shares the source's material instead of getting its own, so a change made to that
// material shows on both. A source without a material leaves the ghost with the picture it had.
void takeMaterial(const Handle<SceneObject>& ghost, const Handle<SceneObject>& from) {
    const auto mesh = meshOf(ghost);
    const auto source = meshOf(from);
    if (mesh && source && source->sharedMaterial()) mesh->setSharedMaterial(source->sharedMaterial());
}

}  // namespace

void CityBuildScript::playSound(const Handle<engine::AudioClip>& clip) {
    if (MainCamera) PlayAudioClipParent3D(clip, MainCamera->transform(), 1);
}

Vector3 CityBuildScript::onBoardAt(float z) const {
    if (!MainCamera) return {0, 0, z};
    const Vector3 at = MainCamera->screenToWorld({pointer(), 1});
    return {at.x, at.y, z};
}

bool CityBuildScript::overBin() const {
    return OtherCollision() == binLayer;
}

void CityBuildScript::showAura(bool shown) {
    if (TrashAura) TrashAura->setActive(shown);
}

// The material itself holds the current state, and colours are written only when that state flips.
// The fill is therefore chosen at the moment a fit turns into a refusal; an outline that is
// already red keeps the fill it has, whatever `placingNew` says.
void CityBuildScript::showOutline(bool valid, bool placingNew) {
    const auto mesh = meshOf(ColoredQuad);
    if (!mesh) return;
    const auto& material = mesh->material();
    const Color line = material->color("_LineColor");
    if (valid && line.r == 1) {
        material->setColor("_LineColor", validLine);
        material->setColor("_GridColor", validGrid);
    } else if (!valid && line.g == 1) {
        material->setColor("_LineColor", invalidLine);
        material->setColor("_GridColor", placingNew ? invalidNewGrid : validGrid);
    }
}

// Works in the UI camera's world units: the screen's edges are converted at one depth, and each
// control is set in from them by a share of its own collider's size. Order matters, since the aura
// copies the bin's new position and PawnObje is measured from the back button's.
void CityBuildScript::layOutControls() {
    if (!UICamera) return;
    const float W = static_cast<float>(engine::Screen::width());
    const float H = static_cast<float>(engine::Screen::height());
    const float R = UICamera->screenToWorld({W, H / 2, controlDepth}).x;
    const float L = UICamera->screenToWorld({0, H / 2, controlDepth}).x;
    const float T = UICamera->screenToWorld({W / 2, H, controlDepth}).y;
    const float B = UICamera->screenToWorld({W / 2, 0, controlDepth}).y;
    const float C = UICamera->screenToWorld({W / 2, H / 2, controlDepth}).y;
    // A missing object or collider gives a size of zero, which puts the control's centre right on
    // the edge it is measured from.
    const auto size = [](const Handle<SceneObject>& object) {
        const auto collider = object ? object->getComponent<engine::Collider>() : nullptr;
        return collider ? Vector2{collider->bounds().extents.x * 2, collider->bounds().extents.y * 2} : Vector2{};
    };
    const auto put = [](const Handle<SceneObject>& object, float x, float y) {
        if (object) object->transform().setPosition(object->transform().position().withX(x).withY(y));
    };
    // The back button stands where it does on every other screen, in the top left corner; the zoom button takes
    // the top right one, as far from its edges.
    const float inset = BackButton ? backInset * size(BackButton).y : 0;
    if (BackButton) put(BackButton, L + inset, T - inset);
    if (ZoomButton && BackButton) {
        put(ZoomButton, R - inset, T - inset);
    } else if (ZoomButton) {
        put(ZoomButton, R - 0.55f * size(ZoomButton).x, T - 0.55f * size(ZoomButton).y);
    }
    // The bin's centre is 0.55 widths from the right edge, which leaves a gap of 0.05 widths when
    // the collider is centred on it. At 0.8 heights above the bottom, the gap there is 0.3
    // heights.
    if (Recycle) put(Recycle, R - 0.55f * size(Recycle).x, B + 0.8f * size(Recycle).y);
    if (RigthSideSlide) put(RigthSideSlide, R - 0.09f * size(RigthSideSlide).x, C + 0.25f * size(RigthSideSlide).y);
    if (TrashAura && Recycle) TrashAura->transform().setPosition(Recycle->transform().position());
    if (PawnObje) {
        const float z = Recycle ? Recycle->transform().position().z : PawnObje->transform().position().z;
        const float left = BackButton ? BackButton->transform().position().x + size(BackButton).x / 2 : L;
        PawnObje->transform().setPosition({left + 0.55f * size(PawnObje).x, T - 0.5f * size(PawnObje).y, z});
    }
}

// First the ghosts get their picture, turn and size, then exactly one editing mode runs, then the
// camera and the panel move. The modes read VisualQuad's scale, so the poses must be set before
// them. A mode that starts another does so through the flags and handles tested here, and the new
// mode takes over on the next frame.
void CityBuildScript::onFrame() {
    if (PawnObje) PawnObje->setActive(pawn);
    const int current = static_cast<int>(CurrentID);
    const Handle<SceneObject> chosen =
        current >= 0 && current < std::ssize(PrefabArray) ? PrefabArray[static_cast<std::size_t>(current)] : nullptr;
    decodeFor(chosen);
    takeMaterial(VisualQuad, chosen);
    takeMaterial(UISelectObject, chosen);
    // The two cameras differ in size, so a length on the board needs this factor to look equally
    // long on the UI camera. With a UI size of 5 and a board size of 10, a cell is drawn 0.5 UI
    // units wide.
    const float controlToBoard =
        UICamera && MainCamera ? UICamera->orthographicSize() / MainCamera->orthographicSize() : 1;
    // Each quad is given its pose for this frame once, so that a frame that leaves them as they were marks nothing
    // to draw.
    if (VisualQuad) {
        VisualQuad->transform().setLocalEulerAngles({0, 0, RotationTest});
        const bool turned = VisualQuad->transform().localEulerAngles().z > turnedAbove;
        VisualQuad->transform().setLocalScale(turned ? Vector3{SizeY, SizeX, 0} * controlToBoard
                                                     : Vector3{SizeX, SizeY, 1});
    }
    // The outline is 0.05 larger than the footprint on each side, so that its rim shows around the
    // piece.
    if (ColoredQuad) ColoredQuad->transform().setLocalScale({SizeX + 0.1f, SizeY + 0.1f, 0.2f});
    if (UISelectObject) UISelectObject->transform().setLocalEulerAngles({0, 0, RotationTest});
    // Must follow the template's material set above: a lifted piece shows its own picture, not
    // that of the kind chosen in the menu.
    if (const auto lifted = movingObject) takeMaterial(UISelectObject, lifted);
    const bool idle = !movingCarObject && !movingObject && !Building && !wantTobuild && !DeployCar;
    if (UISelectObject && UICamera && !idle) {  // Idle, it is parked below.
        Vector3 at = UICamera->screenToWorld({pointer(), ghostDepth}) + Vector3{0, 0, 0.2f};
        if (SizeX == 2 || SizeX == 4) at.x += 0.5f;
        if (SizeY == 2 || SizeY == 4) at.y += 0.5f;
        UISelectObject->transform().setPosition(at);
    }

    // The order is the priority when several flags are set: a held vehicle comes first, then a
    // held piece, then a new piece, then a new vehicle. Touches on the board itself are looked at
    // only when none of these is under way.
    if (movingCarObject) {
        UpdateMoveCar();
    } else if (movingObject) {
        UpdateMoveSquare();
    } else if (Building) {
        UpdateBuilding();
    } else if (wantTobuild) {
        UpdateWantToBuild();
    } else if (DeployCar) {
        UpdateDeployCar();
    } else {
        moveTo(UISelectObject, parked);
        moveTo(VisualQuad, parked);
        setRendererOn(VisualQuad, false);
        moveTo(ColoredQuad, parked + Vector3{0, 0, outlineZ});
        UpdatePices();
    }
    MoveCamera();
    stepSlider();

    // A vehicle takes one cell whatever footprint SizeX and SizeY still hold from the last piece,
    // so its ghost and outline are set back to unit size here, after the general sizing above.
    if (movingCarObject || DeployCar) {
        if (UISelectObject) UISelectObject->transform().setLocalScale(Vector3::one());
        if (ColoredQuad) ColoredQuad->transform().setLocalScale(Vector3::one());
    } else if (UISelectObject && VisualQuad) {
        UISelectObject->transform().setLocalScale(VisualQuad->transform().localScale() * controlToBoard);
    }
}

// Starts a lift. A vehicle near the touched cell is taken at once and goes before the piece
// beneath it; a piece needs the touch to rest for a while first, so that a swipe across the board
// pans instead of picking something up.
void CityBuildScript::UpdatePices() {
    if (pawn || Input::touchCount() == 0) return;
    const engine::Touch touch = Input::touch(0);
    // A touch counts as still when its phase says so or when it moved less than stillBelow in this
    // frame, which tolerates a slightly trembling finger. Any larger move starts the wait again.
    if (touch.phase != TouchPhase::Stationary && touch.deltaPosition.length() >= stillBelow) {
        SelectPiceTimmer = 0;
        return;
    }
    int x = 0;
    int y = 0;
    if (!GetHit(x, y)) return;
    for (const auto& vehicle : CarList) {
        if (!vehicle) continue;
        const Vector3 at = vehicle->transform().position();
        // The vehicle's own z is used on both sides, so only the distance on the board counts. A
        // vehicle between cells can be caught from either: at x = 4.6 it is 0.6 from cell 4 and
        // 0.4 from cell 5. The first match in CarList wins.
        if ((at - Vector3{static_cast<float>(x), static_cast<float>(y), at.z}).length() < 1) {
            movingCarObject = vehicle;
            if (const auto body = bodyOf(vehicle)) {
                // Marks the driver as held. UpdateMoveCar clears the flag on release, unless the
                // vehicle goes into the bin.
                if (const auto driver = body->getComponent<CarAI>()) driver->Moving = true;
            }
            return;
        }
    }
    const auto piece = pieceAt(x, y);
    // With the default XSize of 29 and YSize of 21 this admits x up to 29 and y up to 19, the
    // whole board.
    if (x > XSize || y >= YSize - 1 || !piece) return;
    if (SelectPiceTimmer < liftAfter) {
        SelectPiceTimmer += Time::delta();
        return;
    }
    movingObject = piece;
    setRendererOn(piece, false);
    SelectPiceTimmer = 0;
    const engine::Transform& t = piece->transform();
    const bool turned = t.localEulerAngles().z > turnedAbove;
    // Scale is along the piece's own axes, while SizeX and SizeY are along the board's. A piece
    // scaled 3 by 1 and turned by 90 degrees covers 1 by 3 cells, so the two are swapped.
    SizeX = turned ? t.localScale().y : t.localScale().x;
    SizeY = turned ? t.localScale().x : t.localScale().y;
    if (UISelectObject) UISelectObject->transform().setRotation(t.rotation());
    // onFrame turns both ghosts by RotationTest each frame, so the piece's angle has to be stored
    // here for the ghosts to keep it during the drag.
    RotationTest = t.localEulerAngles().z;
    OldPosition = t.position();
    // The cells emptied here are noted in OldObjList, from which UpdateMoveSquare restores them if
    // the drop is refused. OldPosition above serves the same purpose for the piece's place.
    ClearNextToPosition(x, y, piece);
    SquareList[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = nullptr;
    playSound(ButtonSound);
}

// Carries the lifted piece until the touch is released, then ends in one of three ways: it is
// built at the new cell, destroyed over the bin, or put back where it was. Each way clears
// movingObject, which returns the board to idle.
void CityBuildScript::UpdateMoveSquare() {
    showAura(false);
    int x = 0;
    int y = 0;
    const bool cell = GetHit(x, y);
    if (cell) {
        showOutline(CheckIfCanBuild(x, y, OffsetPosition));
    } else {
        showAura(overBin());
    }
    // VisualQuad's scale was set earlier in this frame by onFrame; SizeX and SizeY stand in when
    // there is no such quad.
    const float scaleX = VisualQuad ? VisualQuad->transform().localScale().x : SizeX;
    const float scaleY = VisualQuad ? VisualQuad->transform().localScale().y : SizeY;
    if (cell) {
        moveTo(ColoredQuad, {x + (halfCellAt(scaleX) ? 0.5f : 0), static_cast<float>(y), outlineZ});
    } else {
        showOutline(false);
    }
    if (ColoredQuad && halfCellAt(scaleY))
        ColoredQuad->transform().setPosition(ColoredQuad->transform().position() + Vector3{0, 0.5f, 0});
    moveTo(VisualQuad, onBoardAt(-1));
    moveTo(movingObject, onBoardAt(-2));
    if (!touchEnded()) return;

    Vector3 offset;
    if (cell && CheckIfCanBuild(x, y, offset)) {
        // The piece's position is its footprint's centre, not the chosen cell: a piece of 2 by 1
        // at cell (4, 7) gets an offset of 0.5 along x and stands at (4.5, 7).
        moveTo(movingObject, Vector3{static_cast<float>(x), static_cast<float>(y), 0} + offset);
        Build(x, y, movingObject);
        setRendererOn(movingObject, true);
        movingObject = nullptr;
        playSound(ButtonSound);
    } else if (!cell && overBin()) {
        showAura(false);
        playSound(PaperScrap);
        // Its cells were already emptied when it was lifted, so only the object is left to remove.
        engine::destroy(movingObject);
        movingObject = nullptr;
    } else {
        playSound(WrongSOund);
        // Gives the noted cells back to the piece. The position and the renderer follow, because
        // the piece was hidden and moved along with the finger during the drag.
        for (const auto& old : OldObjList) {
            if (onBoard(old.X, old.Y))
                SquareList[static_cast<std::size_t>(old.X)][static_cast<std::size_t>(old.Y)] = movingObject;
        }
        moveTo(movingObject, OldPosition);
        setRendererOn(movingObject, true);
        movingObject = nullptr;
        OldPosition = {-1, -1, -1};
    }
}

// The step between choosing a piece and dragging it: it waits until the touch is past its first
// frame, then hands over to UpdateBuilding. If the finger is gone by then, the choice is dropped
// with the refusal sound.
void CityBuildScript::UpdateWantToBuild() {
    if (Input::touchCount() == 0) {
        playSound(WrongSOund);
        Building = wantTobuild = false;
        return;
    }
    if (Input::touch(0).phase == TouchPhase::Began) return;
    Building = true;
    wantTobuild = false;
}

// Drags a piece that does not exist yet: only the ghost and the outline move, and the object is
// made on release over a cell where it fits. Releasing anywhere else therefore leaves nothing to
// clean up on the board.
void CityBuildScript::UpdateBuilding() {
    showAura(false);
    const int current = static_cast<int>(CurrentID);
    const Handle<SceneObject> chosen =
        current >= 0 && current < std::ssize(PrefabArray) ? PrefabArray[static_cast<std::size_t>(current)] : nullptr;
    // A new piece takes its template's turn, replacing an angle left over from the last lifted
    // piece.
    RotationTest = chosen ? chosen->transform().localEulerAngles().z : 0;
    int x = 0;
    int y = 0;
    if (GetHit(x, y)) {
        const float scaleX = VisualQuad ? VisualQuad->transform().localScale().x : SizeX;
        const float scaleY = VisualQuad ? VisualQuad->transform().localScale().y : SizeY;
        moveTo(VisualQuad, onBoardAt(-1));
        moveTo(ColoredQuad, {x + (halfCellAt(scaleX) ? 0.5f : 0), y + (halfCellAt(scaleY) ? 0.5f : 0), outlineZ});
        Vector3 offset;
        const bool fits = CheckIfCanBuild(x, y, offset);
        showOutline(fits, true);
        setRendererOn(VisualQuad, true);
        if (Input::touchCount() == 0) {
            playSound(WrongSOund);
            Building = wantTobuild = false;
            return;
        }
        // MoveCamera does not pan while a piece is being built, so holding the finger in the outer
        // tenth of the screen scrolls instead, at one world unit per second along each axis. On a
        // screen 1000 wide, x above 900 goes right and below 100 goes left; a corner moves both
        // ways.
        if (MainCamera) {
            const Vector2 at = pointer();
            const float W = static_cast<float>(engine::Screen::width());
            const float H = static_cast<float>(engine::Screen::height());
            const float step = Time::delta();
            Vector3 move;
            if (at.x > (1 - edgeScroll) * W) move.x += step;
            if (at.x < edgeScroll * W) move.x -= step;
            if (at.y > (1 - edgeScroll) * H) move.y += step;
            if (at.y < edgeScroll * H) move.y -= step;
            MainCamera->transform().setPosition(MainCamera->transform().position() + move);
        }
        if (!touchEnded()) return;
        if (fits && chosen && x <= XSize && y < YSize) {
            const auto piece = engine::instantiate(
                chosen, engine::Placement{.parent = piecesParent(),
                                          .position = Vector3{static_cast<float>(x), static_cast<float>(y), 0} + offset,
                                          .rotation = chosen->transform().rotation()});
            SquareList[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = piece;
            // kindOf recognises a piece by its template's name, so the copy must carry exactly
            // that name to be counted as its kind.
            piece->setName(chosen->name());
            const bool turned = VisualQuad && VisualQuad->transform().localEulerAngles().z > turnedAbove;
            // The reverse of the swap made on lifting: board sizes go back to the piece's own
            // axes. A footprint of 1 by 3 on a turned piece becomes a scale of 3 by 1.
            piece->transform().setLocalScale(turned ? Vector3{SizeY, SizeX, 1} : Vector3{SizeX, SizeY, 1});
            SpriteList.push_back(piece);
            Build(x, y, piece);
            playSound(ButtonSound);
        } else {
            playSound(WrongSOund);
        }
        Building = false;
        return;
    }
    if (Input::touchCount() == 0) {
        playSound(WrongSOund);
        Building = wantTobuild = false;
    }
    // Set directly rather than through showOutline, which would leave the fill alone if the line
    // were already red.
    if (const auto mesh = meshOf(ColoredQuad)) {
        mesh->material()->setColor("_LineColor", invalidLine);
        mesh->material()->setColor("_GridColor", invalidNewGrid);
    }
    // Release over the bin cancels quietly. Release elsewhere off the cells only hides the aura
    // here; on the next frame, with no touch left, the branch for a touch count of 0 ends the
    // building with the refusal sound.
    if (overBin()) {
        showAura(true);
        if (touchEnded()) {
            Building = wantTobuild = false;
            showAura(false);
        }
    } else {
        showAura(false);
    }
}

// Drags a new vehicle and settles it in a single attempt: whatever the release leads to, DeployCar
// is cleared at the end. A vehicle is made only when the cell's piece has a network on which this
// kind may stand.
void CityBuildScript::UpdateDeployCar() {
    const Handle<SceneObject> chosen =
        CarID >= 0 && CarID < std::ssize(CarTESTList) ? CarTESTList[static_cast<std::size_t>(CarID)] : nullptr;
    decodeFor(bodyOf(chosen));
    takeMaterial(UISelectObject, bodyOf(chosen));
    int x = 0;
    int y = 0;
    const bool cell = GetHit(x, y);
    int c = -1;
    if (cell) {
        showAura(false);
        // -1 means no network, so it is kept away from the cast to Network both here and on
        // release.
        c = CheckIfCanDeployCar(x, y);
        if (c != -1) showOutline(mayStand(CarID, static_cast<Network>(c)));
        if (c == -1) showOutline(false);
        moveTo(ColoredQuad, {static_cast<float>(x), static_cast<float>(y), outlineZ});
    } else {
        showAura(overBin());
        showOutline(false);
    }
    moveTo(VisualQuad, onBoardAt(-1));
    if (!touchEnded()) return;

    if (cell && c != -1 && chosen) {
        if (mayStand(CarID, static_cast<Network>(c))) {
            // The count goes to the first template with the same name, so templates that share a
            // name share a count. Indices past the last count are added to it: a k of 5 raises
            // vehicles[3].
            int k = 0;
            while (k < std::ssize(CarTESTList) && !(CarTESTList[static_cast<std::size_t>(k)] &&
                                                    CarTESTList[static_cast<std::size_t>(k)]->name() == chosen->name()))
                ++k;
            ++vehicles[static_cast<std::size_t>(std::min(k, vehicleKinds - 1))];
            placeVehicle(CarID, x, y);
            playSound(ButtonSound);
        } else {
            playSound(WrongSOund);
        }
    } else if (cell) {
        playSound(WrongSOund);
    } else if (overBin()) {
        showAura(false);
        playSound(PaperScrap);
    } else {
        playSound(WrongSOund);
    }
    DeployCar = false;
}

// Only the ghosts follow the finger; the vehicle itself stays put until a drop is accepted, so a
// refusal has nothing to restore. The kind comes from the driver on the vehicle's body, and a body
// without one is treated as kind 0.
void CityBuildScript::UpdateMoveCar() {
    const auto body = bodyOf(movingCarObject);
    takeMaterial(UISelectObject, body);
    if (UISelectObject) UISelectObject->transform().setLocalScale(Vector3::one());
    const auto driver = body ? body->getComponent<CarAI>() : nullptr;
    const int kind = driver ? driver->vehicule : 0;
    int x = 0;
    int y = 0;
    const bool cell = GetHit(x, y);
    const int c = cell ? CheckIfCanDeployCar(x, y) : -1;
    const bool may = c != -1 && mayStand(kind, static_cast<Network>(c));
    if (cell) {
        showAura(false);
        showOutline(may);
    } else {
        showAura(overBin());
    }
    const float scaleX = VisualQuad ? VisualQuad->transform().localScale().x : 1;
    const float scaleY = VisualQuad ? VisualQuad->transform().localScale().y : 1;
    if (cell) {
        moveTo(ColoredQuad, {x + (halfCellAt(scaleX) ? 0.5f : 0), static_cast<float>(y), outlineZ});
    } else {
        showOutline(false);
    }
    if (ColoredQuad && halfCellAt(scaleY))
        ColoredQuad->transform().setPosition(ColoredQuad->transform().position() + Vector3{0, 0.5f, 0});
    moveTo(VisualQuad, onBoardAt(-1));
    if (!touchEnded()) return;

    if (cell && c == -1) {
        playSound(WrongSOund);
    } else if (cell) {
        if (may) {
            playSound(ButtonSound);
            auto& root = movingCarObject->transform();
            root.setPosition({static_cast<float>(x), static_cast<float>(y), root.position().z});
            // The driver keeps its own cell and pieces. Without this it would still name the ones
            // it was lifted from, although its vehicle now stands elsewhere.
            if (driver) {
                driver->CurrentPositionX = x;
                driver->CurrentPositionY = y;
                driver->OldSpace = driver->WantedSpace = pieceAt(x, y);
            }
        } else {
            // A refusal, as every other: the vehicle stays where it was.
            playSound(WrongSOund);
        }
    } else if (overBin()) {
        showAura(false);
        // A kind beyond the last counts as the last, as when it was dropped; one below the first names no count.
        if (kind >= 0) {
            const std::size_t v = static_cast<std::size_t>(std::min(kind, vehicleKinds - 1));
            vehicles[v] = std::max(0, vehicles[v] - 1);
        }
        playSound(PaperScrap);
        // The handle must leave CarList while movingCarObject still names it. The early return
        // then skips the write to the driver below, which belongs to the vehicle just destroyed.
        std::erase(CarList, movingCarObject);
        engine::destroy(movingCarObject);
        movingCarObject = nullptr;
        return;
    } else {
        showAura(false);
        playSound(WrongSOund);
    }
    if (driver) driver->Moving = false;
    movingCarObject = nullptr;
}

// Keeps the view's left edge at -2 or more, its right edge at 31 or less and its top at 22 or
// less. With size 5 on a screen twice as wide as high, the view is 20 by 10, so x stays within 8
// and 21 and y is at most 17. `lowY` is the share of the view's height that sets the lowest
// centre: 0.4 gives 3 here.
void CityBuildScript::clampCamera(float lowY) {
    if (!MainCamera) return;
    const float viewH = 2 * MainCamera->orthographicSize();
    const float viewW =
        viewH / static_cast<float>(std::max(1, engine::Screen::height())) * static_cast<float>(engine::Screen::width());
    Vector3 at = MainCamera->transform().position();
    const float left = viewW / 2 - 2;
    const float right = 31 - viewW / 2;
    // A view wider than the board has no room to move: it stands over the board's middle.
    at.x = left > right ? boardMiddleX : std::clamp(at.x, left, right);
    const float bottom = lowY * viewH - 1;
    const float top = 22 - viewH / 2;
    // The lower limit is applied last and so wins when the view is too tall for both to hold.
    // std::clamp would not do here, as it requires ordered limits.
    at.y = std::max(bottom, std::min(at.y, top));
    MainCamera->transform().setPosition(at);
}

void CityBuildScript::Zoom(float Size) {
    if (!MainCamera) return;
    // The size has to be set first, because clampCamera derives its limits from it.
    MainCamera->setOrthographicSize(Size);
    clampCamera(0.4f);
}

// One finger pans and two or more pinch, using the first two. A pan is measured from
// lastframePosition, and Klicked tells whether that anchor belongs to the current touch.
void CityBuildScript::MoveCamera() {
    if (!MainCamera) return;
    const float H = static_cast<float>(std::max(1, engine::Screen::height()));
    const float W = static_cast<float>(engine::Screen::width());
    const float viewH = 2 * MainCamera->orthographicSize();
    const float viewW = viewH / H * W;
    const auto panel = RigthSideSlide ? RigthSideSlide->getComponent<SliderScrip>() : nullptr;
    const bool panelBusy = panel && (panel->Drag || panel->Clicked || panel->Check);
    if (Input::touchCount() == 1 && !panelBusy) {
        const engine::Touch touch = Input::touch(0);
        if (touch.isLifted()) {
            Klicked = false;
            return;
        }
        // Smaller moves return before the anchor is updated, so they are not lost but add up until
        // a larger one pans.
        if (touch.deltaPosition.length() < 1) return;
        const bool moved = touch.phase == TouchPhase::Moved;
        const bool aboveMenu = touch.position.y > panAbove * H;
        // The first accepted move of a touch only sets the anchor. Panning from the old one would
        // make the view jump by the distance between two separate touches.
        if ((touch.phase == TouchPhase::Began && aboveMenu) || (!Klicked && moved && aboveMenu)) {
            Klicked = true;
            lastframePosition = {touch.position, 0};
        } else if (moved && aboveMenu) {
            const bool busy = movingObject || movingCarObject || Building || wantTobuild || DeployCar ||
                              (MenuButton && MenuButton->OnMenu);
            if (!busy) {
                // Viewport positions are fractions of the screen, so their difference times the
                // view's size is a distance on the board. A finger moving right by a tenth of a
                // view 20 wide shifts the camera 2 to the left, and the board follows the finger.
                const Vector3 before = MainCamera->screenToViewport(lastframePosition);
                const Vector3 now = MainCamera->screenToViewport({touch.position, 0});
                Vector3 at = MainCamera->transform().position() +
                             Vector3{viewW * (before.x - now.x), viewH * (before.y - now.y), 0};
                const float left = viewW / 2 - 2;
                const float right = 31 - viewW / 2;
                at.x = left > right ? boardMiddleX : std::min(std::max(at.x, left), right);
                at.y = std::min(std::max(at.y, 0.4f * viewH - 1), 20 - viewH / 2);
                MainCamera->transform().setPosition(at);
            }
            // Updated even while an edit blocks the pan, so that the view does not leap when the
            // edit ends in the middle of a touch.
            lastframePosition = {touch.position, 0};
        }
    } else if (Input::touchCount() >= 2) {
        const engine::Touch a = Input::touch(0);
        const engine::Touch b = Input::touch(1);
        const float distance = (a.position - b.position).length();
        // In the frame a finger lands, CurrentDistance is still from an earlier pinch, so that
        // frame only records the new distance.
        if (a.phase != TouchPhase::Began && b.phase != TouchPhase::Began) {
            MainCamera->setOrthographicSize(std::clamp(
                MainCamera->orthographicSize() + (CurrentDistance - distance) * pinchRate, minZoom, maxZoom));
        }
        CurrentDistance = distance;
        Vector3 at = MainCamera->transform().position();
        const float left = viewW / 2 - 2;
        const float right = 31 - viewW / 2;
        at.x = left > right ? boardMiddleX : std::clamp(at.x, left, right);
        const float bottom = viewH / 2 - 1;
        const float top = 22 - viewH / 2;
        // Above a view height of 23 the limits cross, and the view is centred between them, at
        // 10.5 whatever its size. This also keeps std::clamp from getting limits in the wrong
        // order.
        at.y = bottom > top ? (bottom + top) / 2 : std::clamp(at.y, bottom, top);
        MainCamera->transform().setPosition(at);
    }
}

void CityBuildScript::PuschedSlider(bool rigth) {
    MoveRigthSlider = rigth;
    // Chosen from the state before the flip below: an open panel gets a step to the right, which
    // closes it. The step is applied once per frame and does not depend on the frame time.
    SlideMomentum = RigthSliderFullOpen ? Vector3{0.15f, 0, 0} : Vector3{-0.15f, 0, 0};
    RigthSliderFullOpen = !RigthSliderFullOpen;
}

void CityBuildScript::MoveSLiders(bool Rigth) {
    if (!RigthSideSlide) return;
    auto& panel = RigthSideSlide->transform();
    panel.setPosition(panel.position() + Vector3{(Rigth ? -3 : 3) * Time::delta(), 0, 0});
}

// Moves the panel by one step per frame towards the state PuschedSlider has set, then snaps it to
// its resting place and stops. RigthSliderFullOpen is thus the goal, already true while the panel
// is still opening.
void CityBuildScript::stepSlider() {
    if (!MoveRigthSlider || !RigthSideSlide || !UICamera) return;
    const float edge = UICamera
                           ->screenToWorld({static_cast<float>(engine::Screen::width()),
                                            static_cast<float>(engine::Screen::height()) / 2, controlDepth})
                           .x;
    auto& panel = RigthSideSlide->transform();
    panel.setPosition(panel.position() + SlideMomentum);
    const auto spriteWidth = [](const SceneObject& object) {
        const auto sprite = object.getComponent<engine::SpriteRenderer>();
        return sprite ? sprite->bounds().extents.x * 2 : 0.0f;
    };
    if (RigthSliderFullOpen) {
        float childSprite = 0;
        float childCollider = 0;
        if (panel.childCount() > 0) {
            const SceneObject& child = panel.child(0).sceneObject();
            childSprite = spriteWidth(child);
            if (const auto collider = child.getComponent<engine::Collider>())
                childCollider = collider->bounds().extents.x * 2;
        }
        // The child's sprite width decides when the panel is far enough out, and its collider's
        // width decides where it rests. Without a child both are 0, and the panel rests at the
        // screen's edge.
        if (panel.position().x < edge - childSprite) {
            panel.setPosition(panel.position().withX(edge - childCollider));
            MoveRigthSlider = false;
        }
    } else if (const float half = spriteWidth(*RigthSideSlide) / 2; panel.position().x > edge - half) {
        // Removes the overshoot of the last step. With the edge at 10 and a sprite 2 wide, a panel
        // that reaches 9.1 is put back to 9.
        panel.setPosition(panel.position().withX(edge - half));
        MoveRigthSlider = false;
    }
}

}  // namespace tovemark::CityBuilder
