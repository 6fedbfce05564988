// One red-dot name: the units whose results it shows, and the callbacks told when it changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/RedDot/RedDotRefreshCallback.h"
#include "ui/RedDot/RedDotType.h"
#include "ui/RedDot/RedDotUnit.h"

namespace RedDotSystem {

class RedDotInfo {
public:
    RedDotInfo(std::string name, std::string des) : RedDotName(std::move(name)), RedDotDes(std::move(des)) {}

    std::string RedDotName;
    std::vector<RedDotUnit> RedDotUnitList;  ///< ordered, no duplicates
    std::string RedDotDes;
    std::vector<RedDotRefreshCallback> RefreshDelegate;

    bool AddRedDotUnit(RedDotUnit unit);
    bool RemoveRedDotUnit(RedDotUnit unit);

    // An empty callback is refused; the same callback bound twice is called twice.
    bool Bind(RedDotRefreshCallback callback);
    // Removes the most recently bound equal callback.
    void UnBind(const RedDotRefreshCallback& callback);
    void TriggerUpdate(int32_t result, RedDotType type);
};

}  // namespace RedDotSystem
