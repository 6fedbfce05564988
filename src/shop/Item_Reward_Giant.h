// The giant-card reward cell of mission and reward screens: the card's frame by its top star and
// its portrait, with the card preview behind its detail button.
#pragma once

#include "economy/RewardConfig.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class Item_Reward_Giant : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_Reward_Giant";

    RewardConfig CurRewardConfig;
    engine::Ref<engine::Button> detail_btn;
    engine::Ref<engine::Image> frame_img;
    engine::Ref<engine::Image> avatar_img;

    // The card id is the reward's param; a card the tables lack leaves the cell as built.
    void Set(const RewardConfig& reward);

    ENGINE_COMPONENT_FIELDS(Item_Reward_Giant, engine::MonoBehaviour, detail_btn, frame_img, avatar_img)
};
