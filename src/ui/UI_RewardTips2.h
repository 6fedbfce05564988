// A row of reward icons with amount texts that disposes itself after a time.
#pragma once

#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/UIBase.h"

struct RewardListConfig;

class UI_RewardTips2 : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_RewardTips2";

    engine::Ref<engine::GameObject> rewardItem;  ///< row template with "Icon_img" and "Amount_txt"
    std::vector<engine::Ref<engine::GameObject>> itemCache;

    // showTime in seconds of real time.
    void Set(const std::vector<RewardConfig>& list, float showTime);
    // The list placed at a world position.
    void Set(const RewardListConfig& config, engine::Vector3 position, float showTime);
    void ResetAll();
    static void Close();

    ENGINE_COMPONENT_FIELDS(UI_RewardTips2, UIBase, rewardItem)
};
