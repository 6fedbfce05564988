// What a Goblins gift gave, by the event's reward kinds; confirmed, the rewards fly to the HUD's
// counters and the popup goes away.
#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "events/goblins/GoblinRewardType.h"
#include "ui/UIBase.h"

class UI_Goblins_RewardPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_RewardPanel";
    static constexpr const char* kUIName = "Goblins/UI_Goblins_RewardPanel";

    engine::Ref<engine::Transform> rewardRoot;  ///< child 0 the cell template
    engine::Ref<engine::Button> confirmBtn;
    std::map<GoblinRewardType, int> rewardDict;

    static void ShowReward(const std::map<GoblinRewardType, int>& rewards);
    void Fill(const std::map<GoblinRewardType, int>& rewards);

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_Goblins_RewardPanel, UIBase, rewardRoot, confirmBtn)

private:
    void Confirm();
};
