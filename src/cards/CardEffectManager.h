// The card effect queries that keep a result: the industry factors and rolls of the economy, the
// revolution, double-income, arena and ad-skip numbers, the level-step marks, hero skills and the
// battle's giant points. Every effect rebuild resets the caches.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/SoldierType.h"
#include "cards/AdditionData.h"
#include "core/BigNumber.h"
#include "core/Singleton.h"

class CardEffectManager : public Singleton<CardEffectManager> {
public:
    double getCardAddition(int id) const;
    double getCardLevelAddition(int id);
    double getCardReduce(int id);
    BigNumber getCardLevelReduce(int id, int level);
    bool getCardUpgradeRandom(int id);
    double getRevolutionAddition();
    int getRevolutionCDTime();
    double getRevolutionReduce();
    double getDoubleBenefitTime();
    double getDoubleBenefitAddition();
    bool getADRandom();
    // Remaps the ad-skip chance by the remote thresholds: the first key k with chance < k % gives
    // the key's value in percent. A key that is no whole number is skipped with a log line.
    static void GetCardADRandomJumpOverByRemote(double& chance);
    // The ad-skip chance shown in its tip: effect 20 plus the chance bonus.
    float GetTotalAdRandom() const;
    int getArenaMoreTicket();
    int getArenaResetCD();
    // The extra-iron roll of an industry upgrade.
    bool getMoreIron() const;
    // The iron blocks due since the marks of each card's last grant; moves the marks.
    int getMoreIronBlock(int id);
    // Applies the level-step output multiplier of the industry once its level passed the next step.
    void CheckCardMoreAddition(int id);
    // The hero skill ids the cards unlock for a hero type, in order of first appearance.
    std::vector<int> GetSoldierSkills(SoldierType type) const;
    int GetSoldierLevelLimit(int id) const;
    int GetIndustryLevelLimit(int id) const;
    BigNumber GetRevIndustryAddition(int id) const;
    BigNumber GetAllRevAddition() const;
    std::vector<AdditionData> GetRevIndustryAddList(int id) const;
    // Every entry's c2 per begun c1 enemies destroyed.
    int GetBattleGiantPoint(int enemyCount) const;
    int GetArenaWinPointAdd() const;
    int GetDiamondCarrotAdd() const;
    int GetExtraArchaeologyTaskAdd() const;
    int GetExtraArchaeologyRelicAdd() const;
    void ResetAll();

private:
    std::optional<std::map<int, std::map<int, double>>> CardIndustryLevelAddition;
    std::optional<std::map<int, double>> CardIndustryReduce;
    // One step of a cost reduction: factor^(level / step), the last power kept, since a bulk
    // purchase asks level after level and the quotient changes only every step levels.
    struct ReduceStep {
        int step = 1;
        BigNumber factor;
        int exponent = -1;
        BigNumber power;
    };
    std::optional<std::map<int, std::vector<ReduceStep>>> CardIndustryLevelReduce;  ///< by step, ascending
    std::optional<std::map<int, double>> CardUpgradeRandom;
    double CardRevolutionAddition = 0;
    int CardRevolutionCDTime = 0;
    double CardRevolutionReduce = 0;
    double CardDoubleBenefitTime = 0;
    double CardDoubleBenefitAddition = 0;
    double CardADRandomJumpOver = 0;
    int CardArenaTicket = 0;
    int CardArenaResetCD = 0;
};
