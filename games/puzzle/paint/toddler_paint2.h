#pragma once

#include "games/puzzle/paint/canvas_game.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace tovemark {

/// Finger painting for the smallest: a clear canvas over a picture, and a new colour for every touch.
class ToddlerPaint2 : public canvasGame {
public:
    static void describe(engine::TypeBuilder<ToddlerPaint2>& type);

    ToddlerPaint2();

    void setActive(bool active) override;
    void initializeGame() override {}
    void loadGame() override;
    /// Wipes the canvas and takes the red paint.
    void resetGame() override;
    void nextLevel() override {}
    void quitGame() override { releaseCanvas(); }
    void SetPaintColor(engine::Color32 color) override;

    bool assignPointer(quern::inputPointer2& pointer) override;
    void releasePointer(quern::inputPointer2& pointer) override;
    void OnClick(quern::iGuiClickable& sender, quern::worldPointer pointer) override;

    void onFirstFrame() override;
    void onFrame() override;
    void onAppQuit() override { quitGame(); }

    Handle<engine::Transform> BG;  ///< Stretched over the screen.
    Handle<engine::SceneObject> root;
    Handle<engine::Transform> CanvasMin;
    Handle<engine::Transform> CanvasMax;
    std::vector<engine::Color32> PaintColors;

    float percentageIcons = 0;  ///< How far in the two columns stand, as a share of the screen's width.
    Handle<engine::SceneObject> iconObjects;
    Handle<quern::spriteBase> Icon02, Icon03, Icon04;  ///< The left column.
    Handle<quern::spriteBase> Icon06, Icon07, Icon08;  ///< The right column.
    Handle<quern::spriteBase> TrashCan;
    Handle<engine::Transform> BackButton;  ///< Joins the right column; none where the hub's serves.

    Handle<engine::AudioSource> AudioGlitter;
    Handle<engine::Transform> starTransformNew;
    Handle<engine::ParticleSystem> starParticlesNew;

private:
    void onStroke(engine::Vector2 world) override;
    void moveStars(engine::Vector2 world);
    void stretchBackground();
    void placeColumns();
};

/// Wipes the canvas when its collider is pressed.
class TrashCan : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TrashCan>& type) { type.field("Paint", &TrashCan::Paint); }

    void onColliderPress() override;

    Handle<ToddlerPaint2> Paint;
};

}  // namespace tovemark
