/*
 * Drives the loader's preload lists and the cache behind them, on a packed tree with a real
 * catalogue. A test starts a list or a single task, pumps frames until the callbacks have fired,
 * then checks what they recorded, what the cache's dictionaries hold and which lines were logged.
 * Much depends on whether a callback comes inside the call or on a later frame, so the places
 * where frames run are part of each check. The log capture is shared by the whole test and has to
 * be cleared before a search that an earlier line could satisfy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "LoaderFixture.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/TextAsset.h"

using engine::Debug;
using engine::LogType;
using engine::TextAsset;
using Fennick::LoadingState;

// Suites are named after the class under test; the real classes are reached with "::".
namespace preloadtest {

namespace fs = std::filesystem;

constexpr const char* kNotes = "assets/bundles/config/notes";
constexpr const char* kTable = "assets/bundles/config/table";
constexpr const char* kBlob = "assets/bundles/big/blob";

// Each test begins with the catalogue loaded but no bundle held in the cache, so the test itself
// decides what a synchronous read can find.
class PreLoadAssetsMgr : public testsupport::LoaderTest {
protected:
    void SetUp() override {
        // The base comes first: StartPacked waits on operations and needs the runtime it creates.
        LoaderTest::SetUp();
        StartPacked();
        Debug::ClearCapture();
    }
    // What one list reported. The callbacks keep a reference to it, so it must outlive the load it
    // records.
    struct ListRun {
        std::vector<std::pair<int, std::string>> once;
        std::vector<std::vector<std::string>> completions;  ///< the failed items of each completion
    };
    // Runs no frame itself, so whatever stands in `run` on return was reported inside the call.
    void Preload(ListRun& run, const std::vector<std::string>& list) {
        loader->PreLoadAssetList<TextAsset>(
            list, [&run](const std::vector<std::string>& failed) { run.completions.push_back(failed); },
            [&run](int n, const std::string& a) { run.once.emplace_back(n, a); });
    }
    void PreloadBundles(ListRun& run, const std::vector<std::string>& names) {
        loader->PreLoadAssetBundleList(
            names, [&run](const std::vector<std::string>& failed) { run.completions.push_back(failed); },
            [&run](int n, const std::string& a) { run.once.emplace_back(n, a); });
    }
    // Tests the condition before the first frame and gives up silently after maxFrames, so the
    // caller has to assert the outcome afterwards.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
    }
};

// A captured line holding both texts (the game's log joins its values with ", ").
bool Logged(std::string_view what, std::string_view value) {
    for (const auto& e : Debug::Captured())
        if (e.message.find(what) != std::string::npos && e.message.find(value) != std::string::npos)
            return true;
    return false;
}

std::string ReadAll(const fs::path& p) {
    // Binary mode keeps the bytes exact, since a bundle read here is written back later. A file
    // that cannot be opened gives an empty string.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    return std::move(buf).str();
}

TEST_F(PreLoadAssetsMgr, AListAlreadyLoadedCompletesInsideTheCallCountingFromOne) {
    ListRun first;
    Preload(first, {kNotes, kTable});
    EXPECT_TRUE(first.completions.empty()) << "loads complete on later frames";
    RunUntil([&] { return !first.completions.empty(); });
    ASSERT_EQ(first.completions.size(), 1u);
    EXPECT_TRUE(first.completions[0].empty());

    ListRun again;
    Preload(again, {kNotes, kTable});
    // No frame has run since the call, so both items were answered from entries already in the
    // cache. The number is a running count: 1 after the first item, 2 after the second.
    EXPECT_EQ(again.once, (std::vector<std::pair<int, std::string>>{{1, kNotes}, {2, kTable}}));
    EXPECT_EQ(again.completions.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<TextAsset>(
                  cache->GetPreLoadAssets(kNotes, ::AssetsLoaderMgr::TypeOf<TextAsset>()))
                  ->text(),
              "first line\nsecond line\n");
}

TEST_F(PreLoadAssetsMgr, BundleListsCountFromZeroAndEmptyListsDiffer) {
    ListRun bundles;
    PreloadBundles(bundles, {"config", "prefabs"});
    RunUntil([&] { return !bundles.completions.empty(); });
    ASSERT_EQ(bundles.once.size(), 2u);
    // Unlike the asset list, the bundle list hands out positions: two bundles give 0 and 1, where
    // assets would give 1 and 2.
    EXPECT_EQ(bundles.once[0].first, 0);
    EXPECT_EQ(bundles.once[1].first, 1);
    EXPECT_TRUE(cache->GetBundle("config"));
    EXPECT_TRUE(cache->GetBundle("prefabs"));

    ListRun held;
    PreloadBundles(held, {"config"});
    EXPECT_EQ(held.once, (std::vector<std::pair<int, std::string>>{{0, "config"}}))
        << "held: counted in the call";

    // Neither call is followed by a frame. The empty asset list completes at once, but the empty
    // bundle list reports nothing, so code waiting for its completion, as Hold does, would wait in
    // vain.
    ListRun emptyBundles, emptyAssets;
    PreloadBundles(emptyBundles, {});
    Preload(emptyAssets, {});
    EXPECT_TRUE(emptyBundles.completions.empty());
    EXPECT_EQ(emptyAssets.completions.size(), 1u);
}

TEST_F(PreLoadAssetsMgr, ABundleWithoutALocationCountsAsFailed) {
    ListRun run;
    PreloadBundles(run, {"config", "nowhere"});
    RunUntil([&] { return !run.completions.empty(); });
    ASSERT_EQ(run.completions.size(), 1u);
    // One bad name does not spoil the list: it still completes once, naming only the bundle that
    // failed.
    EXPECT_EQ(run.completions[0], std::vector<std::string>{"nowhere"});
    EXPECT_TRUE(Debug::CaptureContains("resourceLocation==null bundleName: nowhere", LogType::Warning));
}

TEST_F(PreLoadAssetsMgr, OneAddressTwiceIsOneLoadWithTwoListeners) {
    ListRun run;
    Preload(run, {kNotes, kNotes});
    // The entry exists as soon as the request is made, before any frame has run.
    auto entry = cache->GetAsset(kNotes);
    ASSERT_TRUE(entry);
    // Copied before the load ends, so the comparison below would notice a handle replaced on the
    // way.
    AssetOperationHandle handle = entry->handle;
    RunUntil([&] { return !run.completions.empty(); });
    EXPECT_EQ(cache->assetDict.size(), 1u);
    EXPECT_EQ(cache->GetAsset(kNotes)->handle, handle) << "the second request joined the first load";
    // Each mention of the address counts as an item, so the list reaches its two and completes
    // once.
    EXPECT_EQ(run.once.size(), 2u);
    EXPECT_EQ(run.completions.size(), 1u);
}

TEST_F(PreLoadAssetsMgr, ASecondRequestSixSecondsLaterTimesTheEntryOut) {
    auto type = ::AssetsLoaderMgr::TypeOf<TextAsset>();
    int finished = 0;
    cache->StartTask(cache->GetAssetObjTask(kBlob, type, nullptr, [&] { ++finished; }));
    auto entry = cache->GetAsset(kBlob);
    ASSERT_EQ(entry->state, LoadingState::Loading);

    // Moving the creation time back stands in for waiting. The entry now looks 5 s old, and the
    // next step makes it 6 s; the time-out is noticed only when another request arrives.
    entry->creatTimeS -= 5;
    cache->StartTask(cache->GetAssetObjTask(kBlob, type, nullptr, [&] { ++finished; }));
    EXPECT_EQ(entry->state, LoadingState::Loading) << "5 s elapsed is not yet a time-out";

    entry->creatTimeS -= 1;
    cache->StartTask(cache->GetAssetObjTask(kBlob, type, nullptr, [&] { ++finished; }));
    // Loaded here means only that the entry stopped waiting. The handle has no asset yet, which is
    // why the read below returns null and logs an error.
    EXPECT_EQ(entry->state, LoadingState::Loaded);
    EXPECT_TRUE(Debug::CaptureContains("handTask res fail OutTime" + std::string(kBlob), LogType::Error));
    EXPECT_FALSE(cache->GetPreLoadAssets(kBlob, type));
    EXPECT_TRUE(
        Debug::CaptureContains("LoadGameObjSync assetGameObject.handle.AssetObject==null:", LogType::Error));

    // One listener per request, three in all, including the request that timed the entry out.
    RunUntil([&] { return finished == 3; });
    EXPECT_EQ(finished, 3) << "the running load still answers every listener";
    EXPECT_TRUE(cache->GetPreLoadAssets(kBlob, type));
}

TEST_F(PreLoadAssetsMgr, AFailedLoadThenASuccessAnswersBothRequests) {
    // The catalogue still lists the bundle after its file is gone, so the address resolves and it
    // is the load itself that fails.
    fs::path file = tree.out() / "bundles" / tree.KeyOf("config");
    std::string bytes = ReadAll(file);
    fs::remove(file);

    ListRun first;
    int loadsHeard = 0;
    auto type = ::AssetsLoaderMgr::TypeOf<TextAsset>();
    Preload(first, {kTable});
    cache->StartTask(cache->GetAssetObjTask(
        kTable, type, [&](std::shared_ptr<void> a) { loadsHeard += a ? 1 : 0; }, nullptr));
    RunUntil([&] { return !first.completions.empty(); });
    ASSERT_EQ(first.completions.size(), 1u);
    EXPECT_EQ(first.completions[0], std::vector<std::string>{kTable}) << "the failure is counted and named";
    // Back to None rather than Loaded, so a later request can start a new load.
    EXPECT_EQ(cache->GetAsset(kTable)->state, LoadingState::None);
    EXPECT_TRUE(Debug::CaptureContains("resourcemgr handTask 222 " + std::string(kTable), LogType::Error));
    // The listener counts only non-null assets, so 0 means that no asset arrived, not that the
    // listener was never called.
    EXPECT_EQ(loadsHeard, 0);

    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next request reads it.
    std::ofstream(file, std::ios::binary) << bytes;
    ListRun second;
    cache->StartTask(cache->GetAssetObjTask(
        kTable, type, [&](std::shared_ptr<void> a) { loadsHeard += a ? 1 : 0; }, nullptr));
    Preload(second, {kTable});
    RunUntil([&] { return !second.completions.empty(); });
    // The first request's load listener survived the failure and hears the later success: one from
    // then plus one from now makes 2. List callbacks do not carry over in this way.
    EXPECT_EQ(loadsHeard, 2) << "the load listeners of both requests";
    EXPECT_EQ(first.completions.size(), 1u) << "the first list is not counted again";
    ASSERT_EQ(second.completions.size(), 1u);
    EXPECT_TRUE(second.completions[0].empty());
}

TEST_F(PreLoadAssetsMgr, SynchronousReadsComeOnlyFromEntriesAndHeldBundles) {
    auto type = ::AssetsLoaderMgr::TypeOf<TextAsset>();
    EXPECT_FALSE(loader->LoadAssetSync<TextAsset>(kNotes));
    EXPECT_TRUE(Debug::CaptureContains("LoadFromBundle Dependenciesbundle null : ", LogType::Error));
    Hold({"config"});
    auto a = loader->LoadAssetSync<TextAsset>(kNotes);
    // The full path with its extension and capitals leads to the same asset as the short
    // lower-case address.
    auto b = loader->LoadAssetSync<TextAsset>("Assets/Bundles/Config/Notes.txt");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b) << "not cached: each read decodes again";

    Debug::ClearCapture();
    EXPECT_FALSE(cache->GetPreLoadAssets("assets/bundles/config/nothing", type));
    // An unknown address has no location at all, and the read insists on exactly one.
    EXPECT_TRUE(Debug::CaptureContains("LoadFromBundle locationList.Count!=1 address: ", LogType::Error));

    loader->ClearAll();
    EXPECT_TRUE(Debug::CaptureContains("resmgr ClearAll"));
    EXPECT_TRUE(cache->bundleDict.empty());
    // The same error was provoked at the start of the test; clearing makes sure the match below
    // comes from this read.
    Debug::ClearCapture();
    EXPECT_FALSE(loader->LoadAssetSync<TextAsset>(kNotes));
    EXPECT_TRUE(Logged("LoadFromBundle Dependenciesbundle null : ", "config"));
}

TEST_F(PreLoadAssetsMgr, DevTestVisitsEveryDependencyAndLogsEachMissingBundle) {
    // The notes live in config; list prefabs and art after it as further dependencies.
    fs::path catalogue = tree.out() / "catalog_main.json";
    auto json = nlohmann::json::parse(ReadAll(catalogue));
    for (auto& loc : json["locations"])
        if (loc["internalId"] == "Config/Notes.txt")
            loc["dependencies"] = {tree.KeyOf("config"), tree.KeyOf("prefabs"), tree.KeyOf("art")};
    std::ofstream(catalogue, std::ios::trunc) << json.dump();
    // The hash changes along with the catalogue; it is what makes the check below report an update
    // to fetch.
    std::ofstream(tree.out() / "catalog_main.hash", std::ios::trunc) << "changed";
    auto check = engine::Bundles::CheckForCatalogUpdates();
    Wait(check);
    Wait(engine::Bundles::UpdateCatalogs(*check.ResultAs<std::vector<std::string>>()));
    // Only the first of the three dependencies is held, so prefabs and art are the ones that can
    // be reported missing.
    Hold({"config"});

    Debug::ClearCapture();
    EXPECT_TRUE(loader->LoadAssetSync<TextAsset>(kNotes));
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u) << "stops at the first bundle that holds it";

    // The configuration has to be assigned before its field can be set through the arrow.
    Fennick::SdkMgr::Instance()->remotePublishCfg = Fennick::RemotePublishCfg{};
    Fennick::SdkMgr::Instance()->remotePublishCfg->devTest = true;
    auto notes = loader->LoadAssetSync<TextAsset>(kNotes);
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->text(), "first line\nsecond line\n");
    // With devTest on, the search goes on after config has supplied the notes, so a bundle that is
    // not held shows up in the log without failing the read.
    EXPECT_TRUE(Logged("LoadFromBundle Dependenciesbundle null : ", "prefabs"));
    EXPECT_TRUE(Logged("LoadFromBundle Dependenciesbundle null : ", "art"));
}

TEST_F(PreLoadAssetsMgr, ClearAllReleasesEntriesAndForgetsBundles) {
    ListRun run;
    Preload(run, {kNotes});
    RunUntil([&] { return !run.completions.empty(); });
    Hold({"config"});
    // A copy of the handle, kept to show that ClearAll releases the load itself and does not just
    // drop the entry: the copy turns invalid too.
    AssetOperationHandle handle = cache->GetAsset(kNotes)->handle;
    ASSERT_TRUE(handle.IsValid());
    loader->ClearAll();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(cache->assetDict.empty());
    EXPECT_TRUE(Logged("BundleToDict Remove ", "config"));
}

}  // namespace preloadtest
