// One archaeology mission in the mission panel: its three rewards, difficulty stars, duration or
// progress, and the send and claim buttons; a claimed row slides out and hides.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/AlogyMission.h"
#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/Item_Reward_Common.h"

namespace engine {
class Tween;
}

class UI_AlogyMissionItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_AlogyMissionItem";
    static constexpr float kSlideX = -600;
    static constexpr float kSlideSeconds = 1;
    static constexpr double kTickSeconds = 1;

    engine::Ref<Item_Reward_Common> exp_reward;
    engine::Ref<Item_Reward_Common> flex_reward;
    engine::Ref<Item_Reward_Common> fixed_reward;
    engine::Ref<engine::Button> send_btn;
    engine::Ref<engine::Button> gain_btn;
    engine::Ref<engine::Text> gain_txt;
    engine::Ref<engine::GameObject> gain_red_point;
    std::vector<engine::Ref<engine::GameObject>> difficulty_stars;
    engine::Ref<engine::Text> fin_time_text;
    engine::Ref<engine::GameObject> pgs_go;
    engine::Ref<engine::Image> pgs_fill;
    engine::Ref<engine::Text> time_counter;
    engine::Ref<engine::RectTransform> root_rect;
    engine::Ref<engine::Text> mission_id_text;

    std::optional<RewardConfig> r_exp;
    std::optional<RewardConfig> r_flex;  ///< none when the row names no reward kind
    std::optional<RewardConfig> r_fixed;
    std::shared_ptr<AlogyMission> missionData;
    int ui_idx = 0;
    double _lastTick = 0;

    void Awake() override;
    void Update() override;

    void SetMissionData(int index, std::shared_ptr<AlogyMission> mission);
    void RefreshMissionState(const AlogyMission& mission);
    void TickCounter();
    // Finished and no claim of it waiting for the ledger.
    bool isFinished() const;
    // Claims the mission; the row slides out once the claim was paid and shows its state again
    // when it was refused.
    void GainRewards();
    std::vector<std::optional<RewardConfig>> GetRewardsConfig() const;
    void Reset();

    // The three rewards a mission shows: experience, the row's kind and the relics without the
    // card bonus, which the relic widget shows as a red suffix. The send screen shows them alike.
    static std::array<std::optional<RewardConfig>, 3> ShownRewards(const AlogyMission& mission);
    static void ShowRewards(const std::array<std::optional<RewardConfig>, 3>& rewards,
                            Item_Reward_Common* exp, Item_Reward_Common* flex, Item_Reward_Common* fixed);

    ENGINE_COMPONENT_FIELDS(UI_AlogyMissionItem, engine::MonoBehaviour, exp_reward, flex_reward, fixed_reward,
                            send_btn, gain_btn, gain_txt, gain_red_point, difficulty_stars, fin_time_text,
                            pgs_go, pgs_fill, time_counter, root_rect, mission_id_text)

private:
    void SetGainButton(bool finished);
    // A claimed row slides out and hides.
    void SlideOut();

    std::shared_ptr<engine::Tween> slide_;
};
