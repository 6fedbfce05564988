// The blessing pack's screen: the pack's own contents with the buy button and its time limit,
// the day reward and the final reward with their counters, the claim button, and the panel that
// shows a claimed reward until it is confirmed (the confirm grants it).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Item_EmailReward.h"
#include "ui/UIBase.h"

class UI_GodBless : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_GodBless";
    static constexpr int kDiamondFlightIcons = 20;

    engine::Ref<engine::RectTransform> frame;
    engine::Ref<engine::VerticalLayoutGroup> frameLayout;
    engine::Ref<engine::GameObject> buyRow;
    engine::Ref<engine::GameObject> dayRow;
    engine::Ref<engine::GameObject> lastRow;
    engine::Ref<Item_EmailReward> buyRewards;
    engine::Ref<Item_EmailReward> dayRewards;
    engine::Ref<Item_EmailReward> lastRewards;
    engine::Ref<engine::Text> dayCount_txt;
    engine::Ref<engine::Text> lastCount_txt;
    engine::Ref<engine::Button> buy_btn;
    engine::Ref<engine::Text> price_txt;
    engine::Ref<engine::Text> addition_txt;
    engine::Ref<engine::Text> timeLimit_txt;
    engine::Ref<engine::Button> gain_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<Item_EmailReward> panelRewards;
    engine::Ref<engine::Button> confirm_btn;

    bool finalGain = false;
    bool canGianDay = false;
    bool canGianLast = false;

    void Awake() override;
    // The time limit, once a second of real time.
    void Update() override;

    void SetBuyReward(const std::vector<RewardConfig>& rewards, bool bought);
    void SetDayReward(const std::vector<RewardConfig>& rewards, bool canGain, int day_idx);
    void SetLastReward(const std::vector<RewardConfig>& rewards, int day_idx, int last_day_idx);
    void SetBuy(bool show, const std::string& id, const std::string& addition);
    void SetBuyTimeLimit(float resetTime);
    void UpdateFrame();
    void ShowRewardPanel(const std::vector<RewardConfig>& rewards, std::function<void()> cb);
    void HideRewardPanel();

    // A claimed reward on the panel that is not granted yet.
    bool HasPendingGrant() const { return static_cast<bool>(panelAction_); }

    ENGINE_COMPONENT_FIELDS(UI_GodBless, UIBase, frame, frameLayout, buyRow, dayRow, lastRow, buyRewards,
                            dayRewards, lastRewards, dayCount_txt, lastCount_txt, buy_btn, price_txt,
                            addition_txt, timeLimit_txt, gain_btn, close_btn, rewardPanel, panelRewards,
                            confirm_btn)

private:
    void FillRow(Item_EmailReward* row, const std::vector<RewardConfig>& rewards);
    void RefreshGainButton();
    void OnClose();
    void OnConfirm();

    std::string productId_;
    std::vector<RewardConfig> panelList_;
    std::function<void()> panelAction_;
    double lastSecond_ = -1;  ///< real seconds since start-up of the last time-limit refresh
};
