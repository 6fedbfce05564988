/*
 * Fetches a boss ranking and shows it as pooled rows under Content. OnView empties the list and
 * posts the request, and a successful reply goes to Fill, which empties it again and spawns one
 * row per entry. Sibling order under Content is the ranking order, and Rows reads the list back
 * from there, so no separate row list has to be kept in step.
 */
#include "events/passes/UI_ActivityRank.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/SpawnPool.h"
#include "events/passes/Item_ActivityRank.h"
#include "events/passes/UI_Boss.h"
#include "net/ApiService.h"
#include "net/MonoExtension.h"
#include "ui/UIMgr.h"

void UI_ActivityRank::Awake() {
    if (!btnClose) return;
    engine::Ref<UI_ActivityRank> self(this);
    btnClose->onClick().RemoveAllListeners();
    btnClose->onClick().AddListener([self] {
        if (self) self->CloseSelf();
    });
}

std::vector<Item_ActivityRank*> UI_ActivityRank::Rows() const {
    std::vector<Item_ActivityRank*> rows;
    if (!Content) return rows;
    // Inactive children are skipped, so a row that is switched off but still under Content is not
    // despawned a second time.
    for (int i = 0; i < Content->childCount(); ++i)
        if (auto* row = Content->GetChild(i)->gameObject()->GetComponent<Item_ActivityRank>())
            if (row->gameObject()->activeSelf()) rows.push_back(row);
    return rows;
}

void UI_ActivityRank::ClearRows() {
    std::vector<Item_ActivityRank*> rows = Rows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) engine::SpawnPool::Despawn((*it)->gameObject());
}

void UI_ActivityRank::OnView() {
    UIBase::OnView();
    // Cleared before the request, so a slow or failed reply leaves an empty list instead of old
    // ranks.
    ClearRows();
    UI_Boss* boss = UIMgr::Instance()->FindUI<UI_Boss>();
    const std::string activityId = boss ? boss->getActivityId() : std::string();
    engine::Ref<UI_ActivityRank> self(this);
    // A reply after the screen was hidden still fills it; the next showing clears it.
    DoPost<std::vector<AcRankInfo>>(ApiService::LoadActivityRank,
                                    {{"activityId", activityId}, {"count", kRankCount}},
                                    [self](const ResponseBody<std::vector<AcRankInfo>>& reply) {
                                        if (self && reply.IsSuccess()) self->Fill(reply.data);
                                    });
}

void UI_ActivityRank::Fill(const std::vector<AcRankInfo>& ranks) {
    // Two showings in quick succession can bring two replies; without this the second would add
    // its rows below the first.
    ClearRows();
    if (!Content) return;
    if (!engine::SpawnPool::Exists(kRowPool) && !engine::SpawnPool::Create(kRowPool, kRowTemplate)) return;
    for (const AcRankInfo& info : ranks) {
        engine::GameObject* go = engine::SpawnPool::Spawn(kRowPool, Content.get(), Content->position());
        Item_ActivityRank* row = go ? go->GetComponent<Item_ActivityRank>() : nullptr;
        // A spawned object without the row component goes back to the pool and filling stops,
        // keeping the rows made so far.
        if (!row) {
            if (go) engine::SpawnPool::Despawn(go);
            return;
        }
        // A reused object may still hold an earlier place among the children; moving it last keeps
        // the server's order.
        go->transform()->SetAsLastSibling();
        row->Setup(info);
    }
}
