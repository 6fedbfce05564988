// The client against a devserver of its own, the way the game will use both.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/net/WebRequest.h"
#include "support/DevServerFixture.h"

namespace web_request_dev_server_test {

using engine::WebRequest;
using Result = engine::WebRequest::Result;
using testsupport::PumpUntil;

// Adds the two steps these tests repeat: building a JSON POST, and sending a request while pumping
// until it is done. Run takes the request by reference, so the caller can still look at its
// result, status and text afterwards.
class WebRequestDevServer : public testsupport::DevServerFixture {
protected:
    // Sends the request and waits for it; the reply is its text read as JSON (null when it is not).
    nlohmann::json Run(WebRequest& req) {
        // With this set, a Success result also means that the body parsed as JSON.
        req.expectJson(true);
        req.SendWebRequest();
        // An ASSERT macro cannot be used here, since it returns without a value. After a time-out
        // the code goes on and parses whatever text there is.
        EXPECT_TRUE(PumpUntil([&] { return req.isDone(); })) << req.url();
        // The false argument turns off exceptions: bad text gives a discarded value, which becomes
        // null below. Looking up a member of that null gives null again, so a test fails on its
        // comparison instead of on a parse exception.
        auto reply = nlohmann::json::parse(req.text(), nullptr, false);
        return reply.is_discarded() ? nlohmann::json() : reply;
    }

    std::unique_ptr<WebRequest> JsonPost(const std::string& url, const nlohmann::json& body) {
        auto req = WebRequest::Post(url, body.dump());
        req->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
        return req;
    }
};

TEST_F(WebRequestDevServer, RegistersLogsInAndReadsTheServerClock) {
    // The space, the plus sign and the non-ASCII character each need escaping in a query; a bare +
    // is commonly decoded as a space. The login below sends the same id unescaped inside JSON.
    const std::string openId = "open id+中";
    auto reg = WebRequest::Get(ApiUrl("player/playerRegister?fbUserId=" + WebRequest::EscapeURL(openId)));
    reg->timeout(15);
    auto registered = Run(*reg);
    ASSERT_EQ(reg->result(), Result::Success) << reg->error();
    ASSERT_EQ(registered["code"], 1) << reg->text();
    std::string playerId = registered["data"]["playerId"];
    std::string gameServer = registered["data"]["dnsServer"];
    // The address ends in a slash, which is why the game paths below are appended as "api/..."
    // without one.
    EXPECT_EQ(gameServer, BaseUrl() + "/");

    auto login = JsonPost(ApiUrl("player/playerLogin"), {{"playerId", playerId}, {"fbUserId", openId}});
    auto loggedIn = Run(*login);
    ASSERT_EQ(loggedIn["code"], 1) << login->text();
    EXPECT_EQ(loggedIn["data"]["playerId"], playerId);
    EXPECT_EQ(loggedIn["data"]["dnsServer"], gameServer);
    std::string token = loggedIn["data"]["token"];
    EXPECT_FALSE(token.empty());
    EXPECT_FALSE(loggedIn["data"]["refresh_token"].get<std::string>().empty());

    // Game paths go under the game server's address plus "api/", with the token.
    auto stamp = WebRequest::Get(gameServer + "api/game/getTimeStamp");
    stamp->SetRequestHeader("Authorization", "Game-" + token);
    auto clock = Run(*stamp);
    ASSERT_EQ(clock["code"], 1) << stamp->text();
    auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // Both sides count seconds since the epoch. The five seconds allow for rounding and for the
    // time the reply took.
    EXPECT_NEAR(clock["data"]["timeStamp"].get<double>(), static_cast<double>(now.count()), 5);
    EXPECT_FALSE(clock["data"]["timeZone"].get<std::string>().empty());

    // Without the token: 704, inside an HTTP 200 reply so the client can log in again.
    auto bare = WebRequest::Get(gameServer + "api/game/getTimeStamp");
    auto refused = Run(*bare);
    EXPECT_EQ(bare->result(), Result::Success);
    EXPECT_EQ(bare->responseCode(), 200);
    EXPECT_EQ(refused["code"], 704);
}

// Follows the chain a client would: read the configuration, take cdnURL out of it, then load the
// bundle list from that address. A configuration that named another server would fail on the first
// comparison or on the second download.
TEST_F(WebRequestDevServer, ServesThePublishConfigurationThatNamesThisServer) {
    const std::string base = "tolvex/onlinetindel/taptap/v1_0_11";
    for (const char* env : {"Develop", "Release"}) {
        auto req = WebRequest::Get(CdnUrl(base + "/Configs/PublishConfig_" + std::string(env) + ".json"));
        auto config = Run(*req);
        ASSERT_EQ(req->result(), Result::Success) << env << ": " << req->error();
        EXPECT_EQ(config["serverDict"]["ReleaseServer"], BaseUrl() + "/api/") << env;
        // The placeholder must have been replaced throughout the file, not just in the field
        // compared above.
        EXPECT_EQ(req->text().find("${DEVSERVER}"), std::string::npos);

        auto list = WebRequest::Get(config["cdnURL"].get<std::string>() + "/ABCompareInfo.conf");
        auto bundles = Run(*list);
        ASSERT_EQ(list->result(), Result::Success) << list->url();
        EXPECT_TRUE(bundles.is_array());
    }
}

// Gives the server a temporary assets directory holding one large file. The test keeps the same
// bytes in memory for comparison.
class WebRequestDevServerFiles : public WebRequestDevServer {
protected:
    // GoogleTest calls SetUp after the constructor, so the file is already on disk by then.
    WebRequestDevServerFiles() {
        big_.resize(2 * 1024 * 1024);
        // Adding i / 4096 makes neighbouring 4096-byte blocks differ: bytes 0, 4096 and 8192 are
        // 0, 1 and 2, where i * 7 alone would give 0 each time. A block that is repeated or
        // swapped with its neighbour therefore shows up.
        for (size_t i = 0; i < big_.size(); ++i) big_[i] = static_cast<char>(i * 7 + i / 4096);
        // The temporary stream is closed at the end of this statement, which flushes the file.
        std::ofstream(assets_.path() / "big.bundle", std::ios::binary) << big_;
    }
    std::string AssetsDir() const override { return assets_.str(); }

    testsupport::TempDir assets_;
    std::string big_;
};

TEST_F(WebRequestDevServerFiles, DownloadsTwoMegabytesAndReports404) {
    auto big = WebRequest::Get(CdnUrl("big.bundle"));
    big->SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return big->isDone(); }));
    ASSERT_EQ(big->result(), Result::Success) << big->error();
    EXPECT_EQ(big->data().size(), big_.size());
    // A plain comparison inside EXPECT_TRUE, because EXPECT_EQ would print both two-megabyte
    // strings on failure.
    EXPECT_TRUE(big->text() == big_);
    EXPECT_EQ(big->downloadProgress(), 1.0f);

    auto missing = WebRequest::Get(CdnUrl("missing.bundle"));
    missing->SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return missing->isDone(); }));
    EXPECT_EQ(missing->result(), Result::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);
}

TEST_F(WebRequestDevServer, TimesOutWhileTheServerStallsAndGoesOnAfter) {
    auto login = JsonPost(ApiUrl("player/playerLogin"), {{"fbUserId", "stall"}});
    // A stopped process keeps its listening socket and the kernel still completes connections to
    // it. The request therefore hangs without an answer instead of being refused, which is the
    // case a time-out is for.
    ASSERT_EQ(kill(Server().pid(), SIGSTOP), 0);
    login->timeout(0.3);
    bool called = false;
    login->SendWebRequest([&](WebRequest&) { called = true; });
    bool done = PumpUntil([&] { return called; });
    // Resumed before the assertion, so that a failed wait does not leave the server process
    // frozen.
    kill(Server().pid(), SIGCONT);
    ASSERT_TRUE(done);
    EXPECT_EQ(login->result(), Result::Timeout) << login->error();

    // A new object, since a request can be sent once. It shows that the server and the client both
    // work again after the stall.
    auto again = JsonPost(ApiUrl("player/playerLogin"), {{"fbUserId", "stall"}});
    EXPECT_EQ(Run(*again)["code"], 1) << again->text();
}

}  // namespace web_request_dev_server_test
