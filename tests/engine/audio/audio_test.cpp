/*
 * Plays made-up clips through an AudioSource and checks both the samples that come out and the
 * source's own state. The fixture gives the tests one source with an even clip at 0.5. Its
 * levels() records a tenth of a second, so asking for a level also moves the playing on, while
 * tests that change something midway keep one recording running across their steps. Recordings
 * hold left and right in turn, so a moment is found at twice its frame number. The last test
 * stands apart and compares the stated length of sound files with what they decode to.
 */
#include <cmath>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "tests/support/engine_test.h"
#include "tests/support/folders.h"

namespace engine {
namespace {

constexpr int rate = audio::Recording::frequency;
constexpr float tolerance = 0.01f;

/// A clip whose level runs evenly from one value to another, so that a sample tells the place in it.
Handle<AudioClip> ramp(float from, float to, float seconds) {
    // The place is divided by the number of samples, so the ramp starts at `from` and stops one
    // step short of `to`.
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = lerp(from, to, float(i) / float(samples.size()));
    return create<AudioClip>(std::move(samples), 1, rate);
}

class Audio : public test::EngineTest {
protected:
    // `source` is declared further down, but its initializer has run by the time this body does.
    Audio() { source->setClip(ramp(0.5f, 0.5f, 1)); }

    /// The left and right levels a tenth of a second from now.
    Vector2 levels() {
        // The last two samples are the left and right of the last frame, the moment furthest from
        // the start of the recording.
        const std::vector<float> samples = recordSound(0.1f);
        return {samples.end()[-2], samples.back()};
    }

    float level() { return levels().x; }

    Handle<AudioSource> source = make<AudioSource>();
};

TEST_F(Audio, LoudnessIsTheProductOfSourceListenerAndOneShots) {
    EXPECT_EQ(level(), 0);

    source->play();
    EXPECT_NEAR(level(), 0.5f, tolerance);
    source->setVolume(0.5f);
    EXPECT_NEAR(level(), 0.25f, tolerance);
    // The one-shot goes through its own scale and the source's volume: 0.4 * 0.5 * 0.5 = 0.1, on
    // top of the 0.25 that is already playing. The listener then scales the sum: 0.35 * 0.2 =
    // 0.07.
    source->playOneShot(ramp(0.4f, 0.4f, 1), 0.5f);
    EXPECT_NEAR(level(), 0.35f, tolerance);
    AudioListener::setVolume(0.2f);
    EXPECT_NEAR(level(), 0.07f, tolerance);

    // Muting silences the output but does not stop the clip. Five readings take half a second, so
    // the one-second clip still has time left.
    source->setMute(true);
    EXPECT_EQ(level(), 0);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, PitchChangesWhilePlayingAndZeroHoldsThePlace) {
    source->setClip(ramp(0, 1, 1));
    source->play();
    audio::startRecording();
    stepSeconds(0.2f);
    source->setPitch(0);
    stepSeconds(2);
    EXPECT_TRUE(source->isPlaying());
    source->setPitch(2);
    stepSeconds(0.2f);

    // One second in, the pitch is 0 and the output is silent, not stuck at the level 0.2. The end
    // is 0.2 s at pitch 1 and 0.2 s at pitch 2: 0.2 + 0.4 = 0.6.
    const std::vector<float> samples = audio::stopRecording().samples;
    EXPECT_NEAR(samples[2 * rate], 0, tolerance);
    EXPECT_NEAR(samples.back(), 0.6f, tolerance);
    EXPECT_NEAR(source->time(), 0.6f, tolerance);
}

TEST_F(Audio, WithoutAnyOutputPlayingFollowsTheFrames) {
    source->play();
    // The clip lasts one second, which is 60 frames, so it is the last of them that ends it.
    step(59);
    EXPECT_TRUE(source->isPlaying());
    step();
    EXPECT_FALSE(source->isPlaying());

    source->setLoop(true);
    source->play();
    // Two whole rounds and a quarter leave the place at 0.25, and the half second spent paused
    // must not add to it.
    stepSeconds(2.25f);
    source->pause();
    stepSeconds(0.5f);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_NEAR(source->time(), 0.25f, tolerance);
}

TEST_F(Audio, ADelayedLoopStartsLateAndGoesRound) {
    source->setClip(ramp(0, 1, 0.5f));
    source->setLoop(true);
    source->playDelayed(0.25f);

    const std::vector<float> samples = recordSound(1);
    // At 0.2 s the delay of 0.25 s still holds. At 0.5 s the half-second clip is 0.25 s in,
    // halfway up its ramp. At 1 s it has played 0.75 s, which is one round and again half of the
    // next.
    EXPECT_EQ(samples[2 * rate / 5], 0);
    EXPECT_NEAR(samples[rate], 0.5f, tolerance);
    EXPECT_NEAR(samples.back(), 0.5f, tolerance);
}

TEST_F(Audio, SoundEndsWithItsObjectItsSourceOrItsClip) {
    const std::function<void(AudioSource&)> endings[] = {
        [](AudioSource& playing) { playing.sceneObject().setActive(false); },
        [](AudioSource& playing) { playing.setEnabled(false); },
        [](AudioSource& playing) { destroy(&playing.sceneObject()); },
        [](AudioSource& playing) { destroy(playing.clip()); },
    };
    for (const auto& end : endings) {
        const auto playing = AudioSource::playClipAtPoint(ramp(0.5f, 0.5f, 1), {});
        audio::startRecording();
        step(5);
        end(*playing);
        step(5);

        const std::vector<float> samples = audio::stopRecording().samples;
        // A quarter of the ten recorded frames lies before the ending, and the last sample well
        // after it.
        EXPECT_NEAR(samples[samples.size() / 4], 0.5f, tolerance);
        EXPECT_NEAR(samples.back(), 0, tolerance);
        // Destroying the object takes the source along, so the handle is tested before it is used.
        EXPECT_FALSE(playing && playing->isPlaying());
    }
}

TEST_F(Audio, LinearRollOffAndPan) {
    make<AudioListener>();
    source->setRolloffMode(AudioRolloffMode::Linear);
    source->setMinDistance(100);
    source->setMaxDistance(500);
    source->transform().setPosition({400, 0, 0});
    source->play();
    EXPECT_NEAR(level(), 0.5f, tolerance);

    // At distance 400 between 100 and 500, the linear share is (500 - 400) / (500 - 100) = 0.25,
    // and 0.5 * 0.25 = 0.125. With no blend, above, the distance did not count.
    source->setSpatialBlend(1);
    EXPECT_NEAR(level(), 0.125f, tolerance);

    source->setPan(1);
    const Vector2 panned = levels();
    EXPECT_GT(panned.y, 4 * std::abs(panned.x));
}

TEST_F(Audio, ASceneFilePlaysAStereoResourceOnWake) {
    std::vector<float> samples;
    // 11025 frames at 22050 a second make the half second that is expected below.
    for (int frame = 0; frame < 11025; ++frame) samples.insert(samples.end(), {0.5f, -0.25f});
    writeWavFile(options.resourceFolders.front() / "hum.wav", samples, 2, 22050);

    const auto speaker = spawn("AudioSource: {clip: hum, playOnAwake: true}");
    EXPECT_EQ(speaker->getComponent<AudioSource>()->clip()->length(), 0.5f);
    EXPECT_THAT(Vector3(levels()), test::isNear({0.5f, -0.25f, 0}, tolerance));

    writeResource("broken.ogg", "not a sound");
    const auto broken = Resources::load<AudioClip>("broken");  // Silent, so that the rest goes on.
    EXPECT_TRUE(log.takeError("broken.ogg"));
    EXPECT_EQ(broken->length(), 0);
}

TEST(SoundFile, AnOggFileMeasuredFromItsPagesDecodesToExactlyThatLength) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(test::bakedResources() / "sounds")) {
        if (entry.path().extension() != ".ogg") continue;
        ++files;
        const Sound sound(entry.path());
        EXPECT_GT(sound.frameCount(), 0) << entry.path();
        EXPECT_EQ(sound.samples().size(), static_cast<std::size_t>(sound.frameCount() * sound.channels()))
            << entry.path();
    }
    // Without a lower bound, a folder with no sounds would pass.
    EXPECT_GE(files, 10);
}

}  // namespace
}  // namespace engine
