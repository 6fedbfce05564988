// The ordinary reward cell of mission and reward screens: the reward's icon in the cell's style
// and its amount text followed by a caller's suffix.
#pragma once

#include <string>

#include "economy/RewardConfig.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UISystemType.h"

class Item_Reward_Common : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_Reward_Common";

    UISystemType uiSystemType = UISystemType::BattlePass;
    RewardConfig CurRewardConfig;
    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Text> amount_txt;

    void Set(const RewardConfig& reward, const std::string& suffix);

    ENGINE_COMPONENT_FIELDS(Item_Reward_Common, engine::MonoBehaviour, uiSystemType, icon_img, amount_txt)
};
