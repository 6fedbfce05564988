// The Cogmarch player: a scene object created on first use that survives scene changes. It holds
// the in-memory player record, the battle's speed-up factor, the timed buffs, the card record
// and the lookups the run asks (role ids, file-name prefixes, bonus hooks).
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/CogmarchGameData.h"
#include "minigames/cogmarch/GameCardData.h"
#include "minigames/cogmarch/player/GameUserData.h"
#include "minigames/cogmarch/player/PlayerRecords.h"

namespace MiniGame::Cogmarch {

class PlayerMgr : public engine::MonoBehaviour {
public:
    using DrugType = CogmarchGameData::AttributeDrugType;

    static constexpr float kSpeedUpFactor = 1.5f;
    static constexpr float kDefaultSpeedUpSeconds = 300;

    // The live instance; without one, a new object "PlayerMgr" carrying it, kept across scenes.
    static PlayerMgr* Instance();
    static void ResetForTests() { _instance.reset(); }

    // A second instance destroys itself; the first becomes the instance.
    void Start() override;

    GameUserData::UserData& UserData() { return _userData; }
    GameUserData::UserData& GetUserData() { return _userData; }
    MiniGame::Cogmarch::GearGuideData& GearGuideData() { return _gearGuideData; }
    MiniGame::Cogmarch::TrackData& TrackData() { return _trackData; }
    GameCardData& CardData() { return *_cardData; }
    MiniGame::Cogmarch::ShareData& ShareData() { return _shareData; }
    MiniGame::Cogmarch::MedicineData& MedicineData() { return _medicineData; }
    ExchangeCodeData& ExchangeData() { return _exchangeData; }
    MiniGame::Cogmarch::GMData& GMData() { return _gmData; }
    std::any& ServerData() { return _serverData; }
    std::optional<int>& AddTime() { return _addTimeProperty; }
    GameCardData* GetCardData() { return nullptr; }  ///< the fuller model's accessor; use CardData
    MiniGame::Cogmarch::TrackData GetTrackData() const { return {}; }
    int AbType() const { return 0; }
    int DynamicAbType() const { return 0; }

    float AddSpeed() const { return _addSpeed; }
    // Every set tells the troops ("ChangeSpeed").
    void AddSpeed(float value);
    float AddTimeLeft() const { return _addTime; }

    // The soldier table id of kind roleId in an age; age 0 reads the current age.
    int GetRealRoleId(int roleId, int age = 0) const;
    std::string GetTileFileName() const;
    std::string GetIconFileName() const;
    std::string GetHeadIconFileName() const;

    // Bonus hooks of the run; nothing grants a bonus yet.
    float GetAddHp() const { return 0; }
    float GetAddAttack() const { return 0; }
    float GetCtiDamages() const { return 0; }
    float GetCtiRates() const;
    float GetCardGoldResultAddtion() const { return 0; }
    float GetCardGoldResultAddition() const;
    float GetAddBaseHp() const { return 0; }
    float GetAddSpeedFood() const { return 0; }
    float GetAddGold() const { return 0; }
    float GetMedicineBuffValue(int /*type*/) const { return 1; }
    bool GetVideoRed() const { return false; }
    bool IsDailyTask() const { return false; }

    // The speed-up: a start stamp in engine seconds, then the pay point's duration at 1.5.
    void SetSpeedTime(double time);
    void UpdateSpeedTime(float deltaTime);
    void CalculateAddSpeedTime();

    void AddBuff(DrugType type, float duration);
    int GetBuff(DrugType type) const;  ///< whole seconds left on the first buff of the type
    void UpTime(float deltaTime);
    float GetBuffValue(DrugType type) const;
    const std::vector<BuffData>& Buffs() const { return _buffList; }

    AutoInfo autoInfo;
    bool OnAutoAddTroop(float deltaTime, bool force);

    void AddEquipSkill(int skillId);
    void AddRewards(const std::string& rewardStr, int count) const;
    void AddComReward(const std::string& /*rewardStr*/, int /*count*/) const {}
    bool SubGoodsNum(int goodsType, int amount);
    void AddTask(CogmarchTaskType type, int amount) { _userData.AddTask(type, amount); }
    void GetTaskReward() { _userData.GetTaskReward(); }
    std::optional<TaskConfig> GetTaskCfgById(int id) const { return DataMgr::Instance()->GetTaskCfgById(id); }
    void InitUnlocks();
    void CleanData();
    // The full load of every record; nothing calls it yet.
    void Preload();
    void InitData() {}

    ENGINE_COMPONENT(PlayerMgr, engine::MonoBehaviour)

private:
    static inline engine::Ref<PlayerMgr> _instance;

    GameUserData::UserData _userData;
    GuideData _guideData;
    MiniGame::Cogmarch::TrackData _trackData;
    std::shared_ptr<GameCardData> _cardData = std::make_shared<GameCardData>();
    MiniGame::Cogmarch::ShareData _shareData;
    MiniGame::Cogmarch::MedicineData _medicineData;
    MiniGame::Cogmarch::GearGuideData _gearGuideData;
    ExchangeCodeData _exchangeData;
    MiniGame::Cogmarch::GMData _gmData;
    bool _isLoaded = false;
    int _gmLevel = -1;
    int _gmBase = -1;
    std::vector<CogmarchGameData::TroopWave> _gmTroopList;
    float _addTime = 0;
    float _addSpeed = 1;
    std::vector<BuffData> _buffList;
    std::any _serverData;
    std::optional<int> _addTimeProperty;
};

}  // namespace MiniGame::Cogmarch
