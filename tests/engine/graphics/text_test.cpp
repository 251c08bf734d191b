/*
 * Checks the measured size, placement, colours and sharpness of drawn text. The tests share one
 * label, made anew for each of them, and either compare its bounds or look for its pixels in a
 * screenshot. Text set through sizeOf() stays on the label, as do settings such as the wrap width.
 */
#include "engine/graphics/text_mesh.h"
#include "tests/engine/graphics/drawing_test.h"

namespace engine {
namespace {

using namespace test;

class TextTest : public DrawingTest {
protected:
    Vector3 sizeOf(std::string_view text) {
        label->setText(text);
        return label->bounds().size();
    }

    /// The box around the pixels that are not black.
    static PixelRect inkOf(const Image& shot) {
        // The starting rectangle must add nothing to the union, or the box would stretch to take
        // it in.
        PixelRect ink;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.at(x, y) != black) ink = ink.united({x, y, 1, 1});
            }
        }
        return ink;
    }

    Handle<TextMesh> label = add<TextMesh>("{at: [80, 60], TextMesh: H}");
};

TEST_F(TextTest, MeasuresCharactersAndMarkup) {
    const Vector3 plain = sizeOf("haj");
    // Height comes from the line and not from the letters, so the ring above the a adds nothing.
    EXPECT_THAT(sizeOf("håj"), isNear(plain));
    EXPECT_THAT(sizeOf("<color=#ff0000>h</color>aj"), isNear(plain));
    EXPECT_GT(sizeOf("<b>haj</b>").x, plain.x);
    EXPECT_GT(sizeOf("<i>haj").x, plain.x) << "an unknown tag is text";
    EXPECT_GT(sizeOf("haj\xe2\x82").x, plain.x) << "a broken character still takes room";
    EXPECT_THAT(sizeOf("haj\nh"), isNear({plain.x, 2 * plain.y, 0}));
    EXPECT_EQ(sizeOf(""), Vector3::zero());

    label->setWrapWidth(plain.x * 1.5f);
    // One and a half words fit, so the text breaks at both spaces, and the spaces at the breaks
    // add no width.
    EXPECT_THAT(sizeOf("haj haj haj"), isNear({plain.x, 3 * plain.y, 0}));
    label->setCharacterSize(0.25f);
    EXPECT_THAT(sizeOf("haj"), isNear(plain / 4));
}

TEST_F(TextTest, SitsOnItsAnchor) {
    const PixelRect centred = inkOf(screenshot());
    EXPECT_NEAR(centred.x + centred.width / 2.0f, 80, 1);
    EXPECT_NEAR(centred.y + centred.height / 2.0f, 60, 1);

    label->setAnchor(TextAnchor::UpperLeft);
    EXPECT_EQ(label->bounds().min().x, 80);
    EXPECT_EQ(label->bounds().max().y, 60);
    const PixelRect ink = inkOf(screenshot());
    EXPECT_TRUE(label->bounds().contains({ink.x, ink.y, 0}));

    label->setAnchor(TextAnchor::LowerRight);
    // Joins the smallest y with the largest x to get the lower right corner.
    EXPECT_THAT(label->bounds().min().withX(label->bounds().max().x), isNear({80, 60, 0}));
}

TEST_F(TextTest, TakesTheColoursOfRendererAndTags) {
    // The label is centred, so the middle H falls within 68 to 92. A tag's colour replaces the
    // renderer's: blue multiplied by green would be black. The inner tag wins over the outer.
    label->setText("H<color=#0000ff>H<color=red>H</color></color>");
    label->setColor(Color::green());

    const Image shot = screenshot();
    EXPECT_THAT(shot.cropped({0, 0, 68, 120}).pixels, testing::Contains(green));
    EXPECT_THAT(shot.cropped({68, 0, 24, 120}).pixels, testing::Contains(blue));
    EXPECT_THAT(shot.cropped({92, 0, 68, 120}).pixels, testing::Contains(red));
    EXPECT_EQ(graphics::statistics().drawCalls, 1);
}

TEST_F(TextTest, StaysSharpWhenEnlarged) {
    label->setFontSize(4);
    // Draws the letter small first, so that a small picture kept from this frame and merely
    // stretched would show up as soft edges.
    screenshot();
    label->transform().setLocalScale({35, 35, 1});

    const std::vector<Color32> row = screenshot().cropped({0, 30, 160, 1}).pixels;
    const auto soft = std::ranges::count_if(row, [](Color32 pixel) { return pixel != black && pixel != white; });
    // Makes sure that the row really crosses the stems, since an empty row would have no soft
    // pixels either.
    EXPECT_GT(std::ranges::count(row, white), 15);
    EXPECT_LE(soft, 8) << "two stems have four edges";
}

}  // namespace
}  // namespace engine
