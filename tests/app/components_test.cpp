/*
 * Runs the app's components in small packages whose resources the tests write themselves. They
 * cover pictures that fill the screen, textures loaded on demand, splash pictures on templates and
 * copies, and pooled objects. Expected sizes and positions follow from the numbers in the scene
 * text, and emptied handles show that a replaced texture is gone.
 */
#include "app/components/app_utils.h"
#include "app/components/firework.h"
#include "app/components/texture_resourced.h"
#include "app/module.h"
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "quern/effects/particle_effect.h"
#include "quern/engine/pools/pool_reference.h"
#include "quern/render/sprite_quad.h"
#include "tests/support/package_test.h"

namespace tovemark {
namespace {

using engine::Handle;
using engine::Resources;
using engine::Vector2;

class SharedComponents : public test::PackageTest {
protected:
    SharedComponents() {
        registerApp(types());
        // The pictures differ in shape alone, 4:1 and 1:4, so a size is enough to tell which one
        // is shown.
        writeResource("wide.bytes", engine::encodePng(engine::Image(40, 10, engine::Color32::white())));
        writeResource("tall.bytes", engine::encodePng(engine::Image(10, 40, engine::Color32::white())));
        // The particles outlive both rounds of the pool test, so their count adds up.
        writeResource("burst.yaml", "particleEffect: {burst: 4, lifetime: 10}");
    }
};

TEST_F(SharedComponents, AQuadCoversTheScreenWithPicturesOfEitherShape) {
    loadPackage();
    const auto camera = find<engine::Camera>("camera");
    camera->setOrthographicSize(384);
    const auto quad = spawn("{name: quad, spriteQuad: {}}")->getComponent<quern::spriteQuad>();
    const Handle<engine::Material> material = quad->renderer()->material();

    appUtils::loadTexture(material, "wide", true);
    const auto first = material->mainTexture();
    appUtils::coverScreen(*quad, {0, 68}, *camera);
    // The height is 2 * 384 - 68 = 700, and the 4:1 picture makes that 2800 wide.
    EXPECT_EQ(quad->size2(), Vector2(2800, 700));
    EXPECT_EQ(appUtils::cover_screen_x_maxed(*quad, *camera, 2), 2);
    // Scale 2 on a picture 40 pixels wide gives 80; the height stays.
    EXPECT_EQ(quad->size2(), Vector2(80, 700));

    appUtils::loadTexture(material, "tall", true);
    // The missing picture leaves the tall one in place, as the 1:4 size below shows.
    appUtils::loadTexture(material, "nothing", true);
    appUtils::coverScreen(*quad, {}, *camera);
    step();
    EXPECT_EQ(quad->size2(), Vector2(1024, 4096));
    EXPECT_FALSE(first);
    EXPECT_TRUE(log.hasWarning("Unable to load (bytes)nothing"));
}

TEST_F(SharedComponents, APictureOnDemandIsKeptSwitchedAndDeleted) {
    const auto holder =
        spawn("{name: sky, MeshRenderer: {}, textureResourced: {FromBytes: true}}")->getComponent<textureResourced>();
    holder->LoadResource("wide");
    const auto first = holder->Texture();
    // Neither the same name again nor a call without a name may replace the texture.
    holder->LoadResource("wide");
    holder->LoadResource();
    EXPECT_EQ(holder->Texture(), first);
    EXPECT_TRUE(log.hasWarning("sky already has a texture!"));

    holder->LoadResource("tall");
    step();
    EXPECT_FALSE(first);
    EXPECT_EQ(holder->Texture()->size(), Vector2(10, 40));
    // Here a missing resource throws, where the quad's loader logs a warning.
    EXPECT_THAT([&] { holder->LoadResource("nothing"); }, test::throwsText("resource at path \"nothing\""));
}

TEST_F(SharedComponents, ASplashLoaderFillsTemplatesAndCopiesAlsoOnASecondVisit) {
    writeResource("house.yaml", "{MeshRenderer: {}, SplashLoader: {TextureAsset: wide}}");
    for (const bool onTemplate : {true, false}) {
        const auto original = Resources::load<SplashLoader>("house");
        // The first round gives the template its texture before it is copied; the second leaves
        // that to the copy.
        if (onTemplate) original->CreateTexture();
        const auto house = engine::instantiate(original);
        step();
        const auto picture = house->renderer()->sharedMaterial()->mainTexture();
        EXPECT_TRUE(house->checkdoneBool);
        EXPECT_EQ(picture->size(), Vector2(40, 10));
        // Destroyed so that the second round can't pass with the picture of the first.
        engine::destroyNow(picture);
    }
}

TEST_F(SharedComponents, RocketsAndPopUpsReturnToTheirPoolsAndStartAfresh) {
    writeResource("rocket.yaml", "firework: {LaunchSpeed: 100, Burst: burst}");
    writeResource("pop_up.yaml",
                  "{pooledObject: {}, easeAnimator2: {PlayOnSpawn: true, DisableWhenDone: true,"
                  " animations: {Duration: 1, Ease: linear, Offset: [[0, 0], [0, 100]]}}}");
    // With room for one object in each pool, the second round depends on the first having given
    // its objects back.
    loadPackage("pools: [{template: rocket, max: 1}, {template: pop_up, max: 1}]\neffects: burst");

    for (int round = 1; round <= 2; ++round) {
        const auto rocket = quern::poolReference("rocket").spawnGet<firework>({});
        const auto popUp = quern::poolReference("pop_up").spawnGet<quern::pooledObject>({7, 0, 0});
        // Changed on purpose: if it outlasted the round, the second would start at 150, rise to
        // 225 and reach 112.5 instead of 75.
        rocket->Speed *= 1.5f;
        stepSeconds(0.5f);
        // 100 * 1.5 for half a second makes 75.
        EXPECT_THAT(rocket->position3(), test::isNear({0, 75, 0}, 3));
        // Half of the offset's 100, added to the place where it was spawned.
        EXPECT_THAT(popUp->position3(), test::isNear({7, 50, 0}, 2));
        // This makes 1.2 s in all, past the pop-up's duration of 1 s.
        stepSeconds(0.7f);
        EXPECT_FALSE(rocket->active() || popUp->active());
        EXPECT_EQ(find<quern::particleEffect>("burst")->particleCount(), 4 * round);
    }
}

}  // namespace
}  // namespace tovemark
