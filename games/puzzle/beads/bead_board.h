#pragma once

#include <string>
#include <vector>

#include "app/game/mini_game.h"
#include "engine/assets/text_asset.h"
#include "quern/audio/audio_reference.h"
#include "quern/engine/pools/pool_reference.h"
#include "quern/engine/pools/pooled_object.h"

namespace quern {
class button;
class easeAnimator2;
class sprite;
class spriteBase;
class spriteEdit;
class spriteQuad;
class spriteType;
}  // namespace quern

namespace tovemark {

class Bead;
class BeadIron;
class textureResourced;

/// A board of the bead game: its pattern file and its picture.
struct BeadsLevel {
    static void describe(engine::TypeBuilder<BeadsLevel>& type);

    Handle<engine::TextAsset> PointsFile;  ///< None for a board without pegs.
    std::string MainTextureResourcePath;
};

/// The garage's bead board: the child picks a pegboard, puts beads on its pegs by painting over them or one by one,
/// irons the full board, and finds the picture in a gallery of the newest six. The content menu runs it.
class BeadBoard : public miniGame {
public:
    enum class State {
        Menu = 0,
        BackToMenu = 1,
        ToBoard = 2,
        Board = 3,
        FromGalleryToMenu = 4,
        ToGallery = 5,
        Gallery = 6,
        FromGameToGallery = 7,
        Ironing = 8,
        ToDone = 9,
        Done = 10,
    };

    /// A colour, with its three looks from the bead atlas.
    struct BeadType {
        int ColorIndex = -1;
        Handle<quern::spriteType> Outline;
        Handle<quern::spriteType> Normal;
        Handle<quern::spriteType> Filled;
    };

    static constexpr float PaintDist = 38;    ///< Painting reaches a peg nearer than this.
    static constexpr float SnapDist = 90;     ///< A dropped bead snaps to a peg nearer than this.
    static constexpr float DragDist = 150;    ///< A press picks up a placed bead nearer than this.
    static constexpr int PaintingState = 16;  ///< Of a pointer that paints: none of the input manager's own states.

    static void describe(engine::TypeBuilder<BeadBoard>& type);

    void setActive(bool a) override;
    bool isDownloadable() const override { return false; }
    void initializeGame() override {}
    void resetGame() override {}
    void pause() override {}
    void unPause() override {}
    void startGame() override {}
    void nextLevel() override {}
    void clearGame() override {}
    /// Returns the beads to the pool, hands the screen back to the content menu and deletes the game.
    void quitGame() override;
    void quitLevel() override { BackToMenu(); }
    void loadGame() override;
    void unloadGame() override;
    bool assignPointer(quern::inputPointer2& pointer) override;
    void releasePointer(quern::inputPointer2&) override {}
    bool canReceivePointers() const override { return true; }
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    /// Lays out board `boardIndex` (0..5) and shows the board screen.
    void LoadBoard(int boardIndex);
    /// The peg nearest to a world point; the first of equal ones; -1 without pegs.
    int FindClosest(engine::Vector2 pos) const;
    /// Offers the iron, or takes it away.
    void SetBoardFilled(bool t);
    void OpenGallery();
    void CloseGalleries();
    /// Shows the stored pictures, one at each anchor.
    void LoadGalleries();
    /// Shows one stored record at an anchor.
    void LoadGalleryItem(const Handle<engine::Transform>& root, const std::string& data);
    /// Stores the finished board as the newest picture, and waits for the disk; false when the store or the disk
    /// refused it, which is logged.
    bool SaveToGallery();
    void DragIron();
    /// How many colours the beads on the board have.
    int ColorCount() const;
    /// Returns every bead, the reserved ones too, to the pool.
    void RemoveBeads();
    void BackToMenu();
    void ExitGame();
    /// Puts a bead of a random colour on every peg, and fills the board.
    void DebugFillAll();

    State state() const { return _state; }
    bool isBoardFilled() const { return _isBoardFilled; }
    int pegCount() const { return static_cast<int>(_worldPositions.size()); }
    engine::Vector2 pegPosition(int peg) const { return _worldPositions.at(peg); }
    /// The guide's colour of a peg: -1 for one whose colour the list lacks.
    int pegColor(int peg) const { return _boardPositions.at(peg).second; }
    Handle<Bead> beadOn(int peg) const { return _beads.at(peg); }
    const std::vector<BeadType>& beadTypes() const { return _beadTypes; }
    bool autoPaint() const { return _autoPaint; }
    Handle<Bead> draggedBead() const { return _dragBead; }

    std::vector<BeadsLevel> Levels;
    Handle<engine::TextAsset> ColorListFile;
    quern::poolReference bead_pool{"Bead"};
    Handle<textureResourced> Board;
    Handle<engine::Camera> WorldCamera;
    Handle<engine::Transform> HintsRoot;
    Handle<engine::SceneObject> SplashRoot;
    Handle<engine::SceneObject> UiRoot;
    std::vector<Handle<quern::easeAnimator2>> SplashAnimators;  ///< 0 when a board opens, 1 back to the menu.
    std::vector<Handle<quern::easeAnimator2>> UiAniamtors;      ///< 0 when a board opens, 1 back to the menu.
    Handle<engine::Transform> BeadsRoot;
    quern::audioReference PlaceSfx;
    Handle<tovemark::BeadIron> BeadIron;
    Handle<quern::easeAnimator2> PaperAnimator;  ///< 0 lays the paper on, 1 takes it off.
    Handle<textureResourced> Paper;
    std::vector<Handle<Bead>> BeadButtons;         ///< Each on a colour button with a `ColorAttachement`.
    Handle<quern::easeAnimator2> GalleryAnimator;  ///< 0 opens the gallery, 1 closes it.
    Handle<engine::Transform> GalleryRoot;
    std::vector<Handle<engine::Transform>> GalleryAnchors;  ///< Their number is the gallery's capacity.
    Handle<quern::button> GalleryBackBtn;
    Handle<quern::button> GalleryBtn;
    Handle<engine::SceneObject> AutoPaintOn;
    Handle<quern::spriteBase> BrushTip;
    std::vector<Handle<quern::spriteEdit>> spritesToInit;
    std::string CameraName = "VectorCamera";
    std::string SpriteSheetId = "BeadsAtlas";

private:
    void onWake() override;
    void onFrame() override;
    engine::Routine initializeSpritesAfterFrame();

    engine::Vector2 worldPoint(const quern::inputPointer2& pointer) const;
    /// The kept pointer is still the finger that was taken.
    bool holdsPointer() const;
    void keepPointer(quern::inputPointer2& pointer);
    void forgetPointer();
    bool playing(const std::vector<Handle<quern::easeAnimator2>>& animators) const;
    void readColorList();
    void layOutPattern(const BeadsLevel& level);
    void clickColor(quern::iGuiClickable& sender, quern::worldPointer pointer);
    Handle<Bead> takeBead(const BeadType& type, engine::Vector3 position);
    void putOnPeg(int peg, const Handle<Bead>& bead);
    bool noPegEmpty() const;
    void paint();
    void dragBead();
    void ironLeaves();
    void waitDone();
    /// Shakes the iron with the miss sound; the error has been logged with the store's file.
    void onSaveFailed();
    /// Hides the star bank when this game showed it.
    void hideOwnBank();
    void setState(State state);

    State _state = State::Menu;
    int _currLevel = 0;
    std::vector<std::pair<engine::Vector2, int>> _boardPositions;
    std::vector<engine::Vector2> _worldPositions;
    std::vector<Handle<Bead>> _beads;
    std::vector<std::string> _colorList;
    std::vector<BeadType> _beadTypes;
    bool _hasGuide = true;
    std::vector<Handle<Bead>> _placedBeads;
    Handle<Bead> _dragBead;
    Handle<quern::inputPointer2> _dragPointer;
    int _dragPointerFrame = -1;  ///< When the kept pointer was taken: a reused pointer is another finger.
    bool _isBoardFilled = false;
    bool _autoPaint = true;
    BeadType _autoBeadType;
    float _ironVel = 0;
    float _doneTimer = 0;
    int _lastWinColorCount = 1;
    bool _quiting = false;
    bool _showedBank = false;
};

/// A bead: on a peg, in the guide, in the gallery, or on a colour button.
class Bead : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<Bead>& type);

    const Handle<quern::sprite>& Sprite() const { return _sprite; }
    void OnNormal();
    void OnIroned();
    /// Shows a look, when there is one.
    void show(const Handle<quern::spriteType>& look);
    bool shows(const Handle<quern::spriteType>& look) const;

    void cacheComponents() override;
    void deSpawn() override;

    BeadBoard::BeadType BeadType;

private:
    Handle<quern::sprite> _sprite;
};

/// The iron. It works over its sprite's bounds, shrunk by `AreaInset` on each side.
class BeadIron : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<BeadIron>& type);

    bool PointInArea(engine::Vector2 point) const;
    /// The distance to the area; negative inside.
    float AreaDistance(engine::Vector2 point) const;

    Handle<quern::spriteQuad> Sprite;
    engine::Vector2 AreaInset;
};

}  // namespace tovemark
