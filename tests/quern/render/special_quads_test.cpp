/*
 * Renders quads that repeat, scroll or share one renderer, and copies a sheet frame into a pixel
 * grid. The quads are judged by pixels of a screen whose middle is (80, 60), some also by their
 * texture coordinates. The picture used for repeating is 40 pixels wide with a colour per quarter,
 * so a shift of half a picture swaps red for green.
 */
#include "quern/core/xml_node.h"
#include "quern/render/frame_splatting.h"
#include "quern/render/repeating_uv_quad.h"
#include "quern/render/scrolling_uv_quads.h"
#include "quern/render/sprite_multi_renderer.h"
#include "tests/quern/engine/sprites/sprite_test.h"

namespace quern {
namespace {

constexpr engine::Color32 red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, black{0, 0, 0};

class SpecialQuads : public test::SpriteTest {
protected:
    // The picture has to repeat, since coordinates run past 1, and to be sampled without
    // smoothing, since the checks look at pixels right beside a colour edge.
    SpecialQuads() { writeResource("quarters.import", "repeat point"); }
};

TEST_F(SpecialQuads, ATiledQuadRepeatsFromItsAnchorAndScrolls) {
    const auto quad =
        add<repeatingUVQuad>("repeatingUVQuad: {picture: quarters, size: [70, 40], anchor: bottomLeft, LoopUVs: true}");
    step();
    EXPECT_EQ(pixelAt(80 + 19, 65), red);
    EXPECT_EQ(pixelAt(80 + 20, 65), green);
    EXPECT_EQ(pixelAt(80 + 40, 65), red);
    EXPECT_EQ(pixelAt(80 + 40, 85), blue);

    quad->setUvOffset({2.5f, 0});
    // Only the fraction of an offset is kept: 2.5 becomes 0.5. The pixel 40 to the right then
    // samples 1.5, the green half.
    EXPECT_EQ(quad->uvOffset(), Vector2(0.5f, 0));
    EXPECT_EQ(pixelAt(80 + 40, 65), green);

    const auto other = add<repeatingUVQuad>("repeatingUVQuad: quarters");
    other->fromXml(quad->toXml());
    EXPECT_EQ(other->uvs(), quad->uvs());
}

TEST_F(SpecialQuads, StripsScrollUntilTheirSpeedIsZero) {
    const auto across =
        add<repeatingUVQuadX>("repeatingUVQuadX: {picture: quarters, size: [80, 1], YPixels: 40, PulseSpeed: 0.5}");
    step();
    // YPixels sets the height to 40 and overrides the 1 given in size.
    EXPECT_EQ(across->getHeight(), 40);
    EXPECT_EQ(pixelAt(50, 50), red);
    stepSeconds(1);
    EXPECT_EQ(pixelAt(50, 50), green);
    across->setPulseSpeed(0);
    stepSeconds(1);
    // At speed 0.5 another second would have brought red back, so green shows that the strip has
    // stopped where it was.
    EXPECT_EQ(pixelAt(50, 50), green);

    const auto up =
        add<repeatingUVQuadY>("repeatingUVQuadY: {picture: quarters, size: 80, XColumn: 10, PulseSpeed: 0}");
    step();
    up->setUvPositionY(0.5f);
    // The column at 10 of 40 pixels gives 0.25. A height of 80 spans two repeats, so the top lies
    // at 0.5 + 2.
    EXPECT_EQ(up->uvs()->back(), Vector2(0.25f, 2.5f));
    EXPECT_EQ(test::errorOf([] { make<repeatingUVQuadY>()->SetTexture({}); }),
              "Can't set texture with no material assigned.");
}

TEST_F(SpecialQuads, MultiSpritesFollowTheirOwnInstances) {
    const auto multi = add<spriteMultiRenderer>("spriteMultiRenderer: [white, 3]");
    const auto quads = multi->Instances();
    // The renderer stays off until an instance is enabled, and goes off again below once its last
    // enabled instance is destroyed.
    EXPECT_FALSE(multi->RenderEnabled());
    quads.at(0)->setPosition2({20, 20});
    quads.at(0)->setRenderEnabled(true);
    quads.at(0)->setTint(blue);
    step();
    EXPECT_EQ(pixelAt(20, 20), blue);

    quads.at(0)->setRenderEnabled(false);
    quads.at(2)->setRenderEnabled(true);
    step();
    EXPECT_EQ(pixelAt(20, 20), black);
    // Instance 2 was never moved, so it appears in the middle, where the component was added.
    EXPECT_EQ(pixelAt(80, 60), engine::Color32::white());

    multi->TintAll(red);
    step();
    quads.at(2)->setPosition2({140, 100});
    EXPECT_EQ(pixelAt(140, 100), red);

    destroy(&quads.at(2)->sceneObject());
    step(2);
    EXPECT_FALSE(multi->RenderEnabled());
    EXPECT_FALSE(add<spriteMultiRenderer>("spriteMultiRenderer: unknown")->active());
}

TEST_F(SpecialQuads, AFrameIsSplattedWholeFromKeptPixels) {
    const auto sheet = database().getSheet(0);
    grid2<engine::Color32> grid(30, 30);
    EXPECT_THROW(splatFrame(*sheet, grid, {}, 1, alphaBlendMode::cutout), std::logic_error);

    sheet->keepPixelsInMemory = true;
    // Setting the flag does not fetch pixels by itself. The sheet reads them during this update,
    // so the flag must be set first.
    sheet->updateTextureProperties(sheet->sheetTexture());
    splatFrame(*sheet, grid, {5, 5}, 1, alphaBlendMode::cutout);
    // The frame of 20 by 20 placed at (5, 5) fits into the 30 by 30 grid, so all 400 pixels must
    // arrive.
    EXPECT_EQ(std::ranges::count(grid, green), 20 * 20);
}

}  // namespace
}  // namespace quern
