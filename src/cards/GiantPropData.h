// The prop record "GiantPropData.json": the props held, the finds drawn but not yet finished, and
// the counters of the high-grade guarantee.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"
#include "engine/base/OrderedMap.h"

class GiantPropData : public SaveJsonData {
public:
    engine::OrderedMap<std::string, int> propDict;        ///< prop id → count; spent ids stay at 0
    std::vector<std::vector<std::string>> findPropCache;  ///< unfinished finds, each in slot order
    int findPropCount = 0;                                ///< finished finds ever
    int lastGetBottomCount = 0;  ///< findPropCount at the last find that kept a high-grade prop

    // The record the game root holds, or the save manager's copy while it holds none.
    static std::shared_ptr<GiantPropData> Current();

    std::string GetFileName() const override { return "GiantPropData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<GiantPropData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, propDict, findPropCache, findPropCount, lastGetBottomCount)
};
