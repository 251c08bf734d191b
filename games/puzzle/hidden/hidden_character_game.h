#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "quern/engine/component_extended.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace tovemark {

using engine::Handle;
using engine::Vector2;
using engine::Vector3;

/// The garage's seek-and-find game: a wide scene of three pictures hides characters, and the portrait in the corner
/// shows the one to find. By day a finger pans the view; by night it holds a lamp whose light is all that shows.
/// Five finds fill the star row, and the bank and the next scene follow. It counts by the engine's frame time.
class hiddenCharacterGame : public quern::componentExtended {
public:
    static constexpr float CatchPixels = 150;  ///< A touch nearer than this to the sought one, on any screen, finds it.
    static constexpr float CheckSeconds = 0.8f;
    static constexpr float HelpSeconds = 0.5f;
    static constexpr float EdgeScrollSpeed = 1.5f;  ///< World units a second, while the lamp is held near an edge.
    static constexpr float MenuX = -150;
    static constexpr int StarsToWin = 5;
    static constexpr int DayStars = 5;
    static constexpr int NightStars = 10;

    static void describe(engine::TypeBuilder<hiddenCharacterGame>& type);

    void resetGame();
    /// The next scene: 1, 2, 4, 5 and round again.
    void changeLevel();
    /// Chooses one that has not been found; with all others found, the next scene's.
    void newPersoneToFind();
    /// Starts the flight to the sought one; the catch after it earns no star.
    void startHelp();
    /// Back to the start menu with a fresh scene. Also ends a check or a flight that is still running.
    void backToMenu();
    /// From the start menu, by day or by night.
    void startPlaying(bool night);
    /// No catch counts from the fifth star until the next scene is there.
    bool catchesCount() const { return !_waitingForScene; }
    void sceneChanged() { _waitingForScene = false; }
    void fifthStar() { _waitingForScene = true; }

    /// Half the field's width and height, in world units.
    float fieldHalfWidth() const;
    float fieldHalfHeight() const;
    /// Half the view's width and height.
    Vector2 viewHalfSize() const;
    void clampCamera();

    bool SkipPoint = false;
    std::vector<Handle<engine::Sprite>> Level1BGSPrites, Level2BGSPrites, Level3BGSPrites, Level4BGSPrites,
        Level5BGSPrites;
    Handle<engine::SceneObject> BlackTexture;
    Handle<engine::Camera> MainCamera;
    Handle<engine::SceneObject> StarCheck;
    std::vector<Handle<engine::Sprite>> SearchListLevel1, SearchListLevel2, SearchListLevel3, SearchListLevel4,
        SearchListLevel5;
    std::vector<Handle<engine::Sprite>> AllCharactherList;
    std::vector<Vector3> CurrentPositionList;
    std::vector<Vector3> PositionListLevel1, PositionListLevel2, PositionListLevel3, PositionListLevel4,
        PositionListLevel5;
    std::vector<Handle<engine::Transform>> PositionList2;  ///< The markers, one a character.
    std::vector<Handle<engine::Sprite>> CheckBoxList;
    int ID = 0;
    int score = 0;
    float DeistanceFromSides = 20;
    Handle<engine::SceneObject> Portriat;
    float DistanceDebug = 0;
    bool NigthMode = false;
    bool InMEnu = true;
    Handle<engine::SceneObject> DarkBG;
    Handle<engine::SceneObject> DarkLigth;
    Handle<engine::SceneObject> KeyPoint;
    Handle<engine::SceneObject> MainMenu;
    Handle<engine::SceneObject> CheckBox;
    float CheckTimmer = 0;
    float DrawSpeed = 0.1f;
    float DrawSpeed2 = 0.07f;
    bool MTDown = false;
    Handle<engine::SceneObject> Ett, Tva, Tre;
    Vector3 CameraOldPosition;
    float LerpTimmer = 0;
    float OrgLerpTimmer = 0;
    float LerpBlend = 0;
    bool WantedHelp = false;
    Vector3 DarkLigithOldPosition;
    float DarkLampOldRotation = 0;
    std::vector<Handle<engine::SceneObject>> WierdList;
    int LevelID = 0;
    bool ChangeLevelBool = false;
    Vector3 OldMousePosition;
    Handle<engine::SceneObject> HelpButton, BackButton;
    Handle<engine::SceneObject> ApplauseSound, ButtonSound, CatchSound;
    Handle<engine::ParticleSystem> foundParticles;
    Vector3 lastTouchPos;

private:
    void onFirstFrame() override;
    void onFrame() override;

    struct scene {
        const std::vector<Handle<engine::Sprite>>* pictures;
        const std::vector<Handle<engine::Sprite>>* portraits;
        const std::vector<Vector3>* positions;
    };
    scene sceneOf(int level) const;
    void placeInCorner(const Handle<engine::SceneObject>& object, Vector2 corner, Vector2 away) const;
    Vector3 worldAt(Vector3 screen) const;
    bool markerFound(int index) const;
    void showPortrait();
    int drawUnfound() const;
    void countCatch();
    void flyHelp();
    void showPlaying();
    void readTouch();
    void moveLamp(const engine::Touch& touch);
    void aimLamp(Vector3 point, float upFactor, float upY);
    void showStars(bool show);

    bool _waitingForScene = false;
};

/// The row of five stars in the corner.
class hiddenStarCheck : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<hiddenStarCheck>& type);

    /// Hides them all, if the first is shown.
    void hideStars();

    Handle<engine::SceneObject> VictoryObj;
    Handle<engine::SceneObject> Game;
    Handle<engine::SceneObject> ParticelEffect;
    std::vector<Handle<engine::SceneObject>> ChildeList;
    bool showParticel = false;
    float LerpValue = 0;
    bool Randombool = false;
    int counter = 0;
    bool AddStar = false;
    Handle<engine::SceneObject> Applause;

private:
    void onFrame() override;
    void finishRound(hiddenCharacterGame& game);
};

/// The white veil and the trophy of a full row, with fireworks once the veil is in.
class hiddenVictoryScript : public engine::Component {
public:
    static constexpr float FadeValue = 0.25f;

    static void describe(engine::TypeBuilder<hiddenVictoryScript>& type);

    void Reset();

    Handle<engine::SceneObject> TrophyRoot;
    bool Victory = false;
    std::vector<Handle<engine::SceneObject>> FireworkList;
    Handle<engine::SceneObject> Quad;
    bool FadeIn = true;
    float localYPosition = -2;
    float RandomTimmer = 0;

private:
    static constexpr float WaitSeconds = 0.6f;

    void onFrame() override;
    void setVeil(float alpha) const;
    float veil() const;
    float trophyScale() const;
    void setTrophyScale(float scale) const;
    void launchFireworks() const;
};

namespace VavurazUziroz {

/// A button of the start menu: by day or by night.
class MenuScript : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<MenuScript>& type);

    void onColliderPress() override;

    Handle<engine::SceneObject> ButtonObject;
    Handle<engine::SceneObject> GameObj;
    bool NigthHidden = false;
};

}  // namespace VavurazUziroz

/// The other buttons: help, back to the menu, quit, or (with no flag) the lamp.
class simpelOnMouseDown : public engine::Component {
public:
    static void describe(engine::TypeBuilder<simpelOnMouseDown>& type);

    void onColliderPress() override;

    Handle<engine::SceneObject> Button;
    Handle<engine::SceneObject> Game;
    bool WantedHelp = false;
    bool Back = false;
    bool QuitGame = false;
};

}  // namespace tovemark
