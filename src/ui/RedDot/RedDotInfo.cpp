/*
 * Keeps a name's unit list free of duplicates and its callbacks in binding order; refused changes
 * are logged and return false.
 */
#include "ui/RedDot/RedDotInfo.h"

#include <algorithm>

#include "engine/base/Debug.h"

namespace RedDotSystem {

bool RedDotInfo::AddRedDotUnit(RedDotUnit unit) {
    // A name's result is the sum over this list, so a repeated unit would count twice.
    if (std::find(RedDotUnitList.begin(), RedDotUnitList.end(), unit) != RedDotUnitList.end()) {
        engine::Debug::LogError("红点名:" + RedDotName +
                                "重复添加影响红点运算单元:" + EnumExtension::GetName(unit) + "，添加失败！");
        return false;
    }
    RedDotUnitList.push_back(unit);
    return true;
}

bool RedDotInfo::RemoveRedDotUnit(RedDotUnit unit) {
    auto it = std::find(RedDotUnitList.begin(), RedDotUnitList.end(), unit);
    if (it == RedDotUnitList.end()) {
        engine::Debug::LogError("红点名:" + RedDotName +
                                "未添加影响红点运算单元:" + EnumExtension::GetName(unit) + "，移除失败!");
        return false;
    }
    RedDotUnitList.erase(it);
    return true;
}

bool RedDotInfo::Bind(RedDotRefreshCallback callback) {
    if (!callback) {
        engine::Debug::LogError("红点名:" + RedDotName + "不允许绑定空刷新回调!");
        return false;
    }
    RefreshDelegate.push_back(std::move(callback));
    return true;
}

void RedDotInfo::UnBind(const RedDotRefreshCallback& callback) {
    // Searches from the back: with A, B, A bound, unbinding A leaves A, B. An unknown callback is
    // ignored without a log.
    for (auto it = RefreshDelegate.rbegin(); it != RefreshDelegate.rend(); ++it) {
        if (*it == callback) {
            // base() points one past the reverse iterator's element, hence the step by next before
            // erasing. The return must follow, as erase invalidates the iterators.
            RefreshDelegate.erase(std::next(it).base());
            return;
        }
    }
}

void RedDotInfo::TriggerUpdate(int32_t result, RedDotType type) {
    // A copy, so that a callback may bind or unbind while the others run.
    const std::vector<RedDotRefreshCallback> callbacks = RefreshDelegate;
    for (const auto& cb : callbacks) cb.fn(RedDotName, result, type);
}

}  // namespace RedDotSystem
