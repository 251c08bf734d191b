#pragma once

#include "vantu/engine_types.h"

namespace vantu {

/// A tracing aid: a finger draws on a quad, and every two seconds the drawing is compared with a reference.
class FindImageDifferenceFactor : public Component {
public:
    static void describe(TypeBuilder<FindImageDifferenceFactor>& type);

    /// How alike two pictures are in opacity, from 0 to 1. Throws `std::invalid_argument` for unlike pixel counts.
    static float Factor(const Texture& tex1, const Texture& tex2);

    /// Empties the drawing.
    void Clear();
    /// Brings `match` up to date.
    void FindFF();
    /// Stamps once where the finger is.
    void DrawLogic();

    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    Handle<Texture> Tex1;  ///< The reference, of `textureSize` pixels a side.
    Handle<Renderer> tracer;
    int textureSize = 200;
    Handle<Camera> AssignedCamera;
    Handle<Material> mat;  ///< Draws the strokes, and is given the drawing as "_Ref".
    Handle<Texture> drawTex;
    float drawBrushFactor = 0.6f;

    float match = 0;  ///< In percent.

private:
    Handle<RenderTexture> tracerRenTex;
    Handle<Texture> myTex;  ///< The picture of its own renderer, whose shape the stamps make up for.
};

}  // namespace vantu
