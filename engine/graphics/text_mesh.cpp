/*
 * Draws a text from a layout cached in ems, which `localBounds` and `draw` both fetch through
 * `layout()` and scale by `emSize()`. The setters need not invalidate that cache, since each fetch
 * compares the current text, font and style with those it was made from.
 */
#include "engine/graphics/text_mesh.h"

#include "engine/graphics/painter.h"
#include "engine/scene/transform.h"

namespace engine {

void TextMesh::describe(TypeBuilder<TextMesh>& type) {
    type.base<Renderer>()
        .field("text", &TextMesh::text_)
        .field("fontSize", &TextMesh::fontSize_)
        .field("font", &TextMesh::font_)
        .field("characterSize", &TextMesh::characterSize_)
        .field("bold", &TextMesh::bold_)
        .field("anchor", &TextMesh::anchor_)
        .field("alignment", &TextMesh::alignment_)
        .field("lineSpacing", &TextMesh::lineSpacing_)
        .field("wrapWidth", &TextMesh::wrapWidth_);
}

const TextLayout& TextMesh::layout() const {
    Font& font = fontInUse();
    // The wrap width goes from object units to ems: 320 at an em of 32 gives 10. An em of zero or
    // less turns wrapping off, which also avoids dividing by zero.
    const TextLayout::Style style{anchor_, alignment_, lineSpacing_, emSize() > 0 ? wrapWidth_ / emSize() : 0, bold_};
    if (laidOut_.font != font.objectId() || laidOut_.style != style || laidOut_.text != text_) {
        layout_ = TextLayout::of(text_, font, style);
        laidOut_ = {text_, font.objectId(), style};
    }
    return layout_;
}

Bounds TextMesh::localBounds() const {
    const Rect area = layout().area;
    // A negative `characterSize` mirrors the centre, but the size has to stay positive.
    return Bounds::fromSize(area.center() * emSize(), area.size() * std::abs(emSize()));
}

Bounds TextMesh::bounds() const {
    return localBounds().transformed(transform().localToWorld());
}

void TextMesh::draw(Painter& painter) {
    const Matrix4 toWorld = transform().localToWorld() * Matrix4::scaling({emSize(), emSize(), 1});
    // Takes the longer axis, so that glyphs of a text stretched one way are requested at the
    // resolution that way needs.
    const float emInWorld = std::max(toWorld.column(0).length(), toWorld.column(1).length());
    const float pixelsPerEm = emInWorld * painter.pixelsPerUnitAt(toWorld.position());

    Font& font = fontInUse();
    for (const TextLayout::Letter& letter : layout().letters) {
        const Font::Glyph& glyph = (letter.bold ? font.bold() : font).glyph(letter.character, pixelsPerEm);
        // A colour tag replaces the text's colour, but still fades with it.
        const Color tint = letter.color ? Color(*letter.color) * Color::white().withAlpha(color().a) : color();
        // A skipped glyph leaves its gap, because the pens already include its advance.
        if (!glyph.page || !painter.use(sharedMaterial().get(), glyph.page, tint)) continue;
        painter.addRect({glyph.area.min() + letter.pen, glyph.area.size()}, toWorld, glyph.uv, painter.tint());
    }
}

}  // namespace engine
