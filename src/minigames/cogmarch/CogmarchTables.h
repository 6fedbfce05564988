// The row types of the Cogmarch design tables. JSON keys are the field names exactly; each row
// lists its fields once, and lookups by a key name walk that list.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Reflect.h"
#include "minigames/cogmarch/battle/WaveData.h"

namespace MiniGame::Cogmarch {

// One gear kind; `Type` 0 pointer gear, 1 booster, 2 troop gear, 3 skill gear.
struct GearConfig {
    static constexpr const char* kTypeName = "GearConfig";
    int ID = 0;
    int Type = 0;
    std::string Name;
    int GearLevel = 0;
    float EffectValue = 0;
    int PurPrice = 0;
    int ExPrice = 0;
    int SellPrice = 0;
    int ShopWeight = 0;
    float PayOdd = 0;
    int CRB = 0;  ///< the gear a merge makes; 0 for none
    std::string GearImg;
    int CD = 0;
    int SoldierMaxNum = 0;
    float Energy = 0;
    float offsetAngle = 0;
    float Duration = 0;
    std::vector<float> offsetAnchor;
    ENGINE_FIELDS(ID, Type, Name, GearLevel, EffectValue, PurPrice, ExPrice, SellPrice, ShopWeight, PayOdd,
                  CRB, GearImg, CD, SoldierMaxNum, Energy, offsetAngle, Duration, offsetAnchor)
};

// One level: up to fifteen timed wave slots ("time"n, "battle"n = "enemy id,count") and the
// board, shop and difficulty lists.
struct LevelCfg {
    static constexpr const char* kTypeName = "LevelCfg";
    int id = 0;
    std::string name;
    int base = 0;
    int basehp = 0;
    float baseCoin = 0;
    int CoinUp = 0;
    float time1 = 0, time2 = 0, time3 = 0, time4 = 0, time5 = 0, time6 = 0, time7 = 0, time8 = 0, time9 = 0,
          time10 = 0, time11 = 0, time12 = 0, time13 = 0, time14 = 0, time15 = 0;
    std::string battle1, battle2, battle3, battle4, battle5, battle6, battle7, battle8, battle9, battle10,
        battle11, battle12, battle13, battle14, battle15;
    std::vector<std::vector<int>> PayGearPos;
    std::vector<std::vector<int>> GearPos;
    std::vector<std::vector<int>> ShopGears;  ///< −1: a random useful soldier gear
    std::vector<std::vector<float>> AttributeMarkup;
    std::vector<std::vector<int>> Reward;
    std::vector<std::vector<float>> HealthSoldier;
    ENGINE_FIELDS(id, name, base, basehp, baseCoin, CoinUp, time1, time2, time3, time4, time5, time6, time7,
                  time8, time9, time10, time11, time12, time13, time14, time15, battle1, battle2, battle3,
                  battle4, battle5, battle6, battle7, battle8, battle9, battle10, battle11, battle12,
                  battle13, battle14, battle15, PayGearPos, GearPos, ShopGears, AttributeMarkup, Reward,
                  HealthSoldier)

    // The wave of the slot named by timeKey ("time1" … "time15"), always a new record; any other
    // key, and a battle text without an id and a count, give an empty wave.
    WaveData ContainsKey(std::string_view timeKey) const;
};

// A soldier row of the soldier and enemy tables.
struct SoldierCfg {
    static constexpr const char* kTypeName = "SoldierCfg";
    int id = 0;
    int age = 0;
    int ATKType = 0;
    int SoldType = 0;
    std::string name1, name2, name3, name4;
    int spend = 0;
    int atk = 0;
    int hp = 0;
    int evolve = 0;
    int hpAdd = 0;
    int needFood = 0;
    std::string prefab;
    std::string icon;
    int QualityBack = 0;
    std::string voidField;   ///< melee attack sound
    std::string voidField1;  ///< ranged attack sound
    int shotSpeed = 0;
    int exp = 0;
    std::vector<int> gold;  ///< base gold cost, cost per further level
    std::vector<int> coin;  ///< amount and chance of a fallen troop's drop
    ENGINE_FIELDS(id, age, ATKType, SoldType, name1, name2, name3, name4, spend, atk, hp, evolve, hpAdd,
                  needFood, prefab, icon, QualityBack, voidField, voidField1, shotSpeed, exp, gold, coin)
};

struct EnemyCfg : SoldierCfg {
    static constexpr const char* kTypeName = "EnemyCfg";
    ENGINE_FIELDS_BASE(SoldierCfg)

    const std::string& GetNameByLevel(int level) const;
    int GetGoldCost(int currentLevel) const;
};

enum class PointerParamType {
    PointerAngleSpeed = 1,
    PointColliderInitAngleSpeed = 2,
    PointAcceleration = 3,
    GearAngleSpeedStep = 4,
    GearAngleSpeed = 5,
};

struct PointerCfg {
    static constexpr const char* kTypeName = "PointerCfg";
    int ID = 0;
    int Value = 0;
    std::string enumKey;
    int enumValue = 0;  ///< a PointerParamType
    ENGINE_FIELDS(ID, Value, enumKey, enumValue)

    int ParamType() const { return enumValue; }
};

enum class GameParamType {
    ShopRefreshNum = 1,
    LeftSpeed1 = 2,
    FlySpeed = 3,
    DefaultMeatNum = 4,
    DefaultShopGear = 5,
    LevelUPMeatReward = 6,
    FreeFallAcc = 7,
    DefaultCoin = 8,
    DefaultDiamond = 9,
    CopyFreeTime = 10,
    ReliveTime = 11,
    ReliveNum = 12,
    GuideDefaultMeatNum = 13,
};

// One parameter; `value` is an integer or the text of comma-separated integers, kept as read.
struct GameParameterCfg {
    static constexpr const char* kTypeName = "GameParameterCfg";
    int id = 0;
    std::string enumKey;
    int enumValue = 0;
    nlohmann::ordered_json value;
    ENGINE_FIELDS(id, enumKey, enumValue)  ///< `value` is read by hand: it may be of either kind

    static GameParameterCfg FromJson(const nlohmann::ordered_json& object);
};

// The same shape as the parameter file; the loader reads the file entry by entry instead.
struct GameParameterWrapper {
    std::vector<std::pair<std::string, GameParameterCfg>> parameters;
};

// The player's base at one level of an age.
struct BaseConfig {
    static constexpr const char* kTypeName = "BaseConfig";
    int level = 0;
    float hp = 0;
    int spend = 0;
    ENGINE_FIELDS(level, hp, spend)
};

struct AgeLockSpendConfig {
    static constexpr const char* kTypeName = "AgeLockSpendConfig";
    std::string sprDown;
    std::string sprTop;
    int InitialFool = 0;
    ENGINE_FIELDS(sprDown, sprTop, InitialFool)
};

struct SoldierLevelConfig {
    static constexpr const char* kTypeName = "SoldierLevelConfig";
    int Age = 0;
    int Level = 0;
    std::optional<float> HP;
    std::optional<float> ATK;
    ENGINE_FIELDS(Age, Level, HP, ATK)

    std::optional<float> GetHP(int /*soldType*/) const { return HP; }
    std::optional<float> GetATK(int /*soldType*/) const { return ATK; }
};

struct ExpLevelConfig {
    static constexpr const char* kTypeName = "ExpLevelConfig";
    int Level = 0;
    std::optional<int> REXP;  ///< experience needed; absent is not 0
    std::optional<int> AutoEXP;
    int PayMeat = 0;
    ENGINE_FIELDS(Level, REXP, AutoEXP, PayMeat)
};

// A configuration test server's reply; nothing reads it.
struct RemoteConfigResponse {
    int code = 0;
    std::string data;
    ENGINE_FIELDS(code, data)
};

}  // namespace MiniGame::Cogmarch
