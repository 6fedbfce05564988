// Turns changed badge flags into badge refreshes: dirty units are gathered as flags change and
// checked on every 300th Update call; each unit of every name showing a dirty unit is recomputed
// once per check, and only names with a changed unit get their callbacks, in registration order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/RedDot/RedDotManagerInitData.h"
#include "ui/RedDot/RedDotRefreshCallback.h"
#include "ui/RedDot/RedDotType.h"
#include "ui/RedDot/RedDotUnit.h"
#include "ui/RedDot/SingletonTemplate.h"

namespace RedDotSystem {

class RedDotManager : public SingletonTemplate<RedDotManager> {
public:
    static constexpr int32_t DIRTY_UPDATE_INTERVAL_FRAME = 300;

    // Starts empty maps and hands back the per-frame step.
    void Init(std::unique_ptr<RedDotManagerInitData>& initData);
    void Update();

    // Computes every unit once, without callbacks (start-up).
    void DoAllRedDotUnitCaculate();
    // Whether the unit's result changed.
    bool DoRedDotUnitCaculate(RedDotUnit unit);

    // The sum of the name's unit results, and the OR of the types of units with a result >= 1.
    std::pair<int32_t, RedDotType> GetRedDotNameResult(const std::string& name) const;
    int32_t GetRedDotResult(const std::string& name) const;
    bool TriggerRedDotNameUpdate(const std::string& name);

    void BindRedDotName(const std::string& name, RedDotRefreshCallback callback);
    void UnbindRedDotName(const std::string& name, const RedDotRefreshCallback& callback);

    void MarkRedDotUnitDirty(RedDotUnit unit);
    void MarkRedDotNameDirty(const std::string& name);

    const std::vector<RedDotUnit>& DirtyUnits() const { return mDirtyRedDotUnitMap; }

private:
    void InitRedDotData();
    void CheckDirtyRedDotUnit();

    std::vector<RedDotUnit> mDirtyRedDotUnitMap;                                   ///< in marking order
    std::vector<std::string> mResultChangedRedDotNameMap;                          ///< in insertion order
    std::vector<std::pair<RedDotUnit, bool>> mCaculatedRedDotUnitResultChangeMap;  ///< this pass
    int32_t mFramePassed = 0;
};

}  // namespace RedDotSystem
