/*
 * Builds the mission rows by cloning a hidden template and orders them by state. Refresh discards
 * the old rows and makes new ones from BattlePassMgr's missionMap, then Sort arranges the siblings
 * and brings tempList into the same order.
 */
#include "events/passes/UI_BattlePassMission.h"

#include <algorithm>

#include "events/passes/BattlePassMgr.h"
#include "events/passes/BattlePassMissionConfig.h"

void UI_BattlePassMission::Awake() {
    UIBase::Awake();
    if (missionItem_go) missionItem_go->gameObject()->SetActive(false);
}

void UI_BattlePassMission::OnEnable() {
    Refresh();
}

void UI_BattlePassMission::ResetAll() {
    for (auto it = tempList.rbegin(); it != tempList.rend(); ++it)
        if (*it) {
            (*it)->gameObject()->SetActive(false);
            engine::Object::Destroy((*it)->gameObject());
        }
    tempList.clear();
}

void UI_BattlePassMission::Refresh() {
    ResetAll();
    if (missionItem_go && missonItem_content)
        for (const auto& [id, row] : BattlePassMgr::Instance()->missionMap) {
            // State 1 drops a mission from the list unless it is a daily one, which stays and is
            // sorted to the end.
            if (!row.isDailyMission && row.GetState() == 1) continue;
            engine::GameObject* copy =
                engine::Instantiate(missionItem_go->gameObject(), missonItem_content.get());
            copy->SetActive(true);
            auto* item = copy->GetComponent<Item_BattlePassMission>();
            item->Refresh(id);
            tempList.emplace_back(item);
        }
    Sort();
    if (rewardList_srollRect) rewardList_srollRect->verticalNormalizedPosition(1);
}

void UI_BattlePassMission::Sort() {
    // Walking backwards keeps state 0 rows in their order, as each goes to the front. With A0 B2
    // C0 D1, D goes last, C first, then A first, giving A C B D.
    for (auto it = tempList.rbegin(); it != tempList.rend(); ++it) {
        if (!*it) continue;
        const int state = (*it)->State();
        if (state == 1)
            (*it)->transform()->SetAsLastSibling();
        else if (state == 0)
            (*it)->transform()->SetAsFirstSibling();
    }
    std::stable_sort(tempList.begin(), tempList.end(), [](const auto& a, const auto& b) {
        return a && b && a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
}
