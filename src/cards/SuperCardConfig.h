// The card rows, groups, score, upgrade and convert tables, read-only at run time. The rows are
// authored in the workbook "Card/SuperCard" and copied into the asset by ReadConfig, which the
// running game never calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/CardGroup.h"
#include "cards/GiantScoreData.h"
#include "cards/GodCard.h"
#include "cards/GodCardScoreData.h"
#include "cards/SuperCardConvert.h"
#include "cards/SuperCardUpgrade.h"
#include "engine/base/Reflect.h"

namespace engine {
class Texture2D;
}

class SuperCardConfig {
public:
    static constexpr const char* AssetPath = "Config/Giant/SuperCardConfig";
    static constexpr const char* WorkbookName = "Card/SuperCard";

    std::vector<GodCard> GodCards;
    std::vector<GodCard> GiantCards;
    std::vector<CardGroup> CardGroups;
    std::vector<SuperCardUpgrade> CardUpgrades;  ///< by a god card's costType
    ::GodCardScoreData GodCardScoreData;
    GiantScoreData GiantCardScoreData;
    std::vector<SuperCardConvert> CardConverts;

    // The held configuration (ConfigManager's), or the asset when no manager lives.
    static std::shared_ptr<SuperCardConfig> Current();

    // The step from that level of the god card; null for an unknown id, a costType outside
    // CardUpgrades or a level without a step (the top level), with an error line for the first two.
    const SuperCardUpgradeItem* GETSuperCardUpgrade(const std::string& cardId, int level) const;
    // "Sprites/SuperCard/Star/" + the star.
    static std::shared_ptr<engine::Texture2D> getStarSprite(int star);
    // Removes every 0, walking from the last element to the first.
    static void CleanZeroCoe(std::vector<double>& coes);
    // The rules the card rows must keep, one text per broken one: ids "1" to N in list order,
    // skill types that are EffectType members, a skill for every star up to the top, one skill
    // per group, and two coefficients on the minister skills 29, 63 and 67 (one on 56).
    std::vector<std::string> CheckRows() const;
    // The editor import from the workbook: every sheet that opens replaces its list; a bad
    // number aborts the import (false) and changes nothing.
    bool ReadConfig();

    ENGINE_FIELDS(GodCards, GiantCards, CardGroups, CardUpgrades, GodCardScoreData, GiantCardScoreData,
                  CardConverts)
};
