// The start-up's bundle steps against a test devserver that packs a small tree: the list, the
// catalogue update and the first-load bundles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "BuildPaths.h"

#include "boot/AssetsLoadConfig.h"
#include "boot/AssetsLoaderMgr.h"
#include "boot/AssetsManager.h"
#include "boot/LoadingSceneCtrl.h"
#include "boot/PreLoadAssetsMgr.h"
#include "core/LogMgr.h"
#include "core/TaskCoroutineManager.h"
#include "engine/assets/Bundles.h"
#include "engine/base/Debug.h"
#include "engine/core/TextAsset.h"
#include "engine/ui/UiSystem.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "support/BundleTree.h"
#include "support/DevServerFixture.h"

using engine::Debug;

namespace bundlelisttest {

// Runs the start-up routines on a real controller component, with the server and the engine
// looking at the same temporary tree. `ctrl` and `loader` are plain pointers: after a new runtime
// or a Reset they must be fetched again.
class LoadingSceneCtrl : public testsupport::DevServerFixture {
protected:
    void SetUp() override {
        // Written before the base set-up, so the pack list is in place when the server starts.
        // Only config is marked first, and it packs two folders, so effects come along with the
        // configuration files.
        tree.Write("cdn/game/BundlePack.json",
                   R"([{"name": "config", "first": true, "folders": ["Config", "Effect"]},
                       {"name": "prefabs", "first": false, "folders": ["Prefabs"]},
                       {"name": "art", "first": false, "folders": ["Sprites"]}])");
        tree.Write("Effect/Spark.json", R"({"name": "Spark", "components": {}})");
        DevServerFixture::SetUp();
        engine::RegisterUiComponents();
        // Goes before the next lines because it clears the CDN address and drops the loader
        // instance they set up.
        Reset();
        Fennick::AppCfg::CdnURL = CdnUrl("game");
        ctrl = engine::GameObject::Create("LoadingSceneCtrl")->AddComponent<::LoadingSceneCtrl>();
        loader = AssetsLoaderMgr::Instance();
        Debug::ClearCapture();
    }
    void TearDown() override {
        Reset();
        DevServerFixture::TearDown();
    }
    // Puts the singletons back to their initial state. A pointer taken from Instance() earlier
    // must not be used afterwards.
    static void Reset() {
        Fennick::AppCfg::CdnURL.clear();
        AssetsLoaderMgr::ResetForTests();
        AssetsLoadConfig::ResetForTests();
        Fennick::PreLoadAssetsMgr::ResetForTests();
        Fennick::TaskCoroutineManager::ResetForTests();
        Fennick::SdkMgr::ResetForTests();
        ::LoadingSceneCtrl::ResetForTests();
        Fennick::LogMgr::ResetForTests();
        ::AssetsManager::ResetForTests();
    }
    // The server sees only the cdn folder, while the runtime's asset root is the whole tree above
    // it.
    std::string AssetsDir() const override { return (tree.root() / "cdn").string(); }
    std::vector<std::string> ExtraArgs() const override { return {"--quiet"}; }
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o;
        o.assetsRoot = tree.root().string();
        o.profileDir = profile.str();
        return o;
    }
    // A failed ASSERT leaves only this helper, not the test, so the steps after it still run.
    void Run(engine::Routine routine) {
        engine::Coroutine c = ctrl->StartCoroutine(std::move(routine));
        ASSERT_TRUE(testsupport::PumpUntil([&] { return !c.IsRunning(); }));
    }
    // The start's bundle steps 2 to 5; the list from `listFolder` of the CDN (by default the
    // packed one), the catalogue and bundles from the packed folder.
    void Start(const std::string& listFolder = "game") {
        Fennick::AppCfg::CdnURL = CdnUrl(listFolder);
        // Only the list is read from listFolder; the address is switched back before the catalogue
        // is set up, so a test can pair its own list with real bundles.
        Run(ctrl->LoadABCompareInfo());
        Fennick::AppCfg::CdnURL = CdnUrl("game");
        Run(AssetsLoaderMgr::InitAssets());
        Run(AssetsLoaderMgr::UpdateBundle(LoadingBundleMethod::Fast, nullptr));
        // Comes last because it needs both earlier results: the list says which bundles to hold,
        // and the catalogue says where they are.
        Run(ctrl->PreloadBundles());
    }
    // A list of the test's own, in a CDN folder the server packs nothing for.
    void ServeList(const std::string& text) { tree.Write("cdn/plain/ABCompareInfo.conf", text); }

    testsupport::BundleTree tree;
    testsupport::TempDir profile;
    ::LoadingSceneCtrl* ctrl = nullptr;
    AssetsLoaderMgr* loader = nullptr;
};

TEST_F(LoadingSceneCtrl, TheFirstRowsBundlesAreHeldAfterTheStart) {
    Start();
    EXPECT_TRUE(ctrl->abCompareInfoOk);
    // The rows keep the order of the pack list, so index 0 is config and index 2 is art.
    ASSERT_EQ(loader->remoteABInfoDict.size(), 3u);
    EXPECT_TRUE(loader->remoteABInfoDict[0].second.First);
    EXPECT_FALSE(loader->remoteABInfoDict[2].second.First);
    EXPECT_TRUE(Debug::CaptureContains("PreloadBundles bundleNameList: config"));
    EXPECT_TRUE(Debug::CaptureContains("PreloadBundles respath: config"));
    EXPECT_TRUE(Fennick::PreLoadAssetsMgr::Instance()->GetBundle("config"));
    EXPECT_FALSE(Fennick::PreLoadAssetsMgr::Instance()->GetBundle("prefabs"));
    EXPECT_TRUE(ctrl->failedBundles.empty());
    EXPECT_TRUE(loader->LoadAssetSync<engine::TextAsset>("assets/bundles/config/notes"))
        << "read from the held bundle";
    // Of the three bundles listed, only config was fetched.
    EXPECT_EQ(engine::Bundles::DownloadCount(), 1);
}

TEST_F(LoadingSceneCtrl, ABattleEffectIsServedFromTheHeldBundle) {
    Start();
    // The effect is returned by the call itself with no frame in between, so its file must already
    // be in a held bundle.
    engine::GameObject* spark = ::AssetsManager::Instance()->ApplyEffect("Spark", 1);
    ASSERT_NE(spark, nullptr);
    // A prefix test: rfind from position 0 can match only at the start, so a suffix on the name is
    // allowed.
    EXPECT_EQ(spark->name().rfind("Spark", 0), 0u);
    EXPECT_FALSE(Debug::CaptureContains("LoadFromBundle", engine::LogType::Error));
}

// Every folder the game reads by address is packed: a folder left out is found nowhere once the
// game plays from bundles.
TEST(BundlePackManifest, NamesEveryFolderOfTheAssetTree) {
    namespace fs = std::filesystem;
    // The game's real asset tree, not the small one of the fixture.
    const fs::path root = TINDELS_SOURCE_ASSETS;
    std::ifstream in(root / "cdn/tolvex/onlinetindel/taptap/v1_0_11/BundlePack.json");
    // Parsing throws if the manifest is missing or malformed, which fails the test.
    const nlohmann::json manifest = nlohmann::json::parse(in);
    std::set<std::string> packed;
    for (const auto& row : manifest)
        for (const auto& folder : row.at("folders")) packed.insert(folder.get<std::string>());
    for (const auto& entry : fs::directory_iterator(root)) {
        // Looks at top-level folders only; loose files in the root are passed over.
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        if (name == "cdn" || name == "Settings") continue;
        // EXPECT rather than ASSERT, so one run names every folder that was left out.
        EXPECT_TRUE(packed.count(name)) << name << " is in no bundle";
    }
}

TEST_F(LoadingSceneCtrl, ANextStartAsksNoCatalogueUpdate) {
    Start();
    // The new runtime gets the same profile folder, so what the first start stored there is still
    // available.
    runtime = std::make_unique<engine::Runtime>(Options());
    Reset();
    Fennick::AppCfg::CdnURL = CdnUrl("game");
    // The earlier controller belonged to the old runtime, so a new one is needed to run the
    // routines.
    ctrl = engine::GameObject::Create("LoadingSceneCtrl")->AddComponent<::LoadingSceneCtrl>();
    loader = AssetsLoaderMgr::Instance();
    std::vector<float> got;
    Run(ctrl->LoadABCompareInfo());
    Run(AssetsLoaderMgr::InitAssets());
    Run(AssetsLoaderMgr::UpdateBundle(LoadingBundleMethod::Fast,
                                      [&](float p, const std::string&) { got.push_back(p); }));
    // With the catalogue already current, the callback hears a single -1 and no progress values.
    EXPECT_EQ(got, std::vector<float>{-1});
    Run(ctrl->PreloadBundles());
    // The first start counted one download; the new runtime counts from zero and stays there.
    EXPECT_EQ(engine::Bundles::DownloadCount(), 0) << "the kept bundle serves";
}

TEST_F(LoadingSceneCtrl, NoFirstRowEndsWithoutTheCache) {
    ServeList(R"([{"Name": "config", "Length": 1, "MD5": "x", "First": false}])");
    Start("plain");
    EXPECT_TRUE(Debug::CaptureContains("PreloadBundles bundleNameList: "));
    // With no row marked First nothing is requested, although config itself exists in the
    // catalogue.
    EXPECT_TRUE(Fennick::PreLoadAssetsMgr::Instance()->bundleDict.empty());
    EXPECT_FALSE(Debug::CaptureContains("PreloadBundles respath: "));
}

TEST_F(LoadingSceneCtrl, AMissingBundleAndARepeatedNameDoNotStopTheStart) {
    // Traced through: config is first read as not First, ghost is First, then the second config
    // row replaces the earlier one and turns First on. The bundles to hold are therefore ghost,
    // which has no location, and config, which loads. The made-up Length and MD5 values do not
    // keep config from loading.
    ServeList(R"([{"Name": "config", "Length": 1, "MD5": "a", "First": false},
                  {"Name": "ghost", "Length": 1, "MD5": "b", "First": true},
                  {"Name": "config", "Length": 2, "MD5": "c", "First": true}])");
    Start("plain");
    EXPECT_TRUE(ctrl->abCompareInfoOk);
    EXPECT_TRUE(Debug::CaptureContains("listed twice", engine::LogType::Warning));
    // Only ghost is recorded as failed; the routine still ran to its end, as Run checks.
    EXPECT_EQ(ctrl->failedBundles, std::vector<std::string>{"ghost"});
    EXPECT_TRUE(Debug::CaptureContains("resourceLocation==null bundleName: ghost", engine::LogType::Warning));
    EXPECT_TRUE(Fennick::PreLoadAssetsMgr::Instance()->GetBundle("config")) << "the later row is First";
}

TEST_F(LoadingSceneCtrl, AListThatCannotBeReadIsASeenFailure) {
    ServeList("not a list");
    Fennick::AppCfg::CdnURL = CdnUrl("plain");
    // The routine finishes even though the text is no list; the failure shows in the flag and the
    // log, not as a hang.
    Run(ctrl->LoadABCompareInfo());
    EXPECT_FALSE(ctrl->abCompareInfoOk);
    EXPECT_TRUE(
        Debug::CaptureContains("LoadABCompareInfo: the bundle list cannot be read", engine::LogType::Error));
    // The second kind of failure: a folder that does not exist, so there is no list to parse.
    Fennick::AppCfg::CdnURL = CdnUrl("nowhere");
    Run(ctrl->LoadABCompareInfo());
    EXPECT_FALSE(ctrl->abCompareInfoOk);
}

}  // namespace bundlelisttest
