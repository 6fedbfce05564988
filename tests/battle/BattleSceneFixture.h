// A battle scene loaded as the common scene step leaves it, with the design tables, a game root
// of the asked epoch, and test-unit templates standing in for the soldier templates of the ids a
// test names (each a copy of the test unit with that type, group type and hero flag).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "battle/BaseSoldier.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/FormationManager.h"
#include "battle/SoldierGroup.h"
#include "battle/SoldierProperty.h"
#include "battle/UI_Battle.h"
#include "boot/AssetsManager.h"
#include "boot/LoadSceneManager.h"
#include "cards/CardManager.h"
#include "core/EnumExtension.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Screen.h"
#include "military/CrusadeManager.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "support/BattleHolders.h"
#include "support/BattleTestUnit.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace battletest {

// The design tables, a game root of epoch 1 and "Scene_grass_plain" in the mode, as the common
// scene step leaves it; `frame` runs one frame.
inline void LoadBattleScene(BattleMode mode, const std::function<void()>& frame, ConfigManager*& configs,
                            GameManager*& root, BattleManager*& mgr) {
    UIMgr::Instance();  // keeps the canvas across the scene load, as the game's does
    BattleGameScene::RegisterScenes();
    configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    engine::Object::DontDestroyOnLoad(configs->gameObject());
    configs->battleConfig->Init();
    configs->skillConfig->Init();
    root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::Object::DontDestroyOnLoad(root->gameObject());
    root->PlayerData = std::make_shared<PlayerData>();
    root->PlayerData->epoch = 1;
    root->MilitaryData = std::make_shared<MilitaryData>();
    MilitaryManager::Instance()->Init();  // the start-up's levels, type epochs and navy choices
    mgr = BattleManager::Instance();
    // The common step alone: the modes' handlers open screens and spawn, which the entries test.
    mgr->SetBattleMode(BattleMode::NOT_IN_BATTLE);
    engine::SceneManager::LoadScene("Scene_grass_plain");
    frame();
    mgr->onLoadBattleScene({});
    mgr->SetBattleMode(mode);
}

class BattleSceneTest : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Screen::SetResolution(750, 1334);
        LoadBattleScene(
            BattleMode::PVE, [this] { Frames(1); }, configs, root, mgr);
        unit = testsupport::TestUnitTemplate();
        ASSERT_NE(unit, nullptr);
    }
    void TearDown() override {
        testsupport::TestUnit::nextSkill = nullptr;
        ResetBattleHolders();
        ScreenTest::TearDown();
    }

    // A template for the id on a side: the test unit with the id's type and group type.
    BaseSoldier* Template(const std::string& id, SoldierAssetType side = SoldierAssetType::Player) {
        made.insert({side, id});
        return MakeTemplate(unit, id, side);
    }
    // A unit of the id as a pool hands it out, in the side's group, with health and attack.
    BaseSoldier* Unit(const std::string& id, BattleCamp camp, BigNumber hp = 100, BigNumber atk = 10) {
        const SoldierAssetType side =
            camp == BattleCamp::PC ? SoldierAssetType::Player : SoldierAssetType::Enemy;
        if (!made.count({side, id})) Template(id, side);
        BaseSoldier* s = AssetsManager::Instance()->ApplyNewSoldier(side, id);
        Group(camp)->DirectAddSoldier(s);
        s->SetSoldierHp(hp);
        s->SetSoldierAtk(atk);
        s->soldierProperty->ResetHealth();
        return s;
    }
    SoldierGroup* Group(BattleCamp camp) {
        BattleGameScene* scene = mgr->GameSceneRoot();
        engine::Transform* side = camp == BattleCamp::PC ? scene->PCGroup.get() : scene->AIGroup.get();
        return side->GetChild(0)->GetComponent<SoldierGroup>();
    }
    static void Kill(BaseSoldier* s) { s->soldierProperty->Damage(DamageType::Near, BigNumber(1, 10)); }
    // Starts the battle as the placement screen's button does, the HUD opened.
    UI_Battle* Start() {
        mgr->InitBattle(true);
        for (int i = 0; i < 10 && !mgr->InBattle(); ++i) Frames(1);
        return mgr->battleUI.get();
    }

    ConfigManager* configs = nullptr;
    GameManager* root = nullptr;
    BattleManager* mgr = nullptr;
    engine::GameObject* unit = nullptr;
    std::set<std::pair<SoldierAssetType, std::string>> made;  ///< templates made so far
};

}  // namespace battletest
