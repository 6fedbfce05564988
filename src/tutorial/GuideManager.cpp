#include "tutorial/GuideManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "economy/GameManager.h"
#include "tutorial/GuideData.h"

void GuideManager::NextGuide() {
    if (CurGuideType == GuideType::Max) return;
    CurGuideType = static_cast<GuideType>(static_cast<int>(CurGuideType) + 1);
}

void GuideManager::CheckReachCondition() {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<GuideData> record = root ? root->GetGuideData() : nullptr;
    if (!record || record->unlockCount < 3 || record->unlockCount > 10) return;
    // UnlcokThree .. UnlockTen follow each other.
    ReachCondition(
        static_cast<GuideCondition>(static_cast<int>(GuideCondition::UnlcokThree) + record->unlockCount - 3));
}

bool GuideManager::ReachCondition(GuideCondition condition) {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<GuideData> record = root ? root->GetGuideData() : nullptr;
    if (!record) return false;
    const std::string name = EnumExtension::GetName(condition);
    if (std::find(record->conditionList.begin(), record->conditionList.end(), name) !=
        record->conditionList.end())
        return false;
    record->conditionList.push_back(name);
    GameManager::Save(true);
    return true;
}
