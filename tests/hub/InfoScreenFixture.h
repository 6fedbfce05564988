// The info screen and the showcase editor over the shipped tables: a game root with a default
// player record and a card record, a profile folder on disk (the record backups live there), the
// desktop host, and helpers to open the screens.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/render/ScreenTestSupport.h"
#include "hub/UI_Info.h"
#include "hub/UI_SelectShowGiant.h"
#include "military/MilitaryData.h"
#include "platform/PlatformManager.h"
#include "social/RankListManager.h"
#include "support/EngineFixture.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"
#include "warmap/WarData.h"

namespace infotest {

class InfoScreenFixture : public uitest::ScreenTest {
protected:
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o;
        o.profileDir = profile.str();
        return o;
    }
    void SetUp() override {
        ScreenTest::SetUp();
        gametest::ResetStatics();
        RankListManager::ResetForTests();
        CardUtils::ResetForTests();
        GameManager::cheatCount = 0;
        NetTime::SetNowForTests(gametest::kNow);
        Fennick::PlatformManager::Instance()->initPlatform(nullptr);  // the desktop host
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<::PlayerData>();
        root->MilitaryData = std::make_shared<::MilitaryData>();
        root->WarData = std::make_shared<::WarData>();
        root->CardData = SaveDataMgr::Instance()->LoadPlayerData<::CardData>();
    }
    void TearDown() override {
        GameManager::cheatCount = 0;
        if (auto config = ConfigManager::GetConfig()) config->openCheatButton = false;
        CardUtils::ResetForTests();
        RankListManager::ResetForTests();
        gametest::ResetStatics();
        ScreenTest::TearDown();
    }
    ::PlayerData& player() { return *root->PlayerData; }
    // The player record as the store holds it after the save manager's next write.
    std::shared_ptr<::PlayerData> Reloaded() {
        Frames(2);
        SaveDataMgr::ResetForTests();
        return SaveDataMgr::Instance()->LoadPlayerData<::PlayerData>();
    }
    ::CardData& cards() { return *root->CardData; }

    ::UI_Info* OpenInfo() {
        auto* screen = UIMgr::Instance()->OpenUI<::UI_Info>();
        Frames(2);
        return screen;
    }
    ::UI_SelectShowGiant* OpenEditor() {
        auto* screen = UIMgr::Instance()->OpenUI<::UI_SelectShowGiant>();
        Frames(1);
        return screen;
    }
    // The open message box, or null.
    static UI_Message* Box() {
        UI_Message* box = UIMgr::Instance()->FindUI<UI_Message>();
        return box && box->gameObject()->activeInHierarchy() ? box : nullptr;
    }
    static bool Shown(const engine::Object* o) {
        if (auto* c = dynamic_cast<const engine::Component*>(o)) return c->gameObject()->activeSelf();
        if (auto* g = dynamic_cast<const engine::GameObject*>(o)) return g->activeSelf();
        return false;
    }

    // Log lines of templates that did not read as written.
    static std::vector<std::string> TemplateErrors() {
        std::vector<std::string> out;
        for (const engine::LogEntry& line : engine::Debug::Captured())
            if (line.message.find(": node '") != std::string::npos) out.push_back(line.message);
        return out;
    }

    testsupport::TempDir profile;
    ::ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
};

}  // namespace infotest
