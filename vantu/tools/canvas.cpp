/*
 * Gives the painting tools their drawing target, eraser, coordinates and spaced stamps. Opening a
 * context pushes its target and closing pops it, so the two calls must come in pairs. A `Stroke`
 * carries its last point from one call to the next until it is ended.
 */
#include "vantu/tools/canvas.h"

#include "engine/graphics/immediate.h"
#include "engine/graphics/sprite_renderer.h"
#include "vantu/ui.h"

namespace vantu {

using engine::Immediate;

void InitRenderTextureContext(const Handle<RenderTexture>& renTex) {
    Immediate::pushTarget(renTex);
    Immediate::setEdges(0, renTex->size().x, renTex->size().y, 0);
}

void CloseRenderTextureContext() {
    Immediate::popTarget();
}

Handle<Material> eraserMaterial() {
    static Handle<Material> eraser;
    if (!eraser) eraser = engine::create<Material>(engine::Shader::find("shaders/erase"));
    return eraser;
}

Handle<Texture> pictureOf(const Renderer& renderer) {
    const auto* sprites = dynamic_cast<const engine::SpriteRenderer*>(&renderer);
    // A sprite renderer without a sprite falls through to its material.
    if (sprites && sprites->sprite()) return sprites->sprite()->texture();
    return renderer.sharedMaterial() ? renderer.sharedMaterial()->mainTexture() : nullptr;
}

Vector2 fromTop(Vector2 point) {
    return {point.x, UI::screenHeight() - point.y};
}

Rect squareAround(Vector2 centre, float side) {
    return {centre.x - side / 2, centre.y - side / 2, side, side};
}

void Stroke::extend(Vector2 point, float spacing, const std::function<void(Vector2)>& stamp) {
    const std::optional<Vector2> from = std::exchange(LastPoint, point);
    if (!from) {
        stamp(point);
        return;
    }

    const float length = distance(*from, point);
    const Vector2 step = (point - *from).normalized() * spacing;
    // From 0 to 10 with a spacing of 4, this stamps at 4 and 8. A spacing of 0 would keep the loop
    // from ending.
    for (int i = 1; i * spacing < length; ++i) stamp(*from + step * i);
}

}  // namespace vantu
