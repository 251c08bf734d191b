#pragma once

// Small components that scenes and templates carry. No code calls them: each runs on the engine's hooks, or for the
// authoring tools, from a scene.

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "quern/engine/pools/pooled_object.h"

namespace engine {
class AudioClip;
class Sprite;
class TextAsset;
class Texture;
}  // namespace engine

namespace quern {
class lineData2;
class pool;
class resourcePackageAsset;
class sprite;
}  // namespace quern

namespace tovemark {

using engine::Handle;

/// Keeps a button at its side of the screen on screens wider or narrower than 16:10.
class RespositionButtonByScreen : public engine::Component {
public:
    static constexpr float designAspect = 1.6f;

    static void describe(engine::TypeBuilder<RespositionButtonByScreen>& type);

    Handle<engine::Transform> cameraOveride;  ///< The position is reckoned in its space, when set.

private:
    void onFirstFrame() override;
};

/// Shows its second picture at a tap on its collider, and the first at the next.
class SpriteSwitch : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SpriteSwitch>& type);

    Handle<engine::Sprite> Sprite1;
    Handle<engine::Sprite> Sprite2;
    bool First = true;

private:
    void onColliderPress() override;
};

/// Shows or hides an object at a tap on its collider.
class ToggleMiniScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ToggleMiniScript>& type);

    Handle<engine::SceneObject> BGBackground;

private:
    void onColliderPress() override;
};

/// Moves along its own x axis.
class FlappyController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FlappyController>& type);

    int speed = 100;  ///< Units a second.

private:
    void onFrame() override;
};

/// Greys a sprite for as long as `TimeDark` lasts.
class DarkerScript : public engine::Component {
public:
    static constexpr engine::Color darkTint{0.78431374f, 0.78431374f, 0.78431374f, 1};

    static void describe(engine::TypeBuilder<DarkerScript>& type);

    Handle<engine::SceneObject> Darker;
    float TimeDark = 0;

private:
    void onFrame() override;
};

/// A pooled sprite that rests, then flickers through its flash colours, and rests again.
class FlashSprite : public quern::pooledObject {
public:
    static void describe(engine::TypeBuilder<FlashSprite>& type);

    engine::Color32 NormalColor = engine::Color32::white();
    std::vector<engine::Color32> FlashColors;
    float FlashInterval = 3.5f;
    float SubFlashInterval = 0.03f;
    int Flashes = 20;
    Handle<quern::sprite> _sprite;
    float _flashTimer = 0;
    float _subTimer = 0;
    int _flashCounter = 0;

private:
    void onFrame() override;
};

/// One sprite of a colour scheme, and the colours it can take.
struct RandomSpriteColor {
    std::vector<engine::Color> Colors;
    Handle<quern::sprite> Sprite;
};
void describeValue(engine::TypeBuilder<RandomSpriteColor>& type);

/// Gives a set of sprites colours of one scheme, drawn anew each time it is shown. The schemes line up by position.
class RandomizeSpriteColors : public quern::componentExtended {
public:
    static void describe(engine::TypeBuilder<RandomizeSpriteColors>& type);

    void pick();

    std::vector<RandomSpriteColor> Variations;
    int _current = 0;

private:
    void onEnable() override { pick(); }
    void onFirstFrame() override { pick(); }
};

/// An authoring tool: writes a picture as the bytes of an image file, and reads such bytes back into a texture.
class ImageAsstetCreator : public engine::Component {
public:
    static constexpr std::string_view readBackFile = "ImageTEST.png";

    static void describe(engine::TypeBuilder<ImageAsstetCreator>& type);

    /// Writes `ImageTo`; the text is not used.
    void AppendString(const std::string& text);

    Handle<engine::Texture> ImageTo;
    Handle<engine::Texture> ImageTEST;
    std::string FileName;
    std::string Path;
    std::string PathForTexture;
    Handle<engine::TextAsset> ByteData2;
    bool Jpg = false;
    Handle<engine::Object> asset;
    Handle<engine::Object> writer;
    bool RemoveAlpha = false;
    bool LowerColorRange = false;
    bool Resize = false;
    int width = 0;

private:
    void onFirstFrame() override;
    void writeImage();
};

/// An authoring tool: gives a package one pool for each of these templates.
class pool_init_list : public engine::Component {
public:
    static void describe(engine::TypeBuilder<pool_init_list>& type);

    void apply();

    std::vector<Handle<engine::SceneObject>> pools;
    Handle<quern::resourcePackageAsset> pkg;
};

// Kept so that scenes that name them still load.

class ScorllEventDeligate : public engine::Component {};

class TextByte : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TextByte>& type);

    Handle<engine::TextAsset> TextData;
    Handle<engine::TextAsset> TextData2;
    std::string Adwd;
    std::string Path;
    std::string FileName;
};

class WaterEffect : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WaterEffect>& type);

    std::vector<float> xpositions;
    std::vector<float> ypositions;
    std::vector<float> velocities;
    std::vector<float> accelerations;
    Handle<engine::Object> Body;
    std::vector<Handle<engine::SceneObject>> meshobjects;
    std::vector<Handle<engine::Object>> meshes;
    std::vector<Handle<engine::SceneObject>> colliders;
    float springconstant = 0.02f;
    float damping = 0.04f;
    float spread = 0.05f;
    float z = -1;
    float baseheight = 0;
    float left = 0;
    float bottom = 0;
    Handle<engine::SceneObject> splash;
    Handle<engine::Object> mat;
    Handle<engine::SceneObject> watermesh;
};

class animationController : public engine::Component {};

class lineDataDrawer2 : public engine::Component {
public:
    static void describe(engine::TypeBuilder<lineDataDrawer2>& type);

    Handle<quern::lineData2> data;
};

class PaintSound : public engine::Component {};

}  // namespace tovemark
