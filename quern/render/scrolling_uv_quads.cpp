/*
 * Scrolls a strip of a texture along a quad, repeating it on one axis. `InitializeUVs` derives the
 * scales from the texture and the layer, then `UpdateUVs` passes the quad's corners through
 * `uvOf`, which `repeatingUVQuadX` defines for a horizontal run and `repeatingUVQuadY` for a
 * vertical one. `onFrame` advances a timer by the pulse speed and hands it to `setScroll`, which
 * leads back to `UpdateUVs`. A material has to be found first, in `onWake` or `SetTexture`, or
 * `InitializeUVs` returns at once.
 */
#include "quern/render/scrolling_uv_quads.h"

#include "quern/core/xml_node.h"
#include "quern/render/layer_scale.h"

namespace quern {

void scrollingUVQuad::describe(engine::TypeBuilder<scrollingUVQuad>& type) {
    type.base<spriteQuadEdit>()
        .field("PulseSpeed", &scrollingUVQuad::_pulseSpeed)
        .field("uvScale", &scrollingUVQuad::_uvScale)
        .field("useSharedMaterial", &scrollingUVQuad::_useSharedMaterial)
        .field("zSkew", &scrollingUVQuad::_zSkew);
}

void scrollingUVQuad::setPulseSpeed(float speed) {
    _pulseSpeed = speed;
    // A speed of zero switches the component off, as a still picture needs no work each frame;
    // another speed switches it on again.
    setEnabled(!mathr::isZero(speed));
}

void scrollingUVQuad::SetTexture(const Handle<engine::Texture>& texture) {
    findMaterial();
    if (!_renderMaterial) throw std::logic_error("Can't set texture with no material assigned.");

    // The strip's size is set before `InitializeUVs`, so that the coordinates it sends already use
    // it. The texture must not be null here.
    _stripPixels = pixelsAcross(*texture);
    _renderMaterial->setMainTexture(texture);
    InitializeUVs();
}

void scrollingUVQuad::InitializeUVs() {
    if (!_renderMaterial || !_renderMaterial->mainTexture() || !spriteDatabase::singleton) return;

    const Vector2 pixels = _renderMaterial->mainTexture()->size();
    _worldScale = layerScaleOrOne(layer());
    _textureToWorld = pixels * _worldScale;
    _texScale = {1 / pixels.x, 1 / pixels.y};
    // For 256 pixels at a layer scale of 0.5 the texture spans 128 units, so one unit covers 1/128
    // of it.
    _unitsToUvs = _texScale / _worldScale;
    fitAcrossStrip();
    UpdateUVs();
}

void scrollingUVQuad::UpdateUVs() {
    setup(true);
    // Starts from fresh corners each time because the loop overwrites them in place; mapping the
    // last result again would compound the scale and the scroll.
    _uvs = fullUVs();
    for (Vector2& uv : *_uvs) uv = uvOf(uv);
    sendUvs();
}

void scrollingUVQuad::setScroll(float position) {
    _scroll = position;
    UpdateUVs();
}

void scrollingUVQuad::setStripValue(int& field, int value) {
    if (std::exchange(field, value) != value) UpdateUVs();
}

void scrollingUVQuad::findMaterial() {
    // The first material found is kept, so a later change of the renderer's material is not
    // followed.
    if (_renderMaterial || !renderer()->sharedMaterial()) return;
    _renderMaterial = _useSharedMaterial ? renderer()->sharedMaterial() : renderer()->material();
}

void scrollingUVQuad::onWake() {
    spriteQuadEdit::onWake();
    findMaterial();
}

void scrollingUVQuad::onFirstFrame() {
    InitializeUVs();
    setPulseSpeed(_pulseSpeed);
}

void scrollingUVQuad::onFrame() {
    if (rtime::stopped) return;

    _timer += _pulseSpeed * rtime::smoothDelta;
    // From 0.95 a step of 0.1 gives 1.05 and wraps to 0.05, which looks the same on a repeating
    // texture. One subtraction is enough while a frame moves by no more than a whole texture.
    if (_timer >= 1) _timer -= 1;
    if (_timer <= -1) _timer += 1;  // Or running backward would slowly lose all precision.
    // Replaces a position that was given to `setScroll` elsewhere, since `_timer` does not follow
    // `_scroll`.
    setScroll(_timer);
}

void repeatingUVQuadX::describe(engine::TypeBuilder<repeatingUVQuadX>& type) {
    // The base's strip fields count rows here and columns in `repeatingUVQuadY`, hence the
    // different names.
    type.base<scrollingUVQuad>()
        .alias("RepeatingUVQuadX")
        .field("YRow", &repeatingUVQuadX::_stripStart)
        .field("YPixels", &repeatingUVQuadX::_stripPixels);
}

Vector2 repeatingUVQuadX::uvOf(Vector2 corner) const {
    // Rows count down from the texture's top, through negative coordinates that wrap. At a height
    // of 64, row 16 with 8 pixels gives -0.25 at the bottom and -0.125 at the top, the same as
    // 0.75 and 0.875.
    const float row = corner.y * static_cast<float>(_stripPixels) - static_cast<float>(_stripStart);
    return {_scroll + corner.x * getWidth() * _unitsToUvs.x * _uvScale.x, row * _texScale.y};
}

xmlNode repeatingUVQuadX::toXml() const {
    xmlNode node = spriteQuadEdit::toXml();
    node.name = "RepeatingUVQuadX";
    node.createAttribute("PulseSpeed", PulseSpeed());
    node.createAttribute("YRow", _stripStart);
    node.createAttribute("YPixels", _stripPixels);
    return node;
}

void repeatingUVQuadX::fromXml(const xmlNode& node) {
    spriteQuadEdit::fromXml(node);
    setYRow(node.tryGetAttributeInt("YRow", _stripStart));
    setYPixels(node.tryGetAttributeInt("YPixels", _stripPixels));
    // Also enables or disables the component, according to the speed read.
    setPulseSpeed(node.tryGetAttributeFloat("PulseSpeed", PulseSpeed()));
}

void repeatingUVQuadY::describe(engine::TypeBuilder<repeatingUVQuadY>& type) {
    type.base<scrollingUVQuad>()
        .alias("RepeatingUVQuadY")
        .field("XColumn", &repeatingUVQuadY::_stripStart)
        .field("XColumnWidth", &repeatingUVQuadY::_xColumnWidth)
        .field("XPixels", &repeatingUVQuadY::_stripPixels);
}

Vector2 repeatingUVQuadY::uvOf(Vector2 corner) const {
    // Columns run leftward from `_stripStart` when the widths are positive. In a texture 64 wide,
    // column 32 with a column width of 2 and 8 pixels goes from 0.5 at the left corner to 0.25 at
    // the right.
    const float column = static_cast<float>(_stripStart) -
                         corner.x * static_cast<float>(_xColumnWidth) * static_cast<float>(_stripPixels);
    return {column * _texScale.x, _scroll + corner.y * getHeight() * _unitsToUvs.y * _uvScale.y};
}

xmlNode repeatingUVQuadY::toXml() const {
    xmlNode node = spriteQuadEdit::toXml();
    node.name = "repeatingUVQuadY";
    // These names begin with a small letter, unlike those of `repeatingUVQuadX`, and `fromXml`
    // below reads the same spelling; change both together.
    node.createAttribute("pulseSpeed", PulseSpeed());
    node.createAttribute("xColumn", _stripStart);
    node.createAttribute("xColumnWidth", _xColumnWidth);
    node.createAttribute("xPixels", _stripPixels);
    return node;
}

void repeatingUVQuadY::fromXml(const xmlNode& node) {
    spriteQuadEdit::fromXml(node);
    setXColumn(node.tryGetAttributeInt("xColumn", _stripStart));
    setXColumnWidth(node.tryGetAttributeInt("xColumnWidth", _xColumnWidth));
    setXPixels(node.tryGetAttributeInt("xPixels", _stripPixels));
    setPulseSpeed(node.tryGetAttributeFloat("pulseSpeed", PulseSpeed()));
}

}  // namespace quern
