/*
 * Flags reach this code as dirty units, and RedDotModel supplies the names, calculations and
 * stored results. A check recomputes units, stores their new results in the model, collects the
 * affected names and then runs their callbacks. Results are read back from the model, so
 * GetRedDotNameResult shows the last computed state and not a flag changed since. The model must
 * be initialized before names can be bound.
 */
#include "ui/RedDot/RedDotManager.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "ui/RedDot/RedDotModel.h"

namespace RedDotSystem {

void RedDotManager::Init(std::unique_ptr<RedDotManagerInitData>& initData) {
    InitRedDotData();
    // Replaces whatever the caller's pointer held. The step looks up the singleton on each call
    // and captures nothing.
    initData = std::make_unique<RedDotManagerInitData>([] { RedDotManager::Singleton().Update(); });
}

void RedDotManager::InitRedDotData() {
    // Marks made before Init are dropped here.
    mDirtyRedDotUnitMap.clear();
    mResultChangedRedDotNameMap.clear();
    mCaculatedRedDotUnitResultChangeMap.clear();
}

void RedDotManager::Update() {
    ++mFramePassed;
    // With an interval of 300 the test is > 299, so calls 1 to 299 only count and call 300 checks
    // and restarts from 0.
    if (mFramePassed > DIRTY_UPDATE_INTERVAL_FRAME - 1) {
        CheckDirtyRedDotUnit();
        mFramePassed = 0;
    }
}

void RedDotManager::CheckDirtyRedDotUnit() {
    RedDotModel& model = RedDotModel::Singleton();
    // Returning before the lists are cleared keeps the marks for a later check when the model is
    // not ready yet.
    if (!model.IsInitCompelte() || mDirtyRedDotUnitMap.empty()) return;
    mCaculatedRedDotUnitResultChangeMap.clear();
    mResultChangedRedDotNameMap.clear();
    for (RedDotUnit dirty : mDirtyRedDotUnitMap) {
        const std::vector<std::string>* names = model.GetRedDotNamesByUnit(dirty);
        if (!names || names->empty()) continue;
        for (const std::string& name : *names) {
            std::shared_ptr<RedDotInfo> info = model.GetRedDotInfoByName(name);
            if (!info || info->RedDotUnitList.empty()) continue;
            bool changed = false;
            for (RedDotUnit unit : info->RedDotUnitList) {
                // The change flag must be remembered for the pass. If a unit goes from 0 to 1,
                // DoRedDotUnitCaculate returns true once; a second call would compare 1 with the
                // stored 1 and return false, and the next name showing that unit would miss its
                // refresh.
                auto it = std::find_if(mCaculatedRedDotUnitResultChangeMap.begin(),
                                       mCaculatedRedDotUnitResultChangeMap.end(),
                                       [unit](const auto& e) { return e.first == unit; });
                bool flag;
                if (it != mCaculatedRedDotUnitResultChangeMap.end()) {
                    flag = it->second;
                } else {
                    flag = DoRedDotUnitCaculate(unit);
                    mCaculatedRedDotUnitResultChangeMap.emplace_back(unit, flag);
                }
                // The flag is computed before the OR, so all units of the name are brought up to
                // date even after one has changed.
                changed = changed || flag;
            }
            if (changed && std::find(mResultChangedRedDotNameMap.begin(), mResultChangedRedDotNameMap.end(),
                                     name) == mResultChangedRedDotNameMap.end())
                mResultChangedRedDotNameMap.push_back(name);
        }
    }
    // Cleared before the callbacks run, so a unit marked by a callback stays for the next check.
    mDirtyRedDotUnitMap.clear();
    const std::vector<std::string> toRefresh = mResultChangedRedDotNameMap;
    for (const std::string& name : toRefresh) TriggerRedDotNameUpdate(name);
    mResultChangedRedDotNameMap.clear();
}

void RedDotManager::DoAllRedDotUnitCaculate() {
    // The units are copied out first, so the model's map is not being walked while the
    // calculations run.
    std::vector<RedDotUnit> units;
    for (const auto& [unit, info] : RedDotModel::Singleton().GetRedDotUnitInfoMap()) units.push_back(unit);
    for (RedDotUnit unit : units) DoRedDotUnitCaculate(unit);
}

bool RedDotManager::DoRedDotUnitCaculate(RedDotUnit unit) {
    RedDotModel& model = RedDotModel::Singleton();
    const int32_t old = model.GetRedDotUnitResult(unit);
    auto func = model.GetRedDotUnitFunc(unit);
    // A unit without a calculation counts as 0. The old value must be read before the new one is
    // stored, or no change would ever show.
    const int32_t now = func ? func() : 0;
    model.SetRedDotUnitResult(unit, now);
    return now != old;
}

// Units with results 1 and 2 give a sum of 3 and both their types; a unit at 0 contributes no
// type. An unknown name gives 0 and NONE.
std::pair<int32_t, RedDotType> RedDotManager::GetRedDotNameResult(const std::string& name) const {
    RedDotModel& model = RedDotModel::Singleton();
    const std::vector<RedDotUnit>* units = model.GetRedDotUnitsByName(name);
    if (!units) return {0, RedDotType::NONE};
    int32_t sum = 0;
    RedDotType type = RedDotType::NONE;
    for (RedDotUnit unit : *units) {
        const int32_t result = model.GetRedDotUnitResult(unit);
        sum += result;
        if (result >= 1) type = type | model.GetRedDotUnitRedType(unit);
    }
    return {sum, type};
}

int32_t RedDotManager::GetRedDotResult(const std::string& name) const {
    return GetRedDotNameResult(name).first;
}

// Runs the callbacks without asking whether the result changed; false means the name is unknown.
bool RedDotManager::TriggerRedDotNameUpdate(const std::string& name) {
    std::shared_ptr<RedDotInfo> info = RedDotModel::Singleton().GetRedDotInfoByName(name);
    if (!info) {
        engine::Debug::LogError("触发红点名:" + name + "刷新回调失败!");
        return false;
    }
    auto [result, type] = GetRedDotNameResult(name);
    info->TriggerUpdate(result, type);
    return true;
}

void RedDotManager::BindRedDotName(const std::string& name, RedDotRefreshCallback callback) {
    std::shared_ptr<RedDotInfo> info = RedDotModel::Singleton().GetRedDotInfoByName(name);
    if (!info) {
        engine::Debug::LogError("找不到红点名:" + name + "红点信息,绑定刷新失败!");
        return;
    }
    info->Bind(std::move(callback));
}

void RedDotManager::UnbindRedDotName(const std::string& name, const RedDotRefreshCallback& callback) {
    std::shared_ptr<RedDotInfo> info = RedDotModel::Singleton().GetRedDotInfoByName(name);
    if (!info) {
        engine::Debug::LogError("找不到红点名:" + name + "红点信息,解绑定失败!");
        return;
    }
    info->UnBind(callback);
}

void RedDotManager::MarkRedDotUnitDirty(RedDotUnit unit) {
    // The search keeps the list free of duplicates, so a unit marked repeatedly is handled once
    // per check.
    if (std::find(mDirtyRedDotUnitMap.begin(), mDirtyRedDotUnitMap.end(), unit) == mDirtyRedDotUnitMap.end())
        mDirtyRedDotUnitMap.push_back(unit);
}

// Marks all units of the name but refreshes nothing at once; callbacks still depend on a changed
// result at the next check.
void RedDotManager::MarkRedDotNameDirty(const std::string& name) {
    const std::vector<RedDotUnit>* units = RedDotModel::Singleton().GetRedDotUnitsByName(name);
    if (!units) return;
    const std::vector<RedDotUnit> copy = *units;
    for (RedDotUnit unit : copy) MarkRedDotUnitDirty(unit);
}

}  // namespace RedDotSystem
