// The mission tab of the shop's pass page: a row per pass mission still open (finished daily ones
// last until the daily reset), claimable ones first.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "events/passes/Item_BattlePassMission.h"
#include "ui/UIBase.h"

class UI_BattlePassMission : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_BattlePassMission";

    engine::Ref<Item_BattlePassMission> missionItem_go;  ///< the row template, hidden
    engine::Ref<engine::Transform> missonItem_content;
    engine::Ref<engine::ScrollRect> rewardList_srollRect;
    std::vector<engine::Ref<Item_BattlePassMission>> tempList;

    void Awake() override;
    void OnEnable() override;
    void Refresh();
    void ResetAll();
    void Sort();

    ENGINE_COMPONENT_FIELDS(UI_BattlePassMission, UIBase, missionItem_go, missonItem_content,
                            rewardList_srollRect)
};
