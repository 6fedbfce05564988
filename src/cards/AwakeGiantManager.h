// The awakening costs by rarity and star, from the cost table loaded once at creation, and the
// rule that tells whether a giant's next awakening step can be paid.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "cards/AwakeUpgradeConfig.h"
#include "core/Singleton.h"

class AwakeGiantManager : public Singleton<AwakeGiantManager> {
public:
    AwakeGiantManager();

    std::shared_ptr<::AwakeUpgradeConfig> AwakeUpgradeConfig;

    // The step from that star of a giant of that rarity (its maxLevel); null for an R giant, any
    // other rarity or a star without a row.
    const AwakeUpgrade* GetUpgradeProp(int rarity, int level) const;
    // The giant's step from its star can be paid: a row exists, the giant points and every prop
    // are held.
    bool StepPayable(const GodCard& card, int star) const;

private:
    std::map<int, AwakeUpgrade> _upgrades_4;
    std::map<int, AwakeUpgrade> _upgrades_5;
    std::map<int, AwakeUpgrade> _upgrades_6;
};
