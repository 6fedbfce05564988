// The crossover event's service, as far as the battle's results need it so far: its record and
// the points a won challenge earns on the server. The crossover work completes it.
#pragma once

#include <functional>
#include <memory>

#include "core/Singleton.h"
#include "events/passes/LinkageData.h"

class LinkageManager : public Singleton<LinkageManager> {
public:
    // The record, loaded on first use.
    std::shared_ptr<LinkageData> GetLinkageData();
    // Writes the record now.
    void SaveLinkageData();
    // POST "linkage/getLinkagePoint"; on success the points are added to the record, which is
    // written, and result gets true; on failure result gets false and nothing changes.
    void GainLinkagePoint(int gainLinkagePoint, bool isCheatGain, std::function<void(bool)> result);

private:
    std::shared_ptr<LinkageData> data_;
};
