// The IM event's part of `tindels --check-data`: its eleven tables (the ten milestone assets each
// on their own) load and keep the rules the economy relies on.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/SuperCardConfig.h"
#include "data/DataCheck.h"
#include "engine/core/Resources.h"
#include "events/im/IMADGiftConfig.h"
#include "events/im/IMBattlePassConfig.h"
#include "events/im/IMGlobalConfig.h"
#include "events/im/IMMissionConfig.h"
#include "events/im/IMMissionTypeConfig.h"
#include "events/im/IMObjectCapConfig.h"
#include "events/im/IMObjectItemConfig.h"
#include "events/im/IMTindelConfig.h"
#include "events/im/IMTindelLevelUpConfig.h"
#include "events/im/IMTindelPoolConfig.h"
#include "events/im/IMTurntableConfig.h"

namespace {

// Loads one table and appends its path, row count and problems, with 0 rows when the load fails.
// The caller names T, since it cannot be deduced from a lambda passed for a std::function.
template <class T>
void IMCheck(std::vector<DataCheck::Table>& tables, const std::string& path,
             const std::function<int(const T&)>& rows,
             const std::function<void(const T&, std::vector<std::string>&)>& rules) {
    // The result is dropped so that problems gathered before this load, such as those from the
    // giant cards, are not listed under this table.
    DataCheck::TakeProblems();
    DataCheck::Table t{path, 0, {}, {}};
    std::shared_ptr<T> asset = engine::Resources::Load<T>(path);
    t.problems = DataCheck::TakeProblems();
    if (!asset) {
        // The general line is added only when the load reported nothing itself, so a failed table
        // has at least one problem.
        if (t.problems.empty()) t.problems.push_back("does not load");
    } else {
        t.rows = rows(*asset);
        rules(*asset, t.problems);
    }
    tables.push_back(std::move(t));
}

// Fits a table with an itemList; the global settings and the battle pass have none and pass their
// own counters.
template <class T>
int IMRowCount(const T& table) {
    return static_cast<int>(table.itemList.size());
}

// The size is tested first, so type[0] is read only for a one-character string: "c" passes, while
// "", "k", "A" and "ab" do not.
bool IMMissionLetter(const std::string& type) {
    return type.size() == 1 && type[0] >= 'a' && type[0] <= 'j';
}

// Entries are appended in the order of the calls below. The rule lambdas may capture locals by
// reference because IMCheck calls them before it returns.
void IMCheckAll(std::vector<DataCheck::Table>& tables) {
    // The set stays empty when the card table does not load, and then every tindelId that
    // giantRule tests is reported.
    std::set<std::string> giants;
    if (auto cards = engine::Resources::Load<SuperCardConfig>(SuperCardConfig::AssetPath))
        for (const GodCard& giant : cards->GiantCards) giants.insert(giant.id);
    auto giantRule = [&giants](const std::string& where, const std::string& id,
                               std::vector<std::string>& problems) {
        if (!giants.count(id)) problems.push_back(where + ": tindelId " + id + " is no giant card");
    };

    IMCheck<IMTindelPoolConfig>(
        tables, IMTindelPoolConfig::AssetPath, IMRowCount<IMTindelPoolConfig>,
        [&](const IMTindelPoolConfig& t, std::vector<std::string>& problems) {
            // One such row is enough: needItem values 5, 3, 1 pass, while 5, 3 or an empty list
            // are reported.
            bool first = false;
            for (size_t i = 0; i < t.itemList.size(); ++i) {
                giantRule("itemList[" + std::to_string(i) + "]", t.itemList[i].tindelId, problems);
                first = first || t.itemList[i].needItem <= 1;
            }
            if (!first) problems.push_back("no card is drawable with one item (needItem <= 1)");
        });
    IMCheck<IMTindelConfig>(tables, IMTindelConfig::AssetPath, IMRowCount<IMTindelConfig>,
                            [&](const IMTindelConfig& t, std::vector<std::string>& problems) {
                                for (size_t i = 0; i < t.itemList.size(); ++i) {
                                    const std::string where = "itemList[" + std::to_string(i) + "]";
                                    giantRule(where, t.itemList[i].tindelId, problems);
                                    if (t.itemList[i].levelAdd.empty())
                                        problems.push_back(where + ": levelAdd is empty (no level cap)");
                                }
                            });
    IMCheck<IMTindelLevelUpConfig>(tables, IMTindelLevelUpConfig::AssetPath,
                                   IMRowCount<IMTindelLevelUpConfig>,
                                   [](const IMTindelLevelUpConfig&, std::vector<std::string>&) {});
    IMCheck<IMTurntableConfig>(tables, IMTurntableConfig::AssetPath, IMRowCount<IMTurntableConfig>,
                               [](const IMTurntableConfig& t, std::vector<std::string>& problems) {
                                   std::multiset<int> angles;
                                   for (const IMTurntableItem& row : t.itemList) angles.insert(row.angle);
                                   for (int a = 0; a < 12; ++a)
                                       if (angles.count(a) != 1)
                                           problems.push_back("angle " + std::to_string(a) + " appears " +
                                                              std::to_string(angles.count(a)) +
                                                              " times, not once");
                                   // The total catches what the loop cannot see: angles 0 to 11
                                   // once each plus a row with angle 12 pass the loop but give a
                                   // size of 13.
                                   if (angles.size() != 12)
                                       problems.push_back("the wheel has not 12 sectors");
                               });
    IMCheck<IMMissionConfig>(tables, IMMissionConfig::AssetPath, IMRowCount<IMMissionConfig>,
                             [](const IMMissionConfig& t, std::vector<std::string>& problems) {
                                 for (const IMMissionItem& row : t.itemList)
                                     if (!IMMissionLetter(row.missionType))
                                         problems.push_back("mission " + row.missionId + ": type \"" +
                                                            row.missionType + "\" is not \"a\" to \"j\"");
                             });
    IMCheck<IMGlobalConfig>(
        tables, IMGlobalConfig::AssetPath, [](const IMGlobalConfig&) { return 1; },
        [](const IMGlobalConfig& t, std::vector<std::string>& problems) {
            // The negated comparison reports NaN as well, which a test for expPointN <= 0 would
            // let through.
            if (!(t.expPointN > 0)) problems.push_back("expPointN is not positive");
        });
    IMCheck<IMObjectCapConfig>(tables, IMObjectCapConfig::AssetPath, IMRowCount<IMObjectCapConfig>,
                               [](const IMObjectCapConfig& t, std::vector<std::string>& problems) {
                                   // A wrong size ends the test at once; otherwise row i must have
                                   // id i + 1, from 1 at itemList[0] to 10 at itemList[9]. One
                                   // problem line covers both cases.
                                   bool inOrder = t.itemList.size() == 10;
                                   for (size_t i = 0; inOrder && i < t.itemList.size(); ++i)
                                       inOrder = t.itemList[i].id == static_cast<int>(i) + 1;
                                   if (!inOrder)
                                       problems.push_back("the caps are not items 1 to 10 in order");
                               });
    IMCheck<IMBattlePassConfig>(
        tables, IMBattlePassConfig::AssetPath,
        [](const IMBattlePassConfig& t) { return static_cast<int>(t.BattlePassMissions.size()); },
        [](const IMBattlePassConfig& t, std::vector<std::string>& problems) {
            // GetBattlePassMission finds only the first row of a level, so a repeated one could
            // not be reached by its level. Levels 1, 2, 2 give one problem; gaps and order are not
            // tested.
            std::set<int> levels;
            for (const IMBattlePassMission& row : t.BattlePassMissions)
                if (!levels.insert(row.level).second)
                    problems.push_back("pass level " + std::to_string(row.level) + " repeats");
        });
    IMCheck<IMADGiftConfig>(tables, IMADGiftConfig::AssetPath, IMRowCount<IMADGiftConfig>,
                            [](const IMADGiftConfig&, std::vector<std::string>&) {});
    IMCheck<IMMissionTypeConfig>(
        tables, IMMissionTypeConfig::AssetPath, IMRowCount<IMMissionTypeConfig>,
        [](const IMMissionTypeConfig& t, std::vector<std::string>& problems) {
            for (const IMMissionTypeItem& row : t.itemList)
                if (!IMMissionLetter(row.missionType))
                    problems.push_back("type \"" + row.missionType + "\" is not \"a\" to \"j\"");
        });
    // Each milestone asset gets its own entry, so ten more follow the ten tables above.
    for (int n = 1; n <= 10; ++n)
        IMCheck<IMObjectItemConfig>(
            tables, IMObjectItemConfig::AssetPath(n), IMRowCount<IMObjectItemConfig>,
            [](const IMObjectItemConfig& t, std::vector<std::string>& problems) {
                if (t.itemList.empty()) problems.push_back("no milestone rows");
                // addLevel must rise strictly: 10, 20, 20 is reported at itemList[2], the later
                // row of the pair. Starting at 1 keeps j - 1 in range.
                for (size_t j = 1; j < t.itemList.size(); ++j)
                    if (t.itemList[j].addLevel <= t.itemList[j - 1].addLevel)
                        problems.push_back("addLevel falls at itemList[" + std::to_string(j) + "]");
            });
}

// The comma expression calls AddCheck while static objects are initialised, so the checks are
// registered without an explicit call; true is merely the constant's value.
const bool kIMTablesChecked = (DataCheck::AddCheck(&IMCheckAll), true);

}  // namespace
