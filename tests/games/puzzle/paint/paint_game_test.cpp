/*
 * Plays the movie paint game and the finger paint game from their hub pages with scripted taps and
 * drags, and reads the result from screen pixels, the canvas grid and the state of the game.
 * Colours are compared with what the game reports as its paint colour after a tap on the palette,
 * so no test fixes a palette value. Tool, colour and page carry over from one step to the next
 * within a test, which makes the order of the scripted taps part of the expectation. One test
 * moves the canvas itself to reach a layout that the screen sizes used here do not give.
 */
#include "games/puzzle/paint/paint_game.h"

#include <fmt/format.h>
#include "engine/audio/audio_source.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/particle_system.h"
#include "games/puzzle/paint/toddler_paint2.h"
#include "quern/render/sprite_quad.h"
#include "tests/support/play_test.h"

namespace tovemark {
namespace {

using engine::Color32;

constexpr Color32 white = Color32::white();

class MoviePaint : public test::PlayTest {
protected:
    Color32 choose(const std::string& color) {
        play("tap color_" + color);
        return game()->paintColor();
    }

    static Handle<paintGame> game() { return find<paintGame>("paint_game(Clone)"); }
};

TEST_F(MoviePaint, FromTheHomeScreenAndBack) {
    enter("paint");
    EXPECT_EQ(game()->currentSetIndex(), 0);

    const Color32 blue = choose("blue");
    play("drag 100,15 700,15 0.1");
    const engine::Image stroke = screenshot();
    // The stroke covers 600 pixels in a tenth of a second, so the frames see just a few finger
    // positions, and the gaps between them must be painted too.
    for (int x = 100; x <= 700; ++x) ASSERT_EQ(stroke.at(x, 15), blue) << x;

    const Color32 red = choose("red");
    // The bucket fills from where the finger went down. Sliding on into the sky must not fill the
    // sky as well.
    play("tap bucket\ndrag 330,418 330,638");  // From the roof into the sky.
    EXPECT_EQ(pixelAt(300, 418), red);
    EXPECT_EQ(pixelAt(460, 638), white);
    play("tap 10,400");
    EXPECT_EQ(pixelAt(760, 15), red) << "A tap beside the picture fills all around it.";
    EXPECT_EQ(pixelAt(460, 638), white);

    // Before page 0 lies a blank page without lines, where the arrow fades to alpha 60. The bucket
    // is still chosen, so one tap there fills the page.
    play("tap prev");
    EXPECT_FALSE(isActive("lines"));
    EXPECT_EQ(game()->PrevBtn->tint().a, 60);
    EXPECT_EQ(pixelAt(300, 418), white);
    play("tap 300,300");
    EXPECT_EQ(pixelAt(300, 418), red);
    play("tap trash");
    EXPECT_EQ(pixelAt(300, 418), white);

    // From the blank page, as many taps as there are sets reach the last one; the loop makes one
    // more, which must change nothing.
    for (std::size_t i = 0; i <= game()->Sets.size(); ++i) play("tap next");
    EXPECT_EQ(game()->currentSetIndex(), std::ssize(game()->Sets) - 1);
    EXPECT_EQ(game()->NextBtn->tint().a, 60);

    play("tap hub_back\nuntil game_paint\nwait 1\ntap game_paint\nuntil bucket\nwait 1");
    const Color32 green = choose("green");
    play("tap 300,15");
    EXPECT_EQ(pixelAt(300, 15), green) << "The second visit has its tiles again.";
    play("tap hub_back\nuntil game_paint\nwait 1\ntap hub_back\nuntil door_movies");
}

// A stroke begun just inside any page's top left corner paints the page, and the back arrow takes no part in it.
TEST_F(MoviePaint, EveryPageLiesClearOfTheBackArrowsCornerAndOfThePalette) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}}) {
        restart(width, height);
        enter("paint");
        const auto camera = engine::Camera::main();
        // The corner kept for the arrow grows with the screen height: 136 pixels at 768, 127.5 at
        // 720.
        const float side = height * 136.0f / 768;
        const float palette = camera->worldToScreen({game()->PaletteQuad->getBounds2().min, 0}).x;
        const Color32 blue = choose("blue");
        for (int page = 0; page < std::ssize(game()->Sets); ++page) {
            const auto bounds = game()->TopQuad->getBounds2();
            const auto low = camera->worldToScreen({bounds.min, 0}).xy();
            const auto high = camera->worldToScreen({bounds.max, 0}).xy();
            // Screen y runs upwards, so a page is clear of the corner when it starts to the right
            // of it or ends below it.
            EXPECT_TRUE(low.x > side || high.y < height - side) << width << "x" << height << ", page " << page;
            EXPECT_LE(high.x, palette) << width << "x" << height << ", page " << page;
            EXPECT_GE(low.y, 0);
            EXPECT_LE(high.y, height);
            // Four pixels inside the page's top left corner. The stroke runs 40 pixels to the
            // right and is read at its middle.
            const engine::Vector2 start = engine::Vector2(low.x + 4, high.y - 4);
            play(fmt::format("tap brush\ndrag {0},{1} {2},{1} 0.2", start.x, start.y, start.x + 40));
            EXPECT_EQ(pixelAt(static_cast<int>(start.x + 20), static_cast<int>(start.y)), blue) << "page " << page;
            play("tap next");
        }
        // Leaving takes a while, so a stroke that had also pressed the arrow would show itself
        // only after this wait.
        play("wait 1.5");
        EXPECT_TRUE(game() && game()->sceneObject().activeInHierarchy()) << "The child is still painting.";
    }
}

TEST_F(MoviePaint, TheBucketReachesTheTopOfALowScreen) {
    restart(1280, 720);
    enter("paint");
    const Color32 red = choose("red");
    // The blank page has no lines to stop the fill, so it has to reach both the top row, 719, and
    // the bottom left corner.
    play("tap prev\ntap bucket\ntap 300,300");
    EXPECT_EQ(pixelAt(1030, 719), red);
    EXPECT_EQ(pixelAt(0, 0), red);
}

TEST_F(MoviePaint, APictureReachingPastTheCanvasCornerCountsItsEdgesFromTheCorner) {
    enter("paint");
    const Color32 red = choose("red");
    // A canvas whose corner lies inside the picture: its left edge counts from column 0, its bottom and top edges by
    // their distance from the corner's row.
    const auto bounds = game()->TopQuad->getBounds2();
    constexpr int right = 40, up = 30;
    const float depth = game()->CanvasRoot->position().z;
    game()->CanvasRoot->setPosition({bounds.min + engine::Vector2(right, up), depth});
    // Turning the page and back brings up page 0 again with the canvas in its new place.
    game()->nextLevel();
    game()->PreviousLevel();
    ASSERT_EQ(game()->currentSetIndex(), 0);

    game()->FloodFill({bounds.min.x - 20, 0});  // Beside the picture: all but its lines.
    const engine::Image& lines =
        game()->Sets[game()->IndexOrder.empty() ? 0 : game()->IndexOrder[0]].FloodFillReference();
    const int top = lines.height - up;  // Every row from there up is the picture's surroundings.
    const auto& canvas = game()->canvas()->grid();
    int kept = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const bool line = x < lines.width && y >= up && y < top && lines.at(x, y - up).a > paintBucket::AThresh;
            ASSERT_EQ(canvas.get(x, y), line ? white : red) << x << "," << y;
            kept += line;
        }
    }
    // An entirely red canvas would agree with a picture that has no lines in this part, so some
    // must have been kept.
    EXPECT_GT(kept, 100);
}

TEST_F(MoviePaint, AStrokeUploadsOnlyTheTilesItTouched) {
    enter("paint");
    choose("red");
    // Draws a frame before the stroke, so that the uploads for the page itself are not counted
    // with it.
    screenshot();
    play("drag 96,96 224,96");
    screenshot();
    EXPECT_EQ(engine::graphics::statistics().uploads, 3);
}

using FingerPaint = test::PlayTest;

TEST_F(FingerPaint, FromTheHomeScreenAndBack) {
    enter("finger_paint");
    const auto game = find<ToddlerPaint2>("finger_paint(Clone)");
    // This canvas starts out transparent and not white, so clear means alpha 0 in every cell.
    const auto isClear = [&] {
        return std::ranges::all_of(game->canvas()->grid(), [](Color32 pixel) { return pixel.a == 0; });
    };
    EXPECT_TRUE(isClear());

    std::vector<Color32> used;
    for (int i = 0; i < 8; ++i) {
        play("drag 300,400 700,400 0.2");
        EXPECT_THAT(game->PaintColors, testing::Contains(game->paintColor()));
        used.push_back(game->paintColor());
    }
    // Colours may repeat from stroke to stroke; it is enough that one of the eight differs from
    // the first.
    EXPECT_LT(std::ranges::count(used, used[0]), 8);
    EXPECT_GT(game->starParticlesNew->particleCount(), 0);
    play("wait 1");
    EXPECT_EQ(pixelAt(500, 400).a, 255);
    EXPECT_NEAR(pixelAt(500, 400).g, used.back().g, 8);

    // Lifting one of three fingers must not silence the glitter. Its sound ends when the last two
    // leave, even within the same frame.
    play("down 0 300,300\ndown 1 400,300\ndown 2 500,300\nup 0\nwait 0.5");
    EXPECT_EQ(game->AudioGlitter->volume(), 1);
    EXPECT_TRUE(game->AudioGlitter->isPlaying());
    fingerUp(1);  // Both in one frame.
    fingerUp(2);
    play("wait 0.25");
    EXPECT_EQ(game->AudioGlitter->volume(), 0);

    play("tap trash");
    EXPECT_TRUE(isClear());
    play("tap hub_back\nuntil game02\nwait 1\ntap hub_back\nuntil door_toddlers");
}

}  // namespace
}  // namespace tovemark
