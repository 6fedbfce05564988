// The arena's game-server calls, one per path, each with its request fields and request flags;
// the screens make them and read the typed answers. A call runs on the given scene object (the
// calling screen), so a reply for a screen destroyed meanwhile is dropped; null runs it on the
// process-wide request object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/ChangeJournal.h"
#include "net/PageResult.h"
#include "net/ResponseBody.h"
#include "social/ArenaBodies.h"

namespace engine {
class MonoBehaviour;
}
struct HttpEnvelope;

class ArenaService {
public:
    template <class T>
    using Callback = std::function<void(const ResponseBody<T>&)>;
    using HistoryPage = PageResult<std::vector<HistoryBody>>;
    static constexpr int kHistoryPageSize = 20;

    // The arena login; `id` is the record's arenaUserId (empty before registration). Tips and
    // loading, but neither when `silent` (the world page's re-registration).
    static void Register(engine::MonoBehaviour* obj, const std::string& id, const std::string& name,
                         int level, const std::string& avatar, const std::string& avatarFrame,
                         Callback<RegisterBody> res, bool silent = false);
    // `id` of the last registration answer. Tips.
    static void RankingList(engine::MonoBehaviour* obj, const std::string& arenaId, const std::string& id,
                            Callback<RankBody> res);
    // Fights the player started, and fights against the player's defence; pages from 1. Tips.
    static void BattleHistory(engine::MonoBehaviour* obj, const std::string& id, const std::string& arenaId,
                              int page, Callback<HistoryPage> res, int size = kHistoryPageSize);
    static void DefenseHistory(engine::MonoBehaviour* obj, const std::string& id, const std::string& arenaId,
                               int page, Callback<HistoryPage> res, int size = kHistoryPageSize);
    // A won fight (a lost one is never reported); `force` as decided at the fight's start. Through
    // the change journal, with the device's part `action` of `part` applied on its success. Tips,
    // loading. Answers the change's id.
    static std::string BattleEnd(const std::string& arenaId, const std::string& enemyId,
                                 const std::string& id, bool force, const std::string& action,
                                 nlohmann::ordered_json part, ChangeJournal::Done done);
    // Claims the waiting season reward through the change journal, with the device's part
    // `action` of `part` applied on its success. Tips. Answers the change's id.
    static std::string ConfirmReward(const std::string& id, const std::string& action,
                                     nlohmann::ordered_json part, ChangeJournal::Done done);
    // One more server ticket against a ticket payment the ledger took, through the change
    // journal, with the device's part `action` of `part` applied on its answer. Tips. Answers the
    // change's id.
    static std::string TicketAdd(const std::string& id, const std::string& action,
                                 nlohmann::ordered_json part, ChangeJournal::Done done = nullptr);
    // The season settlement state. No flags.
    static void CheckReward(engine::MonoBehaviour* obj, Callback<RewardData> res);
    // A ticket of the weekly boss activity for the player (`userId`); only the answer's success
    // is read. Tips, loading.
    static void GetActivityTicket(engine::MonoBehaviour* obj, const std::string& activityId,
                                  const std::string& userId, std::function<void(const HttpEnvelope&)> res);
};
