// What a campaign battle needs of a test's game root: the battle scenes and tables, a root that
// lives across scenes, and a first-epoch army with its records.
#pragma once

#include <memory>

#include "battle/BattleGameScene.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/Object.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "shop/PurchaseData.h"

namespace testsupport {

inline void PrepareCampaign(GameManager& root) {
    BattleGameScene::RegisterScenes();
    if (ConfigManager* configs = ConfigManager::Instance()) {
        configs->battleConfig->Init();
        configs->skillConfig->Init();
    }
    engine::Object::DontDestroyOnLoad(root.gameObject());
    root.PlayerData->epoch = 1;
    root.MilitaryData = std::make_shared<MilitaryData>();
    MilitaryManager::Instance()->Init();
    root.PurchaseData = std::make_shared<PurchaseData>();
}

}  // namespace testsupport
