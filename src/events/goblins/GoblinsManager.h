// The runner of one Goblins level: loads the event's tables, enters and leaves the event scene,
// builds the level from its file and restores it from the save record, tracks the steps, holds
// the level's money and the army price, saves in modes (non-forced writes throttled to one per
// 5 s of real time), checks offline income and stamps the online time every 30 s. Its real-time
// stamps read the engine's unscaled clock in double.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/MonoSingleton.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "events/goblins/CellDirection.h"
#include "events/goblins/GoblinRewardType.h"
#include "events/goblins/GoblinsLevelJson.h"

class BuildingDetail;
class BuildingHp;
class BuildingTotal;
class EnvGenerator;
class GEnemyArmy;
struct GLevelSave;
class GoblinsArmy;
class GoblinsBuilding;
class GoblinsBuyCfg;
class GoblinsCard;
class GoblinsCell;
class GoblinsConfig;
class GoblinsSaveData;
class GoblinsSceneSet;
class GSelfArmy;
class UI_Goblins_Game;

namespace engine {
class Camera;
}

enum class Op_SaveMode { SyncLevel = 0, SyncBenefit = 1, SyncOffline = 2, SyncOutscene = 3, Other = 4 };
enum class Op_Mode { Selecting = 0, MovingGObject = 1, MovingCamera = 2 };
enum class Op_AlignMode;

namespace engine {
class PointerEventData;
}

class GoblinsManager : public MonoSingleton<GoblinsManager> {
public:
    static constexpr const char* kTypeName = "GoblinsManager";
    static constexpr const char* kSceneName = "Goblins";
    static constexpr const char* kMainScene = "Main";
    static constexpr const char* kHudName = "Goblins/UI_Goblins_Game";
    static constexpr const char* kSettingsRow = "Default";
    static constexpr const char* kActivityId = "4";
    static constexpr const char* kScoreIcon = "Prefabs/Item/goblins_score";
    static constexpr double kStartBenifits = 100;
    static constexpr double kSaveCooldown = 5;        ///< real seconds between throttled writes
    static constexpr double kOfflineMinSeconds = 60;  ///< away at least this long shows the panel
    static constexpr double kStampPeriod = 30;        ///< real seconds between online stamps
    static constexpr int kDecorationsPerFrame = 10;
    static constexpr int kMaxScoreIcons = 10;
    static constexpr const char* kCellLayer = "GoblinsCell";
    static constexpr float kPickDistance = 1000;
    static constexpr float kLiftHeight = 10;         ///< a dragged army floats this far above the pointer
    static constexpr float kCameraDragRate = -0.1f;  ///< depth per pointer pixel at the reference height
    static constexpr float kReferenceScreenHeight = 1334;
    static constexpr const char* kMergeEffect = "Goblins/Effects/FX_LevelUp_01";
    static constexpr float kMergeEffectSeconds = 1;

    std::shared_ptr<GoblinsConfig> config;
    std::shared_ptr<GoblinsBuyCfg> buyCfg;
    std::shared_ptr<GSelfArmy> selfArmyCfg;
    std::shared_ptr<GEnemyArmy> enemyArmyCfg;
    std::shared_ptr<BuildingTotal> bd_total;
    std::shared_ptr<BuildingHp> bd_hp;
    std::map<int, std::shared_ptr<BuildingDetail>> bd_details;  ///< by building id, loaded on demand
    std::shared_ptr<GoblinsCard> goblinsCardCfg;
    engine::Ref<GoblinsSceneSet> _goblinsScene;
    engine::Ref<UI_Goblins_Game> game_ui;
    float camera_ZDistance = 0;
    engine::Ref<GoblinsCell> emptySelect;
    engine::Ref<GoblinsCell> movingSelect;
    std::string curLevelName;
    std::vector<engine::Ref<GoblinsArmy>> enemyArmys;
    std::vector<engine::Ref<GoblinsBuilding>> buildings;
    BigNumber totalBenifits{kStartBenifits};
    int curBuyCount = 0;
    int curArmyCount = 0;
    int _last_update_buycount = -1;
    BigNumber _curButCost;
    int curStepIdx = 0;
    int curStepTargetArmyCounter = 0;
    int curStepTargetBuildingCounter = 0;
    bool gamePause = false;  ///< stops the armies' digging
    bool _frameSave = false;
    double _save_cd_timer = 0;  ///< unscaled real time of the last throttled write request
    bool loadedLevel = false;
    bool checkOffBft = false;
    double _offline_timer = 0;  ///< unscaled real time of the last online stamp
    Op_Mode op_Mode = Op_Mode::Selecting;
    engine::Ref<GoblinsCell> _lastPassTargetCell;  ///< the last target the dragged army passed over
    engine::Vector3 before_camera_move;
    float changeAreaRate = 10;  ///< rows past a step boundary the boundary checks look at
    float upStepRate = 0.3f;    ///< share of that band, from the boundary, that aligns at the top

    // The record the game root holds now (a new event period replaces it); null without a root.
    static GoblinsSaveData* saveData();
    GoblinsSceneSet* goblinsScene();
    EnvGenerator* env();
    engine::Camera* main_camera();

    // ---- lifecycle
    void EnterGLevel(const std::string& levelName, int rank);
    void ExitGLevel();
    // False (logged) when the level could not be built; loadedLevel then stays as it was.
    bool LoadLevel(const std::string& lvName);
    bool CreateLevel(const std::string& lvName, const std::vector<int>& skipArmy, const std::string& cEndPos);
    void FormatLvSave(GLevelSave& save);
    bool LoadLvSave(GLevelSave& save);
    void PauseG() { gamePause = true; }
    void ResumeG() { gamePause = false; }
    void CheckOffline() {
        if (loadedLevel) checkOffBft = true;
    }

    // ---- steps
    bool setCurStepIdx(int idx);
    void ChangeStep(int step_idx);
    bool isArmyInCurStep(const GoblinsArmy* army) const;
    bool isBuildingInCurStep(const GoblinsBuilding* building) const;
    bool isCellInCurStep(const GoblinsCell* cell) const;
    int curStepTargetCounter() const { return curStepTargetArmyCounter + curStepTargetBuildingCounter; }
    void onBuildingOccupied(GoblinsBuilding* building);
    GoblinsCell* FindEmptyCell(int start_row);

    // ---- saving
    void SaveData(Op_SaveMode mode, bool forced);
    void SaveAllData(bool forced);
    GLevelSave& SafelyGetLvData();
    void SyncLevel();
    void SyncBenifit();
    void SyncOnlineTime();
    void UpdateSave();
    void UpdateOffline();
    void ClearLvData();
    void ClearTotalBenefits() { totalBenifits = BigNumber(kStartBenifits); }
    // Seconds from the entry's online stamp to now, never negative.
    double OfflineSeconds(const GLevelSave& save) const;

    // ---- money and price
    void GianBenifits(const BigNumber& bft, bool checkBuilding);
    BigNumber allBuildingsProduct() const;
    void GainBuildingBenifits(GoblinsBuilding* building);
    void BuildingLvUp(GoblinsBuilding* building, int lvUp);
    void RefreshBuildingsGainHeap();
    BuildingDetail* GetBuildingDetail(int build_id);
    std::string GetBuildingName(int buildingId);
    std::vector<int> GetOccupiedBuildingTindelIds() const;
    void OccupyBuilding(GoblinsBuilding* building);
    int maxArmyLevel();
    BigNumber curBuyCost();
    int curBuyLevel();
    float curBuyLvUpProgoress();
    bool CanBuyArmy() { return totalBenifits >= curBuyCost(); }

    // ---- rewards
    // None (logged) for an empty or broken list.
    static std::optional<std::vector<GoblinRandomReward>> ConvertToRewardList(
        const std::string& rewardString);
    static std::optional<GoblinRandomReward> GetRewardRandom(const std::string& rewardString);
    void ChangeArmyAddition(int addition);

    // ---- armies and buildings on the field
    // Null on failure, with the reason in error (logged when error is null).
    GoblinsArmy* CreateArmy(const std::string& path, GoblinsCell* cell, std::string* error = nullptr);
    GoblinsBuilding* CreateBuilding(const std::string& path, GoblinsCell* cell);
    bool CanPlaceBuilding(const GoblinsCell* cell) const;
    void Self_Army_Find_Target(GoblinsCell* cell);
    GoblinsCell* Find_Target_Army(GoblinsCell* cell, CellDirection& direction);
    void SetArmyTarget(GoblinsCell* cell, GoblinsCell* tar, CellDirection dir);
    void ResetArmyTarget(GoblinsCell* cell);
    void CheckAllEnemyVisable();
    void onArmyDead(GoblinsArmy* army);

    // ---- player input
    // The cell under the screen point; null on a miss.
    GoblinsCell* PickCell(engine::Vector3 screenPoint, engine::Vector3* hitPoint = nullptr);
    void onPointerDown(engine::Vector3 screenPoint);
    void onBeginDrag(engine::Vector3 screenPoint);
    void onDrag(engine::PointerEventData& eventData);
    void onEndDrag(engine::Vector3 screenPoint);
    void Handle_Op_gObj_Select(GoblinsCell* cell);
    void Handle_Op_gObj_Move(engine::Vector3 point);
    void Handle_Op_Camera_Move(float dy);
    void Handle_Op_Drag_End();
    bool Handle_MergeArmy(GoblinsCell* from, GoblinsCell* to);
    void BuyArmy();
    void BuyArmyCheat();
    GoblinsCell* FindEmptyCellR(int stepIdx);
    int Check_CameraUp_EndAt(engine::Vector3 position, Op_AlignMode& align);
    int Check_CameraDown_EndAt(engine::Vector3 position);
    bool camera_move_toward();

    void OnApplicationPauseEvent(bool paused);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void onGetInstance() override;

private:
    engine::Routine LoadSceneSets(std::vector<SceneSetInfo> sets);
    void SetUp(const GoblinsLevelJson& level, const std::string& cEndPos,
               const std::vector<std::string>& models);
    bool isRowInCurStep(int row) const;
    void RecountTargets();
    int XYOf(const GoblinsCell* cell) const;
    void AimAt(GoblinsCell* cell, GoblinsCell* target);
    void AimOrSearch(GoblinsCell* cell, GoblinsCell* target);
    void BindDrag();
    // The depth of a row, from its first cell; none without one.
    std::optional<float> RowDepth(int row);

    bool subscribed_ = false;
};
