// The row of one redeemed reward of the older gift-code form: its amount text (or a giant's
// portrait) and the flight that grants it. Nothing in the game shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Reflect.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

// One reward of a redemption: key is a reward key, optionally "_" and a multiplier or giant id.
struct BoxItem {
    std::string name;
    std::string key;
    int count = 0;
    ENGINE_FIELDS(name, key, count)
};

// A redemption as the older service answered it.
struct RedeemData {
    std::string code;
    int redemption_package_id = 0;
    std::string redemption_package_name;
    std::vector<BoxItem> tools;
    std::int64_t started_at = 0;  ///< Unix seconds
    std::int64_t expired_at = 0;  ///< Unix seconds
    std::int64_t timestamp = 0;   ///< Unix seconds
    int error_code = 0;
    std::string error_msg;
    ENGINE_FIELDS(code, redemption_package_id, redemption_package_name, tools, started_at, expired_at,
                  timestamp, error_code, error_msg)
};

class Item_Redeem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_Redeem";
    static constexpr const char* kGainMethod = "兑换码获取";

    engine::Ref<engine::Transform> rewardObject;  ///< carries the raw image of a giant
    engine::Ref<engine::Text> tvNum;
    BoxItem tool;
    std::string key;  ///< the reward key, before any "_"
    int num = 1;      ///< the part after "_", or 1

    void SetUp(const BoxItem& box);
    // Flies 10 icons to the main screen's counters and grants on landing (at once without it).
    void AddReward();

    ENGINE_COMPONENT_FIELDS(Item_Redeem, engine::MonoBehaviour, rewardObject, tvNum)

private:
    void Grant() const;
};
