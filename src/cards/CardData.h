// The giants, card groups, minister slots and draw state. Draw caches and super cards are kept as stored
// until the card work declares them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"

class CardData : public SaveJsonData {
public:
    int giantPoint = 0;  ///< mirrored from the server's user info
    std::vector<std::string> group;
    std::vector<std::string> lockedGroup;
    std::map<std::string, int> giantStar;
    std::map<std::string, std::string> slotDict;
    int singleDrawCount = 0;  ///< mirrored from the server's user info
    std::string singleDrawBeginTime = "0";
    int sortType = 1;
    bool unlockNewGiant = false;
    std::map<std::string, int> moreIronAdditionLevels;
    std::vector<int> moreAdditionLevel;
    bool addGaintPointSuccess = false;

    std::string GetFileName() const override { return "CardData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override;
    // The one-time conversion of old giant points, which the card work fills in.
    void CheckConvertGaintPoint() {}

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, giantPoint, group, lockedGroup, giantStar, slotDict, singleDrawCount,
                       singleDrawBeginTime, sortType, unlockNewGiant, moreIronAdditionLevels,
                       moreAdditionLevel, addGaintPointSuccess)
};
