/*
 * Calls the file host directly, without a server, on a temporary folder with a few files of
 * different types. Get takes a relative path and the server's own address and returns a status, a
 * content type and a body. The tests separate 404, for what is not there, from 403, for paths that
 * would leave the folder.
 */
#include "devserver/CdnHost.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/EngineFixture.h"

namespace cdn_host_test {

namespace fs = std::filesystem;

class CdnHost : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root() / "Configs");
        Write(root() / "Configs" / "Publish.json",
              R"({"server":"${DEVSERVER}/api/","cdn":"${DEVSERVER}/cdn"})");
        Write(root() / "ABCompareInfo.conf", "[]");
        // The length is given because the text contains a zero byte; without it the string would
        // end after "PNG".
        Write(root() / "pic.png", std::string("\x89PNG\0\1", 6));
        Write(root() / "ui_main.bundle", "${DEVSERVER} stays in binaries");
        Write(outside.path() / "secret.txt", "secret");
        // The link itself lies inside the served folder but points to a file outside it.
        fs::create_symlink(outside.path() / "secret.txt", root() / "link.txt");
        host = std::make_unique<devserver::CdnHost>(root());
    }
    fs::path root() const { return dir.path() / "cdn"; }
    static void Write(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }

    testsupport::TempDir dir, outside;
    std::unique_ptr<devserver::CdnHost> host;
};

TEST_F(CdnHost, ServesFilesWithTheirTypesAndItsOwnAddressInJson) {
    struct Case {
        std::string path;
        int status;
        std::string type, body;
    };
    // The address replaces the placeholder in JSON but not in a bundle. A "." or a doubled slash
    // in a path is harmless, while a folder or a name in the wrong case is not found.
    const Case cases[] = {
        {"Configs/Publish.json", 200, "application/json; charset=utf-8",
         R"({"server":"http://127.0.0.1:5/api/","cdn":"http://127.0.0.1:5/cdn"})"},
        {"ABCompareInfo.conf", 200, "text/plain; charset=utf-8", "[]"},
        {"./Configs//Publish.json", 200, "application/json; charset=utf-8",
         R"({"server":"http://127.0.0.1:5/api/","cdn":"http://127.0.0.1:5/cdn"})"},
        {"pic.png", 200, "image/png", std::string("\x89PNG\0\1", 6)},
        {"ui_main.bundle", 200, "application/octet-stream", "${DEVSERVER} stays in binaries"},
        {"missing.json", 404, "", ""},
        {"Configs", 404, "", ""},
        {"configs/publish.json", 404, "", ""},
    };
    for (const auto& c : cases) {
        auto r = host->Get(c.path, "http://127.0.0.1:5");
        EXPECT_EQ(r.status, c.status) << c.path;
        if (c.status != 200) continue;
        EXPECT_EQ(r.contentType, c.type) << c.path;
        EXPECT_EQ(r.body, c.body) << c.path;
    }
}

TEST_F(CdnHost, RefusesEveryPathThatLeavesItsFolder) {
    // "Configs/../../x" starts in an existing folder and still climbs out.
    const std::string paths[] = {
        "../secret.txt", "Configs/../../x", "/etc/passwd", "a\\b", std::string("a\0b", 3), "", "link.txt"};
    for (const std::string& path : paths) {
        EXPECT_EQ(host->Get(path, "").status, 403) << path;
    }
}

TEST_F(CdnHost, AnswersNotFoundWhenItsFolderIsMissing) {
    // The path itself is acceptable, so a missing folder gives 404, not 403 or an exception.
    devserver::CdnHost gone(dir.path() / "nonexistent");
    EXPECT_EQ(gone.Get("Configs/Publish.json", "").status, 404);
}

}  // namespace cdn_host_test
