// Every path the devserver answers. Gateway paths need no token; all others need a valid access
// token and work on its account. "player/playerBind" goes to the gateway's address but changes an
// account, so it needs the caller's token too.
#include "devserver/ActivityApi.h"
#include "devserver/ArenaApi.h"
#include "devserver/BattlePassApi.h"
#include "devserver/BossApi.h"
#include "devserver/DrawActivityApi.h"
#include "devserver/EpochComApi.h"
#include "devserver/EventServerApi.h"
#include "devserver/FirstPayApi.h"
#include "devserver/FriendApi.h"
#include "devserver/GameApi.h"
#include "devserver/GiftCodeApi.h"
#include "devserver/GodBlessApi.h"
#include "devserver/GrowthFundApi.h"
#include "devserver/LedgerApi.h"
#include "devserver/LinkageApi.h"
#include "devserver/MailApi.h"
#include "devserver/PiggyApi.h"
#include "devserver/PlayerApi.h"
#include "devserver/PurchaseApi.h"
#include "devserver/RankApi.h"
#include "devserver/RechargeApi.h"
#include "devserver/Router.h"
#include "devserver/SaveDataApi.h"
#include "devserver/SideApi.h"
#include "devserver/TestApi.h"
#include "devserver/TurntableApi.h"

namespace devserver {

// Router::Find walks this table from the top and takes the first entry whose path and method both
// equal the request's, so a second entry with the same pair would never be reached. The comparison
// is exact: letter case, the trailing slash of "side/addJob/" and spellings such as
// "recevieAccAward" or "confrimReward" are part of what callers must send. One path may stand
// under several methods, as "luckDraw" does for GET and POST. A path found only under another
// method answers 405 and an absent one 404: GET "accumulat/recevieAccAward" gives 405,
// "accumulat/other" gives 404.
const std::vector<Route>& ApiRoutes() {
    // The access column decides what Router::Answer does around the handler. Under Token it fills
    // ctx.account or answers TokenExpired without calling the handler, and it undoes the handler's
    // writes when the code is not Success. Under Gateway ctx.account stays empty and the writes
    // are not undone, so the handler does its own checking. A Token POST sent with a request id
    // also has its reply kept and replayed. A POST that only reads must therefore be listed in
    // IsRead in Router.cpp too, spelled the same, or a repeat under the same id gets the old
    // answer.
    static const std::vector<Route> routes = {
        {"GET", "player/playerRegister", Access::Gateway, &PlayerApi::Register},
        {"POST", "player/playerLogin", Access::Gateway, &PlayerApi::Login},
        {"POST", "player/playerBind", Access::Token, &PlayerApi::Bind},
        {"POST", "player/rename", Access::Token, &PlayerApi::Rename},
        {"POST", "friend/sendEpochProgress", Access::Token, &PlayerApi::SendEpochProgress},
        {"GET", "game/getTimeStamp", Access::Token, &GameApi::GetTimeStamp},
        {"GET", "version/config/getAppConfig", Access::Token, &GameApi::GetAppConfig},
        {"GET", "game/isDailyRefreshCountry", Access::Token, &GameApi::IsDailyRefresh},
        {"GET", "game/dailyRefreshSuccessCountry", Access::Token, &GameApi::DailyRefreshSuccess},
        {"GET", "linkage/getPlayerVedOzIdorActivityOpenState", Access::Token,
         &ActivityApi::GetLinkageOpenState},
        {"POST", "linkage/openPlayerVedOzIdorActivity", Access::Token, &ActivityApi::OpenLinkage},
        {"GET", "linkage/getGameData", Access::Token, &LinkageApi::GetGameData},
        {"POST", "linkage/getLinkagePoint", Access::Token, &LinkageApi::GainPoint},
        {"POST", "linkage/cheatGetLinkagePoint", Access::Token, &LinkageApi::CheatGainPoint},
        {"POST", "linkage/getStageRewardMap", Access::Token, &LinkageApi::GetStageRewardMap},
        {"POST", "linkage/canClaimStageReward", Access::Token, &LinkageApi::CanClaimStageReward},
        {"POST", "linkage/claimStageReward", Access::Token, &LinkageApi::ClaimStageReward},
        {"POST", "activity/aliveActivity_v1", Access::Token, &ActivityApi::AliveActivities},
        {"POST", "activity/loadActivityRank_v2", Access::Token, &ActivityApi::LoadActivityRank},
        {"POST", "activity/login", Access::Token, &BossApi::Login},
        {"POST", "activity/getActivityInfo_v2", Access::Token, &BossApi::GetInfo},
        {"POST", "activity/getActivityTicket_v2", Access::Token, &BossApi::GetTicket},
        {"POST", "activity/submitActivity_v2", Access::Token, &BossApi::Submit},
        {"POST", "activity/checkRewards_v2", Access::Token, &BossApi::CheckRewards},
        {"POST", "activity/getReward_v2", Access::Token, &BossApi::GetReward},
        {"POST", "gameActivity/playerLogin_v2", Access::Token, &EventServerApi::Login},
        {"POST", "gameActivity/submitActivity_v2", Access::Token, &EventServerApi::Submit},
        {"GET", "gameActivity/loadRank", Access::Token, &EventServerApi::LoadRank},
        {"GET", "gameActivity/LoadAllRankReward", Access::Token, &EventServerApi::LoadAllRankReward},
        {"GET", "activity/checkRewards_develop_v1", Access::Token, &EventServerApi::CheckRewards},
        {"POST", "gameActivity/getReward_v2", Access::Token, &EventServerApi::GetReward},
        {"GET", "activity/getIMActivityDiamondGifts", Access::Token, &EventServerApi::GetDiamondGifts},
        {"POST", "activity/buyIMActivityDiamondGift", Access::Token, &EventServerApi::BuyDiamondGift},
        {"POST", "player/unbind", Access::Token, &SaveDataApi::Unbind},
        {"POST", "savedata/pull_v2", Access::Token, &SaveDataApi::Pull},
        {"POST", "savedata/upload_v2", Access::Token, &SaveDataApi::Upload},
        {"POST", "savedata/extra/pull", Access::Token, &SaveDataApi::PullExtra},
        {"POST", "savedata/extra/upload", Access::Token, &SaveDataApi::UploadExtra},
        // The mail service takes its bearer token and answers its own envelope itself.
        {"GET", "mail/game/email/user/get", Access::Gateway, &MailApi::List},
        {"POST", "mail/game/email/status/update", Access::Gateway, &MailApi::UpdateStatus},
        {"GET", "mail/game/announcement/category/maintenance", Access::Gateway, &MailApi::Maintenance},
        // The gift-code service: no game token, its sign is its check.
        {"POST", "v1.0/cdk/game/submit-simple", Access::Gateway, &GiftCodeApi::Submit},
        // The side services take their bearer token and answer their own envelope themselves.
        {"POST", "side/game/user/readyScenario/send", Access::Gateway, &SideApi::ReadyScenario},
        {"POST", "side/addJob/", Access::Gateway, &SideApi::AddJob},
        {"POST", "side/rank/api/encryptedData", Access::Gateway, &SideApi::ClubReadOut},
        {"POST", "side/game/share/relation", Access::Gateway, &SideApi::ShareRelation},
        {"POST", "side/game/share/amount", Access::Gateway, &SideApi::ShareAmount},
        {"POST", "user/updateUserInfoCountry", Access::Token, &LedgerApi::UpdateUserInfo},
        {"POST", "request/status", Access::Token, &ReplyStatus},
        {"GET", "user/getUserInfoCountry", Access::Token, &LedgerApi::GetUserInfo},
        {"POST", "SuperCard/ConvertGiantPoint", Access::Token, &LedgerApi::ConvertGiantPoint},
        {"GET", "draw/getDrawActivityInfo", Access::Token, &DrawActivityApi::GetInfo},
        {"GET", "linkage/draw/getDrawActivityInfo", Access::Token, &DrawActivityApi::GetInfo},
        {"GET", "halloween/draw/getDrawActivityInfo", Access::Token, &DrawActivityApi::GetInfo},
        {"POST", "draw/updateDrawActivity", Access::Token, &DrawActivityApi::Update},
        {"POST", "linkage/draw/updateDrawActivity", Access::Token, &DrawActivityApi::Update},
        {"POST", "halloween/draw/updateDrawActivity", Access::Token, &DrawActivityApi::Update},
        {"POST", "arena/robot/addRobot", Access::Token, &ArenaApi::AddRobot},
        {"GET", "arena/robot/getAllRobot", Access::Token, &ArenaApi::GetAllRobot},
        {"POST", "arena/robot/removeRobot", Access::Token, &ArenaApi::RemoveRobot},
        {"POST", "arena/user/register", Access::Token, &ArenaApi::Register},
        {"GET", "luckDraw", Access::Token, &TurntableApi::Counts},
        {"POST", "luckDraw", Access::Token, &TurntableApi::Spin},
        {"GET", "godbless/getRewardConfig", Access::Token, &GodBlessApi::RewardConfig},
        {"GET", "godbless/getState", Access::Token, &GodBlessApi::State},
        {"POST", "godbless/getreward", Access::Token, &GodBlessApi::GetReward},
        {"GET", "growthfund/getRewardConfig", Access::Token, &GrowthFundApi::RewardConfig},
        {"POST", "growthfund/getreward", Access::Token, &GrowthFundApi::GetReward},
        {"POST", "arena/user/rankingList", Access::Token, &ArenaApi::RankingList},
        {"POST", "arena/user/battleUpload", Access::Token, &ArenaApi::BattleUpload},
        {"POST", "arena/battleHistory/battleEnd", Access::Token, &ArenaApi::BattleEnd},
        {"POST", "arena/battleHistory", Access::Token, &ArenaApi::BattleHistory},
        {"POST", "arena/battleHistory/defenseHistory", Access::Token, &ArenaApi::DefenseHistory},
        {"POST", "arena/user/checkReward", Access::Token, &ArenaApi::CheckReward},
        {"POST", "arena/user/confrimReward", Access::Token, &ArenaApi::ConfirmReward},
        {"POST", "arena/user/ticketAdd", Access::Token, &ArenaApi::TicketAdd},
        {"POST", "epochCompetition/register", Access::Token, &EpochComApi::Register},
        {"POST", "epochCompetition/login", Access::Token, &EpochComApi::Login},
        {"POST", "epochCompetition/reportScore", Access::Token, &EpochComApi::ReportScore},
        {"GET", "epochCompetition/rankList", Access::Token, &EpochComApi::RankList},
        {"GET", "epochCompetition/RewardList", Access::Token, &EpochComApi::RewardList},
        {"POST", "epochCompetition/claimReward", Access::Token, &EpochComApi::ClaimReward},
        {"POST", "friend/getFriends", Access::Token, &FriendApi::GetFriends},
        {"POST", "friend/getPourList", Access::Token, &FriendApi::GetPourList},
        {"POST", "friend/friendAddList", Access::Token, &FriendApi::FriendAddList},
        {"POST", "friend/applyToAddFriend", Access::Token, &FriendApi::ApplyToAddFriend},
        {"POST", "friend/confrimFriendAdd", Access::Token, &FriendApi::ConfirmFriendAdd},
        {"POST", "friend/refuseFriendApply", Access::Token, &FriendApi::RefuseFriendApply},
        {"POST", "friend/deleteFriend", Access::Token, &FriendApi::DeleteFriend},
        {"POST", "friend/pourFriend", Access::Token, &FriendApi::PourFriend},
        {"POST", "friend/claimReward", Access::Token, &FriendApi::ClaimReward},
        {"POST", "friend/getDiscipleList", Access::Token, &FriendApi::GetDiscipleList},
        {"POST", "friend/teacherRequestList", Access::Token, &FriendApi::TeacherRequestList},
        {"POST", "friend/sendStudentRequest", Access::Token, &FriendApi::SendStudentRequest},
        {"POST", "friend/comfrimTeacher", Access::Token, &FriendApi::ConfirmTeacher},
        {"POST", "friend/refuseTeacherApply", Access::Token, &FriendApi::RefuseTeacherApply},
        {"POST", "friend/claimStudentReward", Access::Token, &FriendApi::ClaimStudentReward},
        {"POST", "friend/uploadFlightCamp", Access::Token, &FriendApi::UploadFlightCamp},
        {"POST", "rank/uploadTindelScore", Access::Token, &RankApi::UploadTindelScore},
        {"POST", "rank/uploadFightScore", Access::Token, &RankApi::UploadFightScore},
        {"POST", "rank/uploadDevelopmentScore", Access::Token, &RankApi::UploadDevelopmentScore},
        {"POST", "rank/uploadRankInfo", Access::Token, &RankApi::UploadRankInfo},
        {"GET", "rank/getTindelRankList", Access::Token, &RankApi::GetTindelRankList},
        {"GET", "rank/getFightRankList", Access::Token, &RankApi::GetFightRankList},
        {"GET", "rank/getDevelopmentRankList", Access::Token, &RankApi::GetDevelopmentRankList},
        {"GET", "rank/getTotalRankList", Access::Token, &RankApi::GetTotalRankList},
        {"GET", "rank/getTindelReward", Access::Token, &RankApi::GetTindelReward},
        {"GET", "rank/getFightReward", Access::Token, &RankApi::GetFightReward},
        {"POST", "rank/receiveTindelReward", Access::Token, &RankApi::ReceiveTindelReward},
        {"POST", "rank/receiveFightReward", Access::Token, &RankApi::ReceiveFightReward},
        {"POST", "rank/receiveDevelopmentReward", Access::Token, &RankApi::ReceiveDevelopmentReward},
        {"GET", "rank/rankReward", Access::Token, &RankApi::RankReward},
        {"GET", "rank/getRankInfo", Access::Token, &RankApi::GetRankInfo},
        {"POST", "rank/likes", Access::Token, &RankApi::Likes},
        {"POST", "game/new/getBattlePassInfo", Access::Token, &BattlePassApi::GetInfo},
        {"POST", "game/new/getBattlePassRewardConfig", Access::Token, &BattlePassApi::GetRewardConfig},
        {"POST", "game/new/getBattlePassUpgradeCondition", Access::Token,
         &BattlePassApi::GetUpgradeCondition},
        {"POST", "game/new/gainBattlePassPoint", Access::Token, &BattlePassApi::GainPoint},
        {"POST", "game/new/claimBattlePassReward", Access::Token, &BattlePassApi::ClaimReward},
        {"POST", "game/new/quickClaimBattlePassReward", Access::Token, &BattlePassApi::QuickClaim},
        {"GET", "game/new/getDiamondToPoint", Access::Token, &BattlePassApi::GetDiamondToPoint},
        {"POST", "game/new/consumeDiamondsUpgrade", Access::Token, &BattlePassApi::ConsumeDiamondsUpgrade},
        {"POST", "game/new/updateBattlePassPeriod_v1", Access::Token, &BattlePassApi::UpdatePeriod},
        {"POST", "game/new/battlePassCheat", Access::Token, &BattlePassApi::Cheat},
        {"POST", "game/battlePassCheat", Access::Token, &BattlePassApi::Cheat},
        {"POST", "game/getBattlePassInfo", Access::Token, &BattlePassApi::OldInfo},
        {"POST", "game/getBattlePassRewardConfig", Access::Token, &BattlePassApi::OldRows},
        {"POST", "game/getBattlePassUpgradeCondition", Access::Token, &BattlePassApi::OldRows},
        {"GET", "purchase/GiftBags_v2", Access::Token, &PurchaseApi::GiftBags},
        {"POST", "purchase/createOrder", Access::Token, &PurchaseApi::CreateOrder},
        {"POST", "purchase/verifyOrder", Access::Token, &PurchaseApi::VerifyOrder},
        {"GET", "purchase/cardInfo", Access::Token, &PurchaseApi::CardInfo},
        {"GET", "accumulat/getAccumulatInfo", Access::Token, &RechargeApi::GetInfo},
        {"POST", "accumulat/recevieAccAward", Access::Token, &RechargeApi::ReceiveAward},
        {"POST", "piggy/openPiggy", Access::Token, &PiggyApi::OpenPiggy},
        {"GET", "piggy/loadActivityInfo", Access::Token, &PiggyApi::LoadActivityInfo},
        {"POST", "piggy/submitActivity", Access::Token, &PiggyApi::SubmitActivity},
        {"GET", "firstpay/getInfo", Access::Token, &FirstPayApi::GetInfo},
        {"POST", "firstpay/getreward", Access::Token, &FirstPayApi::GetReward},
        // The payment store's backend: no game token, its own clients.
        {"GET", "store/products", Access::Gateway, &PurchaseApi::StoreProducts},
        {"POST", "store/pay", Access::Gateway, &PurchaseApi::StorePay},
    };
    // Returned by reference because Router::Find hands out pointers to entries, and Answer uses
    // such a pointer after the lookup has returned. The static vector is built on the first call,
    // once even when threads race for it, and is const afterwards, so those pointers stay valid
    // and lookups need no lock. The entries hold plain pointers: the method and path must be
    // string literals or live as long, and a handler must be a static member or a free function
    // such as ReplyStatus, with its per-request state in the ApiContext. Several paths may share
    // one handler, as the three "getDrawActivityInfo" paths do; ctx.request.path still tells which
    // was asked.
    return routes;
}

// Router::Find looks here only when the settings hold a test script and ApiRoutes gave no match
// for both path and method. An entry here thus cannot replace a normal one with the same pair,
// though it could add a method to a normal path. Without a test script these paths answer 404 like
// any unknown path, both in Refusal and in Answer.
const std::vector<Route>& TestRoutes() {
    // Router::Dispatch exempts "test/script", "test/hits" and "test/clock" by name from scripted
    // answers, so a script cannot block the paths that control it; renaming one here means
    // renaming it there. The other entries can be scripted like normal paths. "test/echo" and
    // "test/other" share a handler but are separate paths to the script, which is asked by path.
    // Most entries need no token. "test/battlePassGold" and "test/ledgerDay" are Token because
    // they work on the caller's account, and so they follow the same rules for refusals as normal
    // token paths.
    static const std::vector<Route> routes = {
        {"POST", "test/script", Access::Gateway, &TestApi::Script},
        {"GET", "test/hits", Access::Gateway, &TestApi::Hits},
        {"POST", "test/clock", Access::Gateway, &TestApi::Clock},
        {"GET", "test/echo", Access::Gateway, &TestApi::Echo},
        {"POST", "test/echo", Access::Gateway, &TestApi::Echo},
        {"GET", "test/other", Access::Gateway, &TestApi::Echo},
        {"POST", "test/other", Access::Gateway, &TestApi::Echo},
        {"POST", "test/mail/give", Access::Gateway, &MailApi::Give},
        {"POST", "test/activities", Access::Gateway, &ActivityApi::SetTestActivity},
        {"POST", "test/battlePassGold", Access::Token, &BattlePassApi::TestGold},
        {"GET", "test/ledgerDay", Access::Token, &LedgerApi::TestLedgerDay},
    };
    // Has the same lifetime as the table above: built on first use, then unchanged, so a Route
    // pointer found here stays valid for the whole request. A server run without a test script
    // never builds it through the Router.
    return routes;
}

}  // namespace devserver
