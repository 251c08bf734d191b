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

class CityBuildScript : public engine::Component {
public:
    static constexpr int SquareW = 30;
    static constexpr int SquareH = 20;
    static constexpr float SquareSize = 1;
    static constexpr int vehicleKinds = 4;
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
    void Save();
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

    std::array<std::array<Handle<SceneObject>, SquareH>, SquareW> SquareList;
    std::vector<Handle<SceneObject>> PrefabArray;
    std::vector<Handle<SceneObject>> CarTESTList;
    std::array<int, vehicleKinds> vehicles{};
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

private:
    void onFirstFrame() override;
    void onDestroy() override;
    void loadCity();
    Handle<engine::Transform> piecesParent() const;
};

/// The footprint's first offset from the chosen cell along an axis of that size: 0 for 1 and 2, -1 for 3 and 4.
int footprintStart(int size);

}  // namespace tovemark::CityBuilder
