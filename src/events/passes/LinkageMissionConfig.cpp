/*
 * Parses a mission's text id as a counter number and asks MissionMgr for that counter's value.
 */
#include "events/passes/LinkageMissionConfig.h"

#include <charconv>

#include "economy/MissionMgr.h"

int EachLinkageMissionConfig::GetProgress() const {
    int type = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), type);
    // The whole id must be a number: "12a" parses as 12 but stops early, so it gives 0.
    if (ec != std::errc() || end != id.data() + id.size()) return 0;
    return MissionMgr::Instance()->GetProgress(static_cast<MissionType>(type));
}
