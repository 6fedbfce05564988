// One entry of the feed-outcome configuration ("Configs/DirectOutcome/DirectOutcomeCfg.json", a
// JSON array of these): the feed template and scene of one outcome and the rules that gate its
// requests and triggers. Entries 1 to 4 belong to the outcome kinds of the same number.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Reflect.h"

// A rule group: the function ("1" all rules pass, "2" at least one), then rule codes "id-param".
using DirectRuleGroups = std::vector<std::vector<std::string>>;

struct DirectOutcomeConfig {
    std::string TempId;                                 ///< the host's feed template id
    int Id = 0;                                         ///< entry id
    std::string Scene = "0";                            ///< the feed scene; sent as an int
    int TriggerInterval = 14400;                        ///< offline reward: seconds until its reminder is due
    std::optional<DirectRuleGroups> RequestSub2List;    ///< must pass before a request
    std::optional<DirectRuleGroups> CheckTrigger2List;  ///< must pass before a trigger
    std::optional<std::vector<int>> TriggerIdList;      ///< entry ids tried, in order, on a trigger
    int TriggerFailAddS = 0;  ///< above 0: a failed trigger requests a card due this many seconds on
    ENGINE_FIELDS(TempId, Id, Scene, TriggerInterval, RequestSub2List, CheckTrigger2List, TriggerIdList,
                  TriggerFailAddS)
};
