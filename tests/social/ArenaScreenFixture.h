// The arena screens over a game root with a fresh player and arena record, against a devserver
// of its own as a logged-in player, with the request log on. Scripted answers stand in for the
// server where a test needs a given ranking, ticket count or history.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/GroupSerializeData.h"
#include "cards/CardData.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "platform/AppCfg.h"
#include "social/ArenaData.h"
#include "social/UI_Arena.h"
#include "support/GameServerFixture.h"
#include "support/RequestLog.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace arenascreentest {

using nlohmann::ordered_json;

class ArenaScreenFixture : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Screen::SetResolution(1080, 1920);
        ui = engine::UiRoot::Create();
        player = SignIn("open-arena");
        ASSERT_FALSE(player.token.empty());
        Fennick::AppCfg::isHttpLog = true;
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->PlayerData->playerId = player.id;
        root->PlayerData->userName = "阿明";
        root->PlayerData->epoch = 3;
        root->WarData = std::make_shared<::WarData>();
        root->ArenaData = std::make_shared<::ArenaData>();
    }
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }

    ::UI_Arena* OpenArena() {
        UIMgr::TryAsyncOpen<::UI_Arena>();
        EXPECT_TRUE(testsupport::Settle());
        Frames(2);
        EXPECT_TRUE(testsupport::Settle());
        Frames(1);
        return UIMgr::Instance()->FindUI<::UI_Arena>();
    }
    // A participant; its army JSON (epoch 2, level 5) unless armyless.
    static ordered_json Entry(int rank, const std::string& id, bool army = true) {
        return {{"arenaRank", rank},
                {"arenaScore", 1000 - rank},
                {"id", id},
                {"name", "P" + id},
                {"detail", army ? Army() : std::string()},
                {"avatar", ""},
                {"avatarFrame", ""},
                {"playerPower", ""}};
    }
    static std::string Army() {
        GroupSerializeData army;
        army.epoch = 2;
        return army.ToJson();
    }
    // A ranking of n participants with the player at rank `mine`.
    static ordered_json Ranking(int n, int mine, const std::string& myId) {
        ordered_json list = ordered_json::array();
        for (int r = 1; r <= n; ++r) list.push_back(Entry(r, r == mine ? myId : "e" + std::to_string(r)));
        return {{"rankList", list}, {"player", list[mine - 1]}};
    }
    static ordered_json Registration(const std::string& id, int tickets, const std::string& name = "阿明") {
        return {{"id", id},
                {"name", name},
                {"arenaId", "x:s_12:y:7"},
                {"arenaTicket", tickets},
                {"arenaRemainTime", 3600},
                {"count", 0},
                {"totalCount", 2}};
    }
    void ScriptArena(const ordered_json& registration, const ordered_json& ranking) {
        Script("arena/user/register", ordered_json::array({{{"code", 1}, {"data", registration}}}));
        Script("arena/user/rankingList", ordered_json::array({{{"code", 1}, {"data", ranking}}}));
    }
    // The arena and card records kept by the save manager, so that a restart reads back what the
    // store committed.
    void UseStoredRecords() {
        root->ArenaData = SaveDataMgr::Instance()->LoadPlayerData<::ArenaData>();
        root->CardData = SaveDataMgr::Instance()->LoadPlayerData<::CardData>();
    }
    // A restart on what the store committed; the player record (the journal's account) stays.
    void Restart() {
        DropProcessMemory();
        UseStoredRecords();
    }
    int ServerArenaPoints() { return Direct("GET", ApiService::GetUserInfo)["data"].value("arenaPoint", -1); }
    void Frames(int n, double dt = 1.0 / 60.0) { engine::Runtime::Current().RunFrames(n, dt); }
    void Shot(const std::string& name) { testsupport::Shot(engine::Runtime::Current(), name); }

    engine::UiRoot ui;
    testsupport::DevServerPlayer player;
    GameManager* root = nullptr;
};

}  // namespace arenascreentest
