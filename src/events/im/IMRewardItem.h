// One prize label of the IM turntable: child 0 its icon, child 1 its count.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/im/IMRewardType.h"

class IMRewardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMRewardItem";

    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardCount;

    void Awake() override;
    void Init(IMRewardType rewardType, int count);
    // Minutes of income for experience and power ("分钟", from 60 on "小时"), else the count.
    void RefreshCount(IMRewardType rewardType, int count);

    ENGINE_COMPONENT_FIELDS(IMRewardItem, engine::MonoBehaviour)
};
