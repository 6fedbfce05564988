// The asset loader at the size of the real catalogue: 9,046 addresses in 50 held bundles.
// Targets: a synchronous load of a 1 KB text from a held bundle under 100 µs; GetIsRes against
// 200 suffixes under 5 µs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "boot/AssetsLoadConfig.h"
#include "boot/AssetsLoaderMgr.h"
#include "boot/PreLoadAssetsMgr.h"
#include "core/LogMgr.h"
#include "engine/assets/BundlePacker.h"
#include "engine/assets/Bundles.h"
#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextAsset.h"

namespace {

namespace fs = std::filesystem;

// Packs a generated tree of small texts into bundles, brings them up through the catalogue steps,
// and times loads from them. LoaderBench does this setup once, and Bench hands out that one
// instance, so the load benchmark pays for it before its timed loop. Asynchronous setup steps
// advance only as the runtime runs frames, so the constructor drives the frames itself. The suffix
// lookup benchmark needs none of this and installs its own table in the static configuration.
constexpr int kAddresses = 9046;
constexpr int kBundles = 50;

// The packed tree, built once per process and held by every benchmark.
struct LoaderBench {
    fs::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::string> addresses;

    LoaderBench() {
        engine::Debug::SetEcho(false);
        // A writable string, since mkdtemp replaces the six X characters in place.
        std::string tmpl = (fs::temp_directory_path() / "tindels-bench-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        fs::path tree = dir / "tree";
        std::vector<engine::BundlePacker::Bundle> bundles;
        std::string text(1024, 'x');
        for (int b = 0; b < kBundles; ++b)
            bundles.push_back({"bundle" + std::to_string(b), {"Bench/B" + std::to_string(b)}});
        // Files go round the bundles by i % 50, so bundles 0 to 45 hold 181 texts and 46 to 49
        // hold 180. The address drops the four characters of ".txt".
        for (int i = 0; i < kAddresses; ++i) {
            std::string rel = "Bench/B" + std::to_string(i % kBundles) + "/text" + std::to_string(i) + ".txt";
            fs::create_directories((tree / rel).parent_path());
            std::ofstream(tree / rel, std::ios::binary) << text;
            addresses.push_back(AssetsLoaderMgr::GetLoadPath(rel.substr(0, rel.size() - 4)));
        }
        engine::BundlePacker::Pack(tree, bundles, dir / "cdn");

        engine::RuntimeOptions options;
        options.assetsRoot = tree.string();
        runtime = std::make_unique<engine::Runtime>(options);
        Fennick::LogMgr::SetLogLevel(Fennick::LogLevel::Error);
        Run(engine::Bundles::Initialize((dir / "cdn").string(), (dir / "profile").string()));
        // Kept in a variable because its result, the list of catalogues, is read after the
        // operation has run and passed to the update.
        auto check = engine::Bundles::CheckForCatalogUpdates();
        Run(check);
        Run(engine::Bundles::UpdateCatalogs(*check.ResultAs<std::vector<std::string>>()));
        std::vector<std::string> names;
        for (const auto& b : bundles) names.push_back(b.name);
        bool held = false;
        AssetsLoaderMgr::Instance()->PreLoadAssetBundleList(
            names, [&](const std::vector<std::string>&) { held = true; }, nullptr);
        // The callback sets the flag during these frames; the cap ends the wait if it never comes.
        for (int i = 0; i < 10000 && !held; ++i) runtime->RunFrames(1);
    }
    ~LoaderBench() {
        // The runtime goes before the directory its assets and bundles were set up from. The error
        // code overload keeps a failed removal from throwing.
        runtime.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs frames until the operation is done, at most 10,000, and returns without telling which
    // of the two ended it.
    void Run(const engine::AsyncOperationHandle& h) {
        for (int i = 0; i < 10000 && !h.IsDone(); ++i) runtime->RunFrames(1);
    }
};

LoaderBench& Bench() {
    static LoaderBench bench;
    return bench;
}

// 10,000 synchronous loads spread over every bundle.
void BM_LoadAssetSyncFromHeldBundles(benchmark::State& state) {
    LoaderBench& bench = Bench();
    AssetsLoaderMgr* loader = AssetsLoaderMgr::Instance();
    size_t at = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // 7919 shares no factor with 9046, so the walk reaches each address once before
            // repeating; 10,000 loads cover them all. It starts 7919, 6792, 5665.
            at = (at + 7919) % bench.addresses.size();
            auto text = loader->LoadAssetSync<engine::TextAsset>(bench.addresses[at]);
            if (!text || text->bytes().size() != 1024) state.SkipWithError("a load failed");
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_LoadAssetSyncFromHeldBundles)->Unit(benchmark::kMillisecond);

// GetIsRes against a table of 200 suffixes, for listed, unlisted and long paths.
void BM_GetIsRes(benchmark::State& state) {
    auto cfg = std::make_shared<JsonAssetsLoadConfig>();
    // The first and last entries, 0 and 199, both appear among the paths below, next to two names
    // that are not listed.
    for (int i = 0; i < 200; ++i) cfg->resPathList.push_back("UI_Screen" + std::to_string(i));
    AssetsLoadConfig::jsonCfg = cfg;
    const std::vector<std::string> paths = {"prefabs/ui/ui_screen199", "prefabs/ui/ui_main",
                                            "sprites/global/ui_coin", "prefabs/ui/ui_screen0"};
    size_t at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AssetsLoadConfig::GetIsRes(paths[at++ % paths.size()]));
    }
    // The table is static, so it is cleared here to keep it from outliving this benchmark.
    AssetsLoadConfig::jsonCfg.reset();
}
BENCHMARK(BM_GetIsRes);

}  // namespace

BENCHMARK_MAIN();
