// The game root's single research: paid and recorded in the change journal in one commit,
// counted by the server, then settled by the journal's action rather than by the row that asked,
// so a row that is gone or a kill in between loses neither the power nor the research.
#include <algorithm>

#include "core/SaveDataMgr.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "hub/DailyMissionManager.h"
#include "hub/UI_Main.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "platform/Counter.h"
#include "social/EpochComManager.h"

namespace {

// Ties a journal entry to the handler registered below and is what IsResearchPending looks for.
// Renaming it would cut off entries that are still open under the old name.
constexpr const char* kResearchAction = "research";

// The ledger change of `count` researches, as every build has sent it.
nlohmann::ordered_json ResearchBody(int count = 1) {
    nlohmann::ordered_json body;
    body["modifyMap"] =
        engine::json::Write(GlobalMgr::ModifyMap{{UserInfoType::ResearchCount, count, UpdateMode::Gain}});
    body["getType"] = "研究";
    return body;
}

// The researches of an entry: a one-click run lists its ids in order, a single one names its id.
std::vector<int> ResearchIds(const nlohmann::ordered_json& part) {
    std::vector<int> ids;
    if (part.contains("ids") && part["ids"].is_array()) {
        for (const nlohmann::ordered_json& id : part["ids"])
            if (id.is_number_integer()) ids.push_back(id.get<int>());
    } else {
        // An entry with neither field yields the single id 0.
        ids.push_back(part.value("id", 0));
    }
    return ids;
}

// The variable exists only for its initializer, which registers the handler during static
// initialization, before any entry can be settled in the running game.
[[maybe_unused]] const bool kResearchRegistered = ChangeJournal::RegisterAction(
    kResearchAction, [](const PendingChange& change, const HttpEnvelope&, bool counted) {
        GameManager* root = GameManager::Instance();
        // Without a record there is nothing to credit, so the handler returns false and changes
        // nothing.
        if (!root || !root->PlayerData) return false;
        // A counted entry applies each of its ids, then reports once: a run of five researches
        // adds 5 to the score but sends a single mission count.
        if (counted) {
            const std::vector<int> ids = ResearchIds(change.part);
            for (int id : ids) root->ApplyResearch(id);
            EpochComManager::Instance()->ReportScore(ECType::Tech, static_cast<int>(ids.size()));
            if (root->MainMissionData) root->MainMissionData->sendCounter(MainMissionType::Tech);
        } else {
            // The price comes from the entry itself, so the refund equals what was paid even if
            // prices have changed since.
            root->GetPower(BigNumber::Parse(change.part.value("price", "0")), nullptr,
                           "科研网络请求失败返还");
        }
        root->PlayerData->SetDirty();
        GameManager::Save(true);
        return true;
    });

}  // namespace

// Applies one research that has been counted. It recalculates the income for each id, and the
// progress display is refreshed only when the main screen exists.
void GameManager::ApplyResearch(int id) {
    Counter::onEvent("tech_levelup", Counter::Properties{{"tech_id", id}});
    getIntensify(id, true);
    if (UI_Main* main = UI_Main::Find()) main->RefreshTotalProgress();
    DailyMissionManager::Instance()->SaveDailyMissionData(DailyMissonType::完成n次强化, 1);
}

// Looks inside one-click runs as well, so an id that is part of an open run also blocks a single
// purchase of it.
bool GameManager::IsResearchPending(int id) {
    const std::vector<PendingChange> open = ChangeJournal::Instance()->Open();
    return std::any_of(open.begin(), open.end(), [id](const PendingChange& c) {
        if (c.action != kResearchAction) return false;
        const std::vector<int> ids = ResearchIds(c.part);
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    });
}

bool GameManager::PayResearch(int id, const BigNumber& price, const std::function<void()>& paid,
                              std::function<void(bool)> settled) {
    if (!PlayerData) return false;
    // One research is paid once: a second press before the answer pays nothing.
    if (IsResearchPending(id)) return false;
    // The pending test has to come before this line, because CostPower takes the power at once. A
    // short balance ends here, before anything reaches the journal.
    if (!CostPower(price, paid, "科研消耗")) return false;
    // The price travels as text, to be parsed again for a refund. The settled callback only
    // informs the caller; power and research are handled by the registered action.
    ChangeJournal::Instance()->Submit(ApiService::UpdateUserInfo, ResearchBody(), kResearchAction,
                                      {{"id", id}, {"price", price.ToString()}},
                                      [settled = std::move(settled)](bool made, const HttpEnvelope&) {
                                          if (settled) settled(made);
                                      });
    return true;
}

// All or nothing: one pending id refuses the whole run. The price covers all ids together, and the
// run becomes a single journal entry that is counted or refunded as a whole.
bool GameManager::PayResearches(const std::vector<int>& ids, const BigNumber& price,
                                std::function<void(bool)> settled) {
    if (!PlayerData || ids.empty()) return false;
    if (std::any_of(ids.begin(), ids.end(), [](int id) { return IsResearchPending(id); })) return false;
    if (!CostPower(price, nullptr, "科研消耗")) return false;
    ChangeJournal::Instance()->Submit(ApiService::UpdateUserInfo, ResearchBody(static_cast<int>(ids.size())),
                                      kResearchAction, {{"ids", ids}, {"price", price.ToString()}},
                                      [settled = std::move(settled)](bool made, const HttpEnvelope&) {
                                          if (settled) settled(made);
                                      });
    return true;
}

// Moves researches still held in the record's own list into the journal under their existing
// request ids, then has the open entries sent again.
void GameManager::SettlePendingResearch() {
    ChangeJournal* journal = ChangeJournal::Instance();
    if (PlayerData && !PlayerData->pendingResearch.empty()) {
        for (const PendingResearch& research : PlayerData->pendingResearch)
            journal->Adopt({research.requestId,
                            PlayerData->playerId,
                            ApiService::UpdateUserInfo,
                            ResearchBody(),
                            kResearchAction,
                            {{"id", research.id}, {"price", research.price}},
                            0});
        // Cleared only after every entry has been adopted, and written out at once, so a later
        // start doesn't find the same list again.
        PlayerData->pendingResearch.clear();
        PlayerData->SetDirty();
        SaveDataMgr::Instance()->WriteDirtyNow();
    }
    // Runs even when nothing was moved, since the journal may hold open entries of its own.
    journal->ResendOpen();
}
