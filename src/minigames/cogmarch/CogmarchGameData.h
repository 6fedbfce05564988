// The numbers of one Cogmarch run: mode and stage, food, gold and diamonds, the waves still to
// come, the troops of both camps and on the tape, buffs, timed skills and revives, and the rules
// between the troops and the result (targets, base hits, death drops, boss and daily endings).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/DataMgr.h"
#include "minigames/cogmarch/battle/WaveData.h"

namespace MiniGame::Cogmarch {

class ItemTroop;
class ItemBase;

class CogmarchGameData {
public:
    enum class CogmarchGameModel { Normal = 0, Boss = 1, Counterpart = 2, DailyCounterpart = 3 };
    using CogmarchGameStage = MiniGame::Cogmarch::CogmarchGameStage;
    enum class AttributeDrugType {
        buffType01 = 0,
        buffType02 = 1,
        buffType03 = 2,
        buffType04 = 3,
        buffType05 = 4,
        buffType06 = 5,
        BuffType01 = 6,
        BuffType02 = 7,
        BuffType03 = 8,
        BuffType04 = 9,
        BuffType05 = 10,
    };
    using CogmarchParamsType = MiniGame::Cogmarch::CogmarchParamsType;
    enum class DailyDungeonsID { None = 0 };

    struct BuffData {
        AttributeDrugType id = AttributeDrugType::buffType01;
        float num = 0;
    };
    struct GameSkillData {
        GameSkillType id = GameSkillType::Freeze;
        std::optional<float> time;  ///< seconds left
        std::optional<int> num;     ///< charges left
    };
    struct TroopData {
        int id = 0;
        int num = 0;
    };
    struct TroopWave {
        float time = 0;
        std::vector<TroopData> list;
    };

    // Timed steps on a host object; nothing calls them.
    struct CoroutineUtil {
        static void StartDelayed(engine::Object* host, float delay, std::function<void()> routine);
        static void WaitThen(engine::Object* host, float delay, std::function<void()> routine);
        static void Stop(engine::Object* host, const std::string& methodName);
    };

    CogmarchGameModel gameModle = CogmarchGameModel::Normal;
    int counterpartId = 0;
    DailyDungeonsID dungeonID = DailyDungeonsID::None;
    int foodNum = 0;
    int addFoodNum = 5;
    int addFoodMax = -1;
    float addFoodTime = -1;
    float addFoodTimeMax = -1;
    int goldNum = 0;
    float diamondPro = 0;
    int diamondNum = 0;
    float time = 0;
    float speed = 1;
    std::vector<WaveData> troopList;  ///< waves still to come, in order
    int troopMax = 0;                 ///< enemy troops of the level
    int killNum = 0;
    std::vector<BuffData> buffList;
    std::vector<GameSkillData> gameSkill;
    std::vector<engine::Ref<ItemTroop>> ourSideList;
    std::vector<engine::Ref<ItemTroop>> enemyList;
    std::vector<engine::Ref<ItemTroop>> transmitList;  ///< ours, still riding the tape
    engine::Ref<ItemBase> ourSideBase;
    engine::Ref<ItemBase> enemyBase;
    int reliveNum = 0;
    std::vector<engine::Ref<ItemBase>> deleteTroops;  ///< kept, nothing reads it
    float enemyBaseDropGold = 0;                      ///< the fraction carried between base hits

    CogmarchGameData() = default;
    CogmarchGameData(ItemBase* ourSide, ItemBase* enemy);
    // A run data without bases, made on first read; the controller keeps its own.
    static CogmarchGameData* Instance();

    CogmarchGameStage GameStage() const { return _gameStage; }
    // Logs and raises "GameStateChange".
    void GameStage(CogmarchGameStage stage);

    void InitData();
    void InitCounterpartData(int counterpartId);
    void InitBossData(DailyDungeonsID dungeonID, int counterpartId);
    void CleanData();
    void InitBaseData();
    void InitTroopList(const LevelCfg* config);

    void AddTroop(ItemTroop* troop);
    void AddTroopToTransmit(ItemTroop* troop);
    void DelTroop(ItemTroop* troop);
    ItemBase* GetBase(const ItemTroop* troop) const;
    ItemTroop* GetNextTroop(const ItemTroop* troop) const;

    bool HasBuff(GameSkillType type) const;
    bool SubBuff(GameSkillType type, int count);
    float GetBuffValue(AttributeDrugType type) const;
    void AttBase(ItemBase* base, float damageMultiplier);
    void DieTroopDrop(ItemTroop* troop);

    // Stage Preparation at once; the troops are freed on the controller shortly after.
    void EndGameRemove(std::function<void()> callback);
    void EndGame();
    int GetAddFoodNum() const { return addFoodNum; }
    void PreloadSoldier(int soldierId, float delay);
    void DelayedAction(float delay, std::function<void()> action);

private:
    void EndWon();

    CogmarchGameStage _gameStage = CogmarchGameStage::Preparation;
    std::function<void()> _endGameCallback;
};

}  // namespace MiniGame::Cogmarch
