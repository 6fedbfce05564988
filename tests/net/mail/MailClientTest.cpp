#include "MailClientTest.h"

#include <memory>

#include "core/AppSecrets.h"
#include "core/LogMgr.h"
#include "core/TaskCoroutineManager.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "net/Http.h"
#include "net/HttpOperate.h"
#include "net/NetTime.h"
#include "platform/AppCfg.h"

namespace mailtest {

void MailClientTest::ResetStatics() {
    Http::ResetForTests();
    HttpOperate::ResetForTests();
    AppCfg::ResetForTests();
    AppSecrets::ResetForTests();
    LocalizationManager::ResetForTests();
    Fennick::LogMgr::ResetForTests();
    Fennick::TaskCoroutineManager::ResetForTests();
    NetTime::SetNowForTests(std::nullopt);
}

void MailClientTest::SetUp() {
    DevServerFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ResetStatics();
    engine::Debug::ClearCapture();
    root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = std::make_shared<PlayerData>();
    caller = engine::GameObject::Create("caller")->AddComponent<Caller>();
    HttpOperate::operateUrl = BaseUrl() + "/mail/";  // as the publish configuration names it
}

void MailClientTest::TearDown() {
    // The game root forgets itself only in its OnDestroy, which a runtime going away skips.
    if (GameManager* live = GameManager::Instance()) engine::Object::DestroyImmediate(live->gameObject());
    ResetStatics();
    DevServerFixture::TearDown();
}

nlohmann::ordered_json MailClientTest::Direct(const std::string& method, const std::string& path,
                                              const nlohmann::ordered_json& body) {
    auto req = method == "GET" ? engine::WebRequest::Get(ApiUrl(path))
                               : engine::WebRequest::Post(ApiUrl(path), body.dump());
    req->SetRequestHeader("Content-Type", "application/json");
    req->timeout(10);
    req->SendWebRequest();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return req->isDone(); })) << path;
    auto reply = nlohmann::ordered_json::parse(req->text(), nullptr, false);
    EXPECT_FALSE(reply.is_discarded()) << path << ": " << req->text();
    return reply;
}

Player MailClientTest::Login(const std::string& openId) {
    auto reply = Direct("POST", "player/playerLogin", {{"fbUserId", openId}});
    EXPECT_EQ(reply.value("code", 0), 1) << reply.dump();
    return {reply["data"].value("playerId", ""), reply["data"].value("token", "")};
}

void MailClientTest::Become(const Player& p) {
    Http::token = p.token;
    root->PlayerData->playerId = p.id;
}

std::vector<std::string> MailClientTest::Give(const Player& p, const nlohmann::ordered_json& mails) {
    auto reply = Direct("POST", "test/mail/give", {{"playerId", p.id}, {"mails", mails}});
    EXPECT_EQ(reply.value("code", 0), 1) << reply.dump();
    return reply["data"].value("ids", std::vector<std::string>{});
}

void MailClientTest::Script(const std::string& path, const nlohmann::ordered_json& answers) {
    auto reply = Direct("POST", "test/script", {{"path", path}, {"answers", answers}});
    ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
}

int MailClientTest::Hits(const std::string& path) {
    return Direct("GET", "test/hits")["data"].value(path, 0);
}

bool MailClientTest::Pump(const std::function<bool()>& done, double wallSeconds) {
    return testsupport::PumpUntil(done, wallSeconds);
}

}  // namespace mailtest
