/*
 * Turns the lists of the card settings into lookup maps and checks their rows. Current picks the
 * settings object and runs Init on it, so its callers find the maps built. CheckRows reads the raw
 * lists alone and does not depend on Init.
 */
#include "cards/CardConfig.h"

#include "data/ConfigManager.h"
#include "data/DataInvariant.h"
#include "data/LocalizationHelper.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(CardConfig);

std::string SlotConfig::GetTitle() const {
    return LocalizationHelper::GetWord(slotTitle_localizationId);
}

std::string SlotConfig::GetDes() const {
    return LocalizationHelper::GetWord(slotDes_localizationId);
}

std::shared_ptr<CardConfig> CardConfig::Current() {
    std::shared_ptr<CardConfig> config;
    if (ConfigManager* live = ConfigManager::Instance()) config = live->cardConfig;
    // Also reached when a manager lives but holds no settings yet. A failed load leaves null,
    // which callers must expect.
    if (!config) config = engine::Resources::Load<CardConfig>(AssetPath);
    if (config) config->Init();
    return config;
}

void CardConfig::Init() {
    if (!upgradeGiantPoint.empty()) return;
    for (int star = 1; star <= 6; ++star) {
        // Star 3 reads upgradePoint[2]. A star without an entry is reported and gets no key, so a
        // lookup can tell it from a cost of 0.
        if (static_cast<size_t>(star - 1) < upgradePoint.size())
            upgradeGiantPoint[star] = upgradePoint[star - 1];
        else
            DataInvariant::Broken(AssetPath, star - 1, "upgradePoint has no entry for this star");
    }
    for (int level = 3; level <= 6; ++level) {
        // The list starts at max level 3, so level 5 reads transPoint[2].
        if (static_cast<size_t>(level - 3) < transPoint.size())
            transGiantPoint[level] = transPoint[level - 3];
        else
            DataInvariant::Broken(AssetPath, level - 3, "transPoint has no entry for this max level");
    }
    for (size_t i = 0; i < rateConfig.size(); ++i) {
        const RateConfig& r = rateConfig[i];
        if (!rateDict[static_cast<int>(r.rarity)].emplace(r.star, r.rate).second)
            DataInvariant::Broken(AssetPath, static_cast<int>(i), "rateConfig repeats this rarity and star");
    }
}

std::vector<std::string> CardConfig::CheckRows() const {
    std::vector<std::string> problems;
    if (slotConfig.size() != SlotCount)
        problems.push_back("slotConfig has " + std::to_string(slotConfig.size()) + " entries, not 10");
    // Counted afresh from the list, because rateDict has already dropped the repeats this check
    // looks for. The stored index is not read; only emplace's answer matters.
    std::map<int, std::map<int, size_t>> seen;
    for (size_t i = 0; i < rateConfig.size(); ++i) {
        const RateConfig& r = rateConfig[i];
        if (!seen[static_cast<int>(r.rarity)].emplace(r.star, i).second)
            problems.push_back("rateConfig[" + std::to_string(i) + "] repeats rarity " +
                               std::to_string(static_cast<int>(r.rarity)) + " star " +
                               std::to_string(r.star));
    }
    return problems;
}
