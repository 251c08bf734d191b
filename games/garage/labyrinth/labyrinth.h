#pragma once

// The drag-through labyrinth: a figure that the child pulls along the paths of a maze to take items in a set order.
// Two players exist side by side: one held to a graph of waypoints, and one walking a walkable area. They run wherever
// a template holds them; the host below creates the levels in turn. Distances are in world units, about a pixel each.

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Material;
class NavAgent;
}  // namespace engine

namespace tovemark::LabyrinthGame {

using engine::Handle;
using engine::Vector2;
using engine::Vector3;

/// A waypoint of the paths.
class DotScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DotScript>& type);

    /// Shows the graph while a labyrinth is being laid out: a rod along each link.
    void ada();

    std::vector<Handle<DotScript>> LinkedList;  ///< Links go both ways, and never to the waypoint itself.
    Vector2 WorldPosition;                      ///< What the player goes by, rather than the transform.

private:
    void onEnable() override;
};

/// The figure held to the waypoints' paths.
class LabyrinthPlayer : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LabyrinthPlayer>& type);

    /// Readies the figure: the segment it starts on, the main camera, and the allowed distance from the path.
    void Init();

    /// The point of the segment A-B for P, or a point toward P no farther from the segment than the allowed squared
    /// distance. `Passed` is 1 when P projects onto A, 0 onto B, and -1 between.
    static Vector2 GetClosestPoint(Vector2 PointA, Vector2 PointB, Vector2 PointP, float OffsetAlowed, int& Passed,
                                   bool& Outside);

    /// Which of the spots near the segment's ends a point is at: 0 at an end, 1 to 4 beside one, else -1.
    int CheckClose(Vector3 WantedPos2, Vector3 WantedPos) const;

    static Handle<engine::AudioSource> PlayAudioClipParent3D(const Handle<engine::AudioClip>& clip, float volume);

    Handle<DotScript> ActiveDot;
    Handle<DotScript> ThisFrameDot;
    Handle<engine::Camera> MainCam;
    float Speed = 0;
    float Offset = 0;
    Vector2 Pos;
    std::vector<Handle<engine::Transform>> ItemList;
    int ItemsCollected = 0;
    Handle<engine::AudioClip> Collect;
    Handle<engine::SceneObject> ArowOBj;
    bool Animate = true;
    float AnTImmer = 1.2f;
    float ScaleTimmer = 0;
    bool HoldingPlayer = false;
    bool Win = false;
    bool AddStar = false;
    int CheckInt = 0;
    float DotResult = 0;
    float DotResult2 = 0;

private:
    void onFrame() override;
    void animateArrow();
    void takeItems();
    void followTouch();
    void dragStep(Vector2 finger);
    Vector2 fingerInPlane(Vector2 screen) const;
};

/// The figure that walks the walkable area toward the finger.
class NavScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<NavScript>& type);

    Handle<engine::NavAgent> agent;
    Handle<engine::Camera> MainC;

private:
    void onFirstFrame() override;
    void onFrame() override;
};

/// The objectives of the walking figure, of which only the next one shows.
class ObjectiveScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ObjectiveScript>& type);

    /// Stops the hint for good.
    void stopHint();

    std::vector<Handle<engine::Transform>> ObjList;
    std::vector<Handle<engine::Transform>> OldObjList;
    std::vector<Handle<engine::Material>> BgMa;
    Handle<engine::AudioClip> Collect;
    Handle<engine::SceneObject> ArowOBj;
    bool Animate = true;
    float AnTImmer = 1.2f;
    float ScaleTimmer = 0;
    bool MeshB = false;
    bool AddStar = false;
    bool Win = false;

private:
    void onFrame() override;
    void onDestroy() override;
    void pulse();
};

/// Names the walking figure of a level, and the level's objects.
class LabyrinthGame : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LabyrinthGame>& type);

    Handle<ObjectiveScript> Player;
    std::vector<Handle<engine::SceneObject>> LinkedList2;
};

/// Blinks a hint arrow: shown 0.8 s, hidden 0.5 s, after a first showing of 1.2 s.
void blinkArrow(engine::SceneObject& arrow, float& timer, float delta, bool show);

}  // namespace tovemark::LabyrinthGame
