// The mission tracker: counts player actions by mission type on the mission record and answers
// how far the player has come in a type, partly from other records. It sets no goals and grants
// nothing; the battle pass and the crossover event compare its answers with their targets.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "economy/MissionConfig.h"
#include "economy/MissionType.h"

class MissionMgr : public MonoSingleton<MissionMgr> {
public:
    static constexpr const char* kTypeName = "MissionMgr";
    static constexpr const char* TablePath = "Mission";  ///< under the design-table folder

    std::map<std::string, MissionConfig> missionMap;  ///< by id

    // Parses the type table; rows of an id already known are dropped.
    void Init() { ParseMissionConfig(missionMap); }
    // Adds the rows of "Config/Mission" to `into`; the first row of an id wins, rows without
    // four columns or with an id that is no number are logged and dropped.
    static void ParseMissionConfig(std::map<std::string, MissionConfig>& into);
    // Adds to the counter of a counted type (others change nothing), then saves every record.
    void UpdateProgress(MissionType type, int count);
    // 0, with an error, for a type the tracker does not know.
    int GetProgress(MissionType type) const;
    // None, with an error, for an id the table does not hold.
    std::optional<MissionConfig> GetConfig(const std::string& id) const;
    bool IsCanFinishMission(const std::string& /*id*/) const { return true; }
};
