/*
 * Shows one mission as a row and carries its claim through. SetMissionData binds a mission and
 * draws the fixed parts, then RefreshMissionState chooses between the send view and the progress
 * view; while the mission runs, Update keeps the countdown current about once a second. A claim
 * goes to AlogyMissionManager, whose answer either slides the row out or restores it. Rows are
 * reused for other missions, so a callback that runs later must check that the row still exists
 * and which mission it shows.
 */
#include "economy/UI_AlogyMissionItem.h"

#include <cmath>

#include "cards/CardEffectManager.h"
#include "core/CustomExtension.h"
#include "core/TimeUtils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/AlogyMissionManager.h"
#include "economy/UI_AlogyDispatch.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TweenUi.h"
#include "net/NetTime.h"
#include "shop/Item_Reward_Common.h"
#include "ui/UIMgr.h"

void UI_AlogyMissionItem::Awake() {
    engine::Ref<UI_AlogyMissionItem> self(this);
    if (send_btn) {
        engine::Ref<engine::Button> button = send_btn;
        send_btn->onClick().AddListener([self, button] {
            CustomExtension::ShowScaleEffect(button.get(), [self] {
                if (!self || !self->missionData) return;
                AlogyMissionManager::Instance()->ClearDispatchCacheData();
                // The screen opens later, and the row may be given another mission before then;
                // the copy keeps the one that was clicked.
                std::shared_ptr<AlogyMission> mission = self->missionData;
                UIMgr::TryAsyncOpen<UI_AlogyDispatch>("", [mission](UI_AlogyDispatch* screen) {
                    if (screen) screen->SetMission(mission);
                });
            });
        });
    }
    if (gain_btn) {
        engine::Ref<engine::Button> button = gain_btn;
        gain_btn->onClick().AddListener([self, button] {
            CustomExtension::ShowScaleEffect(button.get(), [self] {
                if (self) self->GainRewards();
            });
        });
    }
}

// The order exp, flex, fixed is relied on by ShowRewards and SetMissionData, which read the
// entries by position. Experience is cut toward zero, so 12.9 shows as 12.
std::array<std::optional<RewardConfig>, 3> UI_AlogyMissionItem::ShownRewards(const AlogyMission& mission) {
    return {RewardConfig(GameRewardType::AlogyExp, static_cast<int>(std::trunc(mission.exp())),
                         mission.miracle_id()),
            RewardConfig::FromName(mission.flex_rd_id(), mission.flex_rd_count()),
            RewardConfig(GameRewardType::AlogyRelic, mission.fixed_rd())};
}

void UI_AlogyMissionItem::ShowRewards(const std::array<std::optional<RewardConfig>, 3>& rewards,
                                      Item_Reward_Common* exp, Item_Reward_Common* flex,
                                      Item_Reward_Common* fixed) {
    auto show = [](Item_Reward_Common* widget, const std::optional<RewardConfig>& reward,
                   const std::string& suffix) {
        if (!widget) return;
        // An empty reward hides its widget. A reused row needs the switch back on as well, since
        // its last mission may have hidden it.
        widget->gameObject()->SetActive(reward.has_value());
        if (reward) widget->Set(*reward, suffix);
    };
    show(exp, rewards[0], "");
    show(flex, rewards[1], "");
    // The card bonus follows the relics as a red suffix instead of being added to the number here:
    // a bonus of 2 appends (+2), and 0 appends nothing.
    const int bonus = CardEffectManager::Instance()->GetExtraArchaeologyRelicAdd();
    show(fixed, rewards[2], bonus >= 1 ? engine::NetFormat::Format("<color=red>(+{0})</color>", bonus) : "");
}

void UI_AlogyMissionItem::SetMissionData(int index, std::shared_ptr<AlogyMission> mission) {
    ui_idx = index;
    missionData = std::move(mission);
    gameObject()->name("mission_idx=>" + std::to_string(index));
    if (!missionData) return;
    std::shared_ptr<::Config> config = ConfigManager::GetConfig();
    if (mission_id_text)
        mission_id_text->text(
            config && config->openAlogyTest ? engine::NetFormat::Format("mid:{0}", missionData->id) : "");
    const std::array<std::optional<RewardConfig>, 3> rewards = ShownRewards(*missionData);
    r_exp = rewards[0];
    r_flex = rewards[1];
    r_fixed = rewards[2];
    ShowRewards(rewards, exp_reward.get(), flex_reward.get(), fixed_reward.get());
    const int difficult = missionData->difficult();
    // Difficulty 2 lights the stars at 0 and 1 and turns the rest off, which clears those of an
    // earlier mission.
    for (size_t i = 0; i < difficulty_stars.size(); ++i)
        if (difficulty_stars[i]) difficulty_stars[i]->SetActive(static_cast<int>(i) < difficult);
    RefreshMissionState(*missionData);
}

void UI_AlogyMissionItem::SetGainButton(bool finished) {
    if (gain_btn) gain_btn->interactable(finished);
    if (gain_txt) gain_txt->text(LocalizationHelper::GetWord(finished ? "领取" : "考古中"));
    if (gain_red_point) gain_red_point->SetActive(finished);
}

// The first two states switch both views, since a pooled row still shows its last mission's. A
// gained mission changes nothing here; after a successful claim the row leaves through SlideOut.
void UI_AlogyMissionItem::RefreshMissionState(const AlogyMission& mission) {
    switch (mission.state) {
        case MissionState::Untasking:
            if (fin_time_text) {
                fin_time_text->gameObject()->SetActive(true);
                fin_time_text->text(
                    LocalizationHelper::GetWord("任务时长: {0}", TimeUtils::GetTimeStr(mission.finTime())));
            }
            if (pgs_go) pgs_go->SetActive(false);
            if (gain_btn) gain_btn->gameObject()->SetActive(false);
            if (send_btn) send_btn->gameObject()->SetActive(true);
            break;
        case MissionState::Tasking:
            if (fin_time_text) fin_time_text->gameObject()->SetActive(false);
            if (send_btn) send_btn->gameObject()->SetActive(false);
            if (pgs_go) pgs_go->SetActive(true);
            if (gain_btn) gain_btn->gameObject()->SetActive(true);
            // Set outright, because TickCounter touches the button only when its state differs and
            // could leave the label and red dot of an earlier mission.
            SetGainButton(mission.TaskingRestTime() <= 0);
            TickCounter();
            break;
        case MissionState::Gained:
            break;
    }
}

void UI_AlogyMissionItem::TickCounter() {
    if (!missionData) return;
    const float rest = missionData->TaskingRestTime();
    if (time_counter)
        time_counter->text(rest > 0 ? LocalizationHelper::GetWord("剩余: {0}", TimeUtils::GetTimeStr(rest))
                                    : LocalizationHelper::GetWord("已完成"));
    // A mission of no duration is done from the start rather than dividing by zero.
    const float total = missionData->finTime();
    // The bar fills as the rest time shrinks: with 3600 in total and 900 left it stands at 1 - 900
    // / 3600 = 0.75.
    if (pgs_fill) pgs_fill->fillAmount(total > 0 ? 1 - rest / total : 1.f);
    const bool finished = rest <= 0;
    // A claim waiting for the ledger keeps its button off.
    if (AlogyMissionManager::Instance()->IsClaiming(missionData->id)) return;
    // Only a change rewrites the button, so label and dot are not set again on each tick.
    if (gain_btn && gain_btn->interactable() != finished) SetGainButton(finished);
}

void UI_AlogyMissionItem::Update() {
    const double now = NetTime::realtimeSinceStartup();
    if (now - _lastTick < kTickSeconds) return;
    _lastTick = now;
    if (missionData && missionData->state == MissionState::Tasking) TickCounter();
}

bool UI_AlogyMissionItem::isFinished() const {
    // A pending claim counts as not finished, which keeps the row out of claim-all and stops it
    // from lighting that button.
    return missionData && missionData->isFinished() &&
           !AlogyMissionManager::Instance()->IsClaiming(missionData->id);
}

std::vector<std::optional<RewardConfig>> UI_AlogyMissionItem::GetRewardsConfig() const {
    // The relics carry the card bonus as it is at the claim.
    return missionData ? missionData->GetRewardsConfig() : std::vector<std::optional<RewardConfig>>{};
}

void UI_AlogyMissionItem::GainRewards() {
    if (!missionData || AlogyMissionManager::Instance()->IsClaiming(missionData->id)) return;
    auto source = [](const engine::Ref<Item_Reward_Common>& widget) -> engine::Transform* {
        return widget ? widget->transform() : nullptr;
    };
    // Off until the answer: TickCounter leaves the button alone while the claim is pending, and
    // after a failed claim RefreshMissionState sets it again.
    if (gain_btn) gain_btn->interactable(false);
    engine::Ref<UI_AlogyMissionItem> self(this);
    // Lets the answer recognise its own mission, since the pool may have passed the row on. The
    // held pointer also keeps that mission alive until then.
    const std::shared_ptr<AlogyMission> claimed = missionData;
    AlogyMissionManager::Instance()->GainMission(
        *missionData, GetRewardsConfig(), {source(exp_reward), source(flex_reward), source(fixed_reward)},
        [self, claimed](bool ok) {
            // The row may show another mission by now.
            if (!self || self->missionData != claimed) return;
            if (!ok) {
                self->RefreshMissionState(*claimed);
                return;
            }
            self->SlideOut();
        });
}

void UI_AlogyMissionItem::SlideOut() {
    if (!root_rect) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Ref<UI_AlogyMissionItem> self(this);
    // Only one slide may move the row at a time. A finished slide hides the row but leaves it at
    // kSlideX until Reset.
    if (slide_) slide_->Kill();
    slide_ = engine::DOAnchorPosX(root_rect.get(), kSlideX, kSlideSeconds)->OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void UI_AlogyMissionItem::Reset() {
    // A slide still running would hide the row after it is reused.
    if (slide_) slide_->Kill();
    slide_ = nullptr;
    if (!root_rect) return;
    // The slide changes x alone, so y is kept.
    engine::Vector2 at = root_rect->anchoredPosition();
    at.x = 0;
    root_rect->anchoredPosition(at);
}
