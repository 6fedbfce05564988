#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "support/SilentWav.h"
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

}  // namespace

}  // namespace sound_mgr_test
