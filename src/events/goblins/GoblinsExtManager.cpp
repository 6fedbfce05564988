#include "events/goblins/GoblinsExtManager.h"

#include "core/LogMgr.h"
#include "economy/GameManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"

void GoblinsExtManager::GainReward(GoblinRewardType type, int count, const std::string& source) {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<GoblinsSaveData> record = root ? root->GetGoblinsSaveData() : nullptr;
    if (!record) return;
    switch (type) {
        case GoblinRewardType::TreasureKey:
            record->treasureKey += count;
            break;
        case GoblinRewardType::ExpPoint:
            record->expPointCount += count;
            break;
        case GoblinRewardType::TurntableTicket:
            AddTicket(count, source);
            return;
        case GoblinRewardType::Gold: {
            GoblinsManager* field = GoblinsManager::Instance();
            field->GianBenifits(field->allBuildingsProduct() * BigNumber(60.0 * count), false);
            break;
        }
        default:
            Fennick::LogMgr::Log("GoblinsExtManager: no grant yet for kind ", static_cast<int>(type),
                                 " from ", source);
            return;
    }
    record->SetDirty();
}

void GoblinsExtManager::SubmitActivityResult(const std::string& activityId, int score,
                                             std::function<void(bool)> /*callback*/) {
    submissions.push_back({activityId, score});
}

void GoblinsExtManager::SendGoblinsCounter(const std::string& type, const std::string& pro, int value) {
    counters.push_back({type, pro, value});
}

void GoblinsExtManager::SendPlayTimeCounter() {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<GoblinsSaveData> record = root ? root->GetGoblinsSaveData() : nullptr;
    if (!record || record->playTime < 1) return;
    playTimeReports.push_back(record->playTime);
    record->playTime = 0;
    record->SetDirty();
}

void GoblinsExtManager::AddTicket(int count, const std::string& method) {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<GoblinsSaveData> record = root ? root->GetGoblinsSaveData() : nullptr;
    if (!record) return;
    record->turntableCount += count;
    record->SetDirty();
    Fennick::LogMgr::Log("GoblinsExtManager.AddTicket ", count, " ", method);
}
