/*
 * Follows pictures from file bytes to screen pixels: the decoders and encoders alone at first,
 * then textures drawn by a scene and read back. The fixture puts a texture into a sprite, and a
 * call to pixelAt or screenshot draws the scene as it stands, so uploads, late decoding and
 * smaller levels happen there and not at loading. The order of checks therefore matters: what the
 * log or the device holds is asked before or after a draw on purpose. Rows count from the bottom,
 * and quarters is red at the bottom left with green beside it and blue above it.
 */
#include <SDL.h>

#include "engine/assets/resources.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/window_surface.h"
#include "tests/engine/graphics/drawing_test.h"

namespace engine {
namespace {

using namespace test;

class TextureTest : public DrawingTest {
protected:
    /// Shows a texture one to one, from the screen's bottom left corner.
    Handle<SpriteRenderer> show(const Handle<Texture>& texture) {
        const auto renderer = make<SpriteRenderer>();
        // The empty Rect takes in the whole texture, even after its size changes, and the zero
        // pivot puts the bottom left corner at the object's origin.
        renderer->setSprite(create<Sprite>(texture, Rect(), Vector2::zero()));
        return renderer;
    }
};

TEST(ImageTest, DecodesTheLastRowOfAFileAsRowZero) {
    // One pixel wide: opaque red above half-transparent blue.
    const std::vector<std::uint8_t> file = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x99,
        0x81, 0xb6, 0x27, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
        0xcf, 0xc0, 0x00, 0x44, 0x0c, 0xff, 0x1b, 0x00, 0x11, 0x79, 0x03, 0x7e, 0xda, 0x0f, 0x18,
        0xc8, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

    EXPECT_THAT(decodeImage(file).value().pixels, testing::ElementsAre(blue.withAlpha(128), red));
}

TEST(ImageTest, SurvivesEncoding) {
    Image image = quarters(32);
    // Colour has to survive where alpha is low or zero, so nothing on this path may premultiply:
    // 200 at alpha 3 would become 2 and come back as 170.
    image.at(0, 0) = {10, 20, 30, 0};
    image.at(1, 0) = {200, 100, 50, 3};
    EXPECT_EQ(decodeImage(encodePng(image)).value().pixels, image.pixels);

    // JPEG loses detail, so the colours are compared loosely and in the middle of a quarter, 8
    // pixels from its edges.
    const Image photo = decodeImage(encodeJpeg(quarters(32), 95)).value();
    EXPECT_THAT(photo.at(8, 8), isAbout(red));
    EXPECT_THAT(photo.at(8, 24), isAbout(blue));
}

TEST(ImageTest, DecodesAtHalfSizeWithoutTheColourOfTransparentPixels) {
    Image image(3, 3, green);
    // The pasted block covers rows 1 and 2, the top two, and halving pairs rows from the top, so
    // these four pixels become one. Its alpha is 510 / 4, rounded to 128, and its colour is
    // weighted by alpha, so the clear blue adds nothing. The odd row and column left over make
    // pixels of their own.
    image.paste({0, 1, 2, 2}, std::vector{red, blue.withAlpha(0), red, blue.withAlpha(0)});
    std::vector<std::uint8_t> file = encodePng(image);
    EXPECT_THAT(decodeImageAtHalfSize(file).value().pixels,
                testing::ElementsAre(green, green, red.withAlpha(128), green));
    // The closing chunk of a PNG takes 12 bytes and the checksum before it 4, so this also cuts 8
    // bytes off the picture's data.
    file.resize(file.size() - 24);
    EXPECT_FALSE(decodeImageAtHalfSize(file));

    // An odd side rounds up: 65 becomes 33.
    const Image photo = decodeImageAtHalfSize(encodeJpeg(quarters(65), 95)).value();
    EXPECT_EQ(photo.width, 33);
    EXPECT_THAT(photo.at(8, 24), isAbout(blue));
}

TEST_F(TextureTest, LargeResourceStaysAtHalfSizeUntilItIsSeenCloser) {
    writeResource("large.png", encodePng(quarters(512)));
    // Density 2 spreads the 512 pixels over 256 units, so at the camera's first size half the
    // pixels are enough.
    writeResource("large.import", "density=2");
    const auto texture = add<SpriteRenderer>("{at: [80, 60], SpriteRenderer: large}")->sprite()->texture();

    EXPECT_EQ(pixelAt(70, 70), blue);
    EXPECT_EQ(texture->onDevice(1).width(), 256);

    // A smaller orthographic size magnifies the sprite beyond what 256 pixels can fill. The draw
    // in the next check fetches the full size, so the width must be read after it.
    camera->setOrthographicSize(40);
    EXPECT_EQ(pixelAt(70, 70), blue);
    EXPECT_EQ(texture->onDevice(1).width(), 512);
}

TEST_F(TextureTest, PreparingSaysWhatTheDeviceIsToHoldOnce) {
    writeResource("large.png", encodePng(quarters(512)));
    writeResource("large.import", "density=2");
    writeResource("middle.png", encodePng(quarters(200)));
    writeResource("small.png", encodePng(quarters(64)));
    const auto large = Resources::load<Texture>("large");
    const auto middle = Resources::load<Texture>("middle");

    // The result counts bytes, four to a pixel, and the second call returns 0 so that a caller
    // adding up the results counts no picture twice.
    EXPECT_EQ(large->prepareFor(1), 4u * 256 * 256);  // Far enough for half its size.
    EXPECT_EQ(large->prepareFor(1), 0u);              // Already on its way.
    // Without an import file the picture is wanted at its full size. The limit below which nothing
    // is prepared lies somewhere between 64 and 200 pixels a side.
    EXPECT_EQ(middle->prepareFor(1), 4u * 200 * 200);
    EXPECT_EQ(Resources::load<Texture>("small")->prepareFor(1), 0u);  // Decoded when drawn, as quick.
}

TEST_F(TextureTest, ALargePictureIsPremultipliedToItsEnd) {
    // Wide enough to be shared out in more than one part, of which the screen shows the first and the last rows.
    writeResource("wide.png", encodePng(Image(640, 120, red.withAlpha(77))));
    show(Resources::load<Texture>("wide"));
    // Premultiplied red is 77 at this alpha, plus what shows through from behind. Rows left out of
    // the work would still hold 255 and differ from the others.
    EXPECT_EQ(pixelAt(10, 5), pixelAt(10, 115));
    EXPECT_LT(pixelAt(10, 115).r, 100);
}

TEST_F(TextureTest, APictureDecodedAheadIsPremultipliedOnce) {
    // Drawn at half size side by side, 64 units wide: the one decoded ahead and the one decoded in the frame.
    for (const char* name : {"ahead", "late"}) {
        writeResource(fmt::format("{}.png", name), encodePng(Image(512, 512, red.withAlpha(77))));
        writeResource(fmt::format("{}.import", name), "density=8");
    }
    // This must come before the first draw, and a result above 0 proves that the picture really
    // takes the path ahead of the frame.
    ASSERT_GT(Resources::load<Texture>("ahead")->prepareFor(1), 0u);
    add<SpriteRenderer>("{at: [40, 60], SpriteRenderer: ahead}");
    add<SpriteRenderer>("{at: [120, 60], SpriteRenderer: late}");

    // The sprites span 8 to 72 and 88 to 152 across, so this pixel in the gap shows the bare
    // background.
    const Color32 behind = pixelAt(80, 60);
    // Blends a straight colour at alpha 77 over the background. Over black, red gives 77;
    // premultiplied twice it would give only 23.
    const auto over = [&](int channel, int color) { return color * 77 / 255 + channel * (255 - 77) / 255; };
    const Color32 expected(over(behind.r, 255), over(behind.g, 0), over(behind.b, 0));
    EXPECT_THAT(pixelAt(40, 60), isAbout(expected));
    EXPECT_THAT(pixelAt(120, 60), isAbout(expected));
    EXPECT_EQ(Resources::load<Texture>("ahead")->onDevice(1).width(), 256);
}

TEST_F(TextureTest, DecodingTakesSizeAndAlphaOrChangesNothing) {
    const auto texture = create<Texture>(2, 2, TextureFormat::Rgb24);
    const std::vector<std::uint8_t> png = encodePng(Image(5, 3, red.withAlpha(77)));
    const std::vector<std::uint8_t> jpeg = encodeJpeg(quarters(64));
    ASSERT_TRUE(texture->decode(png));

    // In turn: no bytes at all, a PNG cut 12 bytes after its header chunk, one without its first
    // byte, and a JPEG whose header is intact but whose end is missing. The last one would leave a
    // size of 64 behind if the header were applied before the pixels were known to be good.
    for (const auto& file : {std::span(png).first(0), std::span(png).first(45), std::span(png).subspan(1),
                             std::span(jpeg).first(jpeg.size() - 100)}) {
        EXPECT_FALSE(texture->decode(file)) << file.size();
    }
    show(texture);
    screenshot();  // The pixels must outlive their upload.
    EXPECT_EQ(texture->size(), Vector2(5, 3));
    // The top right pixel reads back with straight colour, although drawing uses premultiplied
    // colour.
    EXPECT_EQ(texture->pixel(4, 2), red.withAlpha(77));
}

TEST(ImageTest, TellsWhetherAFileIsWhole) {
    const auto ended = [](std::vector<std::uint8_t> file) {
        for (const char byte : std::string_view("what follows the end")) file.push_back(byte);
        return file;
    };
    const auto flipped = [](std::vector<std::uint8_t> file, std::size_t fromEnd) {
        // Counts from 1 at the last byte and inverts a single bit, so the length stays the same.
        file[file.size() - fromEnd] ^= 1;
        return file;
    };
    const std::vector<std::uint8_t> png = encodePng(quarters(16));
    const std::vector<std::uint8_t> jpeg = encodeJpeg(quarters(16));
    for (const auto& file : {png, jpeg, ended(png), ended(jpeg)}) EXPECT_EQ(readWholeImageInfo(file)->width, 16);

    // A picture's data whose checksum is wrong, and files that end too soon.
    for (const auto& file :
         {flipped(png, 20), std::vector(png.begin(), png.end() - 1), std::vector(png.begin(), png.end() - 13),
          std::vector(jpeg.begin(), jpeg.end() - 2), std::vector(jpeg.begin(), jpeg.end() - 40)}) {
        // Byte 20 from the end of the PNG lies in its data, just ahead of the 4 checksum bytes and
        // the 12 of the closing chunk. Cutting 13 takes that chunk and one checksum byte; cutting
        // 2 from the JPEG takes just its end marker.
        EXPECT_FALSE(readWholeImageInfo(file)) << file.size();
    }
}

TEST_F(TextureTest, DecodedFileIsReadOnlyWhenNeededAndShowsNothingIfDamaged) {
    // Whole, with right checksums, but its data holds one of its two rows.
    const std::vector<std::uint8_t> file = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x99, 0x81, 0xb6, 0x27, 0x00, 0x00, 0x00,
        0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff,
        0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    const auto texture = create<Texture>(2, 2);
    // Decoding succeeds because it goes by the file's structure and header; the missing row comes
    // to light only when the pixels are unpacked for the draw below.
    ASSERT_TRUE(texture->decode(file));
    EXPECT_EQ(texture->size(), Vector2(1, 2));
    EXPECT_THAT(log.errors(), testing::IsEmpty());

    // Stretched to 40 units so that the pixel read below lies inside the sprite, not beside a
    // picture one pixel wide.
    show(texture)->setSize({40, 40});
    EXPECT_EQ(pixelAt(20, 20), black);
    EXPECT_TRUE(log.takeError("damaged"));
}

TEST_F(TextureTest, ReadsByWrapModeAndChecksWrites) {
    const auto texture = create<Texture>(3, 1);
    texture->setPixels(std::vector{red, green, blue});
    // A third of the way across is the border between the first two pixels, whose centres lie at
    // 1/6 and 1/2, so each gives half.
    EXPECT_EQ(texture->sampleBilinear(1 / 3.0f, 0.5f), Color(0.5f, 0.5f, 0));

    // On a width of 3, Clamp takes columns -2 and 4 to 0 and 2. Repeat takes both to 1, and so
    // does Mirror, which counts back from the edge with the edge pixel doubled. Row 7 of the
    // single row ends up at row 0 in each mode.
    for (const auto& [wrap, before, after] : {std::tuple{TextureWrap::Clamp, red, blue},
                                              {TextureWrap::Repeat, green, green},
                                              {TextureWrap::Mirror, green, green}}) {
        texture->setWrap(wrap);
        EXPECT_EQ(texture->pixel(-2, 0), before);
        EXPECT_EQ(texture->pixel(4, 7), after);
    }
    // The loop leaves Mirror set, so column 3 reflects to 2; Repeat would give red from column 0.
    EXPECT_EQ(texture->pixel(3, 0), blue);

    EXPECT_THROW(texture->setPixels(std::vector{red}), std::invalid_argument);
    // The count is right for two pixels, so only the reach past column 2 can be what throws.
    EXPECT_THROW(texture->setPixels({2, 0, 2, 1}, std::vector{red, red}), std::out_of_range);
    EXPECT_THROW(create<Texture>(0, 4), std::invalid_argument);
}

TEST_F(TextureTest, WritesShowAtTheNextDraw) {
    const auto texture = Resources::load<Texture>("quarters");
    show(texture);
    EXPECT_EQ(pixelAt(5, 5), red);

    texture->setPixel(5, 5, white);
    EXPECT_EQ(pixelAt(5, 5), white);

    // Two separate writes before a single draw: neither may replace the other's pending area. The
    // block is one wide and two high, so green lands at row 32.
    texture->setPixels({30, 31, 1, 2}, std::vector{black, green});
    texture->setPixel(2, 3, blue);
    EXPECT_EQ(screenshot().cropped({0, 0, 40, 40}).pixels, texture->pixels());
    EXPECT_EQ(pixelAt(30, 32), green);

    // The new picture is wider and lower than the old one of 40 by 40, so the sprite must take on
    // the new size: 55 lies beyond the old width and row 15 above the new height.
    texture->setImage(Image(60, 10, blue));
    EXPECT_EQ(pixelAt(55, 5), blue);
    EXPECT_EQ(pixelAt(5, 15), black);
}

TEST_F(TextureTest, ResourceIsDecodedOnlyWhenNeeded) {
    std::vector<std::uint8_t> file = encodePng(quarters(64));
    // Keeps the header, which gives the size, but not all of the pixels. Size and import settings
    // must be available without decoding, and a step without a draw must log nothing.
    file.resize(60);
    writeResource("cut.png", file);
    writeResource("cut.import", "repeat point density=2");

    const auto renderer = add<SpriteRenderer>("{at: [80, 60], SpriteRenderer: cut}");
    step();
    EXPECT_EQ(renderer->bounds().size(), Vector3(32, 32, 0));
    EXPECT_EQ(renderer->sprite()->texture()->wrap(), TextureWrap::Repeat);
    EXPECT_EQ(renderer->sprite()->texture()->filter(), FilterMode::Point);
    EXPECT_THAT(log.errors(), testing::IsEmpty());

    EXPECT_EQ(pixelAt(80, 60), black);
    EXPECT_TRUE(log.takeError("damaged"));
}

TEST_F(TextureTest, EdgesHaveNoDarkFringe) {
    Image image(4, 4, Color32::clear());
    // Blending straight colours halfway between white and clear black gives grey 128 at alpha 128,
    // which over white shows as about 191. Premultiplied colours keep it at 255.
    image.at(1, 1) = white;
    camera->setBackground(white);
    show(create<Texture>(image))->setSize({100, 100});

    EXPECT_THAT(screenshot().pixels, testing::Each(isAbout(white)));
}

TEST_F(TextureTest, PicturesShrinkSmoothly) {
    Image stripes(256, 256, black);
    // The width is even, so every second pixel makes upright stripes one pixel wide. Shrunk to 47,
    // a screen pixel covers more than five of them and must show their average, not whichever it
    // happens to hit.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 2) stripes.pixels[i] = white;
    writeResource("stripes.png", encodePng(stripes));
    show(Resources::load<Texture>("stripes"))->setSize({47, 47});

    EXPECT_THAT(screenshot().cropped({0, 0, 47, 47}).pixels, testing::Each(isAbout(Color32(128, 128, 128))));
}

TEST_F(TextureTest, SmallerLevelsComeWhenAPictureIsFirstShrunk) {
    Image stripes(256, 256, black);
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 2) stripes.pixels[i] = white;
    writeResource("stripes.png", encodePng(stripes));
    // The same picture under a second name is a texture of its own, never drawn at full size
    // before it is shrunk.
    writeResource("shrunk.png", encodePng(stripes));
    const auto texture = Resources::load<Texture>("stripes");
    const auto renderer = show(texture);

    const Image whole = screenshot();
    // Drawn one to one, the picture needs no smaller levels; the draw after setSize is the first
    // that does, and the answer changes with it.
    EXPECT_TRUE(texture->mayLeaveOutLevels());
    EXPECT_EQ(whole.at(0, 0), white);

    renderer->setSize({47, 47});
    const Image shrunk = screenshot().cropped({0, 0, 47, 47});
    EXPECT_FALSE(texture->mayLeaveOutLevels());
    EXPECT_THAT(shrunk.pixels, testing::Each(isAbout(Color32(128, 128, 128))));

    destroy(&renderer->sceneObject());
    show(Resources::load<Texture>("shrunk"))->setSize({47, 47});
    EXPECT_EQ(screenshot().cropped({0, 0, 47, 47}).pixels, shrunk.pixels);  // As if it had had them from the start.
}

TEST_F(TextureTest, DestroyedTextureDrawsNothing) {
    spawn("{at: [20, 20], SpriteRenderer: quarters}");
    spawn("{at: [80, 60], scale: 40, MeshRenderer: {mesh: meshes/quad, material: quarters}}");
    EXPECT_EQ(pixelAt(70, 50), red);

    destroy(Resources::load<Texture>("quarters"));
    // Lets the destruction take effect. Both the sprite and the mesh, whose material uses the
    // texture, must then leave the screen black rather than draw untextured.
    step();
    EXPECT_THAT(screenshot().pixels, testing::Each(black));
}

TEST_F(TextureTest, APictureMadeAfterAnotherIsGoneDrawsItselfThoughItMayTakeTheOthersName) {
    // The driver unbinds what it deletes, and may give the next picture the same name.
    auto texture = create<Texture>(Image(8, 8, red));
    const auto renderer = show(texture);
    EXPECT_EQ(pixelAt(2, 2), red);
    // Keeps the renderer out of the pass that deletes the name, so that pass binds nothing for it.
    renderer->setEnabled(false);
    destroy(texture);
    step();  // Gone at the frame's end; the next pass deletes its name.
    EXPECT_EQ(pixelAt(2, 2), black);
    texture = create<Texture>(Image(8, 8, green));
    renderer->setSprite(create<Sprite>(texture, Rect(), Vector2::zero()));
    renderer->setEnabled(true);
    // A record that still held the old name as bound would skip the binding here, and the green
    // picture would not show.
    EXPECT_EQ(pixelAt(2, 2), green);
}

TEST_F(TextureTest, APictureDrawsAsBeforeInTheContextOfAWindowAndAfterIt) {
    // Each context holds bindings of its own, under names that start again from the first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    graphics::prepareWindow();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 160, 120, SDL_WINDOW_OPENGL);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << SDL_GetError();
    }
    show(Resources::load<Texture>("quarters"));
    const Image before = screenshot();
    EXPECT_EQ(before.at(5, 5), red);
    // A machine may offer a window but no usable context. Skipping returns from the test at once,
    // so the window and SDL are released by hand before it.
    try {
        graphics::attachWindow(window);
    } catch (const std::runtime_error& error) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << error.what();
    }
    EXPECT_EQ(screenshot().pixels, before.pixels);
    // The engine has to let go of the window before it is destroyed, and drawing must then work as
    // it did before.
    graphics::detachWindow();
    EXPECT_EQ(screenshot().pixels, before.pixels);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(TextureTest, RenderTextureKeepsAndReadsBackWhatIsDrawn) {
    const auto canvas = create<RenderTexture>(64, 64);
    const auto brush = Resources::load<Texture>("quarters");
    const auto ink = create<Material>();
    ink->setColor(Color::white().withAlpha(0.5f));

    Immediate::pushTarget(canvas);
    Immediate::drawTexture({0, 0, 20, 20}, brush, ink);
    // Turns the vertical axis over, so the same rectangle now lies in the top 20 rows. The picture
    // itself must not turn over: row 60 shows its blue upper half.
    Immediate::setEdges(0, 64, 64, 0);
    Immediate::drawTexture({0, 0, 20, 20}, brush);
    Immediate::popTarget();
    EXPECT_THAT(canvas->pixel(5, 5), isAbout(red.withAlpha(128)));
    EXPECT_EQ(canvas->pixel(5, 60), blue) << "upright, in the top left corner";
    EXPECT_EQ(canvas->pixel(40, 40), Color32::clear());

    // Writing one pixel must keep what was drawn, as the blue read at the end shows.
    canvas->setPixel(40, 40, green);
    Immediate::pushTarget(canvas);
    // The new push starts from the bottom left again, although the last one turned its edges over;
    // otherwise this would erase the top corner.
    Immediate::drawTexture({0, 0, 10, 10}, brush, create<Material>(Shader::find("shaders/erase")));
    Immediate::popTarget();
    EXPECT_EQ(canvas->pixel(5, 5), Color32::clear());

    show(canvas);
    EXPECT_EQ(pixelAt(40, 40), green);
    EXPECT_EQ(pixelAt(5, 60), blue);
}

TEST_F(TextureTest, CameraDrawsIntoItsTarget) {
    const auto photo = create<RenderTexture>(16, 16);
    // Depth -1 is there to have this camera fill the photo before the main one shows it in the
    // same frame, and 900 units keep its subject out of the main view.
    const auto side = add<Camera>("{at: [900, 0, -10], Camera: {size: 20, depth: -1}}");
    side->setTarget(photo);
    spawn("{at: [900, 0], SpriteRenderer: quarters}");
    show(photo);

    EXPECT_EQ(pixelAt(12, 4), green);
    EXPECT_EQ(photo->pixel(4, 12), blue);
    EXPECT_EQ(Camera::main(), camera);
}

}  // namespace
}  // namespace engine
