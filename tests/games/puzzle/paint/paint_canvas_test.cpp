/*
 * Drives the paint canvas and its bucket directly, without a game on screen, and judges them by
 * counting or reading cells of the canvas grid. The fixture starts the app, then builds the canvas
 * and a bucket on it, so each test begins with a fresh pair. Small images made by hand stand for
 * pictures and colour maps, which the bucket reads to decide what to paint. The last test leaves
 * the canvas alone and checks the painting resources against the rules the bucket relies on.
 */
#include "engine/assets/resources.h"
#include "games/puzzle/paint/paint_bucket.h"
#include "games/puzzle/paint/paint_fill_set.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Color32;
using engine::Image;
using quern::point2;

constexpr Color32 white = Color32::white();
constexpr Color32 red(255, 0, 0, 255);
constexpr Color32 black(0, 0, 0, 255);

class PaintCanvas : public test::PlayTest {
protected:
    PaintCanvas() {
        start("MovieApp");
        canvas.emplace(canvasSettings{.width = 200, .parent = &engine::SceneObject::create()->transform()}, quads);
        bucket.emplace(*canvas, 4);
    }

    Color32 at(int x, int y) const { return canvas->grid().get(x, y); }
    std::ptrdiff_t count(Color32 color) const { return std::ranges::count(canvas->grid(), color); }

    // Members are destroyed in reverse order: the bucket goes before the canvas it works on, and
    // the canvas before the pool it was given. Both are optional because they can be built only
    // after start().
    quern::poolReference quads{"quad"};
    std::optional<paintCanvas> canvas;
    std::optional<paintBucket> bucket;
};

TEST_F(PaintCanvas, WhatFallsOutsideIsSkipped) {
    ASSERT_EQ(canvas->CanvasWidth(), 256);
    bucket->fillRegion({-1, 5}, {256, 1024}, red);
    bucket->fillRegion({5, 1024}, {256, 1024}, red);
    EXPECT_EQ(count(red), 0);

    const Image square(8, 8, black);
    // Half of the 8 by 8 square hangs over on each axis, so 4 x 4 = 16 cells are painted. In the
    // next fill columns 254 and 255 remain, 2 x 8 = 16.
    canvas->stamp(square, {-4, -4}, red);
    EXPECT_EQ(count(red), 16);
    bucket->fillByColor({square, {254, 500}}, {0, 0}, red);
    EXPECT_EQ(count(red), 16 + 16) << "Nothing wraps into the next row.";

    // The square covers columns 0 to 5 and rows 1020 to 1023 of the canvas. Those 24 cells are
    // spared, and the tap far outside still fills the rest, red cells included.
    bucket->fillAround({square, {-2, 1020}}, {5000, 5000}, black);
    EXPECT_EQ(count(black), 256 * 1024 - 6 * 4);
}

TEST_F(PaintCanvas, AFillOutgrowsItsBuffers) {
    // Row 0 stays open and joins the white columns between the black ones, so a single fill has to
    // branch into every gap.
    for (int x = 1; x < 256; x += 2) canvas->fill({{x, 1}, {x + 1, 1024}}, black);  // A comb.
    const auto open = count(white);
    bucket->fillRegion({0, 0}, {256, 1024}, red);
    EXPECT_EQ(count(red), open);
}

TEST_F(PaintCanvas, AColourMapIsMatchedByColourEverywhere) {
    Image map(7, 1);
    // From the grey of the first entry, the second differs by 26 + 26 = 52 and is left, the third
    // by 25 + 26 = 51 and is painted. The last entry is painted without touching the first. The
    // blue of alpha 127 is painted by both fills, that of alpha 128 by neither.
    map.pixels = {{100, 100, 100, 255}, {100, 126, 126, 255}, {100, 125, 126, 255}, {0, 0, 255, 127},
                  {0, 0, 255, 128},     {0, 0, 0, 1},         {100, 100, 100, 255}};
    EXPECT_FALSE(bucket->fillByColor({map, {0, 0}}, {0, 0}, red));
    EXPECT_THAT(canvas->grid().cells().first(7), testing::ElementsAre(red, white, red, red, white, white, red));

    EXPECT_TRUE(bucket->fillByColor({map, {0, 0}}, {5, 0}, black));
    EXPECT_THAT(canvas->grid().cells().first(7), testing::ElementsAre(red, white, red, black, white, black, red));
}

TEST_F(PaintCanvas, OpaqueLinesHoldAFillIn) {
    Image lines(7, 7);
    lines.paste({1, 1, 5, 5}, Image(5, 5, black).pixels);
    // Alpha 254 is no line: the nine inner pixels can be filled, while a tap on the opaque ring
    // around them paints nothing.
    lines.paste({2, 2, 3, 3}, Image(3, 3, black.withAlpha(254)).pixels);
    const placedPicture picture{lines, {10, 20}};

    EXPECT_FALSE(bucket->fillInsideLines(picture, {1, 1}, red));
    EXPECT_FALSE(bucket->fillInsideLines(picture, {3, 3}, red));
    EXPECT_EQ(count(red), 9);
    // Picture pixel (2, 2) at the offset (10, 20). The black fill then takes the outer ring, 49 -
    // 25 = 24.
    EXPECT_EQ(at(12, 22), red);
    EXPECT_TRUE(bucket->fillInsideLines(picture, {0, 0}, black));
    EXPECT_EQ(count(black), 24);
}

TEST_F(PaintCanvas, OnEveryPageColoursChangeOnlyUnderLines) {
    int pages = 0;
    for (const std::string& path : engine::Resources::list("paintgame/paintings")) {
        if (!path.ends_with("_color")) continue;
        ++pages;
        PaintFillSet set;
        set.ResourcePath = path.substr(PaintFillSet::RootPath.size(), path.rfind('_') - PaintFillSet::RootPath.size());
        set.Load();
        const Image& map = set.FloodFillReference();
        const Image& lines = set.TopLayer()->image();
        ASSERT_EQ(map.area(), lines.area()) << path;

        int faults = 0;
        for (std::size_t i = 1; i < map.pixels.size(); ++i) {
            const Color32 a = map.pixels[i - 1];
            const Color32 b = map.pixels[i];
            const int distance = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            const bool hidden = lines.pixels[i - 1].a == 255 || lines.pixels[i].a == 255;
            // Where neighbours differ, one of them must lie under an opaque line, and the
            // difference must exceed what the bucket takes for the same colour. Two colours that
            // differ in alpha alone have distance 0 and count as a fault.
            faults += a != b && (!hidden || distance <= paintBucket::DiffThresh);
        }
        EXPECT_EQ(faults, 0) << path;
    }
    // Without this the test would pass with no pages found.
    EXPECT_GE(pages, 8);
}

}  // namespace
}  // namespace tovemark
