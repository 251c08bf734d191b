#pragma once

#include <optional>

#include "quern/engine/component_extended.h"
#include "quern/render/colorable.h"
#include "quern/render/object2d.h"
#include "quern/render/sprite_utils.h"

namespace engine {
class Mesh;
}

namespace quern {

/// Something that is drawn by a renderer.
class iRenderable {
public:
    virtual ~iRenderable() = default;

    /// Whether a camera sees it.
    virtual bool isVisible() const = 0;
    virtual bool renderEnabled() const = 0;
    virtual void setRenderEnabled(bool enabled) = 0;
    virtual Handle<engine::Renderer> renderer() const = 0;
};

/// Something that has a mesh.
class iMeshable {
public:
    virtual ~iMeshable() = default;

    virtual Handle<engine::Mesh> mesh() const = 0;
};

/// A quad that shows the frames of a sheet. Pools copy the properties only of these.
class iSprite {
public:
    virtual ~iSprite() = default;

    virtual spriteFrameReference frame() const = 0;
    virtual void setFrame(const spriteFrameReference& frame) = 0;
};

/// A rectangle with a size, an anchor, an offset and a tint. Every setter rebuilds the quad unless it says otherwise.
class spriteBase : public componentExtended, public iObject2D, public iColorable, public iRenderable, public iMeshable {
public:
    static constexpr spriteFlags defaultFlags = spriteFlags::defaultFlags;
    static constexpr spriteFlags anchorFlags = static_cast<spriteFlags>(63);

    static void describe(engine::TypeBuilder<spriteBase>& type);

    /// The texture coordinates that show a whole texture.
    static constexpr std::array<Vector2, 4> fullUVs() { return {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}; }
    static rectangleAnchor2 toRectangleAnchor(spriteFlags flags);
    /// None for a span.
    static spriteFlags toSpriteAnchor(rectangleAnchor2 anchor);

    // Flags

    spriteFlags flags() const { return _flags; }
    void setFlags(spriteFlags flags);
    /// Whether all of these are set.
    bool getFlags(spriteFlags flags) const { return hasFlags(_flags, flags); }
    /// Whether its own flags and `flags` agree on having all of `position`.
    bool compareFlag(spriteFlags flags, spriteFlags position) const;
    /// These three do not rebuild.
    void setFlags(spriteFlags flags, bool on) { _flags = on ? _flags | flags : _flags & ~flags; }
    void toggleFlag(spriteFlags flag) { _flags = _flags ^ flag; }
    void overwriteAnchorFlag(spriteFlags flag) { _flags = (_flags & ~anchorFlags) | flag; }

    spriteFlags anchors() const { return _flags & anchorFlags; }
    void setAnchors(spriteFlags anchors);
    /// A sprite that is not clockwise is mirrored.
    bool clockwiseWinding() const { return getFlags(spriteFlags::clockwiseWinding); }
    void setClockwiseWinding(bool clockwise);
    bool useScissors() const { return getFlags(spriteFlags::useScissors); }
    void setUseScissors(bool use);
    /// Whether the size stays when the frame changes. Setting it does not rebuild.
    bool fixedSize() const { return getFlags(spriteFlags::fixedSize); }
    void setFixedSize(bool fixed) { setFlags(spriteFlags::fixedSize, fixed); }

    // Size and place

    /// Setting a size, a width or a height fixes the size.
    Vector2 size2() const override { return _size; }
    void setSize2(Vector2 size) override;
    void setSize(float width, float height) { setSize2({width, height}); }
    void setWidth(float width) { setSize(width, getHeight()); }
    void setHeight(float height) { setSize(getWidth(), height); }
    /// Sets size and anchor together, without fixing the size.
    void setSizeAnchor(Vector2 size, rectangleAnchor2 anchor, float zSkew = 0);

    /// Added to every vertex.
    Vector3 offset() const { return _offset; }
    void setOffset(Vector3 offset);
    void setLayer(int layer) override;
    /// Degrees: read counter-clockwise, but written clockwise.
    float getRotation2() const { return rotationZ(); }
    void setRotation2(float degrees);

    /// Centred on position plus offset, whatever the anchor, rotation and scale.
    aabb2 getBounds2() const override;
    engine::Bounds getBounds3() const override;
    /// Where a side or corner lies in the world.
    Vector2 getAnchoredPosition(rectangleAnchor2 anchor) const;
    /// A point given from the centre, as seen from the anchor.
    Vector2 getAnchorRelative(Vector2 v) const;
    /// Anchors it at its centre, and moves the object so that the picture stays, shifted by `offset`.
    void centerPivot(Vector2 offset = {});

    /// Mirrors it about its parent's vertical axis: winding, anchor, offset and local position.
    void flip() override;
    void flipAnchor();
    void flipOffset();
    /// These three do not rebuild.
    void flipWinding();
    void flipAnchorInternal();
    void flipLocalPosition();

    /// Tints it and keeps its opacity.
    void setRgb(engine::Color32 rgb) { setTint(rgb.withAlpha(tint().a)); }
    Handle<engine::Renderer> renderer() const override { return componentExtended::renderer(); }
    virtual spriteFrameReference frame() const = 0;
    virtual void setFrame(const spriteFrameReference& frame) = 0;

    // What a concrete quad supplies

    /// Builds what it needs in order to draw; harmless twice.
    virtual void setup(bool /*useNonSharedMesh*/) {}
    /// Applies the triangles of the present winding.
    virtual void updateWinding() = 0;
    /// The rebuild: works out the vertices from size, flags and offset.
    virtual void updateQuad(float zSkew = 0) = 0;
    /// Makes it ready, and tells whether it is.
    virtual bool tryInitialize() = 0;
    virtual void editorInitialize() = 0;

    /// Takes another's layer, flags, offset, tint and size, without a rebuild.
    virtual void cloneProperties(const spriteBase& other);
    void onInitialize(iCloneable* source) override;
    void onCreated(iCloneable* source) override;
    void clone(iCloneable* source) override;

    xmlNode toXml() const override;
    void fromXml(const xmlNode& node) override;
    xmlNode saveStateXml() const override;
    void loadStateXml(const xmlNode& node) override { fromXml(node); }

    void onFieldsSet() override;
    void onWake() override;

protected:
    /// Stores the flags without a rebuild, but keeps the triangles in step with them.
    void replaceFlags(spriteFlags flags);

    Vector2 _size{1, 1};
    Vector3 _offset;
    spriteFlags _flags = defaultFlags;

private:
    void cloneIfSprite(iCloneable* source);

    // Shorthands of scene files, which are turned into size and flags as soon as they are read.
    std::optional<Vector2> _givenSize;
    std::optional<rectangleAnchor2> _givenAnchor;
    std::optional<bool> _givenMirrored;
};

using iSpriteQuad = spriteBase;

}  // namespace quern
