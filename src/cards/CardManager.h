// The card system's manager: the drawable giants by rarity, the one way a giant enters the
// collection (a duplicate turns into giant points), the draw activity's countdown, and the owner of
// the computed card effects, which every change of the owned cards rebuilds from scratch.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/SoldierGroupType.h"
#include "cards/AdditionData.h"
#include "cards/CardSkill.h"
#include "cards/DrawType.h"
#include "cards/EffectType.h"
#include "core/MonoSingleton.h"

struct DrawActivity;
struct UpgradePropInfo;

class CardManager : public MonoSingleton<CardManager> {
public:
    static constexpr const char* kTypeName = "CardManager";
    using AdditionMap = std::map<std::string, std::vector<AdditionData>>;

    // The start-up rebuild of the card effects, once every record is loaded.
    void InitConfig();
    // Grants one giant: a new one joins the collection, a duplicate is paid in giant points through
    // the server. type names the source for the server and analytics.
    void GainCard(const std::string& giantId, const std::string& type);
    // Adds a giant the player does not own, with the groups it completes (locked); an owned or
    // unknown id changes nothing.
    void GainNewCard(const std::string& giantId, const std::string& type, bool autoCalculate);
    // A giant's step to `star`, bought with giant points and props, as one claim of the change
    // journal: once the server took the points the giant is set to that star, the points leave
    // the mirror and the props are spent, whether or not the screen that asked still exists.
    // done (may be empty) hears whether it was made in this run; false at once, paying nothing,
    // while that step is open.
    static void UpgradeGiantStar(const std::string& giantId, int star, int points,
                                 const std::vector<UpgradePropInfo>& props, std::function<void(bool)> done);
    void Update() override;

    // The draw activity of the draw page, the crossover and the seasonal draw: the record, or
    // null when the reply failed. Featured ids the tables lack are dropped on arrival.
    using DrawActivityResult = std::function<void(std::shared_ptr<DrawActivity>)>;
    void GetDrawActivityInfo(DrawActivityResult callback);
    void GetLinkDrawActivityInfo(DrawActivityResult callback);
    void GetHalloweenDrawActivityInfo(DrawActivityResult callback);
    // Reports a finished draw, which the server settles (its price, its guarantee counter);
    // callback hears the envelope's success.
    void UpdateDrawActivity(DrawType drawType, bool refreshActivityState, std::function<void(bool)> callback,
                            std::string requestId = {});
    void UpdateLinkDrawActivity(DrawType drawType, bool refreshActivityState,
                                std::function<void(bool)> callback, std::string requestId = {});
    void UpdateHalloweenDrawActivity(DrawType drawType, bool refreshActivityState,
                                     std::function<void(bool)> callback, std::string requestId = {});
    // Whether a free single draw is open now: no cool-down, and draws left today (two more with
    // the monthly card, more with effect 34). Asks the shop for the monthly card first.
    void CanSingleDraw(std::function<void(bool)> callback);
    // Free single draws a day: the setting, two more with the monthly card, and effect 34's.
    static int GetSingleDrawTotal(bool haveMonthCard);
    // Drops featured giants the giant table lacks and featured god cards the god-card table
    // lacks, with a log line each.
    static void DropUnknownFeatured(DrawActivity& info);

    // Rebuilds every effect container from giants, groups, god cards, minister slots and miracles,
    // in that order, then resets the query caches and recomputes the power.
    void CalcAllAddition();
    // The minister-slot source of the rebuild.
    void CalculateGiantSlotAddition();
    // The miracle source of the rebuild.
    void CalculateMiracleAddition();
    // Expands the composite types of one source's skills and routes them to their containers.
    void CalculateAddition(std::vector<CardSkill> skills, const std::string& giantId, bool isGod,
                           const std::string& groupId, int miracleId);

    // A new list of the active effects of that type: the plain ones, then the god cards'; empty
    // when none.
    std::vector<AdditionData> GetAdditionList(int effectType) const;
    std::vector<AdditionData> GetAdditionList(EffectType type) const {
        return GetAdditionList(static_cast<int>(type));
    }
    std::vector<AdditionData> GetGiantAdditionList(EffectType type) const;
    std::vector<AdditionData> GetSuperAdditionList(EffectType type) const;
    // The plain multiplier of the industry (1 when none) times the god cards' one, when present.
    double GetIndustryAddition(int industryId) const;
    bool IgnoreTerrain(bool isNavy, SoldierGroupType group) const;

    const AdditionMap& getAdditionByType(bool isSuper) const { return isSuper ? addition_super : addition; }
    const std::map<int, double>& getIndustryAdditionByType(bool isSuper) const {
        return isSuper ? industryAddition_super : industryAddition;
    }
    const std::vector<int>& getIgnoreTerrainAddition_army(bool isSuper) const {
        return isSuper ? ignoreTerrainAddition_army_super : ignoreTerrainAddition_army;
    }
    const std::vector<int>& getIgnoreTerrainAddition_navy(bool isSuper) const {
        return isSuper ? ignoreTerrainAddition_navy_super : ignoreTerrainAddition_navy;
    }
    const std::map<int, int>& getIndustryLevelLimit(bool isSuper) const {
        return isSuper ? industryLevelLimit_Super : industryLevelLimit;
    }
    const std::map<int, int>& getMilitaryLevelLimit(bool isSuper) const {
        return isSuper ? militaryLevelLimit_Super : militaryLevelLimit;
    }

    // The listed effects by the type's number as decimal text: of giants, groups, slots and
    // miracles, and of god cards.
    AdditionMap addition;
    AdditionMap addition_super;
    std::map<int, double> industryAddition;  ///< industry id → output multiplier
    std::map<int, double> industryAddition_super;
    std::vector<int> ignoreTerrainAddition_army;  ///< soldier group types
    std::vector<int> ignoreTerrainAddition_navy;
    std::vector<int> ignoreTerrainAddition_army_super;
    std::vector<int> ignoreTerrainAddition_navy_super;
    std::map<int, int> industryLevelLimit;  ///< industry id → extra levels
    std::map<int, int> industryLevelLimit_Super;
    std::map<int, int> militaryLevelLimit;  ///< soldier group type → extra levels
    std::map<int, int> militaryLevelLimit_Super;
    // The drawable giants by rarity (maxLevel 3 to 6), in table order; filled once at creation.
    std::vector<std::string> giantR;
    std::vector<std::string> giantSR;
    std::vector<std::string> giantSSR;
    std::vector<std::string> giantSSSR;

    static inline double activityCutdown = 0;  ///< seconds left of the draw activity

protected:
    void onGetInstance() override;

private:
    void ClearAdditions();
};
