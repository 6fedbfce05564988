// The card draws against a devserver of their own: two accounts whose debug grants the server
// takes, a game root over the authored card tables, and helpers to fund the ledger and read the
// server's draw activity.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/awake/CardScreensFixture.h"
#include "data/PlayerData.h"
#include "platform/AppCfg.h"
#include "support/GameServerFixture.h"

namespace drawserver {

class DrawServerTest : public testsupport::GameServerFixture {
protected:
    static constexpr const char* kOpenA = "open-draw-a";
    static constexpr const char* kOpenB = "open-draw-b";
    std::vector<std::string> ExtraArgs() const override {
        return {"--test-routes", "--quiet", "--cheat-allow", kOpenA, "--cheat-allow", kOpenB};
    }
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_FALSE(SignIn(kOpenA).token.empty());
        Fennick::AppCfg::isHttpLog = true;
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        cardscreens::PrepareCardScreens(root);
    }
    void TearDown() override {
        cardscreens::ResetCardScreenStatics();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        return ::Http::token.empty() ? std::string() : "Game-" + ::Http::token;
    }
    // Adds to a kept value of the signed-in account (an entry type of the ledger).
    void Give(int type, int num) {
        nlohmann::ordered_json map =
            nlohmann::ordered_json::array({{{"type", type}, {"num", num}, {"mode", 1}}});
        ASSERT_EQ(Direct("POST", "user/updateUserInfoCountry", {{"modifyMap", map}}).value("code", 0), 1);
    }
    int Balance(const char* key) { return Direct("GET", "user/getUserInfoCountry")["data"].value(key, -1); }
    nlohmann::ordered_json Record(const std::string& prefix = "draw/") {
        return Direct("GET", prefix + "getDrawActivityInfo")["data"];
    }
    // The record without its week countdowns, which follow the wall clock.
    static nlohmann::ordered_json Counters(nlohmann::ordered_json record) {
        for (const char* kind : {"giant", "superGiant"})
            if (record.contains(kind) && record[kind].is_object()) record[kind].erase("cutdown");
        return record;
    }

    GameManager* root = nullptr;
};

}  // namespace drawserver
