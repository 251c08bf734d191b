/*
 * Holds the size, anchor, offset and flags that a sprite's quad is built from, and rebuilds the
 * quad or its winding when they change. Setters for the quad's shape store the value and then call
 * updateQuad; setFlags also calls updateWinding when the winding flag differs. replaceFlags skips
 * the quad, which suits a caller that rebuilds it later, as fromXml does. Cloning and XML carry
 * the same state over to another sprite.
 */
#include "quern/render/sprite_base.h"

#include "quern/core/plinth_xml.h"
#include "quern/geometry/radians2.h"
#include "quern/geometry/vmath_cells.h"

namespace quern {
namespace {

constexpr float boundsDepth = 0.1f;

struct anchorPair {
    rectangleAnchor2 side;
    spriteFlags flag;
};

// Both conversions between anchors and flags read this table, so a side changed here changes in
// both directions.
constexpr anchorPair anchorSides[] = {
    {rectangleAnchor2::bottom, spriteFlags::anchorBottom},
    {rectangleAnchor2::left, spriteFlags::anchorLeft},
    {rectangleAnchor2::right, spriteFlags::anchorRight},
    {rectangleAnchor2::top, spriteFlags::anchorTop},
};

}  // namespace

void spriteBase::describe(engine::TypeBuilder<spriteBase>& type) {
    type.base<componentExtended>()
        .field("size", &spriteBase::_givenSize)
        .field("anchor", &spriteBase::_givenAnchor)
        .field("mirrored", &spriteBase::_givenMirrored)
        .field("offset", &spriteBase::_offset)
        .field("flags", &spriteBase::_flags)
        .field("Size", &spriteBase::_size);
}

// The exchange empties each holder, so a later call does not overwrite a size or anchor set in the
// meantime. The mirrored value is the inverse of the winding flag: true clears clockwiseWinding.
void spriteBase::onFieldsSet() {
    if (const auto size = std::exchange(_givenSize, {})) setSize2(*size);
    if (const auto anchor = std::exchange(_givenAnchor, {})) setAnchors(toSpriteAnchor(*anchor));
    if (const auto mirrored = std::exchange(_givenMirrored, {})) setClockwiseWinding(!*mirrored);
}

void spriteBase::onWake() {
    componentExtended::onWake();
    setup(true);
}

rectangleAnchor2 spriteBase::toRectangleAnchor(spriteFlags flags) {
    rectangleAnchor2 anchor = rectangleAnchor2::none;
    for (const auto& [side, flag] : anchorSides) {
        if (hasFlags(flags, flag)) anchor |= side;
    }
    return anchor;
}

spriteFlags spriteBase::toSpriteAnchor(rectangleAnchor2 anchor) {
    using rectangleAnchorHelper2::hasAnchor;
    if (anchor == rectangleAnchor2::center) return spriteFlags::anchorCenter;
    // An anchor beyond the allowed flags, or one that spans an axis, has no sprite counterpart and
    // gives none.
    if (anchor > rectangleAnchor2::allowedFlags || hasAnchor(anchor, rectangleAnchor2::horizontalSpan) ||
        hasAnchor(anchor, rectangleAnchor2::verticalSpan)) {
        return spriteFlags::none;
    }

    spriteFlags flags = spriteFlags::none;
    for (const auto& [side, flag] : anchorSides) {
        if (hasAnchor(anchor, side)) flags |= flag;
    }
    return flags;
}

void spriteBase::setFlags(spriteFlags flags) {
    // Compared before _flags is overwritten, because compareFlag reads the current flags.
    const bool sameWinding = compareFlag(flags, spriteFlags::clockwiseWinding);
    _flags = flags;
    updateQuad();
    if (!sameWinding) updateWinding();
}

void spriteBase::replaceFlags(spriteFlags flags) {
    const bool sameWinding = compareFlag(flags, spriteFlags::clockwiseWinding);
    _flags = flags;
    if (!sameWinding) updateWinding();
}

bool spriteBase::compareFlag(spriteFlags flags, spriteFlags position) const {
    return getFlags(position) == hasFlags(flags, position);
}

void spriteBase::setAnchors(spriteFlags anchors) {
    overwriteAnchorFlag(anchors);
    updateQuad();
}

void spriteBase::setClockwiseWinding(bool clockwise) {
    setFlags(clockwise ? _flags | spriteFlags::clockwiseWinding : _flags & ~spriteFlags::clockwiseWinding);
}

void spriteBase::setUseScissors(bool use) {
    setFlags(spriteFlags::useScissors, use);
    updateQuad();
}

void spriteBase::setSize2(Vector2 size) {
    _size = size;
    setFixedSize(true);
    updateQuad();
}

// Unlike setSize2, this does not mark the size as fixed, and toXml writes a size just when
// fixedSize() holds.
void spriteBase::setSizeAnchor(Vector2 size, rectangleAnchor2 anchor, float zSkew) {
    _size = size;
    overwriteAnchorFlag(toSpriteAnchor(anchor));
    updateQuad(zSkew);
}

void spriteBase::setOffset(Vector3 offset) {
    _offset = offset;
    updateQuad();
}

void spriteBase::setLayer(int layer) {
    if (layer == this->layer()) return;
    componentExtended::setLayer(layer);
    updateQuad();
}

void spriteBase::setRotation2(float degrees) {
    setRotation(radians2::eulerDegreesZ(degrees));
}

aabb2 spriteBase::getBounds2() const {
    const Vector2 center = position2() + _offset.xy();
    return {center - _size * 0.5f, center + _size * 0.5f};
}

engine::Bounds spriteBase::getBounds3() const {
    return engine::Bounds::fromSize(position3() + _offset, {_size.x, _size.y, boundsDepth});
}

Vector2 spriteBase::getAnchoredPosition(rectangleAnchor2 anchor) const {
    return getCenter2() + vmath::getOffset(anchor, size2() * 0.5f);
}

Vector2 spriteBase::getAnchorRelative(Vector2 v) const {
    // The middle of the anchor box is added to v: a box from (0, 0) to (4, 2) moves it by (2, 1).
    const aabb2 box = spriteUtils::getAnchorOffset(_flags & ~spriteFlags::anchorImageCenter, size2());
    return v + (box.min + box.max) * 0.5f;
}

// The centre is measured before and after the anchor changes, and the object moves by the
// difference so that the picture stays in place. If the centre goes from (12, 5) to (10, 4) and
// the offset is zero, the object moves by (2, 1).
void spriteBase::centerPivot(Vector2 offset) {
    const Vector2 before = getCenter2();
    setAnchors(spriteFlags::anchorCenter);
    const Vector2 shift = offset + before - getCenter2();
    transform().setLocalPosition(transform().localPosition() + Vector3{shift.x, shift.y, 0});
}

// flipOffset comes last because its setOffset call rebuilds the quad, which then picks up the new
// anchor too. An object without a parent keeps its position, as mirroring it would carry it across
// the world origin.
void spriteBase::flip() {
    flipWinding();
    flipAnchorInternal();
    if (transform().parent()) flipLocalPosition();
    flipOffset();
}

void spriteBase::flipAnchor() {
    flipAnchorInternal();
    updateQuad();
}

void spriteBase::flipOffset() {
    setOffset({-_offset.x, _offset.y, _offset.z});
}

void spriteBase::flipWinding() {
    toggleFlag(spriteFlags::clockwiseWinding);
    updateWinding();
}

void spriteBase::flipAnchorInternal() {
    // Read once, since the first setFlags call below changes it. A sprite anchored to neither side
    // stays as it is.
    const bool wasLeft = getFlags(spriteFlags::anchorLeft);
    if (!wasLeft && !getFlags(spriteFlags::anchorRight)) return;
    setFlags(spriteFlags::anchorLeft, !wasLeft);
    setFlags(spriteFlags::anchorRight, wasLeft);
}

void spriteBase::flipLocalPosition() {
    const Vector3 position = transform().localPosition();
    transform().setLocalPosition({-position.x, position.y, position.z});
}

void spriteBase::cloneProperties(const spriteBase& other) {
    sceneObject().setLayer(other.layer());
    // Replaced before the colour test below, which therefore goes by the source's flags.
    replaceFlags(other._flags);
    _offset = other._offset;
    if (getFlags(spriteFlags::assignColors)) setTint(other.tint());
    _size = other.size2();
}

void spriteBase::cloneIfSprite(iCloneable* source) {
    // A null source or another kind of object gives null here and is ignored.
    const auto* other = dynamic_cast<const spriteBase*>(source);
    if (other && dynamic_cast<const iSprite*>(other)) cloneProperties(*other);
}

void spriteBase::onInitialize(iCloneable* source) {
    componentExtended::onInitialize(source);
    setup(false);
}

void spriteBase::onCreated(iCloneable* source) {
    componentExtended::onCreated(source);
    setup(true);
    cloneIfSprite(source);
}

void spriteBase::clone(iCloneable* source) {
    cloneIfSprite(source);
    componentExtended::clone(source);
}

xmlNode spriteBase::toXml() const {
    xmlNode node("SpriteBase");
    plinthXml::setVector3(node.createAttribute("Offset"), _offset);
    if (fixedSize()) plinthXml::setVector2(node.createAttribute("Size"), size2());
    if (getFlags(spriteFlags::assignColors)) {
        plinthXml::setColorRGB32(node.createAttribute("Tint"), tint());
        node.createAttribute("Opacity", opacity());
    }
    node.createAttribute("Flags", _flags);
    return node;
}

xmlNode spriteBase::saveStateXml() const {
    return toXml();
}

// Missing Flags fall back to defaultFlags, while a missing Offset keeps the present one. Opacity
// is applied after the tint, so that the tint's own alpha does not replace it.
void spriteBase::fromXml(const xmlNode& node) {
    replaceFlags(node.tryGetAttributeEnum("Flags", defaultFlags));
    _offset = plinthXml::tryGetAttributeVector3(node, "Offset", _offset);
    setup(true);

    if (const xmlAttribute* size = node.tryGetAttribute("Size")) setSize2(plinthXml::getVector2(*size));
    if (const xmlAttribute* tint = node.tryGetAttribute("Tint")) setTint(plinthXml::getColor32(*tint));
    if (const xmlAttribute* opacity = node.tryGetAttribute("Opacity")) setOpacity(opacity->valueByte());
    updateQuad();
}

}  // namespace quern
