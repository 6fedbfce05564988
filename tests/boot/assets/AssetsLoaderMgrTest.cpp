/*
 * Checks how the asset loader turns paths into addresses, chooses between built-in resources and
 * bundles, and answers its callers when an asset is slow, absent or of the wrong kind. The static
 * table jsonCfg steers that choice, so many tests replace it before they load. Tests of packed
 * data call StartPacked first, while those of catalogue updates use StartUpdating and NextRun to
 * act out successive starts of the game. Callbacks count their calls, because an answer must come
 * once, and at the right moment, even when there is nothing to give. Warnings and errors are read
 * back from the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "LoaderFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "support/DevServerFixture.h"

using engine::Debug;
using engine::LogType;
using engine::TextAsset;

// Suites are named after the class under test; the real classes are reached with "::".
namespace loadertest {

class AssetsLoaderMgr : public testsupport::LoaderTest {};
class AssetsLoadConfig : public testsupport::LoaderTest {
protected:
    // Puts a table in place directly, without reading a file. The first list holds the suffixes
    // loaded asynchronously, the second those served as built-in resources.
    static void Table(std::vector<std::string> ui, std::vector<std::string> res) {
        ::AssetsLoadConfig::jsonCfg = std::make_shared<JsonAssetsLoadConfig>(JsonAssetsLoadConfig{ui, res});
    }
};

TEST_F(AssetsLoaderMgr, GetLoadPathAddsTheRootOnceInAnyCase) {
    struct Case {
        const char* path;
        bool root;
        const char* address;
    };
    // Addresses come out in lower case, and the root is put in front unless the path already
    // begins with it in some mix of cases. An extension stays on. An empty path with the root
    // asked for gives the root alone, and without the root a path is just lowered.
    const Case cases[] = {
        {"Prefabs/UI/UI_Main", true, "assets/bundles/prefabs/ui/ui_main"},
        {"Assets/Bundles/NewConfig/X.json", true, "assets/bundles/newconfig/x.json"},
        {"ASSETS/BUNDLES/Sound/Coin", true, "assets/bundles/sound/coin"},
        {"Scenes/Main", false, "scenes/main"},
        {"", true, "assets/bundles/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(::AssetsLoaderMgr::GetLoadPath(c.path, c.root), c.address) << c.path;
}

TEST_F(AssetsLoadConfig, SuffixesDecideBuiltInAndAsyncAsOneTable) {
    struct Case {
        const char* path;
        bool isRes, isAsync;
    };
    const Case cases[] = {
        {"Prefabs/UI/UI_GameArchive", false, true},
        {"prefabs/ui/UI_GAMEARCHIVE", false, true},         // case ignored
        {"Prefabs/UI/UI_GameArchive/Panel", false, false},  // only contains it
        {"Prefabs/UI/UI_Message", true, false},
        {"prefabs/ui/ui_message", true, false},
        {"Prefabs/UI/UI_MessageBox", false, false},
        {"Sprites/Global/ui_coin", true, false},
    };
    // A path matches when it ends with an entry, ignoring case. Sprites/Global/ui_coin ends with
    // Global/UI_COIN and is built in, while UI_MessageBox merely contains UI_Message and is not.
    Table({"UI_GameArchive"}, {"UI_Message", "Global/UI_COIN"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(::AssetsLoadConfig::GetIsRes(c.path), c.isRes);
        EXPECT_EQ(::AssetsLoadConfig::GetIsAsync(c.path, AssetsFromType::UI), c.isAsync);
    }
    ::AssetsLoadConfig::ResetForTests();
    // Without a table the answers do not depend on the path: everything counts as built in and
    // nothing as asynchronous.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("no table: ") + c.path);
        EXPECT_TRUE(::AssetsLoadConfig::GetIsRes(c.path));
        EXPECT_FALSE(::AssetsLoadConfig::GetIsAsync(c.path));
    }
}

TEST_F(AssetsLoadConfig, LoadJsonCfgReplacesTheTableOrReportsItMissing) {
    std::vector<bool> answers;
    ::AssetsLoadConfig::LoadJsonCfg([&](bool ok) { answers.push_back(ok); });
    Frames(2);
    ASSERT_EQ(answers, std::vector<bool>{true});
    ASSERT_TRUE(::AssetsLoadConfig::jsonCfg);
    // Holds the table object itself, so the check after the failed load can tell that the very
    // same one is still in place and not an equal copy.
    auto loaded = ::AssetsLoadConfig::jsonCfg;
    EXPECT_EQ(loaded->uiPathList, std::vector<std::string>{"UI_Probe"});

    std::filesystem::remove(tree.root() / "NewConfig/AssetLoad/AssetLoadCfg.json");
    // A new runtime is started after the file is deleted, so the second load has to look for it
    // again.
    runtime = std::make_unique<engine::Runtime>(Options());
    ::AssetsLoadConfig::LoadJsonCfg([&](bool ok) { answers.push_back(ok); });
    Frames(2);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(::AssetsLoadConfig::jsonCfg, loaded) << "a missing table keeps the one read before";
    EXPECT_TRUE(Debug::CaptureContains("AssetLoadCfg.json", LogType::Error));
}

// The keys are case-sensitive names, as zizuzevur shows against its file name. A missing key makes
// at() throw and fails the test, and the number has to be changed along with the table.
TEST_F(AssetsLoadConfig, TheSceneTableHoldsTwentyFiveScenes) {
    const auto& scenes = ::AssetsLoadConfig::Instance()->scenePathDict;
    EXPECT_EQ(scenes.size(), 25u);
    EXPECT_EQ(scenes.at("Main"), "Assets/Scenes/Main.scene");
    EXPECT_EQ(scenes.at("Scene_ocean_river"), "Assets/Scenes/BattleMap/Scene_ocean_river.scene");
    EXPECT_EQ(scenes.at("zizuzevur"), "Assets/Scenes/ZizUzevur.scene");
}

TEST_F(AssetsLoaderMgr, AnEmptyAddressCallsBackAtOnceWithNothing) {
    int calls = 0;
    loader->LoadAssetAsync<TextAsset>("", [&](std::shared_ptr<TextAsset> t) {
        ++calls;
        EXPECT_FALSE(t);
    });
    // No frame has run since the call, so the callback must have been made from inside
    // LoadAssetAsync.
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetsLoaderMgr, ChecksWarnAndGiveNothingForAddressesTheCatalogueLacks) {
    StartPacked();
    ::AssetsLoadConfig::jsonCfg = std::make_shared<JsonAssetsLoadConfig>();
    EXPECT_FALSE(loader->LoadAssetFromResources<TextAsset>("Config/Nothing", true));
    EXPECT_TRUE(Debug::CaptureContains(
        "LoadAssetFromResources 没有该资源 path :assets/bundles/config/nothing", LogType::Warning));

    int calls = 0;
    // The callback adds 10 for an asset and 1 for null, so a total of 1 means exactly one call
    // with nothing in it.
    loader->LoadAssetAsyncFromResources<TextAsset>(
        "Config/Nothing", [&](std::shared_ptr<TextAsset> t) { calls += t ? 10 : 1; }, true);
    EXPECT_EQ(calls, 1) << "called back at once";
    EXPECT_FALSE(loader->GetAssetAsyncHandleFromResources<TextAsset>("Config/Nothing", true).IsValid());
    EXPECT_TRUE(Debug::CaptureContains(
        "GetAssetAsyncHandleFromResources 没有该资源 path :assets/bundles/config/nothing", LogType::Warning));
    // A template is not a table: located by kind.
    EXPECT_FALSE(loader->Locate<engine::GameObject>("assets/bundles/config/table"));
    EXPECT_TRUE(loader->Locate<TextAsset>("assets/bundles/config/table"));
}

// Screens ask for pictures the data does not hold yet: they get the labelled placeholder, and the
// bundle read's error is kept for assets that should be there.
TEST_F(AssetsLoaderMgr, APictureTheBundlesLackIsItsPlaceholderWithoutAnError) {
    StartPacked();
    Hold({"art"});
    ::AssetsLoadConfig::jsonCfg = std::make_shared<JsonAssetsLoadConfig>();
    std::shared_ptr<engine::Sprite> held = loader->LoadSpriteOrPlaceholder("Sprites/Icon");
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->hasPicture());
    // No bundle holds this picture. The caller still gets a sprite, named after the last part of
    // the path, and hasPicture tells it from a real one.
    std::shared_ptr<engine::Sprite> missing = loader->LoadSpriteOrPlaceholder("Sprites/Card/frame_r");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->hasPicture());
    EXPECT_EQ(missing->name(), "frame_r");
    // Counted before the plain load below, which does log an error for the same address.
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);
    // The plain load still reports the address as missing.
    EXPECT_FALSE(loader->LoadAssetFromResources<engine::Sprite>("Sprites/Card/frame_r"));
    EXPECT_TRUE(Debug::CaptureContains("LoadFromBundle locationList.Count!=1 address: ", LogType::Error));
}

TEST_F(AssetsLoaderMgr, BuiltInResourcesComeFirstOnlyWhereTheTableSays) {
    StartPacked();
    Hold({"config"});
    // The built-in tree changes after packing: a read from it is told apart from a bundle read.
    tree.Write("Config/Notes.txt", "built in");
    auto read = [&] {
        return std::string(loader->LoadAssetFromResources<TextAsset>("Config/Notes")->text());
    };
    EXPECT_EQ(read(), "built in") << "no table yet: every path is tried as a built-in resource first";
    ::AssetsLoadConfig::jsonCfg =
        std::make_shared<JsonAssetsLoadConfig>(JsonAssetsLoadConfig{{}, {"UI_Message"}});
    // The table now exists and does not name this path, so the text comes from the bundle.
    EXPECT_EQ(read(), "first line\nsecond line\n");
    ::AssetsLoadConfig::jsonCfg = std::make_shared<JsonAssetsLoadConfig>(JsonAssetsLoadConfig{{}, {"notes"}});
    // The first read already went through the built-in resources. Clearing the cache makes this
    // read go to the tree again and not to a copy kept from then.
    engine::Resources::ClearCache();
    EXPECT_EQ(read(), "built in");
}

TEST_F(AssetsLoaderMgr, AsyncLoadsByPathAndByHandle) {
    StartPacked();
    std::shared_ptr<engine::GameObject> probe;
    loader->LoadAssetAsyncFromResources<engine::GameObject>(
        "Prefabs/UI/UI_Probe", [&](std::shared_ptr<engine::GameObject> g) { probe = g; });
    // The handle knows its full address at once, before the load has finished.
    AssetOperationHandle h = loader->GetAssetAsyncHandleFromResources<engine::Sprite>("Sprites/Icon");
    EXPECT_EQ(h.address(), "assets/bundles/sprites/icon");
    Wait(h);
    Frames(2);
    EXPECT_TRUE(probe);
    EXPECT_TRUE(h.GetAssetObject<engine::Sprite>());
    // The capture is emptied so that the error found below can only come from asking the handle
    // for the wrong kind.
    Debug::ClearCapture();
    EXPECT_FALSE(h.GetAssetObject<TextAsset>());
    EXPECT_TRUE(Debug::CaptureContains("GetAssetObject 错误: ", LogType::Error));
}

TEST_F(AssetsLoaderMgr, ATextureThatCannotBeDownloadedGivesNothing) {
    int calls = 0;
    loader->LoadTexture2D("http://127.0.0.1:9/none.png", [&](std::shared_ptr<engine::Texture2D> t) {
        ++calls;
        EXPECT_FALSE(t);
    });
    // A download takes no fixed number of frames, so the test runs until the callback has come. A
    // failure is answered once, with null.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return calls == 1; }));
    EXPECT_TRUE(Debug::CaptureContains("LoadTexture2D error : http://127.0.0.1:9/none.png", LogType::Error));
}

// ---------------------------------------------------------------- clips

namespace {

// Clips whose data never finishes loading, or that fail to read.
class AssetsLoaderMgrClips : public testsupport::LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        // Replaces the reader for .wav files by one that ignores the bytes and leaves each clip in
        // the Loading state, so a wait for its data can end only by running out of time.
        engine::Resources::RegisterKind<engine::AudioClip>(
            {".wav"},
            [](std::string, const std::string& file) {
                auto clip =
                    std::make_shared<engine::AudioClip>(std::filesystem::path(file).stem().string(), 1.0f);
                clip->loadState(engine::AudioDataLoadState::Loading);
                return clip;
            },
            {"audio"});
    }
    // The audio library's own reader again.
    void TearDown() override {
        // The registration is not tied to this fixture's life, so the decoding reader is put back
        // for the tests that follow, before the base fixture is torn down.
        engine::Resources::RegisterKind<engine::AudioClip>(
            {".ogg", ".wav", ".mp3"},
            [](std::string bytes, const std::string& file) {
                return engine::AudioSystem::Current().Decode(std::filesystem::path(file).stem().string(),
                                                             bytes, file);
            },
            {"audio"});
        LoaderTest::TearDown();
    }
};

}  // namespace

TEST_F(AssetsLoaderMgrClips, AClipStillLoadingIsHandedOverAfterFiveSecondsOfGameTime) {
    std::shared_ptr<engine::AudioClip> got;
    int calls = 0;
    loader->LoadAudioClipAsync(::AssetsLoaderMgr::GetLoadPath("Sound/click"),
                               [&](std::shared_ptr<engine::AudioClip> c) {
                                   got = c;
                                   ++calls;
                               });
    // The limit is 5 s: nothing has come at 4.8 s, and at 5.2 s the clip is handed over even
    // though it still reports Loading.
    Seconds(4.8);
    EXPECT_EQ(calls, 0);
    Seconds(0.4);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->loadState(), engine::AudioDataLoadState::Loading);
}

TEST_F(AssetsLoaderMgrClips, GameTimeStandingStillNeverEndsTheWait) {
    int calls = 0;
    loader->LoadAudioClipAsync(::AssetsLoaderMgr::GetLoadPath("Sound/click"),
                               [&](std::shared_ptr<engine::AudioClip>) { ++calls; });
    // Two frames let the wait begin before time is stopped. The 30 s that follow add no game time,
    // so after the restart nearly the whole 5 s still has to pass.
    Frames(2);
    engine::Time::timeScale(0);
    Seconds(30);
    EXPECT_EQ(calls, 0);
    engine::Time::timeScale(1);
    Seconds(5.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetsLoaderMgr, AClipThatFailsReachesTheCallerAsNothing) {
    int calls = 0;
    // Starts out as a real clip, so a null afterwards proves that the callback was given null and
    // not that the variable was left alone.
    std::shared_ptr<engine::AudioClip> got = std::make_shared<engine::AudioClip>("sentinel", 0.0f);
    loader->LoadAudioClipAsync(::AssetsLoaderMgr::GetLoadPath("Sound/missing"),
                               [&](std::shared_ptr<engine::AudioClip> c) {
                                   got = c;
                                   ++calls;
                               });
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got);

    // A failed clip must not spoil the next request: the same loader goes on to deliver one that
    // exists.
    loader->LoadAudioClipAsync(::AssetsLoaderMgr::GetLoadPath("Sound/click"),
                               [&](std::shared_ptr<engine::AudioClip> c) {
                                   got = c;
                                   ++calls;
                               });
    Frames(3);
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->name(), "click");
}

// ---------------------------------------------------------------- the bundle side

using Updates = std::vector<std::pair<float, std::string>>;

// The first value of an update tells its outcome: 1 after a catalogue was updated, -1 when none
// was needed, and 0 in the next test when the check failed.
TEST_F(AssetsLoaderMgr, AFirstStartUpdatesTheCatalogueAndALaterOneAsksNoUpdate) {
    EXPECT_EQ(StartUpdating(), (Updates{{1.0f, ""}}));
    EXPECT_TRUE(Debug::CaptureContains("finish check for catalog"));
    EXPECT_TRUE(Debug::CaptureContains("update list 1==main"));
    EXPECT_TRUE(LoadBundle("config"));

    // Without the catalogue on the base, an update request would fail: none is made.
    std::filesystem::remove(tree.out() / "catalog_main.json");
    NextRun();
    EXPECT_EQ(StartUpdating(), (Updates{{-1.0f, ""}}));
    EXPECT_TRUE(Debug::CaptureContains("no update list"));
    EXPECT_TRUE(Debug::CaptureContains("no bundle update"));
    EXPECT_TRUE(LoadBundle("config")) << "the kept catalogue and bundle serve";
}

TEST_F(AssetsLoaderMgr, AChangedCatalogueIsTakenAndAFailedCheckIsReported) {
    StartUpdating();
    // Packing again with one more file changes the catalogue, so the next start has something to
    // fetch. Finding the new text by its address shows that the new catalogue is in use.
    tree.Write("Config/Later.txt", "added");
    ASSERT_TRUE(tree.Pack().ok());
    NextRun();
    EXPECT_EQ(StartUpdating(), (Updates{{1.0f, ""}}));
    EXPECT_TRUE(loader->Locate<engine::TextAsset>("assets/bundles/config/later"));

    // Without the hash file the check cannot be made. The caller still gets one answer, with 0 as
    // its first value.
    std::filesystem::remove(tree.out() / "catalog_main.hash");
    NextRun();
    Updates got = StartUpdating();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 0.0f);
    EXPECT_TRUE(Debug::CaptureContains("loadingList is 空"));
}

TEST_F(AssetsLoaderMgr, BundleLocationsAreRecomputedAfterAReset) {
    StartUpdating();
    EXPECT_TRUE(LoadBundle("config"));
    // The extra bundle is packed after the locations were first worked out. Updating the catalogue
    // alone does not make it loadable; the loader has to be reset as well.
    auto bundles = testsupport::BundleTree::DefaultBundles();
    bundles.push_back({"extra", {"NewConfig"}});
    ASSERT_TRUE(tree.Pack(bundles).ok());
    RunRoutine(::AssetsLoaderMgr::UpdateBundle(LoadingBundleMethod::Fast, nullptr));

    EXPECT_FALSE(LoadBundle("extra")) << "the locations of the first bundle load stand until a reset";
    EXPECT_TRUE(Debug::CaptureContains("resourceLocation==null bundleName: extra", LogType::Warning));
    // This row is there to show that Reset empties the list of remote bundles along with the
    // locations.
    loader->AddABInfo({"config", 1, "x", true});
    loader->Reset();
    EXPECT_TRUE(loader->remoteABInfoDict.empty());
    EXPECT_TRUE(LoadBundle("extra"));
}

TEST_F(AssetsLoaderMgr, ABatchOfBundlesByName) {
    StartUpdating();
    std::vector<std::string> arrived;
    bool complete = false;
    // The first callback comes once for the whole batch and reports its status; the second is
    // called for each bundle, and a null one would be noted as none.
    loader->LoadAssetBundleListAsync(
        {"config", "art"},
        [&](AssetOperationHandle& h) { complete = h.Status() == engine::AsyncOperationStatus::Succeeded; },
        [&](std::shared_ptr<engine::AssetBundle> b) { arrived.push_back(b ? b->name() : "none"); });
    // Ends as soon as the batch is complete, with a cap of 600 frames so that a batch that does
    // not finish fails instead of hanging.
    for (int i = 0; i < 600 && !complete; ++i) Frames(1);
    EXPECT_TRUE(complete);
    ASSERT_EQ(arrived.size(), 2u);
    // The bundles may arrive in either order, so the names are sorted before they are compared.
    std::sort(arrived.begin(), arrived.end());
    EXPECT_EQ(arrived, (std::vector<std::string>{tree.KeyOf("art"), tree.KeyOf("config")}));
}

TEST_F(AssetsLoaderMgr, GetBundleNameKeepsEverythingBeforeTheLastUnderscore) {
    // The cut is made at the last underscore, so a_b_c_9f3e.bundle keeps a_b_c. A key without an
    // underscore is returned whole, and one that begins with its sole underscore gives an empty
    // name.
    const std::pair<const char*, const char*> cases[] = {
        {"a_b_c_9f3e.bundle", "a_b_c"}, {"config_1a2b.bundle", "config"}, {"plain", "plain"}, {"_x", ""}};
    for (auto [key, name] : cases) EXPECT_EQ(::AssetsLoaderMgr::GetBundleName(key), name) << key;
}

TEST_F(AssetsLoaderMgr, ARepeatedNameInTheListKeepsTheLaterRow) {
    loader->AddABInfo({"config", 10, "a", true});
    loader->AddABInfo({"art", 20, "b", false});
    loader->AddABInfo({"config", 30, "c", false});
    ASSERT_EQ(loader->remoteABInfoDict.size(), 2u);
    // The later row replaces the earlier one in place: config stays first in the list but now
    // carries length 30 and a false First flag.
    EXPECT_EQ(loader->remoteABInfoDict[0].first, "config");
    EXPECT_EQ(loader->remoteABInfoDict[0].second.Length, 30);
    EXPECT_FALSE(loader->remoteABInfoDict[0].second.First);
    EXPECT_TRUE(Debug::CaptureContains("listed twice", LogType::Warning));
}

}  // namespace loadertest

namespace {

// Packed from a folder base whose bundles lack the build's generated clips.
class AssetsLoaderMgrGenerated : public testsupport::LoaderTest {
protected:
    // Runtimes started from these options look for generated files in a temporary folder that
    // belongs to the fixture.
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o = LoaderTest::Options();
        o.generatedRoot = generated.str();
        return o;
    }
    testsupport::TempDir generated;
};

}  // namespace

// The game asks by the name it knows ("….mp3" for the Cogmarch set); the clip no bundle holds is
// read from the generated root on the next frame, and one that is nowhere answers nothing.
TEST_F(AssetsLoaderMgrGenerated, AClipNoBundleHoldsIsReadFromTheGeneratedRoot) {
    std::filesystem::create_directories(generated.path() / "Sound/Cogmarch/SE");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the data is packed and any clip is asked for.
    std::ofstream(generated.path() / "Sound/Cogmarch/SE/Get.wav", std::ios::binary)
        << testsupport::SilentWav(0.3);
    StartPacked();
    // The data must really be packed; otherwise the case of a clip that the bundles lack would not
    // arise.
    ASSERT_TRUE(engine::Bundles::IsPacked());
    // The first two rows find the same Get.wav, once by a name with another extension and once in
    // lower case with none. The last one exists nowhere.
    const struct {
        const char* asked;
        float length;  ///< 0: none
    } cases[] = {{"Sound/Cogmarch/SE/Get.mp3", 0.3f},
                 {"Sound/Cogmarch/SE/get", 0.3f},
                 {"Sound/Cogmarch/SE/Lost.mp3", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        std::shared_ptr<engine::AudioClip> got;
        int calls = 0;
        Debug::SetEcho(false);
        loader->LoadAudioClipAsync(::AssetsLoaderMgr::GetLoadPath(c.asked),
                                   [&](std::shared_ptr<engine::AudioClip> clip) {
                                       got = clip;
                                       ++calls;
                                   });
        EXPECT_EQ(calls, 0) << "answered before the next frame";
        Frames(3);
        // Echo is turned back on before the assertions, because a failing ASSERT leaves the test
        // at once and would otherwise leave it off.
        Debug::SetEcho(true);
        ASSERT_EQ(calls, 1);
        if (c.length == 0) {
            EXPECT_FALSE(got);
            continue;
        }
        ASSERT_TRUE(got);
        // The clip carries the spelling of the file, even when it was asked for as get.
        EXPECT_EQ(got->name(), "Get");
        EXPECT_NEAR(got->length(), c.length, 1e-3);
    }
}
