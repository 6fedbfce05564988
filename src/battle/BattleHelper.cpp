/*
 * Answers questions about soldiers in battle: their group, what the cards add to their stats,
 * which terrain they ignore, who is in range or nearest, and which ids, heroes and materials
 * apply. Much of it starts from the soldier's id, whose second character gives the group; card
 * effects and the scene's ignore map are then matched by that group. The methods read the managers
 * and the live scene each time they are called and keep no results, so answers can change as the
 * battle goes on. Without a battle scene, the lookups that need one report false or null.
 */
#include "battle/BattleHelper.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "battle/AntiChargeSoldier.h"
#include "battle/BaseSoldier.h"
#include "battle/BattleExtention.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "battle/BattleTrace.h"
#include "battle/SoldierGroup.h"
#include "boot/AssetsLoaderMgr.h"
#include "boot/AssetsManager.h"
#include "cards/CardEffectHelper.h"
#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "core/EnumExtension.h"
#include "data/BattleEnemyConfig.h"
#include "data/ConfigManager.h"
#include "data/EnemyGroupConfig_AssetItem.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Material.h"
#include "engine/core/Renderer.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CameraShake.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "military/SoldierConfig_AssetItem.h"
#include "units/ground/ArcherCavalry.h"
#include "units/ground/Bommer.h"
#include "units/ground/Cavalry.h"
#include "units/ground/Gunner.h"
#include "units/ground/ShieldCavalry.h"
#include "units/ground/Tank.h"
#include "units/special/Aircraft.h"
#include "units/special/AircraftCarrier.h"
#include "units/special/Bomber.h"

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
// GetCanPlaceHeroType looks at enum numbers 1 up to this one; a land hero numbered above it would
// not be offered.
constexpr int kLastPlaceableType = 95;

int HelperPlayerEpoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 1;
}

// The player's side by the battle scene's ignore map; the enemy's never.
bool HelperIgnoreByMap(BattleCamp camp, SoldierGroupType asked) {
    if (camp == BattleCamp::AI) return false;
    BattleGameScene* scene = BattleManager::Instance()->GameSceneRoot();
    // Without a battle scene nothing is ignored.
    return scene && scene->IgnoreObs(asked);
}

std::string HelperLower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and a plain char can be negative.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

SoldierGroupType BattleHelper::SoldierType2GroupType(SoldierType type) {
    return SoldierType2GroupType(EnumExtension::GetName(type));
}

SoldierGroupType BattleHelper::SoldierType2GroupType(std::string_view name) {
    // An id is a letter from A to N followed by a digit, where 5 to 8 repeat groups 1 to 4: B3
    // gives 3, E42 gives 4 and C7 gives 7 - 4 = 3. The digits 0 and 9, other letters and ids
    // shorter than two characters give None. Later characters are not read, so a suffix such as
    // "_Sea" leaves the group unchanged.
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'N') return SoldierGroupType::None;
    int digit = name[1] - '0';
    if (digit >= 1 && digit <= 4) return static_cast<SoldierGroupType>(digit);
    if (digit >= 5 && digit <= 8) return static_cast<SoldierGroupType>(digit - 4);
    return SoldierGroupType::None;
}

bool BattleHelper::IsNavy(std::string_view id) {
    // The whole id has to match, unlike the group lookup, which reads two characters.
    return std::find(navyList.begin(), navyList.end(), id) != navyList.end();
}

double BattleHelper::GetMilitaryEffectRate(int effectType, SoldierType soldierType, double initValue) {
    const int group = static_cast<int>(SoldierType2GroupType(soldierType));
    // Effects add up and do not multiply: starting from 1, two matching effects of 0.2 and 0.3
    // give 1.5. An effect applies when its fixedCoe contains the group's number, and counts once
    // even if the number is repeated there.
    double rate = initValue;
    for (const AdditionData& effect : CardManager::Instance()->GetAdditionList(effectType))
        if (std::find(effect.fixedCoe.begin(), effect.fixedCoe.end(), group) != effect.fixedCoe.end())
            rate += effect.coe1();
    return rate;
}

double BattleHelper::ArmyAndNavyRate(int armyEffect, int navyEffect, SoldierType soldierType,
                                     double initValue) {
    double rate = GetMilitaryEffectRate(armyEffect, soldierType, initValue);
    // A naval type gets the army effects and the navy ones. The navy sum starts from 0 so that
    // initValue is counted once: an army rate of 1.2 and navy effects of 0.3 give 1.5, where a
    // second start from 1 would give 2.5.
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
    // The two cooldown values are plain sums that start from 0, so a type with no matching effect
    // gets 0 and not a neutral factor.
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
    // Only the side's first child is examined, as that is where the soldiers hang; a side with no
    // children is not valid.
    if (!side || side->childCount() == 0) return false;
    engine::Transform* group = side->GetChild(0);
    for (int i = 0; i < group->childCount(); ++i) {
        auto* soldier = group->GetChild(i)->GetComponent<BaseSoldier>();
        if (!soldier) continue;
        // One fitting soldier is enough. At sea it must not be isInvisable, on land it must not be
        // inAir, so a group made up solely of such units is not valid there.
        if (mgr->inSea ? !soldier->isInvisable : !soldier->inAir) return true;
    }
    return false;
}

std::vector<SoldierType> BattleHelper::GetCanPlaceHeroType(bool inSea) {
    std::vector<SoldierType> land;
    for (const EnumMember<SoldierType>& m : EnumMembers(SoldierType{})) {
        const int n = static_cast<int>(m.value);
        // A hero also needs at least one skill to be offered; the number range is tested first.
        if (n < 1 || n > kLastPlaceableType || !BattleExtention::isHero(m.value)) continue;
        if (!CardEffectManager::Instance()->GetSoldierSkills(m.value).empty()) land.push_back(m.value);
    }
    std::sort(land.begin(), land.end());
    if (!inSea) return land;
    std::vector<SoldierType> heroes;
    // Sea heroes are found by name, as the land hero's name plus "_Sea". A land hero with no such
    // enum member is dropped, so the sea list can be shorter, and it follows the order of the land
    // heroes.
    for (SoldierType type : land)
        if (auto sea = EnumExtension::FromName<SoldierType>(EnumExtension::GetName(type) + "_Sea"))
            heroes.push_back(*sea);
    return heroes;
}

std::vector<AdditionData> BattleHelper::GetMilitaryEffectList(int effectType, SoldierType soldierType) {
    // The same match as in GetMilitaryEffectRate, so this list holds the effects which that rate
    // sums. A change to the test in one has to be made in the other, or the listed effects no
    // longer add up to the rate.
    const int group = static_cast<int>(SoldierType2GroupType(soldierType));
    std::vector<AdditionData> kept;
    for (const AdditionData& effect : CardManager::Instance()->GetAdditionList(effectType))
        if (std::find(effect.fixedCoe.begin(), effect.fixedCoe.end(), group) != effect.fixedCoe.end())
            kept.push_back(effect);
    return kept;
}

std::vector<AdditionData> BattleHelper::ArmyAndNavyList(int armyEffect, int navyEffect,
                                                        SoldierType soldierType) {
    std::vector<AdditionData> list = GetMilitaryEffectList(armyEffect, soldierType);
    if (IsNavy(EnumExtension::GetName(soldierType))) {
        // Army effects come first and navy effects are appended, for the same naval types that
        // ArmyAndNavyRate gives both.
        std::vector<AdditionData> navy = GetMilitaryEffectList(navyEffect, soldierType);
        list.insert(list.end(), navy.begin(), navy.end());
    }
    return list;
}

// This and the four list methods below use the same pair of effect types as their rate methods;
// keep each pair in step.
std::vector<AdditionData> BattleHelper::GetHpAdditionDatas(SoldierType soldierType) {
    return ArmyAndNavyList(kEffectArmyHp, kEffectNavyHp, soldierType);
}

std::vector<AdditionData> BattleHelper::GetAtkAdditionDatas(SoldierType soldierType) {
    return ArmyAndNavyList(kEffectArmyAtk, kEffectNavyAtk, soldierType);
}

std::vector<AdditionData> BattleHelper::GetATKSPDAdditionDatas(SoldierType soldierType) {
    return ArmyAndNavyList(kEffectArmyAtkSpd, kEffectNavyAtkSpd, soldierType);
}

std::vector<AdditionData> BattleHelper::GetINITCDAdditionDatas(SoldierType soldierType) {
    return ArmyAndNavyList(kEffectArmyInitCD, kEffectNavyInitCD, soldierType);
}

std::vector<AdditionData> BattleHelper::GetSkillCdAdditionDatas(SoldierType soldierType) {
    return ArmyAndNavyList(kEffectArmySkillCD, kEffectNavySkillCD, soldierType);
}

bool BattleHelper::isSoldiersInRange(float range, const BaseSoldier* soldier1, const BaseSoldier* soldier2,
                                     bool formatY) {
    // A negative range means nothing is in range, even bodies that overlap.
    if (range < 0 || !soldier1 || !soldier2) return false;
    engine::Vector3 p1 = soldier1->transform()->position(), p2 = soldier2->transform()->position();
    // The flattened points also go to GetBodyDistance, so with formatY the body distances are
    // measured toward points at height 0.
    if (formatY) p1.y = p2.y = 0;
    const float d = (p1 - p2).magnitude();
    // The range is compared with the gap between the bodies, not between the centres: centres 5
    // apart with body distances of 1.5 each leave 5 - 3 = 2, which a range of 2 just reaches.
    // Overlapping bodies give a negative gap and are in range even at 0.
    return range >= d - (soldier1->GetBodyDistance(p2) + soldier2->GetBodyDistance(p1));
}

void BattleHelper::ShakeCamera() {
    // The listener is told first, so a shake is reported even when there is no camera or no shake
    // component on it.
    if (BattleTrace::Listener* l = BattleTrace::listener()) l->OnShake();
    if (engine::Camera* camera = BattleManager::Instance()->BattleMainCamera())
        if (auto* shake = camera->GetComponent<engine::CameraShake>()) shake->Shake();
}

bool BattleHelper::isSoldiersInAreaRange(float range, const BaseSoldier* soldier1,
                                         const BaseSoldier* soldier2) {
    if (range < 0 || !soldier1 || !soldier2) return false;
    const engine::Vector3 p1 = soldier1->transform()->position(), p2 = soldier2->transform()->position();
    // The distance ignores height, but GetBodyDistance still gets the points with their heights,
    // unlike isSoldiersInRange with formatY set.
    return range >= DistanceInArea(p1, p2) - (soldier1->GetBodyDistance(p2) + soldier2->GetBodyDistance(p1));
}

// Distance on the ground plane: (0, 5, 0) and (3, 0, 4) are 5 apart.
float BattleHelper::DistanceInArea(engine::Vector3 p1, engine::Vector3 p2) {
    return std::sqrt((p1.x - p2.x) * (p1.x - p2.x) + (p1.z - p2.z) * (p1.z - p2.z));
}

float BattleHelper::GetDrawRatio() {
    engine::Camera* camera = BattleManager::Instance()->BattleMainCamera();
    const float height = camera ? camera->transform()->position().y : 0;
    // Up to a height of 10 the ratio is 1, then it falls with height: 20 gives 0.5. A missing
    // camera counts as height 0 and gives 1, and the test keeps the division away from zero.
    const float ratio = height < 10 ? 1 : 10 / height;
    engine::Debug::Log(engine::NetFormat::Format("ratio = {0}", ratio));
    return ratio;
}

engine::Vector3 BattleHelper::FindPCAveragePoint(BattleCamp battleCamp, SoldierGroupType findGroup,
                                                 bool isDead) {
    engine::Vector3 sum;
    bool met = false;
    int summed = 0;
    BattleManager::Instance()->GetHostilitySoldiers(battleCamp).ForEach([&](BaseSoldier* s) {
        if (!s || s->soldierGroupType != findGroup) return;
        // Set before the life check, so it tells a group that is not on the field from one with no
        // member in the asked state; INVALID_POINT is returned only for the first.
        met = true;
        if (s->isDead() != isDead) return;
        sum = sum + s->transform()->position();
        ++summed;
    });
    if (!met) return INVALID_POINT;
    // Divided by the soldiers summed: the whole army would pull the point toward the origin.
    return summed > 0 ? sum * (1.0f / static_cast<float>(summed)) : sum;
}

engine::Vector3 BattleHelper::NearPCAveragePnint(BattleCamp battleCamp, SoldierGroupType findGroup,
                                                 bool isDead) {
    // The reference is averaged over the living whatever isDead asks for; isDead only chooses
    // which soldiers are compared with it below.
    const engine::Vector3 reference = FindPCAveragePoint(battleCamp, findGroup, false);
    // The marker point is recognised with a small tolerance instead of exact float equality: a
    // squared distance of 1e-10 is a distance of 1e-5.
    if ((reference - INVALID_POINT).sqrMagnitude() < 1e-10f) return INVALID_POINT;
    engine::Vector3 best = INVALID_POINT;
    float bestDistance = std::numeric_limits<float>::max();
    BattleManager::Instance()->GetHostilitySoldiers(battleCamp).ForEach([&](BaseSoldier* s) {
        if (!s || s->soldierGroupType != findGroup || s->isDead() != isDead) return;
        // Squared distances rank the soldiers the same way without a square root. The strict
        // comparison below keeps the first of two equally near, and the result is a soldier's own
        // position, not the average.
        const float d = (s->transform()->position() - reference).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = s->transform()->position();
        }
    });
    return best;
}

BaseSoldier* BattleHelper::FindSoldierByType(BattleCamp camp, SoldierType soldierType) {
    BattleGameScene* scene = BattleManager::Instance()->GameSceneRoot();
    engine::Transform* root = !scene                   ? nullptr
                              : camp == BattleCamp::PC ? scene->PCGroup.get()
                                                       : scene->AIGroup.get();
    if (!root) return nullptr;
    // All groups below the side root are searched, not just its first child as in
    // isSoldierGroupValid, and the first soldier of the type is returned.
    for (SoldierGroup* group : root->GetComponentsInChildren<SoldierGroup>(true))
        for (BaseSoldier* soldier : group->GetComponentsInChildren<BaseSoldier>(true))
            if (soldier->soldierType == soldierType) return soldier;
    return nullptr;
}

bool BattleHelper::IgnoreObs_AntiAir(BattleCamp camp, SoldierGroupType group) {
    // Only Mount can pass here; other groups get false even when the scene's map holds them.
    return group == SoldierGroupType::Mount && HelperIgnoreByMap(camp, SoldierGroupType::Mount);
}

bool BattleHelper::IgnoreObs_AntiSpeed(BattleCamp camp, SoldierGroupType group) {
    switch (group) {
        case SoldierGroupType::Near:
            return HelperIgnoreByMap(camp, SoldierGroupType::Near);
        // Ranged units pass slowing ground where the riders do.
        case SoldierGroupType::Mount:
        case SoldierGroupType::Remote:
            // Remote is looked up under Mount, so an entry for Remote in the map has no effect on
            // this answer.
            return HelperIgnoreByMap(camp, SoldierGroupType::Mount);
        default:
            return false;
    }
}

bool BattleHelper::IgnoreObs_AntiDash(BattleCamp camp, SoldierGroupType group) {
    // Each of the two groups is looked up under its own entry, so one can pass without the other.
    return (group == SoldierGroupType::Near || group == SoldierGroupType::Mount) &&
           HelperIgnoreByMap(camp, group);
}

bool BattleHelper::IgnoreObs_AntiWeapon(BattleCamp camp, SoldierGroupType group) {
    return (group == SoldierGroupType::Remote || group == SoldierGroupType::Machine) &&
           HelperIgnoreByMap(camp, group);
}

bool BattleHelper::IgnoreObs_AntiLaser(BattleCamp camp, SoldierGroupType group) {
    // A scene without "ocean_forest" in its name answers true at once, for the enemy's side too.
    // In Scene_ocean_forest the weapon rule decides, which gives the enemy's side false.
    if (engine::SceneManager::GetActiveScene().name.find("ocean_forest") == std::string::npos) return true;
    return IgnoreObs_AntiWeapon(camp, group);
}

SoldierGroupType BattleHelper::GetSoldierType(int typeIndex) {
    switch (typeIndex) {
        case 2:
            return SoldierGroupType::Mount;
        case 3:
            return SoldierGroupType::Remote;
        case 4:
            return SoldierGroupType::Machine;
        default:
            // Index 1 lands here together with any index outside 2 to 4.
            return SoldierGroupType::Near;
    }
}

std::string BattleHelper::FromatBattleSceneStr(const std::string& env, BattleSceneType sceneType) {
    // The result has to equal a name from BattleGameScene::SceneNames, which are in lower case:
    // "Grass" with a scene type named "River" gives Scene_grass_river.
    return "Scene_" + HelperLower(env) + "_" + HelperLower(EnumExtension::GetName(sceneType));
}

bool BattleHelper::GetEnemyIsBoss(const std::string& config) {
    // A single enemy's config decides first: when one is found, its flag is final and no group
    // config of the same name is loaded. A name found in neither place is not a boss.
    if (auto enemy = AssetsManager::Instance()->FindBattleEnemy(config)) return enemy->isBoss;
    if (auto group = AssetsLoaderMgr::Instance()->LoadAssetFromResources<EnemyGroupConfig_AssetItem>(
            std::string(EnemyGroupConfig_AssetItem::Folder) + config))
        return group->isBoss;
    return false;
}

bool BattleHelper::isSoldierOnGround(SoldierType type) {
    const BaseSoldier* tpl = AssetsManager::Instance()->GetSoldierAsset(SoldierAssetType::Player, type);
    return tpl && tpl->inAir;
}

bool BattleHelper::isSoldierOnGround(std::string_view id) {
    const auto type = EnumExtension::FromName<SoldierType>(id);
    return type && isSoldierOnGround(*type);
}

bool BattleHelper::isSoldierAntiCharge(const BaseSoldier* soldier) {
    // Each class holds its own flag, so both are tried. A null soldier fails both casts and gives
    // false.
    if (const auto* spear = dynamic_cast<const AntiChargeSoldier*>(soldier)) return spear->isAntiCharge;
    if (const auto* gunner = dynamic_cast<const Gunner*>(soldier)) return gunner->isAntiCharge;
    return false;
}

void BattleHelper::SetDashDamageRate(BaseSoldier* soldier, float rate) {
    if (!soldier) return;
    // A charger takes the rate through its helper interface.
    if (auto* charger = dynamic_cast<IDashHelper*>(soldier)) {
        charger->SetDamageRate(rate);
        return;
    }
    // These four types have no separate rate, so it is multiplied into BaseAttack. Calls therefore
    // compound: rates of 1.5 and then 2 leave three times the first attack. Other types are left
    // unchanged.
    if (dynamic_cast<Bomber*>(soldier) || dynamic_cast<Aircraft*>(soldier) ||
        dynamic_cast<Bommer*>(soldier) || dynamic_cast<AircraftCarrier*>(soldier))
        if (SoldierProperty* property = soldier->soldierProperty.get())
            property->BaseAttack = property->BaseAttack * BigNumber(rate);
}

float BattleHelper::GetDashDamageRate(BaseSoldier* soldier) {
    if (auto* charger = dynamic_cast<IDashHelper*>(soldier)) return charger->damageRate();
    // For these types the rate is already part of BaseAttack, so 1 keeps it from being applied
    // twice. Any other type, and null, gives 0.
    if (dynamic_cast<Bomber*>(soldier) || dynamic_cast<Aircraft*>(soldier) ||
        dynamic_cast<Bommer*>(soldier) || dynamic_cast<AircraftCarrier*>(soldier))
        return 1;
    return 0;
}

int BattleHelper::GetAvgLv(bool inSea) {
    const int epoch = HelperPlayerEpoch();
    int sum = 0, groups = 0;
    for (int group = 1; group <= 4; ++group) {
        const auto type = static_cast<SoldierGroupType>(group);
        // At epoch 1 these two groups are left out of the count as well as the sum, so they do not
        // pull the average down.
        if (epoch == 1 && (type == SoldierGroupType::Mount || type == SoldierGroupType::Machine)) continue;
        ++groups;
        // Above epoch 7 a group is counted but adds nothing.
        if (epoch > 7) continue;
        // Sea levels are used at epoch 7 only; below that inSea makes no difference.
        const bool sea = epoch == 7 && inSea;
        sum += MilitaryManager::Instance()->GetLevel(group, sea) +
               CardEffectHelper::GetSoldierAddLevel(group, sea);
    }
    // Integer division drops the fraction: a sum of 7 over 2 groups gives 3.
    return groups > 0 ? sum / groups : 0;
}

bool BattleHelper::SoldierToE_ECOPH(std::string_view oldSoldier) {
    // Ids are compared by their first letter: from epoch 5 on, D1 gives true and E1 false. An
    // empty id gives false.
    return HelperPlayerEpoch() >= 5 && !oldSoldier.empty() && oldSoldier[0] < 'E';
}

bool BattleHelper::SoldierToG_ECOPH(std::string_view oldSoldier) {
    return HelperPlayerEpoch() >= 7 && !oldSoldier.empty() && oldSoldier[0] < 'F';
}

std::string BattleHelper::SyncEpochSoldierType(int /*oldEcoph*/, const std::string& id) {
    const SoldierGroupType group = SoldierType2GroupType(id);
    // An id that belongs to no group has no list to be checked against and is returned as it is.
    if (group == SoldierGroupType::None) return id;
    const int number = static_cast<int>(group);
    auto record = MilitaryData::Current();
    // The epoch comes from the record for this group, given the player's epoch, so groups need not
    // all be on the same one.
    const int epoch = record->SoldierTypeEpoch(number, HelperPlayerEpoch());
    std::vector<std::string> ids = MilitaryManager::Instance()->GetIdList(number, epoch);
    // An id already on that epoch's list is kept; otherwise the list's first id takes its place.
    // The test for an empty list has to come first, because front() on an empty vector is
    // undefined.
    if (ids.empty() || std::find(ids.begin(), ids.end(), id) != ids.end()) return id;
    return ids.front();
}

void BattleHelper::SetBodyPVPMaterial(BaseSoldier* soldier, bool self) {
    if (!soldier) return;
    ConfigManager* configs = ConfigManager::Instance();
    std::shared_ptr<SoldierConfig_AssetItem> table = configs ? configs->soldierConfig : nullptr;
    if (!table) {
        // Before the tables are indexed (a battle run on its own), the asset table itself.
        table = engine::Resources::Load<SoldierConfig_AssetItem>(SoldierConfig_AssetItem::AssetPath);
        // Init comes before the GetConfig lookup below, since a table loaded here has not come
        // through ConfigManager.
        if (table) table->Init();
    }
    const EachSoldierConfig_AssetItem* entry = table ? table->GetConfig(soldier->soldierType) : nullptr;
    if (!entry) return;
    auto contains = [](const std::string& name, const std::string& part) {
        // An empty part would match every name, as find returns 0 for it, and would recolour the
        // whole model.
        return !part.empty() && name.find(part) != std::string::npos;
    };
    auto load = [](const std::string& path) { return engine::Resources::Load<engine::Material>(path); };
    // Only type E42 is treated as a tank here; a Tank object of another type takes its materials
    // from the table like any other unit.
    const Tank* tank =
        soldier->soldierType == SoldierType::E42 ? dynamic_cast<const Tank*>(soldier) : nullptr;
    for (const engine::Ref<engine::Renderer>& ref : soldier->renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        const std::string& name = renderer->gameObject()->name();
        // A renderer takes part when its object's name contains one of the table's name parts.
        const bool matches = std::any_of(entry->CampMatRender.begin(), entry->CampMatRender.end(),
                                         [&](const std::string& part) { return contains(name, part); });
        if (tank) {
            // The tank's own two: its tracks ("LD") and the rest of its body.
            const std::vector<std::string>& mats = self ? tank->self_Mat : tank->enemy_Mat;
            const size_t index = contains(name, "LD") ? 0 : 1;
            // Tracks need no entry in the table, but other parts of the tank still do. The size
            // check covers short lists: with a single material the tracks get it and the body
            // keeps its own.
            if ((index == 0 || matches) && index < mats.size())
                if (auto m = load(mats[index])) renderer->material(m);
            continue;
        }
        if (!matches) continue;
        // A material that does not load leaves the renderer with the one it has.
        if (auto m = load(self ? entry->CampPC_Mat : entry->CampAI_Mat)) renderer->material(m);
    }
}
