/*
 * Runs the devserver as a process over a temporary source tree and checks how it packs the folders
 * named in a manifest into bundles. Each test writes the tree first, then starts the server, as
 * the manifest is judged at the start. The served list, catalogue, hash file and bundles are
 * fetched over HTTP and compared with each other, and two separate starts are compared byte for
 * byte. A manifest that names the settings folder keeps the server from listening.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "engine/net/Crypto.h"
#include "engine/net/WebRequest.h"
#include "support/DevServerFixture.h"

namespace bundle_pack_test {

namespace {

namespace fs = std::filesystem;

// A tree whose served folder "cdn/game" holds a manifest.
class BundlePack : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Write("Config/Table.json", R"({"hp": 1})");
        Write("REFU/Column.csv", "a,b\n1,2\n");
        Write("Sprites/Icon.png", "not really a picture");
        // Lies in a folder that the manifest does not name; the catalogue must not mention it.
        Write("Settings/AppSecrets.json", R"({"secret": 1})");
        // "Sound" is never created, so a named folder that does not exist must not stop the start.
        Manifest(R"([{"name": "config", "first": true, "folders": ["Config", "REFU"]},
                     {"name": "art", "first": false, "folders": ["Sprites", "Sound"]}])");
    }
    // An output stream does not create folders, hence the call before it. An existing file is
    // overwritten, which lets a test replace the manifest.
    void Write(const std::string& rel, const std::string& bytes) {
        fs::path p = tree.path() / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    void Manifest(const std::string& text) { Write("cdn/game/BundlePack.json", text); }

    // The server is given the "cdn" folder, while the folders its manifest names lie beside it in
    // the root of the tree.
    std::unique_ptr<testsupport::DevServerProcess> Start(const testsupport::TempDir& data) {
        return std::make_unique<testsupport::DevServerProcess>(testsupport::DevServerProcess::Options{
            TINDELS_DEVSERVER_BIN, data.str(), (tree.path() / "cdn").string(), {}, true});
    }
    // The body of a CDN path, or "" with a failure.
    std::string Fetch(const testsupport::DevServerProcess& server, const std::string& path) {
        // Uses EXPECT throughout, since ASSERT cannot be used in a function that returns a value.
        // A failed fetch is recorded and the test goes on.
        auto req = engine::WebRequest::Get(server.baseUrl() + "/cdn/" + path);
        req->SendWebRequest();
        EXPECT_TRUE(testsupport::PumpUntil([&] { return req->isDone(); })) << path;
        EXPECT_EQ(req->responseCode(), 200) << path;
        return req->text();
    }

    testsupport::TempDir tree;
};

}  // namespace

TEST_F(BundlePack, TheListMatchesTheCatalogueAndTheBytesServed) {
    testsupport::TempDir data;
    auto server = Start(data);
    ASSERT_GT(server->port(), 0) << server->error();

    auto list = nlohmann::json::parse(Fetch(*server, "game/ABCompareInfo.conf"));
    auto catalogue = nlohmann::json::parse(Fetch(*server, "game/catalog_main.json"));
    // Kept as text because the hash covers the exact bytes; JSON parsed and written again could
    // differ.
    std::string catalogueText = Fetch(*server, "game/catalog_main.json");
    EXPECT_EQ(Fetch(*server, "game/catalog_main.hash"), engine::Crypto::Md5Hex(catalogueText));
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(catalogue["bundles"].size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto& row = list[i];
        const auto& bundle = catalogue["bundles"][i];
        SCOPED_TRACE(row.dump());
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the key begins with the name and an underscore, such as "config_".
        EXPECT_EQ(bundle["key"].get<std::string>().rfind(row["Name"].get<std::string>() + "_", 0), 0u);
        EXPECT_EQ(row["Length"], bundle["length"]);
        EXPECT_EQ(row["MD5"], bundle["md5"]);
        std::string bytes = Fetch(*server, "game/" + bundle["file"].get<std::string>());
        EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), row["Length"].get<std::int64_t>());
        EXPECT_EQ(engine::Crypto::Md5Hex(bytes), row["MD5"]);
    }
    EXPECT_EQ(list[0]["First"], true);
    EXPECT_EQ(list[1]["First"], false);
    EXPECT_EQ(catalogueText.find("Settings"), std::string::npos);
}

TEST_F(BundlePack, TwoStartsServeIdenticalFiles) {
    std::vector<std::string> served[2];
    for (auto& files : served) {
        // A fresh data folder for each start, so equal results cannot come from anything the first
        // run kept there.
        testsupport::TempDir data;
        auto server = Start(data);
        ASSERT_GT(server->port(), 0) << server->error();
        for (const char* path :
             {"game/ABCompareInfo.conf", "game/catalog_main.json", "game/catalog_main.hash"})
            files.push_back(Fetch(*server, path));
        // Index 1 is the catalogue, by the order of the paths above.
        auto catalogue = nlohmann::json::parse(files[1]);
        for (const auto& b : catalogue["bundles"])
            files.push_back(Fetch(*server, "game/" + b["file"].get<std::string>()));
    }
    EXPECT_EQ(served[0], served[1]);
}

TEST_F(BundlePack, AManifestNamingSettingsIsRefusedAtStart) {
    Manifest(R"([{"name": "secrets", "first": true, "folders": ["Settings"]}])");
    testsupport::TempDir data;
    auto server = Start(data);
    // Port 0 means that the server never came to listen.
    EXPECT_EQ(server->port(), 0);
    EXPECT_NE(server->error().find("exited before listening"), std::string::npos) << server->error();
}

}  // namespace bundle_pack_test
