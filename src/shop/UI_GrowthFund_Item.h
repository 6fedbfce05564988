// One tier row of the growth-fund page: its payout and condition, and one of the claimed mask,
// the claim button (enabled once bought and past the condition) or the go button (the current
// level's tier once bought), which leads to the campaign map.
#pragma once

#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UI_GrowthFund_Item : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_GrowthFund_Item";

    engine::Ref<engine::Text> count_text;
    engine::Ref<engine::Text> condition_text;
    engine::Ref<engine::Button> gain_btn;
    engine::Ref<engine::GameObject> gainRedPoint;
    engine::Ref<engine::Button> goto_btn;
    engine::Ref<engine::GameObject> gain_mask;
    engine::Ref<engine::GameObject> current_mark;
    int gainIdx = 0;

    void Awake() override;
    void SetItem(int gainIdx, const std::vector<RewardConfig>& rewards, const std::string& conditon,
                 bool gained, bool current, bool bought);

    ENGINE_COMPONENT_FIELDS(UI_GrowthFund_Item, engine::MonoBehaviour, count_text, condition_text, gain_btn,
                            gainRedPoint, goto_btn, gain_mask, current_mark)
};
