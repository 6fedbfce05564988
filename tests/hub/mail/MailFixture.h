// The mailbox's tests: a devserver of their own with the test routes, mail switched on in the
// publish configuration, a game root with a player record, and helpers to speak as a player, give
// mail and count the status calls sent.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "hub/EmailManager.h"
#include "net/Http.h"
#include "net/HttpOperate.h"
#include "platform/AppCfg.h"
#include "platform/RemotePublishCfg.h"
#include "platform/SdkMgr.h"
#include "support/GameServerFixture.h"

namespace mailtest {

using Player = testsupport::DevServerPlayer;

class MailFixture : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ::HttpOperate::ResetForTests();
        ::EmailManager::ResetForTests();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::make_shared<PlayerData>();
        ::HttpOperate::operateUrl = BaseUrl() + "/mail/";
        EnableMail(true);
        Fennick::AppCfg::isLog = true;  // the status calls are counted in the request log
    }

    void TearDown() override {
        ::HttpOperate::ResetForTests();
        ::EmailManager::ResetForTests();
        Fennick::AppCfg::isLog = false;
        GameServerFixture::TearDown();
    }

    static void EnableMail(bool on) {
        Fennick::RemotePublishCfg cfg;
        cfg.isEnableEmail = on;
        Fennick::SdkMgr::Instance()->remotePublishCfg = cfg;
    }

    void Become(const Player& p) {
        ::Http::token = p.token;
        root->PlayerData->playerId = p.id;
    }

    std::vector<std::string> Give(const Player& p, const nlohmann::ordered_json& mails) {
        auto reply = Direct("POST", "test/mail/give", {{"playerId", p.id}, {"mails", mails}});
        EXPECT_EQ(reply.value("code", 0), 1) << reply.dump();
        return reply["data"].value("ids", std::vector<std::string>{});
    }

    // The status calls sent so far of one type ("readed", "received", "delete").
    static int StatusCalls(const std::string& type) {
        int n = 0;
        for (const engine::LogEntry& line : engine::Debug::Captured()) {
            const std::string& m = line.message;
            if (m.find("PostUrl 1111 ") != std::string::npos &&
                m.find(::EmailManager::UPDATE_EMAIL) != std::string::npos &&
                m.find("\"type\":\"" + type + "\"") != std::string::npos)
                ++n;
        }
        return n;
    }

    // Fetches from the server and waits for the answer.
    bool Fetch() {
        bool done = false, ok = false;
        ::EmailManager::Instance()->GetEmailInfo(
            [&](bool success, const ::EmailManager::MailList&) {
                done = true;
                ok = success;
            },
            false);
        EXPECT_TRUE(testsupport::PumpUntil([&] { return done; })) << "the list never answered";
        return ok;
    }

    static nlohmann::ordered_json Reward(const std::string& code, int quantity,
                                         const std::string& extra = "") {
        return {{"description", ""},
                {"items",
                 {{{"extra", ""}, {"item", {{"code", code}, {"extra", extra}}}, {"quantity", quantity}}}},
                {"name", "gift"}};
    }

    // The server's ledger of the account the client speaks as.
    nlohmann::ordered_json Ledger() {
        ledgerToken = ::Http::token;
        nlohmann::ordered_json reply = Direct("GET", "user/getUserInfoCountry");
        ledgerToken.clear();
        EXPECT_EQ(reply.value("code", 0), 1) << reply.dump();
        return reply["data"];
    }
    std::string DirectAuthorization() const override {
        return ledgerToken.empty() ? std::string() : "Game-" + ledgerToken;
    }

    GameManager* root = nullptr;
    std::string ledgerToken;  ///< set while the ledger is read
};

}  // namespace mailtest
