// The game server's paths (module/action, appended to a base address by Http::CleanUrl) and
// the result codes of its envelope. The four gateway paths (PlayerRegister, PlayerLogin,
// PlayerBind, GetAppConfig) go to Http::ReleaseServer; every other one to Http::AccountServer.
#pragma once

// Result codes of ResponseBody::code. Codes are compared as plain integers; any code not named
// here is a failure that carries the server's message.
namespace ResultCode {
// ChangeJournal falls back to this value for a route with no row in its refusal table, while a row
// may name its own success code. A 0 from "game/email/status/update" therefore settles an entry,
// but a 0 from LuckDraw is neither 1 nor its listed 403, so that entry stays open.
constexpr int Success = 1;
// No refusal row lists this code, so a journaled change answered with it stays stored for a later
// resend. The journal also builds it locally when it gives up a change the server has no trace of.
// There the entry's action receives it with success false and has to treat the change as refused.
constexpr int NetFail = 400;  ///< made by the client: transport error, HTTP error status, unreadable reply
constexpr int NoCloudSave = 701;    ///< "savedata/pull_v2" and "savedata/extra/pull": the account has none
constexpr int Warn = 702;           ///< warning stop: the warning screen opens, the caller is never answered
// The journal's refusal rows leave this code out, so a change answered with it is kept and not
// dropped: an expired token says nothing about whether the change itself is allowed.
constexpr int RefreshToken = 704;   ///< the access token must be refreshed: log in again, then resend
// ChangeJournal tests for this code before it looks at the refusal table, so adding it to a row
// has no effect. The entry settles as a success with null data, and an action that reads rows from
// the reply must cope with having none.
constexpr int ReplyGone = 410;      ///< a request id the server applied and whose reply it keeps no more
constexpr int UploadRefused = 705;  ///< "savedata/upload_v2" was refused; the message says why
}  // namespace ResultCode

// Holds no state: each member is a compile-time string, and its spelling and letter case are part
// of the request path. ChangeJournal stores the path text itself with each pending change and
// compares it whole when an answer comes. After a literal is edited, entries already on a device
// still go to the old path and no longer find their refusal row, so a final 403 would leave them
// open. Update the table and think of stored entries when changing a journaled path.
class ApiService {
public:
    // The event-server layer.
    static constexpr const char* LoginIMActivity = "gameActivity/playerLogin_v2";
    static constexpr const char* LoadIMRankList = "gameActivity/loadRank";
    static constexpr const char* SubmitIMActivity = "gameActivity/submitActivity_v2";
    static constexpr const char* LoadIMRankReward = "gameActivity/LoadAllRankReward";
    // Ends in getReward_v2 just as the member getReward_v2 does, but the module differs and so
    // does the journal row. Here a 409 drops the entry; on "activity/getReward_v2" a 409 keeps it
    // open.
    static constexpr const char* ReceiveIMRankReward = "gameActivity/getReward_v2";
    static constexpr const char* CheckIMRankReward = "activity/checkRewards_develop_v1";
    // A listed refusal still runs the entry's action, with success false, before the entry is
    // removed. With a 409 the action can undo its local part, and both reach the store in one
    // commit. If the action returns false, the entry stays.
    static constexpr const char* BuyDiamondGift = "activity/buyIMActivityDiamondGift";
    static constexpr const char* GetIMActivityDiamondGifts = "activity/getIMActivityDiamondGifts";

    // Used by the other subsystems' calls.
    static constexpr const char* epochComRegister = "epochCompetition/register";
    static constexpr const char* epochComLogin = "epochCompetition/login";
    static constexpr const char* epochComReport = "epochCompetition/reportScore";
    static constexpr const char* epochComRankList = "epochCompetition/rankList";
    static constexpr const char* epochComRewardList = "epochCompetition/RewardList";
    static constexpr const char* epochComClaimReward = "epochCompetition/claimReward";
    static constexpr const char* GetUserInfo = "user/getUserInfoCountry";
    // A 500 is not in this route's row, so the change stays stored under the same request id. That
    // id lets a later status query find out whether the server had applied it.
    static constexpr const char* UpdateUserInfo = "user/updateUserInfoCountry";
    static constexpr const char* IsDailyRefresh = "game/isDailyRefreshCountry";
    static constexpr const char* DailyRefreshSuccess = "game/dailyRefreshSuccessCountry";
    static constexpr const char* UploadEpoch = "friend/sendEpochProgress";
    static constexpr const char* Rename = "player/rename";
    static constexpr const char* GetDrawActivatyInfo = "draw/getDrawActivityInfo";
    static constexpr const char* GetLinkageDrawActivityInfo = "linkage/draw/getDrawActivityInfo";
    static constexpr const char* GetHalloweenDrawActivityInfo = "halloween/draw/getDrawActivityInfo";
    static constexpr const char* UpdateDrawActivity = "draw/updateDrawActivity";
    static constexpr const char* UpdateLinkDrawActivity = "linkage/draw/updateDrawActivity";
    // Each draw variant needs its own journal row, because the lookup takes the full path and not
    // its last segment. A variant submitted without a row logs an error, and its refusals never
    // drop the entry.
    static constexpr const char* UpdateHalloweenDrawActivity = "halloween/draw/updateDrawActivity";
    static constexpr const char* getDrawSupperActivityInfo = "game/getDrawSupperActivityInfo";
    static constexpr const char* GetBattlePassInfo = "game/getBattlePassInfo";
    static constexpr const char* GetBattlePassUpgradeCond = "game/getBattlePassUpgradeCondition";
    static constexpr const char* GetBattlePassRewardConfig = "game/getBattlePassRewardConfig";
    static constexpr const char* ClaimBattlePassLevelReward = "game/claimBattlePassReward";
    static constexpr const char* GainBattlePassPoint = "game/gainBattlePassPoint";
    // The path already ends in _v1 here. What separates this set from the constants suffixed _v1
    // is the "game/new/" prefix, so the suffix of a constant does not tell the version in its
    // path.
    static constexpr const char* UpdateBattlePassPeriod = "game/updateBattlePassPeriod_v1";
    static constexpr const char* QuickClaimBattlePassReward = "game/quickClaimBattlePassReward";
    static constexpr const char* BattlePassCheat = "game/battlePassCheat";
    static constexpr const char* Diamond2BPPoint = "game/getDiamondToPoint";
    static constexpr const char* BuyBPPointByDiamond = "game/consumeDiamondsUpgrade";
    static constexpr const char* GetBattlePassInfo_v1 = "game/new/getBattlePassInfo";
    static constexpr const char* GetBattlePassUpgradeCond_v1 = "game/new/getBattlePassUpgradeCondition";
    static constexpr const char* GetBattlePassRewardConfig_v1 = "game/new/getBattlePassRewardConfig";
    // The journal has a row for this path but none for "game/claimBattlePassReward". Submitting
    // the older path would log an error, and a 403 would leave its entry open instead of settling
    // it as refused.
    static constexpr const char* ClaimBattlePassLevelReward_v1 = "game/new/claimBattlePassReward";
    // Only 422 is final for this route. A 403 keeps the entry, unlike the level claim above, where
    // 403 drops it.
    static constexpr const char* GainBattlePassPoint_v1 = "game/new/gainBattlePassPoint";
    static constexpr const char* UpdateBattlePassPeriod_v1 = "game/new/updateBattlePassPeriod_v1";
    static constexpr const char* QuickClaimBattlePassReward_v1 = "game/new/quickClaimBattlePassReward";
    static constexpr const char* BattlePassCheat_v1 = "game/new/battlePassCheat";
    static constexpr const char* Diamond2BPPoint_v1 = "game/new/getDiamondToPoint";
    static constexpr const char* BuyBPPointByDiamond_v1 = "game/new/consumeDiamondsUpgrade";
    static constexpr const char* GetFriendList = "friend/getFriends";
    static constexpr const char* ApplyToAddFriend = "friend/applyToAddFriend";
    static constexpr const char* GetFriendApplyList = "friend/friendAddList";
    static constexpr const char* DeleteFriend = "friend/deleteFriend";
    static constexpr const char* ConfirmFriendApply = "friend/confrimFriendAdd";
    static constexpr const char* RefuseFriendApply = "friend/refuseFriendApply";
    static constexpr const char* PourFriend = "friend/pourFriend";
    static constexpr const char* ClaimPourReward = "friend/claimReward";
    static constexpr const char* GetPourList = "friend/getPourList";
    static constexpr const char* UploadEmbattle = "friend/uploadFlightCamp";
    static constexpr const char* GetDiscipleList = "friend/getDiscipleList";
    static constexpr const char* ApplyToAddTeacher = "friend/sendStudentRequest";
    static constexpr const char* GetTeacherApplyList = "friend/teacherRequestList";
    static constexpr const char* ConfirmTeacherApply = "friend/comfrimTeacher";
    static constexpr const char* RefuseTeacherApply = "friend/refuseTeacherApply";
    // A 409 leaves this claim open, while the same code settles ClaimPourReward as refused. The
    // two rows are not interchangeable although both paths are in the friend module.
    static constexpr const char* ClaimTeacherReward = "friend/claimStudentReward";
    static constexpr const char* battleUpload = "arena/user/battleUpload";
    // SubmitIMActivity has the same action name under "gameActivity/", but only this path has a
    // refusal row.
    static constexpr const char* submitActivity = "activity/submitActivity_v2";
    static constexpr const char* getActivityInfo = "activity/getActivityInfo_v2";
    static constexpr const char* getReward_v2 = "activity/getReward_v2";
    static constexpr const char* checkRewards_v2 = "activity/checkRewards_v2";
    static constexpr const char* GetGameData = "linkage/getGameData";
    static constexpr const char* GetOpenState = "linkage/getOpenState";
    static constexpr const char* GainLinkagePoint = "linkage/getLinkagePoint";
    static constexpr const char* CheatGainLinkagePoint = "linkage/cheatGetLinkagePoint";
    static constexpr const char* ConsumeLinkagePoint = "linkage/consumeLinkagePoint";
    static constexpr const char* ClaimStageReward = "linkage/claimStageReward";
    static constexpr const char* GetStageRewardMap = "linkage/getStageRewardMap";
    static constexpr const char* CanCliamStageReward = "linkage/canClaimStageReward";
    static constexpr const char* OpenPlayerVedOzIdorActivity = "linkage/openPlayerVedOzIdorActivity";
    static constexpr const char* GetPlayerVedOzIdorActivityOpenState =
        "linkage/getPlayerVedOzIdorActivityOpenState";
    static constexpr const char* GetTotalRankList = "rank/getTotalRankList";
    static constexpr const char* UpLoadTindelScore = "rank/uploadTindelScore";
    static constexpr const char* GetTindelRankList = "rank/getTindelRankList";
    static constexpr const char* GetTindelReward = "rank/getTindelReward";
    static constexpr const char* ReceiveTindelReward = "rank/receiveTindelReward";
    static constexpr const char* UpLoadFightScore = "rank/uploadFightScore";
    static constexpr const char* GetFightRankList = "rank/getFightRankList";
    static constexpr const char* GetFightReward = "rank/getFightReward";
    // 409 is the final answer for a prize that cannot be received, and 403 is not listed, so a 403
    // keeps the entry for another try.
    static constexpr const char* ReceiveFightReward = "rank/receiveFightReward";
    static constexpr const char* UpLoadDevelopScore = "rank/uploadDevelopmentScore";
    static constexpr const char* GetDevelopRankList = "rank/getDevelopmentRankList";
    // Has no refusal row, unlike the two other receive paths of this module. Before it is
    // submitted through the journal it needs one, or no refusal can ever remove its entry.
    static constexpr const char* ReceiveDevelopReward = "rank/receiveDevelopmentReward";
    static constexpr const char* Like = "rank/likes";
    static constexpr const char* GetRankPlayerInfo = "rank/getRankInfo";
    static constexpr const char* UploadRankInfo = "rank/uploadRankInfo";
    static constexpr const char* GetRankCountDown = "rank/rankReward";
    static constexpr const char* GetRechargeInfo = "accumulat/getAccumulatInfo";
    static constexpr const char* PostRechargeReward = "accumulat/recevieAccAward";
    // A single segment with no slash. Code that splits a path into module and action must allow
    // for that.
    static constexpr const char* LuckDraw = "luckDraw";
    static constexpr const char* SuperCardConvertToGiantPoint = "SuperCard/ConvertGiantPoint";
    static constexpr const char* GodBlessGetRewardConfig = "godbless/getRewardConfig";
    static constexpr const char* GodBlessGetState = "godbless/getState";
    // The journal judges by the code and not by the rows, so a success with no rows still settles
    // the entry. Its action must accept an empty result as done.
    static constexpr const char* GodBlessGetReward = "godbless/getreward";
    static constexpr const char* GrowthFundRewardConfig = "growthfund/getRewardConfig";
    static constexpr const char* GrowthFundGetReward = "growthfund/getreward";
    static constexpr const char* OpenPiggy = "piggy/openPiggy";
    static constexpr const char* LoadPiggyInfo = "piggy/loadActivityInfo";
    static constexpr const char* SubmitPiggy = "piggy/submitActivity";
    static constexpr const char* Cancellation = "player/unbind";

    // Gateway, clock, cloud save, arena, first purchase, shop and the activity calls.
    static constexpr const char* AliveActivity = "activity/aliveActivity_v1";
    static constexpr const char* GetActivityTicket = "activity/getActivityTicket_v2";
    static constexpr const char* LoadActivityRank = "activity/loadActivityRank_v2";
    static constexpr const char* ActivityUserLogin = "activity/login";
    static constexpr const char* ArenaBattleHistory = "arena/battleHistory";
    // An entry from an earlier run is sent blindly only if the server's clock is known and its age
    // is in range. A stamp 100 seconds ahead of that clock gives an age of -100, below the limit
    // of -60, so the journal asks for its status first; -30 passes that limit.
    static constexpr const char* ArenaBattleEnd = "arena/battleHistory/battleEnd";
    static constexpr const char* ArenaDefenseHistory = "arena/battleHistory/defenseHistory";
    static constexpr const char* ArenaAddRobot = "arena/robot/addRobot";
    static constexpr const char* ArenaGetAllRobot = "arena/robot/getAllRobot";
    static constexpr const char* ArenaRemoveRobot = "arena/robot/removeRobot";
    static constexpr const char* ArenaCheckReward = "arena/user/checkReward";
    static constexpr const char* ArenaConfirmReward = "arena/user/confrimReward";
    static constexpr const char* ArenaRankingList = "arena/user/rankingList";
    static constexpr const char* ArenaRegister = "arena/user/register";
    static constexpr const char* ArenaTicketAdd = "arena/user/ticketAdd";
    static constexpr const char* FirstPayGetInfo = "firstpay/getInfo";
    static constexpr const char* FirstPayGetReward = "firstpay/getreward";
    static constexpr const char* GetTimeStamp = "game/getTimeStamp";
    static constexpr const char* PlayerRegister = "player/playerRegister";
    static constexpr const char* PlayerLogin = "player/playerLogin";
    static constexpr const char* PlayerBind = "player/playerBind";
    static constexpr const char* GetAppConfig = "version/config/getAppConfig";
    static constexpr const char* GiftBags = "purchase/GiftBags_v2";
    static constexpr const char* PullSaveData = "savedata/pull_v2";
    // No savedata path has a row in the journal's table, so UploadRefused is not a code by which a
    // journaled change is dropped.
    static constexpr const char* UploadSaveData = "savedata/upload_v2";
    static constexpr const char* PullExtraData = "savedata/extra/pull";
    static constexpr const char* UploadExtraData = "savedata/extra/upload";
};
