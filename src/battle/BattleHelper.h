// Static battle queries shared by the unit types, weapons, AIs and screens.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleCamp.h"
#include "battle/BattleSceneType.h"
#include "battle/SoldierGroupType.h"
#include "battle/SoldierType.h"
#include "cards/AdditionData.h"
#include "core/BigNumber.h"
#include "engine/core/Math.h"

class BaseSoldier;

class BattleHelper {
public:
    // The group a unit's name encodes: an epoch letter A to N, then the group digit (5 to 8 are
    // the sea versions of 1 to 4). Names that start otherwise, or whose second character is no
    // group digit (BossBomb, Invalid, MaxCount), give None.
    static SoldierGroupType SoldierType2GroupType(SoldierType type);
    static SoldierGroupType SoldierType2GroupType(std::string_view name);

    // The navy soldier ids.
    static constexpr std::array<std::string_view, 8> navyList = {"G51", "G52", "G61", "G62",
                                                                 "G71", "G72", "G81", "G82"};
    static bool IsNavy(std::string_view id);

    // "No point".
    static constexpr engine::Vector3 INVALID_POINT{-10000, -10000, -10000};

    // ---- distances and points

    // False for a negative range; else whether the gap between the two bodies (the distance, the
    // height left out with formatY, less both body distances toward each other) is within range.
    static bool isSoldiersInRange(float range, const BaseSoldier* soldier1, const BaseSoldier* soldier2,
                                  bool formatY);
    // The same on the ground plane.
    static bool isSoldiersInAreaRange(float range, const BaseSoldier* soldier1, const BaseSoldier* soldier2);
    static float DistanceInArea(engine::Vector3 p1, engine::Vector3 p2);
    static engine::Vector3 PointInArea(engine::Vector3 p) { return {p.x, 0, p.z}; }
    // Shakes the battle camera once with its shake's own settings (nothing without either).
    static void ShakeCamera();
    // 1 while the battle camera stands lower than 10, else 10 / its height; logged.
    static float GetDrawRatio();
    // The mean position of the hostile soldiers of the group whose dead flag is isDead;
    // INVALID_POINT when the hostile side has none of that group.
    static engine::Vector3 FindPCAveragePoint(BattleCamp battleCamp, SoldierGroupType findGroup, bool isDead);
    // Where an enemy commander aims: the hostile soldier of the group (dead flag isDead) nearest
    // the living ones' mean, the first met on a tie; INVALID_POINT when there is none.
    static engine::Vector3 NearPCAveragePnint(BattleCamp battleCamp, SoldierGroupType findGroup, bool isDead);
    // The first soldier of that type under the camp's groups, in order; null when none.
    static BaseSoldier* FindSoldierByType(BattleCamp camp, SoldierType soldierType);

    // initValue plus the first coefficients of the active card effects of that type whose
    // targets hold the unit's group.
    static double GetMilitaryEffectRate(int effectType, SoldierType soldierType, double initValue);
    // The card multipliers of a unit type (1 without cards): health, attack and attack speed by
    // their army effects, plus for a navy unit the sum of the navy effects.
    static BigNumber GetGaintHpRate(SoldierType soldierType);
    static BigNumber GetGaintAtkRate(SoldierType soldierType);
    static double GetGaintATKSPDRate(SoldierType soldierType);
    // Seconds the cards take off a type's first skill wait and off its skill cool-down (0 without
    // cards), navy effects added for a navy unit.
    static double GetGaintINITCD(SoldierType soldierType);
    static double GetGaintSKILLCD(SoldierType soldierType);
    // The card effects behind each rate, the navy effect's appended for a navy unit.
    static std::vector<AdditionData> GetMilitaryEffectList(int effectType, SoldierType soldierType);
    static std::vector<AdditionData> GetHpAdditionDatas(SoldierType soldierType);
    static std::vector<AdditionData> GetAtkAdditionDatas(SoldierType soldierType);
    static std::vector<AdditionData> GetATKSPDAdditionDatas(SoldierType soldierType);
    static std::vector<AdditionData> GetINITCDAdditionDatas(SoldierType soldierType);
    static std::vector<AdditionData> GetSkillCdAdditionDatas(SoldierType soldierType);

    // ---- obstacles a unit passes unhindered: the enemy side never (but for lasers outside
    // "ocean_forest" scenes), the player's side by the battle scene's ignore map

    static bool IgnoreObs_AntiAir(BattleCamp camp, SoldierGroupType group);
    static bool IgnoreObs_AntiSpeed(BattleCamp camp, SoldierGroupType group);
    static bool IgnoreObs_AntiDash(BattleCamp camp, SoldierGroupType group);
    static bool IgnoreObs_AntiWeapon(BattleCamp camp, SoldierGroupType group);
    static bool IgnoreObs_AntiLaser(BattleCamp camp, SoldierGroupType group);

    // ---- ids, scenes and epochs

    // 2 Mount, 3 Remote, 4 Machine, anything else Near.
    static SoldierGroupType GetSoldierType(int typeIndex);
    // "Scene_{env}_{type}", both in lower case.
    static std::string FromatBattleSceneStr(const std::string& env, BattleSceneType sceneType);
    // The isBoss flag of the enemy army of that name, else of the enemy group; false for neither.
    static bool GetEnemyIsBoss(const std::string& config);
    // Whether the type's player template exists and flies (the original's name says the opposite).
    static bool isSoldierOnGround(SoldierType type);
    static bool isSoldierOnGround(std::string_view id);

    // The side can fight: its group object holds a soldier that is, at sea, not invisible, or, on
    // land, not in the air.
    static bool isSoldierGroupValid(BattleCamp camp);
    // The heroes whose skills the cards unlock, in ascending order; at sea their sea variants.
    static std::vector<SoldierType> GetCanPlaceHeroType(bool inSea);

    // A saved soldier id the player's epoch has left behind: from epoch 5 an id of epochs A to D,
    // from epoch 7 one of A to E.
    static bool SoldierToE_ECOPH(std::string_view oldSoldier);
    static bool SoldierToG_ECOPH(std::string_view oldSoldier);
    // The id brought to the epoch its group has reached (the military record's, else the
    // player's): the id when that epoch lists it, else the epoch's first id of the group. Ids
    // of no group (heroes) stay. `oldEcoph` is not used.
    static std::string SyncEpochSoldierType(int oldEcoph, const std::string& id);
    // ---- soldiers and armies

    // The isAntiCharge flag of an anti-charge unit or a gunner; false for any other and for none.
    static bool isSoldierAntiCharge(const BaseSoldier* soldier);
    // The chargers take the rate; the air and carrier classes have their base attack multiplied.
    static void SetDashDamageRate(BaseSoldier* soldier, float rate);
    // A charger's rate; 1 for the air and carrier classes; 0 for any other and for none.
    static float GetDashDamageRate(BaseSoldier* soldier);
    // The player's average group level (military level plus card bonus), rounded down; epoch 1
    // counts Near and Remote only.
    static int GetAvgLv(bool inSea);
    // The soldier's side materials: its asset entry's camp material (CampPC_Mat for the player's
    // side, CampAI_Mat for the other) on each renderer that CampMatRender names; the tank's own
    // pair on its tracks and body.
    static void SetBodyPVPMaterial(BaseSoldier* soldier, bool self);

private:
    static double ArmyAndNavyRate(int armyEffect, int navyEffect, SoldierType soldierType,
                                  double initValue = 1);
    static std::vector<AdditionData> ArmyAndNavyList(int armyEffect, int navyEffect, SoldierType soldierType);
};
