/*
 * Draws one rectangle with a mesh of its own. Size, flags, offset, colours and texture coordinates
 * are kept here, and the mesh is only their copy: until setup has made it, changes are just
 * stored, and updateQuad, updateWinding and the send methods leave the mesh alone. After that
 * updateQuad turns size and flags into a box and showBox writes its corners. spriteQuadEdit adds a
 * second copy of size and tint, which its setters keep in step and OnEnabled applies again.
 */
#include "quern/render/sprite_quad.h"

#include "quern/core/xml_node.h"
#include "quern/engine/resources/resource_database.h"
#include "quern/engine/sprites/sprite_frame_collection.h"
#include "quern/engine/sprites/sprite_type.h"

namespace quern {

void spriteQuad::describe(engine::TypeBuilder<spriteQuad>& type) {
    type.base<spriteBase>().field("picture", &spriteQuad::_picture).field("scissors", &spriteQuad::_scissors);
}

void spriteQuad::onFieldsSet() {
    spriteBase::onFieldsSet();

    // A size of 1 by 1 is the default and counts as not given, unless it is fixed. The picture
    // then supplies it: 200 by 100 at a density of 100 gives 2 by 1.
    const bool hasSize = fixedSize() || size2() != Vector2{1, 1};
    if (!hasSize && _picture && _picture->mainTexture()) {
        setSize2(_picture->mainTexture()->size() / _picture->mainTexture()->density());
    }
    updateQuad();
}

void spriteQuad::onWake() {
    spriteBase::onWake();
    updateQuad();
}

void spriteQuad::onDestroy() {
    engine::destroy(_mesh);
}

Handle<engine::Renderer> spriteQuad::renderer() const {
    if (!_renderer) {
        _renderer = getOrAddComponent<engine::MeshRenderer>();
        // A material that the renderer already has wins over _picture.
        if (!_renderer->sharedMaterial()) _renderer->setSharedMaterial(_picture);
    }
    return _renderer;
}

void spriteQuad::cacheComponents() {
    spriteBase::cacheComponents();
    renderer();
}

void spriteQuad::setFrame(const spriteFrameReference&) {
    throw notSupportedError();
}

void spriteQuad::setTexture(const Handle<engine::Texture>& texture, float scale) {
    renderer()->material()->setMainTexture(texture);
    setSize2(texture->size() * scale * spriteType::getSizeScale(layer()));
}

point2 spriteQuad::sizePixels() const {
    const Handle<engine::Material> material = renderer()->sharedMaterial();
    if (!material || !material->mainTexture()) return {};
    return {material->mainTexture()->width(), material->mainTexture()->height()};
}

void spriteQuad::setTint(engine::Color32 tint) {
    // The flag goes with the list, because setup drops colours whose flag is not set. Without it a
    // tint given before the mesh exists would be lost.
    if (!_colors) setFlags(spriteFlags::assignColors, true);
    _colors = {tint, tint, tint, tint};
    sendColors();
}

void spriteQuad::setOpacity(std::uint8_t opacity) {
    if (!_colors) setColors(defaultColors());
    for (engine::Color32& color : *_colors) color.a = opacity;
    sendColors();
}

void spriteQuad::setColors(const std::optional<quadColors>& colors) {
    setFlags(spriteFlags::assignColors, colors.has_value());
    _colors = colors;
    sendColors();
}

void spriteQuad::sendColors() {
    if (_mesh) _mesh->setColors(_colors ? std::span(*_colors) : std::span<const engine::Color32>());
}

void spriteQuad::sendUvs() {
    if (_mesh) _mesh->setUv(_uvs ? std::span(*_uvs) : std::span<const Vector2>());
}

void spriteQuad::setScissors(const Rect& scissors) {
    _scissors = scissors;
    updateQuad();
}

void spriteQuad::setScissorsMinMax(Vector2 min, Vector2 max) {
    _scissors = Rect::fromMinMax(min, max);
    updateScissors();
}

void spriteQuad::setScissorsX(float min, float max) {
    _scissors.x = min;
    _scissors.width = max - min;
    applyScissors();
}

void spriteQuad::setScissorsY(float min, float max) {
    _scissors.y = min;
    _scissors.height = max - min;
    applyScissors();
}

void spriteQuad::applyScissors() {
    useScissors() ? updateScissors() : updateQuad();
}

void spriteQuad::updateScissors() {
    _uvs = quadCorners(_scissors.min(), _scissors.max());
    sendUvs();
    updateQuad();
}

void spriteQuad::setup(bool) {
    if (_mesh) return;
    if (!_renderer) cacheComponents();

    // Always a new mesh: the renderer's may be that of the template which this quad was copied from.
    if (const auto& old = _renderer->sharedMesh()) adoptLists(*old);
    // The flags decide whether there is a list at all; if so, one that was set or adopted earlier
    // goes before the default. This must follow adoptLists, which can fill _uvs whatever the flag
    // says.
    _uvs = getFlags(spriteFlags::assignUVs) ? std::optional(_uvs.value_or(fullUVs())) : std::nullopt;
    _colors = getFlags(spriteFlags::assignColors) ? std::optional(_colors.value_or(defaultColors())) : std::nullopt;

    _mesh = engine::create<engine::Mesh>();
    _mesh->setVertices(_vertices);
    _mesh->setNormals(spriteUtils::quadNormals());
    // These act only when _mesh is set, so they cannot come before its creation.
    updateWinding();
    sendUvs();
    sendColors();
    _renderer->setMesh(_mesh);
}

void spriteQuad::adoptLists(const engine::Mesh& old) {
    // A list of another length is not a quad's and would not fit the fixed storage, so it is
    // passed over.
    if (old.vertices().size() == _vertices.size()) std::ranges::copy(old.vertices(), _vertices.begin());
    if (old.uv().size() == _vertices.size()) std::ranges::copy(old.uv(), _uvs.emplace().begin());
}

void spriteQuad::updateWinding() {
    if (!_mesh) return;
    _mesh->setTriangles(clockwiseWinding() ? spriteUtils::clockwiseQuadTris : spriteUtils::counterClockwiseQuadTris);
}

void spriteQuad::updateQuad(float zSkew) {
    if (!_mesh) return;
    // anchorImageCenter goes before the anchor flags: the box then depends on the size alone.
    const bool centered = getFlags(spriteFlags::anchorImageCenter);
    showBox(centered ? aabb2(_size) : spriteUtils::getAnchorOffset(_flags, _size), zSkew);
}

// Needs the mesh, which updateQuad has tested for. _min and _max stay without the offset, which
// goes only into the vertices.
void spriteQuad::showBox(const aabb2& box, float zSkew) {
    _min = box.min;
    _max = box.max;
    spriteUtils::assignVertices(_vertices, _offset, _min, _max, zSkew);
    _mesh->setVertices(_vertices);
}

bool spriteQuad::tryInitialize() {
    if (!_mesh) setup(true);
    updateQuad();
    return _mesh && _renderer;
}

void spriteQuad::cloneProperties(const spriteBase& other) {
    if (const auto* quad = dynamic_cast<const spriteQuad*>(&other)) _scissors = quad->_scissors;
    spriteBase::cloneProperties(other);
}

void spriteQuad::clone(iCloneable* source) {
    // spriteBase::clone comes second, because what it changes reaches the mesh only if there is
    // one.
    setup(true);
    spriteBase::clone(source);
}

xmlNode spriteQuad::toXml() const {
    xmlNode node = spriteBase::toXml();
    node.name = "spriteQuad";
    if (const auto material = renderer()->sharedMaterial()) node.createAttribute("material", material->name());
    return node;
}

void spriteQuad::fromXml(const xmlNode& node) {
    spriteBase::fromXml(node);
    if (!node.hasAttribute("material")) return;

    const auto material = resourceDatabase::singleton->tryFindMaterial(node.getAttribute("material").value());
    // An unknown name leaves the present material in place.
    if (material) renderer()->setSharedMaterial(material);
}

void spriteQuadEdit::describe(engine::TypeBuilder<spriteQuadEdit>& type) {
    type.base<spriteQuad>()
        .field("picture", &spriteQuadEdit::_picture)
        .field("tint", &spriteQuadEdit::color)
        .field("Size", &spriteQuadEdit::Size);
}

void spriteQuadEdit::onFieldsSet() {
    spriteQuad::onFieldsSet();
    if (_mesh) OnEnabled();
}

void spriteQuadEdit::onWake() {
    spriteQuad::onWake();
    OnEnabled();
}

void spriteQuadEdit::OnEnabled() {
    setSize2(Size);
    // setTint can switch assignColors on, so a quad without vertex colours must not get there.
    if (getFlags(spriteFlags::assignColors)) setTint(color);
}

void spriteQuadEdit::setTint(engine::Color32 tint) {
    color = tint;
    spriteQuad::setTint(tint);
}

void spriteQuadEdit::setSize2(Vector2 size) {
    // spriteQuad::onFieldsSet gets here too when it sizes the quad by its picture. Size then holds
    // that result, and OnEnabled does not undo it.
    Size = size;
    spriteQuad::setSize2(size);
}

void spriteQuadEdit::editorInitialize() {
    // Written straight to _size, since setSize2 would also fix the size.
    _size = Size;
    tryInitialize();
}

xmlNode spriteQuadEdit::toXml() const {
    xmlNode node = spriteQuad::toXml();
    node.name = "SpriteQuadEdit";
    return node;
}

}  // namespace quern
