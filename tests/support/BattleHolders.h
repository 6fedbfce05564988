// What battle tests share around a battle: the test unit standing in as the pools' template of
// an id, and the reset of every holder a battle fills.
#pragma once

#include <memory>
#include <string>

#include "battle/BaseSoldier.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleHelper.h"
#include "battle/BattleTrace.h"
#include "battle/FormationManager.h"
#include "boot/AssetsManager.h"
#include "boot/LoadSceneManager.h"
#include "cards/CardManager.h"
#include "core/EnumExtension.h"
#include "core/SaveDataMgr.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderBackend.h"
#include "military/CrusadeManager.h"
#include "military/MilitaryManager.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace battletest {

// The asset pools' template for the id on a side: a copy of the test unit with the id's type,
// group type and hero flag.
inline BaseSoldier* MakeTemplate(engine::GameObject* unit, const std::string& id, SoldierAssetType side) {
    SoldierType type = EnumExtension::FromName<SoldierType>(id).value_or(SoldierType::Invalid);
    engine::GameObject* go = engine::Instantiate(unit);
    go->SetActive(false);
    auto* soldier = go->GetComponent<BaseSoldier>();
    soldier->soldierType = type;
    soldier->soldierGroupType = BattleHelper::SoldierType2GroupType(type);
    soldier->isHero = id.starts_with("_");
    AssetsManager::Instance()->AddSoldierCache(side, type, soldier);
    return soldier;
}

// Every holder a battle fills, so that no test sees another's.
inline void ResetBattleHolders() {
    CardManager::ResetForTests();
    SoundMgr::ResetForTests();
    LoadSceneManager::ResetForTests();
    UIMgr::ResetForTests();
    AssetsManager::ResetForTests();
    MilitaryManager::ResetForTests();
    CrusadeManager::ResetForTests();
    FormationManager::ResetForTests();
    SaveDataMgr::ResetForTests();
    BattleTrace::ResetForTests();
}

// A battle run headless on the runtime just made, as the game runs one: the null renderer, the
// battle scenes, fresh holders, no log echo and no sound plays recorded.
inline void PrepareHeadlessBattle() {
    engine::RenderBackend::Install(std::make_unique<engine::NullRenderer>());
    engine::Debug::SetEcho(false);
    BattleGameScene::RegisterScenes();
    ResetBattleHolders();
    SoundMgr::RecordPlays(false);
}

}  // namespace battletest
