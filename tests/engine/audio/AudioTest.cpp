/*
 * Exercises audio playback at two levels: a source's own time, moved on by simulated frames, and
 * the voices of a real mixer writing to a file. The shared fixture writes its sound files while
 * building the runtime options, so a test can load clips by path at once. Most tests stay without
 * a device and check the playing state and position after set amounts of time. Those that need the
 * mixer first swap in the wall clock and open SDL's disk driver, and skip when that fails.
 */
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "support/SilentWav.h"

namespace audio_test {

namespace {

using engine::Debug;
using engine::GameObject;
using engine::LogType;
using engine::Resources;

// Clips under a temporary asset root: Sound/beep (1.5 s), Sound/tick (0.25 s, stereo) and a
// file that is no sound at all. Fixtures are named after the classes under test.
class AudioFixture : public testsupport::EngineTest {
protected:
    engine::RuntimeOptions Options() override {
        // The folder has to exist before the writes below, since an output stream creates a file
        // but not its parent directory.
        std::filesystem::create_directories(assets.path() / "Sound");
        Write("Sound/beep.wav", testsupport::SilentWav(1.5));
        Write("Sound/tick.wav", testsupport::SilentWav(0.25, 44100, 2));
        Write("Sound/broken.wav", "RIFF nonsense");
        engine::RuntimeOptions o;
        o.assetsRoot = assets.str();
        return o;
    }
    void Write(const std::string& rel, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed by the end of the statement
        // and can be read straight after.
        std::ofstream(assets.path() / rel, std::ios::binary) << bytes;
    }
    void Run(double seconds) { Seconds(seconds, 0.1); }
    engine::AudioSource* NewSource(const char* clipPath = "Sound/beep") {
        auto* s = GameObject::Create("voice")->AddComponent<engine::AudioSource>();
        // A path that finds nothing gives the source a null clip, which the test of a source
        // without a clip relies on.
        s->clip(Resources::Load<engine::AudioClip>(clipPath));
        return s;
    }
    testsupport::TempDir assets;
};

// Shares its name with the engine's class, so inside this namespace the engine's own must be
// written with its `engine::` prefix.
class AudioSystem : public AudioFixture {
protected:
    // SDL's "disk" driver stands in for a sound card: it takes the mixed sound into a file.
    bool OpenDiskDevice() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (out.path() / "sound.raw").c_str(), 1);
        // The order matters: the driver variables and the wall clock must be in place before
        // HasDevice, which opens the device; under the manual clock it answers false.
        runtime->SetClock(std::make_unique<engine::RealClock>());
        bool device = engine::AudioSystem::Current().HasDevice();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        return device;
    }
    // The mixer's volume (0..128) of the voice playing `s`'s clip; -1 when none plays it.
    static int MixerVolumeOf(const engine::AudioSource& s) {
        // Passing -1 to Mix_AllocateChannels and Mix_Volume only queries. Voices are matched by
        // chunk pointer, so with two sources on one clip the lowest playing channel wins.
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
            if (Mix_Playing(c) && Mix_GetChunk(c) == s.clip()->samples()) return Mix_Volume(c, -1);
        return -1;
    }
    testsupport::TempDir out;
};
class AudioClip : public AudioFixture {};
class AudioSource : public AudioFixture {};

// A headless run: the wall clock, but no sound device is opened.
class HeadlessAudio : public AudioSystem {
protected:
    engine::RuntimeOptions Options() override {
        // The base call also writes the clip files; building the options from scratch here would
        // leave the asset root empty.
        engine::RuntimeOptions o = AudioSystem::Options();
        o.soundDevice = false;
        return o;
    }
};

TEST_F(AudioSystem, AManualClockRuntimeIsSilent) {
    EXPECT_FALSE(engine::AudioSystem::Current().HasDevice());
}

TEST_F(HeadlessAudio, OpensNoDeviceOnTheWallClockAndKeepsTheLengths) {
    // The helper has already set the wall clock, so the `soundDevice` option alone keeps the
    // device shut.
    EXPECT_FALSE(OpenDiskDevice());
    EXPECT_FALSE(std::filesystem::exists(out.path() / "sound.raw")) << "the device was opened";
    auto* s = NewSource();
    ASSERT_NE(s->clip(), nullptr);
    EXPECT_NEAR(s->clip()->length(), 1.5f, 1e-4);
    EXPECT_EQ(s->clip()->samples(), nullptr);
    s->Play();
    Run(1);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSystem, OnTheWallClockItPlaysThroughTheDevice) {
    if (!OpenDiskDevice()) GTEST_SKIP() << "SDL has no disk audio driver here";
    auto* s = NewSource();
    ASSERT_NE(s->clip(), nullptr);
    EXPECT_NE(s->clip()->samples(), nullptr);  // decoded for the device
    s->loop(true);
    s->Play();
    Run(2);  // the manual frames still drive the source's own time
    EXPECT_TRUE(s->isPlaying());
    // Two seconds into a looping 1.5 s clip is 2 - 1.5 = 0.5 s into the second turn.
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

// A source's volume and mute reach the mixer's voice: muted it is silent, unmuted at its volume.
TEST_F(AudioSystem, VolumeAndMuteReachTheMixer) {
    if (!OpenDiskDevice()) GTEST_SKIP() << "SDL has no disk audio driver here";
    auto* s = NewSource();
    // Looping keeps the voice playing, as MixerVolumeOf returns -1 once it has ended.
    s->loop(true);
    s->volume(0.5f);
    s->Play();
    // The source's 0..1 range maps to the mixer's 0..128, so 0.5 gives 64 and the later 0.25 gives
    // 32.
    EXPECT_EQ(MixerVolumeOf(*s), 64);
    s->volume(1);
    EXPECT_EQ(MixerVolumeOf(*s), 128);
    s->mute(true);
    EXPECT_EQ(MixerVolumeOf(*s), 0);
    s->volume(0.25f);
    EXPECT_EQ(MixerVolumeOf(*s), 0);  // still muted
    s->mute(false);
    EXPECT_EQ(MixerVolumeOf(*s), 32);
    s->Stop();
    // Muting between Stop and Play checks that a new voice takes the mute from its start. A result
    // of 0, not -1, also proves that a voice is playing.
    s->mute(true);
    s->Play();
    EXPECT_EQ(MixerVolumeOf(*s), 0) << "a muted source starts silent";
}

TEST_F(AudioClip, LoadsFromTheSoundFolderWithItsLength) {
    auto beep = Resources::Load<engine::AudioClip>("Sound/beep");
    // The lookup ignores case. Being stereo, this clip also shows that length counts frames:
    // counting each channel's samples would give 0.5 s.
    auto tick = Resources::Load<engine::AudioClip>("sound/TICK");
    ASSERT_TRUE(beep && tick);
    EXPECT_EQ(beep->name(), "beep");
    EXPECT_NEAR(beep->length(), 1.5f, 1e-4);
    EXPECT_NEAR(tick->length(), 0.25f, 1e-4);
    EXPECT_EQ(beep->samples(), nullptr);  // silence keeps only the length
}

TEST_F(AudioClip, AMissingClipWarnsAndABrokenOneIsAnError) {
    // Echo is off only around loads that are expected to complain; the messages are still captured
    // for the checks below.
    Debug::SetEcho(false);
    EXPECT_EQ(Resources::Load<engine::AudioClip>("Sound/nothing"), nullptr);
    EXPECT_EQ(Resources::Load<engine::AudioClip>("Sound/broken"), nullptr);
    Debug::SetEcho(true);
    EXPECT_TRUE(Debug::CaptureContains("Sound/nothing", LogType::Warning));
    EXPECT_TRUE(Debug::CaptureContains("Sound/broken.wav", LogType::Error));
}

TEST_F(AudioSource, PlaysForTheClipsLengthOnTheUnscaledClock) {
    auto* s = NewSource();
    s->Play();
    engine::Time::timeScale(0);  // sound ignores the game's time scale
    Run(1.4);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1.4f, 1e-4);
    // This brings the total to 1.5 s, the clip's full length, where the source stops and its time
    // returns to 0.
    Run(0.1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
}

TEST_F(AudioSource, LoopsUntilStopped) {
    auto* s = NewSource();
    s->loop(true);
    s->Play();
    Run(4);
    EXPECT_TRUE(s->isPlaying());
    // Four seconds less two full turns of 1.5 s leaves 1.0 s.
    EXPECT_NEAR(s->time(), 1.0f, 1e-4);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
}

TEST_F(AudioSource, LeavingTheLoopLetsTheTurnUnderWayFinish) {
    auto* s = NewSource();
    s->loop(true);
    s->Play();
    Run(2);  // half a second into the second turn
    s->loop(false);
    EXPECT_TRUE(s->isPlaying());
    // From 0.5 s this reaches 1.4 s, just short of the end; the last 0.1 s completes the turn.
    Run(0.9);
    EXPECT_TRUE(s->isPlaying());
    Run(0.1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSource, PlayStartsOverAndPauseHoldsThePlace) {
    auto* s = NewSource();
    s->Play();
    Run(1);
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0);
    Run(0.5);
    s->Pause();
    // Longer than the whole clip, so a pause that let time run on would show. Afterwards 0.5 + 0.9
    // = 1.4 s still plays and 0.1 s more ends it.
    Run(3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    s->UnPause();
    Run(0.9);
    EXPECT_TRUE(s->isPlaying());
    Run(0.1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSource, MutedOrQuietItKeepsTime) {
    auto* s = NewSource();
    // Values outside 0..1 are clamped to the nearer end, not rejected.
    s->volume(3);
    EXPECT_FLOAT_EQ(s->volume(), 1);
    s->volume(-1);
    EXPECT_FLOAT_EQ(s->volume(), 0);
    s->mute(true);
    s->Play();
    Run(1);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1.0f, 1e-4);
}

TEST_F(AudioSource, StopsWhenItsClipChangesOrItGoesOut) {
    auto* s = NewSource();
    s->Play();
    s->clip(Resources::Load<engine::AudioClip>("Sound/tick"));
    EXPECT_FALSE(s->isPlaying());

    // No time passes between Play and the checks, so the 0.25 s clip cannot have run out;
    // disabling is what stops it.
    s->Play();
    s->enabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->enabled(true);
    EXPECT_FALSE(s->isPlaying());  // enabling does not resume

    s->Play();
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->SetActive(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSource, NeedsAClipAndALiveSourceToPlay) {
    Debug::SetEcho(false);
    auto* none = NewSource("Sound/none");
    none->Play();
    EXPECT_FALSE(none->isPlaying());

    auto* off = NewSource();
    off->enabled(false);
    off->Play();
    Debug::SetEcho(true);
    EXPECT_FALSE(off->isPlaying());
    EXPECT_TRUE(Debug::CaptureContains("Can not play a disabled audio source", LogType::Warning));
}

TEST_F(AudioSource, CopiesTakeTheSettingsAndClipButNotThePlayback) {
    auto* s = NewSource();
    s->volume(0.25f);
    s->loop(true);
    s->mute(true);
    s->Play();
    // Copying happens while the original plays, so the last check shows that the playing state
    // stays behind.
    auto* copy = engine::Instantiate(s);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->volume(), 0.25f);
    EXPECT_TRUE(copy->loop());
    EXPECT_TRUE(copy->mute());
    EXPECT_EQ(copy->clip(), s->clip());
    EXPECT_FALSE(copy->isPlaying());
}

}  // namespace

}  // namespace audio_test
