/*
 * Holds the player's progress and applies the rules for changing it: currency, levels, ages,
 * roles, tasks and missions. The nested UserData record changes its own fields, while GameUserData
 * owns one record in _data and either forwards to it or edits it directly, sending events so that
 * views can refresh. InitData has to run before the rest, because it fills in missing parts and
 * limits values to the tables, which must be loaded by then. Tasks move through stages 0
 * (running), 1 (reached) and 2 (reward taken), and then the next task replaces them.
 */
#include "minigames/cogmarch/player/GameUserData.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/CogmarchTables.h"

namespace MiniGame::Cogmarch {

namespace {

constexpr const char* kSaveLog = "存储数据";

void GameUserDataSaveLog() {
    Fennick::LogMgr::LogNormal(kSaveLog);
}

int GameUserDataLevelMax() {
    return DataMgr::Instance()->GetLevelMax();
}

}  // namespace

// Maps any positive soldier type onto the three role slots: 7 gives 1, 5 gives 2 and 6 gives 3.
int GameUserData::FoldRoleId(int n) {
    const int id = n % 3;
    return id == 0 ? 3 : id;
}

// Wraps a growing timeline number into 1 to TimeLineCycle, so an exact multiple gives the last
// timeline rather than 0.
int GameUserData::CycleTimeLine(int n) {
    const int line = n % CogmarchParameter::TimeLineCycle;
    return line == 0 ? CogmarchParameter::TimeLineCycle : line;
}

// ---- the record ----

int GameUserData::UserData::GetTimeLineNum(bool useCycle) const {
    return useCycle ? CycleTimeLine(timeLineNum) : timeLineNum;
}

void GameUserData::UserData::UpAge() {
    levelFood = levelBase = levelCoin = levelDiamond = 1;
    const int left = ageNum;
    ++ageNum;
    for (RoleInfo& role : roleInfo) {
        if (role.id == 1) {
            role.stage = 1;
            role.oldAge = 0;
            role.isLock = true;
        } else {
            // Remembers the age a role was held in, and must read isLock before the next line
            // clears it. Going from age 3 to 4, role 2 gets oldAge 3 if its flag was set,
            // otherwise 0. EvolveRoleInfo later sets the flag again and clears oldAge.
            role.oldAge = role.isLock ? left : 0;
            role.isLock = false;
        }
    }
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::RefreshGold, 0, false);
    SaveData();
}

void GameUserData::UserData::PassLevel(int amount) {
    level += amount;
    // levelMax takes the sum before level is capped: with 50 levels in the table, passing level 50
    // leaves level at 50 and levelMax at 51. An amount of 0 only brings the two fields in line.
    levelMax = std::max(levelMax, level);
    level = std::min(level, GameUserDataLevelMax());
    Fennick::LogMgr::LogNormal("PassLevel 过关");
}

int GameUserData::UserData::PassDungeon() {
    ++dungeonNum;
    SaveData();
    // Looks up the row of the new number, so going from 4 to 5 returns row 5's luck. The dungeon
    // stays counted even when the row is missing and 0 is returned.
    auto row = DataMgr::Instance()->GetCopyLevelCfgId(dungeonNum);
    if (!row) {
        Fennick::LogMgr::LogError("PassDungeon: no copy level " + std::to_string(dungeonNum));
        return 0;
    }
    return row->luck;
}

int GameUserData::UserData::AddLevel(int t) {
    const int max = GameUserDataLevelMax();
    // Moves only from a level below both levelMax and the table's last level. With both at 10,
    // level 9 plus 3 gives 10.
    if (level >= levelMax || level >= max) return level;
    level = std::min(level + t, max);
    SaveData();
    return level;
}

int GameUserData::UserData::SubLevel(int t) {
    if (level < 2) return level;
    level -= t;
    // The floor is 1: level 3 minus 5 ends at 1.
    if (level < 2) level = 1;
    SaveData();
    return level;
}

void GameUserData::UserData::AddDiamondNum(int amount, bool showEffect) {
    diamondNum += amount;
    SaveData();
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::RefreshDiamond, amount, true,
                                                     showEffect);
}

bool GameUserData::UserData::SubGoldNum(int amount) {
    goldNum -= amount;
    SaveData();
    return true;
}

int& GameUserData::UserData::GetTimeByKey(const std::string& key) {
    if (!listTime) listTime.emplace();
    // Indexing inserts a missing key with 0, so even a read adds it. The result is a reference
    // into the record, which lets AddTimeByKey count up in place.
    return (*listTime)[key];
}

// Returns a pointer into the roleInfo vector, or null when the slot is missing. Do not keep it
// across InitAge or CleanData, which rebuild the vector.
RoleInfo* GameUserData::UserData::GetRoleInfo(int soldierTypeId) {
    const int id = FoldRoleId(soldierTypeId);
    auto it = std::find_if(roleInfo.begin(), roleInfo.end(), [&](const RoleInfo& r) { return r.id == id; });
    return it == roleInfo.end() ? nullptr : &*it;
}

// Counts progress only when the type matches the running task and its stage is 0. With num 4, max
// 5 and amount 3, the sum 7 is cut to 5 and the stage becomes 1. The event goes out even when
// nothing matched, as long as a task exists.
void GameUserData::UserData::AddTask(CogmarchTaskType taskType, int amount) {
    if (!taskInfo) {
        Fennick::LogMgr::LogError("AddTask: no running task");
        return;
    }
    if (taskInfo->type == taskType && taskInfo->stage == 0) {
        taskInfo->num += amount;
        if (taskInfo->num >= taskInfo->max) {
            taskInfo->stage = 1;
            taskInfo->num = taskInfo->max;
        }
        SaveData();
        if (taskType == CogmarchTaskType::Task07) UpgradeMainLineInfo();
    }
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::TaskFinish);
}

void GameUserData::UserData::GetTaskReward() {
    if (!taskInfo) {
        Fennick::LogMgr::LogError("GetTaskReward: no running task");
        return;
    }
    DataMgr* tables = DataMgr::Instance();
    if (taskInfo->stage == 1) {
        // The stage moves on before the payment, so a second call skips this block and cannot pay
        // again.
        taskInfo->stage = 2;
        if (auto row = tables->GetTaskCfgById(taskInfo->id)) AddDiamondNum(row->luck, true);
    }
    if (taskInfo->stage != 2) return;
    const int nextId = taskInfo->id + 1;
    auto next = tables->GetTaskCfgById(nextId);
    // After the last task the record stays at stage 2, and GetTask tries to move on each time it
    // is called.
    if (!next) return;
    taskInfo = TaskInfo{nextId, next->types, 0, next->param, 0};
    // These three types count totals, so a new task starts with what is already done: a real age
    // of 4 counts as 3 ages passed and may finish the task at once. The new task must be stored
    // before this, because AddTask compares types with it. AddTask also sends the event, which the
    // default case has to do itself.
    switch (next->types) {
        case CogmarchTaskType::Task06:
            AddTask(next->types, dungeonNum);
            break;
        case CogmarchTaskType::Task07:
            AddTask(next->types, GetRealAgeNum() - 1);
            break;
        case CogmarchTaskType::Task08:
            AddTask(next->types, GetTimeByKey(UseInfoKey::LockTime));
            break;
        default:
            SaveData();
            Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::TaskFinish);
            break;
    }
}

std::optional<MainLineInfo> GameUserData::UserData::UpgradeMainLineInfo() {
    if (!mainLineInfo) return std::nullopt;
    auto mission = DataMgr::Instance()->GetStoryMissionCfgById(mainLineInfo->id);
    // Repeated calls do no harm to the finish time, since SetMainLineInfo keeps the first one.
    if (mission && mission->typeNum <= GetRealAgeNum())
        SetMainLineInfo(mainLineInfo->id, TimeUtils::GetCurrentTimeMs());
    return mainLineInfo;
}

// A different mission starts a fresh record with end time 0 and ignores the end passed in. For the
// same mission a non-zero end is stored once and later ones are dropped.
MainLineInfo GameUserData::UserData::SetMainLineInfo(int missionId, int64_t end) {
    if (!mainLineInfo || mainLineInfo->id != missionId)
        mainLineInfo = MainLineInfo{missionId, TimeUtils::GetCurrentTimeMs(), 0};
    else if (end != 0 && mainLineInfo->endTime == 0)
        mainLineInfo->endTime = end;
    SaveData();
    return *mainLineInfo;
}

void GameUserData::UserData::SaveAddSpeedStartTime(double time) {
    addSpeedStartTime = static_cast<int64_t>(std::floor(time));
    Fennick::LogMgr::LogNormal("SaveAddSpeedStartTime 保存数据");
}

int GameUserData::UserData::baseToLine() const {
    Fennick::LogMgr::LogNormal("baseToLine");
    return 0;
}

void GameUserData::UserData::GetData() const {
    Fennick::LogMgr::LogNormal("获取UserData数据");
}

void GameUserData::UserData::SaveData() const {
    GameUserDataSaveLog();
}

// ---- the holder ----

void GameUserData::InitData(bool isNew) {
    if (isNew) {
        _isNewUser = true;
        InitAge();
    } else {
        // Stored role ids may be any soldier type, so they are folded into 1 to 3 to match what
        // GetRoleInfo searches for. Role 1 has isLock set whatever was stored.
        for (RoleInfo& role : _data.roleInfo) {
            role.id = FoldRoleId(role.id);
            if (role.id == 1) role.isLock = true;
        }
    }
    if (!_data.taskInfo) StartFirstTask();
    if (!_data.listTime) _data.listTime.emplace();
    if (_data.offLineTime == 0) _data.offLineTime = -1;
    _data.ageNum = std::min(_data.ageNum, CogmarchParameter::AgeNumMax);
    if (_data.timeLineNum == 0) _data.timeLineNum = 1;
    _data.level = std::min(_data.level, GameUserDataLevelMax());
    CogmarchDataManager* params = CogmarchDataManager::Instance();
    // Here -1 means never set, so a balance of 0 that the player reached by spending is kept.
    if (_data.goldNum == -1)
        _data.goldNum = params->GetParamCfgValue(static_cast<int>(GameParamType::DefaultCoin), 0);
    if (_data.diamondNum == -1)
        _data.diamondNum = params->GetParamCfgValue(static_cast<int>(GameParamType::DefaultDiamond), 0);
    SaveData();
}

void GameUserData::InitAge() {
    _data.roleInfo.clear();
    for (int id = 1; id <= 3; ++id) {
        RoleInfo role;
        role.id = id;
        role.isLock = id == 1;
        role.stage = id == 1 ? 1 : 0;
        _data.roleInfo.push_back(role);
    }
}

void GameUserData::CleanData() {
    _data = UserData{};
    InitAge();
    StartFirstTask();
    SaveData();
}

void GameUserData::SaveData() const {
    GameUserDataSaveLog();
}

void GameUserData::StartFirstTask() {
    // Without a row for task 1, taskInfo is left as it was, which is why its users test it first.
    if (auto row = DataMgr::Instance()->GetTaskCfgById(1))
        _data.taskInfo = TaskInfo{1, row->types, 0, row->param, 0};
}

// Unlike InitAge, this keeps the role entries and their bought attribute levels, and puts roles 2
// and 3 at stage 1 rather than 0.
void GameUserData::ResetRolesToFirst() {
    for (RoleInfo& role : _data.roleInfo) {
        role.stage = 1;
        role.oldAge = 0;
        role.isLock = role.id == 1;
    }
}

void GameUserData::AddGoldNum(int amount, bool showEffect) {
    _data.goldNum += amount;
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::RefreshGold, amount, true,
                                                     showEffect);
    SaveData();
}

bool GameUserData::SubGoldNum(int amount) {
    // A short balance refuses the whole purchase: nothing changes and no event is sent. On success
    // the event carries the positive amount, and its false marks it as spent.
    if (_data.goldNum < amount) return false;
    _data.goldNum -= amount;
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::RefreshGold, amount, false);
    SaveData();
    return true;
}

void GameUserData::AddDiamondNum(int amount, bool showEffect) {
    _data.diamondNum += amount;
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::RefreshDiamond, amount, true,
                                                     showEffect);
    SaveData();
}

bool GameUserData::SubDiamondNum(int amount) {
    if (_data.diamondNum < amount) return false;
    _data.diamondNum -= amount;
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::RefreshDiamond, amount, false);
    SaveData();
    return true;
}

// Differs from EvolveRoleInfo in leaving oldAge as it is.
void GameUserData::LockRoleInfo(int roleId) {
    if (RoleInfo* role = GetRoleInfo(roleId)) {
        role->isLock = true;
        role->stage = 1;
    }
    SaveData();
}

void GameUserData::EvolveRoleInfo(int roleId) {
    if (RoleInfo* role = GetRoleInfo(roleId)) {
        role->isLock = true;
        role->stage = 1;
        role->oldAge = 0;
    }
    SaveData();
}

void GameUserData::UpRoleStage(int roleId) {
    if (RoleInfo* role = GetRoleInfo(roleId)) ++role->stage;
    SaveData();
}

void GameUserData::UpRoleLevel(int roleId, int attrType, bool upgrade) {
    RoleInfo* role = GetRoleInfo(roleId);
    if (!role) return;
    if (!role->level) role->level.emplace();
    std::vector<RoleLevel>& levels = *role->level;
    auto first =
        std::find_if(levels.begin(), levels.end(), [&](const RoleLevel& l) { return l.type == attrType; });
    // The first purchase adds the attribute at level 1, whatever upgrade says.
    if (first == levels.end()) {
        levels.push_back(RoleLevel{attrType, 1});
    } else if (upgrade) {
        // An upgrade swaps the entry for its higher type, starting over at level 1: type 2 at
        // level 5 becomes type 2 + SoldierAttributeType at level 1.
        levels.erase(first);
        levels.push_back(RoleLevel{attrType + CogmarchParameter::SoldierAttributeType, 1});
    } else {
        for (RoleLevel& l : levels)
            if (l.type == attrType) ++l.lv;
    }
    SaveData();
}

void GameUserData::SetGMLevel(int level) {
    // std::clamp needs its lower bound not above the upper one, so the upper bound is raised to at
    // least 1 in case the table gives less.
    _data.level = std::clamp(level, 1, std::max(1, GameUserDataLevelMax()));
    SaveData();
    // Adding 0 raises levelMax to the chosen level; the events follow so that listeners read the
    // final values.
    PassLevel(0);
    auto* bus = Fennick::EventManager::Instance();
    bus->DispatchEvent(CogmarchEventName::UpLevelView);
    bus->DispatchEvent(CogmarchEventName::UpOtherView);
}

void GameUserData::PassLevel(int amount) {
    _data.PassLevel(amount);
    SaveData();
}

int GameUserData::AddLevel(int t) {
    const int level = _data.AddLevel(t);
    SaveData();
    return level;
}

int GameUserData::SubLevel(int t) {
    const int level = _data.SubLevel(t);
    SaveData();
    return level;
}

int GameUserData::PassDungeon() {
    const int luck = _data.PassDungeon();
    SaveData();
    return luck;
}

void GameUserData::UpAge() {
    _data.UpAge();
    SaveData();
}

void GameUserData::CheckSystemUnlock(int systemId, bool& flag) const {
    // Only ever sets the flag, so a caller can pass the same one through several systems to learn
    // whether any is open. The test is strict: a configured 5 opens at level 6.
    if (CogmarchDataManager::Instance()->GetSystemOpenCfg(systemId) < _data.level) flag = true;
}

bool GameUserData::SetTimeLineNum(int num) {
    const bool changed = num != _data.timeLineNum;
    _data.timeLineNum = num;
    SaveData();
    return changed;
}

void GameUserData::SubAge() {
    _data.goldNum = 0;
    --_data.ageNum;
    _data.level = 1;
    _data.levelMax = 10;
    _data.levelFood = _data.levelBase = _data.levelCoin = _data.levelDiamond = 1;
    // Only role 1 is reset here; roles 2 and 3 keep their state, whereas UpTimeLine resets all
    // roles.
    if (RoleInfo* role = GetRoleInfo(1)) {
        role->isLock = true;
        role->stage = 1;
    }
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::RefreshGold, 0, false);
    SaveData();
}

void GameUserData::UpTimeLine() {
    _data.goldNum = 0;
    _data.levelFood = _data.levelBase = _data.levelCoin = _data.levelDiamond = 1;
    _data.ageNum = 1;
    // Grows without a limit here; GetTimeLineNum wraps it when asked. Diamonds, the dungeon count
    // and the running task carry over.
    ++_data.timeLineNum;
    _data.level = 1;
    _data.levelMax = 10;
    _data.luckyNum = 0;
    ResetRolesToFirst();
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::RefreshGold, 0, false);
    SaveData();
}

void GameUserData::AddFoodLevel() {
    ++_data.levelFood;
    SaveData();
}

void GameUserData::SetFoodLevel(int level) {
    _data.levelFood = level;
    SaveData();
}

std::optional<TaskInfo> GameUserData::GetTask() {
    if (!_data.taskInfo) return std::nullopt;
    TaskInfo& task = *_data.taskInfo;
    if (task.stage == 0) {
        // Empty means the type has no running total, which a plain 0 could not tell apart from no
        // progress yet.
        std::optional<int> progress;
        if (task.type == CogmarchTaskType::Task08) progress = _data.GetTimeByKey(UseInfoKey::LockTime);
        if (task.type == CogmarchTaskType::Task07) progress = _data.GetRealAgeNum() - 1;
        if (task.type == CogmarchTaskType::Task06) progress = _data.dungeonNum;
        if (progress) {
            // Overwrites the count instead of adding to it, so progress made without an AddTask
            // call is caught up. With max 5, a dungeon count of 7 gives num 5 and stage 1.
            task.num = *progress;
            if (task.num >= task.max) {
                task.stage = 1;
                task.num = task.max;
                SaveData();
                Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::TaskFinish);
            }
        }
    } else if (task.stage == 2) {
        _data.GetTaskReward();
    }
    return _data.taskInfo;
}

// Returns the count after this call, so a new key gives 1.
int GameUserData::AddTimeByKey(const std::string& key) {
    int& counter = _data.GetTimeByKey(key);
    ++counter;
    SaveData();
    return counter;
}

}  // namespace MiniGame::Cogmarch
