// The mail client against a devserver of its own (and, for the raw request text, a recording
// server): one account never sees another's mail, the request form (query order, body, headers),
// the language header, the base address and the failure envelopes.
#include "net/HttpOperate.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <stdexcept>
#include <vector>

#include "MailClientTest.h"
#include "RecordingServer.h"
#include "core/AppSecrets.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/net/Crypto.h"
#include "net/NetTime.h"
#include "net/NoticeInfoBody.h"
#include "platform/AppCfg.h"

namespace mailtest {
namespace {

using nlohmann::ordered_json;
using Client = ::HttpOperate;
using Mails = std::vector<HttpBodyData::NoticeInfoBody>;

constexpr const char* kList = "game/email/user/get";
constexpr const char* kUpdate = "game/email/status/update";
// One gift whose list holds a single item, 50 diamonds. The first test gives it to a mail and
// reads it back through the client's types.
const ordered_json kReward = {
    {"description", "d"},
    {"items", {{{"extra", "7"}, {"item", {{"code", "diamonds"}, {"extra", "7"}}}, {"quantity", 50}}}},
    {"name", "gift"}};

// The claim reply's lists, as far as these tests read them.
struct Claimed {
    // Only the id is read from each line.
    struct Line {
        std::string id;
        ENGINE_FIELDS(id)
    };
    std::vector<Line> success, failure, ignore;
    ENGINE_FIELDS(success, failure, ignore)
};

// Keeps just the latest answer. The count tells a real answer from the default-built one, which a
// test could otherwise mistake for a reply.
template <class T>
struct Got {
    int calls = 0;
    ResponseBody_2<T> last;
};

template <class T>
Client::Callback<T> Record(Got<T>& got) {
    // Holds a reference, so got must outlive the request.
    return [&got](const ResponseBody_2<T>& r) {
        ++got.calls;
        got.last = r;
    };
}

// The order of the two keys matters: the request form test compares the sent body character by
// character.
ordered_json StatusBody(std::vector<std::string> ids, const char* type) {
    return {{"mail_ids", std::move(ids)}, {"type", type}};
}

}  // namespace

// The Once helpers turn a callback request into a plain call: send, run frames until the answer
// lands, return it. Inside this namespace the fixture hides the class of the same name, so the
// tests use the alias Client.
class HttpOperate : public MailClientTest {
protected:
    // The default data is a JSON null, meaning no pairs of the caller's own. The count is checked
    // after the wait, so a callback that has already run twice fails the test.
    template <class T>
    ResponseBody_2<T> GetOnce(const std::string& path, ordered_json data = nullptr) {
        Got<T> got;
        Client::Get<T>(caller, path, std::move(data), Record(got));
        EXPECT_TRUE(Pump([&] { return got.calls > 0; })) << path;
        EXPECT_EQ(got.calls, 1) << path;
        return got.last;
    }
    // The count of one matters more here, because a post calls its callback a second time when the
    // first call throws.
    template <class T>
    ResponseBody_2<T> PostOnce(const std::string& path, ordered_json data) {
        Got<T> got;
        Client::Post<T>(caller, path, std::move(data), Record(got));
        EXPECT_TRUE(Pump([&] { return got.calls > 0; })) << path;
        EXPECT_EQ(got.calls, 1) << path;
        return got.last;
    }
};

TEST_F(HttpOperate, FetchesAndMarksOnlyTheCallersOwnMail) {
    Player a = Login("openA"), b = Login("openB");
    auto ids =
        Give(a, {{{"title", "welcome"}, {"content", "hello"}, {"reward", kReward}}, {{"title", "news"}}});
    ASSERT_EQ(ids.size(), 2u);

    // Requests carry the id and token of the player named last by Become, so each change of player
    // in this test needs its own call.
    Become(a);
    auto list = GetOnce<Mails>(kList);
    ASSERT_EQ(list.code, 0) << list.msg;
    ASSERT_EQ(list.res.size(), 2u);
    EXPECT_EQ(list.res[0].id, ids[0]);
    EXPECT_EQ(list.res[0].title, "welcome");
    EXPECT_EQ(list.res[0].content, "hello");
    ASSERT_TRUE(list.res[0].reward);
    ASSERT_EQ(list.res[0].reward->items.size(), 1u);
    EXPECT_EQ(list.res[0].reward->items[0].item.code, "diamonds");
    EXPECT_EQ(list.res[0].reward->items[0].quantity, 50);
    EXPECT_GT(list.res[0].expiration_date, list.res[0].effective_date);
    // The second mail was given without a reward, and its optional stays empty.
    EXPECT_FALSE(list.res[1].reward);

    // The two mails get different marks, the second "readed" and the first "received", so the list
    // fetched afterwards shows that each mark reached its own mail and that claiming does not set
    // readed.
    EXPECT_EQ(PostOnce<int>(kUpdate, StatusBody({ids[1]}, "readed")).code, 0);
    auto claimed = PostOnce<Claimed>(kUpdate, StatusBody({ids[0]}, "received"));
    ASSERT_EQ(claimed.code, 0) << claimed.msg;
    ASSERT_EQ(claimed.res.success.size(), 1u);
    EXPECT_EQ(claimed.res.success[0].id, ids[0]);
    // Claiming the same mail again answers 30000 instead of 0.
    EXPECT_EQ(PostOnce<Claimed>(kUpdate, StatusBody({ids[0]}, "received")).code, 30000);
    list = GetOnce<Mails>(kList);
    ASSERT_EQ(list.res.size(), 2u);
    EXPECT_EQ(list.res[0].received, 1);
    EXPECT_EQ(list.res[0].readed, 0);
    EXPECT_EQ(list.res[1].readed, 1);

    // The other player sees and touches none of it.
    Become(b);
    auto other = GetOnce<Mails>(kList);
    EXPECT_EQ(other.code, 0);
    EXPECT_TRUE(other.res.empty());
    // b names a mail of a's by its real id, so the refusal comes from ownership and not from an
    // unknown id. The list fetched as a further down confirms that the mail is still there.
    EXPECT_EQ(PostOnce<int>(kUpdate, StatusBody({ids[1]}, "delete")).code, 50000);
    // Nor with a's id in the request: the token decides whose box it is.
    root->PlayerData->playerId = a.id;
    EXPECT_EQ(GetOnce<Mails>(kList).code, 403);

    // Puts a matching id and token back in place after the deliberate mix above.
    Become(a);
    EXPECT_EQ(GetOnce<Mails>(kList).res.size(), 2u) << "b's delete changed nothing";
    EXPECT_EQ(PostOnce<int>(kUpdate, StatusBody(ids, "delete")).code, 0);
    EXPECT_TRUE(GetOnce<Mails>(kList).res.empty());
}

TEST_F(HttpOperate, SendsAppIdAndUserIdBeforeTheCallersPairsWithItsHeaders) {
    // The null res must still be readable as an int, so that all three calls end with code 0.
    RecordingServer rec(R"({"code":0,"msg":"","res":null})");
    ASSERT_GT(rec.port(), 0);
    // The address is joined with the path as it stands and therefore ends in a slash.
    Client::operateUrl = rec.url();
    Become({"10000042", "tok-a"});
    root->PlayerData->language = "JA";
    const std::string appid = AppSecrets::Get(Client::kAppIdSetting);
    // Stops here when the setting does not hold an id of the expected length, since the request
    // texts below are built from it.
    ASSERT_EQ(appid.size(), 18u);

    EXPECT_EQ(GetOnce<int>("game/email/user/get", {{"a", 1}}).code, 0);
    // Values are percent-encoded, like every query of the game.
    EXPECT_EQ(GetOnce<int>("x", {{"k", "a b&c=d"}, {"on", true}}).code, 0);
    EXPECT_EQ(PostOnce<int>(kUpdate, StatusBody({"m1"}, "readed")).code, 0);
    auto requests = rec.requests();
    ASSERT_EQ(requests.size(), 3u);

    // The client's own two pairs come first, then the caller's.
    EXPECT_TRUE(requests[0].starts_with("GET /game/email/user/get?appid=" + appid +
                                        "&user_id=10000042&a=1 HTTP/1.1\r\n"))
        << requests[0];
    // In "a b&c=d" the space becomes %20, "&" becomes %26 and "=" becomes %3D, so the value cannot
    // split into further pairs. The boolean is written "True", with a capital.
    EXPECT_TRUE(
        requests[1].starts_with("GET /x?appid=" + appid + "&user_id=10000042&k=a%20b%26c%3Dd&on=True "))
        << requests[1];
    // The token and the language header belong to GET and POST alike; the record's "JA" arrives as
    // "ja-JP".
    for (const std::string& r : requests) {
        EXPECT_NE(r.find("\r\nAuthorization: Bearer tok-a\r\n"), std::string::npos) << r;
        EXPECT_NE(r.find("\r\nAccept-Language: ja-JP\r\n"), std::string::npos) << r;
    }
    EXPECT_TRUE(requests[2].starts_with("POST /game/email/status/update HTTP/1.1\r\n")) << requests[2];
    // Skips the four characters of the blank line that ends the headers. The body is compared as
    // text, which also fixes the order of its keys.
    std::string body = requests[2].substr(requests[2].find("\r\n\r\n") + 4);
    EXPECT_EQ(body, R"({"appid":")" + appid + R"(","user_id":"10000042","mail_ids":["m1"],"type":"readed"})");
}

TEST_F(HttpOperate, RefusesCallerPairsNamedLikeItsOwnBeforeSending) {
    RecordingServer rec(R"({"code":0,"msg":"","res":null})");
    Client::operateUrl = rec.url();
    Got<int> got;
    // Both calls share one recorder, because neither of them may answer.
    Client::Get<int>(caller, kList, {{"user_id", "10000099"}}, Record(got));
    Client::Post<int>(caller, kUpdate, {{"appid", "other"}}, Record(got));
    // There is no answer to wait for, so a few frames are run instead, giving a wrongly sent
    // request the chance to show up.
    Frames(5);
    EXPECT_EQ(got.calls, 0) << "the task ends unanswered";
    EXPECT_TRUE(rec.requests().empty());
    EXPECT_TRUE(engine::Debug::CaptureContains("the key user_id is the client's own"));
    EXPECT_TRUE(engine::Debug::CaptureContains("the key appid is the client's own"));
}

TEST_F(HttpOperate, MapsTheGameLanguageToAcceptLanguage) {
    // The pair to note is ZH_HK, which maps to zh-TW and not to zh-HK.
    const std::pair<const char*, const char*> cases[] = {
        {"ZH_CN", "zh-CN"}, {"ZH_HK", "zh-TW"}, {"EN", "en-US"}, {"KO", "ko-KR"}, {"JA", "ja-JP"},
    };
    for (const auto& [language, header] : cases) {
        root->PlayerData->language = language;
        EXPECT_EQ(Client::GetLanguage(), header) << language;
    }
}

TEST_F(HttpOperate, GivesTransportFailuresAndUnreadableRepliesTheNetFailEnvelope) {
    Become(Login("openA"));
    struct Case {
        const char* what;
        ordered_json answer;
    };
    // The first case carries a valid success envelope as its body, so only the HTTP status can
    // make it fail. The others arrive with no error status scripted and fail on their text, each
    // at a later stage of reading.
    const Case cases[] = {
        {"an HTTP error status", {{"status", 500}, {"raw", R"({"code":0,"msg":"","res":null})"}}},
        {"a text that is no JSON", {{"raw", "<html>busy</html>"}}},
        {"JSON that is no envelope", {{"raw", "[1,2]"}}},
        {"an envelope without a code", {{"raw", R"({"msg":"m","res":[]})"}}},
    };
    for (const Case& c : cases) {
        // A scripted answer serves one request, so each case sets one for the GET and another for
        // the POST. The server's path has "mail/" in front of the path that the client is given.
        Script("mail/game/email/user/get", ordered_json::array({c.answer}));
        auto got = GetOnce<Mails>(kList);
        EXPECT_EQ(got.code, 404) << c.what;
        EXPECT_EQ(got.msg, "网络请求失败") << c.what;
        Script("mail/game/email/status/update", ordered_json::array({c.answer}));
        auto posted = PostOnce<int>(kUpdate, StatusBody({"m"}, "readed"));
        EXPECT_EQ(posted.code, 404) << c.what;
        EXPECT_EQ(posted.msg, "网络请求失败") << c.what;
    }

    // The service gone altogether.
    kill(Server().pid(), SIGKILL);
    // Reaped before the next request, so the process is gone by then. This part has to stay last,
    // as nothing after it gets an answer.
    waitpid(Server().pid(), nullptr, 0);
    auto got = GetOnce<Mails>(kList);
    EXPECT_EQ(got.code, 404);
    EXPECT_EQ(got.msg, "网络请求失败");
    EXPECT_TRUE(got.res.empty());
    auto posted = PostOnce<Claimed>(kUpdate, StatusBody({"m"}, "received"));
    EXPECT_EQ(posted.code, 404);
    EXPECT_EQ(posted.msg, "网络请求失败");
}

TEST_F(HttpOperate, APostReplyOfTheWrongShapeOrAThrowingCallbackStillGetsTheCode) {
    Become(Login("openA"));
    // res is a list where the caller expects an object: the code arrives with an empty message.
    Script("mail/game/email/status/update",
           ordered_json::array({{{"raw", R"({"code":7,"msg":"m","res":[1]})"}}}));
    // The reply's own "m" is dropped along with the unreadable list; only the 7 is kept.
    auto odd = PostOnce<Claimed>(kUpdate, StatusBody({"m"}, "received"));
    EXPECT_EQ(odd.code, 7);
    EXPECT_EQ(odd.msg, "");
    EXPECT_TRUE(odd.res.success.empty());

    Script("mail/game/email/status/update",
           ordered_json::array({{{"raw", R"({"code":0,"msg":"ok","res":{"success":[{"id":"m"}]}})"}}}));
    std::vector<ResponseBody_2<Claimed>> calls;
    Client::Post<Claimed>(caller, kUpdate, StatusBody({"m"}, "received"),
                          [&](const ResponseBody_2<Claimed>& r) {
                              calls.push_back(r);
                              // Throws on the first call only, so the second can be recorded and
                              // end normally.
                              if (calls.size() == 1) throw std::runtime_error("boom");
                          });
    ASSERT_TRUE(Pump([&] { return !calls.empty(); }));
    // Pump stops once the first call is in, so a count of two requires the second call to follow
    // before the condition is checked again.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].msg, "ok");
    ASSERT_EQ(calls[0].res.success.size(), 1u);
    // The second call repeats the code alone, with an empty message and a default res, although
    // the reply itself was readable.
    EXPECT_EQ(calls[1].code, 0);
    EXPECT_EQ(calls[1].msg, "");
    EXPECT_TRUE(calls[1].res.success.empty());
}

TEST_F(HttpOperate, LogsRequestsOnlyWhileTheSwitchIsOnAndNeverTheTokenOrAppId) {
    RecordingServer rec(R"({"code":0,"msg":"","res":null})");
    Client::operateUrl = rec.url();
    Become({"10000042", "secret-token-value"});
    // The same request goes out with the switch off and then on, so the missing line can only be
    // due to the switch.
    GetOnce<int>(kList, {{"a", 1}});
    EXPECT_FALSE(engine::Debug::CaptureContains("GetUrl 1111"));

    Fennick::AppCfg::isLog = true;
    GetOnce<int>(kList, {{"a", 1}});
    PostOnce<int>(kUpdate, StatusBody({"m1"}, "readed"));
    // The logged pairs hold user_id and the caller's a, but no appid.
    EXPECT_TRUE(engine::Debug::CaptureContains("GetUrl 1111 " + rec.url() + kList +
                                               "\n{\"user_id\":\"10000042\",\"a\":1}"));
    EXPECT_TRUE(engine::Debug::CaptureContains("GetUrl 222222 " + rec.url() + kList));
    EXPECT_TRUE(engine::Debug::CaptureContains("PostUrl 1111 " + rec.url() + kUpdate));
    EXPECT_TRUE(engine::Debug::CaptureContains("PostUrl 2222 " + rec.url() + kUpdate));
    // Checked after the GET and the POST have both been logged, so the lines of either would be
    // caught.
    EXPECT_FALSE(engine::Debug::CaptureContains(AppSecrets::Get(Client::kAppIdSetting)));
    EXPECT_FALSE(engine::Debug::CaptureContains("secret-token-value"));
}

TEST_F(HttpOperate, TakesItsBaseAddressFromTheSettingUntilTheRemoteOneArrives) {
    // With no address set, UrlNorm falls back to the setting. Once one is set, it is simply put in
    // front of the path, so it needs its closing slash.
    Client::operateUrl.clear();
    EXPECT_EQ(Client::UrlNorm(kList), AppSecrets::Get(Client::kDevUrlSetting) + kList);
    EXPECT_TRUE(Client::UrlNorm(kList).starts_with("https://"));
    Client::operateUrl = "http://mail.example/";
    EXPECT_EQ(Client::UrlNorm(kList), "http://mail.example/game/email/user/get");

    // The id is read from the player record when the pairs are built, so a change of the record
    // shows at once.
    root->PlayerData->playerId = "10000007";
    EXPECT_EQ(Client::GetUrlBody(),
              (ordered_json{{"appid", AppSecrets::Get(Client::kAppIdSetting)}, {"user_id", "10000007"}}));
}

TEST_F(HttpOperate, CountsMillisecondsToTheServerClockAndEncodesBytesWithoutLeadingZeros) {
    // One day is 86,400,000 ms; one second and 500 ms more give 86,401,500, counted from the start
    // of 1970.
    NetTime::SetNowForTests(engine::DateTime(1970, 1, 2, 0, 0, 1, 500));
    EXPECT_EQ(Client::GetTime(), 86'401'500);
    // Every byte is encoded, even a plain letter: "A" becomes %41. The line feed, byte 0a, becomes
    // %a with a single digit, so the length of the result does not tell how many bytes went in.
    EXPECT_EQ(Client::UrlEncode("A+/\n"), "%41%2b%2f%a");
    // Encoding works on bytes and not on characters: this letter is two bytes in UTF-8 and gives
    // two groups.
    EXPECT_EQ(Client::UrlEncode("é"), "%c3%a9");
    EXPECT_EQ(Client::UrlEncode(""), "");
}

TEST_F(HttpOperate, SignsTheValuesInKeyOrderBehindARandomPrefix) {
    // A key pair of the test's own, so the signature can be opened again.
    EVP_PKEY* key = EVP_RSA_gen(2048);
    ASSERT_TRUE(key);
    BIO* pem = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(pem, key);
    char* text = nullptr;
    long n = BIO_get_mem_data(pem, &text);
    // The text still belongs to the memory BIO, so it is copied into the setting before the BIO is
    // freed.
    AppSecrets::Set(Client::kSignKeySetting, std::string(text, static_cast<size_t>(n)));
    BIO_free(pem);

    // The keys are passed as b, a, c on purpose. Sorted by key the values are 1, 2 and x, which
    // join to "12x", with the number written as plain text.
    std::string sign = Client::GetSign({{"b", "2"}, {"a", 1}, {"c", "x"}});
    ASSERT_FALSE(sign.empty());
    // Undo the byte encoding, then Base64, then open it.
    ASSERT_EQ(sign.size() % 3, 0u) << "Base64 characters all take two digits";
    std::string base64;
    // Each group is "%" and two hex digits, so "%41" gives back "A". The fixed step of three works
    // because the lowest Base64 character, "+", is already 2b.
    for (size_t i = 0; i < sign.size(); i += 3) {
        ASSERT_EQ(sign[i], '%');
        base64 += static_cast<char>(std::stoi(sign.substr(i + 1, 2), nullptr, 16));
    }
    auto cipher = engine::Crypto::Base64Decode(base64);
    ASSERT_TRUE(cipher);
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
    ASSERT_EQ(EVP_PKEY_decrypt_init(ctx), 1);
    // Must match the padding used for encrypting, or the decryption fails.
    EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING);
    // Goes in as the room available, more than the 256 bytes of a 2048-bit block, and comes back
    // as the real length, to which the text is cut below.
    size_t plainSize = 512;
    std::string plain(plainSize, '\0');
    int ok = EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(plain.data()), &plainSize,
                              reinterpret_cast<const unsigned char*>(cipher->data()), cipher->size());
    EVP_PKEY_CTX_free(ctx);
    EVP_PKEY_free(key);
    // Asserted only after the context and key are freed, because a failed assertion leaves the
    // test at once.
    ASSERT_EQ(ok, 1);
    plain.resize(plainSize);

    // "n" (10..99) + n letters and digits + the upper-case digest of "12x" (values by key a, b, c).
    int prefix = std::stoi(plain.substr(0, 2));
    EXPECT_GE(prefix, 10);
    EXPECT_LE(prefix, 99);
    // Two digits, n characters and 64 hex digits: n = 10 gives 76 characters, n = 99 gives 165.
    // The random prefix makes the length vary from call to call, so the digest has to be found by
    // way of n.
    ASSERT_EQ(plain.size(), 2u + static_cast<size_t>(prefix) + 64u);
    for (char c : plain.substr(2, static_cast<size_t>(prefix)))
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    std::string digest = engine::Crypto::Sha256Hex("12x");
    // Brings the expected digest to upper case, the form used in the signed text.
    for (char& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(plain.substr(2 + static_cast<size_t>(prefix)), digest);

    // A key that cannot be read gives an empty signature instead of an exception.
    AppSecrets::Set(Client::kSignKeySetting, "not a key");
    EXPECT_EQ(Client::GetSign({{"a", 1}}), "");
}

}  // namespace mailtest
