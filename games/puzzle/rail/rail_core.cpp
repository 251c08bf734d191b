/*
 * Runs the rail puzzle for its host game: a grid of tiles, a tray of pieces to drag, a search
 * along the track and a runner that scores it. stepRail acts on _state in each frame. Pieces are
 * dropped while Building, Go turns the track into _movingPath, drive follows it, and StepCounter
 * then charges for unused rails before it calls reachedGoal. The search and the clearing both work
 * on _tileGrid, which holds the tile of each cell. initializeRail has to come before NewGrid,
 * which uses the fill buffers it allocates.
 */
#include "games/puzzle/rail/rail_core.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/components/app_utils.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "quern/core/bits.h"
#include "quern/core/rtime.h"
#include "quern/render/sprite.h"
#include "quern/tweening/color_tweener.h"

namespace tovemark {

using engine::Vector2;
using engine::Vector3;
using quern::point2;
namespace rtime = quern::rtime;

namespace {

// The order matters: FindPath matches indices 0 to 3 with n, s, e and w, and the exits array in
// FindPathRecursive is indexed the same way.
constexpr std::array<point2, 4> searchDirections{point2::north, point2::south, point2::east, point2::west};
// Indexed by grid width, so a 7-wide grid gets 8 obstacles and a 3-wide one none. maxSide has to
// stay below the array's length.
constexpr std::array<int, 10> obstaclesBySide{0, 0, 0, 0, 2, 2, 4, 8, 14, 22};

constexpr int fillCapacity = 512;
constexpr int pathCapacity = 96;  // A 9 x 9 route with every crossing passed twice.
constexpr float discRadius = 10;
constexpr int discCapacity = 512;

constexpr float dealSeconds = 0.05f;
constexpr float countSeconds = 0.3f;
constexpr float clearSeconds = 0.1f;

constexpr float popUpZ = -160;
constexpr float highlightZ = -40;
constexpr float highlightWidth = 640;  // The highlights' own size is a little larger than the grid's cells.
constexpr float highlightHeight = 650;
constexpr float backgroundZ = 1;
constexpr int superScore = 5;
constexpr int maxShownScore = 999;
constexpr std::string_view dealingRoutine = "ResetItemRunner";

}  // namespace

bool railCore::RailTileOpenFill::evaluate(const Handle<RailTile>& tile) const {
    return !tile || !tile->TileType() || !tile->TileType()->Blocked;
}

// --- The grid ---

Vector2 railCore::GetGridPos(point2 tile) const {
    return {GridOrigin.x + _tileSize.x * static_cast<float>(tile.x),
            GridOrigin.y + _tileSize.y * static_cast<float>(tile.y)};
}

Vector2 railCore::GetGridPosCenter(point2 tile) const {
    return GetGridPos(tile) + _tileSizeHalf;
}

point2 railCore::TileFromWorld(Vector2 world) const {
    const Vector2 local = world - GridOrigin;
    return point2(local.x * _tileSizeOverOne.x, local.y * _tileSizeOverOne.y);
}

bool railCore::Contains(point2 tile) const {
    return point2::insideRect(tile, point2::zero, _tileGridSize - point2::one);
}

// False outside the grid as well as on a taken cell, so !IsFree alone does not prove that a tile
// is there.
bool railCore::IsFree(point2 tile) const {
    return Contains(tile) && !_tileGrid[tile];
}

Handle<RailTile> railCore::tileAt(point2 tile) const {
    return Contains(tile) ? _tileGrid[tile] : nullptr;
}

// Levels 0 to 5 give 3, 4, 5, 5, 6 and 6: after the first two, the side grows by one every second
// level until maxSide.
int railCore::sideOfLevel(int level) {
    if (level <= 0) return 3;
    if (level == 1) return 4;
    return std::min(level / 2 + 4, maxSide);
}

// Clears the grid's handles along with the pools, so that no cell refers to a despawned tile.
// Pools not yet initialized are skipped.
void railCore::emptyPools() {
    for (auto* pool : {&backgroundTilePool, &tilePool}) {
        if (pool->isInitialized()) pool->DespawnAndUnReserveAll();
    }
    for (int i = 0; i < gridCapacity * gridCapacity; ++i) _tileGrid[i] = nullptr;
}

void railCore::NewGrid() {
    const int width = _tileGridSize.x;
    const int height = _tileGridSize.y;
    // The cell measures come first, since placing tiles, sizing pictures and converting positions
    // all read them. A GridArea 900 wide with 3 columns gives cells 300 wide.
    _tileSize = {GridArea.x / static_cast<float>(width), GridArea.y / static_cast<float>(height)};
    _tileSizeOverOne = {1 / _tileSize.x, 1 / _tileSize.y};
    _tileSizeHalf = _tileSize * 0.5f;
    _objectScale = _tileSize.x / OriginalTileSize;

    if (_rules.ownsTiles) {
        backgroundTilePool.DespawnAll();
        tilePool.DespawnAll();
        for (int i = 0; i < gridCapacity * gridCapacity; ++i) _tileGrid[i] = nullptr;
    } else {
        emptyPools();
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) NewBackgroundTile({x, y});
    }

    RailTileType* piece = &TileTypes.at(StartGoalTileIndex);
    SetType(*StartTile, piece);
    SetType(*GoalTile, piece);
    const int row = engine::Random::range(0, height);
    _startPos = {0, row};
    // Start and goal sit in the first and last column. On a grid up to 3 wide the goal's row
    // mirrors the start's, so with height 3 row 0 faces row 2 and row 1 faces row 1; wider grids
    // draw it freely.
    _goalPos = {width - 1, width <= 3 ? height - 1 - row : engine::Random::range(0, height)};
    for (const auto& [tile, cell] : {std::pair{StartTile, _startPos}, {GoalTile, _goalPos}}) {
        tile->transform().setPosition({GetGridPosCenter(cell), 0});
        _tileGrid[cell] = tile;
    }
    if (width >= 4 && width <= maxSide) {
        for (int i = 0; i < obstaclesBySide[width]; ++i) NewTile(RandomTilePosition(true), &ObstacleTileType);
    }

    if (!Train || !Train->Sprite()) return;
    Train->Sprite()->setScale(Vector2{_objectScale, _objectScale} * TrainScale);
    ResetTrain();
    for (const auto& free : FreeObjects) {
        if (free) free->setSize2(free->originalSize() * _objectScale);
    }
    if (TileMarkerQuad) TileMarkerQuad->setSize2(_tileSize);
    for (const auto& scaled : scaleObjects) {
        constexpr float pictureShare = 1.2048f;
        if (scaled) scaled->setLocalScale({_objectScale * pictureShare, _objectScale * pictureShare, 1});
    }
    EnsurePathExists();
    if (_rules.sizesPieceChildren) sizePieceChildren();
}

void railCore::sizePieceChildren() {
    for (const auto& piece : {GoalTile, StartTile}) {
        if (!piece || !piece->Sprite() || piece->transform().childCount() == 0) continue;
        const auto child = piece->transform().child(0).sceneObject().getComponent<quern::sprite>();
        if (child) child->setSize2(piece->Sprite()->size2());
    }
}

Handle<quern::pooledObject> railCore::NewBackgroundTile(point2 pos) {
    const auto cell = backgroundTilePool.spawnGet<quern::pooledObject>(Vector3{GetGridPos(pos), backgroundZ});
    if (!cell) return nullptr;
    if (_rules.ownsTiles) cell->transform().setParent(&host().transform());
    if (const auto picture = cell->getComponent<quern::sprite>()) {
        if (!BackgroundTileSprites.empty()) {
            picture->setType(BackgroundTileSprites[engine::Random::range(0, std::ssize(BackgroundTileSprites))]);
        }
        picture->setSize2(_tileSize);
    }
    return cell;
}

// Overwrites the cell's handle without despawning a tile already there, so the cell has to be
// empty. When the pool yields nothing, the grid stays as it was.
Handle<RailTile> railCore::NewTile(point2 pos, RailTileType* type) {
    const auto tile = tilePool.spawnGet<RailTile>(Vector3{GetGridPosCenter(pos), 0});
    if (!tile) return nullptr;
    if (_rules.ownsTiles) tile->transform().setParent(&host().transform());
    SetType(*tile, type);
    _tileGrid[pos] = tile;
    return tile;
}

void railCore::SetType(RailTile& tile, RailTileType* type) {
    tile.transform().setLocalRotation(type->GetRotation());
    if (!tile.Sprite()) return tile.setTileType(type);
    tile.SetType(type);
    const auto& picture = tile.Sprite();
    if (type->Blocked) {
        picture->setSize2(picture->originalSize() * _objectScale);
    } else if (type->VerticalScale()) {
        picture->setSize(_tileSize.y, _tileSize.x);
    } else {
        picture->setSize2(_tileSize);
    }
}

// Retypes the tile in an occupied cell instead of spawning a second one over it. The cell has to
// be inside the grid, since _tileGrid is read without Contains.
void railCore::SetTile(point2 tile, RailTileType* type) {
    if (type->Dig) return engine::logWarning("Setting digging tiles are forbiden");
    if (const auto standing = _tileGrid[tile]) return SetType(*standing, type);
    NewTile(tile, type);
}

// Returns true only when a tile was taken away. Start and goal stay in any case; obstacles stay
// when blockedTiles is false, as StepRemover asks, while EnsurePathExists passes true to break
// through them.
bool railCore::RemoveTile(point2 tile, bool blockedTiles) {
    const auto standing = tileAt(tile);
    if (!standing || IsStartGoal(tile)) return false;
    if (!blockedTiles && standing->TileType() && standing->TileType()->Blocked) return false;
    standing->deSpawn();
    _tileGrid[tile] = nullptr;
    return true;
}

point2 railCore::RandomTilePositionInternal() const {
    return {engine::Random::range(0, _tileGridSize.x), engine::Random::range(0, _tileGridSize.y)};
}

// With checkOccupied false, only start and goal are avoided. The rules limit the number of draws
// so that a full grid cannot hang the game; after that the cell returned is unchecked.
point2 railCore::RandomTilePosition(bool checkOccupied) const {
    const auto rejected = [&](point2 cell) {
        return checkOccupied ? static_cast<bool>(_tileGrid[cell]) : IsStartGoal(cell);
    };
    for (int draws = 0; draws < _rules.positionDraws; ++draws) {
        const point2 cell = RandomTilePositionInternal();
        if (!rejected(cell)) return cell;
    }
    engine::logWarning("unable to randomize tile position inside grid (grid full?)");
    return RandomTilePositionInternal();
}

// Fills outwards from the goal over open cells. If the fill covers the start there is nothing to
// do; otherwise cells are cleared from the nearest filled cell to the start.
void railCore::EnsurePathExists() {
    const int width = _tileGridSize.x;
    const int height = _tileGridSize.y;
    _fillBuffers->reset();
    _fillBuffers->Stack.count = 0;
    _fillCells.assign(static_cast<std::size_t>(width * height), nullptr);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) _fillCells[x + y * width] = _tileGrid.get(x, y);
    }
    point2 filledMin;
    point2 filledMax;
    quern::floodFill2::fill(_goalPos, point2::zero, _tileGridSize - point2::one, width, height, _fillCells,
                            std::span<int>(_fillBuffers->Filled), _fillBuffers->Stack, _tileEval, _fillBuffers->Lines,
                            filledMin, filledMax);

    if (!_circleBuffer.elements) {
        _circleBuffer = quern::array<point2>::create(discCapacity);
        point2::pointsInCircle(0, discRadius, _circleBuffer);
    }
    point2 meeting = quern::floodFill2::closestInFillArea(
        _startPos, filledMin, filledMax, width, _fillBuffers->Filled,
        std::span<const point2>(_circleBuffer.begin(), _circleBuffer.end()), _circleBuffer.count);
    const bool startFilled = point2::insideRect(_startPos, filledMin, filledMax) &&
                             quern::bitArray32::getBool(_fillBuffers->Filled, _startPos.x + _startPos.y * width);
    if (startFilled) return;
    // No open cell near enough: the walk then starts on the goal, which the fill always holds.
    if (meeting == _startPos) meeting = _goalPos;

    // Every cell between the meeting cell and the start is cleared, so that the walk is a way through.
    for (point2 walker = meeting; walker != _startPos;) {
        // Steps before removing, so the meeting cell itself stays. From (3, 2) to a start at (0,
        // 2) the walk clears (2, 2) and (1, 2), then stops on the start.
        walker.singleStepTo(_startPos);
        if (walker == _startPos || !Contains(walker)) break;
        RemoveTile(walker, true);
    }
}

// --- The search ---

bool railCore::FindPath(std::vector<point2>& path) {
    // Searches from each side of the start tile separately and returns whether one search reached
    // the goal. The chosen track is appended to path without the start cell, so callers clear path
    // first. When all fail, the longest dead end is delivered instead, which Go uses for the crash
    // run.
    for (auto& list : _paths) list.clear();
    for (int i = 0; i < 4; ++i) {
        const point2 direction = searchDirections[i];
        _pathSuccess[i] = Contains(_startPos + direction) &&
                          FindPathRecursive(_startPos, *StartTile, _goalPos, i == 0, i == 1, i == 2, i == 3, _paths[i]);
    }
    const auto longest = [&](bool succeeded, bool laterWins) {
        int best = -1;
        for (int i = 0; i < 4; ++i) {
            // Tracks of fewer than two cells are passed over. Equal lengths go to the later
            // direction among successes and to the earlier one among failures.
            if ((succeeded && !_pathSuccess[i]) || _paths[i].size() < 2) continue;
            if (best < 0 || _paths[i].size() > _paths[best].size() ||
                (laterWins && _paths[i].size() == _paths[best].size()))
                best = i;
        }
        return best;
    };
    if (std::ranges::any_of(_pathSuccess, [](bool success) { return success; })) {
        if (const int best = longest(true, true); best >= 0) ConstructBackwards(path, _paths[best]);
        return true;
    }
    if (const int best = longest(false, false); best >= 0) ConstructBackwards(path, _paths[best]);
    return false;
}

// Tries the offered exits that the tile type really has. Cells are added while the recursion
// unwinds, so the list runs backwards: a start at (0, 1), a rail at (1, 1) and the goal at (2, 1)
// give (2, 1), (1, 1).
bool railCore::FindPathRecursive(point2 current, const RailTile& t, point2 goal, bool n, bool s, bool e, bool w,
                                 std::vector<point2>& path) {
    const RailTileType* type = t.TileType();
    if (!type) return false;
    const std::array<bool, 4> exits{n && type->ConnectTop, s && type->ConnectBottom, e && type->ConnectRight,
                                    w && type->ConnectLeft};
    for (int i = 0; i < 4; ++i) {
        if (!exits[i]) continue;
        const point2 next = current + searchDirections[i];
        if (Contains(next) && FindPathRecursive(next, searchDirections[i], goal, path)) {
            path.push_back(next);
            return true;
        }
    }
    return false;
}

// Follows the track into current, having travelled in fromDirection. A cell without a tile, a type
// or a matching connection ends the search and is not added to path.
bool railCore::FindPathRecursive(point2 current, point2 fromDirection, point2 goal, std::vector<point2>& path) {
    const auto tile = tileAt(current);
    if (!tile || !tile->TileType() || !tile->TileType()->HasInConnection(fromDirection)) return false;
    if (current == goal) return true;
    const RailTileType& type = *tile->TileType();
    // Meeting the start again ends the branch, so a loop of track cannot recurse for ever.
    if (type.Blocked || current == _startPos) return false;

    const int dx = fromDirection.x;
    const int dy = fromDirection.y;
    // A turn swaps the axis: arriving horizontally offers north and south, and the type's own
    // connections pick between them. Other types offer just the direction of travel, so a crossing
    // is passed straight through.
    const bool horizontal = dx != 0 && dy == 0;
    const bool n = type.Turn ? horizontal : dx == 0 && dy > 0;
    const bool s = type.Turn ? horizontal : dx == 0 && dy < 0;
    const bool e = type.Turn ? dx == 0 : dy == 0 && dx > 0;
    const bool w = type.Turn ? dx == 0 : dy == 0 && dx < 0;
    if (FindPathRecursive(current, *tile, goal, n, s, e, w, path)) return true;
    // Records the dead end's cells, deepest first as on a success, so that ConstructBackwards can
    // serve both.
    path.push_back(current);
    return false;
}

void railCore::ConstructBackwards(std::vector<point2>& path, const std::vector<point2>& target) {
    path.insert(path.end(), target.rbegin(), target.rend());
}

// --- Life ---

void railCore::initializeRail() {
    for (auto* pool : {&backgroundTilePool, &tilePool}) {
        if (!pool->isInitialized()) pool->initialize(&host());
    }
    // A game whose cells are its own children leaves them to the next grid.
    if (!_rules.ownsTiles) emptyPools();
    _scoreGrid.setDefaultValue(0);
    for (int i = 0; i < gridCapacity * gridCapacity; ++i) _scoreGrid[i] = 0;
    _fillBuffers = std::make_unique<floodFillBuffers>(point2{gridCapacity, gridCapacity}, fillCapacity);
    _pathSuccess = {};
    for (auto& list : _paths) list.reserve(pathCapacity);
    _movingPath.reserve(pathCapacity);

    // Entries are indices into TileTypes. Each type gets one, then horizontal rails two more and
    // vertical rails one more, so 8 types make 11 entries, three of them horizontal.
    _itemTable.clear();
    for (int i = 0; i < std::ssize(TileTypes); ++i) _itemTable.push_back(i);
    _itemTable.insert(_itemTable.end(), {RailHorizontalIndex, RailHorizontalIndex, RailVerticalIndex});
    _itemRandomizer = std::make_unique<quern::randomizerBalanced>(static_cast<int>(_itemTable.size()));
    _railItemTypes.reserve(RailItems.size());

    ScoreSound.initialize(&host());
    SuperScoreSound.initialize(&host());
    SuperScoreEffect.initialize(&host());
    for (auto* pool : {&plus5, &plus1, &minus1}) {
        if (!pool->Id.empty() && !pool->isInitialized()) pool->initialize(&host());
    }
    for (auto* sound : {&MinusSound, &GoSound, &GoalSound, &BuildSound, &BuildFailSound}) sound->initialize(&host());
}

void railCore::initializeTypes() {
    for (RailTileType& type : TileTypes) type.Initialize();
    ObstacleTileType.Initialize();
}

void railCore::hideMarker() {
    if (TileMarker) TileMarker->setActive(false);
}

// --- The tray ---

void railCore::ResetItems() {
    // The drag and the running deal are stopped before the list is emptied: dragAndDrop reads the
    // dragged slot's entry, and a second runner would append to the same list.
    cancelDrag();
    host().stopRoutine(dealingRoutine);
    if (_itemRandomizer) _itemRandomizer->Reset();
    _railItemTypes.clear();
    _dealing = host().startRoutine(ResetItemRunner(0), dealingRoutine);
}

// Deals one slot every 0.05 seconds, so five slots take about a quarter of a second. push_back
// lands on index i only because ResetItems emptied the list and starts at 0.
engine::Routine railCore::ResetItemRunner(int i) {
    for (; i < std::ssize(RailItems); ++i) {
        co_await engine::seconds(dealSeconds);
        _railItemTypes.push_back(RandomTileType());
        InitializeItem(i);
    }
    if (_rules.restsWhileDealing) _state = railState::Building;
}

RailTileType* railCore::RandomTileType() {
    if (!_itemRandomizer) return nullptr;
    int index = _itemRandomizer->getRandomIndex();
    // A negative index means that the draw found nothing; the randomizer's best entry is then
    // taken and marked as drawn.
    if (index < 0) {
        index = _itemRandomizer->GetBestIndex();
        if (index < 0) {
            engine::logInfo("WTF");
            return nullptr;
        }
        _itemRandomizer->DrawIndex(index);
    }
    RailTileType* type = &TileTypes.at(_itemTable.at(index));
    type->setItemTableIndex(index);
    // Holds this table entry back from further draws until NewItem unblocks it.
    _itemRandomizer->SetBlocked(index, true);
    return type;
}

void railCore::NewItem(int index) {
    RailTileType* used = _railItemTypes.at(index);
    if (used && used->ItemTableIndex() >= 0) {
        _itemRandomizer->SetBlocked(used->ItemTableIndex(), false);
        used->setItemTableIndex(-1);
    }
    _railItemTypes[index] = RandomTileType();
    InitializeItem(index);
}

void railCore::InitializeItem(int index) {
    RailTileType* type = _railItemTypes.at(index);
    const auto& slot = RailItems.at(index);
    if (!type || !slot) return;
    if (const auto picture = type->GetRandomSprite()) slot->setType(picture);
    slot->transform().setLocalRotation(type->GetRotation());
}

// --- Building ---

bool railCore::pickUp(quern::inputPointer2& pointer) {
    if (_state == railState::RunningTrain || _dragPointer) return false;
    const Vector2 point = appUtils::worldPoint(pointer);
    if (_state != railState::Building) return false;
    for (int i = 0; i < std::ssize(RailItems); ++i) {
        // Slots that the deal has not reached yet have no entry in _railItemTypes and cannot be
        // picked up.
        if (i >= std::ssize(_railItemTypes) || !_railItemTypes[i] || !RailItems[i]) continue;
        if (!RailItems[i]->getBounds2().contains(point)) continue;
        // Marks the pointer as dragging; dragAndDrop takes any other state as the finger lifting.
        pointer.setState(draggingPiece);
        _dragPointer = &pointer;
        _draggingItem = i;
        _dragItemOrigin = RailItems[i]->transform().position();
        RailItems[i]->transform().setPosition(_dragItemOrigin + Vector3{0, 0, -1});
        return true;
    }
    return false;
}

// Also works with no drag in progress. The pointer's state is put back only if it is still
// draggingPiece, since the pointer may already serve something else.
void railCore::cancelDrag() {
    if (_draggingItem >= 0 && _draggingItem < std::ssize(RailItems) && RailItems[_draggingItem])
        RailItems[_draggingItem]->transform().setPosition(_dragItemOrigin);
    if (_dragPointer && _dragPointer->state() == draggingPiece)
        _dragPointer->setState(quern::inputPointer2::noInteraction);
    _dragPointer = nullptr;
    _draggingItem = -1;
    hideMarker();
}

void railCore::dragAndDrop() {
    if (_draggingItem < 0) return;
    // In any other state the finger has lifted, even if its pointer already serves a new one.
    if (!_dragPointer || _dragPointer->state() != draggingPiece) return drop();

    const Vector2 point = appUtils::worldPoint(*_dragPointer);
    const auto& piece = RailItems[_draggingItem];
    piece->transform().setPosition({point, piece->transform().position().z});
    const point2 cell = TileFromWorld(point);
    if (!Contains(cell) || !TileMarker) return hideMarker();

    // Not null here: pickUp refuses empty slots, and ResetItems cancels the drag before it empties
    // the list.
    const RailTileType& type = *_railItemTypes[_draggingItem];
    // Digging needs a tile in the cell and every other piece needs an empty one; start and goal
    // refuse both.
    const bool refused = IsStartGoal(cell) || (type.Dig ? IsFree(cell) : !IsFree(cell));
    const auto& colors = refused ? ClosedColors : OpenColors;
    TileMarker->transform().setPosition({GetGridPosCenter(cell), TileMarker->transform().position().z});
    if (colors.size() >= 2) {
        TileMarker->StartColor = colors[0];
        TileMarker->EndColor = colors[1];
    }
    if (!TileMarker->active()) {
        TileMarker->setActive(true);
        TileMarker->Play();
    }
}

// Works from the piece's last position rather than the pointer's, which may already belong to a
// new touch. The piece returns to its slot in every case, as the grid gets a tile of its own.
void railCore::drop() {
    _dragPointer = nullptr;
    const int slot = std::exchange(_draggingItem, -1);
    const auto& piece = RailItems[slot];
    const point2 cell = TileFromWorld(piece->transform().position().xy());
    piece->transform().setPosition(_dragItemOrigin);
    hideMarker();
    if (!Contains(cell) || slot >= std::ssize(_railItemTypes) || !_railItemTypes[slot]) return;

    _movingPath.clear();
    _pathStepIndex = 0;
    RailTileType* type = _railItemTypes[slot];
    if (type->Dig) {
        if (IsFree(cell) || IsStartGoal(cell)) return BuildFailSound.play();
        RemoveTile(cell, true);
        if (_rules.digSounds) BuildSound.play();
        return NewItem(slot);
    }
    if (!IsFree(cell)) return BuildFailSound.play();
    BuildSound.play();
    SetTile(cell, type);
    NewItem(slot);
    // The route found here only decides whether to run; Go clears it and searches again.
    if (_rules.runsWhenComplete && FindPath(_movingPath)) {
        for (int i = 0; i < gridCapacity * gridCapacity; ++i) _scoreGrid[i] = 0;
        Go();
    }
}

// --- The run ---

void railCore::showRunObject(const Handle<engine::SceneObject>& object, bool show) {
    if (!object) return;
    if (const auto renderer = object->getComponent<engine::Renderer>()) renderer->setEnabled(show);
    object->setActive(show);
}

void railCore::Go() {
    showRunObject(TrianDrop, true);
    (_rules.goPlaysGoSound ? GoSound : GoalSound).play();
    if (TrainRunningSound && !TrainRunningSound->isPlaying()) {
        // Starts silent; RunTrain adds the frame time to the volume, so it is full after about one
        // second.
        TrainRunningSound->setVolume(0);
        TrainRunningSound->play();
    }
    _movingPath.clear();
    _pathStepIndex = 0;
    // A route to the goal runs and a dead end of two or more cells crashes. Anything shorter
    // leaves the path empty and the state as it was, and the running sound is stopped again below.
    if (FindPath(_movingPath)) {
        _state = railState::RunningTrain;
    } else {
        showRunObject(TrianDrop, false);
        if (!_movingPath.empty()) {
            showRunObject(TrianDrop, true);
            _state = railState::CrashingTrain;
        }
    }
    for (int i = 0; i < gridCapacity * gridCapacity; ++i) _scoreGrid[i] = 0;
    if (_state != railState::RunningTrain && _state != railState::CrashingTrain && TrainRunningSound)
        TrainRunningSound->stop();
}

// Moves on by one cell each time RunTrain reports its target reached. The new direction is the
// difference of neighbouring cells, so from (1, 1) to (1, 2) it is (0, 1).
void railCore::drive() {
    if (_pathStepIndex >= std::ssize(_movingPath)) return;
    if (!RunTrain()) return;
    _reachedTileCenter = false;
    if (++_pathStepIndex < std::ssize(_movingPath)) {
        return Train->UpdateDirection(_movingPath[_pathStepIndex] - _movingPath[_pathStepIndex - 1]);
    }
    if (_state == railState::RunningTrain) {
        _state = railState::CountScore;
        // One before the first cell, because StepCounter advances before it looks.
        _counterPoint = {-1, 0};
    } else {
        _state = railState::Building;
        // A crash ends back in Building with the track kept, so the player can go on from it.
        ResetTrain();
    }
}

bool railCore::RunTrain() {
    if (TrainRunningSound) TrainRunningSound->setVolume(std::min(TrainRunningSound->volume() + rtime::delta, 1.f));
    const Vector2 runner = Train->transform().position().xy();
    const point2 under = TileFromWorld(runner);
    const auto tile = tileAt(under);
    const bool last = _pathStepIndex + 1 >= std::ssize(_movingPath);
    const point2 cell = _movingPath[_pathStepIndex];

    Vector2 target = GetGridPosCenter(cell);
    // On a turn the target is the middle of the edge towards the next cell, not the centre: in a
    // 100 by 100 cell centred on (50, 50), with the next one to the east, it is (100, 50). The
    // turn is read from the tile under the runner, while cell comes from the route.
    if (tile && tile->TileType() && tile->TileType()->Turn && !last) {
        const point2 toNext = point2::normal(_movingPath[_pathStepIndex + 1] - cell);
        target +=
            Vector2{_tileSizeHalf.x * static_cast<float>(toNext.x), _tileSizeHalf.y * static_cast<float>(toNext.y)};
    }

    // With cells 100 wide the test below passes within 10 units of the target, since 10 squared is
    // 100.
    const Vector2 gap = target - runner;
    // A squared distance against a width: the score grid relies on the runner being well inside its cell by then.
    if (!_reachedTileCenter && gap.x * gap.x + gap.y * gap.y < _tileSize.x && Contains(under)) {
        for (const auto& highlight : {BGP5, BGP1}) {
            if (highlight) highlight->setActive(false);
        }
        // Lets a cell score once per pass; drive clears the flag when it moves on.
        _reachedTileCenter = true;
        // _scoreGrid remembers the last gain, so the first pass over a cell gives 1 and a later
        // one 5: a crossing used twice is worth 6.
        const int gain = _scoreGrid[under] <= 0 ? 1 : superScore;
        _score += gain;
        _scoreGrid[under] = gain;
        if (gain == 1) {
            spawnPopUp(plus1, runner);
            ScoreSound.play();
            showHighlight(BGP1, cell);
        } else {
            SuperScoreSound.play();
            SuperScoreEffect.spawn(Vector3{runner, popUpZ});
            spawnPopUp(plus5, runner);
            showHighlight(BGP5, cell);
        }
        UpdateScore();
    }
    return Train->RunTrain(target, rtime::smoothDelta, last, GridSpeedScale());
}

void railCore::spawnPopUp(quern::poolReference& pool, Vector2 at) {
    if (pool.isInitialized()) pool.spawn(Vector3{at, popUpZ});
}

void railCore::showHighlight(const Handle<engine::SceneObject>& highlight, point2 cell) {
    if (!highlight) return;
    highlight->transform().setPosition({GetGridPosCenter(cell), highlightZ});
    highlight->transform().setLocalScale({highlightWidth / static_cast<float>(_tileGridSize.x),
                                          highlightHeight / static_cast<float>(_tileGridSize.y), 1});
    highlight->setActive(true);
}

// Puts the runner back on the start with score, speed, sound and highlights cleared. NewGrid calls
// it after placing start and goal, whose positions it reads.
void railCore::ResetTrain() {
    if (!Train) return;
    if (_rules.hidesRunner) {
        if (const auto renderer = Train->renderer()) renderer->setEnabled(false);
        if (Trianobj) {
            if (const auto renderer = Trianobj->getComponent<engine::Renderer>()) renderer->setEnabled(false);
        }
        showRunObject(TrianDrop, false);
    }
    const Vector3 start = StartTile->transform().position();
    Train->transform().setPosition({start.xy(), Train->transform().position().z});
    const Vector3 toGoal = GoalTile->transform().position() - start;
    const auto sign = [](float value) { return value > 0 ? 1 : value < 0 ? -1 : 0; };
    // Faces along the longer axis towards the goal, with ties going to the horizontal: an offset
    // of (800, -300) gives (1, 0).
    Train->UpdateDirection(std::abs(toGoal.x) >= std::abs(toGoal.y) ? point2(sign(toGoal.x), 0)
                                                                    : point2(0, sign(toGoal.y)));
    Train->setCurrentSpeed(0);
    ResetScore();
    if (TrainRunningSound && TrainRunningSound->isPlaying()) TrainRunningSound->stop();
    for (const auto& highlight : {BGP1, BGP5, BGM1}) {
        if (highlight) highlight->setActive(false);
    }
}

void railCore::ResetScore() {
    _score = 0;
    UpdateScore();
    if (_rules.sizesPieceChildren) sizePieceChildren();
}

void railCore::UpdateScore() {
    // A score of 7 reads 007. Minus points can take _score below zero, which shows as 000 while
    // _score keeps its value.
    const std::string digits = fmt::format("{:03}", std::clamp(_score, 0, maxShownScore));
    for (std::size_t i = 0; i < std::min(ScoreTextDigits.size(), digits.size()); ++i) {
        if (ScoreTextDigits[i]) ScoreTextDigits[i]->setText(digits.substr(i, 1));
    }
}

// --- Counting and clearing ---

void railCore::countAndClear(float seconds, void (railCore::*step)()) {
    // Takes at most one step per frame. The remainder stays in the timer, so with a wait of 0.3 a
    // total of 0.35 steps and keeps 0.05.
    _stateTimer += rtime::delta;
    if (_stateTimer < seconds) return;
    _stateTimer -= seconds;
    (this->*step)();
}

// Walks the grid row by row and returns at the first cell that costs a point, so the wait falls
// between charged cells and the others pass at once.
void railCore::StepCounter() {
    while (true) {
        if (++_counterPoint.x >= _tileGridSize.x) {
            _counterPoint.x = 0;
            ++_counterPoint.y;
        }
        if (_counterPoint.y >= _tileGridSize.y) return reachedGoal();
        if (CountMinus(_counterPoint)) return;
    }
}

bool railCore::CountMinus(point2 t) {
    for (const auto& hidden : {TrianDrop, BGP1, BGP5}) {
        if (hidden) hidden->setActive(false);
    }
    const auto tile = tileAt(t);
    // Laid rails that the route did not use are charged. Cells on _movingPath are free, so the
    // path has to survive until the count ends.
    if (!tile || IsStartGoal(t) || (tile->TileType() && tile->TileType()->Blocked) || ContainsInList(_movingPath, t))
        return false;
    spawnPopUp(minus1, GetGridPosCenter(t));
    showHighlight(BGM1, t);
    --_score;
    MinusSound.play();
    UpdateScore();
    return true;
}

bool railCore::ContainsInList(const std::vector<point2>& list, point2 p) {
    return std::ranges::find(list, p) != list.end();
}

// Same walk as StepCounter, but each stop takes one tile away. Obstacles are left standing until
// NewGrid replaces the whole board.
void railCore::StepRemover() {
    while (true) {
        if (++_removerPoint.x >= _tileGridSize.x) {
            _removerPoint.x = 0;
            ++_removerPoint.y;
        }
        if (_removerPoint.y >= _tileGridSize.y) {
            // Set before dealing starts, as the dealing routine itself turns Rest into Building.
            _state = _rules.restsWhileDealing ? railState::Rest : railState::Building;
            ResetItems();
            return NewGrid();
        }
        if (RemoveTile(_removerPoint, false)) return;
    }
}

// --- Each frame ---

void railCore::stepRail() {
    switch (_state) {
        case railState::Building: return dragAndDrop();
        case railState::RunningTrain:
        case railState::CrashingTrain: return drive();
        case railState::CountScore: return countAndClear(countSeconds, &railCore::StepCounter);
        case railState::Removing: return countAndClear(clearSeconds, &railCore::StepRemover);
        // Nothing moves here: Goal waits for the host game to go on, and Rest for the dealing
        // routine to finish.
        case railState::Goal:
        case railState::Rest: return;
    }
}

// Returns whether the name belongs to a rail button, even when the press is ignored.
bool railCore::pressRailButton(std::string_view name) {
    if (name == "go") {
        const bool moving =
            _state == railState::RunningTrain || _state == railState::CrashingTrain || _state == railState::CountScore;
        if (!moving && (_rules.runsWhenComplete || _state == railState::Building)) {
            cancelDrag();
            Go();
        }
        return true;
    }
    if (name != "reset") return false;
    // Outside Building, reset only breaks off what is going on and brings the runner back, leaving
    // the track as it stands. Pressed while Building, it starts the clearing.
    if (_state != railState::Building) {
        _state = railState::Building;
        ResetTrain();
    } else {
        cancelDrag();
        _removerPoint = {-1, 0};
        _state = railState::Removing;
    }
    return true;
}

}  // namespace tovemark
