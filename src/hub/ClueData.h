// The clue goals. The two flag dictionaries rely on their insertion order and are kept as stored until the
// clue work declares them with an ordered map.
#pragma once

#include "core/SaveJsonData.h"

class ClueData : public SaveJsonData {
public:
    int clueIndex = 0;

    std::string GetFileName() const override { return "ClueData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<ClueData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, clueIndex)
};
