// A plain reward tile of the order pop-up and the pack pop-ups: the reward's icon, its amount and
// the order's quantity, with the reward's description as a tip on a press.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_RewardPanel;

class Shop_RewardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Shop_RewardItem";
    static constexpr int kSecondsPerHour = 3600;

    engine::Ref<engine::Image> imgReward;
    engine::Ref<engine::Text> tvCount;
    engine::Ref<engine::Text> tvQuantity;

    // key is the row's whole key ("AvatarFrame_<name>" names a frame); a "noAD" count is seconds.
    void Setup(const std::string& key, int count, int quantity, bool enableClick);
    void OnDisable() override;

    ENGINE_COMPONENT_FIELDS(Shop_RewardItem, engine::MonoBehaviour, imgReward, tvCount, tvQuantity)

private:
    engine::Ref<UI_RewardPanel> _rewardPanel;
};
