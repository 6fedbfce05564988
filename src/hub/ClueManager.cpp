/*
 * Keeps the clue goals' progress in the saved record and decides which goal the main screen
 * offers. Features report a goal, its flag is set, and ShowClue walks the goals in enum order to
 * pick the one to display. The record is looked up anew for each operation; without it, changes
 * are ignored and queries return a default.
 */
#include "hub/ClueManager.h"

#include <algorithm>

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "core/EnumExtension.h"
#include "economy/GameManager.h"
#include "hub/ClueData.h"
#include "hub/UI_Main.h"

namespace {

std::string ClueKey(ClueType clue) {
    return EnumExtension::ToDescription(clue);
}

}  // namespace

ClueData* ClueManager::Record() {
    GameManager* root = GameManager::Instance();
    return root ? root->ClueData.get() : nullptr;
}

void ClueManager::InitClueState() {
    ClueData* data = Record();
    if (!data) return;
    for (const EnumMember<ClueType>& m : EnumMembers(ClueType{}))
        if (!data->clueState.contains(ClueKey(m.value)))
            data->clueState.insert_or_assign(ClueKey(m.value), false);
}

void ClueManager::ShowClue() {
    ClueData* data = Record();
    if (!data) return;
    UI_Main* main = UI_Main::Find();
    // By key in goal order, not by position: a binding reported before the main screen first
    // added the goals stands first in the record.
    for (const EnumMember<ClueType>& m : EnumMembers(ClueType{})) {
        const ClueType clue = m.value;
        auto it = data->clueState.find(ClueKey(clue));
        if (it == data->clueState.end()) continue;
        const bool reached = it->second;
        // If Unlock2 is reached and claimed, Unlock3 is open and Unlock4 is already reached, the
        // panel shows Unlock3 as not reached; Unlock4 waits until Unlock3 is claimed.
        if (reached && !GetClueRewardState(clue)) continue;
        currentClue_ = clue;
        if (main) {
            main->SetClue(reached);
            main->ShowClue();
        }
        return;
    }
    if (main) main->HideClue(0);
}

void ClueManager::ReachCondition(ClueType clue, bool needShow) {
    ClueData* data = Record();
    if (!data) return;
    const std::string key = ClueKey(clue);
    auto it = data->clueState.find(key);
    if (needShow && it == data->clueState.end()) return;
    // With needShow false a missing key is created here, so a goal reported before InitClueState
    // is still recorded. The check that follows keeps repeated reports from saving again.
    bool& reached = data->clueState[key];
    if (reached) return;
    reached = true;
    GameManager::Save(true);
    ShowClue();
}

bool ClueManager::GetClueRewardState(ClueType clue) const {
    ClueData* data = Record();
    if (!data) return true;
    auto it = data->clueRewardState.find(ClueKey(clue));
    return it == data->clueRewardState.end() || it->second;
}

void ClueManager::SetClueGetRewardState(ClueType clue, bool state) {
    ClueData* data = Record();
    if (!data) return;
    data->clueRewardState[ClueKey(clue)] = state;
    data->SetDirty();
}

bool ClueManager::IsReached(ClueType clue) const {
    ClueData* data = Record();
    if (!data) return false;
    auto it = data->clueState.find(ClueKey(clue));
    return it != data->clueState.end() && it->second;
}

int ClueManager::GiantUpgradeProgress() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->CardData) return 0;
    int sum = 0;
    for (const auto& [id, star] : root->CardData->giantStar) {
        // Gains of 12, 9 and 5 give 12, then 21, and the loop stops before the third; the final
        // min returns 20. Ids with no card add nothing.
        if (sum >= kGiantUpgradeTarget) break;
        if (const GodCard* card = CardUtils::Instance()->GetCardByID(id, false))
            sum += star - card->initLevel;
    }
    return std::min(sum, kGiantUpgradeTarget);
}

void ClueManager::CheckGiantUpgradeClue(bool showClue) {
    ClueData* data = Record();
    if (!data || IsReached(ClueType::GiantUpgrade20)) return;
    if (GiantUpgradeProgress() >= kGiantUpgradeTarget) {
        // Set directly instead of through ReachCondition, so the record is only marked dirty and
        // no save is forced; a missing key is created. The panel is redrawn only on request.
        data->clueState[ClueKey(ClueType::GiantUpgrade20)] = true;
        data->SetDirty();
    }
    if (showClue) ShowClue();
}
