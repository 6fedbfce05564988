// The clue goals: features report a goal reached, the main screen's panel shows the first goal of
// the sequence that is not both reached and claimed, and its claim pays ten minutes of income.
// Goals can be reached in any order; each is rewarded when its turn comes.
#pragma once

#include "core/MonoSingleton.h"
#include "hub/ClueType.h"

class ClueData;

class ClueManager : public MonoSingleton<ClueManager> {
public:
    static constexpr const char* kTypeName = "ClueManager";
    static constexpr int ClueDiamondReward = 10;  ///< minutes of income per claimed goal
    static constexpr int kGiantUpgradeTarget = 20;

    ClueType CurrentClue() const { return currentClue_; }
    void CurrentClue(ClueType clue) { currentClue_ = clue; }

    // Adds every goal's key, in goal order, as not reached when missing.
    void InitClueState();
    // The first goal not both reached and claimed takes the panel; with none left it is hidden.
    void ShowClue();
    // Marks the goal reached, saves and shows the panel. needShow: a goal whose key does not
    // exist yet is dropped (its key comes with the main screen's first view).
    void ReachCondition(ClueType clue, bool needShow);
    // Whether the goal's reward can still be claimed (true without an entry).
    bool GetClueRewardState(ClueType clue) const;
    // Not saved here: the record goes with the next save.
    void SetClueGetRewardState(ClueType clue, bool state);
    // Reaches GiantUpgrade20 once the giants' stars above their start sum to 20.
    void CheckGiantUpgradeClue(bool showClue);

    bool IsReached(ClueType clue) const;
    // The stars gained above each owned giant's start, summed in ownership order up to the target.
    static int GiantUpgradeProgress();

private:
    static ClueData* Record();

    ClueType currentClue_ = ClueType::Unlock2;
};
