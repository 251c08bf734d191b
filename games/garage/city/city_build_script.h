#pragma once

// The city builder's board: a grid of 30 by 20 cells of one world unit, on which pieces of the tile kinds stand, with
// the vehicles that drive on them, kept in the preferences from one visit to the next.

#include <array>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "games/garage/city/square_id.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
}  // namespace engine

namespace tovemark::CityBuilder {

using engine::Handle;
using engine::SceneObject;

/// A cell of the board.
struct ExtraPositions {
    int X = 0;
    int Y = 0;
    bool operator==(const ExtraPositions&) const = default;
};

class MenuScript;

class CityBuildScript : public engine::Component {
public:
    static constexpr int SquareW = 30;
    static constexpr int SquareH = 20;
    static constexpr float SquareSize = 1;
    static constexpr int vehicleKinds = 4;
    /// A kind for each cell, -1 for none.
    using Cells = std::array<std::array<int, SquareH>, SquareW>;
    static constexpr float turnedAbove = 40;  ///< Degrees about z beyond which a piece lies turned.

    static void describe(engine::TypeBuilder<CityBuildScript>& type);

    static std::string cellKey(int x, int y);
    static std::string vehicleKey(int i);

    /// The cell under the pointer, or false with both -1 when a control, a piece or nothing of the board is there.
    bool GetHit(int& XID, int& YID) const;
    /// Whether the footprint `SizeX` by `SizeY` fits at the cell; `Position` is then the offset to its centre.
    bool CheckIfCanBuild(int X, int Y, engine::Vector3& Position) const;
    /// Writes the piece into every cell of the footprint at the cell. The last five arguments are not used.
    void Build(int X, int Y, const Handle<SceneObject>& objPrefab, int StartX = 0, int EndX = 0, int StartY = 0,
               int EndY = 0, bool UseCurrentID = false);
    /// Empties the cells around a cell that hold that piece, and notes them in `OldObjList`.
    void ClearNextToPosition(int X, int Y, const Handle<SceneObject>& ClearObject);
    /// The network of the cell's piece, as an int; -1 for none.
    int CheckIfCanDeployCar(int X, int Y) const;
    /// The layer of the screen control under the pointer, or -1.
    int OtherCollision() const;
    /// Stores the board and waits for the disk. False, with the error logged, when the disk refused it; the store
    /// keeps the board for its next write.
    bool Save();
    /// Empties the board and the stored city.
    void ClearAll();
    void playClickSound();
    /// Whether a is divisible by b once the factors 2 and 5 are taken out of b; false for b of 0 or less.
    static bool IsGoodDivision(int a, int b);
    static Handle<engine::AudioSource> PlayAudioClipParent3D(const Handle<engine::AudioClip>& clip,
                                                             engine::Transform& parent, float volume);

    /// The piece that covers a cell; none off the board.
    Handle<SceneObject> pieceAt(int x, int y) const;
    static bool onBoard(int x, int y) { return x >= 0 && x < SquareW && y >= 0 && y < SquareH; }
    /// The tile kind of a piece, by its name: the first template named so; -1 for none.
    int kindOf(const Handle<SceneObject>& piece) const;
    /// Makes a vehicle of template k on the cell's piece, named like the template.
    Handle<SceneObject> placeVehicle(int k, int x, int y);
    static Cells emptyCells();
    /// Stores what changed since the city was read, and how many vehicles came or went. So a city opened on a store
    /// that came in late adds what the child built to the stored one, instead of writing over it.
    void storeCity(const Cells& cells, const std::array<int, vehicleKinds>& vehicleCounts);

    /// The cells that a piece of a kind covers along the board's x and y, as its template lies; none for a kind
    /// without a template.
    struct Footprint {
        int alongX = 0;
        int alongY = 0;
    };
    /// The footprint of every kind, by its value.
    std::vector<Footprint> footprints() const;

    /// A piece that stored cells hold: its kind, its lowest cell, and how far it reaches from there.
    struct Piece {
        int kind = -1;
        int x = 0;
        int y = 0;
        int alongX = 1;
        int alongY = 1;
        bool operator==(const Piece&) const = default;
    };
    /// Stored cells read as pieces, the way the city rebuilds them.
    struct Reading {
        std::vector<Piece> pieces;
        /// For each cell, the index of the piece that holds it, or -1.
        std::array<std::array<int, SquareH>, SquareW> holder{};
    };
    /// Scans the cells column by column and rebuilds a piece from each cell that no piece read before holds, over
    /// its footprint from there. A cell of no kind, or whose footprint runs past the board, gives none.
    static Reading read(const Cells& cells, const std::vector<Footprint>& footprints);
    /// The stored city with what was made on a view of it laid in. A piece made meanwhile takes the stored pieces
    /// that it and the others made meanwhile cover whole, and gives way to one that they would cover only in part. A
    /// piece taken away meanwhile goes from the store where the store holds it as the view did; a cell emptied
    /// meanwhile that holds no stored piece is emptied. Every other stored cell is kept, and no piece is cut.
    static Cells merge(const Cells& stored, const Cells& view, const Cells& made,
                       const std::vector<Footprint>& footprints);

    std::array<std::array<Handle<SceneObject>, SquareH>, SquareW> SquareList;
    std::vector<Handle<SceneObject>> PrefabArray;
    std::vector<Handle<SceneObject>> CarTESTList;
    std::array<int, vehicleKinds> vehicles{};
    /// What the store held when the city was read, or written last: a save writes only what differs from it.
    Cells storedCells = emptyCells();
    std::array<int, vehicleKinds> storedVehicles{};
    std::vector<Handle<SceneObject>> CarList;
    std::vector<Handle<SceneObject>> SpriteList;
    std::vector<ExtraPositions> OldObjList;
    std::vector<ExtraPositions> ObjExtraSize;
    float SizeX = 1;
    float SizeY = 1;
    SquareID CurrentID = SquareID::ACrossRoad;
    int XSize = 29;
    int YSize = 21;
    std::vector<Handle<SceneObject>> DestoryWhenDOneList;
    Handle<engine::AudioClip> ClickSound;
    Handle<engine::AudioClip> ButtonSound;
    Handle<engine::AudioClip> WrongSOund;
    Handle<engine::AudioClip> PaperScrap;
    Handle<engine::Camera> MainCamera;
    Handle<engine::Camera> UICamera;

    // Editing on the board.
    void UpdatePices();
    void UpdateMoveSquare();
    void UpdateBuilding();
    void UpdateWantToBuild();
    void UpdateDeployCar();
    void UpdateMoveCar();
    void MoveCamera();
    /// Sets the board camera's size and keeps the view over the board.
    void Zoom(float Size);
    /// Opens the right side panel when it is closed, and closes it when it is open.
    void PuschedSlider(bool rigth);
    void MoveSLiders(bool Rigth);

    static constexpr float minZoom = 4;
    static constexpr float maxZoom = 11;

    bool pawn = false;
    Handle<SceneObject> PawnObje;
    bool wantTobuild = false;
    bool Building = false;
    bool DeployCar = false;
    int CarID = 0;
    Handle<SceneObject> movingObject;
    Handle<SceneObject> movingCarObject;
    engine::Vector3 OldPosition{-1, -1, -1};
    engine::Vector3 OffsetPosition;
    float RotationTest = 0;
    float SelectPiceTimmer = 0;
    bool Klicked = false;
    engine::Vector3 lastframePosition;
    float CurrentDistance = 0;
    Handle<SceneObject> VisualQuad;
    Handle<SceneObject> UISelectObject;
    Handle<SceneObject> ColoredQuad;
    Handle<SceneObject> TrashAura;
    Handle<SceneObject> Recycle;
    Handle<SceneObject> BackButton;
    Handle<SceneObject> ZoomButton;
    Handle<SceneObject> RigthSideSlide;
    Handle<MenuScript> MenuButton;
    bool RigthSliderFullOpen = false;
    bool MoveRigthSlider = false;
    engine::Vector3 SlideMomentum;

private:
    void onFrame() override;
    void layOutControls();
    void stepSlider();
    /// Shows the outline as a fit or not; `placingNew` gives the refusal its red fill.
    void showOutline(bool valid, bool placingNew = false);
    bool overBin() const;
    void showAura(bool shown);
    void playSound(const Handle<engine::AudioClip>& clip);
    /// The pointer on the board plane, at that z.
    engine::Vector3 onBoardAt(float z) const;
    void clampCamera(float lowY);
    void onFirstFrame() override;
    void onDestroy() override;
    void loadCity();
    Handle<engine::Transform> piecesParent() const;
};

/// The footprint's first offset from the chosen cell along an axis of that size: 0 for 1 and 2, -1 for 3 and 4.
int footprintStart(int size);

}  // namespace tovemark::CityBuilder
