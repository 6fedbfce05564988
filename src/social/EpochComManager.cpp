/*
 * Runs the competition as a chain of asynchronous requests whose answers are kept on the
 * singleton. A login fills loginEntity, which the frame update counts down and a claim edits; the
 * rank check compares its day with the loaded lists, so opening the screen logs in first and
 * checks second. Enrolment puts a group id into the arena record, and scores are reported only
 * once that id is there. Handlers that touch the manager capture a Ref and test it, because an
 * answer can arrive after the object is gone.
 */
#include "social/EpochComManager.h"

#include <string>
#include <utility>

#include "core/LogMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "net/ApiService.h"
#include "net/MonoExtension.h"
#include "net/UnbiasedTime.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/SdkMgr.h"
#include "social/ArenaData.h"
#include "social/UI_EpochCompetition.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

namespace {

void EpochComToast(const std::string& text) {
    Fennick::SdkMgr::Instance()->showGameTips(text);
}

}  // namespace

void EpochComManager::Awake() {
    MonoSingleton<EpochComManager>::Awake();
    ScoreConfig = engine::Resources::Load<ECScoreConfig>(ECScoreConfig::AssetPath);
    LoadRankReward();
}

void EpochComManager::Update() {
    // Empty until the first successful login, so there is nothing to count down before that.
    if (!loginEntity) return;
    // Seconds of the server's day: a faster battle must not shorten them.
    const double dt = engine::Time::unscaledDeltaTime();
    // The last step can overshoot: 0.01 s left minus a frame of 0.016 s leaves -0.006. A reader
    // has to test for <= 0, not for == 0.
    if (loginEntity->rewardTime > 0) loginEntity->rewardTime -= dt;
    if (loginEntity->restTime > 0) loginEntity->restTime -= dt;
}

std::shared_ptr<ArenaData> EpochComManager::Arena() const {
    GameManager* root = GameManager::Instance();
    // Null while there is no game root; each caller here checks for it.
    return root ? root->GetArenaData() : nullptr;
}

void EpochComManager::LoadRankReward() {
    // An empty table counts as not loaded, so a later call asks again after a failure or an empty
    // answer. The flag keeps a second call from sending a duplicate while the first is under way.
    if (!rankReward.empty() || rankRewardInFlight) return;
    rankRewardInFlight = true;
    engine::Ref<EpochComManager> self(this);
    MonoExtension::Get<std::vector<RankRewardEntity>>(
        this, ApiService::epochComRewardList, nullptr,
        [self](const ResponseBody<std::vector<RankRewardEntity>>& reply) {
            if (!self) return;
            // Cleared before the success test; otherwise one failed request would block the table
            // for the rest of the run.
            self->rankRewardInFlight = false;
            if (reply.IsSuccess()) self->rankReward = reply.data;
        },
        false, false, true);
}

void EpochComManager::Register() {
    std::shared_ptr<ArenaData> arena = Arena();
    GameManager* root = GameManager::Instance();
    // The stored group id is itself the mark of enrolment: empty means not enrolled.
    if (!arena || !root || !root->getPlayerData() || !arena->comGroupId.empty()) return;
    engine::Ref<EpochComManager> self(this);
    MonoExtension::Post<EpochComRegister>(
        this, ApiService::epochComRegister, root->getPlayerData()->GetUserInfo(),
        [self](const ResponseBody<EpochComRegister>& reply) {
            if (!self || !reply.IsSuccess()) return;
            // Looked up anew instead of captured, so the id goes into the record held when the
            // answer arrives.
            std::shared_ptr<ArenaData> arena = self->Arena();
            if (!arena) return;
            arena->comGroupId = reply.data.groupId;
            Fennick::LogMgr::Log("epochcom comGroupId 11111: " + reply.data.groupId);
            GameManager::Save(true);
        },
        true, false, false);
}

void EpochComManager::Login(LoginCallback callback, bool refresh) {
    // Without `refresh` a held answer is ignored and the server is asked again, which is how
    // opening the screen gets the current day.
    if (refresh && loginEntity) {
        if (callback) callback(*loginEntity);
        return;
    }
    // Stands after the held-answer test, so a refresh is still served from loginEntity while a
    // forced login is under way.
    if (loginInFlight) return;
    // The main screen asks every frame: after a failure it waits before asking the server again.
    if (refresh && loginFailedAt &&
        engine::Time::realtimeSinceStartup() - *loginFailedAt < kLoginRetrySeconds)
        return;
    GameManager* root = GameManager::Instance();
    if (!root || !root->getPlayerData()) return;
    // Raised only after the last early return; set any sooner, a call without a player would leave
    // it up and block every later login.
    loginInFlight = true;
    engine::Ref<EpochComManager> self(this);
    MonoExtension::Post<EpochComLoginEntity>(
        this, ApiService::epochComLogin, root->getPlayerData()->GetUserInfo(),
        [self, callback = std::move(callback)](const ResponseBody<EpochComLoginEntity>& reply) {
            if (!self) return;
            self->loginInFlight = false;
            if (!reply.IsSuccess()) {
                // A failure at 100 s of real time holds refreshes back until 110 s. A login
                // without `refresh` does not wait.
                self->loginFailedAt = engine::Time::realtimeSinceStartup();
                return;
            }
            self->loginFailedAt.reset();
            // Replaces the whole entity, so both countdowns start over from the server's values.
            self->loginEntity = reply.data;
            if (callback) callback(*self->loginEntity);
            if (self->loginEntity && self->loginEntity->AllClaimed()) self->ApplyClosingRule();
        },
        // The main screen's refresh asks on its own: no veil over its clicks, no toast, no retry.
        !refresh, !refresh, !refresh);
}

// Called from both places where the third claim can come to light: a login answer and a successful
// claim.
void EpochComManager::ApplyClosingRule() {
    std::shared_ptr<ArenaData> arena = Arena();
    if (!arena) return;
    arena->comState = 1;
    arena->comCloseTime = PlayerData::Stamp(UnbiasedTime::Now().AddSeconds(kCloseDelaySeconds));
    arena->SetDirty();
}

// `count` matters for Tech alone: a table score of 5 with a count of 3 sends 15, while the other
// kinds send their table score once.
void EpochComManager::ReportScore(ECType type, int count) {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<ArenaData> arena = Arena();
    if (!root || !root->getPlayerData() || !arena || arena->comGroupId.empty()) return;
    if (!ScoreConfig) return;
    const int epoch = root->getPlayerData()->epoch;
    int score = 0;
    switch (type) {
        case ECType::Rev:
            score = ScoreConfig->Get_score_rev(epoch);
            break;
        case ECType::Tech:
            score = ScoreConfig->Get_score_tech(epoch) * count;
            break;
        case ECType::Miracle:
            score = ScoreConfig->Get_score_miracle(epoch);
            break;
        case ECType::NextLevel:
            // The epoch is already the new one: the score is the one just completed.
            score = ScoreConfig->Get_score_nextLevel(epoch - 1);
            break;
    }
    // A zero score, from the table or from a Tech count of 0, costs no request and no analytics
    // event.
    if (score == 0) return;
    // The handler captures plain values and not the manager, so it needs no liveness test. The
    // event is tracked only for a score the server accepted.
    MonoExtension::Post<ECScoreBody>(
        this, ApiService::epochComReport, {{"score", score}},
        [score, type](const ResponseBody<ECScoreBody>& reply) {
            if (!reply.IsSuccess()) return;
            AnalyticsCtrl::Instance()->Track("epochCompetitionScore",
                                             {{"score", score}, {"type", ECTypeName(type)}});
        },
        true, false, true);
}

// The pointer handed to the callback refers into the reply, so a receiver that wants to keep the
// lists must copy them, as CheckRankState does through ByDay.
void EpochComManager::LoadRankList(RankListCallback callback) {
    MonoExtension::Get<std::vector<ECRankBody>>(
        this, ApiService::epochComRankList, nullptr,
        [callback = std::move(callback)](const ResponseBody<std::vector<ECRankBody>>& reply) {
            if (!callback) return;
            callback(reply.IsSuccess() ? &reply.data : nullptr);
        },
        true, true, false);
}

EpochComManager::RankLists EpochComManager::ByDay(const std::vector<ECRankBody>& lists) {
    RankLists byDay;
    // If two bodies name the same day, the later one replaces the earlier.
    for (const ECRankBody& body : lists) byDay[body.day] = body.list;
    return byDay;
}

// The exact pass covers the whole table first, so an exact band wins even behind a wider one. With
// bands 1, 2, 3, 10 and 50, rank 3 gets its own band, rank 7 gets band 10 and rank 51 gets null.
// The second pass takes the first match in the server's order, so it finds the nearest band only
// when the ranks ascend. The result points into rankReward and lasts no longer than that vector's
// contents.
const RankRewardEntity* EpochComManager::GetRankReward(int rank) const {
    if (rankReward.empty()) return nullptr;
    for (const RankRewardEntity& band : rankReward)
        if (band.rank == rank) return &band;
    for (const RankRewardEntity& band : rankReward)
        if (band.rank >= rank) return &band;
    return nullptr;
}

void EpochComManager::ClaimReward(int day) {
    engine::Ref<EpochComManager> self(this);
    MonoExtension::Post<ClaimRewardEntity>(
        this, ApiService::epochComClaimReward, {{"day", day}},
        [self, day](const ResponseBody<ClaimRewardEntity>& reply) {
            if (!self || !reply.IsSuccess()) return;
            if (self->loginEntity) {
                // Marks the day in the held login as well, so the client knows of the claim
                // without logging in again.
                self->loginEntity->SetRewardState(day, EpochComLoginEntity::StateClaimed);
                if (self->loginEntity->AllClaimed()) self->ApplyClosingRule();
            }
            std::vector<RewardConfig> list;
            // A reward whose type names no kind is left out of the popup; the day still counts as
            // claimed.
            for (const RewardEntity& entity : reply.data.reward)
                if (std::optional<RewardConfig> reward = entity.GetReward()) list.push_back(*reward);
            UIMgr::TryAsyncOpen<UI_RewardShow>("", [list, day](UI_RewardShow* show) {
                if (!show) return;
                show->Set(list, UISystemType::BattlePass, [day] {
                    // The screen is looked up when this callback runs, not captured at the claim,
                    // because the player may have closed it in the meantime.
                    UI_EpochCompetition* screen = UIMgr::Instance()->FindUI<UI_EpochCompetition>();
                    if (screen && screen->gameObject()->activeInHierarchy()) screen->SetUpList(day);
                });
            });
        },
        true, true, true);
}

// Nothing opens and no toast of its own appears if the login fails or another one is already in
// flight, since Login then never calls back.
void EpochComManager::OpenEpochCompetitionUI() {
    engine::Ref<EpochComManager> self(this);
    Login(
        [self](const EpochComLoginEntity&) {
            if (!self) return;
            self->CheckRankState([self] {
                if (!self) return;
                if (self->rankState == RankState_CanShow) {
                    UIMgr::TryAsyncOpen<UI_EpochCompetition>();
                    return;
                }
                // A check started here ends in CanShow or NotShow. Still finding Loading means
                // another check was already running and this one returned at once.
                EpochComToast(self->rankState == RankState_Loading ? "操作频繁" : "当前未开放!");
            });
        },
        false);
}

// Moves rankState from any settled value to Loading and then to CanShow or NotShow. Loading
// doubles as the in-flight flag: a second caller is called back immediately and must read
// rankState to learn that nothing is decided yet.
void EpochComManager::CheckRankState(std::function<void()> onOver) {
    if (rankState == RankState_Loading) {
        if (onOver) onOver();
        return;
    }
    rankState = RankState_Loading;
    engine::Ref<EpochComManager> self(this);
    LoadRankList([self, onOver](const std::vector<ECRankBody>* lists) {
        if (!self) return;
        if (!lists || lists->empty()) {
            self->rankState = RankState_NotShow;
        } else {
            self->rankList = ByDay(*lists);
            // Without a held login the day falls back to 0, and the state becomes CanShow only if
            // a list came under that day.
            const int day = self->loginEntity ? self->loginEntity->curDay : 0;
            if (!self->rankList.contains(day)) {
                std::string days;
                for (const auto& [present, list] : self->rankList)
                    days += (days.empty() ? "" : ",") + std::to_string(present);
                // With current day 3 and lists for days 1 and 2, the toast ends in "day:3
                // list:1,2".
                EpochComToast(engine::NetFormat::Format("列表错误 day:{0} list:{1}", day, days));
                self->rankState = RankState_NotShow;
            } else {
                self->rankState = RankState_CanShow;
            }
        }
        if (onOver) onOver();
    });
}

// Made for polling: the first call starts the check and answers false, later calls just read the
// state. Once the state is NotShow this method does not ask again by itself.
bool EpochComManager::GetCanOpenEpochCom() {
    if (rankState == RankState_None) {
        CheckRankState();
        return false;
    }
    return rankState == RankState_CanShow;
}
