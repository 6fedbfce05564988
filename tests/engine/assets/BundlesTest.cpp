/*
 * Packs small asset trees into bundles and loads them back in three ways: straight from the tree,
 * from a folder of packed files, and over HTTP from the devserver. In the packed modes the order
 * is fixed: Initialize, CheckForCatalogUpdates, UpdateCatalogs with the ids the check named, then
 * Locate and the loads. Handles move on as frames run or, in one test, inside WaitForCompletion,
 * so the tests pump a handle until it is done before reading its result. The packed fixtures also
 * own a cache folder that outlives the runtime, which lets a test play the program's next run.
 */
#include "engine/assets/Bundles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/AnyAsset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundlePacker.h"
#include "engine/assets/Catalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiSystem.h"
#include "support/BundleTree.h"
#include "support/DevServerFixture.h"
#include "support/SilentWav.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;
using engine::AsyncOperationHandle;
using engine::AsyncOperationStatus;
using engine::AudioClip;
using AssetType = engine::Resources::AssetType;
using engine::Bundles;
using engine::Debug;
using engine::GameObject;
using engine::LogType;
using engine::Sprite;
using engine::TextAsset;

// A JSON asset made up for these tests. New members have to be named in ENGINE_FIELDS as well to
// take part in the reading.
struct BundleTable {
    int hp = 0;
    std::string title;
    ENGINE_FIELDS(hp, title)
};

std::string ReadAll(const fs::path& p) {
    // Binary mode keeps the bytes as they are on disk, which the length comparison relies on. A
    // file that can't be opened reads as empty text.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    return std::move(buf).str();
}

// Every file below `dir`, by relative path.
std::map<std::string, std::string> FilesBelow(const fs::path& dir) {
    // Relative names with forward slashes make two trees in different folders comparable, and
    // comparing two such maps covers both names and contents.
    std::map<std::string, std::string> out;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out[e.path().lexically_relative(dir).generic_string()] = ReadAll(e.path());
    return out;
}

// Runs frames until the handle is done (bounded).
void RunUntilDone(engine::Runtime& rt, const AsyncOperationHandle& h, int maxFrames = 600) {
    // Gives up silently after maxFrames, so callers have to look at the status or result
    // themselves.
    for (int i = 0; i < maxFrames && !h.IsDone(); ++i) rt.RunFrames(1);
}

}  // namespace

ENGINE_REGISTER_ASSET(BundleTable);

// ---------------------------------------------------------------- the packer

TEST(BundlePacker, OneTreePackedTwiceGivesByteIdenticalFiles) {
    testsupport::BundleTree tree;
    testsupport::TempDir other;
    auto first = tree.Pack();
    ASSERT_TRUE(first.ok()) << first.error;
    auto second =
        engine::BundlePacker::Pack(tree.root(), testsupport::BundleTree::DefaultBundles(), other.path());
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_EQ(FilesBelow(tree.out()), FilesBelow(other.path()));

    ASSERT_EQ(first.bundles.size(), 4u);
    for (const auto& b : first.bundles) {
        SCOPED_TRACE(b.name);
        std::string bytes = ReadAll(tree.out() / b.file);
        EXPECT_EQ(b.length, static_cast<std::int64_t>(bytes.size()));
        // The name carries the first 16 digits of the bundle's digest, so changed content gets a
        // new file name and isn't taken for an older bundle in a cache.
        EXPECT_EQ(b.key, b.name + "_" + b.md5.substr(0, 16) + ".bundle");
        EXPECT_EQ(b.file, "bundles/" + b.key);
    }
    EXPECT_EQ(ReadAll(tree.out() / "catalog_main.hash"), first.catalogueHash);
    // The art bundle holds the picture; its missing folder is skipped.
    EXPECT_EQ(first.bundles[2].assets, 1u);
}

// The build's generated pictures go into the bundle of their folder; the tree's own file at a
// path wins, and a folder only the generated root holds is packed too.
TEST(BundlePacker, PacksTheGeneratedFilesOfABundlesFolders) {
    testsupport::BundleTree tree;
    testsupport::TempDir generated, out;
    // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the packer reads them.
    auto write = [&](const std::string& rel, const std::string& bytes) {
        fs::create_directories((generated.path() / rel).parent_path());
        std::ofstream(generated.path() / rel, std::ios::binary) << bytes;
    };
    write("Sprites/Made.svg", "<svg/>");
    // Shares its path with a picture of the tree, so the two must count as one asset.
    write("Sprites/Icon.png", "generated");
    write("NewSprites/Only.svg", "<svg/>");
    // Lies in the generated root itself, outside the folders the bundles name, so it must stay out
    // of the catalogue.
    write("pictures.stamp", "");
    auto bundles = testsupport::BundleTree::DefaultBundles();
    bundles.push_back({"more", {"NewSprites"}});
    auto packed = engine::BundlePacker::Pack(tree.root(), bundles, out.path(), generated.path());
    ASSERT_TRUE(packed.ok()) << packed.error;
    auto catalogue = engine::Catalogue::Parse(ReadAll(out.path() / "catalog_main.json"), "test");
    ASSERT_TRUE(catalogue);
    std::map<std::string, std::string> bundleOf;
    for (const auto& loc : catalogue->locations) bundleOf[loc.internalId] = loc.dependencies.at(0);
    EXPECT_EQ(bundleOf["Sprites/Made.svg"], bundleOf["Sprites/Icon.png"]);
    EXPECT_TRUE(bundleOf.contains("NewSprites/Only.svg"));
    EXPECT_FALSE(bundleOf.contains("pictures.stamp"));
    EXPECT_EQ(packed.bundles[2].assets, 2u) << "the tree's picture and the generated one";
}

TEST(BundlePacker, RefusesFoldersOutsideThePackedTree) {
    testsupport::BundleTree tree;
    // The first two rows name folders that are banned by themselves, the next two the root or
    // something outside it, and the last two break the rules for bundle names: unique, and without
    // a path separator.
    const std::vector<std::pair<std::vector<engine::BundlePacker::Bundle>, const char*>> cases = {
        {{{"secrets", {"Settings"}}}, "never packed"},
        {{{"hosted", {"cdn/tolvex"}}}, "never packed"},
        {{{"escape", {"../outside"}}}, "leaves the tree"},
        {{{"root", {"."}}}, "leaves the tree"},
        {{{"a", {"Config"}}, {"a", {"Prefabs"}}}, "named twice"},
        {{{"a/b", {"Config"}}}, "not a plain name"},
    };
    for (const auto& [bundles, why] : cases) {
        SCOPED_TRACE(why);
        auto result = tree.Pack(bundles);
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error.find(why), std::string::npos) << result.error;
        // A refusal must come before a catalogue is written. The tree is shared by all rows, so a
        // catalogue left by one would fail the later ones too.
        EXPECT_FALSE(fs::exists(tree.out() / "catalog_main.json"));
    }
}

// ---------------------------------------------------------------- asset-tree mode

class BundlesTree : public testsupport::EngineTest {
protected:
    // No base address and no Initialize: with only a root folder given, Bundles answers from the
    // files themselves.
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o;
        o.assetsRoot = tree.root().string();
        return o;
    }
    testsupport::BundleTree tree;
};

TEST_F(BundlesTree, EveryFileButCdnAndSettingsIsALocationUnderBothKeys) {
    EXPECT_FALSE(Bundles::IsPacked());
    EXPECT_TRUE(Bundles::HasMainLocator());
    // A file answers to its path with or without its extension, in any letter case.
    EXPECT_EQ(Bundles::Locate<TextAsset>("assets/bundles/config/notes").size(), 1u);
    EXPECT_EQ(Bundles::Locate<TextAsset>("ASSETS/BUNDLES/Config/Notes.txt").size(), 1u);
    EXPECT_EQ(Bundles::Locate<BundleTable>("Assets/Bundles/Config/Table.json").size(), 1u);
    EXPECT_TRUE(Bundles::Locate<TextAsset>("assets/bundles/settings/appsecrets").empty());
    EXPECT_TRUE(Bundles::Locate<TextAsset>("assets/bundles/cdn/hosted").empty());

    auto notes = Bundles::LoadNow("assets/bundles/config/notes", Bundles::TypeOfAsset<TextAsset>());
    ASSERT_TRUE(notes);
    // The load returns an untyped pointer, so the cast has to name the same type that was asked
    // for.
    EXPECT_EQ(std::static_pointer_cast<TextAsset>(notes)->text(), "first line\nsecond line\n");

    AsyncOperationHandle h =
        Bundles::LoadAssetAsync("assets/bundles/config/table", Bundles::TypeOfAsset<BundleTable>());
    // Even here, where the file lies on disk, an asynchronous load isn't finished until a frame
    // has run.
    EXPECT_FALSE(h.IsDone());
    Frames(1);
    ASSERT_TRUE(h.IsDone());
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(h.ResultAs<BundleTable>()->hp, 7);
}

// Code that names a picture by its file ("Gear.png") finds it drawn as a vector ("Gear.svg"), and
// only as a picture: a text of that name doesn't answer.
TEST_F(BundlesTree, APictureNamedAsPngIsFoundInAnyPictureFormat) {
    engine::RegisterUiComponents();
    tree.Write("NewSprites/Kit/Gear.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8"/>)");
    tree.Write("NewSprites/Kit/Note.txt", "not a picture");
    auto sprite = Bundles::LoadNow("Assets/Bundles/NewSprites/Kit/gear.png", Bundles::TypeOfAsset<Sprite>());
    ASSERT_TRUE(sprite);
    // 12 is the width written in the SVG, which shows that this file answered the .png name.
    EXPECT_EQ(std::static_pointer_cast<Sprite>(sprite)->rect().width, 12);
    EXPECT_EQ(Bundles::Locate<Sprite>("assets/bundles/newsprites/kit/gear.svg").size(), 1u);
    EXPECT_TRUE(Bundles::Locate<TextAsset>("assets/bundles/newsprites/kit/note.png").empty());
    // The swap stays within one kind of file: .ogg isn't a picture format, so it doesn't lead to
    // Gear.svg.
    EXPECT_TRUE(Bundles::Locate<Sprite>("assets/bundles/newsprites/kit/gear.ogg").empty());
}

// Likewise a clip named by a file of another format ("Hit.mp3") is found as the file there is
// ("Hit.wav"), and only as a clip.
TEST_F(BundlesTree, AClipNamedAsMp3IsFoundInAnyClipFormat) {
    tree.Write("Sound/Kit/Hit.wav", testsupport::SilentWav(0.2));
    tree.Write("Sound/Kit/Gear.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8"/>)");
    AudioClip::RegisterKind();
    auto clip = Bundles::LoadNow("Assets/Bundles/Sound/Kit/hit.mp3", Bundles::TypeOfAsset<AudioClip>());
    ASSERT_TRUE(clip);
    EXPECT_NEAR(std::static_pointer_cast<AudioClip>(clip)->length(), 0.2f, 1e-3);
    EXPECT_EQ(Bundles::Locate<AudioClip>("assets/bundles/sound/kit/hit.ogg").size(), 1u);
    // Without their extensions the names do exist, as Gear and Hit, but each file is of the wrong
    // kind for the type asked.
    EXPECT_TRUE(Bundles::Locate<AudioClip>("assets/bundles/sound/kit/gear.mp3").empty());
    EXPECT_TRUE(Bundles::Locate<Sprite>("assets/bundles/sound/kit/hit.png").empty());
}

TEST_F(BundlesTree, ScenesResolveToRegisteredBuildersWithoutCase) {
    int built = 0;
    engine::SceneManager::RegisterScene("StartScene", [&] { ++built; });
    // The last argument holds activation back, so a succeeded load means the scene is ready while
    // its builder hasn't run.
    AsyncOperationHandle h = Bundles::LoadSceneAsync("startscene", true, false);
    RunUntilDone(*runtime, h);
    ASSERT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(built, 0) << "not activated before it is asked";
    auto scene = h.ResultAs<engine::SceneInstance>();
    ASSERT_TRUE(scene);
    auto activation = scene->ActivateAsync();
    Frames(2);
    EXPECT_TRUE(activation->isDone());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "StartScene");

    AsyncOperationHandle unknown = Bundles::LoadSceneAsync("nowhere", true, true);
    RunUntilDone(*runtime, unknown);
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
}

// ---------------------------------------------------------------- packed mode, folder base

class BundlesPacked : public testsupport::EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(tree.Pack().ok());
        EngineTest::SetUp();
        engine::RegisterUiComponents();
    }
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o;
        o.assetsRoot = tree.root().string();
        return o;
    }

    // Initialize, check and update, as the start-up does; the ids the check named.
    std::vector<std::string> Start(const std::string& base) {
        AsyncOperationHandle init = Bundles::Initialize(base, cache.str());
        RunUntilDone(*runtime, init);
        EXPECT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
        AsyncOperationHandle check = Bundles::CheckForCatalogUpdates();
        RunUntilDone(*runtime, check);
        EXPECT_EQ(check.Status(), AsyncOperationStatus::Succeeded) << check.OperationException();
        // The list is empty when the kept catalogue is current, and then there is nothing to
        // update. A check without a result also returns an empty list here, but its failure is
        // already reported by the expectation above.
        auto ids = check.ResultAs<std::vector<std::string>>();
        if (!ids) return {};
        if (!ids->empty()) {
            AsyncOperationHandle update = Bundles::UpdateCatalogs(*ids);
            RunUntilDone(*runtime, update);
            EXPECT_EQ(update.Status(), AsyncOperationStatus::Succeeded);
        }
        return *ids;
    }
    std::shared_ptr<AssetBundle> LoadBundle(const std::string& key) {
        auto locs = Bundles::Locate<AssetBundle>(key);
        // Null stands for an unknown or ambiguous key as well as for a load that failed.
        if (locs.size() != 1) return nullptr;
        AsyncOperationHandle h = Bundles::LoadAssetAsync(locs.front(), Bundles::TypeOfAsset<AssetBundle>());
        RunUntilDone(*runtime, h);
        return h.ResultAs<AssetBundle>();
    }
    // A fresh runtime on the same cache, as the next run of the program.
    void NextRun() {
        // The old runtime has to be gone before the new one is built; assigning straight away
        // would construct the new one while the old one still lived. The cache folder isn't
        // touched.
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>(Options());
    }

    // The 3 MiB make one bundle take many frames to arrive, which the progress test needs.
    testsupport::BundleTree tree{3 * 1024 * 1024};
    testsupport::TempDir cache;
};

TEST_F(BundlesPacked, LocatesByKeyAndKindAndReadsHeldBundlesAfresh) {
    EXPECT_EQ(Start(tree.out().string()), std::vector<std::string>{"main"});
    EXPECT_TRUE(Bundles::IsPacked());

    // The numbers count the locations per requested type. A JSON file answers as text and as one
    // more type: the table for Config/Table.json, an object template for the probe. Settings are
    // not packed, so nothing answers.
    struct Case {
        const char* key;
        size_t text, table, templ, sprite;
    };
    const Case cases[] = {
        {"assets/bundles/config/table", 1, 1, 0, 0},        {"Assets/Bundles/Config/Table.json", 1, 1, 0, 0},
        {"assets/bundles/prefabs/ui/ui_probe", 1, 0, 1, 0}, {"ASSETS/BUNDLES/SPRITES/ICON.PNG", 0, 0, 0, 1},
        {"assets/bundles/settings/appsecrets", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Bundles::Locate<TextAsset>(c.key).size(), c.text);
        EXPECT_EQ(Bundles::Locate<BundleTable>(c.key).size(), c.table);
        EXPECT_EQ(Bundles::Locate<GameObject>(c.key).size(), c.templ);
        EXPECT_EQ(Bundles::Locate<Sprite>(c.key).size(), c.sprite);
    }

    // All three loads are started before the first is waited for, so they are under way together,
    // each needing a different bundle.
    AsyncOperationHandle table =
        Bundles::LoadAssetAsync("assets/bundles/config/table", Bundles::TypeOfAsset<BundleTable>());
    AsyncOperationHandle probe =
        Bundles::LoadAssetAsync("assets/bundles/prefabs/ui/ui_probe", Bundles::TypeOfAsset<GameObject>());
    AsyncOperationHandle icon =
        Bundles::LoadAssetAsync("assets/bundles/sprites/icon", Bundles::TypeOfAsset<Sprite>());
    RunUntilDone(*runtime, table);
    RunUntilDone(*runtime, probe);
    RunUntilDone(*runtime, icon);
    ASSERT_TRUE(table.ResultAs<BundleTable>());
    EXPECT_EQ(table.ResultAs<BundleTable>()->title, "packed");
    ASSERT_TRUE(probe.ResultAs<GameObject>());
    EXPECT_TRUE(probe.ResultAs<GameObject>()->transform()->Find("Label"));
    ASSERT_TRUE(icon.ResultAs<Sprite>());

    auto config = LoadBundle(tree.KeyOf("config"));
    ASSERT_TRUE(config);
    auto a = config->LoadAsset<TextAsset>("Config/Notes.txt");
    auto b = config->LoadAsset<TextAsset>("Config/Notes.txt");
    ASSERT_TRUE(a && b);
    // The pointers are compared, not the texts: each caller gets an object of its own.
    EXPECT_NE(a, b) << "each synchronous read decodes again";
    EXPECT_EQ(a->text(), "first line\nsecond line\n");
    EXPECT_FALSE(config->LoadAsset<TextAsset>("Config/Nothing.txt"));
}

TEST_F(BundlesPacked, AnyAssetReadsALocationAsItsNaturalType) {
    Start(tree.out().string());
    const AssetType any = Bundles::TypeOfAsset<engine::AnyAsset>();
    EXPECT_EQ(Bundles::Locate("assets/bundles/prefabs/ui/ui_probe", any).size(), 1u);
    AsyncOperationHandle probe = Bundles::LoadAssetAsync("assets/bundles/prefabs/ui/ui_probe", any);
    AsyncOperationHandle notes = Bundles::LoadAssetAsync("assets/bundles/config/notes", any);
    RunUntilDone(*runtime, probe);
    RunUntilDone(*runtime, notes);
    ASSERT_TRUE(probe.ResultAs<engine::AnyAsset>());
    EXPECT_TRUE(probe.ResultAs<engine::AnyAsset>()->As<GameObject>());
    // Asked for as text, this location would answer too, but AnyAsset settles on the template.
    EXPECT_FALSE(probe.ResultAs<engine::AnyAsset>()->As<TextAsset>());
    EXPECT_TRUE(notes.ResultAs<engine::AnyAsset>()->As<TextAsset>());
    auto config = LoadBundle(tree.KeyOf("art"));
    ASSERT_TRUE(config);
    auto icon = std::static_pointer_cast<engine::AnyAsset>(config->LoadAsset("Sprites/Icon.png", any));
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->As<engine::Texture2D>());
}

TEST_F(BundlesPacked, ProgressRisesWhileALargeBundleArrives) {
    Start(tree.out().string());
    auto locs = Bundles::Locate<AssetBundle>(tree.KeyOf("big"));
    ASSERT_EQ(locs.size(), 1u);
    AsyncOperationHandle h = Bundles::LoadAssetAsync(locs.front(), Bundles::TypeOfAsset<AssetBundle>());
    std::vector<float> seen;
    // The bound keeps a stuck load from hanging the test; the assertion after the loop then
    // reports it.
    for (int i = 0; i < 100 && !h.IsDone(); ++i) {
        Frames(1);
        seen.push_back(h.PercentComplete());
    }
    ASSERT_TRUE(h.IsDone());
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
    std::vector<float> between;
    for (float p : seen)
        if (p > 0 && p < 1) between.push_back(p);
    // Reports of 0 and 1 prove nothing about progress, so at least five samples strictly between
    // them are required. is_sorted allows equal neighbours but no step back.
    EXPECT_GE(between.size(), 5u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(BundlesPacked, ANextRunReusesTheCatalogueAndTheBundlesItKept) {
    Start(tree.out().string());
    for (const char* name : {"config", "prefabs", "art"}) ASSERT_TRUE(LoadBundle(tree.KeyOf(name))) << name;
    // The count covers bundles only, since fetching the catalogue in Start doesn't add to it. It
    // begins at 0 again with a new runtime, as the check after NextRun relies on.
    EXPECT_EQ(Bundles::DownloadCount(), 3);

    NextRun();
    EXPECT_TRUE(Start(tree.out().string()).empty()) << "the kept catalogue is current";
    for (const char* name : {"config", "prefabs", "art"}) ASSERT_TRUE(LoadBundle(tree.KeyOf(name))) << name;
    EXPECT_EQ(Bundles::DownloadCount(), 0);
}

TEST_F(BundlesPacked, AKeptBundleThatNoLongerMatchesIsFetchedAgain) {
    Start(tree.out().string());
    ASSERT_TRUE(LoadBundle(tree.KeyOf("config")));
    fs::path kept = cache.path() / "bundles" / tree.KeyOf("config");
    ASSERT_TRUE(fs::exists(kept));
    {
        // Opened for reading and writing, so the file isn't truncated. One byte changes and the
        // length stays, which leaves the digest to tell. The block closes the file before the next
        // run reads it.
        std::fstream f(kept, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(40);
        f.put('\x5a');
    }
    NextRun();
    Start(tree.out().string());
    auto config = LoadBundle(tree.KeyOf("config"));
    ASSERT_TRUE(config);
    EXPECT_EQ(Bundles::DownloadCount(), 1);
    EXPECT_TRUE(config->Contains("Config/Table.json"));
}

TEST_F(BundlesPacked, AWrongDigestFailsAfterOneRefetch) {
    fs::path catalogue = tree.out() / "catalog_main.json";
    auto json = nlohmann::json::parse(ReadAll(catalogue));
    for (auto& b : json["bundles"])
        if (b["key"] == tree.KeyOf("config")) b["md5"] = "00000000000000000000000000000000";
    // Only the digest in the catalogue is altered; the bundle on disk and its key stay as packed,
    // so fetching again can't help.
    std::ofstream(catalogue, std::ios::trunc) << json.dump();
    Start(tree.out().string());

    Debug::ClearCapture();
    EXPECT_FALSE(LoadBundle(tree.KeyOf("config")));
    // One download and one retry, each logged as an error, and then it stops.
    EXPECT_EQ(Bundles::DownloadCount(), 2);
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 2u);
    // A file that failed its check isn't kept, so a later run won't start from it.
    EXPECT_FALSE(fs::exists(cache.path() / "bundles" / tree.KeyOf("config")));
    AsyncOperationHandle table =
        Bundles::LoadAssetAsync("assets/bundles/config/table", Bundles::TypeOfAsset<BundleTable>());
    RunUntilDone(*runtime, table);
    EXPECT_EQ(table.Status(), AsyncOperationStatus::Failed);
}

TEST_F(BundlesPacked, PathsFromTheServerStayInsideTheirRoots) {
    fs::path catalogue = tree.out() / "catalog_main.json";
    auto json = nlohmann::json::parse(ReadAll(catalogue));
    // Each added entry is wrong in one place: a location key that climbs out, an internal path
    // that does, a bundle key, which serves as the file name in the cache, and an absolute file
    // path.
    json["locations"].push_back({{"keys", {"assets/bundles/../secret"}},
                                 {"internalId", "Config/Table.json"},
                                 {"kind", "json"},
                                 {"dependencies", {tree.KeyOf("config")}}});
    json["locations"].push_back({{"keys", {"assets/bundles/escape"}},
                                 {"internalId", "../../etc/passwd"},
                                 {"kind", "text"},
                                 {"dependencies", {tree.KeyOf("config")}}});
    json["bundles"].push_back({{"key", "../evil.bundle"}, {"file", "bundles/x"}, {"length", 1}, {"md5", ""}});
    json["bundles"].push_back({{"key", "evil2.bundle"}, {"file", "/etc/passwd"}, {"length", 1}, {"md5", ""}});
    std::ofstream(catalogue, std::ios::trunc) << json.dump();
    fs::remove(tree.out() / "catalog_main.hash");
    std::ofstream(tree.out() / "catalog_main.hash") << "changed";

    Debug::ClearCapture();
    Start(tree.out().string());
    EXPECT_TRUE(Debug::CaptureContains("refused the location \"assets/bundles/../secret\"", LogType::Error));
    EXPECT_TRUE(Debug::CaptureContains("refused the location \"assets/bundles/escape\"", LogType::Error));
    EXPECT_TRUE(Debug::CaptureContains("refused the bundle \"../evil.bundle\"", LogType::Error));
    EXPECT_TRUE(Debug::CaptureContains("refused the bundle \"evil2.bundle\"", LogType::Error));
    EXPECT_TRUE(Bundles::Locate<TextAsset>("assets/bundles/escape").empty());
    EXPECT_TRUE(Bundles::Locate<AssetBundle>("evil2.bundle").empty());
    // Refusing is done entry by entry: the good ones in the same catalogue still work.
    EXPECT_EQ(Bundles::Locate<BundleTable>("assets/bundles/config/table").size(), 1u);
}

TEST_F(BundlesPacked, WaitForCompletionPumpsWithoutFrames) {
    Start(tree.out().string());
    AsyncOperationHandle h =
        Bundles::LoadAssetAsync("assets/bundles/config/notes", Bundles::TypeOfAsset<TextAsset>());
    // Taken before the wait: if it is unchanged afterwards, the wait drove the load itself without
    // running a frame of the game.
    int frame = engine::Time::frameCount();
    auto asset = h.WaitForCompletion(10);
    EXPECT_EQ(engine::Time::frameCount(), frame);
    ASSERT_TRUE(asset);
    EXPECT_EQ(std::static_pointer_cast<TextAsset>(asset)->name(), "Notes");
    // Release empties the handle; the asset pointer taken above is a separate reference.
    h.Release();
    EXPECT_FALSE(h.IsValid());
    EXPECT_FALSE(h.Result());
}

// ---------------------------------------------------------------- over the devserver's CDN

class BundlesServed : public testsupport::DevServerFixture {
protected:
    void SetUp() override {
        // Packed before the server starts, since the server is pointed at the folder that holds
        // this output.
        ASSERT_TRUE(tree.Pack().ok());
        DevServerFixture::SetUp();
        engine::RegisterUiComponents();
    }
    std::string AssetsDir() const override { return tree.out().parent_path().string(); }
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o;
        o.assetsRoot = tree.root().string();
        return o;
    }
    // Answers over a socket take real time, so this waits by PumpUntil rather than by the fixed
    // frame budget of RunUntilDone.
    bool Done(const AsyncOperationHandle& h) {
        return testsupport::PumpUntil([&] { return h.IsDone(); });
    }

    testsupport::BundleTree tree;
    testsupport::TempDir cache;
};

TEST_F(BundlesServed, ChecksUpdatesAndLoadsOverHttp) {
    std::string base = CdnUrl("cdn/");
    ASSERT_TRUE(Done(Bundles::Initialize(base, cache.str())));
    AsyncOperationHandle check = Bundles::CheckForCatalogUpdates();
    ASSERT_TRUE(Done(check));
    ASSERT_EQ(check.Status(), AsyncOperationStatus::Succeeded) << check.OperationException();
    EXPECT_EQ(*check.ResultAs<std::vector<std::string>>(), std::vector<std::string>{"main"});
    AsyncOperationHandle update = Bundles::UpdateCatalogs({"main"});
    ASSERT_TRUE(Done(update));
    EXPECT_EQ(update.Status(), AsyncOperationStatus::Succeeded);

    AsyncOperationHandle probe = Bundles::LoadAssetAsync("Assets/Bundles/Prefabs/UI/UI_Probe.json",
                                                         Bundles::TypeOfAsset<GameObject>());
    AsyncOperationHandle icon =
        Bundles::LoadAssetAsync("assets/bundles/sprites/icon", Bundles::TypeOfAsset<Sprite>());
    ASSERT_TRUE(Done(probe));
    ASSERT_TRUE(Done(icon));
    EXPECT_TRUE(probe.ResultAs<GameObject>());
    EXPECT_TRUE(icon.ResultAs<Sprite>());
    // The probe lies in the prefabs bundle and the icon in art, so two loads mean two downloads.
    EXPECT_EQ(Bundles::DownloadCount(), 2);
    EXPECT_TRUE(fs::exists(cache.path() / "bundles" / "catalog_main.json"));

    // The update made the served catalogue the current one, so a second check in the same run
    // names nothing.
    AsyncOperationHandle again = Bundles::CheckForCatalogUpdates();
    ASSERT_TRUE(Done(again));
    EXPECT_TRUE(again.ResultAs<std::vector<std::string>>()->empty());
}

TEST_F(BundlesServed, ACheckThatCannotReachTheBaseFails) {
    // Initialize is only asked to finish here: the unreachable base is reported by the check,
    // whose handle fails and has no result.
    ASSERT_TRUE(Done(Bundles::Initialize(CdnUrl("nothing-here"), cache.str())));
    AsyncOperationHandle check = Bundles::CheckForCatalogUpdates();
    ASSERT_TRUE(Done(check));
    EXPECT_EQ(check.Status(), AsyncOperationStatus::Failed);
    EXPECT_FALSE(check.Result());
}
