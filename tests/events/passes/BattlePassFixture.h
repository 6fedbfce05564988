// A game root holding a fresh battle pass record and the mission tracker's table, with the pass
// manager and the save manager forgotten around each test; Restart reloads the record from the
// store as the next start would.
#pragma once

#include <memory>

#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"
#include "support/EngineFixture.h"

namespace battle_pass_test {

class BattlePassTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Forget();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->BattlePassData = SaveDataMgr::Instance()->LoadPlayerData<::BattlePassData>();
        root->PlayerData = std::make_shared<::PlayerData>();
        root->MissionData = std::make_shared<::MissionData>();
        MissionMgr::Instance()->Init();
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        Forget();
        MissionMgr::ResetForTests();
        EngineTest::TearDown();
    }
    static void Forget() {
        BattlePassMgr::ResetForTests();
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        SaveDataMgr::ResetForTests();
    }
    // The record as the next start loads it.
    static std::shared_ptr<::BattlePassData> Restart() {
        SaveDataMgr::Instance()->WriteDirtyNow();
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        SaveDataMgr::ResetForTests();
        return SaveDataMgr::Instance()->LoadPlayerData<::BattlePassData>();
    }
    ::BattlePassData& record() { return *root->BattlePassData; }

    GameManager* root = nullptr;
};

}  // namespace battle_pass_test
