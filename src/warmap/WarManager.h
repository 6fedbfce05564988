// The campaign map of the level in play: builds the tile grid from the level file over several
// frames, places the objects and the marker, keeps the fog and the occupation in the record,
// says which object lies on a tile, and advances to the next level.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/BigNumber.h"
#include "core/MonoSingleton.h"
#include "engine/base/OrderedMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "warmap/MoveDir.h"
#include "warmap/WarConfig.h"

class WarData;
namespace engine {
class Sprite;
}  // namespace engine
class WarLevelFile;

enum class ObjectType {
    Null = 0,
    Food = 1,
    FoodTime = 2,
    FoodDouble = 3,
    DiamondMine = 4,
    IronMine = 5,
    Enemy = 6,
    Miracle = 7
};

class WarManager : public MonoSingleton<WarManager> {
public:
    static constexpr const char* kTypeName = "WarManager";
    static constexpr const char* kLevelPath = "Config/War/war";
    static constexpr const char* kAreaTemplate = "Prefabs/UI/UI_Area";

    // Set by the campaign exit; the map's next food refresh clears it instead of growing food.
    static inline bool exitFromBattle = false;
    static inline bool showArrow = false;  ///< arrows over the remaining non-enemy objects shown

    std::shared_ptr<::WarConfig> WarConfig;  ///< loaded when the manager is created
    int mapType = 0;
    bool CanSelect = true;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> areaTrans;  ///< [row - 1][column - 1]
    std::vector<engine::Ref<engine::GameObject>> outlineTrans;
    std::vector<engine::Ref<engine::GameObject>> enemyList, foodList, foodTimeList, foodDoubleList,
        diamondMineList, ironMineList, miracleList;
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> maskDict;  ///< tile key -> cloud
    engine::Ref<engine::GameObject> Player;  ///< the marker; null until a build places it
    bool finishInit = false;
    bool firstInit = false;
    std::string lastGifPath;
    int lastBatchSize = 0;  ///< tiles created by the last batch of a build
    bool Building() const { return building; }

    // The walk's path search: the steps, first step first; the candidates of one expansion; the
    // path being searched (the start tile first); the tiles abandoned for the rest of a search.
    std::deque<engine::Ref<engine::GameObject>> pathQueue;
    std::vector<engine::Ref<engine::GameObject>> reachList, arrivedList, tempList;
    int lastSearchExpansions = 0;  ///< expansions of the last SetPathQueue, dead ends included

    void Awake() override;
    const ::WarConfig& warConfig() const { return *WarConfig; }
    int MapType() const { return mapType; }

    void Init(bool forceInit);
    void InitData();
    void InitWar();
    void RefreshLocalizedText();

    // Counts read from the current level's file, parsed again on each call.
    int GetTotalRow() const;
    int GetTotalCloumn() const;
    int GetTotalEnemyCount() const;
    int GetTotalVillageCount() const;
    int GetTotalResCount() const;
    int GetTotalMiracleCount() const;

    // "Sprites/War/" + id; null with the warning "区域的背景不存在：…" when missing.
    static std::shared_ptr<engine::Sprite> GetAreaSprte(const std::string& id);
    // "Sprites/War/" + id; null with the warning "环境的背景不存在：…" when missing.
    static std::shared_ptr<engine::Sprite> GetEnvSprte(const std::string& id);
    engine::GameObject* GetArea(int row, int column) const;
    bool IsTerrain(engine::GameObject* area) const;
    int GetToalAreaCount() const;
    int GetTotalOccupyCount() const;
    static engine::Vector3 AreaPosition(const ::WarConfig& config, int row, int column);
    // The six tiles that touch (row, column); odd rows lean left of even ones.
    static std::vector<std::pair<int, int>> GetNeighbours(int row, int column);

    std::string GetPlayerCurArea() const;
    // Puts the marker on a tile, saves, and scrolls the map screen to it.
    void SetPlayerCurArea(int row, int column);
    void SetPlayerLayer();
    std::string GetPlayerGIFPath(bool isIdle) const;

    ObjectType GetObjectType(int row, int column) const;
    engine::GameObject* GetCurAreaFood(int row, int column) const {
        return AreaChild(row, column, "UI_Food(Clone)");
    }
    engine::GameObject* GetCurAreaFoodTime(int row, int column) const {
        return AreaChild(row, column, "UI_FoodTime(Clone)");
    }
    engine::GameObject* GetCurAreaFoodDouble(int row, int column) const {
        return AreaChild(row, column, "UI_FoodDouble(Clone)");
    }
    engine::GameObject* GetCurAreaDiamondMine(int row, int column) const {
        return AreaChild(row, column, "UI_DiamondMine(Clone)");
    }
    engine::GameObject* GetCurAreaIronMine(int row, int column) const {
        return AreaChild(row, column, "UI_IronMine(Clone)");
    }
    engine::GameObject* GetCurAreaMiracle(int row, int column) const {
        return AreaChild(row, column, "UI_WarMiracle(Clone)");
    }
    engine::GameObject* GetCurAreaEnemy(int row, int column) const {
        return AreaChild(row, column, "UI_Enemy(Clone)");
    }
    engine::GameObject* ShowObject(ObjectType kind, int row, int column, const std::string& foodTag = {},
                                   int coinCarrotIndex = 0);
    // The tapped tile is the one the marker stands on (a tap there is no walk).
    static bool IsSelectCurArea(const engine::Transform* selected, const engine::Transform* current) {
        return selected && selected == current;
    }
    bool UnlockMask(int row, int column) const;
    void UpdateEnemyPower();
    // The power an enemy value shows: "战力:{0}" with P x R at one decimal.
    static std::string EnemyPowerText(const std::string& enemyValue);
    struct EnemyValue {
        std::string group;
        int level = 1;
        std::string scene;
        BigNumber rate = BigNumber::One();
    };
    // Parses "group-level-scene-rate" keeping an exponent's minus sign; none when malformed.
    static std::optional<EnemyValue> ParseEnemyValue(const std::string& value);
    double GetAdditionRate(int mineType) const;

    void OccupyArea(int row, int column);
    bool IsAdjoinArea(int row, int column, float distance) const;
    void UpdateAroundAreaShow();
    void UpdateOutlineAreaShow();
    void UpdateSignImageShow();
    ObjectType GetCurAreaFoodType(engine::GameObject* obj) const;

    int GetRemainEnemyCount() const;
    int GetRemainVillageCount() const;
    int GetRemainResCount() const;
    int GetRemainMiracleCount() const;
    bool HaveEnemy() const { return GetRemainEnemyCount() > 0; }
    void ShowResArrow();
    void HideResArrow();
    bool IsPassLevel();
    void NextLevel();
    // 2 to the power of the food doublers of levels 1 to the level in play.
    BigNumber GetFoodDoubleNumber() const;
    void MapFollowMovement() {}

    // The carrots and the farm are unlocked.
    static bool getUnlockFoodFarm();

    // ---- walking, arrivals and battles

    // Walks the marker towards the target tile, one step per move_time on scaled time, handling
    // each tile it steps on and then the tile it stands on. Runs on the tapped tile's object,
    // so a rebuild that destroys the tiles ends it.
    engine::Routine MoveToSelectArea(engine::Ref<engine::GameObject> target);
    // Greedy nearest-neighbour path from the marker's recorded tile towards the target; a dead
    // end bans the stuck tile and starts again, 301 expansions at most in all.
    void SetPathQueue(engine::GameObject* target);
    // Adds the tile at these 0-based indexes to reachList when it may be entered.
    void AddToReachList(int rowIndex, int columnIndex);
    // Ends a walk: the marker's layer, the map unlocked, the path emptied.
    void FinishMove();
    MoveDir GetMoveDir_UnCommon(const std::string& curKey, const std::string& targetKey) const;
    static MoveDir GetMoveDir_Common(const std::string& curKey, const std::string& targetKey);
    // The openers: each reads the tile's value from the record now and fills its pop-up once open.
    void GetFood(int row, int column);
    void GetFoodTime(int row, int column);
    void GetFoodDouble(int row, int column);
    void GetDiamondMine(int row, int column);
    void GetIronMine(int row, int column);
    void GetMiracle(int row, int column);
    // The battle hand-off of an enemy tile: the tile kept as the battle's area and saved, then
    // the campaign battle entered with the sea average on a sea map.
    void BeginBattle(const std::string& key);

    // ---- carrots

    // Places the level's carrots: at its first build from the file with their states, at a later
    // build from the record with the offline catch-up (skipped once after a campaign battle).
    void GenerateFood(bool isFirstShowWar);
    void GenerateFoodFromConfig(WarData& record);
    void SortFoodList(WarData& record);
    void InitializeFoodState(WarData& record);
    void UpdateFoodState(WarData& record);
    // Marks the map carrots' widgets: which are ripe and which one counts down.
    void SetFoodShow();
    // Seconds a coin carrot needs: the table's less the whole minutes of effect 15.
    static int GetTotalGrowupTime();
    // Seconds left of a growth of `duration` begun at the stamp, clamped to 0..duration.
    static double GetFoodGrowupRestTime(float duration, const std::string& beginTime);
    // Unix seconds at which the growing carrot ripens; 0 when none grows.
    static int64_t GetNextGrowupTimeS();
    // Moves foodIndex on to the next unripe carrot.
    void GetNextFoodIndex();
    // Makes the carrot on that tile the growing one.
    static void GetNextFoodIndex(const std::string& key);
    static int GetFoodAwardTime();
    static int GetFoodAwardTime_Prob();
    // The first three entries of the state table are ripe (true when empty).
    static bool FoodAllGrowup();
    static std::string GetFoodTransStr(int row, int column) {
        return std::to_string(row) + "-" + std::to_string(column);
    }
    static std::optional<std::pair<int, int>> GetFoodTransPos(const std::string& key);
    // The map carrots show only once the guide has unlocked them.
    void Update() override;

private:
    // The walk's handler of a step the marker reached, and of the tile it stands on at the end.
    void OnStepArrived(int row, int column);
    void OnArrival();
    engine::Routine GenerateMap(std::string text);
    void GenerateArea(int row, int column, const std::string& id, int totalRow, int totalColumn);
    void CompleteBuild(const std::string& text, const WarLevelFile& file);
    void GenerateEnemy(bool firstBuild, const WarLevelFile& file);
    void GenerateFoodTime(bool firstBuild, const WarLevelFile& file) {
        GenerateSimple(ObjectType::FoodTime, firstBuild, file);
    }
    void GenerateFoodDouble(bool firstBuild, const WarLevelFile& file) {
        GenerateSimple(ObjectType::FoodDouble, firstBuild, file);
    }
    void GenerateDiamondMine(bool firstBuild, const WarLevelFile& file) {
        GenerateSimple(ObjectType::DiamondMine, firstBuild, file);
    }
    void GenerateIronMine(bool firstBuild, const WarLevelFile& file) {
        GenerateSimple(ObjectType::IronMine, firstBuild, file);
    }
    void GenerateMiracle(bool firstBuild, const WarLevelFile& file) {
        GenerateSimple(ObjectType::Miracle, firstBuild, file);
    }
    // The five generators above differ only in the tag they read and the store they fill.
    void GenerateSimple(ObjectType kind, bool firstBuild, const WarLevelFile& file);
    void GeneratePlayer();
    engine::Transform* MapContent();
    engine::GameObject* AreaChild(int row, int column, const std::string& name) const;
    void SetMiracleName(engine::GameObject* obj, int miracleId) const;
    std::shared_ptr<WarData> Record() const;
    static int LiveCount(const std::vector<engine::Ref<engine::GameObject>>& list);

    bool building = false;
    engine::Ref<engine::GameObject> contentHolder;  ///< the content used while no map screen is held
};
