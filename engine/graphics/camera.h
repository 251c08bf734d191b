#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/redraw.h"

namespace engine {

class RenderTexture;

/// What a camera wipes before it draws.
enum class ClearMode { Color, Depth, Nothing };

/// Shows the scene, looking along its object's +z. It ignores scale.
///
/// Screen points are pixels from the bottom left; viewport points run from (0, 0) there to (1, 1). The z of both is
/// the distance in front of the camera, in world units.
class Camera : public Component {
public:
    static void describe(TypeBuilder<Camera>& type);

    /// The enabled camera tagged "MainCamera", or else the one that draws to the screen first; none without cameras.
    static Handle<Camera> main();
    /// The enabled cameras, by depth.
    static std::vector<Handle<Camera>> all();
    /// Those of them that draw, in the order in which they do: those that draw into a texture first, then those of
    /// the screen. Among the first, one whose texture another showed when they last drew goes before that one,
    /// whatever their depths. One that a later camera would wipe out is skipped, unless other components on its object
    /// wait for it to draw. What only a skipped camera would see is not in view.
    static std::vector<Handle<Camera>> drawing();

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool orthographic) { redraw::assign(orthographic_, orthographic); }
    /// Half the height that an orthographic camera sees.
    float orthographicSize() const { return size_; }
    void setOrthographicSize(float size) { redraw::assign(size_, size); }
    /// The vertical angle of a perspective camera, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { redraw::assign(fieldOfView_, degrees); }
    float nearClip() const { return near_; }
    void setNearClip(float distance) { redraw::assign(near_, distance); }
    float farClip() const { return far_; }
    void setFarClip(float distance) { redraw::assign(far_, distance); }

    /// Cameras of greater depth draw later, on top.
    float depth() const { return depth_; }
    void setDepth(float depth) { redraw::assign(depth_, depth); }
    /// The layers that it sees.
    LayerMask cullingMask() const { return cullingMask_; }
    void setCullingMask(LayerMask mask) { redraw::assign(cullingMask_, mask); }
    ClearMode clearMode() const { return clear_; }
    void setClearMode(ClearMode mode) { redraw::assign(clear_, mode); }
    Color background() const { return background_; }
    void setBackground(Color color) { redraw::assign(background_, color); }
    /// What it draws into; none for the screen.
    const Handle<RenderTexture>& target() const { return target_; }
    void setTarget(Handle<RenderTexture> target) { redraw::assign(target_, std::move(target)); }

    /// The size of the screen, or of the target.
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height.
    float aspect() const;

    Vector3 worldToScreen(Vector3 world) const;
    Vector3 screenToWorld(Vector3 screen) const;
    Vector3 worldToViewport(Vector3 world) const;
    Vector3 viewportToWorld(Vector3 viewport) const;
    Vector3 screenToViewport(Vector3 screen) const;
    Vector3 viewportToScreen(Vector3 viewport) const;
    /// The ray through a point, starting on the near plane. The point's z is not used.
    Ray screenRay(Vector3 screen) const;
    Ray viewportRay(Vector3 viewport) const;

    Matrix4 worldToCamera() const;
    Matrix4 projection() const;

    void onEnable() override;
    void onDisable() override;

    /// The instance ids of the render textures other than its own that it showed when it last drew into its own. For
    /// the engine's own use.
    std::vector<int> texturesShown;

private:
    /// Half the size of what it sees at a distance.
    Vector2 halfViewAt(float distance) const;

    bool orthographic_ = true;
    float size_ = 384;
    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    float depth_ = 0;
    LayerMask cullingMask_ = -1;
    ClearMode clear_ = ClearMode::Color;
    Color background_ = Color::black();
    Handle<RenderTexture> target_;
};

}  // namespace engine
