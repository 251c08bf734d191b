/*
 * Plays sounds from small packages through audioReference and judges them by recorded output or by
 * the AudioSource components left in the scene. A test that listens loads its package first, then
 * plays, then calls peak(), which records a whole second, so the order of plays and measurements
 * decides what is heard. The audio switch is global state, which its test turns back on before
 * ending.
 */
#include "engine/assets/resources.h"
#include "engine/audio/audio_listener.h"
#include "quern/audio/audio_effect_collector.h"
#include "quern/audio/audio_math.h"
#include "quern/audio/audio_reference.h"
#include "quern/engine/effects/audio_effect_collection.h"
#include "tests/support/package_test.h"

namespace quern {
namespace {

class SoundEffects : public test::PackageTest {
protected:
    /// The highest sample of the next second.
    float peak() {
        float highest = 0;
        for (const float sample : recordSound(1)) highest = std::max(highest, std::abs(sample));
        return highest;
    }

    static std::vector<engine::Handle<engine::AudioSource>> voices() {
        return engine::Scene::findComponents<engine::AudioSource>();
    }
};

TEST_F(SoundEffects, AreHeardFromAnywhereAndDoNotPileUpInOneFrame) {
    loadPackage({}, "  - AudioListener: {}");
    audioReference click("click");
    click.play();
    const float full = peak();
    EXPECT_GT(full, 0.05f);

    click.play(0.5f);
    EXPECT_NEAR(peak(), full / 2, 0.02f);
    // Five plays fall in one frame and must sound like one play at full volume, not five times as
    // loud. The far position must not make them quieter either.
    for (int finger = 0; finger < 5; ++finger) click.play({900, 400, 0});
    EXPECT_NEAR(peak(), full, 0.02f);
}

TEST_F(SoundEffects, AWrongIdWarnsOnlyWhenAskedToInitialize) {
    loadPackage("multiEffects: {Effects: [{Id: boom, Effects: pop}]}");
    audioReference wrong("boom");
    wrong.play();
    // The right side of || runs because the left is false, so both calls are tested, and neither
    // may warn. The log has to be checked before initialize() below adds its warning.
    EXPECT_FALSE(wrong.tryInitialize() || audioReference().initialize());
    EXPECT_THAT(log.warnings(), testing::IsEmpty());

    EXPECT_FALSE(wrong.initialize());
    EXPECT_TRUE(log.hasWarning("AudioReference \"boom\" failed to initialize properly!"));
}

TEST_F(SoundEffects, VariationsNeverRepeatAndVoicesAreCapped) {
    loadPackage(R"(
sounds:
  - {name: any, clips: [sounds/pop, sounds/right, sounds/wrong], pitch: [0.8, 1.2], again: Restart}
  - {name: crowd, clips: sounds/applause}
)");
    engine::Handle<engine::AudioClip> last;
    for (int i = 0; i < 30; ++i) {
        audioReference("any").play();
        step();
        // With "again: Restart" the voice is reused, so thirty plays leave one source.
        ASSERT_EQ(voices().size(), 1u);
        // The exchange hands back the previous clip while storing the current one. The first round
        // compares against a null handle.
        EXPECT_NE(std::exchange(last, voices()[0]->clip()), voices()[0]->clip());
        EXPECT_NEAR(voices()[0]->pitch(), 1, 0.2f);
    }

    for (int i = 0; i < 30; ++i) {
        audioReference("crowd").play();
        step();
    }
    // The extra one is the voice left over from the "any" loop above.
    EXPECT_EQ(std::ssize(voices()), 1 + audioEffectCollection::maxVoices);
}

TEST_F(SoundEffects, TheSwitchSilencesEverySourceAndOutlastsARestart) {
    const auto playBoth = [&] {
        loadPackage({}, "  - AudioSource: {clip: sounds/menu_tune, playOnAwake: true, ignoreListenerVolume: true}");
        engine::AudioListener::setVolume(1);
        audioReference("click").play();
    };
    // Switched off before the restart, so silence afterwards shows that the setting was kept.
    // Neither ignoreListenerVolume nor setting the listener volume to 1 may bring sound back.
    audioEffectCollector::setAudioEnabled(false);
    restart();
    playBoth();
    EXPECT_LT(peak(), 1e-4f);

    audioEffectCollector::setAudioEnabled(true);
    EXPECT_GT(peak(), 0.01f);
}

TEST_F(SoundEffects, LoudnessReadsBackAsSet) {
    const auto source = make<engine::AudioSource>();
    audioMath::setLoudness(*source, 0.5f);
    EXPECT_LT(source->volume(), 0.5f);
    EXPECT_NEAR(audioMath::loudness(*source), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace quern
