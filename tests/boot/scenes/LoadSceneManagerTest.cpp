// Scene loads with stand-in scenes, behind the loading screen, with assets that load slowly (a
// large bundle read from a folder base a chunk per frame).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "boot/AssetsLoadConfig.h"
#include "boot/AssetsLoaderMgr.h"
#include "boot/AssetsManager.h"
#include "boot/LoadSceneManager.h"
#include "boot/PreLoadAssetsMgr.h"
#include "boot/UI_LoadScene.h"
#include "core/LogMgr.h"
#include "core/TaskCoroutineManager.h"
#include "data/LocalizationHelper.h"
#include "engine/assets/AnyAsset.h"
#include "engine/assets/Bundles.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAsset.h"
#include "engine/render/ScreenTestSupport.h"
#include "support/BundleTree.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

using engine::Debug;

namespace scenetest {

class SceneFixture : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(tree.Pack().ok());
        ScreenTest::SetUp();
        Reset();
        // The name is captured by value, since the builder runs long after this loop has ended.
        for (const char* name : {"Main", "StartScene"})
            engine::SceneManager::RegisterScene(name, [this, name] { built.push_back(name); });
        // Fetched after Reset(), so the pointer is to the manager the test works with.
        mgr = ::LoadSceneManager::Instance();
    }
    void TearDown() override {
        Reset();
        ScreenTest::TearDown();
    }
    static void Reset() {
        ::UIMgr::ResetForTests();
        ::LoadSceneManager::ResetForTests();
        ::AssetsLoaderMgr::ResetForTests();
        ::AssetsLoadConfig::ResetForTests();
        Fennick::PreLoadAssetsMgr::ResetForTests();
        Fennick::TaskCoroutineManager::ResetForTests();
        ::TipManager::ResetForTests();
        ::AssetsManager::ResetForTests();
    }
    // Packed from a folder: the 3 MB blob arrives over a dozen frames.
    void Packed() {
        // The order matters: the check needs initialized bundles, and its result, the list of
        // catalogs, is what the update takes. Each wait is capped at 60 frames.
        auto init = engine::Bundles::Initialize(tree.out().string(), profile.str());
        auto check = engine::Bundles::CheckForCatalogUpdates();
        for (int i = 0; i < 60 && !check.IsDone(); ++i) Frames(1);
        auto update = engine::Bundles::UpdateCatalogs(*check.ResultAs<std::vector<std::string>>());
        for (int i = 0; i < 60 && !update.IsDone(); ++i) Frames(1);
    }
    ::UI_LoadScene* Screen() { return ::UIMgr::Instance()->FindUI<::UI_LoadScene>(); }
    // Runs frames until the manager is idle; the fill amounts shown at each frame's end.
    std::vector<float> RunLoad(int maxFrames = 600) {
        std::vector<float> shown;
        // curloadTask is empty once a load has finished or was cancelled. The frame cap lets a
        // stuck load end in failed checks rather than an endless loop.
        for (int i = 0; i < maxFrames && mgr->curloadTask; ++i) {
            Frames(1);
            ::UI_LoadScene* s = Screen();
            // The screen may not be open in every frame, so frames without one give no sample.
            if (s && s->loadProgressFill) shown.push_back(s->loadProgressFill->fillAmount());
        }
        return shown;
    }

    testsupport::BundleTree tree{3 * 1024 * 1024};
    testsupport::TempDir profile;
    std::vector<std::string> built;
    ::LoadSceneManager* mgr = nullptr;
};

// Suite names on the shared fixture; they hide the global classes, which are therefore written
// with a leading ::.
class LoadSceneManager : public SceneFixture {};
class UI_LoadScene : public SceneFixture {};

TEST_F(LoadSceneManager, OneUnitLoadsToHalfThenActivatesBelowTheTop) {
    int calls = 0;
    mgr->LoadScene("Main", [&] { ++calls; });
    std::vector<float> shown = RunLoad();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(built, std::vector<std::string>{"Main"});
    ASSERT_FALSE(shown.empty());
    // The bar must never move backwards during a load.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // With no assets the scene is the whole bar: loading fills it to 0.5 and activation the rest,
    // shown as 0.99 at most.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](float p) { return p > 0 && p <= 0.5f; }));
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](float p) { return p > 0.5f; })) << "activation";
    EXPECT_LE(shown.back(), 0.99f);
    EXPECT_TRUE(Debug::CaptureContains("Loading Scene => Main"));
    // The screen is gone one frame after the load ends, not at once.
    Frames(1);
    EXPECT_FALSE(Screen()) << "closed with destroy";
}

// The start-up preload names a clip the packed bundles lack (the build's generated sounds): it is
// read from the asset roots, as any clip is, without a warning.
TEST_F(LoadSceneManager, APackedPreloadTakesAClipTheBundlesLackFromTheAssetRoots) {
    Packed();
    ASSERT_TRUE(engine::Bundles::IsPacked());
    Debug::ClearCapture();
    std::vector<std::pair<std::string, std::shared_ptr<engine::AnyAsset>>> arrived;
    ASSERT_TRUE(mgr->LoadSceneWithAssets<engine::AnyAsset>(
        "Main", {"Sound/bgm_main", "Config/Notes"},
        [&](const std::string& path, std::shared_ptr<engine::AnyAsset> a) { arrived.emplace_back(path, a); },
        [&] {}, true));
    RunLoad();
    ASSERT_EQ(arrived.size(), 2u);
    // Assets are reported in the order requested, so the clip comes first although it is not in
    // the bundles.
    EXPECT_EQ(arrived[0].first, "Sound/bgm_main");
    ASSERT_TRUE(arrived[0].second);
    std::shared_ptr<engine::AudioClip> clip = arrived[0].second->As<engine::AudioClip>();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "bgm_main");
    EXPECT_GE(clip->length(), 20.0f) << "the music loop";
    ASSERT_TRUE(arrived[1].second) << "the rest still comes from the bundles";
    EXPECT_TRUE(arrived[1].second->As<engine::TextAsset>());
    EXPECT_FALSE(Debug::CaptureContains("bgm_main", engine::LogType::Warning));
    EXPECT_FALSE(Debug::CaptureContains("bgm_main", engine::LogType::Error));
    EXPECT_EQ(built, std::vector<std::string>{"Main"});
}

TEST_F(LoadSceneManager, ThreeAssetsShareTheBarWithTheScene) {
    Packed();
    std::vector<std::pair<std::string, bool>> arrived;
    // Starts below zero, so the check for a value above 0 fails if no progress was seen during the
    // first asset.
    float duringFirst = -1;
    std::vector<float> atScene;
    ASSERT_TRUE(mgr->LoadSceneWithAssets<engine::AnyAsset>(
        "Main", {"Big/Blob", "Config/Notes", "Config/Nothing"},
        [&](const std::string& path, std::shared_ptr<engine::AnyAsset> a) {
            arrived.emplace_back(path, a != nullptr);
        },
        [&] {}, true));
    std::vector<float> shown;
    // Samples by hand instead of using RunLoad(), because each value has to be matched with what
    // had arrived in that frame.
    for (int i = 0; i < 600 && mgr->curloadTask; ++i) {
        Frames(1);
        if (::UI_LoadScene* s = Screen()) {
            float p = s->loadProgressFill->fillAmount();
            shown.push_back(p);
            if (arrived.empty() && p > 0) duringFirst = std::max(duringFirst, p);
            // All assets are in but the scene is not built yet, so these samples belong to the
            // scene's own share.
            if (arrived.size() == 3 && built.empty()) atScene.push_back(p);
        }
    }
    EXPECT_GT(duringFirst, 0.0f);
    // Three assets and the scene make four units of 0.25, so the blob cannot carry the bar past
    // 0.25.
    EXPECT_LE(duringFirst, 0.25f);
    ASSERT_FALSE(atScene.empty());
    // Three finished assets give 0.75. The scene's unit covers the rest, and its loading half ends
    // at 0.75 + 0.125 = 0.875.
    EXPECT_GE(atScene.front(), 0.75f);
    EXPECT_TRUE(std::any_of(atScene.begin(), atScene.end(), [](float p) {
        return p >= 0.75f && p <= 0.875f;
    })) << "the scene's loading half";
    EXPECT_LE(*std::max_element(shown.begin(), shown.end()), 0.99f);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // The missing asset is reported with null in its turn; it still uses up its unit and does not
    // stop the scene.
    EXPECT_EQ(arrived, (std::vector<std::pair<std::string, bool>>{
                           {"Big/Blob", true}, {"Config/Notes", true}, {"Config/Nothing", false}}));
    EXPECT_EQ(built, std::vector<std::string>{"Main"});
}

TEST_F(LoadSceneManager, NoAssetsIsOneUnitAndNoAssetCall) {
    int assetCalls = 0, done = 0;
    ASSERT_TRUE(mgr->LoadSceneWithAssets<engine::TextAsset>(
        "Main", {}, [&](const std::string&, std::shared_ptr<engine::TextAsset>) { ++assetCalls; },
        [&] { ++done; }, false));
    // Read before any frame runs, so the count is already set when the call returns. The scene
    // alone makes it 1.
    EXPECT_EQ(mgr->curloadTask->loadTaskCount, 1.0f);
    RunLoad();
    EXPECT_EQ(assetCalls, 0);
    EXPECT_EQ(done, 1);
    Frames(1);
    EXPECT_TRUE(Screen()) << "without disposeOnFinish the screen stays";
}

TEST_F(LoadSceneManager, BusyLoadsRefuseOrReplace) {
    std::vector<std::string> calls;
    // The asset callback may be null; the load then just reports its end.
    ASSERT_TRUE(mgr->LoadSceneWithAssets<engine::TextAsset>("Main", {"Config/Notes"}, nullptr,
                                                            [&] { calls.push_back("first"); }));
    auto task = mgr->curloadTask;
    EXPECT_FALSE(mgr->LoadSceneWithAssets<engine::TextAsset>("StartScene", {}, nullptr,
                                                             [&] { calls.push_back("refused"); }));
    // Still the same task object, so the refused call left the running load untouched.
    EXPECT_EQ(mgr->curloadTask, task);

    // Unlike LoadSceneWithAssets, LoadScene takes over from a running load. The first load's
    // callback is never called and its scene is not built.
    mgr->LoadScene("StartScene", [&] { calls.push_back("replacing"); });
    RunLoad();
    EXPECT_EQ(calls, std::vector<std::string>{"replacing"});
    EXPECT_EQ(built, std::vector<std::string>{"StartScene"});
}

TEST_F(LoadSceneManager, CancelStopsARunningLoadAndIdleDoesNothing) {
    mgr->CancelLoadScene();
    EXPECT_FALSE(mgr->curloadTask);
    int calls = 0;
    mgr->LoadScene("Main", [&] { ++calls; });
    // One frame lets the load get going, so the cancel hits a running load.
    Frames(1);
    mgr->CancelLoadScene();
    EXPECT_FALSE(mgr->curloadTask);
    // Thirty frames give any leftover work time to show itself; neither the callback nor the scene
    // may come.
    Frames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(built.empty());
}

TEST_F(LoadSceneManager, AnUnknownSceneToastsAndStillCallsBack) {
    int calls = 0;
    mgr->LoadScene("Nowhere", [&] { ++calls; });
    RunLoad();
    // The callback runs even though the scene failed, so it is no proof that the scene is there.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(built.empty());
    ASSERT_FALSE(::TipManager::Shown().empty());
    EXPECT_EQ(::TipManager::Shown().back().message, "Nowhere" + LocalizationHelper::GetWord("error"));
    EXPECT_FLOAT_EQ(::TipManager::Shown().back().duration, 2.5f);
    EXPECT_TRUE(Debug::CaptureContains("CustomLoadSceneAsync error: ", engine::LogType::Error));
}

TEST_F(LoadSceneManager, AThrowingCallbackIsLoggedAndTheManagerGoesIdle) {
    // The exception must not leave the task set, or later LoadSceneWithAssets calls would be
    // refused as busy.
    mgr->LoadScene("Main", [] { throw std::runtime_error("boom"); });
    RunLoad();
    EXPECT_FALSE(mgr->curloadTask);
    EXPECT_TRUE(
        Debug::CaptureContains("Async Load Scene Callback Error => \r\nboom", engine::LogType::Error));
    Frames(1);
    EXPECT_FALSE(Screen());
}

// ---------------------------------------------------------------- the loading screen

TEST_F(UI_LoadScene, TheLabelNeverReadsAHundred) {
    ::UI_LoadScene* screen = ::UIMgr::Instance()->OpenUI<::UI_LoadScene>();
    ASSERT_TRUE(screen);
    // The percentage is cut, not rounded, after limiting the value to 0 to 0.99: 0.999 and 1.0
    // both read 99, and -1 reads 0.
    const std::pair<float, const char*> cases[] = {
        {0, "0"}, {0.5f, "50"}, {0.999f, "99"}, {1.0f, "99"}, {-1, "0"}};
    for (auto [progress, percent] : cases) {
        screen->SetProgress(progress);
        EXPECT_EQ(screen->loadDesText->text(), LocalizationHelper::GetWord("加载中") + percent + " % ")
            << progress;
        EXPECT_LE(screen->loadProgressFill->fillAmount(), 0.99f);
    }
}

TEST_F(UI_LoadScene, EveryTipIsOneOfTheThirteen) {
    std::set<std::string> tips;
    for (int i = 1; i <= 13; ++i) tips.insert(LocalizationHelper::GetWord("Tips" + std::to_string(i)));
    // A set drops duplicates, so 13 entries also means that no two tips share a text.
    EXPECT_EQ(tips.size(), 13u) << "every tip has its text";
    std::set<std::string> seen;
    // A fixed seed makes the 300 draws repeatable; spread evenly that is about 23 for each of the
    // 13 tips.
    engine::Random::InitState(7);
    ::UI_LoadScene* screen = ::UIMgr::Instance()->OpenUI<::UI_LoadScene>();
    for (int i = 0; i < 300; ++i) {
        screen->OnView();
        seen.insert(screen->tips_txt->text());
    }
    EXPECT_EQ(seen, tips);
}

TEST_F(UI_LoadScene, ACachedExpeditionResultIsDisposedTheNextFrame) {
    ::UIMgr* ui = ::UIMgr::Instance();
    ui->OpenUI<::UI_LoadScene>();
    auto* win = engine::GameObject::Create("UI_ExpeditionWin", canvas())->AddComponent<UIBase>();
    win->Identity = "UI_ExpeditionWin";
    // Entered by hand under the key that matches its Identity, as if the result window had been
    // opened earlier and kept.
    ui->UICaches["UI_ExpeditionWin"] = win;
    Frames(1);
    EXPECT_FALSE(ui->ContainUI("UI_ExpeditionWin"));
}

TEST_F(UI_LoadScene, HalfWay) {
    ::UI_LoadScene* screen = ::UIMgr::Instance()->OpenUI<::UI_LoadScene>();
    ASSERT_TRUE(screen);
    Frames(10);
    screen->SetProgress(0.5f);
    // 0.5 has an exact float value, so a plain comparison is enough here.
    EXPECT_EQ(screen->loadProgressFill->fillAmount(), 0.5f);
    Shot("UI_LoadScene_half");
}

}  // namespace scenetest
