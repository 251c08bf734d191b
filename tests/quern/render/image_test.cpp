/*
 * Runs the pixel grid functions on grids small enough to work out by hand, then sends pictures
 * through real PNG files. The numbered grid stores a cell's coordinates as its colour, so a result
 * pixel tells which source pixel it came from. In the file test the loads depend on the saves
 * before them.
 */
#include "quern/core/not_implemented.h"
#include "quern/render/image_files.h"
#include "tests/quern/render/picture_test.h"

namespace quern::imageExtensions {
namespace {

/// Each cell holds its own place in red and green.
grid2<Color32> numbered(int width, int height) {
    grid2<Color32> grid(width, height);
    // Indexes run along x first: in a grid of width 3, index 5 becomes (2, 1, 0).
    for (int i = 0; i < grid.capacity(); ++i) grid[i] = {i % width, i / width, 0};
    return grid;
}

TEST(Images, ABlackOutlineSurvivesOnAnOpaqueCanvasUpToItsLastPixel) {
    grid2<Color32> canvas(2, 2), outline(2, 2);
    canvas.fill(Color32::white());
    outline.set(1, 1, black);
    outline.set(0, 1, black.withAlpha(128));

    // This has to come before the write below, which changes the canvas in place. Black at alpha
    // 128 over white gives about half grey.
    EXPECT_EQ(getBlendImages(outline, canvas)->get(0, 1), Color32(128, 128, 128));
    writeNormalBlend(canvas, {}, outline, {}, outline.size());
    EXPECT_TRUE(colorExtensions::equalsRgb(canvas.get(1, 1), black, 1));
    EXPECT_EQ(canvas.get(0, 0), Color32::white());
    EXPECT_THROW(writeBlended(canvas, {}, outline, {}, {}, alphaBlendMode::sum, 0), notImplementedError);
}

TEST(Images, StampsAreClippedAndNotMoved) {
    grid2<Color32> grid(3, 3);
    // The block of 9 by 9 is cut to the source and then to the grid. Source column 0 lands at x =
    // -1 and rows 1 and 2 land above the grid, so two pixels remain and seven cells stay clear.
    writeCutout(grid, {-1, 2}, numbered(3, 3), {}, {9, 9}, 255);
    EXPECT_EQ(grid.get(0, 2), Color32(1, 0, 0));
    EXPECT_EQ(grid.get(1, 2), Color32(2, 0, 0));
    EXPECT_EQ(std::ranges::count(grid, Color32::clear()), 7);
}

TEST(Images, AChunkedStampEqualsAPlainOne) {
    const grid2<Color32> source = numbered(9, 6);
    // The three offsets cut the stamp at the left, at the top, and at the right and bottom
    // together.
    for (const point2 offset : {point2(-3, 1), point2(3, 3), point2(9, -2)}) {
        grid2<sharedArray<Color32>> chunks(3, 2);
        for (auto& chunk : chunks) chunk = sharedArray<Color32>(16);
        grid2<Color32> plain(12, 8);

        writeCutoutChunked(chunks, {4, 4}, 4, offset, source.cells(), source.size(), {1, 0}, source.size(), 255);
        writeCutout(plain, offset, source, {1, 0}, source.size(), 255);
        for (int i = 0; i < plain.capacity(); ++i) {
            const point2 p = plain.fromIndex(i);
            // Three by two chunks of 4 by 4 cover the same 12 by 8 cells as the plain grid. Cell
            // (6, 5) lies in chunk (1, 1) at index 1 * 4 + 2 = 6.
            ASSERT_EQ(chunks[p / 4][p.y % 4 * 4 + p.x % 4], plain[p]) << offset.ToString() << p.ToString();
        }
        EXPECT_EQ(writeCutoutChunked(chunks, {4, 4}, 4, {}, source.cells(), source.size(), {}, {4, 3}, 255),
                  pointRect2({0, 0}, {1, 0}));
        // Column 12 is the first one past the chunks, so nothing is written and the returned
        // rectangle is the empty starting value.
        EXPECT_EQ(writeCutoutChunked(chunks, {4, 4}, 4, {12, 0}, source.cells(), source.size(), {}, {4, 3}, 255),
                  pointRect2::expandReadyValue);
    }
}

TEST(Images, Resampling) {
    EXPECT_EQ(getResizedMapNearestNeighbor(numbered(4, 4), {2, 2})->get(1, 1), Color32(2, 2, 0));
    EXPECT_EQ(getResizedMapNearestNeighbor(numbered(2, 1), {1000, 1})->get(999, 0), Color32(1, 0, 0));
    EXPECT_EQ(getResizedMapBilinear(numbered(4, 4), {0, 3})->capacity(), 0);

    const grid2<Color32> pair({2, 1}, {{200, 0, 0, 200}, {0, 100, 0, 200}});
    // Coordinate 0 is the outer edge of the first pixel, half a pixel from its centre. Clamp
    // therefore gives that pixel alone, while Repeat mixes it equally with the last one: red 200
    // and 0 make 100, green 0 and 100 make 50.
    EXPECT_EQ(getBilinear(pair, 0, 0.5f, engine::TextureWrap::Clamp), Color32(200, 0, 0, 200));
    EXPECT_EQ(getBilinear(pair, 0, 0.5f, engine::TextureWrap::Repeat), Color32(100, 50, 0, 200));
    EXPECT_EQ(generateNormalMap(grid2<Color32>(3, 3), 1)->get(1, 1), Color32(127, 127, 255, 127));
}

using ImageFiles = PictureTest;

TEST_F(ImageFiles, FoldersLoadByRelativeNameAndSkipDamagedFiles) {
    const auto root = dataFolder() / "images";
    EXPECT_TRUE(savePngToFile(numbered(3, 2), root / "animals/cats/lion", false));
    // The path without an ending was saved as lion.png, so this names the same file, and without
    // leave to overwrite the save returns false.
    EXPECT_FALSE(savePngToFile(numbered(1, 1), root / "animals/cats/lion.png", false));
    savePngToFile(numbered(1, 1), root / "photo.final", false);
    engine::writeTextFile(root / "broken.png", "no picture");

    std::vector<std::string> names;
    for (const auto& texture : loadTextures(root, root, '.', true)) names.push_back(texture->name());
    // Folder separators become dots. The dot in photo.final is part of the name and not an ending,
    // and broken.png is passed over without stopping the load.
    EXPECT_THAT(names, testing::ElementsAre("animals.cats.lion", "photo.final"));
    EXPECT_THROW(loadTextures(root / "missing", false).begin(), std::filesystem::filesystem_error);

    const auto copy = createImage(3, 2);
    decompileImage(*copy, *compileImage(*tryLoadTexture(root / "animals/cats/lion.png")));
    EXPECT_EQ(copy->pixel(2, 1), Color32(2, 1, 0));
}

}  // namespace
}  // namespace quern::imageExtensions
