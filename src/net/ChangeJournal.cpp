#include "net/ChangeJournal.h"

#include <algorithm>
#include <utility>

#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/StateDump.h"
#include "net/ApiService.h"
#include "net/GlobalMgr.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "net/RequestId.h"

using nlohmann::ordered_json;

namespace {

// How a route answers "not allowed": those codes are final and drop the entry. Every other
// failure (500, a time-out, 409 where it is not listed, a code nobody named) keeps it.
struct JournalRefusals {
    const char* route;
    std::set<int> finalCodes;
    // A resend is itself the question: the route answers a change it made from its own state
    // (a verified order answers its rows again), so an old entry is sent as it is.
    bool answersFromItsState = false;
    // The code of its success: a peer beside the game server speaks its own.
    int successCode = ResultCode::Success;
};

const std::vector<JournalRefusals>& JournalRefusalTable() {
    static const std::vector<JournalRefusals> table = {
        // Below zero (409), past a cap or the range (403), a malformed change (422).
        {ApiService::UpdateUserInfo, {403, 409, 422}},
        // A bad signature, another's order or product (403); a verified order answers its rows.
        {"purchase/verifyOrder", {403, 422}, true},
        // Below the tier's threshold or claimed (403), an unknown tier (422).
        {ApiService::PostRechargeReward, {403, 422}},
        // A credit past the range (403); a day not due answers success with no rows.
        {ApiService::GodBlessGetReward, {403, 422}},
        // The battle pass's level claim, quick claim and bought points: a level not reached, no
        // gold pass, claimed, a credit past its cap (403), short of diamonds (409), malformed (422).
        {ApiService::ClaimBattlePassLevelReward_v1, {403, 422}},
        {ApiService::QuickClaimBattlePassReward_v1, {403, 422}},
        {ApiService::BuyBPPointByDiamond_v1, {403, 409, 422}},
        // A mission's or daily chest's pass points: past the call's or the day's points (422).
        {ApiService::GainBattlePassPoint_v1, {422}},
        // A ranked event's settlement: none waits ("4" 403, "3" 409), an unknown activity (422).
        {ApiService::ReceiveIMRankReward, {403, 409, 422}},
        // The draw activities' updates: the day's free draws used (403), the price below zero
        // (409), a malformed or unknown draw type (422).
        {ApiService::UpdateDrawActivity, {403, 409, 422}},
        {ApiService::UpdateLinkDrawActivity, {403, 409, 422}},
        {ApiService::UpdateHalloweenDrawActivity, {403, 409, 422}},
        // A first-charge day: not bought, not due or claimed, an unknown day (403), no day (422).
        {ApiService::FirstPayGetReward, {403, 422}},
        // An IM diamond gift: the event closed (409) or the diamonds short (409), its limit
        // reached (403), an unknown gift (422).
        {ApiService::BuyDiamondGift, {403, 409, 422}},
        // The weekly boss's result: closed, no ticket left or another's id (403), a score or step
        // past what a battle breaks (422). Its collection: outside the reward period, collected,
        // no card or nothing to collect (403). The arena season's reward: none waiting or
        // another's arena user (403).
        {ApiService::submitActivity, {403, 422}},
        {ApiService::getReward_v2, {403, 422}},
        {ApiService::ArenaConfirmReward, {403, 422}},
        // A leaderboard like of oneself or the list's second of the day (403), malformed (422).
        {ApiService::Like, {403, 422}},
        // A list prize that is not to be received (409), malformed (422).
        {ApiService::ReceiveTindelReward, {409, 422}},
        {ApiService::ReceiveFightReward, {409, 422}},
        // A spin of the lucky wheel past the day's last (403).
        {ApiService::LuckDraw, {403}},
        // The friends' pour claim (a pour not the caller's, claimed or unknown, a credit past its
        // cap: 403; below zero: 409; no pour ids: 422) and a disciple's epoch reward (not a
        // disciple, an epoch not reached or claimed: 403; malformed: 422).
        {ApiService::ClaimPourReward, {403, 409, 422}},
        {ApiService::ClaimTeacherReward, {403, 422}},
        // The crossover's points (linkage/getLinkagePoint) and stage claims
        // (linkage/claimStageReward): the event not open, the stage claimed or its points short
        // (403), malformed (422).
        {ApiService::GainLinkagePoint, {403, 422}},
        {ApiService::ClaimStageReward, {403, 422}},
        // An arena win (arena/battleHistory/battleEnd): the season over, another's arena or
        // arena user, no ticket left, its points past the cap (403), malformed or no such enemy
        // (422).
        {ApiService::ArenaBattleEnd, {403, 422}},
        // The arena's server ticket (arena/user/ticketAdd): the day's grants used, no unused
        // ticket payment or another's arena user (403), no id (422).
        {ApiService::ArenaTicketAdd, {403, 422}},
        // The mail service's claim ("game/email/status/update", its own envelope, 0 success):
        // claimed already (30000), gone or expired (50000, 50001), another's box (403), malformed
        // (422). A rate limit (10004) or a token it does not take (401) keeps the entry.
        {"game/email/status/update", {403, 422, 30000, 50000, 50001}, false, 0},
        // The gift-code service's redemption (its own reply, error 0 success): malformed, a bad
        // sign, a stale time, an unknown or used code, another's character, a full balance.
        {"cdk/game/submit-simple", {1001, 1002, 1003, 1004, 1005, 1007, 1008}, false, 0},
    };
    return table;
}

const JournalRefusals* JournalRowOf(const std::string& route) {
    for (const JournalRefusals& row : JournalRefusalTable())
        if (route == row.route) return &row;
    return nullptr;
}

std::map<std::string, ChangeJournal::Peer>& JournalPeers() {
    static std::map<std::string, ChangeJournal::Peer> peers;
    return peers;
}

const ChangeJournal::Peer* PeerOf(const std::string& route) {
    auto it = JournalPeers().find(route);
    return it == JournalPeers().end() ? nullptr : &it->second;
}

std::map<std::string, ChangeJournal::Action>& JournalActions() {
    static std::map<std::string, ChangeJournal::Action> actions;
    return actions;
}

}  // namespace

ordered_json PendingChange::ToJson() const {
    return {{"id", id},         {"account", account}, {"route", route}, {"body", body},
            {"action", action}, {"part", part},       {"made", made}};
}

bool PendingChange::FromJson(const ordered_json& in, PendingChange& out) {
    if (!in.is_object() || !in.contains("id") || !in["id"].is_string() || !in.contains("route") ||
        !in["route"].is_string())
        return false;
    out.id = in["id"].get<std::string>();
    out.route = in["route"].get<std::string>();
    out.account = in.value("account", "");
    out.body = in.value("body", ordered_json::object());
    out.action = in.value("action", "");
    out.part = in.contains("part") ? in["part"] : ordered_json();
    out.made = in.value("made", std::int64_t{0});
    return !out.id.empty();
}

bool ChangeJournal::RegisterAction(const std::string& name, Action action) {
    JournalActions()[name] = std::move(action);
    return true;
}

bool ChangeJournal::RegisterPeer(const std::string& route, Peer peer) {
    JournalPeers()[route] = std::move(peer);
    return true;
}

std::vector<PendingChange> ChangeJournal::All() {
    std::vector<PendingChange> all;
    const std::string text = PlayerPrefsExtend::GetString(kStoreKey);
    if (text.empty()) return all;
    auto doc = ordered_json::parse(text, nullptr, false);
    if (!doc.is_array()) {
        Fennick::LogMgr::LogError("ChangeJournal: the stored journal does not read");
        return all;
    }
    for (const ordered_json& item : doc) {
        PendingChange change;
        if (PendingChange::FromJson(item, change)) all.push_back(std::move(change));
    }
    return all;
}

void ChangeJournal::Store(const std::vector<PendingChange>& all) {
    if (all.empty()) {
        PlayerPrefsExtend::DeleteKey(kStoreKey);
        return;
    }
    ordered_json doc = ordered_json::array();
    for (const PendingChange& change : all) doc.push_back(change.ToJson());
    PlayerPrefsExtend::SetString(kStoreKey, doc.dump());
}

std::string ChangeJournal::StoredText() {
    return PlayerPrefsExtend::GetString(kStoreKey);
}

void ChangeJournal::RestoreText(const std::string& text) {
    if (text.empty()) return;
    PlayerPrefsExtend::SetString(kStoreKey, text);
    PlayerPrefsExtend::Save();
}

std::string ChangeJournal::Account() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->playerId : std::string();
}

std::vector<PendingChange> ChangeJournal::Open() const {
    std::vector<PendingChange> open = All();
    const std::string account = Account();
    std::erase_if(open, [&](const PendingChange& c) { return c.account != account; });
    return open;
}

bool ChangeJournal::IsFinalRefusal(const std::string& route, int code) {
    const JournalRefusals* row = JournalRowOf(route);
    return row && row->finalCodes.contains(code);
}

std::string ChangeJournal::Submit(const std::string& route, ordered_json body, const std::string& action,
                                  ordered_json part, Done done) {
    if (!JournalRowOf(route))
        Fennick::LogMgr::LogError("ChangeJournal: no final refusals are listed for " + route);
    PendingChange change{RequestId::New(),      Account(), route, std::move(body), action, std::move(part),
                         NetTime::GetNowTimeS()};
    std::vector<PendingChange> all = All();
    all.push_back(change);
    Store(all);
    if (settling_ > 0) {
        // Made by an action while it settles another entry: the settle's commit, which removes
        // that entry, carries this one too, and it leaves once that commit is made.
        queue_.push_back(change.id);
        if (done) done_[change.id] = std::move(done);
        return change.id;
    }
    // The entry and the caller's spend reach the store together, before the request leaves.
    SaveDataMgr::Instance()->WriteDirtyNow();
    // The open entries of an earlier run go first; a first load of them holds this one already.
    Pump();
    if (std::find(queue_.begin(), queue_.end(), change.id) == queue_.end() && sending_ != change.id)
        queue_.push_back(change.id);
    if (done) done_[change.id] = std::move(done);
    Pump();
    return change.id;
}

void ChangeJournal::Adopt(PendingChange change) {
    std::vector<PendingChange> all = All();
    if (std::any_of(all.begin(), all.end(), [&](const PendingChange& c) { return c.id == change.id; }))
        return;
    if (change.account.empty()) change.account = Account();
    if (change.made == 0) change.made = NetTime::GetNowTimeS();
    all.push_back(std::move(change));
    Store(all);
}

void ChangeJournal::ResendOpen() {
    loaded_ = false;
    Pump();
}

bool ChangeJournal::Retry(const std::string& id, Done done) {
    const std::vector<PendingChange> open = Open();
    if (std::none_of(open.begin(), open.end(), [&](const PendingChange& c) { return c.id == id; }))
        return false;
    if (done) done_[id] = std::move(done);
    ResendOpen();
    return true;
}

void ChangeJournal::Pump() {
    const std::string account = Account();
    if (!loaded_ || loadedAccount_ != account) {
        loaded_ = true;
        loadedAccount_ = account;
        std::vector<std::string> open;
        for (const PendingChange& change : Open())
            if (change.id != sending_) open.push_back(change.id);
        // The open entries in the order they were made, then anything queued that is not among them.
        for (const std::string& id : queue_)
            if (std::find(open.begin(), open.end(), id) == open.end()) open.push_back(id);
        queue_ = std::move(open);
    }
    while (sending_.empty() && !queue_.empty()) {
        const std::string id = queue_.front();
        queue_.erase(queue_.begin());
        std::vector<PendingChange> all = All();
        auto it = std::find_if(all.begin(), all.end(), [&](const PendingChange& c) { return c.id == id; });
        if (it == all.end() || it->account != account) continue;
        sending_ = id;
        const JournalRefusals* row = JournalRowOf(it->route);
        const bool old = NetTime::GetNowTimeS() - it->made >= kServerMemorySeconds;
        if (old && !(row && row->answersFromItsState))
            Ask(*it);
        else
            Send(*it);
    }
}

void ChangeJournal::Send(const PendingChange& change) {
    if (const Peer* peer = PeerOf(change.route)) {
        peer->send(change, [id = change.id](const HttpEnvelope& e) {
            if (ChangeJournal* journal = HeldInstance()) journal->OnAnswer(id, e);
        });
        return;
    }
    GlobalMgr::Instance()->PostChangeReply(
        change.route, change.body,
        [id = change.id](const HttpEnvelope& e) {
            if (ChangeJournal* journal = HeldInstance()) journal->OnAnswer(id, e);
        },
        change.id);
}

void ChangeJournal::Ask(const PendingChange& change) {
    MonoExtension::PostRaw(
        this, kStatusRoute, {{"requestId", change.id}},
        [id = change.id](const HttpEnvelope& e) {
            ChangeJournal* journal = HeldInstance();
            if (!journal) return;
            if (e.code != ResultCode::Success || !e.data || !e.data->is_object()) {
                journal->OnAnswer(id, e);  // kept: asked again at the next start
                return;
            }
            const ordered_json& status = *e.data;
            if (status.value("kept", false)) {
                std::vector<PendingChange> all = All();
                auto it =
                    std::find_if(all.begin(), all.end(), [&](const PendingChange& c) { return c.id == id; });
                if (const Peer* peer = it != all.end() ? PeerOf(it->route) : nullptr) {
                    journal->OnAnswer(id,
                                      peer->read(status.contains("data") ? status["data"] : ordered_json()));
                    return;
                }
                HttpEnvelope kept{
                    status.value("code", 0), status.value("message", ""),
                    status.contains("data") ? std::make_shared<const ordered_json>(status["data"]) : nullptr};
                journal->OnAnswer(id, kept);
                return;
            }
            // The server holds no trace of it: sending it now could pay it twice, so it is given up
            // as refused (a local spend comes back).
            std::vector<PendingChange> all = All();
            auto it =
                std::find_if(all.begin(), all.end(), [&](const PendingChange& c) { return c.id == id; });
            journal->sending_.clear();
            if (it != all.end()) {
                Fennick::LogMgr::LogWaring("ChangeJournal: the server no longer knows " + it->route +
                                           "; the change is given up");
                journal->Settle(*it, HttpEnvelope::Local(ResultCode::NetFail, ""), false);
            }
            journal->Finish(id, false, e);
            journal->Pump();
        },
        false, false, true);
}

void ChangeJournal::OnAnswer(const std::string& id, const HttpEnvelope& e) {
    if (sending_ == id) sending_.clear();
    std::vector<PendingChange> all = All();
    auto it = std::find_if(all.begin(), all.end(), [&](const PendingChange& c) { return c.id == id; });
    if (it == all.end()) {
        // Settled already (an answer of an earlier send): nobody hears it twice.
        done_.erase(id);
        Pump();
        return;
    }
    const JournalRefusals* row = JournalRowOf(it->route);
    const bool success = e.code == (row ? row->successCode : ResultCode::Success);
    if (success || IsFinalRefusal(it->route, e.code)) {
        const bool settled = Settle(*it, e, success);
        Finish(id, success && settled, e);
    } else {
        // Open until the next start: a server error, a time-out, a code that is not final.
        Fennick::LogMgr::LogWaring("ChangeJournal: " + it->route + " stays open after " +
                                   std::to_string(e.code));
        Finish(id, false, e);
    }
    Pump();
}

bool ChangeJournal::Settle(const PendingChange& change, const HttpEnvelope& e, bool success) {
    if (!change.action.empty()) {
        auto action = JournalActions().find(change.action);
        if (action == JournalActions().end()) {
            Fennick::LogMgr::LogError("ChangeJournal: no action \"" + change.action + "\"; the entry stays");
            return false;
        }
        ++settling_;
        const bool applied = action->second(change, e, success);
        --settling_;
        if (!applied) return false;
    }
    std::vector<PendingChange> all = All();
    std::erase_if(all, [&](const PendingChange& c) { return c.id == change.id; });
    Store(all);
    // The device's part and the entry's removal: one commit.
    SaveDataMgr::Instance()->WriteDirtyNow();
    return true;
}

void ChangeJournal::Finish(const std::string& id, bool made, const HttpEnvelope& e) {
    auto it = done_.find(id);
    if (it == done_.end()) return;
    Done done = std::move(it->second);
    done_.erase(it);
    if (done) done(made, e);
}

void ChangeJournal::RegisterStateDump() {
    engine::StateDump::Register("pendingChanges", [] {
        ordered_json list = ordered_json::array();
        // Bodies stay out: a receipt's signature has no place in a dump.
        for (const PendingChange& change : All())
            list.push_back({{"id", change.id},
                            {"account", change.account},
                            {"route", change.route},
                            {"action", change.action},
                            {"made", change.made}});
        return list.dump();
    });
}

void ChangeJournal::ResetForTests() {
    if (ChangeJournal* journal = HeldInstance()) {
        journal->queue_.clear();
        journal->loaded_ = false;
        journal->sending_.clear();
        journal->done_.clear();
        journal->settling_ = 0;
    }
    MonoSingleton<ChangeJournal>::ResetForTests();
}
