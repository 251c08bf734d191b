#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "quern/render/sprite_base.h"

namespace quern {

/// A quad with a mesh of its own. It adds a mesh renderer to its object when there is none.
class spriteQuad : public spriteBase {
public:
    using quadColors = std::array<engine::Color32, 4>;
    using quadUvs = std::array<Vector2, 4>;

    static void describe(engine::TypeBuilder<spriteQuad>& type);

    static constexpr engine::Color32 white() { return engine::Color32::white(); }
    static constexpr quadColors defaultColors() { return {white(), white(), white(), white()}; }
    /// A unit square, which stands in until the first rebuild.
    static constexpr std::array<Vector3, 4> defaultVerticies() {
        return {{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}};
    }

    Handle<engine::Renderer> renderer() const override;
    bool renderEnabled() const override { return renderer()->enabled(); }
    void setRenderEnabled(bool enabled) override { renderer()->setEnabled(enabled); }
    bool isVisible() const override { return renderer()->isVisible(); }
    Handle<engine::Mesh> mesh() const override { return _mesh; }

    /// A plain quad has the null frame, and throws when it is given another.
    spriteFrameReference frame() const override { return {}; }
    void setFrame(const spriteFrameReference& frame) override;
    /// Shows a texture, at `scale` times the size that a sprite of as many pixels would have.
    void setTexture(const Handle<engine::Texture>& texture, float scale = 1);
    /// The size of what it shows, in pixels.
    virtual point2 sizePixels() const;

    /// The box of the last rebuild, around the object's origin and in the world. Offset and scale play no part.
    Vector2 quadMin() const { return _min; }
    Vector2 quadMax() const { return _max; }
    aabb2 getBounds2() const override { return {position2() + _min, position2() + _max}; }
    const std::optional<quadUvs>& uvs() const { return _uvs; }

    engine::Color32 tint() const override { return _colors ? _colors->front() : white(); }
    void setTint(engine::Color32 tint) override;
    void setOpacity(std::uint8_t opacity) override;
    /// One colour for each vertex, or none.
    const std::optional<quadColors>& colors() const { return _colors; }
    void setColors(const std::optional<quadColors>& colors);

    /// The part that is shown, in fractions. A plain quad stretches that part; a sprite is cut to it.
    const Rect& scissors() const { return _scissors; }
    void setScissors(const Rect& scissors);
    void setScissorsMinMax(Vector2 min, Vector2 max);
    void setScissorsX(float min, float max);
    void setScissorsY(float min, float max);
    /// Makes the scissor rectangle the texture coordinates, and rebuilds.
    virtual void updateScissors();
    /// Shows what a clip wrote into the fields.
    virtual void updateAnimatedProperties() { updateQuad(); }

    void cacheComponents() override;
    void setup(bool useNonSharedMesh) override;
    void updateWinding() override;
    void updateQuad(float zSkew = 0) override;
    bool tryInitialize() override;
    void editorInitialize() override { tryInitialize(); }

    void cloneProperties(const spriteBase& other) override;
    void clone(iCloneable* source) override;
    xmlNode toXml() const override;
    void fromXml(const xmlNode& node) override;

    void onFieldsSet() override;
    void onWake() override;
    void onDestroy() override;

protected:
    /// Puts the vertices around a box and hands them to the mesh.
    void showBox(const aabb2& box, float zSkew);
    void sendUvs();

    Handle<engine::Material> _picture;  ///< From a scene file: given to a renderer that has no material.
    Handle<engine::Mesh> _mesh;
    mutable Handle<engine::MeshRenderer> _renderer;
    std::array<Vector3, 4> _vertices = defaultVerticies();
    std::optional<quadColors> _colors;
    std::optional<quadUvs> _uvs;
    Vector2 _min;
    Vector2 _max;
    Rect _scissors{0, 0, 1, 1};

private:
    void adoptLists(const engine::Mesh& old);
    void sendColors();
    void applyScissors();
};

/// A quad whose picture, size and tint come from a scene file.
class spriteQuadEdit : public spriteQuad {
public:
    static void describe(engine::TypeBuilder<spriteQuadEdit>& type);

    engine::Color32 tint() const override { return color; }
    void setTint(engine::Color32 tint) override;
    void setOpacity(std::uint8_t opacity) override { setTint(color.withAlpha(opacity)); }
    Vector2 size2() const override { return Size; }
    void setSize2(Vector2 size) override;

    /// Applies `Size` and `color`.
    void OnEnabled();
    void editorInitialize() override;
    xmlNode toXml() const override;

    void onFieldsSet() override;
    void onWake() override;

    Vector2 Size{1, 1};
    engine::Color32 color = white();
};

}  // namespace quern
