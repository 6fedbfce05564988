// One prize cell of the IM turntable: the prize's icon and its count, experience and power
// counted in minutes or hours of production, doubled while the doubling pack is owned.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/im/IMRewardType.h"

class IMRewardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMRewardItem";
    static constexpr float kIconScale = 1.5f;

    engine::Ref<engine::Image> rewardIcon;  ///< the first child's image
    engine::Ref<engine::Text> rewardCount;  ///< the second child's text

    void Init(IMRewardType rewardType, int count);
    void RefreshCount(IMRewardType rewardType, int count);
    // The count as the cell shows it: minutes below an hour, else hours, for experience and power.
    static std::string CountText(IMRewardType rewardType, int count);

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(IMRewardItem, engine::MonoBehaviour)
};
