// The three prizes of the Tindel or battle list with the settlement countdown; while it runs the
// prizes show nothing to claim, and at its end the states are reloaded.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/RankListManager.h"
#include "social/RankRewardItem.h"
#include "ui/UIBase.h"

class UI_RankReward : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_RankReward";

    engine::Ref<engine::Button> Close_btn;
    std::vector<engine::Ref<RankRewardItem>> RankRewardItems;  ///< first, second, third prize
    std::vector<engine::Ref<engine::Text>> CountDowns;
    RankListType rankListType = RankListType::TindelRank;

    float CountDown() const { return countDown_; }
    void CountDown(float seconds) { countDown_ = seconds; }

    void Awake() override;
    void Update() override;
    void InitRankReward(RankListType type);
    void Init(int countDown);

    ENGINE_COMPONENT_FIELDS(UI_RankReward, UIBase, Close_btn, RankRewardItems, CountDowns)

private:
    float countDown_ = 0;  ///< seconds of scaled time
    void ShowCountDowns(bool shown);
};
