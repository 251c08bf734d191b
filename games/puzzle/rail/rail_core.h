#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/routine.h"
#include "games/puzzle/paint/flood_fill_buffers.h"
#include "games/puzzle/rail/rail_tile.h"
#include "games/puzzle/rail/train.h"
#include "quern/audio/audio_reference.h"
#include "quern/core/array.h"
#include "quern/core/flood_fill2.h"
#include "quern/core/grid2.h"
#include "quern/effects/particle_type.h"
#include "quern/engine/pools/pool_reference.h"
#include "quern/engine/randomizers.h"
#include "quern/input/input_pointer2.h"
#include "quern/render/sprite.h"
#include "quern/tweening/color_tweener.h"

namespace tovemark {

/// What a rail game is doing; each state has its own per-frame work.
enum class railState {
    Building = 0,
    RunningTrain = 1,
    CrashingTrain = 2,
    Goal = 3,
    Removing = 4,
    CountScore = 5,
    Rest = 6
};

/// Where the two rail games differ in their rules; the pictures and sounds are scene data.
struct railRules {
    bool runsWhenComplete;    ///< The piece that completes the track starts the run; else the child presses "go".
    bool digSounds;           ///< A successful dig is heard.
    bool hidesRunner;         ///< A separate object shows the run, and the runner's own sprite stays hidden.
    bool restsWhileDealing;   ///< After a clearing, pieces wait for the whole tray.
    bool ownsTiles;           ///< Cells are the game's children, and the pools keep their reservations.
    bool sizesPieceChildren;  ///< The start's and goal's pictures follow the grid.
    bool goPlaysGoSound;      ///< Else "go" plays the run's start sound.
    int positionDraws;        ///< How often a free cell is drawn before the grid counts as full.
};

/// The shared core of the rail games: a square grid with a start in the left column and a goal in the right, random
/// obstacles, a tray of pieces to drag onto it, the search that follows the track, and the runner's drive and score.
/// It is no component: each game is one, and hands the core its life cycle.
class railCore {
public:
    static constexpr int maxSide = 9;
    static constexpr int gridCapacity = 16;

    /// The fill's test: a cell is open unless it holds an obstacle.
    class RailTileOpenFill final : public quern::iEvaluator<Handle<RailTile>> {
    public:
        bool evaluate(const Handle<RailTile>& tile) const override;
    };

    virtual ~railCore() = default;

    // The grid.
    engine::Vector2 GetGridPos(quern::point2 tile) const;
    engine::Vector2 GetGridPosCenter(quern::point2 tile) const;
    quern::point2 TileFromWorld(engine::Vector2 world) const;
    bool Contains(quern::point2 tile) const;
    bool IsFree(quern::point2 tile) const;
    bool IsStartGoal(quern::point2 t) const { return t == _startPos || t == _goalPos; }
    float GridSpeedScale() const { return static_cast<float>(_tileGridSize.x) * 0.25f; }
    quern::point2 gridSize() const { return _tileGridSize; }
    quern::point2 startPos() const { return _startPos; }
    quern::point2 goalPos() const { return _goalPos; }
    Handle<RailTile> tileAt(quern::point2 tile) const;

    void NewGrid();
    Handle<quern::pooledObject> NewBackgroundTile(quern::point2 pos);
    Handle<RailTile> NewTile(quern::point2 pos, RailTileType* type);
    void SetType(RailTile& tile, RailTileType* type);
    void SetTile(quern::point2 tile, RailTileType* type);
    bool RemoveTile(quern::point2 tile, bool blockedTiles);
    quern::point2 RandomTilePositionInternal() const;
    quern::point2 RandomTilePosition(bool checkOccupied) const;
    /// Clears a way from the start into the area that the goal reaches through open cells.
    void EnsurePathExists();

    /// Follows the track from the start, and appends the route, or the longest dead end, in driving order. True when
    /// it reaches the goal.
    bool FindPath(std::vector<quern::point2>& path);
    bool FindPathRecursive(quern::point2 current, const RailTile& t, quern::point2 goal, bool n, bool s, bool e, bool w,
                           std::vector<quern::point2>& path);
    bool FindPathRecursive(quern::point2 current, quern::point2 fromDirection, quern::point2 goal,
                           std::vector<quern::point2>& path);
    static void ConstructBackwards(std::vector<quern::point2>& path, const std::vector<quern::point2>& target);

    // The tray.
    void ResetItems();
    void NewItem(int index);
    RailTileType* RandomTileType();
    void InitializeItem(int index);
    /// The types of the slots dealt so far, in slot order.
    const std::vector<RailTileType*>& railItemTypes() const { return _railItemTypes; }
    bool dealing() const { return _dealing.running(); }
    int draggingItem() const { return _draggingItem; }

    // The run.
    void Go();
    bool RunTrain();
    void ResetTrain();
    void StepCounter();
    bool CountMinus(quern::point2 t);
    static bool ContainsInList(const std::vector<quern::point2>& list, quern::point2 p);
    void StepRemover();
    void ResetScore();
    void UpdateScore();

    railState state() const { return _state; }
    int score() const { return _score; }
    int totalScore() const { return _totalScore; }
    int level() const { return _level; }
    const std::vector<quern::point2>& movingPath() const { return _movingPath; }

    std::vector<std::string> BackgroundTileSprites;
    std::vector<RailTileType> TileTypes;  ///< Never resized in play: tiles point at their types.
    RailTileType ObstacleTileType;
    quern::poolReference backgroundTilePool;
    quern::poolReference tilePool;
    engine::Vector2 GridOrigin;
    engine::Vector2 GridArea{700, 700};
    float OriginalTileSize = 256;  ///< The width that the pictures are drawn for.
    int StartGoalTileIndex = 0;
    int RailHorizontalIndex = 0;
    int RailVerticalIndex = 0;
    Handle<RailTile> StartTile;
    Handle<RailTile> GoalTile;
    Handle<tovemark::Train> Train;
    float TrainScale = 1;
    std::vector<Handle<quern::sprite>> FreeObjects;
    std::vector<Handle<quern::sprite>> RailItems;
    Handle<quern::colorTweener> TileMarker;
    Handle<quern::spriteQuad> TileMarkerQuad;
    std::vector<engine::Color32> OpenColors;
    std::vector<engine::Color32> ClosedColors;
    std::vector<Handle<engine::TextMesh>> ScoreTextDigits;
    quern::audioReference ScoreSound;
    quern::audioReference SuperScoreSound;
    quern::particleType SuperScoreEffect;
    quern::poolReference plus5;
    quern::poolReference plus1;
    quern::poolReference minus1;
    quern::audioReference MinusSound;
    quern::audioReference GoSound;
    quern::audioReference GoalSound;
    quern::audioReference BuildSound;
    quern::audioReference BuildFailSound;
    Handle<engine::AudioSource> TrainRunningSound;
    Handle<engine::SceneObject> Trianobj;
    Handle<engine::SceneObject> TrianDrop;
    Handle<engine::SceneObject> BGM1;
    Handle<engine::SceneObject> BGP1;
    Handle<engine::SceneObject> BGP5;
    std::vector<Handle<engine::Transform>> scaleObjects;

protected:
    friend struct railProbe;  // Tests lay grids of their own.

    /// The pointer state of a finger that drags a piece.
    static constexpr int draggingPiece = 28;

    explicit railCore(const railRules& rules) : _rules(rules) {}

    template <class Game>
    static void describeRail(engine::TypeBuilder<Game>& type, bool builderSpelling) {
        type.field("BackgroundTileSprites", &railCore::BackgroundTileSprites)
            .field("TileTypes", &railCore::TileTypes)
            .field("ObstacleTileType", &railCore::ObstacleTileType)
            .field(builderSpelling ? "BackgroundTilePool" : "backgroundTilePool", &railCore::backgroundTilePool)
            .field(builderSpelling ? "TilePool" : "tilePool", &railCore::tilePool)
            .field("GridOrigin", &railCore::GridOrigin)
            .field("GridArea", &railCore::GridArea)
            .field("OriginalTileSize", &railCore::OriginalTileSize)
            .field("StartGoalTileIndex", &railCore::StartGoalTileIndex)
            .field("RailHorizontalIndex", &railCore::RailHorizontalIndex)
            .field("RailVerticalIndex", &railCore::RailVerticalIndex)
            .field("StartTile", &railCore::StartTile)
            .field("GoalTile", &railCore::GoalTile)
            .field("Train", &railCore::Train)
            .field("TrainScale", &railCore::TrainScale)
            .field("FreeObjects", &railCore::FreeObjects)
            .field("RailItems", &railCore::RailItems)
            .field("TileMarker", &railCore::TileMarker)
            .field("TileMarkerQuad", &railCore::TileMarkerQuad)
            .field("OpenColors", &railCore::OpenColors)
            .field("ClosedColors", &railCore::ClosedColors)
            .field("ScoreTextDigits", &railCore::ScoreTextDigits)
            .field("ScoreSound", &railCore::ScoreSound)
            .field("SuperScoreSound", &railCore::SuperScoreSound)
            .field("SuperScoreEffect", &railCore::SuperScoreEffect)
            .field(builderSpelling ? "Plus5" : "plus5", &railCore::plus5)
            .field(builderSpelling ? "Minus1" : "minus1", &railCore::minus1)
            .field("MinusSound", &railCore::MinusSound)
            .field("GoSound", &railCore::GoSound)
            .field("GoalSound", &railCore::GoalSound)
            .field("BuildSound", &railCore::BuildSound)
            .field("BuildFailSound", &railCore::BuildFailSound)
            .field("TrainRunningSound", &railCore::TrainRunningSound);
        if (builderSpelling) return void(type.field("scaleObjects", &railCore::scaleObjects));
        type.field("plus1", &railCore::plus1)
            .field("Trianobj", &railCore::Trianobj)
            .field("TrianDrop", &railCore::TrianDrop)
            .field("BGM1", &railCore::BGM1)
            .field("BGP1", &railCore::BGP1)
            .field("BGP5", &railCore::BGP5);
    }

    /// The component that the core lives in.
    virtual quern::componentExtended& host() = 0;
    /// Counting has passed the last cell.
    virtual void reachedGoal() = 0;

    /// Builds the grids, buffers and the item table, and finds the sounds, effects and pools.
    void initializeRail();
    /// Finds the pictures of every type.
    void initializeTypes();
    bool poolsReady() { return backgroundTilePool.isInitialized(); }
    /// Returns every cell to its pool, and forgets them.
    void emptyPools();
    void hideMarker();
    /// One frame of the state's work.
    void stepRail();
    /// Takes a tray piece under a new finger.
    bool pickUp(quern::inputPointer2& pointer);
    /// The buttons "go" and "reset"; true for either.
    bool pressRailButton(std::string_view name);
    /// Ends a drag at once: the piece goes back to its slot.
    void cancelDrag();
    /// The grid side of a level index of the course.
    static int sideOfLevel(int level);

    railState _state = railState::Building;
    int _level = 0;
    int _score = 0;
    int _totalScore = 0;
    quern::point2 _tileGridSize{3, 3};

private:
    engine::Routine ResetItemRunner(int i);
    void dragAndDrop();
    void drop();
    void drive();
    void countAndClear(float seconds, void (railCore::*step)());
    void showHighlight(const Handle<engine::SceneObject>& highlight, quern::point2 cell);
    void spawnPopUp(quern::poolReference& pool, engine::Vector2 at);
    void sizePieceChildren();
    void showRunObject(const Handle<engine::SceneObject>& object, bool show);

    const railRules& _rules;

    std::vector<RailTileType*> _railItemTypes;
    std::vector<int> _itemTable;
    std::unique_ptr<quern::randomizerBalanced> _itemRandomizer;
    engine::RoutineHandle _dealing;

    Handle<quern::inputPointer2> _dragPointer;
    int _draggingItem = -1;
    engine::Vector3 _dragItemOrigin;

    std::array<bool, 4> _pathSuccess{};
    std::array<std::vector<quern::point2>, 4> _paths;
    std::vector<quern::point2> _movingPath;
    int _pathStepIndex = 0;

    std::unique_ptr<floodFillBuffers> _fillBuffers;
    RailTileOpenFill _tileEval;
    std::vector<Handle<RailTile>> _fillCells;  ///< The play area in rows of its own width, for the fill.
    quern::gridSquared2<Handle<RailTile>> _tileGrid{gridCapacity, gridCapacity};
    quern::gridSquared2<int> _scoreGrid{gridCapacity, gridCapacity};

    engine::Vector2 _tileSize{1, 1};
    engine::Vector2 _tileSizeOverOne{1, 1};
    engine::Vector2 _tileSizeHalf{1, 1};
    float _objectScale = 0;
    quern::point2 _startPos;
    quern::point2 _goalPos;
    quern::array<quern::point2> _circleBuffer;

    quern::point2 _removerPoint;
    quern::point2 _counterPoint;
    float _stateTimer = 0;
    bool _reachedTileCenter = false;
};

}  // namespace tovemark
