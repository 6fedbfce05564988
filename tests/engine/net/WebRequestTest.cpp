/*
 * Drives engine::WebRequest against in-process loopback servers, so each test decides the exact
 * bytes, delays and disconnects the client meets. Requests make progress while frames run:
 * PumpUntil turns frames until a condition holds, and RunFrames then shows that nothing further
 * happens. Network scripts run on server threads, while callbacks run inside frames on the test's
 * thread. Servers are declared before the requests that use them, so the requests are destroyed
 * first. Where a test captures locals by reference in a script, those come before the server,
 * whose destructor joins the threads that use them.
 */
#include "engine/net/WebRequest.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "ScriptedServer.h"
#include "SelfSignedTlsServer.h"
#include "engine/base/Debug.h"
#include "support/DevServerFixture.h"

namespace web_request_test {

using Result = engine::WebRequest::Result;
using testsupport::PumpUntil;

namespace {

// Answers every request with `reply`.
ScriptedServer::Script Answer(std::string reply) {
    // The reply is captured by value, because the script runs on server threads long after Answer
    // has returned.
    return [reply](const ScriptedServer::Request&, const ScriptedServer::Send& send, ScriptedServer&) {
        send(reply);
    };
}

// The steady clock has an arbitrary origin, so only differences between two calls mean anything.
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A TLS client that accepts any certificate: shows that a server completes handshakes at all.
bool HandshakeWithoutVerification(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
        // Verification is switched off, so the self-signed certificate does not end the handshake.
        SSL_CTX_set_verify(ctx, SSL_VERIFY_NONE, nullptr);
        SSL* ssl = SSL_new(ctx);
        SSL_set_fd(ssl, fd);
        ok = SSL_connect(ssl) == 1;
        if (ok) SSL_shutdown(ssl);
        SSL_free(ssl);
        SSL_CTX_free(ctx);
    }
    // SSL_set_fd does not hand over ownership, so freeing ssl leaves the socket open and it is
    // closed here on every path.
    close(fd);
    return ok;
}

}  // namespace

// Named after the class under test; each test gets a fresh Runtime.
class WebRequest : public testsupport::EngineTest {};

// Inside these tests the bare name WebRequest means the fixture, which is why the client's class
// is written as engine::WebRequest throughout.
TEST_F(WebRequest, GetSendsHeadersInOrderAndCallsBackInsideALaterFrame) {
    ScriptedServer server(Answer(ScriptedServer::Reply(200, "hello", "text/plain")));
    auto req = engine::WebRequest::Get(server.url("/path?a=1"));
    req->SetRequestHeader("deviceId", "d1");
    req->SetRequestHeader("GMT", "GMT+8");
    req->SetRequestHeader("Authorization", "Game-t");
    req->SetRequestHeader("GMT", "GMT+9");  // a name set again keeps its place
    // An empty value still has to go out as a header; dropping it would be a different request.
    req->SetRequestHeader("platform", "");
    int calls = 0;
    req->SendWebRequest([&](engine::WebRequest& r) {
        ++calls;
        EXPECT_EQ(&r, req.get());
    });
    // Sending returns before any callback has run, so the caller can finish setting up its own
    // state first.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(req->isDone());
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
    // The extra frames would reveal a callback that is run a second time.
    runtime->RunFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(req->result(), Result::Success);
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->text(), "hello");
    EXPECT_EQ(req->error(), "");

    auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].target, "/path?a=1");
    std::vector<std::string> names;
    // The client may add headers of its own, so the order is checked among the four names set
    // here.
    for (const auto& [n, v] : got[0].headers)
        if (n == "deviceId" || n == "GMT" || n == "Authorization" || n == "platform") names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"deviceId", "GMT", "Authorization", "platform"}));
    EXPECT_EQ(got[0].Header("GMT"), "GMT+9");
    // Header returns "" for a missing header too; Has proves that the empty one was really sent.
    EXPECT_TRUE(got[0].Has("platform"));
    EXPECT_EQ(got[0].Header("platform"), "");
}

TEST_F(WebRequest, PostSendsTheRawBodyAndOnlyTheContentTypeAsked) {
    ScriptedServer server(Answer(ScriptedServer::Reply(200, "{}", "application/json")));
    // The length is given because the text contains a zero byte, where a plain C string would end:
    // 11 bytes of JSON, the zero and the four of "tail" make 16.
    std::string body("{\"a\":\"\xe4\xb8\xad\"}\0tail", 16);
    auto typed = engine::WebRequest::Post(server.url("/typed"), body);
    typed->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
    auto bare = engine::WebRequest::Post(server.url("/bare"), "x=1");
    typed->SendWebRequest();
    bare->SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return typed->isDone() && bare->isDone(); }));

    auto got = server.requests();
    ASSERT_EQ(got.size(), 2u);
    // Both requests are in flight together and may arrive in either order, so each is recognised
    // by its target.
    for (const auto& r : got) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_FALSE(r.Has("Expect")) << "no 100-continue round trip";
        if (r.target == "/typed") {
            EXPECT_EQ(r.body, body);
            EXPECT_EQ(r.Header("Content-Type"), "application/json;charset=utf-8");
        } else {
            EXPECT_EQ(r.body, "x=1");
            EXPECT_FALSE(r.Has("Content-Type")) << "a raw body is not a form";
        }
    }
}

// Each row fixes the result, the status and the text together. Whatever arrived stays readable
// after a failure: the broken connection still reports status 200 and its partial text. An error
// status outranks the JSON check, so the 500 with an empty body is a ProtocolError although JSON
// was expected.
TEST_F(WebRequest, ClassifiesEveryWayARequestCanEnd) {
    struct Case {
        const char* what;
        ScriptedServer::Script script;
        bool expectJson;
        Result result;
        long status;
        std::string text;
    };
    // Announces 100 bytes but sends the 9 of "only part"; the connection then closes when the
    // script returns.
    auto partial = [](const ScriptedServer::Request&, const ScriptedServer::Send& send, ScriptedServer&) {
        send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part");
    };
    // Returns without sending, so the client sees the connection close before any status line,
    // hence status 0.
    auto nothing = [](const ScriptedServer::Request&, const ScriptedServer::Send&, ScriptedServer&) {};
    auto garbage = [](const ScriptedServer::Request&, const ScriptedServer::Send& send, ScriptedServer&) {
        send("this is not http\r\n\r\n");
    };
    // The same <html> body fails or succeeds depending on expectJson alone. Spaces around a JSON
    // value are accepted and kept in the text. With no redirect limit set, a 302 is an ordinary
    // successful reply.
    const Case cases[] = {
        {"error status keeps its text",
         Answer(ScriptedServer::Reply(404, "{\"code\":704,\"message\":\"m\"}")), false, Result::ProtocolError,
         404, "{\"code\":704,\"message\":\"m\"}"},
        {"server error", Answer(ScriptedServer::Reply(500, "")), true, Result::ProtocolError, 500, ""},
        {"broken connection", partial, false, Result::ConnectionError, 200, "only part"},
        {"empty reply", nothing, false, Result::ConnectionError, 0, ""},
        {"not http", garbage, false, Result::ProtocolError, 0, ""},
        {"not json", Answer(ScriptedServer::Reply(200, "<html>")), true, Result::DataProcessingError, 200,
         "<html>"},
        {"empty body", Answer(ScriptedServer::Reply(200, "")), true, Result::DataProcessingError, 200, ""},
        {"json", Answer(ScriptedServer::Reply(200, " {\"code\":1} ")), true, Result::Success, 200,
         " {\"code\":1} "},
        {"text without a json check", Answer(ScriptedServer::Reply(200, "<html>")), false, Result::Success,
         200, "<html>"},
        {"redirect not followed",
         Answer(ScriptedServer::Reply(302, "moved", "text/plain", "Location: /x\r\n")), false,
         Result::Success, 302, "moved"},
    };
    for (const auto& c : cases) {
        // A new server for each row, since the script is fixed when the server is constructed.
        ScriptedServer server(c.script);
        auto req = engine::WebRequest::Get(server.url());
        req->expectJson(c.expectJson);
        bool called = false;
        req->SendWebRequest([&](engine::WebRequest&) { called = true; });
        ASSERT_TRUE(PumpUntil([&] { return called; })) << c.what;
        EXPECT_EQ(req->result(), c.result) << c.what << ": " << req->error();
        EXPECT_EQ(req->responseCode(), c.status) << c.what;
        EXPECT_EQ(req->text(), c.text) << c.what;
        // error() is empty exactly when the result is Success, so callers may test either.
        EXPECT_EQ(req->error().empty(), c.result == Result::Success) << c.what;
    }
}

TEST_F(WebRequest, RefusesASelfSignedCertificate) {
    SelfSignedTlsServer tls;
    // A control: it proves that the server can complete a handshake, so the failure below comes
    // from the client's certificate check and not from a broken server.
    ASSERT_TRUE(HandshakeWithoutVerification(tls.port()));
    auto req = engine::WebRequest::Get("https://127.0.0.1:" + std::to_string(tls.port()) + "/");
    req->SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return req->isDone(); }));
    EXPECT_EQ(req->result(), Result::ConnectionError);
    EXPECT_NE(req->error().find("certificate"), std::string::npos) << req->error();
    // The one counted handshake is the control's own. A second would mean that the client had
    // accepted the certificate.
    EXPECT_EQ(tls.handshakes(), 1) << "only the unverifying client got through";
}

TEST_F(WebRequest, RefusedConnectionAndForeignSchemesFailAsConnectionErrors) {
    // The inner block destroys the server and closes its socket, which leaves a port number that
    // nothing listens on. The script is never run.
    int closedPort;
    {
        ScriptedServer gone(Answer(""));
        closedPort = gone.port();
    }
    // The file URL names something that could exist locally, so the empty text below matters: no
    // local content may reach the caller.
    for (std::string url : {"http://127.0.0.1:" + std::to_string(closedPort) + "/",
                            std::string("file:///etc/hostname"), std::string("gopher://127.0.0.1/")}) {
        auto req = engine::WebRequest::Get(url);
        req->SendWebRequest();
        ASSERT_TRUE(PumpUntil([&] { return req->isDone(); })) << url;
        EXPECT_EQ(req->result(), Result::ConnectionError) << url;
        EXPECT_EQ(req->text(), "") << url;
    }
}

// A path with no server before it ("rank/…", when no server address is known yet) is refused in
// the client: no transfer, so no host-name lookup of its first segment; it fails at once, through
// its callback at the next frame, as any failure does.
TEST_F(WebRequest, RefusesAUrlThatNamesNoServerWithoutLookingItUp) {
    for (const char* url : {"accumulat/getAccumulatList", "rank/uploadScore?x=1", "/api/login", "",
                            "127.0.0.1:8080/x", "http:///path", "https://?q", "HTTP:/host"}) {
        SCOPED_TRACE(url);
        // Cleared for each URL, otherwise the warning logged for an earlier one would satisfy the
        // check below.
        engine::Debug::ClearCapture();
        auto req = engine::WebRequest::Post(url, "{}");
        int calls = 0;
        req->SendWebRequest([&](engine::WebRequest& r) {
            ++calls;
            EXPECT_EQ(r.result(), Result::ConnectionError);
        });
        // The request is finished as soon as SendWebRequest returns, yet its callback waits for
        // the next frame. Callers therefore see the same order of events as with a request that
        // went out.
        EXPECT_EQ(engine::WebRequest::InFlight(), 0u) << "nothing went out";
        EXPECT_TRUE(req->isDone());
        EXPECT_EQ(req->result(), Result::ConnectionError);
        EXPECT_EQ(req->error(), "no server address");
        EXPECT_TRUE(
            engine::Debug::CaptureContains("names no http:// or https:// server", engine::LogType::Warning));
        EXPECT_EQ(calls, 0) << "callbacks run inside a frame";
        runtime->RunFrames(1);
        EXPECT_EQ(calls, 1);
        runtime->RunFrames(2);
        EXPECT_EQ(calls, 1);
    }
    // A refused request dropped before its frame never calls back.
    auto dropped = engine::WebRequest::Get("rank/x");
    bool called = false;
    dropped->SendWebRequest([&](engine::WebRequest&) { called = true; });
    dropped.reset();
    runtime->RunFrames(2);
    EXPECT_FALSE(called);
    // Scheme letters in any case name a server.
    ScriptedServer server(Answer(ScriptedServer::Reply(200, "ok", "text/plain")));
    std::string upper = server.url("/ok");
    upper.replace(0, 4, "HTTP");
    auto req = engine::WebRequest::Get(upper);
    req->SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return req->isDone(); }));
    EXPECT_EQ(req->result(), Result::Success);
}

// The counterpart of the 302 row above: with a limit set, the final reply's status and text
// replace those of the redirect.
TEST_F(WebRequest, FollowsRedirectsOnlyWhenAsked) {
    ScriptedServer server(
        [](const ScriptedServer::Request& r, const ScriptedServer::Send& send, ScriptedServer&) {
            if (r.target == "/old")
                send(ScriptedServer::Reply(301, "", "text/plain", "Location: /new\r\n"));
            else
                send(ScriptedServer::Reply(200, "arrived"));
        });
    auto req = engine::WebRequest::Get(server.url("/old"));
    req->redirectLimit(3);
    req->SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return req->isDone(); }));
    EXPECT_EQ(req->result(), Result::Success);
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->text(), "arrived");
}

TEST_F(WebRequest, TimesOutOnTheWallClockOnly) {
    ScriptedServer server(
        [](const ScriptedServer::Request&, const ScriptedServer::Send& send, ScriptedServer& s) {
            // The pause is real time on the server's thread, not game time, and the time-outs
            // below are chosen around its 0.4 seconds.
            s.Pause(0.4);
            send(ScriptedServer::Reply(200, "late"));
        });
    // Ten seconds of game time on the manual clock pass in an instant: no time-out.
    auto patient = engine::WebRequest::Get(server.url());
    patient->timeout(5);
    patient->SendWebRequest();
    // If the time-out followed the game clock, ten seconds would exceed the allowed five and end
    // the request here. In real time the frames take far less than the pause, so it is still
    // waiting.
    runtime->RunSeconds(10);
    EXPECT_FALSE(patient->isDone());
    ASSERT_TRUE(PumpUntil([&] { return patient->isDone(); }));
    EXPECT_EQ(patient->result(), Result::Success);

    // A short wall-clock time-out ends the wait with Timeout, whatever the frames do.
    auto hasty = engine::WebRequest::Get(server.url());
    hasty->timeout(0.1);
    hasty->SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return hasty->isDone(); }));
    EXPECT_EQ(hasty->result(), Result::Timeout) << hasty->error();

    // The per-Runtime limit shortens a long time-out, and a missing one.
    engine::WebRequest::SetTimeoutLimit(0.1);
    // The shorter of the two applies: 15 becomes 0.1, and 0, which means no time-out of its own,
    // becomes 0.1 as well. Both are below the server's pause, so both end in Timeout.
    for (double own : {15.0, 0.0}) {
        auto capped = engine::WebRequest::Get(server.url());
        capped->timeout(own);
        capped->SendWebRequest();
        ASSERT_TRUE(PumpUntil([&] { return capped->isDone(); }));
        EXPECT_EQ(capped->result(), Result::Timeout) << own;
    }
}

// Covers the two ways to give up a request, Abort and destruction, with a third request left
// running as a comparison.
TEST_F(WebRequest, CancelledRequestsNeverCallBack) {
    ScriptedServer server(
        [](const ScriptedServer::Request&, const ScriptedServer::Send& send, ScriptedServer& s) {
            // Long enough for all three to be still in flight when they are counted and cancelled.
            s.Pause(0.1);
            send(ScriptedServer::Reply(200, "ok"));
        });
    int calls = 0;
    auto aborted = engine::WebRequest::Get(server.url("/a"));
    auto destroyed = engine::WebRequest::Get(server.url("/d"));
    auto kept = engine::WebRequest::Get(server.url("/k"));
    for (engine::WebRequest* r : {aborted.get(), destroyed.get(), kept.get()})
        r->SendWebRequest([&](engine::WebRequest&) { ++calls; });
    EXPECT_EQ(engine::WebRequest::InFlight(), 3u);
    aborted->Abort();
    destroyed.reset();
    // Both leave the count at once, without a frame in between: three minus the aborted and the
    // destroyed one.
    EXPECT_EQ(engine::WebRequest::InFlight(), 1u);
    EXPECT_EQ(aborted->result(), Result::Cancelled);
    ASSERT_TRUE(PumpUntil([&] { return kept->isDone(); }));
    // Goes on past the kept reply, so a late callback from a cancelled request would still be
    // counted.
    runtime->RunFrames(10);
    EXPECT_EQ(calls, 1);

    // An aborted request cannot be sent again.
    aborted->SendWebRequest([&](engine::WebRequest&) { ++calls; });
    runtime->RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(engine::Debug::CaptureContains("sent twice", engine::LogType::Error));
}

TEST_F(WebRequest, DestroyingTheRuntimeCancelsEverythingWithoutCallbacks) {
    ScriptedServer server(
        [](const ScriptedServer::Request&, const ScriptedServer::Send& send, ScriptedServer& s) {
            s.Pause(0.2);
            send(ScriptedServer::Reply(200, "ok"));
        });
    bool called = false;
    auto req = engine::WebRequest::Get(server.url());
    req->SendWebRequest([&](engine::WebRequest&) { called = true; });
    // Two frames let the transfer get going; the server's pause keeps it unfinished when the
    // Runtime goes.
    runtime->RunFrames(2);
    runtime.reset();
    // The test still owns the request, so the object outlives the Runtime and can be asked for its
    // result.
    EXPECT_EQ(req->result(), Result::Cancelled);
    req.reset();  // outliving the Runtime is fine
    EXPECT_FALSE(called);

    // A fresh Runtime has a fresh client.
    runtime = std::make_unique<engine::Runtime>();
    EXPECT_EQ(engine::WebRequest::InFlight(), 0u);
}

// Callbacks may free the very request they were called for, so the client must not touch that
// object after the callback returns, nor assume that others completed in the same frame still
// exist.
TEST_F(WebRequest, CallbacksMayDestroyTheirOwnAndOtherRequests) {
    ScriptedServer server(Answer(ScriptedServer::Reply(200, "ok")));
    std::unique_ptr<engine::WebRequest> first = engine::WebRequest::Get(server.url("/1"));
    std::unique_ptr<engine::WebRequest> second = engine::WebRequest::Get(server.url("/2"));
    int firstCalls = 0, secondCalls = 0;
    // Whichever completes first destroys itself and the other; the other never calls back.
    first->SendWebRequest([&](engine::WebRequest&) {
        ++firstCalls;
        first.reset();
        // Reached through this lambda's own captures after its request is gone, so the client has
        // to keep the callback alive until it returns.
        second.reset();
    });
    second->SendWebRequest([&](engine::WebRequest&) {
        ++secondCalls;
        second.reset();
        first.reset();
    });
    ASSERT_TRUE(PumpUntil([&] { return firstCalls + secondCalls > 0; }));
    runtime->RunFrames(10);
    // Exactly one in total, whichever finished first: each callback destroys the other request
    // before that one can report.
    EXPECT_EQ(firstCalls + secondCalls, 1);
    EXPECT_EQ(engine::WebRequest::InFlight(), 0u);

    // A callback that throws is logged; the frame and later requests go on.
    auto thrower = engine::WebRequest::Get(server.url("/t"));
    auto after = engine::WebRequest::Get(server.url("/a"));
    bool afterCalled = false, threw = false;
    thrower->SendWebRequest([&](engine::WebRequest&) {
        threw = true;
        throw std::runtime_error("callback failed");
    });
    after->SendWebRequest([&](engine::WebRequest&) { afterCalled = true; });
    // Either may finish first: wait for both.
    ASSERT_TRUE(PumpUntil([&] { return afterCalled && threw; }));
    EXPECT_TRUE(engine::Debug::CaptureContains("callback failed", engine::LogType::Exception));
}

// Nothing is sent here, as the check happens when a header is set. A line break in a value would
// start a header of its own on the wire, so the complete header is refused rather than trimmed.
TEST_F(WebRequest, RefusesHeadersThatWouldForgeOthers) {
    auto req = engine::WebRequest::Get("http://127.0.0.1:1/");
    req->SetRequestHeader("Authorization", "Game-t\r\nX-Admin: 1");
    req->SetRequestHeader("Bad Name", "v");
    req->SetRequestHeader("", "v");
    // The explicit length keeps the zero byte in the value; a plain literal would be read as "a".
    req->SetRequestHeader("Nul", std::string_view("a\0b", 3));
    req->SetRequestHeader("Good", "v");
    ASSERT_EQ(req->requestHeaders().size(), 1u);
    EXPECT_EQ(req->requestHeaders()[0].first, "Good");
    // One error for each refused header, and the good one set afterwards is still accepted.
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 4u);
}

TEST_F(WebRequest, ReportsDownloadProgressFromTheAnnouncedLength) {
    const std::string half(1 << 20, 'a');
    // Atomic because the test's thread sets it while a server thread reads it. It and half are
    // declared before the server, whose threads refer to both.
    std::atomic<bool> release{false};  // the second half waits for the test
    ScriptedServer server(
        [&](const ScriptedServer::Request&, const ScriptedServer::Send& send, ScriptedServer& s) {
            send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(2 * half.size()) + "\r\n\r\n");
            send(half);
            // Waits at most about ten seconds (2000 pauses of 5 ms), so a test that fails before
            // setting release does not block the server's destructor for good.
            for (int i = 0; i < 2000 && !release; ++i) s.Pause(0.005);
            send(half);
        });
    auto req = engine::WebRequest::Get(server.url("/bundle"));
    req->SendWebRequest();
    EXPECT_EQ(req->downloadProgress(), 0.0f);
    // Half of the announced 2 MiB has arrived and the rest is held back, so the progress has to
    // lie strictly between 0 and 1.
    ASSERT_TRUE(PumpUntil([&] { return req->downloadedBytes() >= half.size(); }));
    EXPECT_FALSE(req->isDone());
    EXPECT_GT(req->downloadProgress(), 0.0f);
    EXPECT_LT(req->downloadProgress(), 1.0f);
    release = true;
    ASSERT_TRUE(PumpUntil([&] { return req->isDone(); }));
    EXPECT_EQ(req->result(), Result::Success);
    EXPECT_EQ(req->downloadProgress(), 1.0f);
    EXPECT_EQ(req->data().size(), 2 * half.size());
}

TEST_F(WebRequest, BusyWaiterWaitsOnlyWhileSomethingIsInFlight) {
    ScriptedServer server(
        [](const ScriptedServer::Request&, const ScriptedServer::Send& send, ScriptedServer& s) {
            s.Pause(0.05);
            send(ScriptedServer::Reply(200, "ok"));
        });
    auto req = engine::WebRequest::Get(server.url());
    req->SendWebRequest();
    // The waiter takes a limit in seconds and can return earlier. Its result is tested at the end,
    // with nothing left in flight.
    auto& wait = runtime->BusyWaiter();
    ASSERT_TRUE(wait);
    // Fast mode: each frame first waits for the network, so the reply lands within a few frames.
    int frames = 0;
    // The limit of 100 frames keeps a broken waiter from looping forever; the check for fewer than
    // 50 is the real expectation.
    while (!req->isDone() && frames < 100) {
        wait(0.05);
        runtime->RunFrames(1);
        ++frames;
    }
    EXPECT_TRUE(req->isDone());
    EXPECT_LT(frames, 50);
    // With nothing in flight it returns at once instead of waiting out its time.
    double start = WallSeconds();
    EXPECT_FALSE(wait(5.0));
    // One second is far from the five asked for, so a slow machine passes while a full wait fails.
    EXPECT_LT(WallSeconds() - start, 1.0);
}

// Escaping works on UTF-8 bytes, so one Chinese character becomes three groups. A space becomes
// %20 and not a plus sign, and the percent sign is escaped itself, so that decoding gives back the
// original text.
TEST_F(WebRequest, EscapeURLKeepsOnlyUnreservedCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b&c=d?e/f", "a%20b%26c%3Dd%3Fe%2Ff"},
        {"中", "%E4%B8%AD"},
        {"+%", "%2B%25"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::WebRequest::EscapeURL(in), out) << in;
}

}  // namespace web_request_test
