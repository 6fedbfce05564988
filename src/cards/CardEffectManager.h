// The card effects rolled at the moment they apply, the hero skills they unlock and the card
// factors of the economy, as far as the player record, the ad flow, the battle and the power
// economy ask so far. The giant-card work computes them from the owned cards; until then none
// fires and every factor is neutral (multipliers 1, bonuses 0), unless a test sets one.
#pragma once

#include <map>
#include <vector>

#include "battle/SoldierType.h"
#include "cards/AdditionData.h"
#include "core/BigNumber.h"
#include "core/Singleton.h"

class CardEffectManager : public Singleton<CardEffectManager> {
public:
    // The effect that doubles the iron of an industry upgrade: 1 when it fires, else 0.
    int getMoreIron() { return moreIronRoll; }
    // The hero skill ids the cards unlock for a hero type; none unless a test sets them.
    std::vector<int> GetSoldierSkills(SoldierType heroType) const {
        auto it = soldierSkills.find(heroType);
        return it == soldierSkills.end() ? std::vector<int>{} : it->second;
    }
    // Extra strength of double income, added to 2.
    double getDoubleBenefitAddition() const { return doubleBenefitAddition; }
    // Extra minutes of double income per start or extension.
    float getDoubleBenefitTime() const { return doubleBenefitMinutes; }
    // Minutes taken off the revolution cool-down.
    float getRevolutionReduce() const { return 0; }
    // The card output multiplier of an industry, and the multiplier of its level steps.
    double getCardAddition(int /*industryId*/) const { return 1; }
    double getCardLevelAddition(int /*industryId*/) const { return 1; }
    // The card cost factors of an industry: overall, and of its level.
    double getCardReduce(int /*industryId*/) const { return 1; }
    BigNumber getCardLevelReduce(int /*industryId*/, int /*level*/) const { return BigNumber::One(); }
    // Extra level cap of an industry.
    int GetIndustryLevelLimit(int /*industryId*/) const { return 0; }

    // An industry's revolution contribution (1 = none), and the card entries behind it.
    BigNumber GetRevIndustryAddition(int industryId) const {
        auto it = revIndustryAddition.find(industryId);
        return it == revIndustryAddition.end() ? BigNumber::One() : it->second;
    }
    std::vector<AdditionData> GetRevIndustryAddList(int industryId) const {
        auto it = revIndustryAddList.find(industryId);
        return it == revIndustryAddList.end() ? std::vector<AdditionData>{} : it->second;
    }
    // Extra revolution cool-down skips per day.
    int getRevolutionCDTime() const { return revolutionCDTime; }

    // The lucky ad skip (effect 20 with the remote share): true when it fires.
    bool getADRandom() { return adRandomRoll; }
    // The total chance of the lucky ad skip, for display.
    float GetTotalAdRandom() const { return totalAdRandom; }

    int moreIronRoll = 0;              ///< what getMoreIron answers until the card effects exist
    bool adRandomRoll = false;         ///< what getADRandom answers until then
    float totalAdRandom = 0.0f;        ///< what GetTotalAdRandom answers until then
    double doubleBenefitAddition = 0;  ///< what getDoubleBenefitAddition answers until then
    float doubleBenefitMinutes = 0;    ///< what getDoubleBenefitTime answers until then
    std::map<SoldierType, std::vector<int>> soldierSkills;  ///< what GetSoldierSkills answers until then
    std::map<int, BigNumber> revIndustryAddition;           ///< by industry, until then
    std::map<int, std::vector<AdditionData>> revIndustryAddList;  ///< by industry, until then
    int revolutionCDTime = 0;  ///< what getRevolutionCDTime answers until then
};
