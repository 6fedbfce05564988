/*
 * Resolves a prop row's word keys and icon path on demand, registers the two prop config assets,
 * and checks the table for rows that would upset drawing or lookup.
 */
#include "cards/GiantPropConfig.h"

#include <set>

#include "cards/CardUtils.h"
#include "cards/GiantPropDrawConfig.h"
#include "data/LocalizationHelper.h"
#include "engine/base/JsonReflect.h"
#include "engine/ui/Sprite.h"

ENGINE_REGISTER_ASSET(GiantPropConfig);
ENGINE_REGISTER_ASSET(GiantPropDrawConfig);

std::string GiantPropItem::LocalizationName() const {
    return LocalizationHelper::GetWord(name);
}

std::string GiantPropItem::LocalizationDesc() const {
    return LocalizationHelper::GetWord(desc);
}

std::string GiantPropItem::LoaclizationGetWay() const {
    return LocalizationHelper::GetWord(getWay);
}

std::shared_ptr<engine::Sprite> GiantPropItem::GetIconSprite() const {
    return CardUtils::LoadSprite("Sprites/" + iconPath);
}

// Gathers all the problems instead of stopping at the first; an empty result means the rows keep
// the rules. Row positions in the texts count from 0.
std::vector<std::string> GiantPropConfig::CheckRows(const std::vector<std::string>& giantProps,
                                                    int floorRare) const {
    std::vector<std::string> problems;
    std::set<std::string> ids;
    // Wider than the int weights, so that adding up a long table does not overflow.
    long long total = 0, bottom = 0;
    for (size_t i = 0; i < itemList.size(); ++i) {
        const GiantPropItem& row = itemList[i];
        const std::string where = "itemList[" + std::to_string(i) + "] id " + row.id;
        if (!ids.insert(row.id).second) problems.push_back(where + ": the id repeats");
        if (row.rare != 1 && row.rare != 2) problems.push_back(where + ": the grade is neither 1 nor 2");
        if (row.weight < 0) problems.push_back(where + ": a negative weight");
        total += row.weight;
        if (row.inBottomPool) bottom += row.weight;
        // With a floor grade of 2, a bottom-pool row of grade 1 is reported: the guarantee could
        // draw it and still miss its grade.
        if (row.inBottomPool && row.rare < floorRare)
            problems.push_back(where + ": a bottom-pool prop below the floor grade breaks the guarantee");
    }
    if (total <= 0) problems.push_back("the props have no positive weight to draw by");
    if (bottom <= 0) problems.push_back("the bottom pool has no positive weight to draw by");
    // Runs after the loop because it needs the full set of ids.
    for (const std::string& id : giantProps)
        if (!ids.count(id)) problems.push_back("a giant names the prop " + id + ", which the table lacks");
    return problems;
}
