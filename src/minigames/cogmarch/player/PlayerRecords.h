// The small records the Cogmarch player data carries for a fuller player model: tracking, share,
// medicine, gear guide, debug and guide data. None of them holds or stores anything yet.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/cogmarch/CogmarchGameData.h"
#include "minigames/cogmarch/DataMgr.h"

namespace MiniGame::Cogmarch {

struct TrackId {
    std::string SuccessLevelX;
    std::string MainRevive;
    std::string MainReviveCopy;
    std::string MainReviveX;
    std::string MainReviveCopyX;
    std::string FailLevelX;
    std::string start_lv_X;
};

struct UIID {
    static constexpr const char* UITips = "UITips";
};

class TrackData {
public:
    void GetData() {}
    int GetAbType() const { return 0; }
    int GetDynamicAbType() const { return 0; }
    // No SDK reports a group here: always the empty name.
    void GetSdkAbName(const std::function<void(const std::string&)>& callback) const;
};

class ShareData {
public:
    void GetData() {}
};

class GearGuideData {
public:
    void GetData() {}
};

class MedicineData {
public:
    void OnStart() {}
    void OnUpdate() {}
    void GetData() {}
    MedicineConfig GetMedicine(int /*type*/) const { return {}; }
};

class GMData {
public:
    float gmBase = 0;
    std::vector<CogmarchGameData::TroopWave> gmTroopList;

    void GetData() {}
    GMData GetGmLevel(int /*level*/) const { return {}; }
};

// The mini-game's own guide record, apart from the tutorial's; it holds nothing.
class GuideData {};

struct VideoRewardInfo {
    int time = 0;
    std::string reward;
};

struct BuffData {
    CogmarchGameData::AttributeDrugType type = CogmarchGameData::AttributeDrugType::buffType01;
    float time = 0;  ///< seconds left
};

struct AutoInfo {
    bool isOpen = false;
    int type = -1;
    float time = 0;
    std::function<void()> fun;
};

}  // namespace MiniGame::Cogmarch
