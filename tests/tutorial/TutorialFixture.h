// The tutorial tests' runtime: the UI root and screen manager, the design tables, a game root
// holding fresh guide and mission records, and the guides switched on.
#pragma once

#include <memory>

#include "core/SaveDataMgr.h"
#include "core/TimerManager_New.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/player/GameTest.h"
#include "economy/EconomyFixture.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "engine/render/ScreenTestSupport.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"

namespace tutorialtest {

class TutorialTest : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        gametest::ResetStatics();
        GuideManager::ResetForTests();
        TimerManager_New::ResetForTests();
        NetTime::SetNowForTests(gametest::kNow);
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->GuideData = SaveDataMgr::Instance()->LoadPlayerData<::GuideData>();
        root->MissionData = std::make_shared<::MissionData>();
        Config& config = *ConfigManager::GetConfig();
        useGuide = config.useGuide;
        openActivity = config.openActivity;
        config.useGuide = true;
        config.openActivity = true;
        UIMgr::Instance();
    }
    void TearDown() override {
        Config& config = *ConfigManager::GetConfig();
        config.useGuide = useGuide;
        config.openActivity = openActivity;
        GuideManager::ResetForTests();
        TimerManager_New::ResetForTests();
        gametest::ResetStatics();
        ScreenTest::TearDown();
    }
    Config& settings() { return *ConfigManager::GetConfig(); }
    ::GuideData& guide() { return *root->GuideData; }
    GuideManager* guides() { return GuideManager::Instance(); }
    // The guide record as the store holds it, read by a new save manager, which the game root
    // then holds, as after a restart.
    std::shared_ptr<::GuideData> Stored() {
        SaveDataMgr::Instance()->WriteDirtyNow();
        economytest::FreshSaveManager();
        root->GuideData = SaveDataMgr::Instance()->LoadPlayerData<::GuideData>();
        return root->GuideData;
    }

    ::ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
    bool useGuide = false;
    bool openActivity = true;
};

}  // namespace tutorialtest
