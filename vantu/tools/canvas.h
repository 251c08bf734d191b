#pragma once

// What the tools that paint with a finger share.

#include <functional>
#include <optional>

#include "vantu/engine_types.h"

namespace vantu {

/// Makes a picture the target of drawing, in its pixels from the top left, until the context is closed.
void InitRenderTextureContext(const Handle<RenderTexture>& renTex);
void CloseRenderTextureContext();

/// Keeps that context open for as long as it lives.
class DrawingContext {
public:
    explicit DrawingContext(const Handle<RenderTexture>& renTex) { InitRenderTextureContext(renTex); }
    DrawingContext(const DrawingContext&) = delete;
    ~DrawingContext() { CloseRenderTextureContext(); }
};

/// A material that rubs out as much as its brush would have covered.
Handle<Material> eraserMaterial();

/// The picture that a renderer shows: its sprite's, or its material's main one. None without either.
Handle<Texture> pictureOf(const Renderer& renderer);

/// A screen point with its y counted from the top.
Vector2 fromTop(Vector2 point);

/// The square of that side around a point.
Rect squareAround(Vector2 centre, float side);

/// A finger's path, as evenly spaced stamps.
class Stroke {
public:
    /// Stamps the way from the last point to this one, or this point alone at the start of a stroke.
    void extend(Vector2 point, float spacing, const std::function<void(Vector2)>& stamp);
    void end() { LastPoint.reset(); }

private:
    std::optional<Vector2> LastPoint;
};

}  // namespace vantu
