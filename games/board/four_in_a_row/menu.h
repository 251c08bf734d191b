#pragma once

#include <string>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/rect.h"
#include "games/board/four_in_a_row/play_area.h"

namespace tovemark::FIARN {

/// The main screen, the difficulty screen and the character carousel. It writes the match settings into the board,
/// and hands the scene to the play screen once both characters are chosen.
class MainScreenAndChoosePlayer : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MainScreenAndChoosePlayer>& type);

    /// Player 1's choice, then player 2's or the computer's.
    void Action_character(int index);
    /// Turns the library's input on again.
    void enable();
    void ChangeScreen();
    void goToPlayArea();
    void resetPlayerSelect();

    int totalTextures() const { return static_cast<int>(charactersTex.size()); }
    int nextIndex() const { return (currentIndex + 1) % totalTextures(); }
    int prevIndex() const { return (currentIndex - 1 + totalTextures()) % totalTextures(); }
    int shownIndex() const { return currentIndex; }
    bool takesScrollInput() const { return scrollInput; }
    bool slides() const { return goLeft || goRight; }
    engine::Rect centreRect() const { return centerRect; }

    // The scene.
    Handle<Sounds> sounds;
    Handle<engine::AudioSource> SourceS;
    std::vector<Handle<engine::TextAsset>> CharactherAsset;
    std::vector<Handle<engine::Sprite>> charactersTex;  ///< Made at start from `CharactherAsset`.
    std::vector<Handle<engine::Sprite>> tokensTex;
    std::vector<Vector3> scales;
    Handle<engine::Camera> mainCam;
    Handle<engine::Transform> mainCamTrans;
    Handle<engine::Transform> mainScreen, DifSelect, diffChooseScreen, PlayerSelect, playerChooseScreen, playArea;
    vantu::VantuAnimationCurve linear;
    Handle<PlayArea> that;
    Handle<engine::SceneObject> leftDown;
    Handle<engine::SpriteRenderer> playerInd;
    Handle<engine::Sprite> p1Texture, p2Texture;
    Handle<engine::Transform> leftTrans, centerTrans, rightTrans, tempTrans;
    Handle<engine::SpriteRenderer> leftMat, centerMat, rightMat, tempMat;
    Handle<engine::SpriteRenderer> musicMat;
    Handle<engine::Sprite> MusicOn;
    /// The scene that quitting loads when the game runs in a scene of its own; empty inside a hub.
    std::string MENU_SCENE;

private:
    void onFirstFrame() override;
    void onEnable() override;
    void onFrame() override;
    void onDestroy() override;

    void click() const;
    void moveCamera(const Transform& screen, Vector3 deviation = Vector3::one());
    void chooseLevel(FIAR::difficulty level);
    void Action_Single();
    void Action_Multi();
    void Action_Back();
    void Action_BackPC();
    void Action_Quit();

    void scroll();
    void beginSlide(bool towardsNext);
    void animateSlide();
    void restLayout();
    engine::Color tintOf(int index, float alpha) const;
    static void paint(engine::SpriteRenderer& picture, engine::Color tint);
    void show(Transform& slot, engine::SpriteRenderer& picture, int index, Vector3 at, float grow, float alpha);
    void stopCarousel();

    engine::Routine goToPlayerChoose();
    engine::Routine gotoMainScreen();
    engine::Routine selectRandom(int p1);

    int currentIndex = 0;
    Vector3 leftPos, centerPos, rightPos, leftFarPos, rightFarPos;
    bool goLeft = false, goRight = false;
    float timer = 0;
    bool scrollInput = false;
    bool dragging = false;
    engine::Vector2 downpos;
    engine::Rect centerRect;
    engine::Color c = engine::Color::white(), d{0, 0, 0, 1};
    int playerSelectCount = 0;
    int player1Selected = 100;
    bool selectCoroutined = false;
    bool quitting = false;
    /// The slide's pictures: the one that leaves keeps its tint.
    engine::Color leavingTint;
};

}  // namespace tovemark::FIARN
