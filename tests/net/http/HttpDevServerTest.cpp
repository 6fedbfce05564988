// The request policy end to end against a devserver on loopback: retries, re-login, the
// warning stop, time-outs, the body cipher, the loading panel and the request logs.
#include <gtest/gtest.h>

#include <chrono>

#include "HttpServerTest.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/BodyCipher.h"
#include "engine/net/WebRequest.h"
#include "net/AccountManager.h"
#include "net/DeviceInfo.h"
#include "net/HttpEncryptUtils.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "support/RecordingPlatform.h"
#include "ui/TipManager.h"
#include "ui/UI_Retry.h"
#include "ui/UI_RewardPanel.h"
#include "ui/UI_Warn.h"

namespace httptest {
namespace {

using nlohmann::ordered_json;

// The echo path's reply, read as a typed data part.
struct Echo {
    std::string method;
    // Values are read as text, which suits a GET query: activityId sent as the number 7 comes back
    // as "7".
    std::map<std::string, std::string> data;
    std::map<std::string, std::string> headers;
    std::string account;
    ENGINE_FIELDS(method, data, headers, account)
};

TEST_F(Http, ResendsA400ThreeTimesOneSecondApartThenAsksAndItsRetryStartsOver) {
    // Eight failures cover two full rounds of four sends. With one fewer, the last send of the
    // second round would succeed and the dialog would not open again.
    Script("test/echo", Repeat({{"code", 400}}, 8));
    Outcome out;
    std::vector<double> sends;
    MonoExtension::PostRaw(caller, "test/echo", {{"n", 1}}, Record(out), false, true, true);
    bool panelDroppedEarly = false;
    ASSERT_TRUE(Pump(
        [&] {
            // The condition is checked over and over while frames run, and the flag keeps its
            // value once set, so even a single check with neither panel nor dialog showing is
            // caught.
            panelDroppedEarly |= !UI_RewardPanel::IsLoading() && !UI_Retry::IsOpen();
            return UI_Retry::IsOpen();
        },
        15, &sends));
    // One original send and three resends. The fourth failure opens the dialog instead of starting
    // another resend.
    EXPECT_EQ(sends.size(), 4u);
    ExpectOneSecondApart(sends);
    EXPECT_FALSE(panelDroppedEarly) << "the loading panel stays up between resends";
    EXPECT_EQ(Hits("test/echo"), 4);
    // The failure that opens the dialog is counted too, so the count equals the number of failed
    // sends, not the number of resends.
    EXPECT_EQ(MonoExtension::RetryCount("test/echo"), 4);
    EXPECT_EQ(out.calls, 0) << "no answer while the dialog is open";
    EXPECT_EQ(UI_Retry::Text(), "/echo");
    EXPECT_FALSE(UI_RewardPanel::IsLoading()) << "hidden for the dialog";

    // Retry resets the count: one send at once, three more a second apart, then the dialog again.
    sends.clear();
    UI_Retry::ClickRetry();
    // No frame has run since the click, so the reset is part of the click itself and not of the
    // send that follows.
    EXPECT_EQ(MonoExtension::RetryCount("test/echo"), 0);
    ASSERT_TRUE(Pump([] { return UI_Retry::IsOpen(); }, 15, &sends));
    EXPECT_EQ(sends.size(), 4u);
    ExpectOneSecondApart(sends);
    // The server's hit count runs on across both rounds, four and four, while the client's retry
    // count started again at zero.
    EXPECT_EQ(Hits("test/echo"), 8);
    EXPECT_EQ(UI_Retry::OpenCount(), 2);
    EXPECT_EQ(out.calls, 0);

    // Closing the dialog hands the caller the 400.
    UI_Retry::ClickClose();
    // The answer arrives within the click, without a frame in between, and it is the first one
    // this caller has had in eight failed sends.
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.code, 400);
    EXPECT_FALSE(UI_Retry::IsOpen());
}

TEST_F(Http, ASuccessDoesNotResetThePathsFailureCount) {
    // Only one failure is scripted; once it is used up the path gives its normal echo, so the
    // first resend succeeds.
    Script("test/echo", ordered_json::array({{{"code", 400}}}));
    Outcome first;
    MonoExtension::PostRaw(caller, "test/echo", {}, Record(first), false, false, true);
    ASSERT_TRUE(Pump([&] { return first.calls > 0; }, 10));
    EXPECT_EQ(first.code, 1) << "the resend succeeded";
    EXPECT_EQ(MonoExtension::RetryCount("test/echo"), 1);

    // Later failures of the same path: two resends, and the dialog opens at the fourth in total.
    Script("test/echo", Repeat({{"code", 400}}, 3));
    Outcome second;
    std::vector<double> sends;
    // This call starts with the count at 1 from the POST above. Its failures bring it to 2, 3 and
    // 4, and the dialog opens at 4, so this caller gets two resends instead of three.
    MonoExtension::GetRaw(caller, "test/echo", {}, Record(second), false, false, true);
    ASSERT_TRUE(Pump([] { return UI_Retry::IsOpen(); }, 10, &sends));
    EXPECT_EQ(sends.size(), 3u);
    // Two hits come from the first call, its failure and its resend, and three from the second.
    EXPECT_EQ(Hits("test/echo"), 5);
    EXPECT_EQ(second.calls, 0);
    // Counts are kept per url text as passed, whatever the method.
    EXPECT_EQ(MonoExtension::RetryCount("test/echo"), 4);
    EXPECT_EQ(MonoExtension::RetryCount("test/other"), 0);
}

TEST_F(Http, ACallWithoutTheRetryFlagGetsItsFailureAtOnce) {
    Script("test/echo", ordered_json::array({{{"code", 400}, {"message", "服务器繁忙"}}}));
    Outcome post;
    MonoExtension::PostRaw(caller, "test/echo", {}, Record(post), true, false, false);
    ASSERT_TRUE(Pump([&] { return post.calls > 0; }));
    EXPECT_EQ(post.code, 400);
    EXPECT_EQ(post.message, "服务器繁忙");
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].message, "服务器繁忙");
    EXPECT_FLOAT_EQ(TipManager::Shown()[0].duration, 2.5f);

    Script("test/other", ordered_json::array({{{"code", 400}}}));
    Outcome get;
    // GetRaw takes the loading flag before the toast flag, the reverse of PostRaw, so this call
    // does ask for a toast. It is the empty message that keeps one from being shown.
    MonoExtension::GetRaw(caller, "test/other", {}, Record(get), false, true, false);
    ASSERT_TRUE(Pump([&] { return get.calls > 0; }));
    EXPECT_EQ(get.code, 400);
    EXPECT_EQ(TipManager::Shown().size(), 1u) << "no toast for an empty message";

    EXPECT_EQ(Hits("test/echo") + Hits("test/other"), 2);
    // A failure handed straight to the caller is not counted, so it does not use up the resends of
    // a later call that has the retry flag.
    EXPECT_EQ(MonoExtension::RetryCount("test/echo"), 0);
    EXPECT_FALSE(UI_Retry::IsOpen());
    // The toast shows the message in the player's language; the caller gets the source text.
    root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = std::make_shared<PlayerData>();
    root->PlayerData->language = "EN";
    // This reply cannot be read as an envelope, so the client makes one up with its own failure
    // message, which is a text the toast can translate.
    Script("test/echo", ordered_json::array({{{"raw", "<html>"}}}));
    Outcome unreadable;
    MonoExtension::PostRaw(caller, "test/echo", {}, Record(unreadable), true, false, false);
    ASSERT_TRUE(Pump([&] { return unreadable.calls > 0; }));
    EXPECT_EQ(unreadable.message, Client::kNetFailMessage);
    EXPECT_EQ(TipManager::Shown().back().message, "Network request failed");
}

TEST_F(Http, A704LogsInOnceAndResendsEveryRequestThatWaited) {
    LoginPlayer();
    // The re-login replaces the token, so the old one has to be copied first for the comparison
    // below.
    std::string oldToken = Client::token;
    std::string playerId = root->PlayerData->playerId;
    // The login is slow, so the second 704 arrives while it is in flight.
    Script("player/playerLogin", ordered_json::array({{{"stallMs", 300}}}));
    // There is one 704 for each of the two requests. Their resends find the script used up and get
    // the normal echo.
    Script("test/echo", Repeat({{"code", 704}, {"message", "token expired"}}, 2));

    Outcome a, b;
    MonoExtension::PostRaw(caller, "test/echo", {{"n", 1}}, Record(a), true, false, false);
    MonoExtension::GetRaw(caller, "test/echo", {{"n", 2}}, Record(b), false, true, false);
    ASSERT_TRUE(Pump([&] { return a.calls > 0 && b.calls > 0; }));

    EXPECT_EQ(Hits("player/playerLogin"), 2) << "the first login and one re-login";
    // Two refused sends and two resends: each request is sent again exactly once after the shared
    // login.
    EXPECT_EQ(Hits("test/echo"), 4);
    for (const Outcome* o : {&a, &b}) {
        EXPECT_EQ(o->calls, 1);
        EXPECT_EQ(o->code, 1) << "the caller sees only the resent request";
        EXPECT_EQ(o->data.value("account", ""), playerId) << "resent with the new token";
    }
    // The resend carries the original content. The POST keeps its number 1 from the JSON body,
    // while the GET's 2 went through the query and comes back as text.
    EXPECT_EQ(a.data["data"].value("n", 0), 1);
    EXPECT_EQ(b.data["data"].value("n", ""), "2");
    EXPECT_NE(Client::token, oldToken);
    EXPECT_FALSE(account->logining());
    EXPECT_TRUE(TipManager::Shown().empty()) << "a 704 that led to a re-login shows nothing";
    EXPECT_TRUE(engine::Debug::CaptureContains("刷新Token", engine::LogType::Warning));
}

TEST_F(Http, AFailedReloginAnswersEveryRequestThatWaited) {
    LoginPlayer();
    Script("player/playerLogin",
           ordered_json::array({{{"stallMs", 300}, {"code", 403}, {"message", "refused"}}}));
    // Both requests have to be refused while the one slow login is still running, so that its
    // failure has two waiting callers to answer.
    Script("test/echo", Repeat({{"code", 704}, {"message", "token expired"}}, 2));

    Outcome a, b;
    MonoExtension::PostRaw(caller, "test/echo", {}, Record(a), true, false, false);
    MonoExtension::PostRaw(caller, "test/echo", {}, Record(b), true, false, false);
    ASSERT_TRUE(Pump([&] { return a.calls > 0 && b.calls > 0; }));
    for (const Outcome* o : {&a, &b}) {
        EXPECT_EQ(o->calls, 1);
        // The waiting callers see neither their own 704 nor the login's 403, but a 400 made by the
        // client with its general failure message.
        EXPECT_EQ(o->code, 400);
        EXPECT_EQ(o->message, Client::kNetFailMessage);
    }
    EXPECT_EQ(Hits("test/echo"), 2) << "nothing was resent";
    EXPECT_FALSE(account->logining());
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, "refused") << "the login's own failure toast";

    // The re-login flags are clear: the next 704 logs in again and its request goes through.
    Script("test/echo", ordered_json::array({{{"code", 704}}}));
    Outcome c;
    MonoExtension::PostRaw(caller, "test/echo", {}, Record(c), true, false, false);
    ASSERT_TRUE(Pump([&] { return c.calls > 0; }));
    EXPECT_EQ(c.code, 1);
    // The player's first login, the refused one and this one. A flag left set by the failure would
    // have kept the third from being sent.
    EXPECT_EQ(Hits("player/playerLogin"), 3);
}

TEST_F(Http, A704ToTheLoginItselfEndsThatLogin) {
    LoginPlayer();
    Script("player/playerLogin", ordered_json::array({{{"code", 704}, {"message", "token expired"}}}));
    bool succeeded = false, failed = false;
    // A 704 normally makes a request wait for a new login. Here the refused request is the login,
    // which would then be waiting for itself, so it has to end through the failure callback.
    account->Login(
        {{"playerId", root->PlayerData->playerId}}, [&](const RegisterUser&) { succeeded = true; }, true,
        [&] { failed = true; });
    ASSERT_TRUE(Pump([&] { return failed; }));
    // A second login would go out in a later frame, so some frames have to pass before the hits
    // are counted.
    PumpFrames(10);
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(account->logining());
    EXPECT_EQ(Hits("player/playerLogin"), 2) << "the first login and this one, no loop";
}

TEST_F(Http, AStalledRequestTimesOutOnTheWallClock) {
    engine::WebRequest::SetTimeoutLimit(0.5);  // the game's 15 s, shortened
    // The stall is ten times the limit and also longer than the 4 seconds the pump waits, so an
    // answer within that time can only come from the time-out.
    Script("test/echo", Repeat({{"stallMs", 5000}}, 2));
    Outcome post, get;
    auto start = std::chrono::steady_clock::now();
    MonoExtension::PostRaw(caller, "test/echo", {}, Record(post), false, false, false);
    MonoExtension::GetRaw(caller, "test/echo", {}, Record(get), false, false, false);
    ASSERT_TRUE(Pump([&] { return post.calls > 0 && get.calls > 0; }, 4));
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Both requests started together, so one bound covers the two time-outs of half a second and
    // leaves room for slow frames.
    EXPECT_LT(wall, 3.0);
    EXPECT_EQ(post.code, 400);
    EXPECT_EQ(post.message, Client::kNetFailMessage) << "a POST without a reply text";
    // The code is the same as for the POST, but the message stays empty, so code that shows a
    // GET's message has nothing to show after a time-out.
    EXPECT_EQ(get.code, 400);
    EXPECT_EQ(get.message, "");
    engine::WebRequest::SetTimeoutLimit(0);
}

TEST_F(Http, EnciphersPostBodiesWhenTheSettingsSaySoAndLeavesGetsPlain) {
    auto config = ConfigManager::GetConfig();
    ASSERT_TRUE(config);
    config->enableHttpEncrypt = true;
    Fennick::AppCfg::isHttpLog = true;
    const std::string plain = R"({"name":"中文","n":1})";

    Outcome post;
    // The ordered parse keeps name before n. A sorting JSON type would put n first, and the body
    // would no longer match the plain text it is compared with.
    MonoExtension::PostRaw(caller, "test/echo", ordered_json::parse(plain), Record(post), false, false,
                           false);
    ASSERT_TRUE(Pump([&] { return post.calls > 0; }));
    ASSERT_EQ(post.code, 1);
    std::string body = post.data.value("body", "");
    EXPECT_NE(body, plain);
    // The plain text is 23 bytes in UTF-8, as the two Chinese characters take three each. (23 + 2)
    // / 3 is 8 in whole numbers, and 4 * 8 gives 32 characters: padded Base64 of a cipher text as
    // long as the plain text.
    EXPECT_EQ(body.size(), 4 * ((plain.size() + 2) / 3));
    EXPECT_EQ(HttpEncryptUtils::Decrypt(body), plain) << "the body the server received";
    EXPECT_EQ(post.data["headers"].value("Content-Type", ""), "application/json;charset=utf-8");
    EXPECT_TRUE(LogContains("原始数据: " + plain + "\n"));
    EXPECT_TRUE(LogContains("加密后数据: " + body));

    Outcome get;
    // The switch is still on here. The query comes back readable, space included, so only the POST
    // body went through the cipher.
    MonoExtension::GetRaw(caller, "test/echo", {{"q", "x y"}}, Record(get), false, false, false);
    ASSERT_TRUE(Pump([&] { return get.calls > 0; }));
    EXPECT_EQ(get.data["data"].value("q", ""), "x y");
}

// With the switch on the devserver reads every enciphered body: the login of a start-up, a
// ledger change and a cloud push. A damaged body or one under another key answers 400 and
// changes nothing.
TEST_F(Http, TheServerReadsEncipheredBodiesAndRefusesUndecipherableOnes) {
    auto config = ConfigManager::GetConfig();
    ASSERT_TRUE(config);
    config->enableHttpEncrypt = true;
    LoginPlayer();
    const std::string player = root->PlayerData->playerId;

    auto post = [&](const std::string& path, const nlohmann::ordered_json& body) {
        Outcome out;
        MonoExtension::PostRaw(caller, path, body, Record(out), false, false, false);
        // This has to be an EXPECT, because the ASSERT macros return without a value and do not
        // compile in a lambda that returns one.
        EXPECT_TRUE(Pump([&] { return out.calls > 0; }));
        return out;
    };
    auto diamonds = [&] {
        Outcome out;
        MonoExtension::GetRaw(caller, "user/getUserInfoCountry", {}, Record(out), false, false, false);
        EXPECT_TRUE(Pump([&] { return out.calls > 0; }));
        // The fallback of -1 keeps a reply without the field from passing for an empty balance of
        // 0.
        return out.data.value("diamond", -1);
    };
    const nlohmann::ordered_json change = {{"modifyMap", {{{"type", 1}, {"num", 50}, {"mode", 1}}}},
                                           {"getType", "签到"}};
    // This goes through the normal client path, so the body is enciphered. The balance of 50 read
    // afterwards shows that the server understood it and did not merely answer with success.
    EXPECT_EQ(post("user/updateUserInfoCountry", change).code, 1);
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(
        post("savedata/upload_v2", {{"userId", player}, {"level", "12"}, {"saveData", R"({"gold":12})"}})
            .code,
        1);
    const Outcome pulled = post("savedata/pull_v2", {{"userId", player}});
    EXPECT_EQ(pulled.code, 1);
    EXPECT_NE(pulled.data.value("gameArchiveStr", "").find("gold"), std::string::npos) << "the pushed record";

    // Straight to the server: a flipped character, and the same change under another key.
    std::string damaged = HttpEncryptUtils::Encrypt(change.dump());
    // The new character is still a Base64 one, and choosing B where an A stands makes sure that
    // the text really changes.
    damaged[4] = damaged[4] == 'A' ? 'B' : 'A';
    const std::string otherKey =
        *engine::BodyCipher("aaaaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbb").Encrypt(change.dump());
    for (const std::string& body : {damaged, otherKey}) {
        // The request is built by hand because MonoExtension would encipher the body itself. The
        // headers it would add, the login token among them, must then be set here, so that the
        // body is what the server has left to refuse.
        auto req = engine::WebRequest::Post(ApiUrl("user/updateUserInfoCountry"), body);
        req->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
        req->SetRequestHeader("Authorization", "Game-" + Client::token);
        req->SendWebRequest();
        ASSERT_TRUE(Pump([&] { return req->isDone(); }));
        const auto reply = nlohmann::ordered_json::parse(req->text(), nullptr, false);
        EXPECT_EQ(reply.value("code", 0), 400) << req->text();
    }
    // A refusal by code alone would not rule out that the change was booked first, so the balance
    // is read once more.
    EXPECT_EQ(diamonds(), 50) << "neither changed the ledger";
}

TEST_F(Http, RequestLogsAreWrittenOnlyWhenSwitchedOnAndNeverCarryCredentials) {
    LoginPlayer();
    Outcome quiet;
    MonoExtension::PostRaw(caller, "test/echo", {}, Record(quiet), false, false, false);
    ASSERT_TRUE(Pump([&] { return quiet.calls > 0; }));
    // LoginPlayer has already sent a login at this point, so this covers the login's request as
    // well as the echo.
    EXPECT_FALSE(LogContains("POST -> ")) << "request logging is off";
    EXPECT_FALSE(LogContains("GenerateCurlCommand"));

    Fennick::AppCfg::isHttpLog = true;
    // The first pair is copied now because the re-login below overwrites it in Client, and the old
    // values must stay out of the log as well.
    std::vector<std::string> secrets = {Client::token, Client::refreshToken};
    // A refreshing re-login: its body carries the old pair, its reply the new one.
    Script("test/echo", ordered_json::array({{{"code", 704}}}));
    Outcome post, get;
    MonoExtension::PostRaw(caller, "test/echo", {{"token", "body-secret"}}, Record(post), false, false,
                           false);
    ASSERT_TRUE(Pump([&] { return post.calls > 0; }));
    MonoExtension::GetRaw(caller, "test/echo", {}, Record(get), false, false, false);
    ASSERT_TRUE(Pump([&] { return get.calls > 0; }));
    ASSERT_EQ(post.code, 1);
    secrets.push_back(Client::token);
    secrets.push_back(Client::refreshToken);
    secrets.push_back("body-secret");

    // The login goes to ReleaseServer while the echo calls go to AccountServer, so the expected
    // log lines start with different addresses.
    EXPECT_TRUE(LogContains("POST -> " + Client::ReleaseServer + "player/playerLogin"));
    EXPECT_TRUE(LogContains("httpget: GET -> "));
    // The command-line form of each request, before it is sent.
    EXPECT_TRUE(LogContains("GenerateCurlCommand: curl -X POST \"" + Client::ReleaseServer +
                            "player/playerLogin\" "));
    EXPECT_TRUE(LogContains("GenerateCurlCommand: curl -X GET \"" + Client::AccountServer +
                            "test/echo\" -H \"deviceId: "));
    EXPECT_TRUE(LogContains("\"refreshToken\":\"***\"")) << "the login body, masked";
    // The whole capture is searched, not just the request lines, so a secret printed by a reply or
    // by the login handling is found too.
    for (const engine::LogEntry& line : engine::Debug::Captured()) {
        EXPECT_EQ(line.message.find("Authorization"), std::string::npos) << line.message;
        for (const std::string& secret : secrets) {
            // An empty string is found at position 0 of any text, so an empty secret would fail
            // the search below for each line and hide the real reason.
            ASSERT_FALSE(secret.empty());
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
        }
    }
}

TEST_F(Http, AWarningStopOpensTheWarningScreenAndNeverAnswers) {
    // The recording platform has to be in place before the warning screen closes the game, so that
    // the kill is noted in its list.
    auto host = testsupport::RecordingPlatform::Install();
    Script("test/echo", ordered_json::array({{{"code", 702}, {"message", "stop"}}}));
    Outcome out;
    MonoExtension::PostRaw(caller, "test/echo", {}, Record(out), true, true, false);
    ASSERT_TRUE(Pump([] { return UI_Warn::IsOpen(); }));
    // A late answer would need some frames to arrive, so the caller's count is read only after
    // thirty more.
    PumpFrames(30);
    EXPECT_EQ(out.calls, 0);
    EXPECT_TRUE(UI_RewardPanel::IsLoading()) << "the loading panel stays under the warning screen";
    EXPECT_TRUE(TipManager::Shown().empty());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The time scale is 0 by now, so the screen's countdown cannot depend on scaled game time. The
    // extra 0.1 second carries the run past the closing moment.
    runtime->RunSeconds(UI_Warn::kCloseAfterSeconds + 0.1);
    // Comparing the whole list checks that there was exactly one kill as well as the value it was
    // called with.
    EXPECT_EQ(host->kills, std::vector<bool>{true});
}

TEST_F(Http, PostAnswersBeforeHidingTheLoadingPanelAndGetAfter) {
    Outcome post, get;
    MonoExtension::PostRaw(caller, "test/echo", {}, Record(post), false, true, false);
    // No frame has run yet: the panel blocks clicks from within the call, which leaves no gap for
    // a second tap.
    EXPECT_TRUE(UI_RewardPanel::IsBlockingClicks());
    ASSERT_TRUE(Pump([&] { return post.calls > 0; }));
    // The outcome notes whether the panel was up at the moment of the callback. A POST callback
    // that shows the panel for a follow-up call has it hidden again right after, while a GET
    // callback does not.
    EXPECT_TRUE(post.loadingAtCallback);
    EXPECT_FALSE(UI_RewardPanel::IsLoading());

    MonoExtension::GetRaw(caller, "test/echo", {}, Record(get), true, false, false);
    ASSERT_TRUE(Pump([&] { return get.calls > 0; }));
    EXPECT_FALSE(get.loadingAtCallback);

    // One shared state: a call that did not show the panel still hides it.
    UI_RewardPanel::ShowLoading(true);
    Outcome plain;
    // This call does not ask for the panel, yet its end hides the one shown by hand above. Code
    // that shows the panel for its own work loses it when an unrelated request finishes.
    MonoExtension::PostRaw(caller, "test/echo", {}, Record(plain), false, false, false);
    ASSERT_TRUE(Pump([&] { return plain.calls > 0; }));
    EXPECT_FALSE(UI_RewardPanel::IsLoading());
}

TEST_F(Http, HttpErrorsAndUnreadableRepliesMapDifferentlyForGetAndPost) {
    // No game root: a 704 reaches the caller instead of a re-login.
    struct Case {
        const char* what;
        // In a scripted answer, status sets the HTTP status and raw replaces the envelope with
        // plain text; the other keys go into the envelope.
        ordered_json answer;
        // On an error status a GET ignores the reply: a 500 holding code 704 and message x becomes
        // 400 with no message. A POST takes the envelope if it has a message, giving 704 and x;
        // without a message it gives 400 and an empty text, and without an envelope the general
        // failure text.
        int getCode;
        const char* getMessage;
        int postCode;
        const char* postMessage;
    } cases[] = {
        {"error status, envelope with message",
         {{"status", 500}, {"code", 704}, {"message", "x"}},
         400,
         "",
         704,
         "x"},
        {"error status, envelope without message", {{"status", 500}, {"code", 704}}, 400, "", 400, ""},
        {"error status, no envelope",
         {{"status", 502}, {"raw", "bad gateway"}},
         400,
         "",
         400,
         "网络请求失败"},
        {"no envelope", {{"raw", "<html>"}}, 400, "网络请求失败", 400, "网络请求失败"},
        {"empty reply", {{"raw", ""}}, 400, "网络请求失败", 400, "网络请求失败"},
        {"the JSON null", {{"raw", "null"}}, 400, "网络请求失败", 400, "网络请求失败"},
        {"other failure code", {{"code", 5}, {"message", "m"}}, 5, "m", 5, "m"},
    };
    for (const Case& c : cases) {
        // The answer is queued twice because the GET and the POST each use up one.
        Script("test/echo", ordered_json::array({c.answer, c.answer}));
        Outcome get, post;
        MonoExtension::GetRaw(caller, "test/echo", {}, Record(get), false, false, false);
        ASSERT_TRUE(Pump([&] { return get.calls > 0; })) << c.what;
        MonoExtension::PostRaw(caller, "test/echo", {}, Record(post), false, false, false);
        ASSERT_TRUE(Pump([&] { return post.calls > 0; })) << c.what;
        EXPECT_EQ(get.code, c.getCode) << c.what;
        EXPECT_EQ(get.message, c.getMessage) << c.what;
        EXPECT_EQ(post.code, c.postCode) << c.what;
        EXPECT_EQ(post.message, c.postMessage) << c.what;
        EXPECT_TRUE(post.data.is_null()) << c.what << ": a made envelope carries no data";
    }
    EXPECT_TRUE(engine::Debug::CaptureContains("test/echo", engine::LogType::Error));
}

TEST_F(Http, TheOffSwitchSendsNothingAndAnswersNobody) {
    Client::SetIsNotNet(true);
    Outcome post, get;
    MonoExtension::PostRaw(caller, "test/echo", {}, Record(post), false, true, false);
    MonoExtension::GetRaw(caller, "test/echo", {}, Record(get), false, false, false);
    // An answer or a send would need frames to happen, so the zero counts mean something only
    // after some have passed.
    PumpFrames(20);
    // Neither success nor failure is reported, so a caller that waits for its callback goes on
    // waiting for as long as the switch is set.
    EXPECT_EQ(post.calls + get.calls, 0);
    EXPECT_TRUE(UI_RewardPanel::IsLoading()) << "a panel shown for the call stays up";
    EXPECT_EQ(Hits("test/echo"), 0);
    EXPECT_TRUE(engine::Debug::CaptureContains("Post 当前网络已关闭！", engine::LogType::Warning));
    EXPECT_TRUE(engine::Debug::CaptureContains("SetIsNotNe: True", engine::LogType::Warning));
}

TEST_F(Http, TheServerGetsTheHeadersAndTheQueryAndTypedCallsGetTheirData) {
    ResponseBody<Echo> got;
    bool done = false;
    // The leading slash reaches the same path as the form without one used further down. The value
    // of k has to be escaped in the query, or its & and = would split it into k with "a b" and c
    // with "d".
    HttpUtils::Get<Echo>("/test/echo", {{"activityId", 7}, {"k", "a b&c=d"}},
                         [&](const ResponseBody<Echo>& r) {
                             got = r;
                             done = true;
                         });
    ASSERT_TRUE(Pump([&] { return done; }));
    ASSERT_TRUE(got.IsSuccess());
    EXPECT_EQ(got.data.method, "GET");
    // The whole map is compared, so a parameter added to the query by the client would fail here
    // too.
    EXPECT_EQ(got.data.data, (std::map<std::string, std::string>{{"activityId", "7"}, {"k", "a b&c=d"}}));
    EXPECT_EQ(got.data.headers["deviceId"], DeviceInfo::getDeviceId());
    EXPECT_EQ(got.data.headers["GMT"], "GMT+8");
    EXPECT_EQ(got.data.headers["language"], "ZH_CN");
    EXPECT_EQ(got.data.headers["platform"], "2");
    // Absence is checked with count because the index operator would insert an empty entry and
    // could not tell a missing header from an empty one.
    EXPECT_EQ(got.data.headers.count("Content-Type"), 0u);
    EXPECT_EQ(got.data.account, "") << "no token before the login, so no Authorization";

    // Without this reset the pump would return at once and the checks below would read the GET's
    // reply again.
    done = false;
    // A null body is allowed, and the POST still carries the JSON content type.
    HttpUtils::Post<Echo>("test/echo", nullptr, [&](const ResponseBody<Echo>& r) {
        got = r;
        done = true;
    });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(got.data.method, "POST");
    EXPECT_EQ(got.data.headers["Content-Type"], "application/json;charset=utf-8");
}

}  // namespace
}  // namespace httptest
