/*
 * Resolves a sheet and frame number to the frame's data by forwarding to the sheet's frame table.
 * Nothing is cached, so changes to the table show up at the next call.
 */
#include "quern/engine/sprites/sprite_frame_reference.h"

#include "quern/core/xml_node.h"
#include "quern/engine/sprites/sprite_sheet_base.h"

namespace quern {

std::string spriteFrameReference::id() const {
    // Compares with count, as the lists can be longer. The sheet is tested before it is used.
    if (index < 0 || !sheet || index >= sheet->frames().count) return std::string(NULL_NAME);
    return sheet->frames().ids[index];
}

Rect spriteFrameReference::uvs() const {
    return sheet->frames().uvs.at(index);
}

Vector2 spriteFrameReference::uvSize() const {
    return sheet->frames().uvSizes.at(index);
}

pointRect2 spriteFrameReference::pixelRect() const {
    return sheet->frames().pixelRects.at(index);
}

Vector2 spriteFrameReference::getSizeWorld(int layer) const {
    return sheet->getSizeWorld(index, layer);
}

void spriteFrameReference::draw(const Rect& screenRect) const {
    sheet->frames().draw(index, sheet->sheetTexture(), screenRect);
}

void spriteFrameReference::draw(const Rect& screenRect, const Rect& clippingRect) const {
    sheet->frames().draw(index, sheet->sheetTexture(), screenRect, clippingRect);
}

// Links by id, not number; an index past count gives "null" here.
xmlNode spriteFrameReference::saveLink() const {
    return xmlNode("frame", xmlAttribute("frame", id()));
}

}  // namespace quern
