/*
 * Loads assets by path and type through engine::Resources and checks what comes back, what is
 * shared between loads and what is logged. The fixture's tests run against a folder of prepared
 * files set as the assets root, and look for messages in Debug's capture, which is cleared first
 * where messages are counted per case. The last test makes its own runtimes over temporary folders
 * instead, to check the order of two roots.
 */
#include "BuildPaths.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HeroConfig.h"
#include "engine/base/Debug.h"
#include "support/EngineFixture.h"

namespace resources_test {

using engine::Debug;
using engine::LogType;
using engine::TextAsset;

namespace {

// A kind that another library would register (a picture from its file bytes).
struct Picture {
    std::string bytes;
    std::string file;
};

// Never passed to RegisterKind, so loading it must end in the error about a missing loader.
struct Unregistered {};

}  // namespace

class Resources : public testsupport::EngineTest {
protected:
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions options;
        options.assetsRoot = TINDELS_TEST_FIXTURES "/resources";
        return options;
    }

    // The default type lets a plain Load(path) mean a text asset.
    template <class T = TextAsset>
    static std::shared_ptr<T> Load(std::string_view path) {
        // The engine:: prefix is needed, since inside this class the bare name Resources means the
        // fixture itself.
        return engine::Resources::Load<T>(path);
    }
};

TEST_F(Resources, TextAssetPrefersJsonThenTxtThenCsvThenBytes) {
    struct Case {
        const char* path;
        const char* name;
        const char* bytes;
        const char* clash;  // the files the error names, or null when only one file has the stem
    };
    // In the clash texts the winner comes first and the next candidate second, so the three rows
    // together pin the whole order: json over txt, txt over csv, csv over bytes.
    const Case cases[] = {
        {"Tables/Items", "Items", R"({"kind":"json"})", "Items.json and Items.txt"},
        {"Tables/Notes", "Notes", "notes\n", "Notes.txt and Notes.csv"},
        {"Tables/Grid", "Grid", "x,y\n1,2\n", "Grid.csv and Grid.bytes"},
        {"Data/Blob", "Blob", "\x00\x01\xfe\xff", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Debug::ClearCapture();
        auto asset = Load(c.path);
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->name(), c.name);
        // The blob begins with a NUL, so strlen would give 0 and its length of 4 is written out.
        // Making one side a std::string compares the path's characters and not two pointers.
        EXPECT_EQ(asset->bytes(),
                  std::string(c.bytes, c.path == std::string("Data/Blob") ? 4 : strlen(c.bytes)));
        // A clash does not stop the load: the asset was checked above, and the error comes in
        // addition to it.
        if (c.clash) {
            EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u);
            EXPECT_TRUE(Debug::CaptureContains(c.clash, LogType::Error));
        } else {
            EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);
        }
    }
}

TEST_F(Resources, TextDropsByteOrderMarkButBytesKeepIt) {
    auto asset = Load("Data/Bom");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text(), "id,name\n");
    // The mark's three bytes are the whole difference: bytes() has 11 characters and text() has 8.
    // The last hex escape ends by itself before the "i", which is no hex digit.
    EXPECT_EQ(asset->bytes(), "\xEF\xBB\xBFid,name\n");
}

TEST_F(Resources, PathsMatchWithoutRegardToCase) {
    auto deep = Load("mixedcase/subdir/file");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->text(), "deep file");
    // The request was all lower case, so the name is not simply copied from the path that was
    // asked for.
    EXPECT_EQ(deep->name(), "File");
    // Comparing shared pointers compares addresses, so these two lines ask for the very same
    // object under other spellings, including a leading "./" and a doubled slash.
    EXPECT_EQ(Load("MIXEDCASE/SubDir/FILE"), deep);
    EXPECT_EQ(Load("./MixedCase//SubDir/File"), deep);
    auto hero = Load<HeroConfig>("config/hero");
    ASSERT_TRUE(hero);
    // HeroConfig's own default is 1, so a 5 can only have come from the file.
    EXPECT_EQ(hero->hp, 5);
}

TEST_F(Resources, LoadsAreSharedPerPathAndType) {
    auto a = Load("Tables/Notes");
    EXPECT_EQ(Load("tables/notes"), a);
    auto hero = Load<HeroConfig>("Config/Hero");
    EXPECT_EQ(Load<HeroConfig>("Config/Hero"), hero);
    auto heroText = Load("Config/Hero");
    ASSERT_TRUE(heroText);
    // One path loaded as two types gives two separate objects. The types are unrelated, so the
    // addresses are compared as void pointers.
    EXPECT_NE(static_cast<const void*>(heroText.get()), static_cast<const void*>(hero.get()));

    // Unused assets go; held ones stay.
    std::weak_ptr<TextAsset> dropped = a;
    // The weak pointer does not own the asset, so after this reset the test no longer keeps it
    // alive, while hero is still held and has to survive the same unload.
    a.reset();
    engine::Resources::UnloadUnusedAssets();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Load<HeroConfig>("Config/Hero"), hero);

    std::weak_ptr<HeroConfig> held = hero;
    // Unlike the unload above, this forgets held assets too. The object lives on through hero, but
    // the next load builds a new one, and because the old one still exists the two addresses
    // cannot coincide by chance.
    engine::Resources::ClearCache();
    EXPECT_FALSE(held.expired());
    EXPECT_NE(Load<HeroConfig>("Config/Hero"), hero);
}

TEST_F(Resources, JsonAssetReadsThroughItsFields) {
    auto hero = Load<HeroConfig>("Config/Hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->title, "骑士");
    EXPECT_EQ(hero->drops, (std::vector<int>{1, 2, 3}));

    auto partly = Load<HeroConfig>("Config/WrongField");
    ASSERT_TRUE(partly);
    // A field of the wrong type keeps its default of 1 while the other fields are still read, and
    // the result is a warning and a usable asset, not null.
    EXPECT_EQ(partly->hp, 1);
    EXPECT_EQ(partly->title, "kept");
    EXPECT_TRUE(Debug::CaptureContains("Config/WrongField.json: \"hp\"", LogType::Warning));
}

TEST_F(Resources, MissingAssetIsNullWithWarning) {
    // Four ways to miss: an unknown name, an unknown folder, a path that spells out the extension,
    // and a folder in place of a file.
    for (const char* path : {"Tables/Nothing", "NoDir/Items", "Tables/Items.json", "Tables"}) {
        SCOPED_TRACE(path);
        Debug::ClearCapture();
        EXPECT_FALSE(Load(path));
        EXPECT_TRUE(Debug::CaptureContains(path, LogType::Warning));
    }
    // Only .json files hold design assets.
    EXPECT_FALSE(Load<HeroConfig>("Tables/Notes"));
    EXPECT_TRUE(Debug::CaptureContains("Tables/Notes", LogType::Warning));
}

TEST_F(Resources, MalformedJsonAssetIsNullWithErrorNamingFile) {
    EXPECT_FALSE(Load<HeroConfig>("Config/Broken"));
    EXPECT_TRUE(Debug::CaptureContains("Config/Broken.json: malformed JSON", LogType::Error));
    // Valid JSON is not enough, since the top level has to be an object. The request is in lower
    // case, yet the error is expected to name Config/List.json.
    EXPECT_FALSE(Load<HeroConfig>("config/list"));
    EXPECT_TRUE(Debug::CaptureContains("Config/List.json: expected an object", LogType::Error));
    // Still readable as text.
    EXPECT_TRUE(Load("Config/Broken"));
}

TEST_F(Resources, PathsOutsideTheRootAreRefused) {
    // Absolute paths are refused even when they point into the assets root, as this one does.
    const std::string absolute = TINDELS_TEST_FIXTURES "/resources/Tables/Items";
    // 12 characters, the NUL and ".txt" make 17; the explicit length keeps what follows the NUL.
    const std::string withNul("Tables/Items\0.txt", 17);
    const std::string refused[] = {"../resources/Tables/Items",
                                   "Tables/../Tables/Items",
                                   absolute,
                                   "/Tables/Items",
                                   "Tables\\Items",
                                   withNul,
                                   "",
                                   "cdn/hosted",
                                   "CDN/Hosted"};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        Debug::ClearCapture();
        EXPECT_FALSE(Load(path));
        // A refusal is logged as an error, whereas an asset that is merely absent gives a warning.
        EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u);
    }
    EXPECT_TRUE(Debug::CaptureContains("refused \"CDN/Hosted\"", LogType::Error));
}

TEST_F(Resources, AsyncLoadCompletesOnALaterFrame) {
    auto request = engine::Resources::LoadAsync<HeroConfig>("config/hero");
    int calls = 0;
    // The handler writes to calls by reference, so calls has to outlive the request's completion.
    request->onCompleted([&](engine::ResourceRequest<HeroConfig>& r) {
        ++calls;
        EXPECT_TRUE(r.isDone());
        EXPECT_TRUE(r.asset());
    });
    // Nothing may be finished before a frame has passed, even for a file that exists.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->progress(), 0.0f);
    EXPECT_FALSE(request->asset());
    Frames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(calls, 1);
    // Asynchronous and direct loads share one cache, so the differently spelled path gives the
    // same object here.
    EXPECT_EQ(request->asset(), Load<HeroConfig>("Config/Hero"));
    // A further frame would show a handler being called a second time.
    Frames(1);
    EXPECT_EQ(calls, 1);

    // A handler added once done runs at once.
    bool late = false;
    request->onCompleted([&](auto&) { late = true; });
    EXPECT_TRUE(late);

    // A missing asset still completes its request; callers have to look at asset() and cannot take
    // isDone() for success.
    auto missing = engine::Resources::LoadAsync<TextAsset>("Tables/Nothing");
    Frames(1);
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
    EXPECT_TRUE(Debug::CaptureContains("Tables/Nothing", LogType::Warning));
}

TEST_F(Resources, RegisteredKindsLoadFromTheirExtensions) {
    // The loader receives the file's bytes and its path relative to the root with the extension,
    // here "Data/Icon.png" for a request of "data/icon".
    engine::Resources::RegisterKind<Picture>({".png"}, [](std::string bytes, const std::string& file) {
        return std::make_shared<Picture>(Picture{std::move(bytes), file});
    });
    auto icon = Load<Picture>("data/icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->bytes, "PNGDATA");
    EXPECT_EQ(icon->file, "Data/Icon.png");
    // Registered kinds are cached and matched without regard to case just like the built-in ones.
    EXPECT_EQ(Load<Picture>("Data/Icon"), icon);

    // The file exists, but its type has no loader, which is logged as an error and not as a
    // missing asset.
    EXPECT_FALSE(Load<Unregistered>("Data/Icon"));
    EXPECT_TRUE(Debug::CaptureContains("no loader for", LogType::Error));
}

}  // namespace resources_test

namespace resources_test {

// The build's generated pictures sit in a second root: read after the assets root, never
// instead of it, and only for runtimes that use the default root or name one.
TEST(GeneratedRoot, IsReadAfterTheAssetsRootAndOnlyWhereOneIsNamed) {
    // Declared outside the two blocks below, so both folders outlast the runtimes that read them.
    testsupport::TempDir assets, generated;
    auto write = [](const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before a runtime looks for it.
        std::ofstream(file, std::ios::binary) << text;
    };
    // One stem exists in both roots with different text, to show which root wins; the other exists
    // in the generated root alone, to show that it is searched at all.
    write(assets.path() / "Sprites/Both.txt", "authored");
    write(generated.path() / "Sprites/Both.txt", "generated");
    write(generated.path() / "Sprites/Only.txt", "generated only");
    {
        engine::Runtime rt({"", assets.str(), generated.str()});
        ASSERT_TRUE(engine::Resources::Load<TextAsset>("Sprites/Both"));
        EXPECT_EQ(engine::Resources::Load<TextAsset>("Sprites/Both")->text(), "authored");
        auto only = engine::Resources::Load<TextAsset>("sprites/only");
        ASSERT_TRUE(only) << "case is ignored in the generated root too";
        EXPECT_EQ(only->text(), "generated only");
    }
    {
        // The first runtime ended with its block. This one names an assets root but no generated
        // root, so the file found a moment ago is now missing.
        engine::Runtime rt({"", assets.str()});
        EXPECT_TRUE(rt.GeneratedRoot().empty()) << "a test's own assets root gets no generated pictures";
        EXPECT_FALSE(engine::Resources::Load<TextAsset>("Sprites/Only"));
    }
}

}  // namespace resources_test
