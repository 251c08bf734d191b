/*
 * Keeps the city's grid, places its pieces and vehicles, and carries both to and from the
 * preferences store. SquareList holds the same handle in every cell that a piece covers, and
 * kindOf turns a handle back into a number by its name. loadCity reads the stored numbers, has
 * read group them into pieces and instantiates those; Save turns the grid into numbers again and
 * passes them to storeCity. storedCells and storedVehicles remember what this city last read or
 * wrote, so that merge can tell its own changes from those made to the store meanwhile.
 */
#include "games/garage/city/city_build_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_builder.h"
#include "engine/storage/preferences.h"
#include "games/garage/city/car_ai.h"
#include "games/garage/city/city_menu.h"

namespace tovemark::CityBuilder {

using engine::Preferences;
using engine::Vector3;

namespace {

constexpr float boardRay = 50;
constexpr int boardLayer = 0;
constexpr float fullVolumeDistance = 300;
constexpr int clearReach = 4;  // A piece of up to 4 by 4 cells lies within this many cells of any of its cells.

// A touch takes precedence over the mouse, and only the first one counts.
engine::Vector2 pointer() {
    return engine::Input::touchCount() > 0 ? engine::Input::touch(0).position : engine::Input::mousePosition();
}

/// A footprint size in cells, from a scale.
int cells(float size) {
    // Rounds to the nearest whole cell but gives at least 1, so a scale of 0.3 still takes up a
    // cell.
    return std::max(1, static_cast<int>(std::lround(size)));
}

/// The offset of a piece's centre from its lowest cell along an axis of that size.
float centreOffset(int size) {
    return (size - 1) / 2.0f;
}

bool isTurned(const engine::Transform& transform) {
    return transform.localEulerAngles().z > CityBuildScript::turnedAbove;
}

}  // namespace

// Offset of the first covered cell from the chosen one: sizes 1 to 4 give 0, 0, -1 and -1, so a
// piece 4 long on cell 5 covers 4 to 7. The chosen cell is then the one that CarAI::anchorOf finds
// from the centre. CheckIfCanBuild and Build both count from here and have to agree.
int footprintStart(int size) {
    return size > 1 ? (size == 4 ? 3 : 2) - size : 0;
}

void CityBuildScript::describe(engine::TypeBuilder<CityBuildScript>& type) {
    type.field("PrefabArray", &CityBuildScript::PrefabArray)
        .field("CarTESTList", &CityBuildScript::CarTESTList)
        .field("SizeX", &CityBuildScript::SizeX)
        .field("SizeY", &CityBuildScript::SizeY)
        .field("XSize", &CityBuildScript::XSize)
        .field("YSize", &CityBuildScript::YSize)
        .field("DestoryWhenDOneList", &CityBuildScript::DestoryWhenDOneList)
        .field("ClickSound", &CityBuildScript::ClickSound)
        .field("ButtonSound", &CityBuildScript::ButtonSound)
        .field("WrongSOund", &CityBuildScript::WrongSOund)
        .field("PaperScrap", &CityBuildScript::PaperScrap)
        .field("MainCamera", &CityBuildScript::MainCamera)
        .field("UICamera", &CityBuildScript::UICamera)
        .field("PawnObje", &CityBuildScript::PawnObje)
        .field("VisualQuad", &CityBuildScript::VisualQuad)
        .field("UISelectObject", &CityBuildScript::UISelectObject)
        .field("ColoredQuad", &CityBuildScript::ColoredQuad)
        .field("TrashAura", &CityBuildScript::TrashAura)
        .field("Recycle", &CityBuildScript::Recycle)
        .field("BackButton", &CityBuildScript::BackButton)
        .field("ZoomButton", &CityBuildScript::ZoomButton)
        .field("RigthSideSlide", &CityBuildScript::RigthSideSlide)
        .field("MenuButton", &CityBuildScript::MenuButton);
}

// Stored cities are looked up by this exact text. With another format the cells would read as -1
// and the city would come up empty.
std::string CityBuildScript::cellKey(int x, int y) {
    return "Square_Int_" + std::to_string(x) + "_" + std::to_string(y);
}

std::string CityBuildScript::vehicleKey(int i) {
    return "vehicle_Type_" + std::to_string(i);
}

// Gives null off the board as for an empty cell, so callers may probe neighbours without checking
// the range first.
Handle<SceneObject> CityBuildScript::pieceAt(int x, int y) const {
    return onBoard(x, y) ? SquareList[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] : nullptr;
}

// Compares names, so a piece has to bear its prefab's name, which is why loadCity sets it after
// instantiating. Where two prefabs share a name, the lower index wins. Null and unknown names give
// -1.
int CityBuildScript::kindOf(const Handle<SceneObject>& piece) const {
    if (!piece) return -1;
    for (int k = 0; k < std::ssize(PrefabArray); ++k) {
        const auto& prefab = PrefabArray[static_cast<std::size_t>(k)];
        if (prefab && prefab->name() == piece->name()) return k;
    }
    return -1;
}

// Finds the board cell under the pointer. A hit on the interface, or on anything in the scene
// outside the board layer, blocks the board, and both ids then stay -1.
bool CityBuildScript::GetHit(int& XID, int& YID) const {
    XID = YID = -1;
    if (!UICamera || !MainCamera) return false;
    const engine::Vector2 at = pointer();
    if (engine::Physics::raycast(UICamera->screenRay({at, 0}))) return false;
    const engine::Ray ray = MainCamera->screenRay({at, 0});
    if (engine::Physics::raycast(ray, boardRay, ~(1 << boardLayer))) return false;
    const auto hit = engine::Physics::raycast(ray, boardRay, 1 << boardLayer);
    if (!hit) return false;
    // Rounds to the nearest cell with the half going down: 2.5 gives 2 and 2.6 gives 3.
    const auto nearest = [](float coordinate) {
        const int whole = static_cast<int>(coordinate);
        return whole + (coordinate - static_cast<float>(whole) > 0.5f ? 1 : 0);
    };
    XID = std::min(nearest(hit->point.x), XSize);
    YID = std::min(nearest(hit->point.y), YSize);
    return true;
}

// Tests the footprint given by SizeX and SizeY around the chosen cell. Position is not a place on
// the board but the offset from that cell to the piece's centre: half a cell along an even side,
// none along an odd one, so 3 by 2 gives {0, 0.5, 0}.
bool CityBuildScript::CheckIfCanBuild(int X, int Y, Vector3& Position) const {
    const int width = cells(SizeX);
    const int height = cells(SizeY);
    const int startX = footprintStart(width);
    const int startY = footprintStart(height);
    for (int i = startX; i < startX + width; ++i) {
        for (int j = startY; j < startY + height; ++j) {
            const int x = X + i;
            const int y = Y + j;
            // Row 0 is refused although it is on the board. The range tests come before the lookup
            // because pieceAt gives null off the board, which would pass for a free cell.
            if (x > SquareW - 1 || x < 0 || y < 1 || y > SquareH - 1 || pieceAt(x, y)) {
                Position = Vector3::zero();
                return false;
            }
        }
    }
    Position = {width % 2 == 0 ? 0.5f : 0, height % 2 == 0 ? 0.5f : 0, 0};
    return true;
}

// Enters the piece in the cells of its footprint without asking whether they are free, so what
// they held before is overwritten. CheckIfCanBuild has to approve the same cell first, with SizeX
// and SizeY unchanged in between.
void CityBuildScript::Build(int X, int Y, const Handle<SceneObject>& objPrefab, int, int, int, int, bool) {
    const int width = cells(SizeX);
    const int height = cells(SizeY);
    const int startX = footprintStart(width);
    const int startY = footprintStart(height);
    for (int i = startX; i < startX + width; ++i) {
        for (int j = startY; j < startY + height; ++j) {
            if (onBoard(X + i, Y + j))
                SquareList[static_cast<std::size_t>(X + i)][static_cast<std::size_t>(Y + j)] = objPrefab;
        }
    }
}

// Takes one piece off the grid and leaves the cells it held in OldObjList, whose former content is
// dropped. The search runs from 4 below to 3 above the given cell, enough for a piece up to 4 long
// whichever of its cells was given.
void CityBuildScript::ClearNextToPosition(int X, int Y, const Handle<SceneObject>& ClearObject) {
    OldObjList.clear();
    for (int x = X - clearReach; x < X + clearReach; ++x) {
        for (int y = Y - clearReach; y < Y + clearReach; ++y) {
            if (x < 0 || x > SquareW - 1 || y < 1 || y > SquareH - 1) continue;
            auto& cell = SquareList[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            // Compares handles, not kinds, so an equal piece next to it stays. The first test
            // keeps empty cells out of the list when ClearObject is null.
            if (cell && cell == ClearObject) {
                OldObjList.push_back({x, y});
                cell = nullptr;
            }
        }
    }
}

// The answer is the number of a Network value, not a yes or no.
int CityBuildScript::CheckIfCanDeployCar(int X, int Y) const {
    return static_cast<int>(networkOf(kindOf(pieceAt(X, Y))));
}

// Gives the layer of what the pointer hits through UICamera, leaving out the board layer, and -1
// for no hit or no camera.
int CityBuildScript::OtherCollision() const {
    if (!UICamera) return -1;
    const auto hit = engine::Physics::raycast(UICamera->screenRay({pointer(), 0}), boardRay, ~(1 << boardLayer));
    return hit ? hit->collider->sceneObject().layer() : -1;
}

// Cells start as 0, which is a kind of its own, so they have to be filled with -1 to count as
// empty.
CityBuildScript::Cells CityBuildScript::emptyCells() {
    Cells cells{};
    for (auto& column : cells) column.fill(-1);
    return cells;
}

std::vector<CityBuildScript::Footprint> CityBuildScript::footprints() const {
    std::vector<Footprint> sizes(static_cast<std::size_t>(std::min<int>(squareKinds, std::ssize(PrefabArray))));
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const auto& prefab = PrefabArray[k];
        if (!prefab) continue;
        const int sx = cells(prefab->transform().localScale().x);
        const int sy = cells(prefab->transform().localScale().y);
        // The scale is measured along the prefab's own axes. On a turned prefab its x side lies
        // along the board's y, so the two sizes change places.
        const bool turned = isTurned(prefab->transform());
        sizes[k] = {turned ? sy : sx, turned ? sx : sy};
    }
    return sizes;
}

// Groups cells into pieces. Scanning x and then y upward meets a piece at its lowest cell first,
// and its other cells are then marked as held and skipped. Four equal cells in a row of a kind 2
// long thus become two pieces.
CityBuildScript::Reading CityBuildScript::read(const Cells& cells, const std::vector<Footprint>& footprints) {
    Reading reading;
    for (auto& column : reading.holder) column.fill(-1);
    for (int x = 0; x < SquareW; ++x) {
        for (int y = 0; y < SquareH; ++y) {
            const int v = cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (v == -1 || reading.holder[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] >= 0) continue;
            // A damaged store names no kind, or a footprint past the edge: that cell is skipped, the rest loads.
            if (v < 0 || v >= std::ssize(footprints)) continue;
            const Footprint size = footprints[static_cast<std::size_t>(v)];
            if (size.alongX == 0 || !onBoard(x + size.alongX - 1, y + size.alongY - 1)) continue;
            const int index = static_cast<int>(reading.pieces.size());
            reading.pieces.push_back({v, x, y, size.alongX, size.alongY});
            for (int i = 0; i < size.alongX; ++i) {
                // Takes over cells that an earlier piece may already hold, which a damaged store
                // can bring about. Going by holder therefore gives each cell one piece at most.
                for (int j = 0; j < size.alongY; ++j)
                    reading.holder[static_cast<std::size_t>(x + i)][static_cast<std::size_t>(y + j)] = index;
            }
        }
    }
    return reading;
}

// Merges three states: what the store holds now, what this city last knew of it, and what the city
// is now. The difference between the last two is this city's own work and is applied to the first.
// Whole pieces are compared rather than cells, so that no piece is left cut in half.
CityBuildScript::Cells CityBuildScript::merge(const Cells& stored, const Cells& view, const Cells& made,
                                              const std::vector<Footprint>& footprints) {
    const Reading inStore = read(stored, footprints);
    const Reading onView = read(view, footprints);
    const Reading inMade = read(made, footprints);
    const auto at = [](const auto& grid, int x, int y) {
        return grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    };

    // What was taken away meanwhile: a piece of the view that the city made lacks goes from the store where the
    // store holds that same piece. An emptied cell that holds no stored piece is emptied.
    const auto missingFrom = [](const Reading& reading, const Piece& piece) {
        return std::ranges::find(reading.pieces, piece) == reading.pieces.end();
    };
    std::vector<bool> storedGoes(inStore.pieces.size());
    for (std::size_t i = 0; i < inStore.pieces.size(); ++i) {
        const Piece& piece = inStore.pieces[i];
        storedGoes[i] = !missingFrom(onView, piece) && missingFrom(inMade, piece);
    }
    Cells result = stored;
    for (int x = 0; x < SquareW; ++x) {
        for (int y = 0; y < SquareH; ++y) {
            if (at(view, x, y) != -1 && at(made, x, y) == -1 && at(inStore.holder, x, y) < 0)
                result[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = -1;
        }
    }

    // What was made meanwhile: the pieces that the view lacked. One that would cut a stored piece gives way, and
    // so may others that covered the rest of that piece, until every stored piece is covered whole or not at all.
    std::vector<bool> laid(inMade.pieces.size());
    // Pieces that view and made share are not laid again, so one that has meanwhile gone from the
    // store stays gone.
    for (std::size_t i = 0; i < inMade.pieces.size(); ++i) laid[i] = missingFrom(onView, inMade.pieces[i]);
    const auto layer = [&](int x, int y) {
        const int index = at(inMade.holder, x, y);
        return index >= 0 && laid[static_cast<std::size_t>(index)] ? index : -1;
    };
    // Visits the cells that the piece still holds, leaving out those that a later piece took over
    // in read.
    const auto eachCell = [&](std::size_t storedIndex, const auto& visit) {
        const Piece& piece = inStore.pieces[storedIndex];
        for (int x = piece.x; x < piece.x + piece.alongX; ++x) {
            for (int y = piece.y; y < piece.y + piece.alongY; ++y) {
                if (at(inStore.holder, x, y) == static_cast<int>(storedIndex)) visit(x, y);
            }
        }
    };
    // One piece giving way can uncover part of another. Say the store has A on 1 and 2 and B on 3
    // and 4, and the city made P on 2 and 3 and Q on 4. A is half covered, so P goes; that leaves
    // B half covered by Q, so Q goes too. Every repeat has dropped at least one piece, so the loop
    // ends.
    for (bool gaveWay = true; gaveWay;) {
        gaveWay = false;
        for (std::size_t i = 0; i < inStore.pieces.size(); ++i) {
            if (storedGoes[i]) continue;
            int covered = 0, all = 0;
            eachCell(i, [&](int x, int y) {
                ++all;
                covered += layer(x, y) >= 0;
            });
            if (covered == 0 || covered == all) continue;
            eachCell(i, [&](int x, int y) {
                if (const int index = layer(x, y); index >= 0) laid[static_cast<std::size_t>(index)] = false;
            });
            gaveWay = true;
        }
    }

    // Stored pieces are written or emptied over all their cells before the new ones are laid. In
    // the other order, emptying a replaced piece would wipe out the one that replaces it.
    for (std::size_t i = 0; i < inStore.pieces.size(); ++i) {
        bool stays = !storedGoes[i];
        eachCell(i, [&](int x, int y) { stays = stays && layer(x, y) < 0; });
        const int kind = stays ? inStore.pieces[i].kind : -1;
        eachCell(i, [&](int x, int y) { result[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = kind; });
    }
    for (int x = 0; x < SquareW; ++x) {
        for (int y = 0; y < SquareH; ++y) {
            if (const int index = layer(x, y); index >= 0)
                result[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                    inMade.pieces[static_cast<std::size_t>(index)].kind;
        }
    }
    return result;
}

// Brings the store up to date with this city's changes since it last read or wrote. Vehicles go in
// as differences: if the city knew of 2 and now has 3 while the store has come to hold 5, the
// store gets 6.
void CityBuildScript::storeCity(const Cells& cells, const std::array<int, vehicleKinds>& vehicleCounts) {
    std::array<int, vehicleKinds> cameOrWent{};
    for (std::size_t i = 0; i < vehicleCounts.size(); ++i) {
        const auto change = static_cast<long long>(vehicleCounts[i]) - storedVehicles[i];  // A damaged store's too.
        cameOrWent[i] = static_cast<int>(
            std::clamp<long long>(change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    // Remembers the city's own cells, not the merged result. Pieces that the merge kept from
    // elsewhere are thus absent from the next view, and the next save does not take them for
    // pieces removed here.
    const Cells view = std::exchange(storedCells, cells);
    storedVehicles = vehicleCounts;

    // Works on copies and static functions alone, so the edit does not touch this object. The
    // store is read inside the edit, so the merge starts from what it holds then.
    Preferences::edit([view, cells, sizes = footprints(), cameOrWent] {
        Cells stored = emptyCells();
        for (int x = 0; x < SquareW; ++x) {
            for (int y = 0; y < SquareH; ++y)
                stored[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                    Preferences::getInt(cellKey(x, y), -1);
        }
        const Cells merged = merge(stored, view, cells, sizes);
        // Every cell is kept, -1 where nothing stands, as the stored city always has been.
        for (int x = 0; x < SquareW; ++x) {
            for (int y = 0; y < SquareH; ++y) {
                const int kind = merged[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                if (kind != stored[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] ||
                    !Preferences::hasKey(cellKey(x, y)))
                    Preferences::setInt(cellKey(x, y), kind);
            }
        }
        for (int i = 0; i < vehicleKinds; ++i) {
            const int difference = cameOrWent[static_cast<std::size_t>(i)];
            const int stored = Preferences::getInt(vehicleKey(i), 0);
            if (difference == 0 && stored >= 0) continue;  // A damaged count is mended, as none.
            Preferences::setInt(vehicleKey(i), std::max(engine::saturatingAdd(std::max(stored, 0), difference), 0));
        }
    });
}

bool CityBuildScript::Save() {
    // Starting from the stored cells keeps the old number where a piece stands whose name matches
    // no prefab; such a piece is neither lost nor given a wrong kind.
    Cells cells = storedCells;
    for (int x = 0; x < SquareW; ++x) {
        for (int y = 0; y < SquareH; ++y) {
            const auto& piece = SquareList[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            int& cell = cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (!piece) {
                cell = -1;
            } else if (const int kind = kindOf(piece); kind >= 0) {
                cell = kind;
            }
        }
    }
    storeCity(cells, vehicles);
    if (Preferences::flush()) return true;
    const auto store = engine::Application::dataFolder() / "preferences.db";
    engine::logError(fmt::format("Could not save the city in {}", store.string()));
    return false;
}

void CityBuildScript::ClearAll() {
    for (const auto& column : SquareList) {
        for (const auto& piece : column) engine::destroy(piece);
    }
    for (const auto& vehicle : CarList) engine::destroy(vehicle);
    CarList.clear();
    // The counts have to be zero before storeCity runs, since it takes off the difference to the
    // last known ones. Pieces and vehicles that came into the store from elsewhere remain there.
    // Unlike Save, this does not flush.
    vehicles.fill(0);
    SpriteList.clear();
    storeCity(emptyCells(), vehicles);
}

void CityBuildScript::playClickSound() {
    if (MainCamera) PlayAudioClipParent3D(ClickSound, MainCamera->transform(), 1);
}

// Tells whether a / b comes out as a finite decimal. Factors of 2 and 5 in b do no harm, and what
// is left has to divide a: 3 / 8 leaves 1 and passes, 6 / 12 leaves 3 and passes, 1 / 3 fails.
// Zero has to be turned away first, as halving it would go on for ever.
bool CityBuildScript::IsGoodDivision(int a, int b) {
    if (b <= 0) return false;
    while (b % 2 == 0) b /= 2;
    while (b % 5 == 0) b /= 5;
    return a % b == 0;
}

// Plays the clip on an object of its own that is destroyed after the clip's length, so the
// returned source must not be relied on beyond that. Without a clip the result is null.
Handle<engine::AudioSource> CityBuildScript::PlayAudioClipParent3D(const Handle<engine::AudioClip>& clip,
                                                                   engine::Transform& parent, float volume) {
    if (!clip) return nullptr;
    const auto object = SceneObject::create("One shot audio", &parent);
    const auto source = object->addComponent<engine::AudioSource>();
    source->setClip(clip);
    source->setVolume(volume);
    source->setMinDistance(fullVolumeDistance);
    source->setRolloffMode(engine::AudioRolloffMode::Linear);
    source->play();
    engine::destroy(object, clip->length());
    return source;
}

Handle<engine::Transform> CityBuildScript::piecesParent() const {
    return transform().parent();
}

// Gives null for an index out of range or an empty slot. The cell's piece has to be in SquareList
// already, since the driver takes it as both its old and its wanted one. The counts in vehicles
// are left to the caller.
Handle<SceneObject> CityBuildScript::placeVehicle(int k, int x, int y) {
    if (k < 0 || k >= std::ssize(CarTESTList) || !CarTESTList[static_cast<std::size_t>(k)]) return nullptr;
    const auto& prefab = CarTESTList[static_cast<std::size_t>(k)];
    const auto vehicle = engine::instantiate(
        prefab, engine::Placement{.parent = piecesParent(),
                                  .position = Vector3{static_cast<float>(x), static_cast<float>(y), 0},
                                  .rotation = engine::Quaternion::identity()});
    vehicle->setName(prefab->name());
    // The driver is looked for on the first child; a vehicle without one is still placed and
    // listed but gets no grid to drive on.
    if (vehicle->transform().childCount() > 0) {
        if (const auto driver = vehicle->transform().child(0).sceneObject().getComponent<CarAI>()) {
            driver->BuildingScript = this;
            driver->OldSpace = driver->WantedSpace = pieceAt(x, y);
            driver->CurrentPositionX = x;
            driver->CurrentPositionY = y;
        }
    }
    CarList.push_back(vehicle);
    return vehicle;
}

void CityBuildScript::onFirstFrame() {
    engine::Resources::sweepUnused();
    layOutControls();
    loadCity();
}

void CityBuildScript::loadCity() {
    std::array<int, vehicleKinds> left{};
    for (int i = 0; i < vehicleKinds; ++i) {
        // A count below none, from a damaged store, is none, as the store is to hold once the city is saved.
        vehicles[static_cast<std::size_t>(i)] = std::max(Preferences::getInt(vehicleKey(i), 0), 0);
        left[static_cast<std::size_t>(i)] = vehicles[static_cast<std::size_t>(i)];
    }
    storedVehicles = vehicles;
    for (int x = 0; x < SquareW; ++x) {
        for (int y = 0; y < SquareH; ++y)
            storedCells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                Preferences::getInt(cellKey(x, y), -1);
    }
    // Pieces come in the order of the scan, by x and then by y. The position is the centre: a
    // piece 3 long stored at cell 5 is put at 6.
    for (const Piece& stored : read(storedCells, footprints()).pieces) {
        const int v = stored.kind;
        const auto& prefab = PrefabArray[static_cast<std::size_t>(v)];
        const auto piece = engine::instantiate(
            prefab, engine::Placement{.parent = piecesParent(),
                                      .position = Vector3{stored.x + centreOffset(stored.alongX),
                                                          stored.y + centreOffset(stored.alongY), 0},
                                      .rotation = prefab->transform().rotation()});
        piece->setName(prefab->name());
        for (int i = 0; i < stored.alongX; ++i) {
            for (int j = 0; j < stored.alongY; ++j)
                SquareList[static_cast<std::size_t>(stored.x + i)][static_cast<std::size_t>(stored.y + j)] = piece;
        }

        // Each piece gets at most one vehicle of its network, on its lowest cell, while any are
        // left. Vehicles that find no piece are not placed but still count in vehicles, so saving
        // keeps them.
        int k = -1;
        if (v == 76 || (v < 15 && v != 7)) {
            k = left[0] > 0 ? 0 : left[1] > 0 ? 1 : -1;
        } else if ((v >= 15 && v <= 21) || v == 24 || v == 73) {
            k = left[2] > 0 ? 2 : -1;
        } else if (v >= 30 && v <= 36) {
            k = left[3] > 0 ? 3 : -1;
        }
        // The grid was filled just above because placeVehicle looks the piece up there. One is
        // taken off only when a vehicle was really placed.
        if (k >= 0 && placeVehicle(k, stored.x, stored.y)) --left[static_cast<std::size_t>(k)];
    }
}

// Destroys the textures and sprites that the listed objects show, not the objects. The texture
// comes from the shared material, so an object belongs in the list only if nothing else still
// needs its picture.
void CityBuildScript::onDestroy() {
    for (const auto& object : DestoryWhenDOneList) {
        if (!object) continue;
        if (const auto mesh = object->getComponent<engine::MeshRenderer>()) {
            if (const auto material = mesh->sharedMaterial(); material && material->mainTexture())
                engine::destroy(material->mainTexture());
        }
        if (const auto sprite = object->getComponent<engine::SpriteRenderer>()) engine::destroy(sprite->sprite());
    }
}

}  // namespace tovemark::CityBuilder
