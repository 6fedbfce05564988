// The asset loader on a small tree (tests/support/BundleTree) in a fresh runtime, in asset-tree
// mode or packed from a folder base, with the loader's singletons reset around each test.
#pragma once

#include <string>
#include <vector>

#include "boot/AssetsLoadConfig.h"
#include "boot/AssetsLoaderMgr.h"
#include "boot/PreLoadAssetsMgr.h"
#include "core/LogMgr.h"
#include "core/TaskCoroutineManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/Bundles.h"
#include "engine/base/Debug.h"
#include "engine/ui/UiSystem.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "support/BundleTree.h"
#include "support/SilentWav.h"

namespace testsupport {

class LoaderTest : public EngineTest {
protected:
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o;
        o.assetsRoot = tree.root().string();
        o.profileDir = profile.str();
        return o;
    }
    void SetUp() override {
        tree.Write("Sound/click.wav", SilentWav(0.2));
        tree.Write("NewConfig/AssetLoad/AssetLoadCfg.json",
                   R"({"uiPathList": ["UI_Probe"], "resPathList": ["UI_Message"]})");
        EngineTest::SetUp();
        engine::RegisterUiComponents();
        Reset();
        engine::Debug::ClearCapture();
        loader = AssetsLoaderMgr::Instance();
        cache = Fennick::PreLoadAssetsMgr::Instance();
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        AssetsLoaderMgr::ResetForTests();
        AssetsLoadConfig::ResetForTests();
        Fennick::PreLoadAssetsMgr::ResetForTests();
        Fennick::TaskCoroutineManager::ResetForTests();
        Fennick::SdkMgr::ResetForTests();
        Fennick::AppCfg::CdnURL.clear();
        Fennick::LogMgr::ResetForTests();
    }

    // Packs the tree and starts the facility on that folder, catalogue updated.
    void StartPacked() {
        ASSERT_TRUE(tree.Pack().ok());
        Wait(engine::Bundles::Initialize(tree.out().string(), profile.str()));
        auto check = engine::Bundles::CheckForCatalogUpdates();
        Wait(check);
        Wait(engine::Bundles::UpdateCatalogs(*check.ResultAs<std::vector<std::string>>()));
    }
    void Wait(const engine::AsyncOperationHandle& h, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !h.IsDone(); ++i) Frames(1);
    }
    void Wait(const AssetOperationHandle& h, int maxFrames = 600) { Wait(h.handle, maxFrames); }
    // Holds bundles in the preloaded cache, as the start-up does.
    void Hold(const std::vector<std::string>& names) {
        bool done = false;
        loader->PreLoadAssetBundleList(
            names, [&](const std::vector<std::string>&) { done = true; }, nullptr);
        for (int i = 0; i < 600 && !done; ++i) Frames(1);
        ASSERT_TRUE(done);
    }

    // Runs a routine on the task runner to its end.
    void RunRoutine(engine::Routine routine) {
        engine::Coroutine c = Fennick::TaskCoroutineManager::CustomStartCoroutine(std::move(routine));
        for (int i = 0; i < 600 && c.IsRunning(); ++i) Frames(1);
        ASSERT_FALSE(c.IsRunning());
    }
    // InitAssets on the packed folder, then UpdateBundle, as the start-up runs them; what cb got.
    // The tree is packed at the first call of a test.
    std::vector<std::pair<float, std::string>> StartUpdating() {
        if (!packed_) packed_ = tree.Pack().ok();
        Fennick::AppCfg::CdnURL = tree.out().string();
        std::vector<std::pair<float, std::string>> got;
        RunRoutine(AssetsLoaderMgr::InitAssets());
        RunRoutine(AssetsLoaderMgr::UpdateBundle(
            LoadingBundleMethod::Fast, [&](float p, const std::string& m) { got.emplace_back(p, m); }));
        return got;
    }
    // A fresh runtime and loader on the same profile, as the next run of the program.
    void NextRun() {
        Reset();
        runtime = std::make_unique<engine::Runtime>(Options());
        engine::RegisterUiComponents();
        loader = AssetsLoaderMgr::Instance();
        cache = Fennick::PreLoadAssetsMgr::Instance();
        engine::Debug::ClearCapture();
    }
    // Whether a bundle of that name loads.
    bool LoadBundle(const std::string& name) {
        bool done = false, held = false;
        loader->LoadAssetBundleAsync(name, [&](AssetOperationHandle& h) {
            done = true;
            held = h.IsValid() && h.handle.ResultAs<engine::AssetBundle>() != nullptr;
        });
        for (int i = 0; i < 600 && !done; ++i) Frames(1);
        return held;
    }

    BundleTree tree;
    TempDir profile;
    bool packed_ = false;
    AssetsLoaderMgr* loader = nullptr;
    Fennick::PreLoadAssetsMgr* cache = nullptr;
};

}  // namespace testsupport
