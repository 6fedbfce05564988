/*
 * Posts changes to the server-kept values and copies the server's answer back into the local
 * records. Each posted change raises a running count and holds a token until it is answered; an
 * accepted one starts a read of the user info. The read compares both counts when its reply
 * arrives: if a change may have crossed it, the reply is set aside and its listener waits for a
 * later read, otherwise the values are copied, the records saved and open screens redrawn. The
 * counts and the waiting list are shared by the posts and the reads, so the order of steps inside
 * the callbacks matters.
 */
#include "net/GlobalMgr.h"

#include "hub/UI_Main.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <utility>

#include "cards/CardData.h"
#include "cards/UI_Giant.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "engine/base/JsonReflect.h"
#include "hub/SigninData.h"
#include "military/CrusadeManager.h"
#include "net/ApiService.h"
#include "net/MonoExtension.h"
#include "platform/Counter.h"
#include "social/ArenaData.h"
#include "warmap/WarData.h"

namespace {

using nlohmann::ordered_json;

// Null while there is no game root or it holds no player record; callers must check.
PlayerData* Player() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

// A record the game root holds, through its accessor; the cache answers while it holds none.
template <class T, std::shared_ptr<T> (GameManager::*Held)() const>
std::shared_ptr<T> Record() {
    if (GameManager* root = GameManager::Instance())
        if (std::shared_ptr<T> held = (root->*Held)()) return held;
    return SaveDataMgr::Instance()->LoadPlayerData<T>();
}

// Counts a change as unanswered from its post until its answer, or until nothing can answer it.
class UnansweredChange {
public:
    // The count is held weakly: a callback that outlives the manager finds it gone and lowers
    // nothing.
    explicit UnansweredChange(const std::shared_ptr<int>& count) : count_(count) { ++*count; }
    ~UnansweredChange() { Answered(); }
    // A copy would lower the count twice for one raise.
    UnansweredChange(const UnansweredChange&) = delete;
    UnansweredChange& operator=(const UnansweredChange&) = delete;
    void Answered() {
        if (std::shared_ptr<int> count = count_.lock()) --*count;
        // Dropping the pointer makes a second call do nothing, so the destructor does not count an
        // answered change again.
        count_.reset();
    }

private:
    std::weak_ptr<int> count_;
};

}  // namespace

void GlobalMgr::PostChange(const std::string& path, ordered_json body, Result result, std::string requestId) {
    PostChangeReply(
        path, std::move(body),
        [result = std::move(result)](const HttpEnvelope& e) {
            if (result) result(e.code == ResultCode::Success);
        },
        std::move(requestId));
}

void GlobalMgr::PostChangeReply(const std::string& path, ordered_json body,
                                std::function<void(const HttpEnvelope&)> reply, std::string requestId) {
    // Raised before the post goes out and never lowered, so a read already under way sees that a
    // change was made after it, even one answered in the meantime.
    ++changesPosted_;
    // Shared because std::function needs a callback that can be copied, while the token cannot be.
    auto unanswered = std::make_shared<UnansweredChange>(unansweredChanges_);
    MonoExtension::PostRaw(
        this, path, std::move(body),
        [this, unanswered, reply = std::move(reply)](const HttpEnvelope& e) {
            // Must come before the test below: with this change still counted, the last answer
            // would never find the count at 0 and a read that is owed would not start.
            unanswered->Answered();
            // A refused change can start a read too. With two changes out and a read set aside,
            // the first refusal leaves the count at 1 and does nothing; the second brings it to 0
            // and the owed read goes out.
            bool ok = e.code == ResultCode::Success;
            // The caller hears true before the sync's reply has reached the mirrors.
            if (ok || (*unansweredChanges_ == 0 && !waitingSyncs_.empty())) SyncUserInfo(TakeWaitingSyncs());
            if (reply) reply(e);
        },
        true, true, true, std::move(requestId));
}

GlobalMgr::Result GlobalMgr::TakeWaitingSyncs() {
    if (waitingSyncs_.empty()) return nullptr;
    // The list is emptied before anyone is told, so a listener that asks for a new read can add to
    // it without disturbing this loop.
    return [waiting = std::exchange(waitingSyncs_, {})](bool ok) {
        for (const Result& result : waiting)
            if (result) result(ok);
    };
}

void GlobalMgr::SyncUserInfo(Result result) {
    // Taken as the read leaves. If it is 3 here and a change is posted and answered before the
    // reply, the reply meets 4 and is set aside although no change is unanswered.
    const std::uint64_t postedBefore = changesPosted_;
    MonoExtension::GetRaw(
        this, ApiService::GetUserInfo, ordered_json::object(),
        [this, postedBefore, result = std::move(result)](const HttpEnvelope& e) {
            if (e.code != ResultCode::Success) {
                if (result) result(false);
                return;
            }
            if (changesPosted_ != postedBefore || *unansweredChanges_ > 0) {
                // Kept even when empty: an entry means a read is owed. With a change unanswered,
                // its answer asks again.
                waitingSyncs_.push_back(result);
                // Takes along the result just added, so one new read answers everyone waiting.
                if (*unansweredChanges_ == 0) SyncUserInfo(TakeWaitingSyncs());
                return;
            }
            // Stays empty for a reply without data, and then no mirror is touched.
            std::optional<UserInfoBody> body;
            if (e.data) {
                body.emplace();
                // A reply of the wrong shape, or with any field of the wrong type, must not zero
                // a mirror: it changes none of them.
                engine::JsonResult r = engine::json::Read(*e.data, *body, "user info");
                if (!r || r.warnings > 0) {
                    Fennick::LogMgr::LogError(
                        "GlobalMgr: the user info does not read: " +
                        (r ? std::to_string(r.warnings) + " fields of the wrong type" : r.error));
                    body.reset();
                }
            }
            SyncUserInfoData(body);
            // Those still waiting are taken after the copy, so they hear true with the new values
            // already in the records.
            Result waiting = TakeWaitingSyncs();
            if (result) result(true);
            if (waiting) waiting(true);
        },
        false, true, false);
}

void GlobalMgr::SyncUserInfoData(const std::optional<UserInfoBody>& infoBody) {
    if (!infoBody) return;
    const UserInfoBody& b = *infoBody;
    PlayerData* player = Player();
    auto card = Record<CardData, &GameManager::GetCardData>();
    auto arena = Record<ArenaData, &GameManager::GetArenaData>();
    auto mission = Record<MissionData, &GameManager::GetMissionData>();
    auto signin = Record<SigninData, &GameManager::GetSigninData>();
    auto war = Record<WarData, &GameManager::getWarData>();
    CrusadeManager* crusade = CrusadeManager::Instance();

    if (player) {
        player->diamond = b.diamond;
        player->propTicket = b.propTicket;
        player->lowPropChoiceTicket = b.lowPropChoiceTicket;
        player->highPropChoiceTicket = b.highPropChoiceTicket;
        player->skyDrawTicket = b.skyDrawTicket;
    }
    card->giantPoint = b.greatPoint;
    arena->CompetitivePoints = b.arenaPoint;
    // The expedition record may not be loaded yet; its value is then left out of this copy.
    if (crusade->crusadeSave) crusade->crusadeSave->expeditionCoin = b.expeditionPoint;
    if (player) player->numberOfDiamonds = b.diamondBag;
    mission->researchCounter = b.researchCount;
    mission->revolutionCounter = b.revolutionCount;
    if (player) player->adTicketCount = b.adTicket;
    card->singleDrawCount = b.dailySingleDrawCount;
    signin->todaySigninCount = b.dailySignInCount;
    signin->totalSigninCount = b.totalSignInCount;
    war->commonBucketAmount = b.commonBucketAmount;
    war->superBucketAmount = b.superBucketAmount;
    if (player) {
        player->groundDrawTicket = b.groundDrawTicket;
        player->alogyRelic = b.alogyRelic;
    }
    IronBlockCount = b.lronBlockCount;

    SaveDataMgr* saves = SaveDataMgr::Instance();
    // Runs after the last field is set and before the full save below, so that save finds these
    // records already marked.
    for (SaveJsonData* record : std::initializer_list<SaveJsonData*>{card.get(), arena.get(), mission.get(),
                                                                     signin.get(), war.get()})
        saves->SavePlayerData(*record);
    GameManager::Save(true);
    crusade->Save();
    // Screens come last so that they draw the copied values; one that is not open is passed over.
    if (UI_Giant* hub = UI_Giant::Find()) hub->Refresh();
    if (UI_Main* main = UI_Main::Find()) {
        main->OnPowerChange();
        main->RefreshTotalProgress();
    }
}

void GlobalMgr::GainRewardFromCheat(ModifyMap modifyMap, Result result) {
    ordered_json body;
    body["modifyMap"] = engine::json::Write(modifyMap);
    PostChange(ApiService::UpdateUserInfo, std::move(body), std::move(result));
}
