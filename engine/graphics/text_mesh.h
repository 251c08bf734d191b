#pragma once

#include <optional>
#include <string>

#include "engine/graphics/font.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/text_layout.h"
#include "engine/scene/redraw.h"

namespace engine {

/// Draws UTF-8 text with `<b>` and `<color=#rrggbb>` tags: `TextMesh: {text: Hej, fontSize: 48, color: "#333333"}`.
/// It is its own renderer. An em is `fontSize` x `characterSize` of the object's units, and is sharp at any size.
class TextMesh : public Renderer {
public:
    static constexpr float defaultFontSize = 32;

    static void describe(TypeBuilder<TextMesh>& type);

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { redraw::assign(text_, text); }
    /// With none it uses the standard font.
    const Handle<Font>& font() const { return font_; }
    void setFont(Handle<Font> font) { redraw::assign(font_, std::move(font)); }
    /// 0 stands for the default size.
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { redraw::assign(fontSize_, size); }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float size) { redraw::assign(characterSize_, size); }
    bool bold() const { return bold_; }
    void setBold(bool bold) { redraw::assign(bold_, bold); }

    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor anchor) { redraw::assign(anchor_, anchor); }
    /// Until it is set, lines keep to the anchor's side.
    void setAlignment(TextAlignment alignment) { redraw::assign(alignment_, alignment); }
    /// A factor on the distance between lines.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { redraw::assign(lineSpacing_, spacing); }
    /// Lines longer than this, in the object's units, break at a space. 0 never breaks them.
    float wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(float width) { redraw::assign(wrapWidth_, width); }

    /// The box that it fills in its object's space.
    Bounds localBounds() const;
    Bounds bounds() const override;

protected:
    void draw(Painter& painter) override;

private:
    /// What a layout was made from.
    struct LayoutKey {
        std::string text;
        ObjectId font;
        TextLayout::Style style;
    };

    Font& fontInUse() const { return font_ ? *font_ : Font::standard(); }
    float emSize() const { return (fontSize_ > 0 ? fontSize_ : defaultFontSize) * characterSize_; }
    const TextLayout& layout() const;

    std::string text_;
    Handle<Font> font_;
    float fontSize_ = defaultFontSize;
    float characterSize_ = 1;
    bool bold_ = false;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    std::optional<TextAlignment> alignment_;
    float lineSpacing_ = 1;
    float wrapWidth_ = 0;
    mutable LayoutKey laidOut_;
    mutable TextLayout layout_;
};

}  // namespace engine
