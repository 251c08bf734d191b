/*
 * Keeps Size and _tint, which scene files fill, in step with the state that sprite draws from. The
 * setters write these copies and then pass the value on, while onFieldsSet and onWake push them
 * down again through applyFields. A fixed size is read from Size; otherwise sprite works it out
 * and updateSize copies the result back.
 */
#include "quern/render/sprite_edit.h"

#include "quern/core/xml_node.h"
#include "quern/engine/sprites/sprite_sheet_base.h"

namespace quern {

void spriteEdit::describe(engine::TypeBuilder<spriteEdit>& type) {
    type.base<sprite>()
        .field("type", &spriteEdit::spriteTypeID)
        .field("tint", &spriteEdit::_tint)
        .field("Size", &spriteEdit::Size);
}

void spriteEdit::onFieldsSet() {
    sprite::onFieldsSet();
    if (fixedSize()) _size = Size;
    if (_mesh) applyFields();
}

void spriteEdit::onWake() {
    sprite::onWake();
    Initialize();
    applyFields();
}

void spriteEdit::applyFields() {
    if (fixedSize()) _size = Size;
    setTint(_tint);
    updateSize();
    updateQuad();
}

void spriteEdit::onEnable() {
    // A type that still has its sheet is kept. Otherwise the handle is dropped and the type looked
    // up again by its id, if there is one.
    if (_spriteType && _spriteType->sheet()) return;

    _spriteType = nullptr;
    if (spriteTypeID.empty()) {
        tryInitialize();
    } else {
        Initialize();
    }
}

void spriteEdit::setType(Handle<quern::spriteType> type) {
    if (type) spriteTypeID = type->id();
    sprite::setType(std::move(type));
}

void spriteEdit::setTint(engine::Color32 tint) {
    _tint = tint;
    sprite::setTint(tint);
}

void spriteEdit::setOpacity(std::uint8_t opacity) {
    _tint.a = opacity;
    sprite::setOpacity(opacity);
}

void spriteEdit::setSize2(Vector2 size) {
    Size = size;
    sprite::setSize2(size);
}

void spriteEdit::updateSize() {
    if (fixedSize() || !hasFrame()) return;
    sprite::updateSize();
    Size = _size;
}

void spriteEdit::editorInitialize() {
    _size = Size;
    tryInitialize();
}

void spriteEdit::cloneProperties(const spriteBase& other) {
    sprite::cloneProperties(other);
    Size = _size;
}

void spriteEdit::clone(iCloneable* source) {
    sprite::clone(source);

    const auto* other = dynamic_cast<const spriteEdit*>(source);
    // A source without a resolved type still has its id, so the copy takes that and looks it up
    // itself.
    if (other && !other->spriteType()) {
        spriteTypeID = other->spriteTypeID;
        Initialize();
    }
}

xmlNode spriteEdit::toXml() const {
    xmlNode node = sprite::toXml();
    node.name = "SpriteEdit";
    node.createAttribute("Sprite", spriteTypeID);
    return node;
}

}  // namespace quern
