/*
 * Checks how encoded picture bytes become sprites on screen, through a loader component, a texture
 * cache and a frame animation. The fixture first writes four 9 by 5 PNGs, so the tests can name
 * them by path. A test then makes its component, steps the engine so that it can work, and looks
 * at the sprite or at the textures left over.
 */
#include "games/arcade/common/image_bytes.h"

#include "engine/assets/resources.h"
#include "engine/graphics/sprite_renderer.h"
#include "games/arcade/module.h"
#include "tests/support/engine_test.h"

namespace tovemark {
namespace {

class ImageBytes : public test::EngineTest {
protected:
    ImageBytes() : EngineTest(registerArcadeGames) {
        for (const char* name : {"0", "1", "2", "3"}) {
            writeResource(std::string("frames/") + name + ".png", engine::create<engine::Texture>(9, 5)->encodePng());
        }
    }
};

TEST_F(ImageBytes, ALoaderShowsItsPictureAndGoes) {
    // The last argument is 2, and the expected 4 by 2 is 9 / 2 and 5 / 2 rounded down.
    const auto object = spawn("{SpriteRenderer: {}, Spriteloader: [frames/0, 9, 5, 2]}");
    step();
    EXPECT_EQ(object->getComponent<engine::SpriteRenderer>()->sprite()->size(), engine::Vector2(4, 2));
    EXPECT_FALSE(object->getComponent<Spriteloader>());
}

TEST_F(ImageBytes, TheCacheDecodesOnceAndNeverMixesPicturesUp) {
    const auto cache = make<TextureResourceManager>();
    const auto file = [](const char* path) { return engine::Resources::load<engine::TextAsset>(path); };
    const auto first = cache->findOrLoadTexture(file("frames/0"));
    EXPECT_EQ(cache->findOrLoadTexture(file("frames/0")), first);
    step();
    const auto later = cache->findOrLoadTexture(file("frames/1"));
    EXPECT_NE(later, first);
    EXPECT_EQ(cache->findOrLoadTexture(file("frames/1")), later);
    cache->setEnabled(false);
    step();
    // The local handles don't keep the textures alive: both turn false once the disabled cache has
    // let them go.
    EXPECT_FALSE(first || later);
}

TEST_F(ImageBytes, BytesThatAreNoPictureShowNothingAndLeaveNoTexture) {
    writeResource("broken.png", "no picture");
    const auto file = engine::Resources::load<engine::TextAsset>("broken");
    const auto textures = [] { return engine::ObjectStore::ofType(engine::typeOf<engine::Texture>()).size(); };
    const auto cache = make<TextureResourceManager>();
    step();
    // Counted after the cache's first step, so that anything set up there isn't taken for a
    // leftover.
    const auto before = textures();
    EXPECT_FALSE(cache->findOrLoadTexture(file));
    step();
    EXPECT_EQ(textures(), before);
}

TEST_F(ImageBytes, FramesPlayThereAndBackAndALongIntervalHolds) {
    // Eight slots play 0123 3210 and start over with 0; seven play 0123 321, then 0 and 1.
    for (const auto& [slots, skipLast, expected] : {std::tuple{8, false, "012332100"}, {7, true, "012332101"}}) {
        const auto object =
            spawn("{SpriteRenderer: {}, SpriteAnimatedBytes: {TAssetList: frames/*, IsSprite: true, GoBAF: true}}");
        const auto animation = object->getComponent<SpriteAnimatedBytes>();
        const auto shown = [&] { return object->getComponent<engine::SpriteRenderer>()->sprite()->name(); };
        animation->SList.resize(slots);
        animation->SkipLast = skipLast;
        std::string played;
        for (int i = 0; i < 9; ++i, played += shown()) step();
        EXPECT_EQ(played, expected);
        // Five seconds exceed the 4.01 s interval, yet the last picture played must still be
        // showing.
        animation->SetNewSwtichTimmer(4.01f);
        stepSeconds(5);
        EXPECT_EQ(shown()[0], played.back());
    }
}

}  // namespace
}  // namespace tovemark
