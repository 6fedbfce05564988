#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "boot/AssetsLoadConfig.h"
#include "boot/AssetsManager.h"
#include "core/SaveDataMgr.h"
#include "core/TimerManager.h"
#include "economy/GameManager.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/PrefabLoader.h"
#include "support/EngineFixture.h"
#include "support/SilentWav.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "ui/UI_ComicsPlay.h"

namespace ui_comics_play_test {

namespace {

namespace fs = std::filesystem;

fs::path SourceAssets() {
    if (const char* env = std::getenv("TINDELS_ASSETS"); env && *env) return env;
    return TINDELS_SOURCE_ASSETS;
}

// The player, the authored comic and its pictures, on an assets root of their own that also
// holds the music (the shared one has none) and the comics the tests write.
class UI_ComicsPlay : public uitest::ScreenTest {
protected:
    engine::RuntimeOptions Options() override {
        const fs::path from = SourceAssets(), to = assets.path();
        for (const char* dir : {"Prefabs/UI/Comics", "Sprites/Comics"}) {
            fs::create_directories(to / dir);
            fs::copy(from / dir, to / dir, fs::copy_options::recursive);
        }
        fs::copy_file(from / "Prefabs/UI/UI_ComicsPlay.json", to / "Prefabs/UI/UI_ComicsPlay.json");
        fs::create_directories(to / "Sound");
        for (const char* clip : {"bgm1", "bgm_comic"})
            std::ofstream(to / "Sound" / (std::string(clip) + ".wav"), std::ios::binary)
                << testsupport::SilentWav(0.2, 8000);
        engine::RuntimeOptions o;
        o.assetsRoot = assets.str();
        return o;
    }
    void SetUp() override {
        ScreenTest::SetUp();
        ResetStatics();
        ::UI_ComicsPlay::RegisterComponents();
        gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->PlayerData = std::make_shared<PlayerData>();
        SoundMgr::Instance();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        ResetStatics();
    }
    static void ResetStatics() {
        UIMgr::ResetForTests();
        AssetsLoadConfig::ResetForTests();
        TimerManager::ResetForTests();
        SoundMgr::ResetForTests();
        AssetsManager::ResetForTests();
        SaveDataMgr::ResetForTests();
    }

    // A comic "Prefabs/UI/Comics/<name>": storyboards {show time, fire times of its pictures},
    // cached as the asset loading would.
    void WriteComic(const std::string& name,
                    const std::vector<std::pair<float, std::vector<float>>>& boards) {
        std::string list, children;
        for (size_t b = 0; b < boards.size(); ++b) {
            std::string board = "B" + std::to_string(b), records, items;
            for (size_t i = 0; i < boards[b].second.size(); ++i) {
                std::string item = "P" + std::to_string(i);
                records += std::string(i ? "," : "") +
                           "{\"fireTime\":" + std::to_string(boards[b].second[i]) + ",\"comiscItem\":\"" +
                           item + "\"}";
                items +=
                    std::string(i ? "," : "") + "{\"name\":\"" + item +
                    "\",\"rect\":{\"anchor\":\"stretch\"},\"components\":{\"Image\":{\"color\":\"#4080C0\"},"
                    "\"UI_ComicsItem\":{}}}";
            }
            list += std::string(b ? "," : "") + "\"" + board + "\"";
            children += std::string(b ? "," : "") + "{\"name\":\"" + board +
                        "\",\"rect\":{\"anchor\":\"stretch\"},\"components\":{\"UI_ComicsStoryboard\":{"
                        "\"StoryboardShowTime\":" +
                        std::to_string(boards[b].first) + ",\"playSequenceList\":[" + records +
                        "]}},\"children\":[" + items + "]}";
        }
        std::ofstream(assets.path() / "Prefabs/UI/Comics" / (name + ".json"))
            << "{\"rect\":{\"anchor\":\"stretch\"},\"components\":{\"UI_Comics\":{\"comicBgm\":\"bgm_comic\","
               "\"storyBoards\":["
            << list << "]}},\"children\":[" << children << "]}";
        Cache(name);
    }
    void Cache(const std::string& name) {
        auto tpl = engine::PrefabLoader::Load("Prefabs/UI/Comics/" + name);
        ASSERT_TRUE(tpl);
        AssetsManager::Instance()->CacheComicAssets(tpl->GetComponent<::UI_Comics>(), tpl);
    }

    ::UI_ComicsPlay* Open(const std::string& comic, bool clickSkip = true) {
        auto* ui = UIMgr::Instance()->OpenUI<::UI_ComicsPlay>();
        EXPECT_NE(ui, nullptr);
        if (!ui) return nullptr;
        ui->ClickSkip = clickSkip;
        ui->SetComic(comic);
        held = ui;
        return ui;
    }
    void Tap() { Click(held->clickMask->gameObject()); }
    bool Shown(int board, int picture) const {
        auto& b = held->comicData->storyBoards[static_cast<size_t>(board)];
        return b->playSequenceList[static_cast<size_t>(picture)].comiscItem->gameObject()->activeSelf();
    }
    static int Plays(const std::string& path) {
        int n = 0;
        for (const auto& r : SoundMgr::Played())
            if (r.path == path) ++n;
        return n;
    }
    // The economy took over: the power task began, the record is marked started and saved.
    void ExpectHandedOver() {
        EXPECT_TRUE(gm->isStarted);
        EXPECT_TRUE(gm->PlayerData->isFirstStart);
        EXPECT_EQ(GameManager::saveCount, 0);
    }

    GameManager* gm = nullptr;
    engine::Ref<::UI_ComicsPlay> held;
    testsupport::TempDir assets;
};

TEST_F(UI_ComicsPlay, OneStoryboardRunsToItsLatestPictureThenFadesAndHandsOver) {
    WriteComic("Short", {{1, {0.2f, 3}}});
    GameManager::Save(false);
    auto* ui = Open("Short");
    ASSERT_TRUE(ui->comicData);
    EXPECT_EQ(ui->transform()->GetChild(0), ui->comicData->transform()) << "beneath the click mask";
    EXPECT_TRUE(ui->comicData->transform()->IsChildOf(ui->transform()));
    EXPECT_TRUE(ui->comicData->storyBoards[0]->playSequenceList[1].comiscItem->transform()->IsChildOf(
        ui->transform()))
        << "the copy plays its own pictures";
    Seconds(0.1);
    EXPECT_EQ(Plays("Sound/bgm_comic"), 1);
    EXPECT_FALSE(Shown(0, 0));
    Seconds(0.2);
    EXPECT_TRUE(Shown(0, 0));
    EXPECT_FALSE(Shown(0, 1));
    Seconds(2.6);
    EXPECT_FALSE(ui->fadeEnd) << "runs to its latest picture, past its show time";
    Seconds(0.2);
    EXPECT_TRUE(Shown(0, 1));
    EXPECT_TRUE(ui->fadeEnd);
    auto* mask = ui->clickMask->GetComponent<engine::Image>();
    Seconds(0.5);
    EXPECT_GT(mask->color().a, 0.3f);
    EXPECT_LT(mask->color().a, 1.0f);
    EXPECT_FALSE(gm->isStarted);
    Seconds(0.55);
    EXPECT_FALSE(held) << "closed and destroyed";
    EXPECT_FALSE(UIMgr::Instance()->ContainUI("UI_ComicsPlay"));
    ExpectHandedOver();
}

TEST_F(UI_ComicsPlay, TapsSkipOnlyWithClickSkipAndAfterCanSkipTime) {
    WriteComic("Three", {{5, {0}}, {5, {0}}, {5, {0}}});
    auto* ui = Open("Three", false);
    Seconds(2);
    Tap();
    EXPECT_EQ(ui->comicData->curStoryBoardIndex, 0) << "ClickSkip off: taps do nothing";
    EXPECT_FLOAT_EQ(ui->skip_timer, 0);

    ui->ClickSkip = true;
    Seconds(0.5 - 2.0 / 60);
    Tap();  // 0.5 s of counting
    EXPECT_EQ(ui->comicData->curStoryBoardIndex, 0);
    EXPECT_NEAR(ui->skip_timer, 0.5f, 0.02f);
    Seconds(0.7 - 2.0 / 60);
    Tap();  // 1.2 s
    EXPECT_EQ(ui->comicData->curStoryBoardIndex, 1);
    EXPECT_TRUE(Shown(1, 0));
    EXPECT_LT(ui->skip_timer, 0.05f);
    EXPECT_TRUE(ui->comicData->storyBoards[0]->storyboardSequence.isPlaying()) << "the skipped one runs on";

    Seconds(1.2);
    Tap();
    EXPECT_EQ(ui->comicData->curStoryBoardIndex, 2);
    Seconds(1.2);
    Tap();  // the last storyboard: only the counter restarts
    EXPECT_EQ(ui->comicData->curStoryBoardIndex, 2);
    EXPECT_LT(ui->skip_timer, 0.05f);
    EXPECT_FALSE(ui->fadeEnd);
    Seconds(3.6);
    EXPECT_FALSE(ui->fadeEnd) << "a tap can't cut the last storyboard short";
    Seconds(0.2);
    EXPECT_TRUE(ui->fadeEnd);
}

TEST_F(UI_ComicsPlay, FadesOutOnceHoweverOftenTheEndIsSeen) {
    WriteComic("Tiny", {{0.5f, {0}}});
    auto* ui = Open("Tiny");
    Seconds(0.6);
    ASSERT_TRUE(ui->fadeEnd);
    ui->PlayNext(false);
    ui->PlayNext(true);
    Tap();
    Seconds(3);
    EXPECT_FALSE(held);
    EXPECT_EQ(Plays("Sound/bgm1"), 1);
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

TEST_F(UI_ComicsPlay, MainThemeStartsHalfASecondAfterTheFadeEvenWhenPaused) {
    auto* ui = Open("NotCached");  // a comic nobody cached: the story is skipped
    EXPECT_TRUE(ui->fadeEnd);
    EXPECT_FALSE(ui->comicData);
    engine::Time::timeScale(0);
    Seconds(1.45);
    EXPECT_EQ(Plays("Sound/bgm1"), 0);
    Seconds(0.1);
    ASSERT_EQ(Plays("Sound/bgm1"), 1);
    EXPECT_FLOAT_EQ(SoundMgr::Played().back().volume, 0.5f);
    EXPECT_TRUE(SoundMgr::Played().back().loop);
    EXPECT_TRUE(held) << "the fade itself runs on game time";
    engine::Time::timeScale(1);
    Seconds(1.05);
    EXPECT_FALSE(held);
    ExpectHandedOver();
}

TEST_F(UI_ComicsPlay, TheGameRootPlaysTheAuthoredComic) {
    Cache("Comics_1");
    GameManager::OpenComics();
    Frames(2);
    auto* ui = UIMgr::Find<::UI_ComicsPlay>();
    ASSERT_NE(ui, nullptr);
    held = ui;
    ASSERT_TRUE(ui->comicData);
    ASSERT_EQ(ui->comicData->storyBoards.size(), 2u);
    Seconds(1.3);
    EXPECT_TRUE(Shown(0, 0));
    EXPECT_TRUE(Shown(0, 1));
    EXPECT_TRUE(Shown(0, 2));
    EXPECT_GT(
        std::abs(
            ui->comicData->storyBoards[0]->playSequenceList[1].comiscItem->transform()->localEulerAngles().z),
        10.0f)
        << "the sun turns";
    Shot("UI_ComicsPlay");
    Seconds(1.4);
    EXPECT_EQ(ui->comicData->curStoryBoardIndex, 1);
    Seconds(2.0);
    EXPECT_TRUE(Shown(1, 1));
    EXPECT_FALSE(ui->fadeEnd);
    Seconds(1.2);
    EXPECT_TRUE(ui->fadeEnd);
    Seconds(1.1);
    EXPECT_FALSE(held);
    ExpectHandedOver();
}

}  // namespace

}  // namespace ui_comics_play_test
