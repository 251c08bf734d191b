/*
 * Shows a frame of a sprite sheet on a quad by turning a type into a material, texture
 * coordinates, a size and corners. Changes of type or frame end in setFrameInternal, which
 * refreshes the coordinates, then the size, then the quad. Size comes before quad throughout,
 * because the corners are worked out from it. Copying and loading also go through setType, so they
 * begin at the type's static frame.
 */
#include "quern/render/sprite.h"

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "quern/core/plinth_xml.h"
#include "quern/engine/sprites/sprite_database.h"

namespace quern {

void sprite::describe(engine::TypeBuilder<sprite>& type) {
    type.base<spriteQuad>().field("scale", &sprite::_scale).field("materialIndex", &sprite::_materialIndex);
}

// An invalid name fails silently; a missing database or an unknown name can also log a warning. On
// failure the present type stays.
bool sprite::setType(std::string_view name) {
    if (!validId(name)) return false;
    if (!spriteDatabase::singleton) {
        if (printWarnings) engine::logWarning("No SpriteDatabase is setup.");
        return false;
    }

    const auto type = spriteDatabase::singleton->findSprite(name);
    if (!type) {
        if (printWarnings) engine::logWarning(fmt::format("Couldn't find sprite of type \"{}\"", name));
        return false;
    }
    setType(type);
    return true;
}

void sprite::setType(Handle<quern::spriteType> type) {
    if (!type) throw std::invalid_argument("Can't set null type.");

    // Read before the handle is moved away below.
    _frame = type->staticFrame();
    storeType(std::move(type));
    applySheetMaterial();
    renderer()->castShadows = getFlags(spriteFlags::castShadows);
    renderer()->receiveShadows = getFlags(spriteFlags::receiveShadows);
    // Must precede revertToStatic, whose size is a multiple of it. The mesh must exist by then
    // too, as updateQuad does nothing without one.
    _atlasScale = _spriteType->getTextureSizeWorld(layer());
    if (!_mesh) setup(true);
    // Goes through setFrameInternal, since setFrame would see that `_frame` is already the static
    // frame and skip the rebuild.
    revertToStatic();
}

void sprite::setType(std::string_view id, const spriteSheetBase& sheet) {
    setType(sheet.findSpriteType(id));
}

// Locking the weak pointer gives null, not an exception, for a sheet that no shared pointer owns.
void sprite::storeType(Handle<quern::spriteType> type) {
    _sheet = type && type->sheet() ? type->sheet()->weak_from_this().lock() : nullptr;
    _spriteType = std::move(type);
}

void sprite::applySheetMaterial() {
    if (_spriteType) setMaterial(_spriteType->sheet()->getMaterial(_materialIndex));
}

void sprite::setFrame(const spriteFrameReference& frame) {
    if (frame != _frame) setFrameInternal(frame);
}

void sprite::setFrameInternal(const spriteFrameReference& frame) {
    _frame = frame;
    updateUVs();
    updateSize();
    updateQuad();
}

void sprite::setScale(Vector2 scale) {
    _scale = scale;
    updateSize();
    updateQuad();
}

// Leaves out `_scale` and any fixed size, and does not depend on the frame being shown.
Vector2 sprite::originalSize() const {
    return _spriteType ? _spriteType->staticFrame().getSizeWorld(layer()) : size2();
}

point2 sprite::sizePixels() const {
    return hasFrame() ? _frame.pixelRect().size() : point2::zero;
}

void sprite::setSize(float max) {
    if (!hasFrame()) return;

    // A natural size of (2, 1) with a `max` of 4 becomes (4, 2). A frame without extent is left
    // alone, which avoids dividing by zero.
    const Vector2 natural = naturalSize();
    const float longer = std::max(natural.x, natural.y);
    if (longer != 0) setSize2(natural * max / longer);
}

// Without a type the index is just stored, and is used once a type is set.
void sprite::setMaterialIndex(std::uint8_t index) {
    if (std::exchange(_materialIndex, index) != index) applySheetMaterial();
}

// With an atlas of 8 by 4 units, a frame covering (0.25, 0.5) of it and a scale of 1, the size is
// (2, 2).
void sprite::updateSize() {
    if (hasFrame() && !fixedSize()) _size = naturalSize();
}

void sprite::updateUVs() {
    if (!hasFrame()) return;

    const spriteFrameCollection& frames = _frame.sheet->frames();
    if (useScissors()) {
        frames.assignUvs(_frame.index, _uvs.emplace(), _scissors);
    } else {
        frames.assignUvs(_frame.index, _uvs.emplace(), 0);
    }
    sendUvs();
}

void sprite::updateAnimatedProperties() {
    updateSize();
    updateQuad();
}

void sprite::setup(bool useNonSharedMesh) {
    // Set before the base's setup runs, so that it already finds them.
    setFlags(spriteFlags::assignUVs | spriteFlags::assignColors, true);
    spriteQuad::setup(useNonSharedMesh);
}

void sprite::updateQuad(float) {
    if (!_mesh) return;
    if (!hasFrame()) {
        // Puts all corners on the first, which leaves a quad without area.
        _vertices.fill(_vertices.front());
        _mesh->setVertices(_vertices);
        return;
    }

    const spriteSheetBase& sheet = *_frame.sheet;
    showBox(useScissors() ? sheet.frames().calculateEdges(_frame.index, _flags, size2(), _scissors)
                          : sheet.frames().calculateEdges(_frame.index, _flags, size2()),
            sheet.zSkew());
    // Once more after the scissors are switched off, or the cut picture would be stretched over the whole quad.
    if (std::exchange(_wasCut, useScissors()) || useScissors()) updateUVs();
}

Handle<spriteType> sprite::typeShownBy(const iCloneable* source) {
    const auto* other = dynamic_cast<const sprite*>(source);
    return other ? other->_spriteType : nullptr;
}

// Does not copy the frame; onCreated, clone and onCloned choose it afterwards through setType.
// From a source that is not a sprite, just the base's properties are taken.
void sprite::cloneProperties(const spriteBase& other) {
    spriteQuad::cloneProperties(other);

    const auto* source = dynamic_cast<const sprite*>(&other);
    if (!source) return;

    if (source->_spriteType) {
        storeType(source->_spriteType);
        _materialIndex = source->_materialIndex;
        applySheetMaterial();
        _scale = source->_scale;
        _atlasScale = _spriteType->getTextureSizeWorld(source->layer());
    } else if (_spriteType) {
        // A template never wakes, so its copy has found a type and a size that the template lacks.
        updateSize();
    } else if (source->_renderer) {
        setMaterial(source->material());
    }
}

void sprite::onCreated(iCloneable* source) {
    spriteQuad::onCreated(source);
    if (const auto type = typeShownBy(source)) setType(type);
}

void sprite::clone(iCloneable* source) {
    spriteQuad::clone(source);
    if (const auto type = typeShownBy(source)) setType(type);
}

// Setting its own type again renews material, size and mesh data, and returns an animated sprite
// to its static frame.
void sprite::onCloned() {
    if (_spriteType) setType(_spriteType);
}

xmlNode sprite::toXml() const {
    xmlNode node = spriteBase::toXml();
    node.name = "Sprite";
    node.createAttribute("Sprite", _spriteType ? _spriteType->id() : std::string());
    plinthXml::setVector2(node.createAttribute("Scale"), _scale);
    node.createAttribute("Material", _materialIndex);
    if (useScissors()) plinthXml::setRect(node.createAttribute("Scissors"), _scissors);
    return node;
}

// A node without the "Sprite" attribute is ignored entirely, the base's part included.
void sprite::fromXml(const xmlNode& node) {
    const xmlAttribute* typeName = node.tryGetAttribute("Sprite");
    if (!typeName) return;

    // Scale, material index and scissors are read before setType, which uses them to build the
    // quad. They are kept even when the name is not found.
    _scale = plinthXml::tryGetAttributeVector2(node, "Scale", _scale);
    if (const xmlAttribute* index = node.tryGetAttribute("Material")) _materialIndex = index->valueByte();
    _scissors = plinthXml::tryGetAttributeRect(node, "Scissors", _scissors);
    setType(typeName->value());
    spriteBase::fromXml(node);
}

}  // namespace quern
