// The crossover event's service, as far as the battle's results, the epochs and the draw screen
// need it so far: its record, the points a won challenge earns on the server, the request that
// opens the event for the player and the player's open state. The crossover work completes it.
#pragma once

#include <functional>
#include <memory>

#include "core/Singleton.h"
#include "events/passes/LinkageData.h"
#include "events/passes/LinkageOpenState.h"

class LinkageManager : public Singleton<LinkageManager> {
public:
    // Reads the crossover mission table, once; the main screen calls it each time it is shown.
    // The crossover missions are not built yet, so there is no table to read.
    void Init() {}
    // The record, loaded on first use.
    std::shared_ptr<LinkageData> GetLinkageData();
    // Writes the record now.
    void SaveLinkageData();
    // POST "linkage/getLinkagePoint"; on success the points are added to the record, which is
    // written, and result gets true; on failure result gets false and nothing changes.
    void GainLinkagePoint(int gainLinkagePoint, bool isCheatGain, std::function<void(bool)> result);
    // The open state: when an open request was sent but not confirmed, it is sent again first,
    // and only its success asks for the state. result always gets an answer: the server's
    // state, or a closed one on any failure.
    void GetPlayerVedOzIdorActivityState(std::function<void(const LinkageOpenState&)> result);
    // GET "linkage/getPlayerVedOzIdorActivityOpenState"; a closed state on failure.
    void RequestPlayerVedOzIdorActivityState(std::function<void(const LinkageOpenState&)> result);
    // POST "linkage/openPlayerVedOzIdorActivity": marks the request sent, then records whether
    // the server confirmed it, tells callback and writes the record.
    void OpenPlayerVedOzIdorActivity(std::function<void(bool)> callback = nullptr);

private:
    std::shared_ptr<LinkageData> data_;
};
