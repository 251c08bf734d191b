/*
 * Ties a named sprite to the frames and animations of its sheet, and reads and writes those ties.
 * XML refers to them by name, while the binary form uses indices into the sheet's lists, so it
 * holds only for a sheet whose lists have the same order as at writing. Both readers call
 * startAnimationList() before adding animations, and findAnimationIndex() uses the mark it sets to
 * tell a sprite without a list from an unknown name.
 */
#include "quern/engine/sprites/sprite_type.h"

#include <fmt/format.h>

#include "quern/core/binary_stream.h"
#include "quern/core/xml_node.h"
#include "quern/engine/sprites/sprite_database.h"

namespace quern {

spriteType::spriteType(std::string name, spriteFrameReference frame)
    : _name(std::move(name)), _singleFrame(std::move(frame)) {}

spriteType::spriteType(const xmlNode& node, Handle<iSpriteSheet> sheet) : _sheet(std::move(sheet)) {
    fromXml(node);
}

spriteFrameReference spriteType::staticFrame() const {
    if (!_singleFrame.isNull()) return _singleFrame;

    // Only the first animation is tried; if it has no frames, later ones are not looked at.
    const auto first = tryGetAnim(0);
    return first && first->frameCount() > 0 ? first->getFrame(0) : spriteFrameReference::nullFrame;
}

Vector2 spriteType::pixelsPerUV() const {
    return _sheet->textureSize();
}

// The scale comes from the camera setting of the layer, so the sprite database must exist by now.
float spriteType::getSizeScale(int layer) {
    return spriteDatabase::singleton->getCameraSetting(layer).scale();
}

// Also takes back the mark, so findAnimationIndex() then reports that the sprite has no animations
// at all.
void spriteType::clearAnimations() {
    _animations.clear();
    _hasAnimationList = false;
}

// Marks the list as present even if nothing is added to it later.
void spriteType::startAnimationList() {
    _animations.clear();
    _hasAnimationList = true;
}

int spriteType::findAnimationIndex(std::string_view name) const {
    if (!_hasAnimationList) throw std::runtime_error(fmt::format("No animations in sprite type \"{}\".", _name));

    const int index = tryFindAnimationIndex(name);
    if (index < 0) {
        throw std::runtime_error(fmt::format("animation \"{}\" not found in sprite type \"{}\".", name, _name));
    }
    return index;
}

Handle<spriteAnimation> spriteType::tryGetAnim(int index) const {
    return index >= 0 && index < std::ssize(_animations) ? _animations[index] : nullptr;
}

int spriteType::tryFindAnimationIndex(std::string_view name) const {
    for (int index = 0; index < std::ssize(_animations); ++index) {
        // Compares the animation's own name, not the longer id that readAnimations() builds to
        // find it in the sheet.
        if (_animations[index]->name() == name) return index;
    }
    return -1;
}

xmlNode spriteType::toXml() const {
    xmlNode node("sprite");
    if (!_name.empty()) node.createAttribute("name", _name);
    for (const auto& animation : _animations) node.createChild("animation").createAttribute("name", animation->name());
    if (!_singleFrame.isNull()) node.add(_singleFrame.saveLink());
    return node;
}

void spriteType::fromXml(const xmlNode& node) {
    if (!_sheet) throw std::logic_error("Can't read SpriteType without a sheet assigned!");

    // A sprite without a name of its own goes by the id in its "frame" attribute.
    _name = node.getAttribute(node.hasAttribute("name") ? "name" : "frame").combinedValues();
    if (node.hasChildren()) {
        readAnimations(node);
    } else {
        readStaticFrame(node);
    }
}

// Serves both a childless sprite node and a <frame> child, as each carries the id in a "frame"
// attribute.
void spriteType::readStaticFrame(const xmlNode& node) {
    const std::string id = node.getAttribute("frame").combinedValues();
    _singleFrame = _sheet->findFrame(id);
    if (_singleFrame.isNull()) {
        throw std::runtime_error(fmt::format("Unable to find frame \"{}\"!\n{}", id, xmlNode(node).ToString()));
    }
}

void spriteType::readAnimations(const xmlNode& node) {
    startAnimationList();
    for (const xmlNode& child : node) {
        // If there are several <frame> children, the last one stays. Elements of other names are
        // skipped.
        if (child.name == "frame") readStaticFrame(child);
        if (child.name != "animation") continue;

        // The sheet knows animations by sprite and name: "walk" in the sprite "tank" is looked up
        // as "tank.walk". The sprite's name must therefore be read before its animations.
        const std::string id = _name + "." + child.getAttribute("name").value();
        const auto animation = _sheet->findSpriteAnimation(id);
        if (!animation) {
            throw std::runtime_error(
                fmt::format("Couldn't locate animation \"{}\" in sheet \"{}\".", id, _sheet->id()));
        }
        _animations.push_back(animation);
    }
}

// Stores the place of each link in the sheet, so the frame and the animations must belong to this
// very sheet.
void spriteType::writeBytes(binaryWriter& writer) const {
    if (!_sheet) throw std::logic_error("Can't serialize without Sheet assigned");

    writer.writeString(_name);
    writer.writeInt32(_singleFrame.index);
    writer.writeCount(_animations.size());
    for (const auto& animation : _animations) writer.writeInt32(_sheet->indexOfAnimation(animation));
}

void spriteType::readBytes(binaryReader& reader, const Handle<iSpriteSheet>& sheet) {
    _sheet = sheet;
    _name = reader.readString();
    // An index outside the sheet's frames throws here, as one outside its animations does at the
    // at() below. Only -1 passes, for a sprite without a static frame.
    _singleFrame = _sheet->checkedReference(reader.readInt32());

    startAnimationList();
    for (int left = reader.readCount(sizeof(std::int32_t)); left > 0; --left) {
        _animations.emplace_back(_sheet->animations().at(reader.readInt32()).get());
    }
}

}  // namespace quern
