// The crossover event's service, as far as the battle's results and the epochs need it so far:
// its record, the points a won challenge earns on the server, the player's open state, and the
// request that opens the event for the player (logged and counted until the crossover work sends
// it). The crossover work completes it.
#pragma once

#include <functional>
#include <memory>

#include "core/LogMgr.h"
#include "core/Singleton.h"
#include "events/passes/LinkageData.h"
#include "events/passes/LinkageOpenState.h"

class LinkageManager : public Singleton<LinkageManager> {
public:
    // The record, loaded on first use.
    std::shared_ptr<LinkageData> GetLinkageData();
    // Writes the record now.
    void SaveLinkageData();
    // POST "linkage/getLinkagePoint"; on success the points are added to the record, which is
    // written, and result gets true; on failure result gets false and nothing changes.
    void GainLinkagePoint(int gainLinkagePoint, bool isCheatGain, std::function<void(bool)> result);
    // GET "linkage/getPlayerVedOzIdorActivityOpenState"; result always gets an answer: the
    // server's state, or a closed one on failure. Re-sending an unconfirmed open request first
    // comes with the crossover work, which sends it.
    void GetPlayerVedOzIdorActivityState(std::function<void(const LinkageOpenState&)> result);
    void OpenPlayerVedOzIdorActivity() {
        Fennick::LogMgr::LogNormal("LinkageManager OpenPlayerVedOzIdorActivity");
        ++openRequests;
    }

    int openRequests = 0;  ///< open requests made so far

private:
    std::shared_ptr<LinkageData> data_;
};
