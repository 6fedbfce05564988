// A sign-in or campaign-map reward: its icon and its "+value" text, red when a giant adds to it.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GameRewardType.h"

class UI_Reward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Reward";

    engine::Ref<engine::Image> reward_img;
    engine::Ref<engine::Text> reward_txt;

    void Refresh(GameRewardType rewardType, const std::string& coe, bool isGiantAddition, double multi);

    ENGINE_COMPONENT_FIELDS(UI_Reward, engine::MonoBehaviour, reward_img, reward_txt)
};
