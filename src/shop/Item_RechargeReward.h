// One tier row of the top-up page: its rewards, its threshold or claim word, the reached and
// claimed marks and the bar from the tier below up to this one. A claimable row pulses and takes
// clicks; any other row ignores them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "shop/RechargeInfo.h"
#include "ui/Item_EmailReward.h"

class Item_RechargeReward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_RechargeReward";
    using TipAction = std::function<void(const RewardConfig&, engine::Transform*)>;
    using RewardAction = std::function<void(int id)>;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 1;

    std::vector<std::shared_ptr<engine::Sprite>> icon_CanReceive;  ///< 1: claimable
    std::vector<std::shared_ptr<engine::Sprite>> bg_CanReceive;    ///< 1: reached
    engine::Ref<Item_EmailReward> reward;
    engine::Ref<engine::Image> iconBG;
    engine::Ref<engine::GameObject> iconReceived;  ///< "IconBG/Received"
    engine::Ref<engine::Text> iconCount;           ///< "IconBG/Count"
    engine::Ref<engine::GameObject> received;      ///< the row's mark
    engine::Ref<engine::Image> rateFill;           ///< "Rate/fill"

    void Set(const RechargeItemInfo& rechargeInfo, bool isRecevied, bool isCanRecevie, TipAction tipac,
             RewardAction rewardac, float rate);

    ENGINE_COMPONENT_FIELDS(Item_RechargeReward, engine::MonoBehaviour, icon_CanReceive, bg_CanReceive,
                            reward, iconBG, iconReceived, iconCount, received, rateFill)
};
