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
        // The old super cards' conversion: past its day's cap or the balance's range (403), no
        // count (422); a second conversion answers success and pays nothing.
        {ApiService::SuperCardConvertToGiantPoint, {403, 422}},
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

// A field of the wrong type makes the entry unreadable: sent with a default in its place, it
// would be another change under the same id.
bool PendingChange::FromJson(const ordered_json& in, PendingChange& out) {
    if (!in.is_object()) return false;
    auto text = [&](const char* key, std::string& into, bool required) {
        auto it = in.find(key);
        if (it == in.end()) return !required;
        if (!it->is_string()) return false;
        into = it->get<std::string>();
        return !required || !into.empty();
    };
    if (!text("id", out.id, true) || !text("route", out.route, true) ||
        !text("account", out.account, false) || !text("action", out.action, false))
        return false;
    if (auto it = in.find("body"); it != in.end()) {
        if (!it->is_object()) return false;
        out.body = *it;
    } else {
        out.body = ordered_json::object();
    }
    if (auto it = in.find("made"); it != in.end()) {
        if (!it->is_number_integer()) return false;
        out.made = it->get<std::int64_t>();
    }
    out.part = in.contains("part") ? in["part"] : ordered_json();
    return true;
}

namespace {

// The stored journal read entry by entry: each element of the array is cut out of the text on
// its own, so a damaged one (a wrong type, cut short, empty) costs only itself.
struct JournalText {
    std::vector<PendingChange> sound;
    bool damaged = false;
};

JournalText ReadJournalText(const std::string& text) {
    JournalText out;
    size_t at = text.find_first_not_of(" \t\r\n");
    if (at == std::string::npos || text[at] != '[') {
        out.damaged = true;
        return out;
    }
    ++at;
    while (true) {
        at = text.find_first_not_of(" \t\r\n,", at);
        if (at == std::string::npos) {
            out.damaged = true;  // cut short before the closing bracket
            return out;
        }
        if (text[at] == ']') return out;
        // The element's end: its brackets closed, outside strings.
        size_t end = at;
        int depth = 0;
        bool inString = false, escaped = false, closed = false;
        for (; end < text.size(); ++end) {
            const char c = text[end];
            if (inString) {
                if (escaped)
                    escaped = false;
                else if (c == '\\')
                    escaped = true;
                else if (c == '"')
                    inString = false;
                continue;
            }
            if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0) break;  // the array's own end: a scalar element before it
                if (--depth == 0) {
                    ++end;
                    closed = true;
                    break;
                }
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        if (depth > 0 || inString) {
            out.damaged = true;
            return out;
        }
        (void)closed;
        const auto item = ordered_json::parse(text.substr(at, end - at), nullptr, false);
        PendingChange change;
        if (!item.is_discarded() && PendingChange::FromJson(item, change))
            out.sound.push_back(std::move(change));
        else
            out.damaged = true;
        at = end;
    }
}

}  // namespace

bool ChangeJournal::RegisterAction(const std::string& name, Action action) {
    JournalActions()[name] = std::move(action);
    return true;
}

bool ChangeJournal::RegisterPeer(const std::string& route, Peer peer) {
    JournalPeers()[route] = std::move(peer);
    return true;
}

std::vector<PendingChange> ChangeJournal::All() {
    const std::string text = PlayerPrefsExtend::GetString(kStoreKey);
    if (text.empty()) return {};
    JournalText read = ReadJournalText(text);
    if (read.damaged) {
        // Once: the text is kept as it was, beside the records' backups, and the store keeps the
        // sound entries alone, so the next read (and the next submit) finds nothing damaged.
        Fennick::LogMgr::LogError(
            "ChangeJournal: damaged entries of the stored journal are set aside under " +
            SaveDataMgr::BackupPath(kBackupName) + "; " + std::to_string(read.sound.size()) +
            " sound entries are kept");
        SaveDataMgr::KeepBackup(kBackupName, text);
        Store(read.sound);
        PlayerPrefsExtend::Save();
    }
    return std::move(read.sound);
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
    madeThisRun_.insert(change.id);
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
        // The entry out now, if any, is another account's: its answer waits for that account.
        if (loaded_ && loadedAccount_ != account) sending_.clear();
        loaded_ = true;
        loadedAccount_ = account;
        std::vector<PendingChange> all = All();
        // An entry of a build that kept no account belongs to the account loaded at start.
        if (!account.empty() &&
            std::any_of(all.begin(), all.end(), [](const PendingChange& c) { return c.account.empty(); })) {
            for (PendingChange& change : all)
                if (change.account.empty()) change.account = account;
            Store(all);
            PlayerPrefsExtend::Save();
        }
        std::vector<std::string> open;
        for (const PendingChange& change : all)
            if (change.account == account && change.id != sending_) open.push_back(change.id);
        // The open entries in the order they were made, then anything queued that is not among them.
        for (const std::string& id : queue_)
            if (std::find(open.begin(), open.end(), id) == open.end()) open.push_back(id);
        queue_ = std::move(open);
    }
    // Under the login of another account nothing goes: the entries wait for their own token.
    if (!Http::tokenAccount.empty() && Http::tokenAccount != account) return;
    while (sending_.empty() && !queue_.empty()) {
        const std::string id = queue_.front();
        queue_.erase(queue_.begin());
        std::vector<PendingChange> all = All();
        auto it = std::find_if(all.begin(), all.end(), [&](const PendingChange& c) { return c.id == id; });
        if (it == all.end() || it->account != account) continue;
        sending_ = id;
        const JournalRefusals* row = JournalRowOf(it->route);
        // The age on the server's clock: a stamp of this run is read against the clock it came
        // from; one of an earlier run only once the server's clock is known. A stamp ahead of that
        // clock by more than its drift came from a wrong clock, and asks too.
        constexpr std::int64_t kDriftSeconds = 60;
        const std::int64_t age = NetTime::GetNowTimeS() - it->made;
        const bool young = madeThisRun_.contains(id) ||
                           (NetTime::Known() && age >= -kDriftSeconds && age < kBlindResendSeconds);
        if (young || (row && row->answersFromItsState))
            Send(*it);
        else
            Ask(*it);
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
            if (ChangeJournal* journal = HeldInstance()) journal->OnStatus(id, e);
        },
        false, false, true);
}

void ChangeJournal::OnStatus(const std::string& id, const HttpEnvelope& e) {
    std::vector<PendingChange> all = All();
    auto it = std::find_if(all.begin(), all.end(), [&](const PendingChange& c) { return c.id == id; });
    if (it == all.end() || it->account != Account() || e.code != ResultCode::Success || !e.data ||
        !e.data->is_object()) {
        // Settled already, another account's now, or no answer: asked again later.
        OnAnswer(id, e.code != ResultCode::Success ? e : HttpEnvelope::Local(ResultCode::NetFail, ""));
        return;
    }
    const ordered_json& status = *e.data;
    if (status.value("kept", false)) {
        if (const Peer* peer = PeerOf(it->route)) {
            OnAnswer(id, peer->read(status.contains("data") ? status["data"] : ordered_json()));
            return;
        }
        const int code =
            status.contains("code") && status["code"].is_number_integer() ? status["code"].get<int>() : 0;
        const std::string message = status.contains("message") && status["message"].is_string()
                                        ? status["message"].get<std::string>()
                                        : "";
        // As a send's success does, a success read back from its status refreshes the mirrors.
        if (code == ResultCode::Success) GlobalMgr::Instance()->SyncUserInfo();
        OnAnswer(id,
                 {code, message,
                  status.contains("data") ? std::make_shared<const ordered_json>(status["data"]) : nullptr});
        return;
    }
    if (status.value("applied", false)) {
        OnAppliedReplyGone(*it);
        return;
    }
    // Never seen. Within the server's memory of replies it was never applied, and this send is
    // its first; past it, it is given up as refused (a local spend comes back) and never sent.
    // The server's clock: the synchronised one, or before that the status's own.
    const std::int64_t now = NetTime::Known() || !status.contains("now") || !status["now"].is_number_integer()
                                 ? NetTime::GetNowTimeS()
                                 : status["now"].get<std::int64_t>();
    if (now - it->made < kServerMemorySeconds) {
        Send(*it);
        return;
    }
    sending_.clear();
    Fennick::LogMgr::LogWaring("ChangeJournal: the server holds no trace of " + it->route +
                               " past its memory; the change is given up");
    Settle(*it, HttpEnvelope::Local(ResultCode::NetFail, ""), false);
    Finish(id, false, e);
    Pump();
}

void ChangeJournal::OnAppliedReplyGone(const PendingChange& change) {
    if (sending_ == change.id) sending_.clear();
    const JournalRefusals* row = JournalRowOf(change.route);
    const HttpEnvelope applied{row ? row->successCode : ResultCode::Success, kReplyGone, nullptr};
    Fennick::LogMgr::LogWaring("ChangeJournal: " + change.route + " was applied and its reply is gone");
    if (!PeerOf(change.route)) GlobalMgr::Instance()->SyncUserInfo();
    const bool settled = Settle(change, applied, true);
    Finish(change.id, settled, applied);
    Pump();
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
    if (it->account != Account()) {
        // Landed after a switch: it is settled into its own account's record on that one's return.
        Fennick::LogMgr::LogWaring("ChangeJournal: " + it->route +
                                   " answered after an account switch; it waits");
        Finish(id, false, e);
        Pump();
        return;
    }
    if (e.code == ResultCode::ReplyGone) {
        OnAppliedReplyGone(*it);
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

void ChangeJournal::OnAccountSwitch() {
    sending_.clear();
    loaded_ = false;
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
        journal->madeThisRun_.clear();
    }
    MonoSingleton<ChangeJournal>::ResetForTests();
}
