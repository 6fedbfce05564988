/*
 * Answers card effect questions by adding up the first coefficient of the entries CardManager
 * holds for one effect type. Count queries truncate entry by entry, while ratio queries keep their
 * fractions. Nothing is cached here, so a result follows CardManager's lists as soon as
 * CalcAllAddition has rebuilt them.
 */
#include "cards/CardEffectHelper.h"

#include <cmath>

#include "battle/BattleHelper.h"
#include "cards/CardManager.h"
#include "core/EnumExtension.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"

namespace {

double HelperSumCoe1(EffectType type) {
    double sum = 0;
    for (const AdditionData& e : CardManager::Instance()->GetAdditionList(type)) sum += e.coe1();
    return sum;
}

// Walks the stored lists in place: the draw page asks every frame.
int HelperTruncSum(EffectType type) {
    const CardManager* cards = CardManager::Instance();
    const std::string key = std::to_string(static_cast<int>(type));
    // Truncation comes before the addition, so two entries of 1.5 give 2, not 3.
    int sum = 0;
    for (const CardManager::AdditionMap* held : {&cards->addition, &cards->addition_super})
        if (auto it = held->find(key); it != held->end())
            for (const AdditionData& e : it->second) sum += static_cast<int>(std::trunc(e.coe1()));
    return sum;
}

}  // namespace

int CardEffectHelper::GetExtraSingleDrawCount() {
    return HelperTruncSum(EffectType::每日单抽次数增加x次);
}

// An entry counts once per matching target, so a type listed twice in fixedCoe gets that entry's
// levels twice.
int CardEffectHelper::GetSoldierAddLevel(int soldierType, bool isNavy) {
    int sum = 0;
    for (const AdditionData& e :
         CardManager::Instance()->GetAdditionList(isNavy ? EffectType::海军x兵种等级增加y可突破等级上限
                                                         : EffectType::x兵种等级增加y可突破等级上限))
        for (int t : e.fixedCoe)
            if (t == soldierType) sum += static_cast<int>(std::trunc(e.coe1()));
    return sum;
}

// The sum is the multiplier itself: entries of 2 and 3 give 5, not 6. Without entries the sum is
// 0, which becomes 1 so that the reward stays as it is.
double CardEffectHelper::GetMealRewardMulti() {
    const double sum = HelperSumCoe1(EffectType::早晚饭奖励翻x倍);
    return sum == 0 ? 1 : sum;
}

int CardEffectHelper::GetMealDiamond() {
    return HelperTruncSum(EffectType::早饭晚饭可以额外获得x颗钻石);
}

int CardEffectHelper::GetDiamondCarrotCount() {
    return HelperTruncSum(EffectType::可以额外种植x颗钻石胡萝卜);
}

bool CardEffectHelper::IgnoreTerrain(SoldierType soldierType) {
    const std::string name = EnumExtension::GetName(soldierType);
    return CardManager::Instance()->IgnoreTerrain(BattleHelper::IsNavy(name),
                                                  BattleHelper::SoldierType2GroupType(soldierType));
}

// Without a loaded player the gift part is 0 and the card part still counts.
int CardEffectHelper::GetExtraAdTicketLimitCount() {
    GameManager* root = GameManager::Instance();
    const int gifts = root && root->PlayerData ? root->PlayerData->oneDayFreeAdGiftCount : 0;
    return HelperTruncSum(EffectType::免广告券数量上限增加x) + gifts;
}

int CardEffectHelper::GetExtraSuperRevolutionGiantPoint() {
    return HelperTruncSum(EffectType::超级变革额外获得x伟Tindel点);
}

double CardEffectHelper::getRevolutionBaseAddition() {
    return HelperSumCoe1(EffectType::变革基础倍率增加x);
}

int CardEffectHelper::GetExtraExpeditionPoint() {
    return HelperTruncSum(EffectType::远征关卡获得远征币增加x);
}

// Here the sum is a bonus on top of 1: entries of 0.1 and 0.2 give 1.3.
double CardEffectHelper::GetExpeditionRewardM() {
    return 1 + HelperSumCoe1(EffectType::远征关卡奖励增加百分之x);
}

// Entries are in minutes and lose their fraction before the conversion, so 2.5 gives 120 seconds.
int CardEffectHelper::GetExCommonBucketReduceSec() {
    return HelperTruncSum(EffectType::使用水桶浇灌普通胡萝卜减少收获时间增加x分钟) * 60;
}

int CardEffectHelper::GetExtraNavyPop() {
    return HelperTruncSum(EffectType::海军总人口上限增加x);
}

int CardEffectHelper::GetExtraRevCDCount() {
    return HelperTruncSum(EffectType::变革冷却结束后每3小时可以额外累计变革重置次数上限x次);
}
