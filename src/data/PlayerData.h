// The central player record, as far as the design tables need it so far: the research
// generation count and the saved generated research entries. The player-record work completes it.
#pragma once

#include <string>
#include <vector>

#include "core/SaveJsonData.h"

class PlayerData : public SaveJsonData {
public:
    int formulaGenerationCount = 0;  ///< blocks of ten research entries generated beyond the table
    std::vector<std::string> CacheIntensifiesConfig;  ///< the generated research entries, one text each

    std::string GetFileName() const override { return "PlayerData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<PlayerData>(); }

    // The snapshot before a save: the game root's generated research entries, in id order.
    void doBeforeSave();

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, formulaGenerationCount, CacheIntensifiesConfig)
};
