// The research screen over a game root with a fresh player record and the design tables, talking
// to a devserver of its own as a logged-in player; pointer helpers that go through Input, and
// pictures of the screens when SCREENSHOT_DIR is set.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/IntensifyItem.h"
#include "economy/MissionData.h"
#include "economy/UI_Intensify.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "hub/DailyMissionData.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_Main.h"
#include "net/NetTime.h"
#include "shop/Purchaser.h"
#include "social/ArenaData.h"
#include "social/EpochComManager.h"
#include "support/GameServerFixture.h"
#include "support/RequestLog.h"
#include "support/Screenshot.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace researchtest {

// 2024-03-05 07:08:09 on the server clock.
inline const engine::DateTime kNow{2024, 3, 5, 7, 8, 9};

class ResearchFixture : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ResetOwnStatics();
        engine::Screen::SetResolution(1080, 1920);
        ui = engine::UiRoot::Create();
        ASSERT_FALSE(SignIn("open-research").token.empty());
        Fennick::AppCfg::isHttpLog = true;  // the competition's reports are read from the request log
        NetTime::SetNowForTests(kNow);
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        StartRoot();
        main = UIMgr::Instance()->OpenUI<UI_Main>();
        ASSERT_NE(main, nullptr);
    }
    // A game root on the player record as the store holds it, its economy built.
    void StartRoot() {
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->MissionData = std::make_shared<::MissionData>();
        root->DailyMissionData = std::make_shared<::DailyMissionData>();
        root->WarData = std::make_shared<::WarData>();
        root->ArenaData = std::make_shared<::ArenaData>();
        root->ReadPowerFromRecord();
        root->RebuildEconomy();
        root->ReCalculatePower();
    }
    void TearDown() override {
        ResetOwnStatics();
        GameServerFixture::TearDown();
    }
    static void ResetOwnStatics() {
        CardManager::ResetForTests();
        CardEffectManager::ResetForTests();
        Purchaser::ResetForTests();
        EpochComManager::ResetForTests();
        DailyMissionManager::ResetForTests();
        NetTime::SetNowForTests(std::nullopt);
    }

    PlayerData& player() { return *root->PlayerData; }
    // The account enrolled in the epoch competition, as its registration leaves the record.
    void Enrol() {
        nlohmann::ordered_json reply = Direct("POST", "epochCompetition/register");
        ASSERT_EQ(reply.value("code", 0), 1) << reply.dump();
        root->ArenaData->comGroupId = reply["data"].value("groupId", "");
    }
    // The competition scores posted so far, in send order.
    static std::vector<nlohmann::ordered_json> ReportedScores() {
        return testsupport::PostedField("epochCompetition/reportScore", "score");
    }
    Config& settings() { return *ConfigManager::GetConfig(); }
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }
    // The account's value of a counter on the server ("researchCount", "revolutionCount").
    int ServerCount(const std::string& field) {
        nlohmann::ordered_json reply = Direct("GET", "user/getUserInfoCountry");
        return reply["data"].value(field, -1);
    }

    // The balance as a change reaches the screens.
    void Coins(const BigNumber& amount) {
        root->curPower = amount;
        root->OnPowerChangeCb.Invoke(amount.ToString());
    }
    UI_Intensify* OpenResearch() {
        main->OnResearchButtonDown();
        Frames(1);
        return UIMgr::Instance()->FindUI<UI_Intensify>();
    }
    static std::vector<int> Listed(UI_Intensify* screen) {
        std::vector<int> ids;
        for (IntensifyItem* item : screen->ActiveItems())
            ids.push_back(item->intensify ? item->intensify->id : 0);
        return ids;
    }
    static BigNumber CostOf(int id) {
        return ConfigManager::Instance()->getIntensifyById(id)->getIntensifyCost();
    }

    void Frames(int n) { engine::Runtime::Current().RunFrames(n, 1.0 / 60.0); }
    void Seconds(double s) { Frames(static_cast<int>(s * 60) + 1); }
    // Frames (waiting for the network in between) until done holds.
    bool Until(const std::function<bool()>& done, double wallSeconds = 10) {
        return testsupport::PumpUntil(done, wallSeconds);
    }
    engine::Vector2 Center(engine::GameObject* go) {
        engine::Vector2 q[4];
        engine::RectTransformUtility::ScreenCorners(go->transformAs<engine::RectTransform>(), ui.camera, q);
        return (q[0] + q[2]) * 0.5f;
    }
    void Click(engine::GameObject* go) {
        const engine::Vector2 at = Center(go);
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
    void Shot(const std::string& name) { testsupport::Shot(engine::Runtime::Current(), name); }

    engine::UiRoot ui;
    GameManager* root = nullptr;
    UI_Main* main = nullptr;
};

}  // namespace researchtest
