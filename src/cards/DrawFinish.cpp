/*
 * Carries a draw finish through up to two journalled server steps, and then grants the cards on
 * the device. Begin submits the settle, whose action submits the points step, whose action calls
 * Grant; a step with nothing to do is left out, and whichever comes last does the granting. Each
 * journal entry carries the whole DrawFinish as its part, so the actions work from that and the
 * card record, not from a page. Page callbacks wait in a map by draw field and are lost on
 * restart, while the granting goes on without them.
 */
#include "cards/DrawFinish.h"

#include <algorithm>
#include <map>
#include <utility>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/UI_Card.h"
#include "cards/UI_Giant.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionMgr.h"
#include "engine/base/JsonReflect.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "net/UnbiasedTime.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "platform/DirectOutcomeManager.h"

using nlohmann::ordered_json;

namespace {

// The action names tie entries to handlers: Submit and Adopt write them, RegisterAction and
// OpenFor match on them. An entry already in a journal is found only while its spelling stays the
// same.
constexpr const char* kSettleAction = "drawSettle";
constexpr const char* kPointsAction = "drawPoints";
constexpr const char* kPointsLabel = "伟人点获取_伟人卡转换";
constexpr const char* kSingleDrawLabel = "单抽卡";
constexpr const char* kSingleDrawReason = "获取伟人点_抽卡转换";

// The pages waiting for a finish of their draw, by the draw's field; in memory only.
std::map<std::string, DrawFinish::Done>& Waiting() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // other files' statics are set up.
    static std::map<std::string, DrawFinish::Done> waiting;
    return waiting;
}

// The callback is moved out and its entry erased before the call, so a page that begins another
// finish of the same draw from inside it can register anew. With nobody waiting, as after a
// restart, nothing happens.
void Tell(const std::string& cache, bool granted) {
    auto it = Waiting().find(cache);
    if (it == Waiting().end()) return;
    DrawFinish::Done done = std::move(it->second);
    Waiting().erase(it);
    if (done) done(granted);
}

// An empty cache name counts as unreadable, because the name is the key to the stored draw, the
// settled mark and the waiting page.
bool Read(const ordered_json& part, DrawFinish& out) {
    engine::JsonResult r = engine::json::Read(part, out, "draw finish");
    return r && !out.cache.empty();
}

ordered_json SettleBody(const DrawFinish& f) {
    return {{"type", f.settleType}, {"refreshActivityState", f.refresh}};
}

// The points step's ledger change, as every build has sent it.
ordered_json PointsBody(const DrawFinish& f) {
    GlobalMgr::ModifyMap map;
    if (f.recordSingleDraw) map.emplace_back(UserInfoType::SingleDraw, 1, UpdateMode::Gain);
    // Added even at 0 points, since the step may be there only to count the day's draw. A single
    // draw worth 30 points sends SingleDraw +1 and GiantPoint +30 together.
    map.emplace_back(UserInfoType::GiantPoint, f.points, UpdateMode::Gain);
    ordered_json body;
    body["modifyMap"] = engine::json::Write(map);
    body["getType"] = f.pointsLabel;
    return body;
}

// The is_object test must come before value(), which throws on JSON that is not an object.
bool OpenFor(const std::string& cache, const char* action) {
    const std::vector<PendingChange> open = ChangeJournal::Instance()->Open();
    return std::any_of(open.begin(), open.end(), [&](const PendingChange& c) {
        return c.action == action && c.part.is_object() && c.part.value("cache", "") == cache;
    });
}

// The device's part: the cards granted, the draw emptied, the counters, the save and the push.
bool Grant(const DrawFinish& f) {
    std::shared_ptr<CardData> record = CardData::Current();
    if (!record) return false;
    if (!f.grants) {
        // An earlier build's points step: the page grants the draw at its next finish, unpaid.
        record->settledDrawCache = f.cache;
        // Leaves a mark instead of granting: the draw is settled and its points are paid, so the
        // next finish has only the cards left to give.
        record->settledDrawType = f.settleType;
        record->settledDrawPointsPaid = true;
        record->SetDirty();
        return true;
    }
    // The cards come from the finish itself, not from the stored draw, so the draw can be emptied
    // right after.
    UI_Card::GrantDrawnCards(f.giants, f.godCards);
    if (CardData::DrawCache* stored = record->CacheNamed(f.cache)) stored->clear();
    // The settled mark is dropped only when it names this draw; a mark left for another draw must
    // survive, or that one would be charged again.
    if (record->settledDrawCache == f.cache) record->ForgetSettledDraw();
    if (f.coolDown) record->singleDrawBeginTime = std::to_string(UnbiasedTime::Now().Ticks());
    record->SetDirty();
    GameManager* root = GameManager::Instance();
    if (f.byTicket && root && root->PlayerData) {
        root->PlayerData->groundDrawTicketUse += 1;
        root->PlayerData->SetDirty();
    }
    MissionMgr* missions = MissionMgr::Instance();
    // State 2 raises the running 祭天 mission and today's mission, state 0 the running one alone,
    // and state 3 today's alone. State 1 has its own pair besides today's.
    if (f.state == 1) {
        DirectOutcomeManager::Instance()->RequestByType(
            DirectOutcomeType::CardDraw, DirectFromType::SingleDrawFinish,
            std::to_string(CardUtils::Instance()->GetNextCanDrawTimeS()));
        missions->UpdateProgress(MissionType::今日祭地x次, 1);
        missions->UpdateProgress(MissionType::累计祭地x次, 1);
        CounterHelper::PlayerDet("确认", "伟Tindel", "祭祀", "祭地", "", "");
    } else if (f.state == 2 || f.state == 0) {
        missions->UpdateProgress(MissionType::累计祭天x次, 1);
        if (f.state == 2) CounterHelper::PlayerDet("确认", "伟Tindel", "祭祀", "祭天", "", "");
    }
    if (f.state != 0) missions->UpdateProgress(MissionType::今日祭祀次数, 1);
    UI_Card::SaveAfterDraw();
    CardManager::Instance()->CalcAllAddition();
    // The hub may not be on screen when a step closes, so its absence is normal here.
    if (UI_Giant* hub = UI_Giant::Find()) hub->CheckSuperCard();
    return true;
}

// The finish is written whole into the entry, which lets the points action grant after a restart.
// The callback holds just the draw's name, by value, because the finish is gone by the time the
// answer comes.
void SubmitPoints(const DrawFinish& f) {
    ChangeJournal::Instance()->Submit(
        ApiService::UpdateUserInfo, PointsBody(f), kPointsAction, engine::json::Write(f),
        [cache = f.cache](bool made, const HttpEnvelope&) { Tell(cache, made); });
}

// The bool is never read; its initialiser registers the handler while the statics are set up,
// before any entry needs it.
[[maybe_unused]] const bool kSettleRegistered = ChangeJournal::RegisterAction(
    kSettleAction, [](const PendingChange& change, const HttpEnvelope&, bool settled) {
        DrawFinish f;
        if (!Read(change.part, f)) return true;  // unreadable: nothing of the device's to apply
        if (!settled) return true;               // the price was not taken: the draw stays as it was
        std::shared_ptr<CardData> record = CardData::Current();
        if (!record) return false;
        // Marked, so that a finish after a refused points step is not charged again.
        record->settledDrawCache = f.cache;
        record->settledDrawType = f.settleType;
        record->SetDirty();
        // Reported here and not in Begin, so a refused settle reports no spending.
        if (f.diamonds > 0) Counter::OnDiamondChange(f.diamonds, false, f.diamondReason);
        // A step adopted from an earlier build ends with the mark; its points step, if it had one,
        // was adopted as an entry of its own.
        if (!f.grants) return true;
        // With no points step to follow, the settle is the last step and must grant.
        if (!f.askPoints) return Grant(f);
        // A kill between the points step's commit and this one leaves the step open already.
        if (!OpenFor(f.cache, kPointsAction)) SubmitPoints(f);
        return true;
    });

[[maybe_unused]] const bool kPointsRegistered = ChangeJournal::RegisterAction(
    kPointsAction, [](const PendingChange& change, const HttpEnvelope&, bool paid) {
        DrawFinish f;
        if (!Read(change.part, f)) return true;
        // Refused: the draw stays settled, and the next finish asks for its grants again.
        if (!paid) return true;
        if (f.points != 0) Counter::OnHeroPointChange(f.points, true, f.pointsReason);
        return Grant(f);
    });

// The update of a draw kept by an earlier build, by the field of its draw.
const char* SettleRouteOf(const std::string& cache) {
    // Any other field, the single draw's included, takes the common route.
    if (cache == "linkMultiDrawCache_new") return ApiService::UpdateLinkDrawActivity;
    if (cache == "halloweenDrawCache_new") return ApiService::UpdateHalloweenDrawActivity;
    return ApiService::UpdateDrawActivity;
}

}  // namespace

void DrawFinish::Begin(DrawFinish finish, Done done) {
    // A second finish while a step is open would charge the draw twice. Its callback is told false
    // at once and does not replace the one already waiting.
    if (Pending(finish.cache)) {
        if (done) done(false);
        return;
    }
    // Stored before anything is submitted, so the answer finds it however soon it comes.
    if (done) Waiting()[finish.cache] = std::move(done);
    if (!finish.settleRoute.empty()) {
        const std::string route = finish.settleRoute;
        const bool askPoints = finish.askPoints;
        ChangeJournal::Instance()->Submit(route, SettleBody(finish), kSettleAction,
                                          engine::json::Write(finish),
                                          [cache = finish.cache, askPoints](bool made, const HttpEnvelope&) {
                                              // Settled with points due: their step tells.
                                              if (!made || !askPoints) Tell(cache, made);
                                          });
        return;
    }
    // Reached without a route, for instance after a refused points step: the price is already
    // paid, so only the points are asked for.
    if (finish.askPoints) {
        SubmitPoints(finish);
        return;
    }
    // Nothing for the server to change: granted at once.
    const bool granted = Grant(finish);
    // No journal commit covers this path, so the record is written and synced here before the page
    // hears of it.
    SaveDataMgr::Instance()->WriteDirtyNow();
    GlobalMgr::Instance()->SyncUserInfo();
    Tell(finish.cache, granted);
}

// Both steps count, because a settled draw with its points still open has not been granted yet.
bool DrawFinish::Pending(const std::string& cache) {
    return OpenFor(cache, kSettleAction) || OpenFor(cache, kPointsAction);
}

void DrawFinish::AdoptKept() {
    std::shared_ptr<CardData> record = CardData::Current();
    if (!record || record->drawRequests.empty()) return;
    GameManager* root = GameManager::Instance();
    const std::string account = root && root->PlayerData ? root->PlayerData->playerId : std::string();
    ChangeJournal* journal = ChangeJournal::Instance();
    for (const auto& [cache, kept] : record->drawRequests) {
        DrawFinish f;
        f.cache = cache;
        f.settleType = kept.settleType;
        f.refresh = kept.refresh;
        // The kept request holds no card lists, so nothing could be granted from it; Grant will
        // mark the draw instead.
        f.grants = false;
        // A draw already marked as settled gets no second settle, only its points step if one was
        // kept.
        if (!kept.settleId.empty() && kept.settleType != 0 && record->settledDrawCache != cache) {
            f.settleRoute = SettleRouteOf(cache);
            journal->Adopt({kept.settleId, account, f.settleRoute, SettleBody(f), kSettleAction,
                            engine::json::Write(f), 0});
        }
        if (!kept.pointsId.empty()) {
            DrawFinish p = f;
            p.settleRoute.clear();
            p.points = kept.points;
            // The single draw's step counted the day's draw too, unless a ground ticket paid it.
            const bool single = cache == "singleDrawCache_new";
            // For singleDrawCache_new a settleType of 1 counts the draw, while 4 (祭地券祭地) does not.
            p.recordSingleDraw = single && kept.settleType != static_cast<int>(DrawType::祭地券祭地);
            p.pointsLabel = single ? kSingleDrawLabel : kPointsLabel;
            p.pointsReason = single ? kSingleDrawReason : kPointsLabel;
            journal->Adopt({kept.pointsId, account, ApiService::UpdateUserInfo, PointsBody(p), kPointsAction,
                            engine::json::Write(p), 0});
        }
    }
    // Emptied only after the journal holds every step, then written at once, so the next start
    // does not adopt them again.
    record->drawRequests.clear();
    record->SetDirty();
    SaveDataMgr::Instance()->WriteDirtyNow();
}

// Drops the callbacks without calling them; journal entries are untouched.
void DrawFinish::ResetForTests() {
    Waiting().clear();
}
