/*
 * Steps the current soft hint each frame, or looks for the next one to start. Finished states live
 * in the guide record by class name, so they are shared by the search, the finish call and the
 * test for all done. The search stops for good once that test has succeeded.
 */
#include "tutorial/SoftGuideManager.h"

#include "economy/GameManager.h"
#include "tutorial/GuideData.h"

namespace {

GuideData* SoftRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->GuideData.get() : nullptr;
}

}  // namespace

// List order is priority: CheckGuide takes the first hint that is unfinished and due.
SoftGuideManager::SoftGuideManager() {
    softGuideList.push_back(std::make_unique<SoftGuide_ClickIndustry2>());
    softGuideList.push_back(std::make_unique<SoftGuide_ClickIndustry3>());
    softGuideList.push_back(std::make_unique<SoftGuide_ClickDev_1>());
    softGuideList.push_back(std::make_unique<SoftGuide_ClickIndustry3_2>());
    softGuideList.push_back(std::make_unique<SoftGuide_ClickIndustry4>());
}

void SoftGuideManager::CheckGuide() {
    if (CurrentGuide) return;
    for (auto& guide : softGuideList) {
        if (IsGuideFinish(*guide) || !guide->NeedShow()) continue;
        CurrentGuide = guide.get();
        return;
    }
}

// The first query stores the answer, so a later change in CheckIsFinish has no effect on it; from
// then on FinishCurrentGuide is what turns false into true. With no record nothing is stored and
// the hint counts as unfinished.
bool SoftGuideManager::IsGuideFinish(SoftGuideBase& guide) {
    GuideData* record = SoftRecord();
    if (!record) return false;
    auto& states = record->softGuideStateDict;
    auto it = states.find(guide.ClassName());
    if (it == states.end()) {
        it = states.emplace(guide.ClassName(), guide.CheckIsFinish()).first;
        record->SetDirty();
    }
    return it->second;
}

void SoftGuideManager::FinishCurrentGuide() {
    if (CurrentGuide) {
        if (GuideData* record = SoftRecord()) {
            record->softGuideStateDict[CurrentGuide->ClassName()] = true;
            record->SetDirty();
        }
    }
    // Cleared before the search, as CheckGuide returns at once while a hint is set.
    CurrentGuide = nullptr;
    CheckGuide();
}

bool SoftGuideManager::IsAllFinished() {
    if (isAllFinish) return true;
    for (auto& guide : softGuideList)
        if (!IsGuideFinish(*guide)) return false;
    // Latched, so later frames skip the dictionary lookups.
    isAllFinish = true;
    return true;
}

void SoftGuideManager::Update() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->isPlayerData()) return;
    if (CurrentGuide)
        CurrentGuide->Checking();
    else if (!IsAllFinished())
        CheckGuide();
}
