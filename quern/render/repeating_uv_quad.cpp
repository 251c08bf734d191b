/*
 * Works out texture coordinates that repeat a picture across a quad. `initializeUVs` measures the
 * texture, or the custom rectangle, in world units and keeps that size with its inverse;
 * `updateUVs` multiplies the quad's present size by the inverse to count the repeats, then sends
 * the corners. The setters go straight to `updateUVs` and so rely on a measurement already made,
 * while `fromXml` measures again.
 */
#include "quern/render/repeating_uv_quad.h"

#include "quern/core/plinth_xml.h"
#include "quern/render/layer_scale.h"

namespace quern {

void repeatingUVQuad::describe(engine::TypeBuilder<repeatingUVQuad>& type) {
    type.base<spriteQuadEdit>()
        .alias("RepeatingUVQuad")
        .field("picture", &repeatingUVQuad::_picture)
        .field("uvScale", &repeatingUVQuad::_uvScale)
        .field("uvOffset", &repeatingUVQuad::_uvOffset)
        .field("uvPadding", &repeatingUVQuad::_uvPadding)
        .field("UvsSetWidth", &repeatingUVQuad::UvsSetWidth)
        .field("UvsSetHeight", &repeatingUVQuad::UvsSetHeight)
        .field("IgnoreX", &repeatingUVQuad::IgnoreX)
        .field("IgnoreY", &repeatingUVQuad::IgnoreY)
        .field("LoopUVs", &repeatingUVQuad::LoopUVs)
        .field("UseCustomPixelRect", &repeatingUVQuad::UseCustomPixelRect)
        .field("PixelRect", &repeatingUVQuad::PixelRect);
}

void repeatingUVQuad::setUvScale(Vector2 scale) {
    _uvScale = scale;
    updateUVs();
}

// With `LoopUVs` on, `updateUVs` wraps the stored value: an offset set to 2.25 reads back as 0.25.
void repeatingUVQuad::setUvOffset(Vector2 offset) {
    _uvOffset = offset;
    updateUVs();
}

void repeatingUVQuad::initializeUVs() {
    const Handle<engine::Material> material = renderer()->sharedMaterial();
    if (!material || !material->mainTexture()) return;

    // A side of zero or less gives 1 and not a division by zero, as with a `PixelRect` that has no
    // size.
    const auto inverse = [](float length) { return length > 0 ? 1 / length : 1; };
    _textureToWorld =
        (UseCustomPixelRect ? PixelRect.size() : material->mainTexture()->size()) * layerScaleOrOne(layer());
    _unitsToUvs = {inverse(_textureToWorld.x), inverse(_textureToWorld.y)};
    updateUVs();
}

void repeatingUVQuad::updateUVs() {
    setup(true);
    // The size has to be set before the repeats are counted below: a width just set to the natural
    // one makes `repeatsX` equal to `_uvScale.x`.
    if (UvsSetWidth) setWidth(_textureToWorld.x);
    if (UvsSetHeight) setHeight(_textureToWorld.y);
    // `fmod` keeps the sign: -1.25 becomes -0.25, which looks the same on a repeating texture.
    if (LoopUVs) _uvOffset = {std::fmod(_uvOffset.x, 1.0f), std::fmod(_uvOffset.y, 1.0f)};

    // A quad 300 units wide with a texture of 100 units repeats it 3 times at scale 1.
    const float repeatsX = IgnoreX ? 1 : getWidth() * _unitsToUvs.x * _uvScale.x;
    const float repeatsY = IgnoreY ? 1 : getHeight() * _unitsToUvs.y * _uvScale.y;
    // The padding's size holds the right and top margins, hence the subtraction from one: left 0.1
    // and right 0.2 leave 0.1 to 0.8, and 3 repeats widen that 0.7 to 2.1.
    aabb2 box(_uvPadding.min(), Vector2::one() - _uvPadding.size());
    box.resizeToAnchor(repeatsX * box.width(), repeatsY * box.height(),
                       rectangleAnchorHelper2::getFlipped(toRectangleAnchor(flags())));
    box.move(_uvOffset);

    _uvs = quadCorners(box.min, box.max);
    sendUvs();
}

xmlNode repeatingUVQuad::toXml() const {
    xmlNode node = spriteQuadEdit::toXml();
    plinthXml::setVector2(node.createAttribute("uvScale"), _uvScale);
    plinthXml::setVector2(node.createAttribute("uvOffset"), _uvOffset);
    node.createAttribute("uvsSetWidth", UvsSetWidth);
    node.createAttribute("uvsSetHeight", UvsSetHeight);
    node.createAttribute("ignoreX", IgnoreX);
    node.createAttribute("ignoreY", IgnoreY);
    node.createAttribute("useCustomPixelRect", UseCustomPixelRect);
    plinthXml::setRect(node.createAttribute("pixelRect"), PixelRect);
    return node;
}

void repeatingUVQuad::fromXml(const xmlNode& node) {
    _uvScale = plinthXml::tryGetAttributeVector2(node, "uvScale", _uvScale);
    _uvOffset = plinthXml::tryGetAttributeVector2(node, "uvOffset", _uvOffset);
    UvsSetWidth = node.tryGetAttributeBool("uvsSetWidth", UvsSetWidth);
    UvsSetHeight = node.tryGetAttributeBool("uvsSetHeight", UvsSetHeight);
    IgnoreX = node.tryGetAttributeBool("ignoreX", IgnoreX);
    IgnoreY = node.tryGetAttributeBool("ignoreY", IgnoreY);
    UseCustomPixelRect = node.tryGetAttributeBool("useCustomPixelRect", UseCustomPixelRect);
    PixelRect = plinthXml::tryGetAttributeRect(node, "pixelRect", PixelRect);

    spriteQuadEdit::fromXml(node);
    // Has to follow the reading of `UseCustomPixelRect` and `PixelRect`, which decide the natural
    // size.
    initializeUVs();
}

}  // namespace quern
