#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "support/SilentWav.h"
#include "tests/support/AllocationCount.h"
#include "ui/SoundMgr.h"

namespace sound_mgr_test {

namespace {

class SoundMgr : public testsupport::EngineTest {
protected:
    engine::RuntimeOptions Options() override {
        std::filesystem::create_directories(assets.path() / "Sound");
        for (auto [name, seconds] :
             {std::pair{"bgm_main", 5.0}, {"bgm_battle", 5.0}, {"Coin", 1.0}, {"BOMB1", 1.0}, {"gun", 0.5}})
            std::ofstream(assets.path() / "Sound" / (std::string(name) + ".wav"), std::ios::binary)
                << testsupport::SilentWav(seconds);
        engine::RuntimeOptions o;
        o.assetsRoot = assets.str();
        return o;
    }
    void SetUp() override {
        EngineTest::SetUp();
        ::SoundMgr::ResetForTests();
        engine::Debug::ClearCapture();
        mgr = ::SoundMgr::Instance();
    }
    void TearDown() override {
        ::SoundMgr::ResetForTests();
        EngineTest::TearDown();
    }
    std::string ClipOf(const engine::Ref<engine::AudioSource>& s) {
        return s && s->clip() ? s->clip()->name() : "";
    }
    bool TrackPlays(SoldierGroupType track, const std::string& clip) {
        for (auto& voice : mgr->soldierSoundTracks[track])
            if (voice->isPlaying() && ClipOf(voice) == clip) return true;
        return false;
    }

    testsupport::TempDir assets;
    ::SoundMgr* mgr = nullptr;
};

TEST_F(SoundMgr, CreatesItsTracks) {
    EXPECT_TRUE(mgr->bgmSource);
    EXPECT_TRUE(mgr->soundSource);
    EXPECT_EQ(mgr->soldierSoundTracks.size(), 4u);
    for (auto& [group, voices] : mgr->soldierSoundTracks) EXPECT_EQ(voices.size(), 2u);
    EXPECT_FALSE(mgr->bgmSource->isPlaying());
}

TEST_F(SoundMgr, RootPath) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"Coin", "Sound/Coin"}, {"Sound/BOMB1", "Sound/BOMB1"}, {"fx/Sound/x", "fx/Sound/x"}};
    for (const Case& c : cases) {
        std::string path = c.in;
        ::SoundMgr::CheckAAddRootPath(path);
        EXPECT_EQ(path, c.out);
    }
}

TEST_F(SoundMgr, MusicMutedDropsRequestsAndUnmutingResumesTheOldClip) {
    mgr->PlayBGM("bgm_main");
    EXPECT_FALSE(mgr->bgmSource->isPlaying());  // the clip arrives on a later frame
    Frames(2);
    ASSERT_TRUE(mgr->bgmSource->isPlaying());
    const std::string first = ClipOf(mgr->bgmSource);
    mgr->SetBgmMute(true);
    EXPECT_TRUE(mgr->bgmSource->mute());
    mgr->PlayBGM("bgm_battle");
    Frames(2);
    EXPECT_EQ(ClipOf(mgr->bgmSource), first);
    mgr->SetBgmMute(false);
    EXPECT_FALSE(mgr->bgmSource->mute());
    EXPECT_TRUE(mgr->bgmSource->isPlaying());
    EXPECT_EQ(ClipOf(mgr->bgmSource), first);
}

TEST_F(SoundMgr, SoundMutedPlaysNothing) {
    mgr->SetSountMute(true);
    ::SoundMgr::PlaySound("Coin");
    mgr->PlaySoundSingleTrack("gun");
    mgr->PlayTrackSound(SoldierGroupType::Near, "gun");
    bool called = false;
    engine::AudioSource* got = reinterpret_cast<engine::AudioSource*>(1);
    mgr->PlayLoopSoundSingleTrack("gun", [&](engine::AudioSource* v) {
        called = true;
        got = v;
    });
    EXPECT_TRUE(called);  // at once, with no voice
    EXPECT_EQ(got, nullptr);
    Frames(2);
    EXPECT_FALSE(mgr->soundSource->isPlaying());
    EXPECT_TRUE(mgr->singleAudioTrack.empty());
    for (auto& voice : mgr->soldierSoundTracks[SoldierGroupType::Near]) EXPECT_FALSE(voice->isPlaying());
    EXPECT_TRUE(::SoundMgr::Played().empty());
    EXPECT_FALSE(mgr->isMute());
    mgr->SetBgmMute(true);
    EXPECT_TRUE(mgr->isMute());
}

// The sound switch silences what already plays, the battle's voices too, and gives it back.
TEST_F(SoundMgr, SoundMuteReachesEveryVoiceThatPlays) {
    ::SoundMgr::PlaySound("Coin", 1, true);
    mgr->PlayTrackSound(SoldierGroupType::Near, "gun");
    engine::AudioSource* loop = nullptr;
    mgr->PlayLoopSoundSingleTrack("gun", [&](engine::AudioSource* v) { loop = v; });
    Frames(2);
    ASSERT_NE(loop, nullptr);
    engine::AudioSource* track = mgr->soldierSoundTracks[SoldierGroupType::Near][0].get();
    ASSERT_TRUE(track->isPlaying());
    mgr->SetSountMute(true);
    for (engine::AudioSource* voice : {mgr->soundSource.get(), track, loop}) {
        EXPECT_TRUE(voice->mute());
        EXPECT_TRUE(voice->isPlaying());  // silently, keeping its place
    }
    EXPECT_FALSE(mgr->bgmSource->mute());
    mgr->SetSountMute(false);
    for (engine::AudioSource* voice : {mgr->soundSource.get(), track, loop}) EXPECT_FALSE(voice->mute());

    // A one-shot voice that ended while muted plays aloud when it is handed out again.
    mgr->StopLoopSoundSingleTrack(loop);
    mgr->PlaySoundSingleTrack("gun");
    Frames(2);
    ASSERT_EQ(mgr->singleAudioTrack.size(), 1u);
    engine::AudioSource* shot = mgr->singleAudioTrack[0].get();
    mgr->SetSountMute(true);
    Seconds(1);
    ASSERT_TRUE(mgr->singleAudioTrack.empty());
    mgr->SetSountMute(false);
    mgr->PlaySoundSingleTrack("gun");
    Frames(2);
    ASSERT_EQ(mgr->singleAudioTrack.size(), 1u);
    EXPECT_EQ(mgr->singleAudioTrack[0].get(), shot);
    EXPECT_FALSE(shot->mute());
}

TEST_F(SoundMgr, OneSharedSoundTrack) {
    ::SoundMgr::PlaySound("Coin");
    Frames(1);
    ::SoundMgr::PlaySound("Sound/BOMB1");
    Frames(2);
    EXPECT_TRUE(mgr->soundSource->isPlaying());
    EXPECT_NE(ClipOf(mgr->soundSource).find("BOMB1"), std::string::npos);
    ASSERT_EQ(::SoundMgr::Played().size(), 2u);
    EXPECT_EQ(::SoundMgr::Played()[0].path, "Sound/Coin");
    mgr->StopSound();
    EXPECT_FALSE(mgr->soundSource->isPlaying());
}

TEST_F(SoundMgr, TwoVoicesPerSoldierGroup) {
    for (int i = 0; i < 3; ++i) mgr->PlayTrackSound(SoldierGroupType::Remote, "gun");
    Frames(2);
    int playing = 0;
    for (auto& voice : mgr->soldierSoundTracks[SoldierGroupType::Remote])
        playing += voice->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 2);
    EXPECT_FLOAT_EQ(mgr->soldierSoundTracks[SoldierGroupType::Remote][0]->volume(), mgr->GlobalSoundVolume);
}

TEST_F(SoundMgr, WeaponVoicesGoWhenTheyEnd) {
    mgr->PlaySoundSingleTrack("gun");
    engine::AudioSource* loop = nullptr;
    mgr->PlayLoopSoundSingleTrack("gun", [&](engine::AudioSource* v) { loop = v; });
    Frames(2);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(mgr->singleAudioTrack.size(), 2u);
    Seconds(1);  // the one-shot (0.5 s) has ended, the loop goes on
    EXPECT_EQ(mgr->singleAudioTrack.size(), 1u);
    mgr->StopLoopSoundSingleTrack(loop);
    Frames(2);
    EXPECT_TRUE(mgr->singleAudioTrack.empty());
    mgr->StopLoopSoundSingleTrack(nullptr);

    bool gotNull = false;
    mgr->PlayLoopSoundSingleTrack("missing", [&](engine::AudioSource* v) { gotNull = v == nullptr; });
    Frames(2);
    EXPECT_TRUE(gotNull);
}

TEST_F(SoundMgr, MissingMusicClipIsLogged) {
    mgr->PlayBGM("nothing_here");
    Frames(2);
    EXPECT_TRUE(engine::Debug::CaptureContains("Audio Clip id Null,path = Sound/nothing_here"));
}

TEST_F(SoundMgr, FadeRunsOnRealTime) {
    mgr->PlayBGM("bgm_main");
    Frames(2);
    engine::Time::timeScale(0);
    mgr->BGMFade(1, 0, 2);
    Seconds(1);
    EXPECT_NEAR(mgr->bgmSource->volume(), 0.5f, 0.03f);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(mgr->bgmSource->volume(), 0);
    EXPECT_FALSE(mgr->isBgmFade);
}

TEST_F(SoundMgr, PauseAndResumeTheMusic) {
    mgr->PlayBGM("bgm_main");
    Frames(2);
    mgr->PauseSound();
    EXPECT_FALSE(mgr->bgmSource->isPlaying());
    EXPECT_TRUE(engine::Debug::CaptureContains("PauseSound", engine::LogType::Warning));
    mgr->ResumeSound();
    EXPECT_TRUE(mgr->bgmSource->isPlaying());
}

// A clip played again is kept from its first load, and still lands on the next frame, as the
// loader's answer did the first time.
TEST_F(SoundMgr, EveryKindOfPlayLandsOnTheNextFrameFirstAndAgain) {
    engine::AudioSource* loop = nullptr;
    struct Case {
        const char* name;
        std::function<void()> play;
        std::function<bool()> playing;
    } cases[] = {
        {"shared", [] { ::SoundMgr::PlaySound("Coin"); },
         [&] { return mgr->soundSource->isPlaying() && ClipOf(mgr->soundSource) == "Coin"; }},
        {"music", [&] { mgr->PlayBGM("bgm_main", 0.5f, false); },
         [&] { return mgr->bgmSource->isPlaying() && ClipOf(mgr->bgmSource) == "bgm_main"; }},
        {"track", [&] { mgr->PlayTrackSound(SoldierGroupType::Near, "BOMB1"); },
         [&] { return TrackPlays(SoldierGroupType::Near, "BOMB1"); }},
        {"single", [&] { mgr->PlaySoundSingleTrack("gun"); },
         [&] { return mgr->singleAudioTrack.size() == 1 && mgr->singleAudioTrack[0]->isPlaying(); }},
        {"loop",
         [&] { mgr->PlayLoopSoundSingleTrack("bgm_battle", [&](engine::AudioSource* v) { loop = v; }); },
         [&] { return loop && loop->isPlaying() && loop->loop(); }},
    };
    for (const Case& c : cases) {
        for (const char* round : {"first", "again"}) {
            SCOPED_TRACE(std::string(c.name) + " " + round);
            c.play();
            EXPECT_FALSE(c.playing());
            Frames(1);
            EXPECT_TRUE(c.playing());
            if (loop) mgr->StopLoopSoundSingleTrack(loop);
            loop = nullptr;
            Seconds(6);  // every one-shot has ended
            EXPECT_FALSE(c.playing());
        }
    }
    ASSERT_EQ(::SoundMgr::Played().size(), 4u);  // the shared track and the music are recorded
    EXPECT_EQ(::SoundMgr::Played()[1].path, "Sound/Coin");
    EXPECT_EQ(::SoundMgr::Played()[3].path, "Sound/bgm_main");
    EXPECT_FALSE(::SoundMgr::Played()[3].loop);
}

// Plays of one frame reach the tracks in the order they were asked for, kept clips, clips on
// their way and first loads alike, so the shared track ends on the last one asked for.
TEST_F(SoundMgr, PlaysOfAFrameKeepTheirOrder) {
    ::SoundMgr::PlaySound("BOMB1");
    Frames(1);  // BOMB1 is kept from now on
    struct Case {
        std::vector<const char*> asked;
        const char* heard;
    } cases[] = {
        {{"Coin", "gun", "Coin"}, "Coin"},  // two first loads of Coin around another
        {{"gun", "Coin", "BOMB1"}, "BOMB1"},
        {{"bgm_battle", "BOMB1"}, "BOMB1"},   // a kept clip after a first load
        {{"BOMB1", "bgm_main"}, "bgm_main"},  // a first load after a kept clip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heard);
        ::SoundMgr::ResetForTests();
        for (const char* name : c.asked) ::SoundMgr::PlaySound(name);
        Frames(1);
        EXPECT_EQ(ClipOf(mgr->soundSource), c.heard);
        ASSERT_EQ(::SoundMgr::Played().size(), c.asked.size());
        for (size_t i = 0; i < c.asked.size(); ++i)
            EXPECT_EQ(::SoundMgr::Played()[i].path, std::string("Sound/") + c.asked[i]);
    }
}

// A play asked for at the start of a frame (from a loader's answer, or from the frame's plays)
// lands on the next frame, as it did when every play went through the loader.
TEST_F(SoundMgr, APlayAskedForAtTheStartOfAFrameLandsOnTheNextFrame) {
    ::SoundMgr::PlaySound("Coin");
    Frames(1);
    struct Case {
        const char* from;
        std::function<void()> ask;
    } cases[] = {
        {"a loader's answer",
         [] { ::SoundMgr::LoadAudioClip("Sound/gun", [](auto) { ::SoundMgr::PlaySound("Coin"); }); }},
        {"a loop play",
         [&] {
             mgr->PlayLoopSoundSingleTrack("gun",
                                           [](engine::AudioSource*) { ::SoundMgr::PlaySound("Coin"); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        mgr->StopSound();
        c.ask();
        Frames(1);
        EXPECT_FALSE(mgr->soundSource->isPlaying());
        Frames(1);
        EXPECT_TRUE(mgr->soundSource->isPlaying());
    }
}

TEST_F(SoundMgr, NothingIsRecordedWhileRecordingIsOff) {
    ::SoundMgr::RecordPlays(false);
    for (int i = 0; i < 2; ++i) {
        ::SoundMgr::PlaySound("Coin");
        Frames(1);
        EXPECT_TRUE(mgr->soundSource->isPlaying());
    }
    EXPECT_TRUE(::SoundMgr::Played().empty());
}

// A kept clip whose data is loading again goes back through the loader, which waits for it.
TEST_F(SoundMgr, AKeptClipLoadingAgainWaitsForItsData) {
    ::SoundMgr::PlaySound("Coin");
    Frames(1);
    ASSERT_TRUE(mgr->soundSource->isPlaying());
    std::shared_ptr<engine::AudioClip> clip = mgr->soundSource->clip();
    mgr->StopSound();
    clip->loadState(engine::AudioDataLoadState::Loading);
    ::SoundMgr::PlaySound("Coin");
    Frames(3);
    EXPECT_FALSE(mgr->soundSource->isPlaying());
    clip->loadState(engine::AudioDataLoadState::Loaded);
    Frames(2);
    EXPECT_TRUE(mgr->soundSource->isPlaying());
}

// A finished one-shot voice serves the next one-shot, set up afresh; a loop voice, which its
// caller holds, is destroyed when it stops, so a stale handle never reaches another sound.
TEST_F(SoundMgr, OneShotVoicesAreReusedAndLoopVoicesAreNot) {
    mgr->PlaySoundSingleTrack("gun");
    Frames(1);
    ASSERT_EQ(mgr->singleAudioTrack.size(), 1u);
    engine::AudioSource* shot = mgr->singleAudioTrack[0].get();
    const size_t voices = mgr->gameObject()->GetComponents<engine::AudioSource>().size();
    Seconds(1);
    ASSERT_TRUE(mgr->singleAudioTrack.empty());

    mgr->SetGlobalSoundVolume(0.25f);
    mgr->PlaySoundSingleTrack("Coin");
    Frames(1);
    ASSERT_EQ(mgr->singleAudioTrack.size(), 1u);
    EXPECT_EQ(mgr->singleAudioTrack[0].get(), shot);
    EXPECT_EQ(ClipOf(mgr->singleAudioTrack[0]), "Coin");
    EXPECT_FLOAT_EQ(shot->volume(), 0.25f);
    EXPECT_FALSE(shot->loop());
    EXPECT_LT(shot->time(), 0.05f);  // from the start, not where the last sound left off
    Seconds(0.7);
    EXPECT_TRUE(shot->isPlaying());  // a one-second clip, started afresh
    EXPECT_EQ(mgr->gameObject()->GetComponents<engine::AudioSource>().size(), voices);

    engine::AudioSource* looping = nullptr;
    mgr->PlayLoopSoundSingleTrack("gun", [&](engine::AudioSource* v) { looping = v; });
    Frames(1);
    ASSERT_NE(looping, nullptr);
    EXPECT_NE(looping, shot);
    engine::Ref<engine::AudioSource> held = looping;
    mgr->StopLoopSoundSingleTrack(looping);
    Frames(2);
    EXPECT_FALSE(held);
}

TEST_F(SoundMgr, PlaysOfKeptClipsAllocateNothing) {
    ::SoundMgr::RecordPlays(false);
    auto round = [&] {
        ::SoundMgr::PlaySound("Coin");
        mgr->PlayTrackSound(SoldierGroupType::Near, "gun");
        mgr->PlayTrackSound(SoldierGroupType::Remote, "gun");
        mgr->PlaySoundSingleTrack("gun");
        mgr->PlaySoundSingleTrack("BOMB1");
        Frames(1);
        Seconds(1.2);  // every voice has ended and gone back
    };
    round();  // the clips load, the voices are made
    round();
    const long long before = testsupport::allocationCount.load();
    for (int i = 0; i < 3; ++i) round();
    EXPECT_EQ(testsupport::allocationCount.load() - before, 0);
    EXPECT_TRUE(mgr->soundSource->clip());
}

}  // namespace

}  // namespace sound_mgr_test
