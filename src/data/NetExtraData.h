// The small record kept on the server beside the cloud save: claimed platform-side awards and
// the mini-games' daily counts and progress.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"

// Defines the extra record and the per-game entry nested in it; the overrides give the save code
// its file name and default.
struct MiniGameNetData {
    int CurrentLevel = 0;
    ENGINE_FIELDS(CurrentLevel)
};

class NetExtraData : public SaveJsonData {
public:
    std::vector<int> inviteFriendAwardList;
    std::vector<int> gameClubAwardList;
    // Emptied by NetExtraDataMgr::ResetDaily, unlike the two award lists above.
    std::vector<int> gameClubOneDayAwardList;
    bool isGetZizUzevurAward = false;
    bool isGetShortcutAward = false;
    bool isGetSidebarGuideAward = false;
    bool isOneDayGetSidebarGuideAward = false;
    // ResetDaily clears the whole map, so a game has no entry afterwards until one is written
    // again.
    std::map<std::string, int> miniGameRemainCountDict;
    // Not touched by ResetDaily: levels carry over from day to day.
    std::map<std::string, MiniGameNetData> miniGameNetDataDict;

    std::string GetFileName() const override { return "NetExtraData.json"; }
    // A fresh record: empty lists and maps, all flags false.
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<NetExtraData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, inviteFriendAwardList, gameClubAwardList, gameClubOneDayAwardList,
                       isGetZizUzevurAward, isGetShortcutAward, isGetSidebarGuideAward,
                       isOneDayGetSidebarGuideAward, miniGameRemainCountDict, miniGameNetDataDict)
};
