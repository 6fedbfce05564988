// A game root over the design tables with a fresh player, the military set up and the main screen
// opened: the start of every main-screen test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "engine/render/ScreenTestSupport.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideType.h"
#include "ui/UIMgr.h"

namespace uitest {

class MainScreenTest : public ScreenTest {
protected:
    // The root and its records; a fixture adds its own records before OpenMain.
    void SetUpRoot() {
        ScreenTest::SetUp();
        gametest::ResetStatics();
        ::MilitaryManager::ResetForTests();
        NetTime::SetNowForTests(gametest::kNow);
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->MilitaryData = std::make_shared<::MilitaryData>();
    }
    void OpenMain() {
        ::MilitaryManager::Instance()->Init();
        main = UIMgr::Instance()->OpenUI<::UI_Main>();
        ASSERT_NE(main, nullptr);
    }
    // A player past the guides, with every industry open, on the main screen: no guide takes the
    // front of the screens under test.
    void SetUpPastTheGuides() {
        SetUpRoot();
        root->LoadAllData();
        root->GuideData->guideIndex = static_cast<int>(GuideType::Max);
        root->GuideData->unlockCount = 10;
        OpenMain();
    }
    void TearDown() override {
        ::MilitaryManager::ResetForTests();
        gametest::ResetStatics();
        ScreenTest::TearDown();
    }

    ::ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
    ::UI_Main* main = nullptr;
};

}  // namespace uitest
