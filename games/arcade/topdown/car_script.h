#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace tovemark {

using engine::Handle;
class SpriteAnimatedBytes;
class TopDownGame;

/// The child's police car: it keeps to one of three lanes, and a touch on a side pad moves it one lane over, with a
/// tilt, and in winter past the lane and back. It runs the start lights on the pads, swaps its siren lights, and
/// goes back to the middle once the thief is caught.
class CarScript : public engine::Component {
public:
    static constexpr float sirenFade = 0.1f;  ///< Volume a second, after the catch.
    static constexpr float pressSeconds = 0.2f;

    static void describe(engine::TypeBuilder<CarScript>& type);

    /// Back to the middle lane, with the start lights to come again.
    void ResetGame();
    /// A touch at that screen point.
    void CheckMovment(engine::Vector2 screen);
    void CheckMovmentWinter(engine::Vector2 screen);
    bool arrived() const;

    std::vector<Handle<engine::Transform>> PositionList;  ///< Left, middle, right.
    Handle<engine::Transform> WantedPostion;
    Handle<engine::Transform> OldPosition;
    float LerpFloat = 1;
    float Speed = 1;
    Handle<TopDownGame> DGame;
    Handle<engine::SpriteRenderer> LLigth;
    Handle<engine::SpriteRenderer> RLigth;
    float switchTimmer = 0.3f;
    float OldTimmer = 0.3f;
    Handle<engine::BoxCollider> LeftCollider;
    Handle<engine::BoxCollider> RigthCollider;
    bool RigthClick = false;
    float ClearTimmer = 0;
    float RedTimmer = 1;
    float YellowTimmer = 1;
    float GreenTimmer = 1;
    bool StartDone = true;
    float StartCountTimmer = 2.5f;
    Handle<engine::AudioClip> StartAudioClip;
    Handle<engine::AudioClip> SirenAudioClip;
    Handle<engine::AudioSource> SirenSource;
    Handle<engine::AudioSource> StartSource;
    Handle<engine::Camera> MCam;
    std::vector<Handle<SpriteAnimatedBytes>> TierList;
    bool Winter = false;
    std::vector<Handle<engine::Transform>>
        ExtraTransforms;  ///< Past left, past middle from the right and from the left, past right.
    bool Adjust = false;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    void runStartLights(float delta);
    void drive(float delta);
    void slideBack();
    void touch(engine::Vector2 screen, bool winter);
    bool hitsPad(const engine::Ray& ray, const Handle<engine::BoxCollider>& pad) const;
    void lookPads(engine::Color left, engine::Color right, float leftScale = 1, float rightScale = 1);
    int lane() const;
    Handle<engine::Transform> lanePosition(int index) const;
    Handle<engine::Transform> extra(int index) const;

    Handle<engine::SceneObject> _sounds;
};

}  // namespace tovemark
