// The devserver as a process: what reaches it over HTTP, good and bad.
#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/wait.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"

#include "engine/net/WebRequest.h"
#include "support/DevServerFixture.h"
#include "support/RawConnection.h"

namespace dev_server_test {

using Result = engine::WebRequest::Result;
using testsupport::PumpUntil;

// The envelope of a raw reply; discarded when it holds none.
nlohmann::json RawEnvelope(const std::string& reply) {
    const size_t head = reply.find("\r\n\r\n");
    return nlohmann::json::parse(head == std::string::npos ? "" : reply.substr(head + 4), nullptr, false);
}

class DevServer : public testsupport::DevServerFixture {
protected:
    // The envelope code of an HTTP 200 reply; -1 when the reply is anything else.
    static int Code(const httplib::Result& r) {
        if (!r || r->status != 200) return -1;
        auto j = nlohmann::json::parse(r->body, nullptr, false);
        if (j.is_discarded() || !j.contains("code") || !j.contains("message") || !j.contains("data"))
            return -1;
        return j["code"];
    }
    // Generous read time-out: a sanitizer build on a busy machine takes seconds for a large body.
    httplib::Client Client() const {
        httplib::Client c("127.0.0.1", Port());
        c.set_read_timeout(60, 0);
        return c;
    }
};

TEST_F(DevServer, AnswersBadGameRequestsWithFailureEnvelopesAndKeepsServing) {
    auto c = Client();
    const std::string json = "application/json;charset=utf-8";
    struct Case {
        const char* what;
        httplib::Result result;
        int code;
    };
    Case cases[] = {
        {"truncated json", c.Post("/api/player/playerLogin", "{\"fbUserId\":", json), 422},
        {"json that is no object", c.Post("/api/player/playerLogin", "[1,2]", json), 422},
        {"empty body", c.Post("/api/player/playerLogin", "", json), 422},
        {"binary garbage",
         c.Post("/api/player/playerLogin", std::string("\xff\x00\x01", 3), "application/octet-stream"), 422},
        {"unknown game path", c.Get("/api/no/such"), 404},
        {"not under /api/", c.Get("/player/playerLogin"), 404},
        {"wrong method", c.Put("/api/player/playerLogin", "{}", json), 405},
        // The method is checked before the body is read.
        {"empty post to a get path", c.Post("/api/game/getTimeStamp", "", json), 405},
        {"unreadable post to a get path", c.Post("/api/game/getTimeStamp", "{", json), 405},
        {"empty post to an unknown path", c.Post("/api/no/such", "", json), 404},
        {"delete", c.Delete("/api/game/getTimeStamp"), 405},
        {"bad token", c.Get("/api/game/getTimeStamp", {{"Authorization", "Game-forged"}}), 704},
        {"no token", c.Get("/api/game/getTimeStamp"), 704},
        {"path with ..", c.Get("/api/../api/game/getTimeStamp"), 404},
    };
    for (const auto& k : cases) EXPECT_EQ(Code(k.result), k.code) << k.what;

    auto ok = c.Get("/api/player/playerRegister?fbUserId=after");
    EXPECT_EQ(Code(ok), 1) << (ok ? ok->body : "no reply");
}

// Its command line: asked for help it answers on stdout with 0; a flag it does not know or an
// --assets that is no folder stops it with 2 and a line on stderr, before it listens.
TEST(DevServerProgram, HelpExitsZeroAndAMissingAssetsFolderRefusesToStart) {
    testsupport::TempDir data;
    struct Case {
        const char* what;
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"help", "--help 2>/dev/null", 0, "usage: tindels-devserver"},
        {"unknown flag", "--port 0 --data " + data.str() + " --assets . --bogus 2>&1", 2,
         "usage: tindels-devserver"},
        {"missing assets", "--port 0 --data " + data.str() + " --assets " + data.str() + "/none 2>&1", 2,
         "/none is no folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* p = popen((std::string(TINDELS_DEVSERVER_BIN) + " " + c.args).c_str(), "r");
        ASSERT_TRUE(p);
        std::string out;
        std::array<char, 4096> buf{};
        for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
        const int st = pclose(p);
        EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, c.status) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        EXPECT_EQ(out.find("listening on"), std::string::npos) << out;
    }
}

TEST_F(DevServer, CapsRequestBodiesWithAnEnvelopeTheClientReceives) {
    // The whole oversized body is read and dropped, so the client gets its answer, not a reset.
    auto big = engine::WebRequest::Post(ApiUrl("player/playerLogin"), std::string(9 * 1024 * 1024, ' '));
    big->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
    big->expectJson(true);
    big->SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return big->isDone(); }, 30));
    ASSERT_EQ(big->result(), Result::Success) << big->error();
    EXPECT_EQ(nlohmann::json::parse(big->text())["code"], 413);

    // Just under the cap is read as usual (here: JSON, but not a login).
    std::string under = "[" + std::string(8 * 1024 * 1024 - 2, ' ') + "]";
    auto fits = Client().Post("/api/player/playerLogin", under, "application/json");
    EXPECT_EQ(Code(fits), 422);
}

TEST_F(DevServer, HostsFilesWithLengthAndTypeAndRefusesPathsOutsideItsFolder) {
    auto c = Client();
    auto config = c.Get("/cdn/tolvex/onlinetindel/taptap/v1_0_11/Configs/PublishConfig_Develop.json");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->status, 200);
    EXPECT_EQ(config->get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(config->get_header_value("Content-Length"), std::to_string(config->body.size()));
    EXPECT_NE(config->body.find(BaseUrl() + "/api/"), std::string::npos);

    auto list = c.Get("/cdn/tolvex/onlinetindel/taptap/v1_0_11/ABCompareInfo.conf");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->status, 200);
    EXPECT_TRUE(nlohmann::json::parse(list->body, nullptr, false).is_array());

    for (const char* path : {"/cdn/../CMakeLists.txt", "/cdn/%2e%2e/%2e%2e/CMakeLists.txt", "/cdn/a%5cb",
                             "/cdn/tolvex/../../x", "/cdn/missing.json", "/cdn/"}) {
        auto r = c.Get(path);
        ASSERT_TRUE(r) << path;
        EXPECT_GE(r->status, 400) << path;
        EXPECT_LT(r->status, 500) << path;
        EXPECT_EQ(r->body.find("project("), std::string::npos) << path;
    }
    auto post = c.Post("/cdn/x.json", "{}", "application/json");
    ASSERT_TRUE(post);
    EXPECT_EQ(Code(post), 404) << "only GET reaches the files";
    EXPECT_EQ(c.Get("/cdn/tolvex/onlinetindel/taptap/v1_0_11/ABCompareInfo.conf")->status, 200);
}

TEST_F(DevServer, ServesManyConcurrentLoginsWithDistinctTokens) {
    std::vector<std::unique_ptr<engine::WebRequest>> logins;
    for (int i = 0; i < 40; ++i) {
        nlohmann::json body = {{"fbUserId", "open" + std::to_string(i % 10)}};
        auto r = engine::WebRequest::Post(ApiUrl("player/playerLogin"), body.dump());
        r->expectJson(true);
        r->SendWebRequest();
        logins.push_back(std::move(r));
    }
    ASSERT_TRUE(PumpUntil([&] {
        for (auto& r : logins)
            if (!r->isDone()) return false;
        return true;
    }));
    std::set<std::string> tokens;
    std::map<std::string, std::set<std::string>> accounts;  // open id -> player ids
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(logins[i]->result(), Result::Success) << logins[i]->error();
        auto j = nlohmann::json::parse(logins[i]->text());
        ASSERT_EQ(j["code"], 1) << logins[i]->text();
        tokens.insert(j["data"]["token"].get<std::string>());
        accounts["open" + std::to_string(i % 10)].insert(j["data"]["playerId"].get<std::string>());
    }
    EXPECT_EQ(tokens.size(), 40u);
    for (const auto& [open, ids] : accounts) EXPECT_EQ(ids.size(), 1u) << open << " got one account";
}

// However a body is framed, a request that arrives whole is answered; one that nothing frames
// (no length, no chunks) is refused at once, as waiting could only end with the connection.
TEST_F(DevServer, AnswersEveryFramingOfABodyAndRefusesAnUnframedOne) {
    const std::string login = R"({"fbUserId":"framed"})";  // 21 bytes: chunks of 5 and 0x10
    const std::string head =
        "POST /api/player/playerLogin HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    struct Case {
        const char* what;
        std::vector<std::string> pieces;  ///< sent one after the other
        int code;
        bool closes;
    };
    const std::string length = "Content-Length: " + std::to_string(login.size()) + "\r\n";
    const Case cases[] = {
        {"with a length", {head + length + "\r\n" + login}, 1, false},
        {"in pieces", {head, length, "\r\n", login.substr(0, 5), login.substr(5)}, 1, false},
        {"in chunks",
         {head + "Transfer-Encoding: chunked\r\n\r\n", "5\r\n" + login.substr(0, 5) + "\r\n",
          "10\r\n" + login.substr(5) + "\r\n0\r\n\r\n"},
         1,
         false},
        {"neither length nor chunks", {head + "\r\n"}, 422, true},
        {"neither, with a body behind", {head + "\r\n" + login}, 422, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::RawConnection raw(Port());
        ASSERT_TRUE(raw.connected());
        for (const std::string& piece : c.pieces) ASSERT_TRUE(raw.Send(piece));
        bool closed = false;
        const std::string reply = raw.ReadReply(closed);
        const nlohmann::json envelope = RawEnvelope(reply);
        ASSERT_FALSE(envelope.is_discarded()) << reply;
        EXPECT_EQ(envelope.value("code", 0), c.code) << reply;
        if (c.closes) {
            EXPECT_EQ(envelope.value("message", ""), "a body needs Content-Length or chunked encoding");
            EXPECT_NE(reply.find("Connection: close"), std::string::npos) << reply;
            raw.Read([](const std::string&) { return false; }, closed);
            EXPECT_TRUE(closed) << "what follows is no request of its own";
        }
    }

    // A client that asks to continue first gets the go-ahead, then its answer.
    testsupport::RawConnection asks(Port());
    ASSERT_TRUE(asks.Send(head + length + "Expect: 100-continue\r\n\r\n"));
    bool closed = false;
    EXPECT_EQ(asks.Read([](const std::string& t) { return t.find("\r\n\r\n") != std::string::npos; }, closed),
              "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(asks.Send(login));
    const nlohmann::json answer = RawEnvelope(asks.ReadReply(closed));
    EXPECT_EQ(answer.is_object() ? answer.value("code", 0) : 0, 1) << answer.dump();
}

// A new connection's first request may come seconds after the connect (a client starved for
// CPU, a slow network), and two requests sent at once on a kept-alive connection are both
// answered.
TEST_F(DevServer, WaitsSecondsForAFirstRequestAndAnswersRequestsSentTogether) {
    const std::string get =
        "GET /api/player/playerRegister?fbUserId=late HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    testsupport::RawConnection late(Port());
    ASSERT_TRUE(late.connected());
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_TRUE(late.Send(get + get));
    // Both envelopes start with the success code.
    auto answered = [](const std::string& t) {
        size_t count = 0;
        for (size_t at = t.find(R"({"code":1,)"); at != std::string::npos;
             at = t.find(R"({"code":1,)", at + 1))
            ++count;
        return count;
    };
    bool closed = false;
    const std::string replies = late.Read([&](const std::string& t) { return answered(t) == 2; }, closed);
    EXPECT_EQ(answered(replies), 2u) << replies;
}

// Two hundred clients that trickle their request a byte at a time hold no worker: another
// client is answered while they stay connected, and each of them is closed, unanswered, once
// its request's deadline has passed.
TEST_F(DevServer, AnswersOthersWhileTwoHundredSlowClientsTrickleAndDropsThemAtTheirDeadline) {
    std::vector<std::unique_ptr<testsupport::RawConnection>> slow;
    for (int i = 0; i < 200; ++i) {
        slow.push_back(std::make_unique<testsupport::RawConnection>(Port()));
        ASSERT_TRUE(slow.back()->connected()) << i;
        ASSERT_TRUE(slow.back()->Send("GET /api/game/getTimeStamp HTTP/1.1\r\nX-Slow: "));
    }
    std::atomic<bool> trickling = true;
    std::thread trickle([&] {
        while (trickling) {
            for (auto& c : slow) c->Send("a");
            for (int i = 0; i < 10 && trickling; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const nlohmann::ordered_json answer = Direct("GET", "player/playerRegister?fbUserId=between");
    trickling = false;
    trickle.join();
    EXPECT_EQ(answer.is_object() ? answer.value("code", 0) : 0, 1) << answer.dump();

    for (size_t i = 0; i < slow.size(); ++i) {
        bool closed = false;
        const std::string text = slow[i]->Read([](const std::string&) { return false; }, closed);
        EXPECT_TRUE(closed) << i;
        EXPECT_EQ(text, "") << i << ": dropped without a reply";
    }
}

// A server with the test paths: its clock moves for tests that need server time to pass.
class TestClock : public DevServer {
protected:
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }
    std::string DirectAuthorization() const override { return token.empty() ? "" : "Game-" + token; }
    long long Stamp() { return Direct("GET", "game/getTimeStamp")["data"].value("timeStamp", 0LL); }
    std::string token;
};

TEST_F(TestClock, MovesTheTimeStampAndEveryDatedRule) {
    token = Login("clock").token;
    const long long before = Stamp();
    AdvanceClock(3600);
    const long long after = Stamp();
    EXPECT_GE(after - before, 3600);
    EXPECT_LT(after - before, 3600 + 60);
    // The access token lives two hours: on the moved clock it has run out.
    AdvanceClock(3601);
    EXPECT_EQ(Direct("GET", "game/getTimeStamp").value("code", 0), 704);
    token.clear();
    // Back again; a body without an integer is refused and moves nothing.
    EXPECT_EQ(Direct("POST", "test/clock", {{"advanceSeconds", -7201}})["data"].value("offsetSeconds", -1LL),
              0);
    EXPECT_EQ(Direct("POST", "test/clock", {{"advanceSeconds", "10"}}).value("code", 0), 422);
    EXPECT_EQ(Direct("POST", "test/clock", {{"advanceSeconds", 0}})["data"].value("offsetSeconds", -1LL), 0);
    EXPECT_EQ(Hits("test/clock"), 0) << "a control path, never counted";
}

}  // namespace dev_server_test
