// The server-kept currency ledger. The client never changes these values on its own: every grant
// or spend goes to the server as a list of entries under a reason label, and once the server has
// accepted it the whole set is read back and copied into the records, which hold mirrors only.
// A caller hears true as soon as the change is accepted, before the read-back has arrived, so a
// mirror read in its callback still holds the value from before the change. A refused or failed
// change leaves every local value as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "net/Http.h"
#include "net/ModifyUserInfoBody.h"
#include "net/UserInfoBody.h"

class GlobalMgr : public MonoSingleton<GlobalMgr> {
public:
    using Result = std::function<void(bool)>;  ///< may be empty: then nobody is told
    using ModifyMap = std::vector<ModifyUserInfoBody>;

    // Iron-block rewards by ad the server still allows today, as the last sync reported it.
    // Memory only; 0 until the first sync.
    int IronBlockCount = 0;

    // POST "user/updateUserInfoCountry" {"modifyMap", "getType"} with tips, loading and retry. On
    // success a sync starts and result hears true at once; on any other reply false. requestId:
    // the change's id when the caller keeps one across restarts; empty: a fresh one.
    void ModifyUserInfo(ModifyMap modifyMap, Result result, const std::string& getType,
                        std::string requestId = {});
    // GET "user/getUserInfoCountry"; on success the reply is copied into the records
    // (SyncUserInfoData), then result hears true. A failure changes nothing and is not retried.
    // A reply that may or may not hold a change (one was posted after the read went out, or one
    // is still unanswered) is not copied: callers lower a mirror themselves when their change is
    // accepted, so such a reply could count the change twice or undo it. The read is asked again
    // once no change is unanswered, and result hears of that one.
    void SyncUserInfo(Result result = nullptr);
    // Overwrites every mirror with the server's value, lower ones included, marks the records
    // dirty, asks for a full save and writes the expedition record at once. None: nothing.
    void SyncUserInfoData(const std::optional<UserInfoBody>& infoBody);
    // ModifyUserInfo for the reward helpers and the card grant.
    void GainReward(ModifyMap modifyMap, Result result, const std::string& getType,
                    std::string requestId = {});
    // The debug grants: the same request without "getType".
    void ModifyUserInfoFromCheat(ModifyMap modifyMap, Result result);
    void GainRewardFromCheat(ModifyMap modifyMap, Result result);

    // One operation per currency and direction. Each sends its own entries first, then the
    // extras in order; on success it reports the change to analytics after telling the caller.
    // Amounts are sent as given: the server's rules decide.
    void GainDiamond(int diamond, const std::string& method, Result result = nullptr);
    void ConsumeDiamond(int diamond, const std::string& method, Result result = nullptr,
                        const ModifyMap& extraModifyMap = {});
    void GainPropTicket(int propTicket, const std::string& method, Result result = nullptr);
    void ConsumePropTicket(int propTicket, const std::string& method, Result result = nullptr,
                           const ModifyMap& extraModifyMap = {});
    void GainLowPropChoiceTicket(int count, const std::string& method, Result result = nullptr);
    void ConsumeLowPropChoiceTicket(int propTicket, const std::string& method, Result result = nullptr,
                                    const ModifyMap& extraModifyMap = {});
    void GainHighPropChoiceTicket(int count, const std::string& method, Result result = nullptr);
    void ConsumeHighPropChoiceTicket(int propTicket, const std::string& method, Result result = nullptr,
                                     const ModifyMap& extraModifyMap = {});
    void GainSkyDrawTicket(int count, const std::string& method, Result result = nullptr);
    void ConsumeSkyDrawTicket(int ticket, const std::string& method, Result result = nullptr,
                              const ModifyMap& extraModifyMap = {});
    void GainGroundDrawTicket(int count, const std::string& method, Result result = nullptr);
    void ConsumeGroundDrawTicket(int ticket, const std::string& method, Result result = nullptr,
                                 const ModifyMap& extraModifyMap = {});
    void GainGiantPoint(int giantPoint, const std::string& method, Result result = nullptr,
                        std::string requestId = {});
    void ConsumeGiantPoint(int giantPoint, const std::string& method, Result result = nullptr);
    void GainArenaPoint(int arenaPoint, const std::string& method, Result result = nullptr);
    // Also sends the giant points the arena shop grants, 0 included.
    void ConsumeArenaPoint(int arenaPoint, const std::string& method, Result result = nullptr,
                           int extraGainGiantPoint = 0);
    void GainExpeditionPoint(int expeditionPoint, const std::string& method, Result result = nullptr);
    void GainExpeditionPointAndDiamond(int expeditionPoint, int diamond, const std::string& method,
                                       Result result = nullptr);
    // Also sends the giant points the expedition shop grants, 0 included.
    void ConsumeExpeditionPoint(int expeditionPoint, const std::string& method, Result result = nullptr,
                                int extraGainGiantPoint = 0);
    void ExpeditionWin(Result result, int extraGainExpeditonPoint);
    // The report always says one ticket, whatever the amount.
    void GainAdTicket(const std::string& method, int adTicket, Result result = nullptr);
    void ConsumeAdTicket(const std::string& method, const ModifyMap& extraModifyMap, int adTicket,
                         Result result = nullptr);
    void GainDiamondBag(int diamondBag, Result result = nullptr);
    void ConsumeDiamondBag(int diamondBag, Result result, int extraGainDiamond);
    void ClaimDMReward(Result result, int extraGainDiamond);
    // Without recordSingleDraw only the giant-point entry goes, even for 0 points.
    void SingleDraw(Result result, int extraGainGiantPoint, bool recordSingleDraw,
                    std::string requestId = {});
    void GainBucket(bool isSuper, const std::string& method, Result result = nullptr);
    void GainBucket(bool isSuper, int count, const std::string& method, Result result = nullptr);
    void ConsumeBucket(bool isSuper, const std::string& method, Result result = nullptr);
    void GainAlogyRelic(int alogy_relic, const std::string& method, Result result = nullptr);
    void ConsumeAlogyRelic(int alogy_relic, const std::string& method, Result result = nullptr,
                           const ModifyMap& extraModifyMap = {});
    void ConsumeIronBlock(Result result = nullptr);
    // Research and revolutions are counted by the server first.
    void Research(int researchCount, Result result = nullptr, std::string requestId = {});
    // A super revolution also grants revCount × extraGainGiantPoint giant points.
    void Revolution(bool isSuperRevolution, Result result, int extraGainGiantPoint, int revCount);

    // A change at path under requestId with tips, loading and retry; on success the read-back
    // follows (the caller hears the reply first). The journal sends every entry this way.
    void PostChangeReply(const std::string& path, nlohmann::ordered_json body,
                         std::function<void(const HttpEnvelope&)> reply, std::string requestId);

private:
    // The common pattern: send, tell the caller, then on success only run the follow-up.
    void Send(ModifyMap modifyMap, const std::string& getType, Result result, std::function<void()> onSuccess,
              std::string requestId = {});
    // A change at path; on success the sync follows (the caller hears first).
    void PostChange(const std::string& path, nlohmann::ordered_json body, Result result,
                    std::string requestId = {});
    // The reads whose replies were set aside, answered by the next read that is copied.
    Result TakeWaitingSyncs();

    std::uint64_t changesPosted_ = 0;
    // Changes that something can still answer (their reply, a resend, the retry dialog): each
    // holds a token in its callback, so one dropped unanswered (a restart clears its timer) stops
    // counting with it.
    std::shared_ptr<int> unansweredChanges_ = std::make_shared<int>(0);
    std::vector<Result> waitingSyncs_;
};
