#pragma once

#include "engine/graphics/text_layout.h"
#include "quern/engine/component_extended.h"
#include "quern/render/object2d.h"
#include "quern/render/pixel_transformations.h"

namespace quern {

/// A place measured from a corner, a side or the centre of the screen.
struct PixelPosition {
    static void describe(engine::TypeBuilder<PixelPosition>& type);

    /// In world units from the centre of that layer's camera. Throws before the pixel transformations exist.
    Vector2 GetPosition(int layer) const;
    Vector2 Position() const { return GetPosition(0); }

    Vector2 position;
    PixelSizeMode xMode = PixelSizeMode::None;
    PixelSizeMode yMode = PixelSizeMode::None;
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
};

/// Puts its object at a place on the screen when it is enabled, and again on its first frame.
class PixelPlace : public componentExtended {
public:
    static void describe(engine::TypeBuilder<PixelPlace>& type);

    /// Keeps the object's z.
    void UpdatePosition();

    void onEnable() override;
    void onFirstFrame() override { UpdatePosition(); }

    bool local = true;  ///< Sets the local position, not the world's.
    PixelPosition parameters;
};

/// Sizes a flat object by the screen when it is enabled, and again on its first frame.
class PixelSize : public componentExtended {
public:
    static void describe(engine::TypeBuilder<PixelSize>& type);

    /// Unless set, the first flat component of its own object.
    const Handle<iObject2D>& Target() const { return _scaleObject; }
    void setTarget(Handle<iObject2D> target) { _scaleObject = std::move(target); }
    /// What the two modes work on.
    Vector2 Size() const { return size; }
    void setSize(Vector2 value);
    /// The target's size.
    Vector2 WorldSize() const { return _scaleObject->size2(); }

    void UpdateSize();

    void onEnable() override { UpdateSize(); }
    void onFirstFrame() override;

    Vector2 size;
    PixelSizeMode widthMode = PixelSizeMode::None;
    PixelSizeMode heightMode = PixelSizeMode::None;

private:
    Handle<iObject2D> _scaleObject;
};

}  // namespace quern
