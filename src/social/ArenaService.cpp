/*
 * Sends the arena's requests in two ways. Reads and the login go through MonoExtension as direct
 * posts on the runner HttpUtils picks for the calling object, and hand their answer to the
 * callback. The calls that settle a fight, a reward or a ticket are submitted to the ChangeJournal
 * instead, together with an action name and a part for the device, and return the change's id. No
 * state is kept here, so the caller supplies the ids, and what a settled change does on the device
 * is decided by the handler registered under its action name.
 */
#include "social/ArenaService.h"

#include "net/ApiService.h"
#include "net/HttpUtils.h"

namespace {

// Both history calls build their body here, so attack and defence pages share the same fields. The
// first page with the default size sends size 20 and page 1.
nlohmann::ordered_json HistoryQuery(const std::string& id, const std::string& arenaId, int size, int page) {
    return {{"id", id}, {"arenaId", arenaId}, {"size", size}, {"page", page}};
}

}  // namespace

void ArenaService::Register(engine::MonoBehaviour* obj, const std::string& id, const std::string& name,
                            int level, const std::string& avatar, const std::string& avatarFrame,
                            Callback<RegisterBody> res, bool silent) {
    // The two flags after the callback are tips and loading. With silent true both become false,
    // so a background login shows neither.
    MonoExtension::Post<RegisterBody>(
        HttpUtils::RunnerOf(obj), ApiService::ArenaRegister,
        {{"id", id}, {"name", name}, {"level", level}, {"avatar", avatar}, {"avatarFrame", avatarFrame}},
        std::move(res), !silent, !silent, false);
}

void ArenaService::RankingList(engine::MonoBehaviour* obj, const std::string& arenaId, const std::string& id,
                               Callback<RankBody> res) {
    // Tips are on and loading is off, so a failure can be told without a loading display covering
    // the screen.
    MonoExtension::Post<RankBody>(HttpUtils::RunnerOf(obj), ApiService::ArenaRankingList,
                                  {{"arenaId", arenaId}, {"id", id}}, std::move(res), true, false, false);
}

void ArenaService::BattleHistory(engine::MonoBehaviour* obj, const std::string& id,
                                 const std::string& arenaId, int page, Callback<HistoryPage> res, int size) {
    MonoExtension::Post<HistoryPage>(HttpUtils::RunnerOf(obj), ApiService::ArenaBattleHistory,
                                     HistoryQuery(id, arenaId, size, page), std::move(res), true, false,
                                     false);
}

void ArenaService::DefenseHistory(engine::MonoBehaviour* obj, const std::string& id,
                                  const std::string& arenaId, int page, Callback<HistoryPage> res, int size) {
    MonoExtension::Post<HistoryPage>(HttpUtils::RunnerOf(obj), ApiService::ArenaDefenseHistory,
                                     HistoryQuery(id, arenaId, size, page), std::move(res), true, false,
                                     false);
}

// The result field is the constant true because callers report won fights only. The force value
// must be the one decided when the fight started, not one worked out again at its end.
std::string ArenaService::BattleEnd(const std::string& arenaId, const std::string& enemyId,
                                    const std::string& id, bool force, const std::string& action,
                                    nlohmann::ordered_json part, ChangeJournal::Done done) {
    return ChangeJournal::Instance()->Submit(
        ApiService::ArenaBattleEnd,
        {{"arenaId", arenaId}, {"enemyId", enemyId}, {"id", id}, {"result", true}, {"force", force}}, action,
        std::move(part), std::move(done));
}

// The body names just the player; what was won travels in part, which the journal hands to the
// action's handler. Both part and done are moved, so the caller must not rely on them afterwards.
std::string ArenaService::ConfirmReward(const std::string& id, const std::string& action,
                                        nlohmann::ordered_json part, ChangeJournal::Done done) {
    return ChangeJournal::Instance()->Submit(ApiService::ArenaConfirmReward, {{"id", id}}, action,
                                             std::move(part), std::move(done));
}

std::string ArenaService::TicketAdd(const std::string& id, const std::string& action,
                                    nlohmann::ordered_json part, ChangeJournal::Done done) {
    // The done callback may be null here, as the header defaults it; the device's share then rests
    // on the action alone.
    return ChangeJournal::Instance()->Submit(ApiService::ArenaTicketAdd, {{"id", id}}, action,
                                             std::move(part), std::move(done));
}

// Posts an empty JSON object with tips and loading off, so the check can run without the player
// noticing it.
void ArenaService::CheckReward(engine::MonoBehaviour* obj, Callback<RewardData> res) {
    MonoExtension::Post<RewardData>(HttpUtils::RunnerOf(obj), ApiService::ArenaCheckReward,
                                    nlohmann::ordered_json::object(), std::move(res), false, false, false);
}

void ArenaService::GetActivityTicket(engine::MonoBehaviour* obj, const std::string& activityId,
                                     const std::string& userId,
                                     std::function<void(const HttpEnvelope&)> res) {
    // PostRaw passes on the whole envelope rather than a typed body, which suits a caller that
    // reads just the success.
    MonoExtension::PostRaw(HttpUtils::RunnerOf(obj), ApiService::GetActivityTicket,
                           {{"activityId", activityId}, {"force", false}, {"userId", userId}}, std::move(res),
                           true, true, false);
}
