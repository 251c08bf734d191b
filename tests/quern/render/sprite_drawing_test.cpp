/*
 * Draws sprites made from scene data, pools, copies and reloaded sheets, and checks them mainly by
 * colour. Most tests sample four points around the middle of the screen, one in each quarter of
 * the sprite called all: red, green, blue and white from bottom left to top right. A wrong anchor,
 * mirror, tint or cut therefore shows up as a changed order or as black. The last tests cover
 * pixels copied out of a sheet and pixels written into a texture.
 */
#include "quern/core/xml_node.h"
#include "quern/engine/pools/pool_reference.h"
#include "quern/render/frame_splatting.h"
#include "quern/render/sprite_edit.h"
#include "quern/render/sprite_quad_pixel_writable.h"
#include "tests/quern/engine/sprites/sprite_test.h"

namespace test {
namespace {

using namespace quern;
using engine::Color32;
using testing::ElementsAreArray;

class SpriteDrawing : public SpriteTest {
protected:
    /// The colours 10 pixels from the middle: bottom left, bottom right, top left, top right.
    static std::vector<Color32> aroundMiddle() {
        // One picture serves all four samples, so they belong to the same frame.
        const engine::Image screen = screenshot();
        return {screen.at(70, 50), screen.at(90, 50), screen.at(70, 70), screen.at(90, 70)};
    }
};

TEST_F(SpriteDrawing, OneLineOfSceneDataShowsAPicture) {
    // A tint multiplies: red over all keeps red, turns green and blue black, and leaves white as
    // red. With the anchor at top right the sprite lies below and left of the middle, so the
    // bottom left sample meets its white quarter.
    const struct {
        std::string_view component;
        std::vector<Color32> colors;
    } cases[] = {
        {"spriteEdit: all", {red, green, blue, white}},
        {"SpriteEdit: {type: all, mirrored: true}", {green, red, white, blue}},
        {"spriteEdit: {type: all, anchor: topRight}", {white, black, black, black}},
        {"spriteEdit: green", {black, black, black, green}},
        {"spriteEdit: {type: white, size: [60, 60], tint: '#0000ff'}", {blue, blue, blue, blue}},
        {"spriteEdit: {type: red, offset: [-10, 10]}", {black, black, red, black}},
        {"spriteEdit: {type: all, flags: [defaultFlags, useScissors], scissors: [0, 0, 0.5, 1]}",
         {red, black, blue, black}},
        {"spriteEdit: unknown", {black, black, black, black}},
        {"spriteAnimatedEdit: {type: all, tint: '#ff0000'}", {red, black, black, red}},
        {"spriteQuadEdit: quarters", {red, green, blue, white}},
        {"spriteQuad: {picture: quarters, size: [30, 30], anchor: bottomLeft}", {black, black, black, red}},
        {"spriteQuadEdit: {size: [40, 40], tint: '#00ff00', anchor: top}", {green, green, black, black}},
    };
    for (const auto& [component, colors] : cases) {
        const auto quad = add<spriteQuad>(component);
        EXPECT_EQ(aroundMiddle(), colors) << component;
        // The next sprite is drawn at the same place, so this one has to be gone at once and not
        // at the end of a step.
        engine::destroyNow(&quad->sceneObject());
    }
    // This covers the unknown type as well: it draws nothing and leaves no warning.
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(SpriteDrawing, TheBakedKitDrawsAtItsOwnSizeInOneDraw) {
    startScene("kit/kit", 2);
    const auto button = add<spriteEdit>("spriteEdit: btn_play");
    spawn("{at: [10, 10], spriteEdit: {type: kit_white, tint: '#0000ff'}}");

    EXPECT_EQ(button->size2(), Vector2(112, 112));
    const engine::Image screen = screenshot();
    EXPECT_THAT(screen.at(80, 60), isAbout(white));
    EXPECT_GT(screen.at(80, 100).g, screen.at(80, 100).r + 40);
    // The button spans 24 to 136 across and 4 to 116 up, so this point is inside its rectangle and
    // black because the corner is transparent.
    EXPECT_EQ(screen.at(130, 110), black);
    EXPECT_EQ(screen.at(10, 10), blue);
    // The count describes drawing that has happened, so the screenshot must come first. Both
    // sprites come from the kit and are drawn together.
    EXPECT_EQ(engine::graphics::statistics().drawCalls, 1);
}

TEST_F(SpriteDrawing, TheFrameSetsTheSizeUntilOneIsGiven) {
    const auto shown = add<sprite>("sprite: {}");
    shown->setScale({2, 1});
    shown->setSize(5);
    // Before there is a type, setSize does not fix the size, so the first frame may still decide
    // it.
    EXPECT_FALSE(shown->fixedSize());

    EXPECT_TRUE(shown->setType("red"));
    // The red frame is 20 by 20, and the scale of (2, 1) set earlier applies to it.
    EXPECT_EQ(shown->size2(), Vector2(40, 20));
    EXPECT_FALSE(shown->setType("pink"));
    EXPECT_EQ(errorOf([&] { shown->setType(Handle<spriteType>()); }), "Can't set null type.");

    shown->setSize(10);
    shown->setType("all");
    // A size given after the type holds through a change of type. Its 10 is the width, and the
    // height follows the 2 to 1 shape of that moment.
    EXPECT_EQ(shown->size2(), Vector2(10, 5));
    EXPECT_EQ(shown->originalSize(), Vector2(40, 40));
}

TEST_F(SpriteDrawing, ScissorsCutASpriteUntilTheyAreSwitchedOff) {
    const auto shown = add<spriteEdit>("spriteEdit: all");
    shown->setUseScissors(true);
    shown->setScissorsY(0.5f, 1);
    EXPECT_THAT(aroundMiddle(), ElementsAreArray({black, black, blue, white}));
    shown->setUseScissors(false);
    // Switching the scissors off brings back the whole sprite, although the range set above was
    // never reset.
    EXPECT_THAT(aroundMiddle(), ElementsAreArray({red, green, blue, white}));
}

TEST_F(SpriteDrawing, FlippingAndCentringKeepTheirGeometry) {
    const auto quad = spawn("{children: [{name: q, at: [3, 0], spriteQuad: {size: [4, 2], anchor: topLeft}}]}")
                          ->getComponentInChildren<spriteQuad>();
    // From the top left pivot, the centre of a 4 by 2 quad lies 2 to the right and 1 down.
    EXPECT_EQ(quad->getAnchorRelative({0, 0}), Vector2(2, -1));

    quad->flip();
    // The flip mirrors about the parent's origin: the quad covered x from 3 to 7 and now covers -7
    // to -3.
    EXPECT_EQ(quad->getBounds2().min, Vector2(-7, -2));
    quad->centerPivot({1, 0});
    // The centre is (-5, -1), and the offset of (1, 0) makes the pivot (-4, -1). The quad is then
    // laid out evenly around that pivot, so its corner is half the size away.
    EXPECT_EQ(quad->position2(), Vector2(-4, -1));
    EXPECT_EQ(quad->quadMin(), Vector2(-2, -1));
}

TEST_F(SpriteDrawing, AMirroredSpriteStillFacesTheCameraAfterLoadingOrCloning) {
    // Mirroring reverses the winding of a quad. With back faces culled, a copy that takes over the
    // mirror but not the matching winding would vanish.
    toys->getMaterial(0)->setCullsBackFaces(true);
    const auto original = add<spriteEdit>("spriteEdit: {type: all, mirrored: true, size: [50, 44], tint: '#ff00ff'}");
    const xmlNode state = original->saveStateXml();
    // The state is saved first, then the original is hidden so that it cannot stand in for a copy
    // that fails to draw.
    original->setActive(false);
    EXPECT_EQ(state.getAttribute("Flags").value(), "anchorImageCenter, fixedSize, assignUVs, assignColors");

    for (const bool byXml : {true, false}) {
        const auto copy = add<spriteEdit>("spriteEdit: red");
        byXml ? copy->loadStateXml(state) : copy->clone(original.get());
        // The magenta tint over the mirrored order of green, red, white and blue gives black, red,
        // magenta and blue.
        EXPECT_THAT(aroundMiddle(), ElementsAreArray({black, red, Color32(255, 0, 255), blue}));
        EXPECT_EQ(copy->size2(), Vector2(50, 44));
        // Hides this copy so that the second round shows the result of cloning alone.
        copy->setActive(false);
    }
}

TEST_F(SpriteDrawing, PooledCopiesShowTheTemplateWithMeshesOfTheirOwn) {
    for (const std::string component : {"spriteEdit", "spriteAnimatedEdit"}) {
        // The resource has to be written before the scene starts, since the scene's pools are made
        // from it.
        writeResource(component + ".yaml", component + ": {type: all, tint: '#00ffff'}\npooledObject: {}");
        startScene("toys, pools: " + component, 1);
        poolReference toysPool{component};
        const auto first = toysPool.spawnGet(Vector3{80, 60, 0})->sceneObject().getComponent<sprite>();
        const auto second = toysPool.spawnGet(Vector3{20, 20, 0})->sceneObject().getComponent<sprite>();
        // The second copy turns red and the first must stay cyan, which fails if the two share a
        // mesh.
        second->setTint(red);

        EXPECT_EQ(first->size2(), Vector2(40, 40));
        EXPECT_THAT(aroundMiddle(), ElementsAreArray({black, green, blue, Color32(0, 255, 255)})) << component;
    }
}

TEST_F(SpriteDrawing, AReloadLeadsSpritesToTheNewSheetAndSparesTheRest) {
    const auto kept = add<spriteEdit>("spriteEdit: red");
    const auto dropped = spawn("{at: [20, 20], spriteEdit: green}")->getComponent<spriteEdit>();
    // The new definition has a red frame and no green one. Its coordinates now point at the top
    // left quarter of the picture, which is blue.
    toys->DefinitionFile = engine::create<engine::TextAsset>(R"(<spriteSheet><frames>
        <frame id="red" flags="none" uvs="0 0.5 0.5 0.5" offset="-0.5 -0.5 0.5 0.5"/></frames>
        <sprites><sprite frame="red"/></sprites></spriteSheet>)");
    toys->DefinitionFile->setName("toys");
    int reloads = 0;
    database().onReload.push_back([&](const auto&) { ++reloads; });

    spriteDatabase::updateAtlas("toys");
    dropped->setScale({2, 2});
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(pixelAt(80, 60), blue);
    // The green sprite has lost its frame but must keep its mesh and still obey its scale. It
    // spans 20 to 40 at first and reaches (50, 50) only once doubled to 20 to 60.
    EXPECT_EQ(pixelAt(50, 50), green);
}

TEST_F(SpriteDrawing, ASheetThatKeepsItsPixelsStampsItsFrames) {
    spriteSheetBase& sheet = *toys->loadedSheet();
    grid2<Color32> canvas(30, 30);
    const auto stamp = [&] {
        splatFrame(sheet, canvas, {5, 5}, sheet.findFrame("green").index, alphaBlendMode::cutout);
    };
    // Without kept pixels there is nothing to copy, and stamping throws instead of leaving the
    // canvas silently empty.
    EXPECT_THROW(stamp(), std::logic_error);

    sheet.keepPixelsInMemory = true;
    sheet.updateTextureProperties(toys->mainTexture());
    stamp();
    EXPECT_EQ(std::ranges::count(canvas.cells(), green), 20 * 20);
    // The stamp covers 5 to 24 in both directions, so this is its last pixel.
    EXPECT_EQ(canvas.get(24, 24), green);
}

TEST_F(SpriteDrawing, WrittenPixelsShowOncePushed) {
    const auto canvas = add<spriteQuadPixelWritable>("spriteQuadPixelWritable: {size: [60, 40]}");
    canvas->SetWriteAreaSize({3, 2}, {3, 2});
    canvas->Pixels->set(2, 1, green);
    // The quad covers 50 to 110 by 40 to 80, so each of the 3 by 2 cells is 20 wide and high. Cell
    // (2, 1) covers 90 to 110 by 60 to 80 and holds this point, but stays black until the push.
    EXPECT_EQ(pixelAt(105, 70), black);

    canvas->PushChangesToTexture();
    EXPECT_EQ(pixelAt(105, 70), green);
    EXPECT_EQ(pixelAt(80, 70), black);
    // Clipping two thirds from the left spreads the last column over the quad, so the middle turns
    // green. The divisor must be a float, as 2 / 3 in integers is 0.
    canvas->SetClipLeft(2 / 3.0f);
    EXPECT_EQ(pixelAt(80, 70), green);
}

}  // namespace
}  // namespace test
