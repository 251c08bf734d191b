/*
 * Finds font files and turns their characters into pictures packed on shared texture pages. A
 * request for a glyph rounds the size on screen to one of a few em sizes, looks in a cache keyed
 * by character and size, and on a miss rasterizes the character and copies it into room reserved
 * on the newest page. Pages are only ever added, so the page pointers in cached glyphs hold for as
 * long as the font does.
 */
#include "engine/graphics/font.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/graphics/built_in.h"
#include "engine/graphics/typeface.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr int pageSide = 1024;
constexpr float smallestEm = 8;
constexpr float largestEm = 512;
/// A clear rim around each character lets its edge fade out when filtered.
constexpr int rim = 1;
/// Characters are made somewhat larger than they show, which keeps them sharp when they fall between pixels.
constexpr float oversampling = 1.4f;

/// Sizes come in steps of half a doubling, so that text which grows does not need new pictures every frame.
int emSizeFor(float pixelsPerEm) {
    // The clamp also keeps zero and negative sizes away from the logarithm. For 20 pixels, 28 are
    // wanted; twice its log2 is about 9.6, raised to 10, which gives 2^5 = 32.
    const float wanted = pixelsPerEm > 0 ? pixelsPerEm * oversampling : 0;
    return roundToInt(std::exp2(std::ceil(2 * std::log2(clamp(wanted, smallestEm, largestEm))) / 2));
}

// Null means that no file was found; a file that was found but cannot be read gives a font of
// blanks instead.
Handle<Object> loadFont(std::string_view path) {
    std::optional<std::string> file = Resources::findFile(path, {".ttf", ".otf"});
    if (!file) file = findSystemFont(path);
    if (!file) return nullptr;

    try {
        const std::string content = Resources::readFile(*file);
        return create<Font>(std::vector<std::uint8_t>(content.begin(), content.end()), std::string(path) + "_bold");
    } catch (const std::runtime_error& error) {
        // Its text is left out, and the rest of the screen still works.
        logError(fmt::format("Could not read the font {}: {}", *file, error.what()));
        return create<Font>();
    }
}

}  // namespace

void Font::describe(TypeBuilder<Font>& type) {
    type.loader(loadFont, {".ttf", ".otf"});
}

Font::Font(std::vector<std::uint8_t> file, std::string boldPath)
    : typeface_(std::make_unique<Typeface>(std::move(file))), boldPath_(std::move(boldPath)) {}

Font::Font() = default;

// Defined here, where Typeface is a complete type, as its unique_ptr needs.
Font::~Font() = default;

Font& Font::standard() {
    static Handle<Font> font;
    if (!font) font = Resources::load<Font>("fonts/andika");
    return *font;
}

Font& Font::bold() {
    if (!bold_ && !boldPath_.empty()) bold_ = Resources::load<Font>(boldPath_);
    // A failed load clears the path, so later calls do not search again.
    if (!bold_) boldPath_.clear();
    return bold_ ? *bold_ : *this;
}

const Handle<Material>& Font::material() {
    if (!material_) material_ = create<Material>();
    return material_;
}

float Font::advance(char32_t character) const {
    return typeface_ ? typeface_->advance(character) : 0;
}

float Font::capHeight() const {
    return typeface_ ? typeface_->capHeight() : 0;
}

// Blanks are cached too. The reference outlives later insertions, since a map does not move its
// entries.
const Font::Glyph& Font::glyph(char32_t character, float pixelsPerEm) {
    const int size = emSizeFor(pixelsPerEm);
    const auto [entry, isNew] = glyphs_.try_emplace({character, size});
    if (isNew) entry->second = makeGlyph(character, size);
    return entry->second;
}

Font::Glyph Font::makeGlyph(char32_t character, int pixelsPerEm) {
    if (!typeface_) return {};
    const auto [image, left, bottom] = typeface_->rasterize(character, pixelsPerEm);
    if (image.pixels.empty() || std::max(image.width, image.height) + 2 * rim > pageSide) return {};

    // This must come before the page is taken, as it may add one.
    const PixelRect place = reserve(image.width + 2 * rim, image.height + 2 * rim);
    Texture& page = *pages_.back();
    page.setPixels({place.x + rim, place.y + rim, image.width, image.height}, image.pixels);

    const Vector2 size(place.width, place.height);
    const float em = static_cast<float>(pixelsPerEm);
    return {&page, Rect(Vector2(left - rim, bottom - rim) / em, size / em),
            Rect(Vector2(place.x, place.y) / pageSide, size / pageSide)};
}

PixelRect Font::reserve(int width, int height) {
    // With 1010 pixels used, a width of 22 would reach 1032, so a new row starts above the tallest
    // picture of this one.
    if (shelf_.width + width > pageSide) shelf_ = {0, shelf_.y + shelf_.height, 0, 0};
    if (pages_.empty() || shelf_.y + height > pageSide) {
        pages_.push_back(std::make_unique<Texture>(pageSide, pageSide));
        shelf_ = {};
    }

    const PixelRect place{shelf_.width, shelf_.y, width, height};
    shelf_ = shelf_.united(place);
    return place;
}

}  // namespace engine
