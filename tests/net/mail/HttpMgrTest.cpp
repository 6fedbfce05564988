// The framework requester against a devserver of its own: raw bodies and headers, the "400" and
// "1" markers, the time-out of a hung request, and the cache-busting number of the uncached GET.
#include "net/HttpMgr.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "MailClientTest.h"
#include "RecordingServer.h"
#include "engine/base/Debug.h"
#include "engine/net/WebRequest.h"
#include "net/NetTime.h"

namespace mailtest {
namespace {

using nlohmann::ordered_json;
using Mgr = Fennick::HttpMgr;

}  // namespace

// Each test starts a request with a Calls recorder, waits for the callback, then reads the texts.
// The fixture carries the name of the class under test, so the tests reach that class through the
// alias Mgr.
class HttpMgr : public MailClientTest {
protected:
    // Every text the callback got, in order.
    struct Calls {
        // The optional keeps "no text at all" apart from an empty text, which the markers of the
        // uncached GET depend on.
        std::vector<std::optional<std::string>> texts;
        Mgr::Callback Record() {
            // Captures the address of this Calls, so the object must stay in place and outlive the
            // request.
            return [this](const std::optional<std::string>& t) { texts.push_back(t); };
        }
    };
    // Waits for at least n calls. A test that needs an exact count has to compare the whole vector
    // afterwards.
    bool Wait(const Calls& calls, size_t n = 1, double wallSeconds = 10) {
        return Pump([&] { return calls.texts.size() >= n; }, wallSeconds);
    }
    // The echo path's data part of a reply text.
    static ordered_json EchoData(const std::optional<std::string>& text) {
        EXPECT_TRUE(text);
        // Parsing without exceptions turns a bad text into a discarded value, so the failure is
        // reported by the expectation below and the caller gets a null value instead of a throw.
        auto reply = ordered_json::parse(text.value_or(""), nullptr, false);
        EXPECT_FALSE(reply.is_discarded()) << text.value_or("<none>");
        return reply.is_object() ? reply["data"] : ordered_json();
    }
    // An address where nothing listens any more.
    std::string DeadUrl() {
        // The process is killed and then reaped, so it is gone before a test uses the address. The
        // server stays down for the rest of that test.
        kill(Server().pid(), SIGKILL);
        waitpid(Server().pid(), nullptr, 0);
        return ApiUrl("test/echo");
    }
};

TEST_F(HttpMgr, TellsRealRepliesFromTheMarkers) {
    // The markers count only as whole texts: "4000" and a JSON reply holding the code 400 are real
    // replies, while none, the empty text, "400" and "1" are not.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, false}, {"", false},  {"400", false}, {"1", false},
        {"0", true},           {"{}", true}, {"4000", true}, {R"({"code":400})", true},
    };
    for (const auto& [text, success] : cases)
        EXPECT_EQ(Mgr::IsSuccess(text), success) << text.value_or("<none>");
}

TEST_F(HttpMgr, PostsTheRawBodyAndGetAppendsItsDataWithTheHeadersInOrder) {
    Calls post;
    Mgr::Instance()->Post(ApiUrl("test/echo"),
                          {R"({"x":1})", Fennick::HttpParam::Headers{{"X-Side", "s"}, {"X-Two", "2"}}, ""},
                          post.Record());
    ASSERT_TRUE(Wait(post));
    ordered_json echo = EchoData(post.texts[0]);
    EXPECT_EQ(echo["method"], "POST");
    EXPECT_EQ(echo["body"], R"({"x":1})");
    EXPECT_EQ(echo["headers"]["Content-Type"], "application/json;charset=utf-8");
    EXPECT_EQ(echo["headers"]["X-Side"], "s");
    EXPECT_EQ(echo["headers"]["X-Two"], "2");
    EXPECT_FALSE(echo["headers"].contains("Authorization"));

    Calls get;
    // The data is joined to the address as it stands, so the caller supplies the "?" itself. The
    // echo then finds a and b as separate query values.
    Mgr::Instance()->Get(ApiUrl("test/echo"), {"?a=1&b=x", std::nullopt, ""}, get.Record());
    ASSERT_TRUE(Wait(get));
    echo = EchoData(get.texts[0]);
    EXPECT_EQ(echo["method"], "GET");
    EXPECT_EQ(echo["data"], (ordered_json{{"a", "1"}, {"b", "x"}}));
    EXPECT_EQ(echo["headers"]["Content-Type"], "application/json;charset=utf-8");

    // A header of the caller's comes after Content-Type, so it may replace it.
    Calls typed;
    Mgr::Instance()->Post(ApiUrl("test/echo"),
                          {"a=1", Fennick::HttpParam::Headers{{"Content-Type", "text/plain"}}, ""},
                          typed.Record());
    ASSERT_TRUE(Wait(typed));
    EXPECT_EQ(EchoData(typed.texts[0])["headers"]["Content-Type"], "text/plain");
}

TEST_F(HttpMgr, AnswersAnHttpErrorWith400AndCallsAThrowingCallbackAgainWith1) {
    // The answers are used up in order, one for each request: the POST gets the 502 and the GET
    // the 404. Waiting for the first reply before sending the second request keeps that order.
    Script("test/echo", ordered_json::array({{{"status", 502}, {"raw", "bad gateway"}}, {{"status", 404}}}));
    Calls post, get;
    Mgr::Instance()->Post(ApiUrl("test/echo"), {}, post.Record());
    ASSERT_TRUE(Wait(post));
    Mgr::Instance()->Get(ApiUrl("test/echo"), {}, get.Record());
    ASSERT_TRUE(Wait(get));
    // Comparing the whole vector also shows that the callback ran once and that the body "bad
    // gateway" was not handed on.
    EXPECT_EQ(post.texts, (std::vector<std::optional<std::string>>{"400"}));
    EXPECT_EQ(get.texts, (std::vector<std::optional<std::string>>{"400"}));

    for (bool isPost : {true, false}) {
        std::vector<std::string> seen;
        // Throws on the first call only, so that the second call, with the marker, can finish
        // normally.
        Mgr::Callback throwing = [&](const std::optional<std::string>& t) {
            seen.push_back(t.value_or("<none>"));
            if (seen.size() == 1) throw std::runtime_error("cannot read it");
        };
        if (isPost)
            Mgr::Instance()->Post(ApiUrl("test/echo"), {"{}", std::nullopt, ""}, throwing);
        else
            Mgr::Instance()->Get(ApiUrl("test/echo"), {}, throwing);
        ASSERT_TRUE(Pump([&] { return seen.size() >= 2; })) << isPost;
        ASSERT_EQ(seen.size(), 2u);
        // The first text is the real reply that the callback failed to read; the "1" comes only
        // after the throw.
        EXPECT_TRUE(Mgr::IsSuccess(seen[0])) << seen[0];
        EXPECT_EQ(seen[1], "1");
    }
    EXPECT_TRUE(engine::Debug::CaptureContains("Post parse or CB error: cannot read it"));
}

TEST_F(HttpMgr, AHungRequestTimesOutAndStillCallsBack) {
    // The tests' cap on every time-out stands in for the 15 s one.
    engine::WebRequest::SetTimeoutLimit(0.3);
    // One stall for each of the three requests. At 5 s they outlast the 4 s of pumping below, so
    // the callbacks can arrive in time only through the 0.3 s time-out.
    Script("test/echo", ordered_json::array({{{"stallMs", 5000}}, {{"stallMs", 5000}}, {{"stallMs", 5000}}}));
    Calls post, get, uncached;
    Mgr::Instance()->Post(ApiUrl("test/echo"), {}, post.Record());
    Mgr::Instance()->Get(ApiUrl("test/echo"), {}, get.Record());
    Mgr::Instance()->GetJsonNotCache(ApiUrl("test/echo"), uncached.Record());
    ASSERT_TRUE(
        Pump([&] { return !post.texts.empty() && !get.texts.empty() && !uncached.texts.empty(); }, 4));
    EXPECT_EQ(post.texts[0], "400");
    EXPECT_EQ(get.texts[0], "400");
    EXPECT_EQ(uncached.texts[0], std::nullopt) << "the uncached GET answers none on failure";
    // The limit is static and would otherwise stay in force for later tests; 0 sets it back.
    engine::WebRequest::SetTimeoutLimit(0);
}

TEST_F(HttpMgr, AnswersAnUnreachableServerWithTheMarkers) {
    // Taken before any request is made, so all three meet a server that is already gone.
    const std::string url = DeadUrl();
    Calls post, get, uncached;
    Mgr::Instance()->Post(url, {"{}", std::nullopt, ""}, post.Record());
    Mgr::Instance()->Get(url, {}, get.Record());
    Mgr::Instance()->GetJsonNotCache(url, uncached.Record());
    ASSERT_TRUE(Pump([&] { return !post.texts.empty() && !get.texts.empty() && !uncached.texts.empty(); }));
    EXPECT_EQ(post.texts, (std::vector<std::optional<std::string>>{"400"}));
    EXPECT_EQ(get.texts, (std::vector<std::optional<std::string>>{"400"}));
    EXPECT_EQ(uncached.texts, (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_TRUE(engine::Debug::CaptureContains("GetJsonNotCache：url" + url + "?version="));
}

// Different dates can share a number, because the parts are joined without padding: January 21 at
// 1:01 and December 1 at 1:01 both give "12111". Year and seconds do not count, which the last
// check relies on.
TEST_F(HttpMgr, BustsTheCacheWithANumberThatChangesWithTheServerClocksMinute) {
    // Sets the clock before sending, since the number is derived from it, and returns the query
    // values that the server echoed.
    auto versionAt = [&](const engine::DateTime& now, const std::string& path) {
        NetTime::SetNowForTests(now);
        Calls calls;
        Mgr::Instance()->GetJsonNotCache(ApiUrl(path), calls.Record());
        EXPECT_TRUE(Wait(calls));
        return EchoData(calls.texts.empty() ? std::nullopt : calls.texts[0])["data"];
    };
    const engine::DateTime at(2026, 3, 4, 5, 6, 0);
    // Three instants are compared: 5:06:00 and 5:06:59 must give the same query, and 5:07:00
    // another number.
    ordered_json first = versionAt(at, "test/echo");
    ASSERT_TRUE(first.contains("version"));
    EXPECT_EQ(first["version"], std::to_string(Mgr::CacheBustVersion(at)));
    EXPECT_EQ(versionAt(engine::DateTime(2026, 3, 4, 5, 6, 59), "test/echo"), first) << "same minute";
    ordered_json next = versionAt(engine::DateTime(2026, 3, 4, 5, 7, 0), "test/echo");
    EXPECT_NE(next["version"], first["version"]) << "a minute later";
    // An address with a query still gets "?version=".
    RecordingServer rec("{}");
    ASSERT_GT(rec.port(), 0);
    Calls raw;
    NetTime::SetNowForTests(at);
    // The recording server keeps the request as raw text, so the second "?" can be checked
    // literally, without a query parser in between. The clock is back at the first instant, so the
    // number must equal the first one.
    Mgr::Instance()->GetJsonNotCache(rec.url() + "list.json?a=1", raw.Record());
    ASSERT_TRUE(Wait(raw));
    EXPECT_EQ(raw.texts[0], "{}");
    ASSERT_EQ(rec.requests().size(), 1u);
    EXPECT_TRUE(rec.requests()[0].starts_with(
        "GET /list.json?a=1?version=" + first["version"].get<std::string>() + " HTTP/1.1\r\n"))
        << rec.requests()[0];

    // The seed is the month, day, hour and minute written one after another.
    EXPECT_EQ(Mgr::CacheBustVersion(engine::DateTime(2026, 1, 21, 1, 1, 0)),
              Mgr::CacheBustVersion(engine::DateTime(2027, 12, 1, 1, 1, 30)));
}

}  // namespace mailtest
