// The tutorial's record: where the player stands in the forced guides, the conditions reached and
// the soft hints done. Members it does not declare are kept as stored.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"

class GuideData : public SaveJsonData {
public:
    int guideIndex = 0;  ///< the next forced guide (a GuideType); 11 or more: done
    std::vector<std::string> conditionList{"None"};  ///< GuideCondition names reached, once each, in order
    int unlockCount = 1;  ///< industries unlocked (the first starts so), which the unlock conditions count
    bool skipIMGuide = false;        ///< the IM event's one-time guide has been opened
    bool isGiantGuideShown = false;  ///< the giant-card guide ran out of turn
    bool isArenaGuideShown = false;  ///< the arena guide has run (the new-player funnel stops then)
    std::map<std::string, bool> softGuideStateDict;  ///< soft hint class name -> finished

    std::string GetFileName() const override { return "GuideData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<GuideData>(); }

    ENGINE_FIELDS_BASE(SaveJsonData, guideIndex, conditionList, unlockCount, skipIMGuide, isGiantGuideShown,
                       isArenaGuideShown, softGuideStateDict)
    SAVE_JSON_DATA_DECL
};
