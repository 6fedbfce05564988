// The game root's single research: paid and recorded as pending in one save, counted by the
// server, then settled here rather than by the row that asked, so a row that is gone or a kill
// in between loses neither the power nor the research.
#include <algorithm>

#include "economy/GameManager.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_Main.h"
#include "net/GlobalMgr.h"
#include "net/RequestId.h"
#include "platform/Counter.h"
#include "social/EpochComManager.h"

void GameManager::ApplyResearch(int id) {
    Counter::onEvent("tech_levelup", Counter::Properties{{"tech_id", id}});
    getIntensify(id, true);
    if (UI_Main* main = UI_Main::Find()) main->RefreshTotalProgress();
    DailyMissionManager::Instance()->SaveDailyMissionData(DailyMissonType::完成n次强化, 1);
}

bool GameManager::PayResearch(int id, const BigNumber& price, const std::function<void()>& paid,
                              std::function<void(bool)> settled) {
    if (!PlayerData) return false;
    // One research is paid once: a second press before the answer pays nothing.
    const std::vector<PendingResearch>& open = PlayerData->pendingResearch;
    if (std::any_of(open.begin(), open.end(), [id](const PendingResearch& p) { return p.id == id; }))
        return false;
    const PendingResearch pending{id, price.ToString(), RequestId::New()};
    const bool spent = CostPower(
        price,
        [this, &pending, &paid] {
            PlayerData->pendingResearch.push_back(pending);
            if (paid) paid();
        },
        "科研消耗");
    if (!spent) return false;
    SendResearch(pending, std::move(settled));
    return true;
}

void GameManager::SettlePendingResearch() {
    if (!PlayerData) return;
    // A copy: an answer that arrives at once settles an entry of the list.
    const std::vector<PendingResearch> pending = PlayerData->pendingResearch;
    for (const PendingResearch& research : pending) SendResearch(research, nullptr);
}

void GameManager::SendResearch(const PendingResearch& pending, std::function<void(bool)> settled) {
    const std::string requestId = pending.requestId;
    GlobalMgr::Instance()->Research(
        1,
        [requestId, settled = std::move(settled)](bool ok) {
            GameManager* root = Instance();
            // An answer to a research settled already (by another send's answer) tells nobody.
            if (root && root->SettleResearch(requestId, ok) && settled) settled(ok);
        },
        requestId);
}

bool GameManager::SettleResearch(const std::string& requestId, bool counted) {
    if (!PlayerData) return false;
    std::vector<PendingResearch>& list = PlayerData->pendingResearch;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const PendingResearch& p) { return p.requestId == requestId; });
    if (it == list.end()) return false;
    const PendingResearch research = *it;
    list.erase(it);
    if (counted) {
        ApplyResearch(research.id);
        EpochComManager::Instance()->ReportScore(ECType::Tech, 1);
    } else {
        GetPower(BigNumber::Parse(research.price), nullptr, "科研网络请求失败返还");
    }
    PlayerData->SetDirty();
    Save(true);
    return true;
}
