// The clue goals: which are reached and which rewards are still to claim. Both dictionaries keep
// their insertion order, as stored (the main screen adds the goals in goal order).
#pragma once

#include <string>

#include "core/SaveJsonData.h"
#include "engine/base/OrderedMap.h"

class ClueData : public SaveJsonData {
public:
    int clueIndex = 0;  ///< stored as 0; nothing reads it
    // Reached flag per goal, keyed by the goal's description, in goal order.
    engine::OrderedMap<std::string, bool> clueState;
    // Whether the goal's reward can still be claimed; a missing entry means it can.
    engine::OrderedMap<std::string, bool> clueRewardState;

    std::string GetFileName() const override { return "ClueData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<ClueData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, clueIndex, clueState, clueRewardState)
};
