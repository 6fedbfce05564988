/*
 * Uploads the player's scores, fetches the rank lists and reward states, and keeps the flags
 * behind the red point. A successful Tindel or battle score upload fetches that list's reward
 * state again, which in turn renews its flag. Likes and the Tindel and battle prizes go through
 * ChangeJournal: handlers registered by action name book the effect on the player, while the
 * callback passed at submission only informs the caller. The likes already used are kept in the
 * player record, not here.
 */
#include "social/RankListManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GodCardManager.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/StateDump.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionConfig.h"
#include "military/ExpeditionHelper.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"
#include "platform/Counter.h"
#include "social/TFMgr.h"
#include "warmap/WarData.h"

namespace {

using nlohmann::ordered_json;

// Null while there is no game root or no player record. Callers fetch it anew for each use instead
// of keeping the raw pointer.
PlayerData* RankPlayer() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

// The identity every upload carries, read at send time.
ordered_json RankWithIdentity(ordered_json body) {
    // Without a player the three fields are still sent, as empty strings.
    PlayerData* player = RankPlayer();
    body["avatar"] = player ? player->portraitPath : "";
    body["avatarFrame"] = player ? player->GetCurAvatarFrame() : "";
    body["name"] = player ? player->userName : "";
    return body;
}

engine::MonoBehaviour* RankRunner() {
    return HttpUtils::RunnerOf(nullptr);
}

// An upload: the toast on, no loading cover, no resend.
void RankUpload(const char* path, ordered_json body, MonoExtension::RawCallback res = nullptr) {
    // The identity is added here, so an upload that bypasses this helper goes out without avatar,
    // frame and name.
    MonoExtension::PostRaw(RankRunner(), path, RankWithIdentity(std::move(body)), std::move(res), true, false,
                           false);
}

// A call whose reply is not read beyond its code.
constexpr const char* kLikeAction = "rankLike";

// A like the server counted, its giant points booked with it: the list's like is used.
[[maybe_unused]] const bool kLikeRegistered = ChangeJournal::RegisterAction(
    kLikeAction, [](const PendingChange& change, const HttpEnvelope&, bool made) {
        // A like that was not made books nothing, so the list's like stays available.
        if (!made) return true;
        Counter::OnHeroPointChange(RankListManager::kLikeGiantPoints, true,
                                   RankListManager::kLikeGiantPointReason);
        // The handler captures nothing; the list type reaches it through the part that
        // ReportLikeAction submits, so the key "type" must match there.
        RankListManager::Instance()->SaveLikeAction(static_cast<RankListType>(change.part.value("type", 0)));
        return true;
    });

// Names the action both for the registration below and for the submission in ReceivePrize.
constexpr const char* kPrizeAction = "rankPrize";

// A list prize the server marked received: its avatar frame, whether or not the list is open.
[[maybe_unused]] const bool kPrizeRegistered = ChangeJournal::RegisterAction(
    kPrizeAction, [](const PendingChange& change, const HttpEnvelope&, bool made) {
        // A prize submitted without a frame id has nothing to book here.
        if (!made || !change.part.contains("frame")) return true;
        GameManager* root = GameManager::Instance();
        // The one case that returns false: a frame is due, but there is no player record to put it
        // in.
        if (!root || !root->PlayerData) return false;
        root->PlayerData->GainAvatarFrame(change.part.value("frame", 0));
        return true;
    });

// Callers hear of success only. On a failure the callback is simply not run, so nothing that must
// be undone may depend on it.
template <class T>
void RankFetch(const char* path, ordered_json query, bool showLoading,
               std::function<void(const T&)> onSuccess) {
    MonoExtension::Get<T>(
        RankRunner(), path, std::move(query),
        [onSuccess = std::move(onSuccess)](const ResponseBody<T>& r) {
            if (r.IsSuccess() && onSuccess) onSuccess(r.data);
        },
        showLoading, true, false);
}

int RankCurrentWarLevel() {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> war = root ? root->getWarData() : nullptr;
    // The fallback of 1 makes the reports of "current level minus one" send 0 when there is no war
    // record.
    return war ? war->curWarLevel : 1;
}

// Whether the crusade level just played is its last one.
bool RankLastCrusadeLevelPlayed(const CrusadeManager& crusade) {
    std::shared_ptr<ExpeditionConfig> settings = ExpeditionHelper::GetExpeditionConfig();
    // Without a config the level does not count as the last one.
    return settings && crusade.enterLevelIndex == settings->levelCount;
}

int RankLastOpenWarLevel() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    // 0 without a config, which ClearWarLevelProgress turns into 0 percent.
    return config ? config->openWarLevel : 0;
}

}  // namespace

void RankListManager::Init() {
    // Must come before the upload, which sends this field and does not calculate the score itself.
    CurTindelRankScore = CalculateTindelRankScore();
    ReportTindelScoreToServer();
    ReportClearWarLevel();
    GameManager* root = GameManager::Instance();
    const size_t giants = root && root->CardData ? root->CardData->giantStar.size() : 0;
    ReportRankInfoToServer(UploadRankInfoType::GiantCount, std::to_string(giants));
    ReportRankInfoToServer(UploadRankInfoType::GodHighStar,
                           std::to_string(CardUtils::Instance()->GetSuperCardHighStar()));
    // Asked for outright, because the uploads above lead to these fetches only when they succeed.
    GetTindelReward();
    GetBattleReward();
    // This list's flag comes from the status in the list answer itself, unlike the other two,
    // which are worked out from a separate reward body.
    GetDevelopRank([this](const CommonRankBody& body) { DevelopRankReward = body.status == 1; });
}

// The two reports use different figures: the battle score is the level before the current one, the
// progress is taken from the current level. At level 25 with 50 open, they send 24 and "50".
void RankListManager::ReportClearWarLevel() {
    const int cur = RankCurrentWarLevel();
    ReportBattleScoreToServer(BattleRankType::ClearWarLevel, cur - 1);
    ReportRankInfoToServer(UploadRankInfoType::ClearWarLevel,
                           std::to_string(ClearWarLevelProgress(cur, RankLastOpenWarLevel())));
}

int RankListManager::CalculateTindelRankScore() const {
    CardUtils* cards = CardUtils::Instance();
    return cards->CalculateGiantCardScore() + cards->CalculateGodCardScore();
}

void RankListManager::TryReportTindelScoreToServer() {
    const int score = CalculateTindelRankScore();
    // Only a rise is reported. From a baseline of 500, a score of 480 or 500 sends nothing, while
    // 520 is sent and becomes the new baseline.
    if (score <= CurTindelRankScore) return;
    CurTindelRankScore = score;
    ReportTindelScoreToServer();
}

// Sets the baseline without uploading; unlike the method above it can also lower it.
void RankListManager::InitTindelRankScore() {
    CurTindelRankScore = CalculateTindelRankScore();
}

void RankListManager::ReportTindelScoreToServer() {
    RankUpload(ApiService::UpLoadTindelScore, {{"score", CurTindelRankScore}}, [](const HttpEnvelope& e) {
        // A new score can change which prizes are due, so the reward state is fetched again once
        // the server has accepted it.
        if (e.code == ResultCode::Success) RankListManager::Instance()->GetTindelReward();
    });
}

void RankListManager::ReportBattleScoreToServer(BattleRankType type, int typeValue) {
    RankUpload(ApiService::UpLoadFightScore, {{"type", static_cast<int>(type)}, {"typeValue", typeValue}},
               [](const HttpEnvelope& e) {
                   if (e.code == ResultCode::Success) RankListManager::Instance()->GetBattleReward();
               });
}

// No callback is passed: none of the reward flags depends on these figures.
void RankListManager::ReportRankInfoToServer(UploadRankInfoType type, const std::string& typeValue) {
    RankUpload(ApiService::UploadRankInfo, {{"type", static_cast<int>(type)}, {"typeValue", typeValue}});
}

void RankListManager::ReportDevelopScoreToServer() {
    PlayerData* player = RankPlayer();
    if (!player || !player->unlockDevRank) return;
    long long sum = 0;
    for (int level : player->objectLevel) sum += level;
    // Whole tens only: levels 12, 25 and 8 add up to 45 and are sent as 4. The sum is kept in a
    // long long so that many levels cannot overflow it before the division.
    RankUpload(ApiService::UpLoadDevelopScore, {{"score", static_cast<int>(sum / 10)}});
}

void RankListManager::ReportExpeditionDataToServer() {
    CrusadeManager* crusade = CrusadeManager::Instance();
    const ExpeditionDifficulty difficulty = crusade->CurDifficulty();
    int type = 0;
    if (difficulty == ExpeditionDifficulty::Common)
        type = static_cast<int>(BattleRankType::WinCommonExpedition);
    else if (difficulty == ExpeditionDifficulty::Difficult)
        type = static_cast<int>(BattleRankType::WinDifficultExpedition);
    else
        return;
    // Relies on the order of BattleRankType: the value right after each win type must be the one
    // for winning the last level. Inserting a member between them would report the wrong type.
    if (RankLastCrusadeLevelPlayed(*crusade)) ++type;
    ReportBattleScoreToServer(static_cast<BattleRankType>(type), 0);
}

// Counts full clears only, so it sends nothing before the last level, whereas
// ReportExpeditionDataToServer reports earlier levels too. The type alone carries the message; the
// value is empty.
void RankListManager::ReportRankInfoExpeditionDataToServer() {
    CrusadeManager* crusade = CrusadeManager::Instance();
    if (!RankLastCrusadeLevelPlayed(*crusade)) return;
    switch (crusade->CurDifficulty()) {
        case ExpeditionDifficulty::Common:
            ReportRankInfoToServer(UploadRankInfoType::ClearCommonExpeditionCount, "");
            break;
        case ExpeditionDifficulty::Difficult:
            ReportRankInfoToServer(UploadRankInfoType::ClearDifficultExpeditionCount, "");
            break;
    }
}

void RankListManager::ReportRankInfoGodHighStarToServer(const std::string& cardId) {
    std::vector<SCard_New> owned = GodCardManager::Instance()->getActiveSuperCard();
    auto card = std::find_if(owned.begin(), owned.end(), [&](const SCard_New& c) { return c.Id == cardId; });
    // A card that is not among the active ones reports nothing.
    if (card == owned.end()) return;
    // A card below the best star count cannot change it. An equal one passes, because the card
    // asked about may be the very one that holds the best.
    if (card->level < CardUtils::Instance()->GetSuperCardHighStar()) return;
    ReportRankInfoToServer(UploadRankInfoType::GodHighStar, std::to_string(card->level));
}

// The uploads carry avatar, frame and name, so sending the scores again is what brings a changed
// identity to the three lists. The Tindel score goes out as last stored, not recalculated.
void RankListManager::UpdatePlayerAvatarAndFrame() {
    ReportTindelScoreToServer();
    ReportBattleScoreToServer(BattleRankType::ClearWarLevel, RankCurrentWarLevel() - 1);
    ReportDevelopScoreToServer();
}

void RankListManager::GetTindelRank(std::function<void(const CommonRankBody&)> callBack) {
    RankFetch<CommonRankBody>(ApiService::GetTindelRankList, ordered_json::object(), true,
                              [callBack = std::move(callBack)](const CommonRankBody& body) {
                                  // The list is handed over first; the reward state is only
                                  // requested afterwards, so the callback still sees the earlier
                                  // TindelRewardBody.
                                  if (callBack) callBack(body);
                                  RankListManager::Instance()->GetTindelReward();
                              });
}

void RankListManager::GetBattleRank(std::function<void(const CommonRankBody&)> callBack) {
    RankFetch<CommonRankBody>(ApiService::GetFightRankList, ordered_json::object(), true,
                              [callBack = std::move(callBack)](const CommonRankBody& body) {
                                  if (callBack) callBack(body);
                                  RankListManager::Instance()->GetBattleReward();
                              });
}

// Unlike the two lists above, no reward fetch follows, since the status comes with the list.
void RankListManager::GetDevelopRank(std::function<void(const CommonRankBody&)> callBack) {
    RankFetch<CommonRankBody>(ApiService::GetDevelopRankList, ordered_json::object(), true,
                              std::move(callBack));
}

void RankListManager::GetTotalRank(std::function<void(const std::vector<TotalRankBody>&)> callBack) {
    RankFetch<std::vector<TotalRankBody>>(ApiService::GetTotalRankList, ordered_json::object(), false,
                                          std::move(callBack));
    // Runs independently of the request above, and the answers may come in either order: callBack
    // cannot count on FriendItemDatas being filled.
    TFMgr::Instance()->GetFriendData([](const std::optional<FriendListBody>& friends) {
        // On a failure the friends from an earlier fetch stay in place.
        if (!friends) return;
        Fennick::LogMgr::LogNormal("好友数据拉取成功");
        RankListManager::Instance()->FriendItemDatas = friends->friendList;
    });
}

void RankListManager::GetTindelReward(std::function<void()> callBack) {
    RankFetch<RankRewardBody>(ApiService::GetTindelReward, ordered_json::object(), true,
                              [callBack = std::move(callBack)](const RankRewardBody& body) {
                                  RankListManager* self = RankListManager::Instance();
                                  // Body and flag are both stored before the callback, which gets
                                  // no argument and can read them from the manager.
                                  self->TindelRewardBody = body;
                                  self->TindelRankReward = AnyCanReceive(body);
                                  if (callBack) callBack();
                              });
}

// Works like GetTindelReward but without the loading cover.
void RankListManager::GetBattleReward(std::function<void()> callBack) {
    RankFetch<RankRewardBody>(ApiService::GetFightReward, ordered_json::object(), false,
                              [callBack = std::move(callBack)](const RankRewardBody& body) {
                                  RankListManager* self = RankListManager::Instance();
                                  self->BattleRewardBody = body;
                                  self->BattleRankReward = AnyCanReceive(body);
                                  if (callBack) callBack();
                              });
}

void RankListManager::ReceiveTindelReward(RankRewardType type, std::optional<int> frameId,
                                          std::function<void()> callBack) {
    // callBack runs before the new reward state is requested, so at that moment TindelRewardBody
    // still shows the state from before the claim.
    ReceivePrize(ApiService::ReceiveTindelReward, type, frameId, [callBack = std::move(callBack)] {
        if (callBack) callBack();
        RankListManager::Instance()->GetTindelReward();
    });
}

void RankListManager::ReceiveBattleReward(RankRewardType type, std::optional<int> frameId,
                                          std::function<void()> callBack) {
    ReceivePrize(ApiService::ReceiveFightReward, type, frameId, [callBack = std::move(callBack)] {
        if (callBack) callBack();
        RankListManager::Instance()->GetBattleReward();
    });
}

// The server receives only the prize type. The frame id travels in the change's part, where the
// registered prize handler reads it and gives the player the frame; onSuccess has no need to do
// so.
void RankListManager::ReceivePrize(const char* route, RankRewardType type, std::optional<int> frameId,
                                   std::function<void()> onSuccess) {
    ordered_json part = ordered_json::object();
    if (frameId) part["frame"] = *frameId;
    ChangeJournal::Instance()->Submit(route, {{"type", static_cast<int>(type)}}, kPrizeAction,
                                      std::move(part),
                                      [onSuccess = std::move(onSuccess)](bool made, const HttpEnvelope&) {
                                          if (made && onSuccess) onSuccess();
                                      });
}

// Posted directly instead of through the journal, and without the identity fields. It is also the
// one claim here that tells its caller about a failure: onFailure runs for any code other than
// Success.
void RankListManager::ReceiveDevelopReward(std::function<void()> callBack, std::function<void()> onFailure) {
    MonoExtension::PostRaw(
        RankRunner(), ApiService::ReceiveDevelopReward, ordered_json::object(),
        [callBack = std::move(callBack), onFailure = std::move(onFailure)](const HttpEnvelope& e) {
            if (e.code == ResultCode::Success) {
                if (callBack) callBack();
            } else if (onFailure) {
                onFailure();
            }
        },
        true, false, false);
}

void RankListManager::GetRankListCountDown(std::function<void(int)> callback) {
    RankFetch<int>(ApiService::GetRankCountDown, ordered_json::object(), false, std::move(callback));
}

void RankListManager::GetRankPlayerInfo(const std::string& userId,
                                        std::function<void(const RankUserBody&)> callback) {
    RankFetch<RankUserBody>(ApiService::GetRankPlayerInfo, {{"userId", userId}}, false, std::move(callback));
}

// The type is passed twice on purpose: once in the request for the server, once in the part for
// the like handler, which books the points and marks the list. The callback runs only for a like
// that was made and does not have to do either.
void RankListManager::ReportLikeAction(const std::string& userId, RankListType likeType,
                                       std::function<void()> callback) {
    ChangeJournal::Instance()->Submit(ApiService::Like,
                                      {{"userId", userId}, {"type", static_cast<int>(likeType)}}, kLikeAction,
                                      {{"type", static_cast<int>(likeType)}},
                                      [callback = std::move(callback)](bool made, const HttpEnvelope&) {
                                          if (made && callback) callback();
                                      });
}

// The bounds are inclusive: rank 15 earns 300 and rank 16 earns 200. Ranks below 1 or above 50
// earn 0.
int RankListManager::GetDevelopRankReward(int rank) {
    if (rank == 1) return 600;
    if (rank >= 2 && rank <= 5) return 400;
    if (rank >= 6 && rank <= 15) return 300;
    if (rank >= 16 && rank <= 30) return 200;
    if (rank >= 31 && rank <= 50) return 150;
    return 0;
}

// Percentage of the open levels, rounded down: level 2 of 3 gives 66. It is not capped, so level 3
// with 2 open gives 150.
int RankListManager::ClearWarLevelProgress(int level, int lastOpen) {
    // Also keeps the division below from a zero divisor when no config is loaded.
    if (lastOpen <= 0) return 0;
    const float quotient = static_cast<float>(level) / static_cast<float>(lastOpen);
    const float percent = quotient * 100.0f;
    return static_cast<int>(std::floor(percent));
}

bool RankListManager::CheckCanLikeActionByType(RankListType type) const {
    const PlayerData* player = RankPlayer();
    if (!player) return false;
    switch (type) {
        case RankListType::TindelRank:
            return !player->likeTindelRank;
        case RankListType::BattleRank:
            return !player->likeBattleRank;
        case RankListType::DevelopRank:
            return !player->likeDevelopRank;
    }
    // Reached only by a value outside the three lists, such as a cast number; no like is offered
    // for it.
    return false;
}

bool RankListManager::CheckCanLikeAction() const {
    const PlayerData* player = RankPlayer();
    if (!player) return false;
    // True while at least one of the three lists still has its like left. Without a player it is
    // false, so the red point does not light up for likes.
    return !(player->likeTindelRank && player->likeBattleRank && player->likeDevelopRank);
}

// Called from the like handler once the server has counted the like, not at the press, so a failed
// like does not use up the list's turn.
void RankListManager::SaveLikeAction(RankListType likeType) {
    PlayerData* player = RankPlayer();
    if (!player) return;
    switch (likeType) {
        case RankListType::TindelRank:
            player->likeTindelRank = true;
            break;
        case RankListType::BattleRank:
            player->likeBattleRank = true;
            break;
        case RankListType::DevelopRank:
            player->likeDevelopRank = true;
            break;
    }
    // The marks live in the player record, which has to be told that it changed.
    player->SetDirty();
}

// One open reason is enough: a prize to collect in any of the three lists, or a like not yet
// given. Before the reward answers arrive, only the likes can be counted on to be current.
bool RankListManager::NeedShowRedPoint() const {
    return TindelRankReward || BattleRankReward || DevelopRankReward || CheckCanLikeAction();
}

void RankListManager::RegisterStateDump() {
    // The values are read each time a dump is made, not at registration.
    engine::StateDump::Register("rank", [] {
        const RankListManager* self = RankListManager::Instance();
        nlohmann::ordered_json out = {{"CurTindelRankScore", self->CurTindelRankScore},
                                      {"TindelRankReward", self->TindelRankReward},
                                      {"BattleRankReward", self->BattleRankReward},
                                      {"DevelopRankReward", self->DevelopRankReward},
                                      {"NeedShowRedPoint", self->NeedShowRedPoint()}};
        return out.dump();
    });
}

bool RankListManager::AnyCanReceive(const RankRewardBody& body) {
    // The body holds its states as plain integers, so the enum member is converted once for the
    // three comparisons. One collectable prize among the three places is enough to raise the flag.
    constexpr int kCan = static_cast<int>(RankRewardState::CanReceive);
    return body.first == kCan || body.second == kCan || body.third == kCan;
}
