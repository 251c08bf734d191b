/*
 * Keeps a type id, a tint and a start index as plain values and applies them when the component
 * comes to life. onWake looks up the type and then sets the tint, and onFirstFrame plays the
 * stored index. Until that first frame, a start index of 0 or more keeps setType from disabling
 * the component.
 */
#include "quern/render/sprite_animated_edit.h"

#include "quern/core/xml_node.h"

namespace quern {

void spriteAnimatedEdit::describe(engine::TypeBuilder<spriteAnimatedEdit>& type) {
    type.base<spriteAnimated>()
        .field("type", &spriteAnimatedEdit::SpriteTypeId)
        .field("play", &spriteAnimatedEdit::_autoPlay)
        .field("tint", &spriteAnimatedEdit::_tint);
}

void spriteAnimatedEdit::onFieldsSet() {
    spriteAnimated::onFieldsSet();
    if (_mesh) setTint(_tint);
}

void spriteAnimatedEdit::onWake() {
    spriteAnimated::onWake();
    Initialize();
    setTint(_tint);
}

void spriteAnimatedEdit::onEnable() {
    if (!_spriteType) tryInitialize();
}

void spriteAnimatedEdit::onFirstFrame() {
    _hadFirstFrame = true;
    playAnim(_autoPlay);
}

bool spriteAnimatedEdit::setType(std::string_view name) {
    // Stored before the lookup, so a name that cannot be found yet is kept for Initialize to try
    // again.
    SpriteTypeId = name;
    return spriteAnimated::setType(SpriteTypeId);
}

void spriteAnimatedEdit::setType(Handle<quern::spriteType> type) {
    if (type) SpriteTypeId = type->id();
    spriteAnimated::setType(std::move(type));
}

void spriteAnimatedEdit::setTint(engine::Color32 tint) {
    _tint = tint;
    spriteAnimated::setTint(tint);
}

void spriteAnimatedEdit::clone(iCloneable* source) {
    if (const auto type = typeShownBy(source)) {
        setType(type);
    } else if (const auto* other = dynamic_cast<const spriteAnimatedEdit*>(source)) {
        setType(other->SpriteTypeId);
    }
}

xmlNode spriteAnimatedEdit::toXml() const {
    xmlNode node = spriteAnimated::toXml();
    node.name = "SpriteAnimatedEdit";
    node.createAttribute("Sprite", SpriteTypeId);
    node.createAttribute("AutoPlay", _autoPlay);
    return node;
}

void spriteAnimatedEdit::fromXml(const xmlNode& node) {
    spriteAnimated::fromXml(node);
    // The base call has already tried to play this index; it is stored here for onFirstFrame.
    _autoPlay = node.tryGetAttributeInt("AutoPlay", -1);
}

}  // namespace quern
