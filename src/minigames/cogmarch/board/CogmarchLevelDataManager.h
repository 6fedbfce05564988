// The running numbers of one Cogmarch run: the level's row, the meat that pays for gears, the
// gear experience that opens shop rounds, the sequence of shop offers, the waves and their
// hardness, the play state the gears read and a timed rotation speed multiplier.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "minigames/cogmarch/CogmarchTables.h"
#include "minigames/cogmarch/DataMgr.h"

namespace MiniGame::Cogmarch {

// The run's play state as the gears read it.
enum class GearState { Playing = 0, Pause = 1 };

// A gear the level places on the board: x the gear id, y the cell index.
struct GearPosition {
    int x = 0;
    int y = 0;
    int type = 0;
};

class CogmarchLevelDataManager : public Singleton<CogmarchLevelDataManager> {
public:
    static constexpr int kUnfillableExp = 16777215;  ///< the need of a last level without one

    std::shared_ptr<const LevelCfg> data;        ///< a CopyLevelConfig for copy levels
    std::shared_ptr<ExpLevelConfig> gearExpCfg;  ///< the run's own copy of the row
    float gearExp = 0;
    int muscle = 0;  ///< the run's meat
    float angleSpeedMul = 1;
    float angleSpeedMulTime = 0;
    int shopIndex = 0;
    int autoAddExpValue = 0;
    float autoExpTime = 0;
    int videoMuscleNum = 0;
    int waveNum = 0;
    int maxWaveNum = 0;
    float waveHardStep = 0;
    float waveHardStart = 0;

    // The start of a run; the meat left over is kept (the board's end clears it).
    void Init();
    void LoadData(int levelId);
    void SetData(const CopyLevelConfig& config);

    void SetMaxWaveNum(int maxWave);
    int GetCurrentWave() const { return waveNum; }
    void AddWave() { ++waveNum; }
    float GetHardness(int wave) const;
    float GetHard(int /*waveID*/) const { return 1; }

    void AddGearMuscle(int amount, bool triggerEvent);
    // The meat now, or −1 (and no change) when there is less than amount.
    int SubGearMuscle(int amount);
    int GetGearMuscle() const { return muscle; }
    int GetBuyMuscleValue() const;
    void AddVideoMuscleNum() { ++videoMuscleNum; }
    int GetVideoMuscleNum() const { return videoMuscleNum; }
    void SetState(GearState state) { _state = state; }
    GearState GetState() const { return _state; }

    void AddGearExp(float amount);
    float GetExpRate() const;
    bool IsCanUpgrade() const { return GetExpRate() >= 1; }
    void UpgradeExp();
    int GetExpLevel() const { return gearExpCfg ? gearExpCfg->Level : 0; }
    float GetCurExp() const { return gearExp; }
    // The automatic experience once a whole second has gathered, else 0.
    int UpdateAutoExpTime(float deltaTime);

    void SetAngleSpeedMul(float duration, float multiplier);
    float GetAngleSpeedMul() const { return angleSpeedMulTime > 0 ? angleSpeedMul : 1; }
    void UpdateDeltaTime(float deltaTime);

    std::vector<int> GetShopRandomGears();
    std::vector<int> GetTestConfigId() const;
    std::vector<std::vector<int>> GetPayGears() const;
    std::vector<GearPosition> GetGears() const;
    std::string GetLevelName() const;
    int GetCoinUp() const { return data ? data->CoinUp : 1; }
    void EndClear() { muscle = 0; }

private:
    void SetExpRow(int level);

    GearState _state = GearState::Playing;
};

}  // namespace MiniGame::Cogmarch
