/*
 * Plays particle and multi-part effects from a loaded package and counts what they produce. The
 * fixture writes the particle resource first; a test then loads a package naming it, spawns by id
 * and steps time forward. Live particles are counted on the effect found by name, so spawns at
 * different places add up in one number.
 */
#include "quern/effects/particle_effect.h"
#include "quern/effects/particle_type.h"
#include "quern/engine/effects/audio_effect_collection.h"
#include "tests/support/package_test.h"

namespace quern {
namespace {

using test::throwsText;

class Effects : public test::PackageTest {
protected:
    // A spawn of stars bursts 4 particles, and its child glow adds 1. Speed 0 keeps them where
    // they were spawned.
    Effects() {
        writeResource("stars.yaml",
                      "particleEffect: {burst: 4, speed: 0, size: 2}\n"
                      "children: [{name: glow, particleEffect: {burst: 1}}]");
    }

    static int particles(std::string_view name) { return find<particleEffect>(name)->particleCount(); }
};

TEST_F(Effects, ParticlesBurstAtEveryPlaceAskedForInOneFrame) {
    loadPackage("effects: stars");
    step(5);
    // Loading alone emits nothing; particles appear only on request.
    EXPECT_EQ(particles("stars"), 0);

    particleType stars("stars");
    stars.spawn(-100, 0, 0);
    stars.spawn({300, 0, 0});
    stars.Emit({}, 3);
    step(5);
    // Two spawns of 4 and an Emit of 3 make 11. Emit does not reach the child, so glow has only
    // the two particles from the spawns.
    EXPECT_EQ(particles("stars"), 11);
    EXPECT_EQ(particles("glow"), 2);
    // The particles span x from -100 to 300, whose middle is 100.
    EXPECT_NEAR(find<particleEffect>("stars")->bounds().center.x, 100, 1);

    stepSeconds(1.5f);
    EXPECT_EQ(particles("stars"), 0);
}

TEST_F(Effects, AParticleTypeSaysWhyItWasNotFound) {
    // The first two checks must precede loadPackage: an empty id fails before any lookup, and a
    // lookup without a package finds no manager. A particleReference to the same unknown id does
    // nothing instead of throwing.
    EXPECT_THAT([] { particleType().initialize(); }, throwsText("Null Id string."));
    EXPECT_THAT([] { particleType("x").initialize(); }, throwsText("No ResourceManager found"));
    loadPackage();
    EXPECT_THAT([] { particleType("x").initialize(); }, throwsText("Unable to find particle type \"x\""));
    EXPECT_NO_THROW(particleReference("x").spawn({}));
}

TEST_F(Effects, AMultiEffectPlaysItsPartsOnTimeAndNotItself) {
    // The effect boom lists itself as a part. That entry is skipped, so pop plays once and not
    // without end.
    loadPackage(
        "effects: stars\nmultiEffects: {Effects: [{Id: boom, Effects: [pop, boom, {Effect: stars, Delay: 0.5}]}]}");
    effectReference("boom").spawn({});
    // At 0.4 seconds the part delayed by 0.5 is still due; 0.2 seconds later its burst of 4 is
    // there.
    stepSeconds(0.4f);
    EXPECT_EQ(database().tryFindAudioEffect("pop")->playCount(), 1);
    EXPECT_EQ(particles("stars"), 0);
    stepSeconds(0.2f);
    EXPECT_EQ(particles("stars"), 4);
}

}  // namespace
}  // namespace quern
