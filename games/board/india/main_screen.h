#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"
#include "vantu/animation_curve.h"

namespace tovemark::India {

using engine::Handle;
using engine::SceneObject;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Transform;

class GameState;

/// The path board's main screen and colour choice. It slides the camera between the screens and hands the scene to
/// `GameState` once both trains have their colours; the game hands it back.
class MainScreenAndPlayerSelect : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MainScreenAndPlayerSelect>& type);

    void Action_OnePlayer();
    void Action_TwoPlayer();
    /// A colour for the next player: the child's, or the computer's a second later.
    void Action_Green();
    void Action_Red();
    /// From the colour choice back to the main screen.
    void Action_Back();
    /// Ends the game through the garage's content menu; nothing where there is none.
    void Action_Quit();
    void resetPlayerSelect();

    int picked() const { return selectedPlayer; }

    Handle<engine::Camera> MianCam;
    Handle<Transform> main, select, play, win;
    Handle<GameState> that;
    Handle<engine::AudioSource> wheelSource, SourceS;
    Handle<SceneObject> green, red;
    Handle<Sprite> greenPlayer, redPlayer;
    Handle<SpriteRenderer> player1, player2;
    Handle<SpriteRenderer> playerSelectionHint;
    std::vector<Handle<Sprite>> playerTextures;
    Handle<SpriteRenderer> wheelBack;
    Handle<Sprite> greenBack, redBack;
    Handle<SpriteRenderer> musicMat;
    Handle<Sprite> MusicOn;
    vantu::VantuAnimationCurve linear;
    Handle<engine::AudioClip> clickSound;

private:
    void onWake() override;
    void onEnable() override;
    void onFrame() override;

    void playSound();
    void GoToPlayerSelection();
    void GotoPlayArea();
    void pickColour(bool isGreen);
    void moveCamera(engine::Vector3 to);

    int selectedPlayer = 0;
};

}  // namespace tovemark::India
