// The Cogmarch player record. It lives in memory only, for the life of the process: every save
// writes the log line "存储数据" and nothing reaches the preference store. Its gold and diamonds
// are its own counters, apart from the game's currencies.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "minigames/cogmarch/DataMgr.h"

namespace MiniGame::Cogmarch {

struct RoleLevel {
    int type = 0;  ///< attribute kind
    int lv = 0;
};

struct RoleInfo {
    int id = 0;           ///< 1 to 3
    bool isLock = false;  ///< true: the role is usable
    int stage = 0;
    int oldAge = 0;
    int curAge = 0;
    int nextAge = 0;
    std::optional<std::vector<RoleLevel>> level;
};

struct TaskInfo {
    int id = 0;  ///< row of the task table
    CogmarchTaskType type = CogmarchTaskType::Task13;
    int num = 0;
    int max = 0;
    int stage = 0;  ///< 0 running, 1 done, 2 reward taken
};

struct MainLineInfo {
    int id = 0;
    int64_t startTime = 0;  ///< milliseconds since 1970 UTC
    int64_t endTime = 0;    ///< 0: not finished
};

struct ThirdUserInfo {};

struct UseInfoKey {
    static constexpr const char* LockTime = "LockTime";
};

class GameUserData {
public:
    static constexpr const char* DataKey = "GameUserData";

    struct UserData {
        int goldNum = -1;  ///< −1: not yet given
        int diamondNum = -1;
        int bluePotionNum = 0;
        int redPotionNum = 0;
        std::vector<RoleInfo> roleInfo;
        int level = 1;  ///< the level row of the next run
        int levelMax = 10;
        int ageNum = 1;
        int timeLineNum = 1;
        int levelFood = 1;
        int levelBase = 1;
        int levelCoin = 1;
        int levelDiamond = 1;
        int dungeonNum = 0;
        std::optional<std::map<std::string, int>> listTime;
        bool dungeonLock = false;
        bool cardLock = false;
        bool soldierLock = false;
        bool luckyLock = false;
        bool medicineLock = false;
        bool signLock = false;
        bool hangupLock = false;
        int luckyNum = 0;
        int64_t addSpeedStartTime = 0;  ///< whole seconds of the engine clock; below 1: none
        int64_t offLineTime = -1;
        std::optional<TaskInfo> taskInfo;
        std::optional<MainLineInfo> mainLineInfo;
        std::optional<std::string> playerName;
        std::optional<ThirdUserInfo> thirdUserInfo;

        int GetAgeNum() const { return ageNum; }
        int GetLevel() const { return level; }
        int GetLevelMax() const { return levelMax; }
        int GetCoinLevel() const { return levelCoin; }
        // The age counted across time lines.
        int GetRealAgeNum() const { return ageNum + 10 * (timeLineNum - 1); }
        int GetTimeLineNum(bool useCycle) const;
        void SetBaseLevel(int v) { levelBase = v; }
        void SetDiamondLevel(int v) { levelDiamond = v; }
        void SetFoodLevel(int v) { levelFood = v; }
        void SetCoinLevel(int v) { levelCoin = v; }

        void UpAge();
        void PassLevel(int amount);
        // The diamonds of the copy-level row of the new count (0, with an error line, without it).
        int PassDungeon();
        int AddLevel(int t);
        int SubLevel(int t);
        void AddDiamondNum(int amount, bool showEffect);
        void AddGoldNum(float /*multiplier*/) {}  ///< gold won in a run is not kept
        bool SubGoldNum(int amount);
        int& GetTimeByKey(const std::string& key);
        RoleInfo* GetRoleInfo(int soldierTypeId);
        void AddTask(CogmarchTaskType taskType, int amount);
        void GetTaskReward();
        std::optional<MainLineInfo> UpgradeMainLineInfo();
        MainLineInfo SetMainLineInfo(int missionId, int64_t end = 0);
        void UnlockDungeon() { dungeonLock = true; }
        void UnlcokCardLock() { cardLock = true; }
        void UnlockSoldier() { soldierLock = true; }
        void UnlockLuckyLock() { luckyLock = true; }
        void UnlockMedicineLock() { medicineLock = true; }
        void UnlockSign() { signLock = true; }
        void SaveAddSpeedStartTime(double time);
        int GetAddSpeedStartTime() const { return static_cast<int>(addSpeedStartTime); }
        int baseToLine() const;
        void GetData() const;
        void CleanData() {}
        void SaveData() const;
    };

    // A role number folded to a role id: n mod 3, with 0 read as 3.
    static int FoldRoleId(int n);
    // A time line folded to 1–5: n mod 5, with 0 read as 5.
    static int CycleTimeLine(int n);

    void CreateData() { _data = UserData{}; }
    void InitData(bool isNew);
    void InitAge();
    void CleanData();
    void SaveData() const;
    UserData& Data() { return _data; }
    bool IsNewUser() const { return _isNewUser; }

    int GoldNum() const { return _data.goldNum; }
    int DiamondNum() const { return _data.diamondNum; }
    int Level() const { return _data.level; }
    int LevelMax() const { return _data.levelMax; }
    int AgeNum() const { return _data.ageNum; }
    int FoodLevel() const { return _data.levelFood; }
    int DungeonNum() const { return _data.dungeonNum; }
    std::vector<RoleInfo>& RoleInfoList() { return _data.roleInfo; }

    void AddGoldNum(int amount, bool showEffect);
    bool SubGoldNum(int amount);
    void AddDiamondNum(int amount, bool showEffect);
    bool SubDiamondNum(int amount);
    void LockRoleInfo(int roleId);
    void EvolveRoleInfo(int roleId);
    void UpRoleStage(int roleId);
    void UpRoleLevel(int roleId, int attrType, bool upgrade);
    void SetGMLevel(int level);
    void PassLevel(int amount);
    int AddLevel(int t);
    int SubLevel(int t);
    int PassDungeon();
    int GetRealAgeNum() const { return _data.GetRealAgeNum(); }
    void UpAge();
    void CheckSystemUnlock(int systemId, bool& flag) const;
    int TimeLineNum(bool cycle) const { return _data.GetTimeLineNum(cycle); }
    bool SetTimeLineNum(int num);
    int BaseToLine(int baseId) const { return baseId + 10 * (_data.timeLineNum - 1); }
    void SubAge();
    void UpTimeLine();
    void AddFoodLevel();
    void SetFoodLevel(int level);
    std::optional<TaskInfo> GetTask();
    void GetTaskReward() { _data.GetTaskReward(); }
    void AddTask(CogmarchTaskType taskType, int amount) { _data.AddTask(taskType, amount); }
    std::optional<MainLineInfo> UpgradeMainLineInfo() { return _data.UpgradeMainLineInfo(); }
    MainLineInfo SetMainLineInfo(int missionId, int64_t end = 0) {
        return _data.SetMainLineInfo(missionId, end);
    }
    int& GetTimeByKey(const std::string& key) { return _data.GetTimeByKey(key); }
    RoleInfo* GetRoleInfo(int soldierTypeId) { return _data.GetRoleInfo(soldierTypeId); }
    int AddTimeByKey(const std::string& key);

private:
    // Makes task row 1 the running task, when the table has it.
    void StartFirstTask();
    // Every role back to its first stage; only role 1 usable.
    void ResetRolesToFirst();

    UserData _data;
    bool _isNewUser = false;
    bool _encrypt = false;
};

}  // namespace MiniGame::Cogmarch
