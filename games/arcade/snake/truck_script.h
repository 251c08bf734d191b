#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace tovemark {

using engine::Handle;

class CartScript;

/// A turn button of the snake truck: an object with a collider in a corner of the screen.
class TruckButton : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TruckButton>&) {}

    /// Whether a finger landed on it in this frame.
    bool CheckPressed() const;
};

/// The snake truck: it drives along a grid of 75-unit cells, turns at the next grid line when asked, and picks up
/// the carts that stand on grid points, which then follow it in a chain. Its level is won when every cart follows.
class TruckScript : public engine::Component {
public:
    enum class TurningDirEnum { TLeft = 0, TRigth = 1, None = 2 };

    static constexpr float gridStep = 75;
    static constexpr float pickUpReach = 4;

    static void describe(engine::TypeBuilder<TruckScript>& type);

    std::vector<Handle<CartScript>> TagingCartList;
    std::vector<Handle<engine::Transform>> CartList;
    Handle<engine::Sprite> CartL, CartD;
    Handle<engine::Sprite> SLeft, SDown, SUp;
    engine::Vector3 Direction{1, 0, 0};
    float Speed = 150;
    int TimesX = 0, TimesY = 0;
    bool AddedThisFrame = false;
    TurningDirEnum CurrentTurn = TurningDirEnum::None;
    bool StartGame = false;
    bool Switch = false;
    Handle<engine::Camera> MainCam;
    Handle<engine::Transform> OtherMoveTransform;
    bool Dead = false;
    bool Win = false;
    Handle<TruckButton> TBRigth, TBLeft;

    void CheckTurn();
    void CheckCart();
    void CheckSPrite();
    /// The truck's collider, which carts and walls test.
    Handle<engine::BoxCollider> body() const;

private:
    void onEnable() override;
    void onFrame() override;
    void readTurn();
    void move();
    void followWith(engine::Vector3 before);
    /// Handles a grid line crossed along one axis. `axis` is 0 for x, 1 for y; `sign` the travel direction on it.
    void crossLine(int axis, float sign);
};

/// A cart in the truck's chain.
class CartScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CartScript>& type);

    /// Takes the direction of the one ahead, and moves in right behind it.
    void Switch();
    /// Shows the picture for its direction; a new cart stays hidden until its second update.
    void SpriteCheck();

    Handle<engine::Sprite> UD, LR;
    Handle<CartScript> Parent;
    Handle<TruckScript> ParentTruc;
    engine::Vector3 Dir;
    float Speed = 0;
    bool firstcheck = true;
    Handle<engine::Transform> Truck;

private:
    void onFrame() override;
};

/// A wall of a snake level: the truck is wrecked when it touches one.
class ObsScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ObsScript>& type);

    Handle<engine::Transform> Truck;

private:
    void onFrame() override;
};

}  // namespace tovemark
