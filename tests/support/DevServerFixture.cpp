/*
 * Gives each test a runtime and a devserver process with its own data folder, and speaks to that
 * server over HTTP. The helpers that script answers, count hits, move the clock or log in all go
 * through Direct, which runs frames until the request ends, so they work only between SetUp and
 * TearDown.
 */
#include "support/DevServerFixture.h"
#include "BuildPaths.h"

#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"

namespace testsupport {

std::string DevServerFixture::AssetsDir() const {
    return std::string(TINDELS_SOURCE_ASSETS) + "/cdn";
}

void DevServerFixture::SetUp() {
    EngineTest::SetUp();
    data_ = std::make_unique<TempDir>();
#ifdef TINDELS_DEVSERVER_BIN
    // The `false` is `quiet`: request lines stay on unless ExtraArgs passes "--quiet". The shared
    // pack cache keeps its default, on.
    server_ = std::make_unique<DevServerProcess>(
        DevServerProcess::Options{TINDELS_DEVSERVER_BIN, data_->str(), AssetsDir(), ExtraArgs(), false});
    ASSERT_GT(server_->port(), 0) << "devserver: " << server_->error();
#else
    GTEST_SKIP() << "built without the devserver";
#endif
}

void DevServerFixture::TearDown() {
    // The runtime first: its client's kept-alive connections close, so the server stops at once.
    EngineTest::TearDown();
    // The server stops before the folder it writes to is removed.
    server_.reset();
    data_.reset();
}

nlohmann::ordered_json DevServerFixture::Direct(const std::string& method, const std::string& path) {
    return Direct(method, path, nlohmann::ordered_json::object());
}

nlohmann::ordered_json DevServerFixture::Direct(const std::string& method, const std::string& path,
                                                const nlohmann::ordered_json& body) {
    // A method other than "GET" is sent as a POST, and a GET leaves `body` out.
    auto req = method == "GET" ? engine::WebRequest::Get(ApiUrl(path))
                               : engine::WebRequest::Post(ApiUrl(path), body.dump());
    req->SetRequestHeader("Content-Type", "application/json");
    if (std::string auth = DirectAuthorization(); !auth.empty()) req->SetRequestHeader("Authorization", auth);
    // Stretched like PumpUntil's own deadline: at a load factor of 3 the 10 becomes 30.
    req->timeout(10 * LoadFactor());
    req->SendWebRequest();
    EXPECT_TRUE(PumpUntil([&] { return req->isDone(); })) << path;
    auto reply = nlohmann::ordered_json::parse(req->text(), nullptr, false);
    EXPECT_FALSE(reply.is_discarded()) << path << ": " << req->text();
    return reply;
}

void DevServerFixture::Script(const std::string& path, const nlohmann::ordered_json& answers) {
    auto reply = Direct("POST", "test/script", {{"path", path}, {"answers", answers}});
    // A reply without a code reads as 0 and fails. The assertion leaves only this method, so the
    // calling test runs on.
    ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
}

int DevServerFixture::Hits(const std::string& path) {
    // A path absent from the reply's `data` counts as 0 hits.
    return Direct("GET", "test/hits")["data"].value(path, 0);
}

void DevServerFixture::AdvanceClock(long long seconds) {
    auto reply = Direct("POST", "test/clock", {{"advanceSeconds", seconds}});
    ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
}

DevServerPlayer DevServerFixture::Login(const std::string& openId) {
    auto reply = Direct("POST", "player/playerLogin", {{"fbUserId", openId}});
    EXPECT_EQ(reply.value("code", 0), 1) << reply.dump();
    return {reply["data"].value("playerId", ""), reply["data"].value("token", "")};
}

}  // namespace testsupport
