/*
 * Brings a mail test to a known start and undoes it afterwards. The devserver comes up first, then
 * the client's statics are cleared, and only then are the scene objects and the operate URL set.
 * No player speaks until a test calls Become, while Give bypasses the client and posts directly to
 * the devserver.
 */
#include "MailClientTest.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "net/Http.h"
#include "net/HttpOperate.h"
#include "net/NetTime.h"

namespace mailtest {

void MailClientTest::ResetOwnStatics() {
    ::HttpOperate::ResetForTests();
    NetTime::SetNowForTests(std::nullopt);
}

void MailClientTest::SetUp() {
    GameServerFixture::SetUp();
    // A skip or fatal failure ends only the base SetUp, not this one, so it is checked here.
    if (IsSkipped() || HasFatalFailure()) return;
    ResetOwnStatics();
    root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = std::make_shared<PlayerData>();
    caller = engine::GameObject::Create("caller")->AddComponent<Caller>();
    ::HttpOperate::operateUrl = BaseUrl() + "/mail/";  // as the publish configuration names it
}

void MailClientTest::TearDown() {
    ResetOwnStatics();
    GameServerFixture::TearDown();
}

void MailClientTest::Become(const Player& p) {
    Http::token = p.token;
    root->PlayerData->playerId = p.id;
}

std::vector<std::string> MailClientTest::Give(const Player& p, const nlohmann::ordered_json& mails) {
    auto reply = Direct("POST", "test/mail/give", {{"playerId", p.id}, {"mails", mails}});
    // A reply without a code reads as 0 and fails too.
    EXPECT_EQ(reply.value("code", 0), 1) << reply.dump();
    return reply["data"].value("ids", std::vector<std::string>{});
}

bool MailClientTest::Pump(const std::function<bool()>& done, double wallSeconds) {
    return testsupport::PumpUntil(done, wallSeconds);
}

}  // namespace mailtest
