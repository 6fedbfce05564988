/*
 * Indexes the awakening cost table by star, one map per rarity, and answers from the maps what a
 * step costs and whether the player can pay it. The constructor fills the maps once, and
 * GetUpgradeProp hands out pointers into them that live as long as the manager. StepPayable
 * compares such a row with the current card record and the held props; it spends nothing.
 */
#include "cards/AwakeGiantManager.h"

#include "cards/CardData.h"
#include "cards/GiantPropManager.h"
#include "cards/GodCard.h"
#include "core/LogMgr.h"
#include "data/DataInvariant.h"
#include "engine/core/Resources.h"

namespace {

// A repeated level keeps its first row; the data check fails on it.
void IndexAwakeRows(const std::vector<AwakeUpgrade>& rows, int rarity, std::map<int, AwakeUpgrade>& map) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (!map.emplace(rows[i].level, rows[i]).second)
            DataInvariant::Broken(
                AwakeUpgradeConfig::AssetPath, static_cast<int>(i),
                "Upgrade_" + std::to_string(rarity) + " repeats level " + std::to_string(rows[i].level));
}

}  // namespace

AwakeGiantManager::AwakeGiantManager() {
    // The member bears the name of its type, so the leading :: is needed to reach the type.
    AwakeUpgradeConfig = engine::Resources::Load<::AwakeUpgradeConfig>(::AwakeUpgradeConfig::AssetPath);
    if (!AwakeUpgradeConfig) {
        Fennick::LogMgr::LogError(std::string(::AwakeUpgradeConfig::AssetPath) + " does not load");
        // An empty table stands in after a failed load: the maps stay empty, each lookup answers
        // null and no step is payable.
        AwakeUpgradeConfig = std::make_shared<::AwakeUpgradeConfig>();
    }
    IndexAwakeRows(AwakeUpgradeConfig->Upgrade_4, 4, _upgrades_4);
    IndexAwakeRows(AwakeUpgradeConfig->Upgrade_5, 5, _upgrades_5);
    IndexAwakeRows(AwakeUpgradeConfig->Upgrade_6, 6, _upgrades_6);
}

const AwakeUpgrade* AwakeGiantManager::GetUpgradeProp(int rarity, int level) const {
    const std::map<int, AwakeUpgrade>* map = rarity == 4   ? &_upgrades_4
                                             : rarity == 5 ? &_upgrades_5
                                             : rarity == 6 ? &_upgrades_6
                                                           : nullptr;
    if (!map) return nullptr;
    auto it = map->find(level);
    return it == map->end() ? nullptr : &it->second;
}

bool AwakeGiantManager::StepPayable(const GodCard& card, int star) const {
    // The card's maxLevel picks the map and the star picks the row: maxLevel 5 at star 6 reads
    // level 6 of Upgrade_5.
    const AwakeUpgrade* row = GetUpgradeProp(card.maxLevel, star);
    std::shared_ptr<CardData> data = CardData::Current();
    if (!row || !data || data->giantPoint < row->giantPoint) return false;
    for (const UpgradePropInfo& prop : row->GetGiantProps(card.giantProp))
        if (GiantPropManager::Instance()->GetPropNum(prop.propId) < prop.num) return false;
    return true;
}
