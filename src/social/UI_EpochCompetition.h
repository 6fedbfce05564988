// The epoch competition screen: the ranking of one day with the player's own row and each rank's
// reward, the day's claim button, steps to the previous and next day, and the time until the
// current day's reward can be claimed.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/Item_ECRank.h"
#include "ui/UIBase.h"

class UI_EpochCompetition : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_EpochCompetition";

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> btnTips;
    engine::Ref<engine::Transform> rankGroup;
    engine::Ref<engine::GameObject> RankTemplate;  ///< an inactive Item_ECRank row
    engine::Ref<Item_ECRank> playerRank;
    engine::Ref<engine::Text> tvDay;
    engine::Ref<engine::Button> btnDay;
    engine::Ref<engine::Button> btnPreviousDay;
    engine::Ref<engine::Button> btnNextDay;
    engine::Ref<engine::GameObject> redPreviousDay;
    engine::Ref<engine::GameObject> redNextDay;
    engine::Ref<engine::Text> tvRest;

    std::vector<engine::Ref<Item_ECRank>> ItemActivityRank;  ///< the rows made so far
    int curDay = 1;

    void Awake() override;
    void OnView() override;
    void Update() override;
    // Shows a day the lists hold; a day above 3 is day 3.
    void SetUpList(int day);

    ENGINE_COMPONENT_FIELDS(UI_EpochCompetition, UIBase, closeBtn, btnTips, rankGroup, RankTemplate,
                            playerRank, tvDay, btnDay, btnPreviousDay, btnNextDay, redPreviousDay, redNextDay,
                            tvRest)
};
