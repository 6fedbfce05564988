#include "battle/BattleHelper.h"

#include <algorithm>

#include "cards/CardManager.h"
#include "core/EnumExtension.h"
#include "core/SaveDataMgr.h"
#include "economy/GameManager.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"

namespace {

// Card effect types of the soldier multipliers.
constexpr int kEffectArmyHp = 6;
constexpr int kEffectArmyAtk = 7;
constexpr int kEffectArmyAtkSpd = 8;
constexpr int kEffectNavyHp = 45;
constexpr int kEffectNavyAtk = 46;
constexpr int kEffectNavyAtkSpd = 47;

int HelperPlayerEpoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 1;
}

}  // namespace

SoldierGroupType BattleHelper::SoldierType2GroupType(SoldierType type) {
    return SoldierType2GroupType(EnumExtension::GetName(type));
}

SoldierGroupType BattleHelper::SoldierType2GroupType(std::string_view name) {
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'N') return SoldierGroupType::None;
    int digit = name[1] - '0';
    if (digit >= 1 && digit <= 4) return static_cast<SoldierGroupType>(digit);
    if (digit >= 5 && digit <= 8) return static_cast<SoldierGroupType>(digit - 4);
    return SoldierGroupType::None;
}

bool BattleHelper::IsNavy(std::string_view id) {
    return std::find(navyList.begin(), navyList.end(), id) != navyList.end();
}

double BattleHelper::GetMilitaryEffectRate(int effectType, SoldierType soldierType, double initValue) {
    const int group = static_cast<int>(SoldierType2GroupType(soldierType));
    double rate = initValue;
    for (const AdditionData& effect : CardManager::Instance()->GetAdditionList(effectType))
        if (std::find(effect.fixedCoe.begin(), effect.fixedCoe.end(), group) != effect.fixedCoe.end())
            rate += effect.coe1();
    return rate;
}

double BattleHelper::ArmyAndNavyRate(int armyEffect, int navyEffect, SoldierType soldierType) {
    double rate = GetMilitaryEffectRate(armyEffect, soldierType, 1);
    if (IsNavy(EnumExtension::GetName(soldierType)))
        rate += GetMilitaryEffectRate(navyEffect, soldierType, 0);
    return rate;
}

BigNumber BattleHelper::GetGaintHpRate(SoldierType soldierType) {
    return ArmyAndNavyRate(kEffectArmyHp, kEffectNavyHp, soldierType);
}

BigNumber BattleHelper::GetGaintAtkRate(SoldierType soldierType) {
    return ArmyAndNavyRate(kEffectArmyAtk, kEffectNavyAtk, soldierType);
}

double BattleHelper::GetGaintATKSPDRate(SoldierType soldierType) {
    return ArmyAndNavyRate(kEffectArmyAtkSpd, kEffectNavyAtkSpd, soldierType);
}

bool BattleHelper::SoldierToE_ECOPH(std::string_view oldSoldier) {
    return HelperPlayerEpoch() >= 5 && !oldSoldier.empty() && oldSoldier[0] < 'E';
}

bool BattleHelper::SoldierToG_ECOPH(std::string_view oldSoldier) {
    return HelperPlayerEpoch() >= 7 && !oldSoldier.empty() && oldSoldier[0] < 'F';
}

std::string BattleHelper::SyncEpochSoldierType(int /*oldEcoph*/, const std::string& id) {
    const SoldierGroupType group = SoldierType2GroupType(id);
    if (group == SoldierGroupType::None) return id;
    const int number = static_cast<int>(group);
    int epoch = HelperPlayerEpoch();
    auto record = SaveDataMgr::Instance()->LoadPlayerData<MilitaryData>();
    if (auto it = record->soldierTypeEpochDict.find(std::to_string(number));
        it != record->soldierTypeEpochDict.end())
        epoch = it->second;
    std::vector<std::string> ids = MilitaryManager::Instance()->GetIdList(number, epoch);
    if (ids.empty() || std::find(ids.begin(), ids.end(), id) != ids.end()) return id;
    return ids.front();
}

void BattleHelper::SetBodyPVPMaterial(BaseSoldier* /*soldier*/, bool /*self*/) {}
