// The game as the hub benchmarks start it: the design tables, a game root holding a record set
// with every feature open, and the main screen opened. The caller owns the runtime, its renderer
// and the UI root; it runs the first frames itself.
#pragma once

#include <memory>

#include "cards/CardData.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "engine/core/GameObject.h"
#include "hub/DailyMissionData.h"
#include "hub/SigninData.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "shop/PurchaseData.h"
#include "tutorial/GuideData.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace benchhub {

struct StartedMain {
    GameManager* root = nullptr;
    UI_Main* main = nullptr;
};

inline StartedMain OpenStartedMain() {
    StartedMain started;
    engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>()->LoadData();
    GameManager* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
    root->PlayerData->epoch = 3;
    root->GuideData = std::make_shared<GuideData>();
    root->GuideData->unlockCount = 30;
    root->GuideData->conditionList = {"None", "FirstFinishBattle"};
    root->WarData = std::make_shared<WarData>();
    root->WarData->curWarLevel = 30;
    root->WarData->isCompletedInit = true;
    root->SigninData = std::make_shared<SigninData>();
    root->MilitaryData = std::make_shared<MilitaryData>();
    root->CardData = std::make_shared<CardData>();
    root->PurchaseData = std::make_shared<PurchaseData>();
    root->DailyMissionData = std::make_shared<DailyMissionData>();
    root->MissionData = std::make_shared<MissionData>();
    MilitaryManager::Instance()->Init();
    started.root = root;
    started.main = UIMgr::Instance()->OpenUI<UI_Main>();
    return started;
}

}  // namespace benchhub
