// A fresh runtime over the real assets with the game's static holders reset, the server clock
// pinned, and helpers to put a game root with a player record in the scene. Shared by the
// player-record, localization, time and utility test programs.
#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "core/AppSecrets.h"
#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "data/PlayerDataEx.h"
#include "data/UITextLocalization.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "net/NetTime.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/AppCfg.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "shop/Purchaser.h"
#include "shop/SubsidyManager.h"
#include "support/EngineFixture.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"

namespace gametest {

// 2024-03-05 07:08:09 on the server clock (a Tuesday).
inline const engine::DateTime kNow{2024, 3, 5, 7, 8, 9};

inline void ResetStatics() {
    PlayerPrefsExtend::ResetForTests();
    AppSecrets::ResetForTests();
    SaveDataMgr::ResetForTests();
    LocalizationManager::ResetForTests();
    UITextLocalization::ResetForTests();
    PlayerDataEx::ResetForTests();
    NetTime::ResetForTests();
    Fennick::TimeUtils::ResetForTests();
    Fennick::EventManager::ResetForTests();
    Fennick::LogMgr::ResetForTests();
    Fennick::SdkMgr::ResetForTests();
    Fennick::PlatformManager::ResetForTests();
    AnalyticsCtrl::ResetForTests();
    Fennick::AppCfg::ResetForTests();
    UIMgr::ResetForTests();
    CardManager::ResetForTests();
    CardEffectManager::ResetForTests();
    Purchaser::ResetForTests();
    SubsidyManager::ResetForTests();  // it listens on the bus reset above
    TipManager::ResetForTests();
    TipsMgr::ResetForTests();
    SoundMgr::ResetForTests();
    Utils::popupsList.clear();
    engine::Debug::ClearCapture();
}

class GameTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        ::setenv("LANG", "zh_CN.UTF-8", 1);
        EngineTest::SetUp();
        ResetStatics();
        NetTime::SetNowForTests(kNow);
        Fennick::PlatformManager::Instance()->initPlatform(nullptr);  // the desktop host
        engine::Random::InitState(7);
    }
    void TearDown() override {
        ResetStatics();
        EngineTest::TearDown();
        ::setenv("LANG", "zh_CN.UTF-8", 1);
    }

    // A game root holding `record` (a fresh default one when none is given).
    GameManager* MakeRoot(std::shared_ptr<PlayerData> record = nullptr) {
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = record ? record : std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        return root;
    }
    PlayerData& record() { return *root->PlayerData; }
    // The settings asset that every reader of Config sees in this runtime.
    Config& settings() { return *ConfigManager::GetConfig(); }

    GameManager* root = nullptr;
};

}  // namespace gametest
