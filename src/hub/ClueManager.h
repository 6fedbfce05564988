// The clue goals, as far as they are reported so far: a goal reached is remembered and every
// record saved. The clue work completes it (the clue record, the panel, the reward, the event).
#pragma once

#include <set>

#include "core/MonoSingleton.h"
#include "hub/ClueType.h"

class ClueManager : public MonoSingleton<ClueManager> {
public:
    static constexpr const char* kTypeName = "ClueManager";

    // Marks the goal reached and saves; needShow: the goal is shown when it stands on the panel.
    void ReachCondition(ClueType clue, bool needShow);
    bool IsReached(ClueType clue) const { return reached_.count(clue) > 0; }
    // Checks the giant-upgrade goal; the clue work counts the upgrades, until then the calls are
    // only counted.
    void CheckGiantUpgradeClue(bool needShow) {
        (void)needShow;
        ++giantUpgradeChecks;
    }
    int giantUpgradeChecks = 0;

private:
    std::set<ClueType> reached_;
};
