// The ranking of the player's group in the Goblins event, with the player's own row on top;
// reloaded from the event server each time it is shown, rows created on demand and reused.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "events/im/IMItem_ActivityRank.h"
#include "events/im/IMRankInfo.h"
#include "ui/UIBase.h"

class UI_Goblins_RankPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_RankPanel";

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Transform> rankGroup;
    engine::Ref<IMItem_ActivityRank> RankTemplate;
    std::vector<engine::Ref<IMItem_ActivityRank>> ItemActivityRank;
    engine::Ref<IMItem_ActivityRank> playerRank;
    std::string activityId = "4";

    void Awake() override;
    void OnView() override;
    void RefreshRankList(std::vector<IMRankInfo> list);

    ENGINE_COMPONENT_FIELDS(UI_Goblins_RankPanel, UIBase, closeBtn, rankGroup, RankTemplate, playerRank)
};
