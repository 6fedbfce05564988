#include "battle/BattleHelper.h"

#include <algorithm>

#include "battle/BaseSoldier.h"
#include "battle/BattleExtention.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "cards/CardEffectManager.h"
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
constexpr int kEffectArmySkillCD = 31;
constexpr int kEffectArmyInitCD = 33;
constexpr int kEffectNavyInitCD = 49;
constexpr int kEffectNavySkillCD = 50;
constexpr int kLastPlaceableType = 95;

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

double BattleHelper::ArmyAndNavyRate(int armyEffect, int navyEffect, SoldierType soldierType,
                                     double initValue) {
    double rate = GetMilitaryEffectRate(armyEffect, soldierType, initValue);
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

double BattleHelper::GetGaintINITCD(SoldierType soldierType) {
    return ArmyAndNavyRate(kEffectArmyInitCD, kEffectNavyInitCD, soldierType, 0);
}

double BattleHelper::GetGaintSKILLCD(SoldierType soldierType) {
    return ArmyAndNavyRate(kEffectArmySkillCD, kEffectNavySkillCD, soldierType, 0);
}

bool BattleHelper::isSoldierGroupValid(BattleCamp camp) {
    BattleManager* mgr = BattleManager::Instance();
    BattleGameScene* scene = mgr->GameSceneRoot();
    engine::Transform* side = !scene                   ? nullptr
                              : camp == BattleCamp::PC ? scene->PCGroup.get()
                                                       : scene->AIGroup.get();
    if (!side || side->childCount() == 0) return false;
    engine::Transform* group = side->GetChild(0);
    for (int i = 0; i < group->childCount(); ++i) {
        auto* soldier = group->GetChild(i)->GetComponent<BaseSoldier>();
        if (!soldier) continue;
        if (mgr->inSea ? !soldier->isInvisable : !soldier->inAir) return true;
    }
    return false;
}

std::vector<SoldierType> BattleHelper::GetCanPlaceHeroType(bool inSea) {
    std::vector<SoldierType> land;
    for (const EnumMember<SoldierType>& m : EnumMembers(SoldierType{})) {
        const int n = static_cast<int>(m.value);
        if (n < 1 || n > kLastPlaceableType || !BattleExtention::isHero(m.value)) continue;
        if (!CardEffectManager::Instance()->GetSoldierSkills(m.value).empty()) land.push_back(m.value);
    }
    std::sort(land.begin(), land.end());
    if (!inSea) return land;
    std::vector<SoldierType> heroes;
    for (SoldierType type : land)
        if (auto sea = EnumExtension::FromName<SoldierType>(EnumExtension::GetName(type) + "_Sea"))
            heroes.push_back(*sea);
    return heroes;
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
    auto record = SaveDataMgr::Instance()->LoadPlayerData<MilitaryData>();
    const int epoch = record->SoldierTypeEpoch(number, HelperPlayerEpoch());
    std::vector<std::string> ids = MilitaryManager::Instance()->GetIdList(number, epoch);
    if (ids.empty() || std::find(ids.begin(), ids.end(), id) != ids.end()) return id;
    return ids.front();
}

void BattleHelper::SetBodyPVPMaterial(BaseSoldier* /*soldier*/, bool /*self*/) {}
