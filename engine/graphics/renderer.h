#pragma once

#include "engine/graphics/material.h"
#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/object_store.h"
#include "engine/scene/redraw.h"

namespace engine {

class Mesh;
class Painter;

/// What all drawn components share. One draws while it is enabled on an active object.
///
/// Blended renderers draw by material queue, then sorting order, then from far to near; of equals the older first.
class Renderer : public Component {
public:
    static void describe(TypeBuilder<Renderer>& type);

    /// The material as it is, which others may be using too. With none it draws plain and blended.
    const Handle<Material>& sharedMaterial() const { return material_; }
    void setSharedMaterial(Handle<Material> material);
    /// A material that is its alone: the first call copies the shared one.
    const Handle<Material>& material();

    /// A tint over everything that it draws.
    Color color() const { return color_; }
    void setColor(Color color) {
        if (redraw::detail::same(color_, color)) return;
        color_ = color;
        markChange();
    }
    /// A higher order draws on top, whatever the distance.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { redraw::assign(sortingOrder_, order); }

    /// The box around it in world space; always up to date, also while it is switched off.
    virtual Bounds bounds() const = 0;
    /// Whether a camera had it in view in the last frame.
    bool isVisible() const { return visible_ && shown_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    /// Settings that files carry; nothing casts a shadow.
    bool castShadows = false;
    bool receiveShadows = false;

protected:
    /// Hands its triangles, in world space, to the painter.
    virtual void draw(Painter& painter) = 0;
    /// The mesh that `draw` will read, if any, so that it can be fetched from memory ahead of time.
    virtual const Mesh* drawnMesh() const { return nullptr; }
    /// Marks a change of how it looks, such as its tint or its particles' flight. While no camera sees it, none is
    /// needed: coming into view marks one.
    void markChange();

    /// Destroys a private copy unless someone else has come to use it, so that spawning does not pile them up.
    template <class T>
    static void dropOwnCopy(Handle<T>& asset, bool& isOwn) {
        if (std::exchange(isOwn, false) && asset && ObjectStore::references(*asset) == 1) destroy(asset);
    }

private:
    friend class Stage;

    Handle<Material> material_;
    Color color_;
    int sortingOrder_ = 0;
    bool ownsMaterial_ = false;
    bool shown_ = false;
    bool onStage_ = false;
    bool visible_ = false;
};

}  // namespace engine
