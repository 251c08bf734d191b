#pragma once

// The city builder's screen controls: the carousel of pieces and vehicles along the bottom, the buttons, the right
// side panel and the way back.

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "games/garage/city/square_id.h"

namespace engine {
class Camera;
class Sprite;
class TextAsset;
class TextMesh;
}  // namespace engine

namespace tovemark::CityBuilder {

using engine::Handle;
using engine::SceneObject;

class CityBuildScript;
class MenuScript;

/// Every button of the city builder: it does each action whose flag is set.
class CityButton : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CityButton>& type);

    static constexpr float restingScale = 1.3f;

    void ActiveCar();
    void ActiveBuild(bool IgnoreIsMenu);
    void Clicked() { Scale = true; }

    Handle<SceneObject> CityObject;
    Handle<SceneObject> MenuObject;
    bool SelectApice = false;
    SquareID ButtonID = SquareID::ACrossRoad;
    float SizeX = 1;
    float SizeY = 1;
    bool CarPice = false;
    int CarID = 0;
    bool ShortCut = false;
    int ShortCutID = 0;
    bool ClearAll = false;
    Handle<engine::TextMesh> MainText;
    Handle<engine::TextMesh> YesText;
    Handle<engine::TextMesh> NoText;
    Handle<SceneObject> AskWindow;
    bool Yes = false;
    bool No = false;
    bool Slider = false;
    bool Open = true;
    bool ZoomIn = false;
    bool ZoomOut = false;
    Handle<engine::Sprite> ZoomInSprite;
    Handle<engine::Sprite> ZoomOutSprite;
    Handle<engine::TextAsset> InAsset;
    Handle<engine::TextAsset> OutAsset;
    bool Save = false;
    Handle<SceneObject> PartObj;
    bool End = false;
    bool Pawn = false;
    bool VisblePawn = false;
    bool IsMenu = false;
    bool OnMenu = false;
    Handle<SceneObject> BlackQuad;
    bool Scale = false;
    float ScaleTImmer = 0;
    float CurrentAlpha = 0;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;
    void onColliderPress() override;

    Handle<CityBuildScript> board() const;
    Handle<MenuScript> menu() const;
    bool boardBusy() const;
    void showFace(const Handle<engine::Sprite>& face);

    std::vector<Handle<engine::Sprite>> _madeSprites;
};

/// The carousel: items slide sideways through six visible slots, and wrap round through two parked ones.
class MenuScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MenuScript>& type);

    static constexpr float SpinMultiplier = 58;
    static constexpr float maxSpin = 1.5f;
    static constexpr int slots = 8;
    static constexpr float slotDepth = 1.5f;

    void ShortCutFunction(int ID);
    void MoveList(bool MoveRigth);
    void CheckMove();
    void UpdateCurrence() {}

    std::vector<Handle<SceneObject>> ItemList2Test;
    std::vector<Handle<SceneObject>> Positions;
    std::vector<Handle<SceneObject>> ShortCutList;
    int ShortCutID = 0;
    bool SpinUntillFindingShortcut = false;
    float SpinSpeed = 0;
    float DistanceX = 0;
    Handle<SceneObject> BarObj;
    Handle<SceneObject> GameObj;
    Handle<engine::Camera> GUICamera;
    bool OnMenu = false;
    bool SaveBool = false;
    bool MoveDone = false;
    float movmentFloat = 0;
    float SaveTimmer = 0;
    bool MoveRigthbool = false;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void place(std::size_t item, std::size_t slot);
    Handle<CityBuildScript> board() const;
};

/// On each carousel item, and on the carousel's bar: a drag spins the carousel or pulls the item onto the board.
class DragScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DragScript>& type);

    static constexpr float restBeforePick = 0.05f;

    Handle<SceneObject> MenuObject;
    Handle<SceneObject> CityObject;
    Handle<engine::Camera> GUICamera;
    bool SlideBar = false;
    float dragThresh = 1;
    float StationaryTimmer = 0;
    float ClearTimmer = 0;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onColliderDrag() override;
    void pick();
    bool boardFree() const;

    float _unconfirmedRest = 0;  ///< Seconds that the finger seemed to rest since it was last looked at.
};

/// The right side panel: a tap on it opens or closes it.
class SliderScrip : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SliderScrip>& type);

    Handle<engine::Camera> GUICamera;
    Handle<SceneObject> MenuObject;
    Handle<SceneObject> CityObject;
    bool Check = false;
    bool Drag = false;
    bool Clicked = false;
    float Timmer = 0;

private:
    void onFrame() override;
    void onColliderPress() override;
    Handle<CityBuildScript> board() const;
};

/// A panel toggle that passes its side.
class CitySliderScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CitySliderScript>& type);

    Handle<SceneObject> GameObj;
    bool Rigth = false;

private:
    void onColliderPress() override;
};

/// The way out of the city where no film hub holds it: after the end button has saved, back to the garage.
class CityLeaveButton : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CityLeaveButton>& type);

    std::string Scene = "GarageScene";

private:
    void onColliderPress() override;
};

}  // namespace tovemark::CityBuilder
