// The leaderboards' entry screen: the top rows of the three lists side by side, each with its
// entry button and a red dot for a waiting prize or the day's like. Reloaded at every showing.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "social/RankListManager.h"
#include "social/TotalRankItem.h"
#include "ui/UIBase.h"

class UI_TotalRankList : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_TotalRankList";

    engine::Ref<engine::Button> BtnTindelEnter;
    engine::Ref<engine::Button> BtnBattleEnter;
    engine::Ref<engine::Button> BtnRookieEnter;
    engine::Ref<engine::Button> Close_btn;
    std::vector<engine::Ref<TotalRankItem>> TindelRankItems;  ///< slot i: rank i + 1
    std::vector<engine::Ref<TotalRankItem>> BattleRankItems;
    std::vector<engine::Ref<TotalRankItem>> RookieRankItems;
    engine::Ref<engine::GameObject> tindelRewardTip;
    engine::Ref<engine::GameObject> battleRewardTip;
    engine::Ref<engine::GameObject> developRewardTip;

    void Awake() override;
    void OnView() override;
    void Update() override;
    void SetTotalItemByType(const std::vector<TotalRankBody>& totalRankList);

    ENGINE_COMPONENT_FIELDS(UI_TotalRankList, UIBase, BtnTindelEnter, BtnBattleEnter, BtnRookieEnter,
                            Close_btn, TindelRankItems, BattleRankItems, RookieRankItems, tindelRewardTip,
                            battleRewardTip, developRewardTip)
};
