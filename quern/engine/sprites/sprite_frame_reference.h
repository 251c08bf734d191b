#pragma once

#include <string>

#include "engine/scene/object.h"
#include "quern/core/point_rect2.h"
#include "quern/geometry/value_types.h"

namespace quern {

using engine::Handle;

class spriteSheetBase;
class xmlNode;

/// What frames, animations and sprite types know their sheet as.
using iSpriteSheet = spriteSheetBase;

/// Names one frame of one sheet.
struct spriteFrameReference {
    static constexpr std::string_view NULL_NAME = "null";
    static const spriteFrameReference nullFrame;

    spriteFrameReference() = default;
    spriteFrameReference(int index, Handle<iSpriteSheet> sheet) : sheet(std::move(sheet)), index(index) {}

    bool isNull() const { return index == -1; }
    bool isValid() const { return index >= 0; }
    /// The frame's id, or "null" when it names none.
    std::string id() const;

    /// Where the frame lies in its texture. These throw for a reference that names no frame.
    Rect uvs() const;
    Vector2 uvSize() const;
    pointRect2 pixelRect() const;
    /// Its size in world units on a render layer.
    Vector2 getSizeWorld(int layer) const;

    /// Draws it at once, as `engine::Immediate` does.
    void draw(const Rect& screenRect) const;
    void draw(const Rect& screenRect, const Rect& clippingRect) const;

    /// The element by which animations and sprites name it.
    xmlNode saveLink() const;

    bool operator==(const spriteFrameReference& other) const { return sheet == other.sheet && index == other.index; }
    int GetHashCode() const { return (sheet ? sheet.object()->instanceId() : 0) ^ index; }

    Handle<iSpriteSheet> sheet;
    int index = -1;
};

inline const spriteFrameReference spriteFrameReference::nullFrame;

}  // namespace quern
