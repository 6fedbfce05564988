// The server-kept currency ledger. The client never changes these values on its own: every grant
// or spend goes to the server as a list of entries under a reason label, and once the server has
// accepted it the whole set is read back and copied into the records, which hold mirrors only.
// Changes whose effect the device also applies are entries of the change journal (RewardH's
// grants and claims), which sends them through PostChangeReply; a caller hears true as soon as
// the change is accepted, before the read-back has arrived. A refused or failed change leaves
// every local value as it was.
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
    // The debug grant: the change without "getType", outside the journal.
    void GainRewardFromCheat(ModifyMap modifyMap, Result result);

    // A change at path under requestId with tips, loading and retry; on success the read-back
    // follows (the caller hears the reply first). The journal sends every entry this way.
    void PostChangeReply(const std::string& path, nlohmann::ordered_json body,
                         std::function<void(const HttpEnvelope&)> reply, std::string requestId);

private:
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
