/*
 * Runs pooled sprite particles in a small rendered scene and follows them from emission to their
 * return. The fixture writes the pool and effect resources before loading the scene that names
 * them, then each test adds an emitter with its own settings. An emitter takes particle objects
 * from the pool and reuses them, so several cases check that nothing from an earlier use clings to
 * a particle.
 */
#include "quern/effects/sprite_particle_emitter.h"
#include "quern/engine/resources/resource_database.h"
#include "tests/quern/engine/sprites/sprite_test.h"

namespace quern {
namespace {

using engine::Color32;

class SpriteParticles : public test::SpriteTest {
protected:
    SpriteParticles() {
        writeResource("bit.yaml", "spriteParticle: {}");
        writeResource("trail.yaml",
                      "spriteParticleEmitter: {sprites: red, pool: bit, space: world, minLifetime: 0.25}");
        loadScene(R"(
objects:
  - {name: "[Runtime]", quernRuntime: {}}
  - {name: camera, at: [80, 60, -100], Camera: {size: 60}}
  - name: resources
    resourceCollector: {GlobalResources: [{atlases: toys, pools: bit, effects: trail}], SpriteCameraSettings: [[1, camera]]}
)");
    }

    // Gravity and starting force are zero and the shape is a point, so particles move only as the
    // added settings say. The doubled braces are literal ones for the formatter.
    Handle<spriteParticleEmitter> emitterWith(std::string_view settings) {
        return add<spriteParticleEmitter>(
            fmt::format("spriteParticleEmitter: {{pool: bit, gravity: 0, shape: point, startForce: 0, {}}}", settings));
    }
};

TEST_F(SpriteParticles, FlyOutAndVanishWhenTheirTimeIsUp) {
    const auto emitter = emitterWith(
        "sprites: white, tint: '#0000ff', minSpeed: 100, maxSpeed: 100, minDirection: 90, maxDirection: 90");
    emitter->emit(1);  // Before its first frame.
    stepSeconds(0.5f);
    // At speed 100 a particle covers 50 pixels in half a second, from the emitter's place at 80 to
    // 130.
    EXPECT_EQ(pixelAt(130, 60), Color32(0, 0, 255));
    EXPECT_EQ(pixelAt(80, 60), Color32::black());

    stepSeconds(0.6f);
    EXPECT_EQ(emitter->activeParticles(), 0);
    // The expired particle is gone from the scene's search as well, not merely from the emitter's
    // count.
    EXPECT_TRUE(engine::Scene::findComponents<spriteParticle>().empty());
}

TEST_F(SpriteParticles, AFullEmitterReusesItsParticlesInTurn) {
    const auto emitter = emitterWith("sprites: [red, white, green], maxParticles: 2");
    const auto first = emitter->EmitOne({}, Color32::white(), -1);
    // The sprites are used in turn: red for the first particle, then white and green. With room
    // for two, the third emission takes over the oldest particle, so first now shows green.
    emitter->emit(2);
    EXPECT_EQ(first->spriteType()->name(), "green");
    EXPECT_EQ(emitter->activeParticles(), 2);

    emitter->ClearParticles();
    // Clearing hands the particle back: it may be used again and is detached from its parent.
    EXPECT_TRUE(first->isRecycable());
    EXPECT_FALSE(first->transform().parent());
}

TEST_F(SpriteParticles, AnAnimationIsStretchedOverTheLifetime) {
    const auto emitter = emitterWith("sprites: [lamp, red], maxLifetime: 2, minLifetime: 2");
    const auto particle = emitter->EmitOne({}, Color32::white(), 2);
    // The animation lasts as long as the lifetime of 2 seconds: the particle is alive at 1.9 and
    // gone at 2.1.
    stepSeconds(1.9f);
    EXPECT_TRUE(particle->active());
    stepSeconds(0.2f);
    EXPECT_FALSE(particle->active());

    // The same object comes back with the second sprite, a still picture, so the timing left by
    // the animation has to be reset.
    EXPECT_EQ(emitter->EmitOne({}, Color32::white(), -1), particle);
    stepSeconds(1);
    EXPECT_TRUE(particle->active()) << "A still picture must not end with the animation before it.";
}

TEST_F(SpriteParticles, TheTimerEmitsAndParticlesDriveASubEmitter) {
    // The unknown name in subEmitters is skipped without stopping the emitter or the entry after
    // it.
    const auto emitter = emitterWith("sprites: white, PlayOnAwake: true, rate: 10, subEmitters: [missing, trail]");
    const auto trail = resourceDatabase::singleton->tryFindEffect("trail").as<spriteParticleEmitter>();
    stepSeconds(0.25f);
    // A rate of 10 means one particle each 0.1 seconds, so 0.25 seconds give two.
    EXPECT_EQ(emitter->activeParticles(), 2);
    EXPECT_EQ(trail->activeParticles(), 0);
    stepSeconds(0.2f);
    EXPECT_GT(trail->activeParticles(), 1);

    // Destroying the sub-emitter must take its particles along; the ones left in the scene are
    // those of the main emitter.
    destroyNow(&trail->sceneObject());
    step();
    EXPECT_EQ(std::ssize(engine::Scene::findComponents<spriteParticle>()), emitter->activeParticles());
}

// An unknown sprite and a limit of zero both yield an empty handle, so a caller of EmitOne has to
// test the result before using it.
TEST_F(SpriteParticles, WithoutSpritesOrRoomNothingIsEmitted) {
    for (const char* settings : {"sprites: unknown", "sprites: red, maxParticles: 0"}) {
        EXPECT_FALSE(emitterWith(settings)->EmitOne({}, Color32::white(), -1)) << settings;
    }
}

}  // namespace
}  // namespace quern
