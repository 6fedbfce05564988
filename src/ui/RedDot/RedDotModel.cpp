/*
 * Holds the registry behind the badges: what each unit computes, which units each name shows, and
 * the last result of each unit. Init fills the unit and name tables, then derives the trie and the
 * unit-to-names map from the names. RedDotManager reads these tables to find affected names and
 * writes results back. The tables are sequences of pairs searched from the front, so walking them
 * follows registration order.
 */
#include "ui/RedDot/RedDotModel.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"
#include "ui/RedDot/RedDotNames.h"
#include "ui/RedDot/RedDotUtilities.h"

namespace RedDotSystem {

namespace {

// Linear search by key; returns end() when the key is absent. Taking the map type as a parameter
// lets const methods get a const iterator from the same code.
template <class Map, class K>
auto FindIn(Map& map, const K& key) {
    auto it = map.begin();
    for (; it != map.end(); ++it)
        if (it->first == key) break;
    return it;
}

std::string UnitName(RedDotUnit unit) {
    return EnumExtension::GetName(unit);
}

}  // namespace

void RedDotModel::Init() {
    // A second call changes nothing, so the registered units and names stay as they are.
    if (mIsInitCompelte) {
        engine::Debug::LogError("请勿重复初始化!");
        return;
    }
    InitRedDotUnitInfo();
    InitRedDotInfo();
    // This step and the next read mRedDotInfoMap, so they must follow InitRedDotInfo; run earlier,
    // they would find no names.
    InitRedDotTree();
    UpdateRedDotUnitNameMap();
    // Set last, because the manager's dirty check does nothing until the model reports itself
    // complete.
    mIsInitCompelte = true;
}

// A unit listed under a name needs an entry here too: without one its calculation is missing, its
// result becomes 0 and each lookup logs an error.
void RedDotModel::InitRedDotUnitInfo() {
    AddRedDotUnitInfo(RedDotUnit::NEW_FUNC1, RedDotUtilities::CaculateNewFunc1, RedDotType::NEW);
    AddRedDotUnitInfo(RedDotUnit::SIDEBAR_REWARD_FUNC, RedDotUtilities::CaculateSidebarRewardFunc,
                      RedDotType::RED);
    AddRedDotUnitInfo(RedDotUnit::SHORTCUT_REWARD_FUNC, RedDotUtilities::CaculateShortcutRewardFunc,
                      RedDotType::RED);
    AddRedDotUnitInfo(RedDotUnit::FIRSTCHARGE_DAY_1_REWARD_FUNC,
                      RedDotUtilities::CaculateFirstchargeDay1RewardFunc, RedDotType::RED);
    AddRedDotUnitInfo(RedDotUnit::FIRSTCHARGE_DAY_2_REWARD_FUNC,
                      RedDotUtilities::CaculateFirstchargeDay2RewardFunc, RedDotType::RED);
    AddRedDotUnitInfo(RedDotUnit::FIRSTCHARGE_DAY_3_REWARD_FUNC,
                      RedDotUtilities::CaculateFirstchargeDay3RewardFunc, RedDotType::RED);
}

void RedDotModel::AddName(const char* name, const char* description,
                          std::initializer_list<RedDotUnit> units) {
    std::shared_ptr<RedDotInfo> info = AddRedDotInfo(name, description);
    // A name already registered keeps its own units; the ones passed here are not merged into it.
    if (!info) return;
    for (RedDotUnit unit : units) info->AddRedDotUnit(unit);
}

void RedDotModel::InitRedDotInfo() {
    InitMainUIRedDotInfo();
    InitWelfareCenterUIRedDotInfo();
    InitFirstchargeUIRedDotInfo();
}

// The main screen's names gather units that other screens show one by one. SIDEBAR_REWARD_FUNC,
// for example, feeds both MAIN_UI_WELFARECENTER and WELFARECENTER_UI_SIDEBAR_TAG, so one changed
// result refreshes both badges.
void RedDotModel::InitMainUIRedDotInfo() {
    AddName(RedDotNames::MAIN_UI_NEW_FUNC1, "主界面新功能1红点", {RedDotUnit::NEW_FUNC1});
    AddName(RedDotNames::MAIN_UI_WELFARECENTER, "主界面福利中心红点",
            {RedDotUnit::SIDEBAR_REWARD_FUNC, RedDotUnit::SHORTCUT_REWARD_FUNC});
    AddName(RedDotNames::MAIN_UI_FIRSTCHARGE, "主界面首充红点",
            {RedDotUnit::FIRSTCHARGE_DAY_1_REWARD_FUNC, RedDotUnit::FIRSTCHARGE_DAY_2_REWARD_FUNC,
             RedDotUnit::FIRSTCHARGE_DAY_3_REWARD_FUNC});
}

void RedDotModel::InitWelfareCenterUIRedDotInfo() {
    AddName(RedDotNames::WELFARECENTER_UI_SIDEBAR_TAG, "福利中心界面侧边栏页签红点",
            {RedDotUnit::SIDEBAR_REWARD_FUNC});
    AddName(RedDotNames::WELFARECENTER_UI_SHORTCUT_TAG, "福利中心界面快捷方式页签红点",
            {RedDotUnit::SHORTCUT_REWARD_FUNC});
}

void RedDotModel::InitFirstchargeUIRedDotInfo() {
    AddName(RedDotNames::FIRSTCHARGE_UI_DAY_1_TAG, "首充第一天页签红点",
            {RedDotUnit::FIRSTCHARGE_DAY_1_REWARD_FUNC});
    AddName(RedDotNames::FIRSTCHARGE_UI_DAY_2_TAG, "首充第二天页签红点",
            {RedDotUnit::FIRSTCHARGE_DAY_2_REWARD_FUNC});
    AddName(RedDotNames::FIRSTCHARGE_UI_DAY_3_TAG, "首充第三天页签红点",
            {RedDotUnit::FIRSTCHARGE_DAY_3_REWARD_FUNC});
}

void RedDotModel::InitRedDotTree() {
    // A fresh trie is filled from the names registered so far; AddRedDotInfo does not add later
    // ones to it.
    mRedDotTrie = std::make_unique<Trie>(u'|');
    for (const auto& [name, info] : mRedDotInfoMap) mRedDotTrie->AddWord(name);
}

// Inverts the name-to-units lists. FIRSTCHARGE_DAY_1_REWARD_FUNC, for example, ends up with
// MAIN_UI_FIRSTCHARGE and then FIRSTCHARGE_UI_DAY_1_TAG. It is a snapshot: after names or their
// units change, it must be run again before the manager can see the difference.
void RedDotModel::UpdateRedDotUnitNameMap() {
    mRedDotUnitNameMap.clear();
    for (const auto& [name, info] : mRedDotInfoMap) {
        for (RedDotUnit unit : info->RedDotUnitList) {
            auto it = FindIn(mRedDotUnitNameMap, unit);
            if (it == mRedDotUnitNameMap.end()) {
                mRedDotUnitNameMap.emplace_back(unit, std::vector<std::string>{});
                // emplace_back may move the storage and invalidate iterators, so the new last
                // element is looked up afresh.
                it = std::prev(mRedDotUnitNameMap.end());
            }
            if (std::find(it->second.begin(), it->second.end(), name) == it->second.end())
                it->second.push_back(name);
        }
    }
}

// Shorter form that takes the description from the enum value itself.
std::shared_ptr<RedDotUnitInfo> RedDotModel::AddRedDotUnitInfo(RedDotUnit unit, CalculateFunc calculation,
                                                               RedDotType type) {
    return AddRedDotUnitInfo(unit, EnumExtension::ToDescription(unit), std::move(calculation), type);
}

std::shared_ptr<RedDotUnitInfo> RedDotModel::AddRedDotUnitInfo(RedDotUnit unit,
                                                               const std::string& description,
                                                               CalculateFunc calculation, RedDotType type) {
    auto it = FindIn(mRedDotUnitInfoMap, unit);
    // A repeated unit returns the existing record and drops the new calculation and type, whereas
    // AddRedDotInfo answers a repeated name with null.
    if (it != mRedDotUnitInfoMap.end()) {
        engine::Debug::LogError("已添加红点运算单元:" + UnitName(unit) +
                                "的红点运算单元信息,请勿重复添加,添加失败!");
        return it->second;
    }
    auto info =
        std::make_shared<RedDotUnitInfo>(RedDotUnitInfo{unit, description, type, std::move(calculation)});
    mRedDotUnitInfoMap.emplace_back(unit, info);
    return info;
}

std::shared_ptr<RedDotInfo> RedDotModel::AddRedDotInfo(const std::string& name,
                                                       const std::string& description) {
    if (FindIn(mRedDotInfoMap, name) != mRedDotInfoMap.end()) {
        engine::Debug::LogError("重复添加红点名:" + name + "信息，添加失败!");
        return nullptr;
    }
    auto info = std::make_shared<RedDotInfo>(name, description);
    mRedDotInfoMap.emplace_back(name, info);
    return info;
}

// The returned record is the shared one and not a copy, so binding a callback on it changes the
// model's own entry.
std::shared_ptr<RedDotInfo> RedDotModel::GetRedDotInfoByName(const std::string& name) const {
    auto it = FindIn(mRedDotInfoMap, name);
    if (it == mRedDotInfoMap.end()) {
        engine::Debug::LogError("找不到红点名:" + name + "的红点信息!");
        return nullptr;
    }
    return it->second;
}

std::shared_ptr<RedDotUnitInfo> RedDotModel::GetRedDotUnitInfo(RedDotUnit unit) const {
    auto it = FindIn(mRedDotUnitInfoMap, unit);
    if (it == mRedDotUnitInfoMap.end()) {
        engine::Debug::LogError("找不到红点运算单元:" + UnitName(unit) + "的信息!");
        return nullptr;
    }
    return it->second;
}

// An unknown unit yields an empty function, which the caller must test before calling.
RedDotModel::CalculateFunc RedDotModel::GetRedDotUnitFunc(RedDotUnit unit) const {
    std::shared_ptr<RedDotUnitInfo> info = GetRedDotUnitInfo(unit);
    return info ? info->RedDotUnitCalculateFunc : CalculateFunc{};
}

RedDotType RedDotModel::GetRedDotUnitRedType(RedDotUnit unit) const {
    std::shared_ptr<RedDotUnitInfo> info = GetRedDotUnitInfo(unit);
    // GetRedDotUnitInfo has already logged the missing unit, so this case writes two errors. NONE
    // adds nothing to the combined type.
    if (!info) {
        engine::Debug::LogError(
            engine::NetFormat::Format("获取红点运算单元:{0}的红点类型失败!", UnitName(unit)));
        return RedDotType::NONE;
    }
    return info->RedDotType;
}

const std::vector<RedDotUnit>* RedDotModel::GetRedDotUnitsByName(const std::string& name) const {
    std::shared_ptr<RedDotInfo> info = GetRedDotInfoByName(name);
    // The pointer outlives the local shared_ptr because the map holds the same record. It refers
    // to the live list, so adding or removing units shows through it and may invalidate iterators.
    return info ? &info->RedDotUnitList : nullptr;
}

// Answers from the map built by UpdateRedDotUnitNameMap, so a unit that no name shows has no entry
// and gives null. The pointer must not be kept across a rebuild, which clears that map.
const std::vector<std::string>* RedDotModel::GetRedDotNamesByUnit(RedDotUnit unit) const {
    auto it = FindIn(mRedDotUnitNameMap, unit);
    if (it == mRedDotUnitNameMap.end()) {
        engine::Debug::LogError("找不到红点运算单元:" + UnitName(unit) + "的影响红点名信息，获取失败！");
        return nullptr;
    }
    return &it->second;
}

int32_t RedDotModel::GetRedDotUnitResult(RedDotUnit unit) const {
    auto it = FindIn(mRedDotUnitResultMap, unit);
    // A unit not computed yet reads as 0 without an error, so a first result of 0 counts as
    // unchanged and any other as a change.
    return it == mRedDotUnitResultMap.end() ? 0 : it->second;
}

// Inserts or overwrites without checking that the unit is registered, and returns true either way.
// Comparing with the old value is left to DoRedDotUnitCaculate.
bool RedDotModel::SetRedDotUnitResult(RedDotUnit unit, int32_t result) {
    auto it = FindIn(mRedDotUnitResultMap, unit);
    if (it == mRedDotUnitResultMap.end())
        mRedDotUnitResultMap.emplace_back(unit, result);
    else
        it->second = result;
    return true;
}

}  // namespace RedDotSystem
