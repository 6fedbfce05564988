/*
 * Shows the arena season's reward and claims it. Show picks one of two states: a reward waiting on
 * the arena screen goes to SetUpReward, which leaves claiming as the only button, and otherwise
 * ShowReward gives a countdown that Update runs down. Claim sends the reward through the journal,
 * whose handler settles the records and counters whether or not the screen remains. OnClaimed then
 * refreshes the user's data, plays the effect and closes both this screen and the arena screen.
 * The claim button and the global click block must be released on every way out of a claim.
 */
#include "social/UI_ArenaReward.h"

#include <algorithm>
#include <cmath>

#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "hub/AvatarFrameConfig.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "social/ArenaData.h"
#include "social/ArenaRankConfig.h"
#include "social/ArenaService.h"
#include "social/RankListManager.h"
#include "social/UI_Arena.h"
#include "ui/RewardObject.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"
#include "warmap/UI_World.h"

namespace {

std::shared_ptr<ArenaData> RewardRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->GetArenaData() : nullptr;
}

// Null when there is no UI manager or the arena screen is not found. Show then falls back to an
// empty preview and Claim does nothing.
UI_Arena* RewardArenaScreen() {
    UIMgr* ui = UIMgr::HeldInstance();
    return ui ? ui->FindUI<UI_Arena>() : nullptr;
}

// A rank without a table entry is worth 0 points, as is every rank while the tables are missing.
int RankPoints(int rank) {
    ConfigManager* tables = ConfigManager::Instance();
    if (!tables) return 0;
    auto it = tables->RankConfigs.find(rank);
    return it != tables->RankConfigs.end() && it->second ? it->second->rewardNumber : 0;
}

// A null child name means the parent's first child. A missing parent, child or text component is
// skipped silently.
void RewardChildText(engine::Transform* parent, const char* child, const std::string& text) {
    if (!parent) return;
    engine::Transform* t =
        child ? parent->Find(child) : (parent->childCount() > 0 ? parent->GetChild(0) : nullptr);
    if (!t) return;
    if (auto* label = t->gameObject()->GetComponent<engine::Text>()) label->text(text);
}

// Claim passes this name to ConfirmReward, which leads the answer to the handler below; the two
// must match.
constexpr const char* kSeasonAction = "arenaSeason";

// The season's reward, taken by the server (its points are the server's): the best rank and the
// first places counted, a first place's frame, the settlement's reports, whether or not the
// screens still exist.
[[maybe_unused]] const bool kSeasonRegistered = ChangeJournal::RegisterAction(
    kSeasonAction, [](const PendingChange& change, const HttpEnvelope&, bool claimed) {
        if (!claimed) return true;
        std::shared_ptr<ArenaData> data = RewardRecord();
        // Tested before anything is recorded, so a false return has counted and granted nothing.
        if (!data) return false;
        const int rank = change.part.value("rank", 0);
        const int num = change.part.value("num", 0);
        // Settled on the server: the arena screen may no longer offer it as waiting.
        if (UI_Arena* arena = RewardArenaScreen(); arena && arena->RewardData)
            arena->RewardData->arenaReward.reset();
        data->SynvBestRank(rank);
        // acc_times is the number of results shown so far, raised by showResult in
        // UI_ArenaResult.cpp.
        CounterHelper::Track("arena_final", {{"rank", rank}, {"acc_times", data->cacheArenaBattleCount}});
        Counter::onEventV3("quillo_game_activity",
                           {{"activitytype", "竞技场"},
                            {"actid", data->arenaUserId},
                            {"actname", "竞技场"},
                            {"actresult", 1},
                            {"actreward", std::to_string(change.part.value("shown", 0))},
                            {"actStage", "结算"}});
        Counter::OnPointChange(num, true, UI_ArenaReward::kSettlePointReason);
        // Claim stores a JSON null when no frame was earned, which is why the part must be an
        // object before it is read. A frame that cannot be read is not granted.
        RewardConfig frame;
        if (change.part.contains("frame") && change.part["frame"].is_object() &&
            engine::json::Read(change.part["frame"], frame, "season frame"))
            RewardH::Gain(frame, UI_ArenaReward::kFrameSource);
        RankListManager::Instance()->ReportBattleScoreToServer(BattleRankType::CommonArenaSettlement, 0);
        RankListManager::Instance()->ReportBattleScoreToServer(BattleRankType::CommonArenaSettlementRank,
                                                               rank);
        if (UI_World* world = UIMgr::HeldInstance() ? UIMgr::HeldInstance()->FindUI<UI_World>() : nullptr)
            world->SyncArenaExpireTime(-1);
        return true;
    });

}  // namespace

std::optional<RewardConfig> UI_ArenaReward::FrameRewardForRankOne(const AvatarFrameConfig& frames,
                                                                  const PlayerData& player,
                                                                  int rankOneCount) {
    // The group's order matters, as only the first frame not yet owned is considered. With
    // conditions 1, 3 and 5 and the first frame owned, a count of 1 gives 2, below 3, so none; a
    // count of 2 gives 3 and earns the second frame.
    for (const AvatarFrame& frame : frames.GetAllAFByGroup(kFrameGroup)) {
        const auto& owned = player.UnLockedAvatarFrame;
        if (std::find(owned.begin(), owned.end(), frame.id) != owned.end()) continue;
        if (rankOneCount + 1 >= frame.condition)
            return RewardConfig(GameRewardType::AvatarFrame, 1, std::to_string(frame.id));
        // Stops here even if a later frame has a lower condition, so frames are earned strictly in
        // the group's order.
        return std::nullopt;
    }
    return std::nullopt;
}

void UI_ArenaReward::Awake() {
    engine::Ref<UI_ArenaReward> self(this);
    // Both buttons go through the delayed CloseSelf below, not straight to Close.
    auto close = [self] {
        if (self) self->CloseSelf();
    };
    if (btnClose) btnClose->onClick().AddListener(close);
    if (btnMask) btnMask->onClick().AddListener(close);
    if (btnPullDown)
        btnPullDown->onClick().AddListener([self] {
            if (self) self->Claim();
        });
}

void UI_ArenaReward::OnView() {
    UIBase::OnView();
    Show();
}

void UI_ArenaReward::Show() {
    // A close still pending from the last showing must not hide this one.
    engine::Timer::CancelAllOf(this);
    // The cancelled timer was what would have cleared this flag. Left set, it would make every
    // later CloseSelf return at once and the screen could not be closed.
    closing_ = false;
    // An empty reward keeps Claim from sending anything while the preview shows.
    reward.reset();
    UI_Arena* arena = RewardArenaScreen();
    if (arena && arena->RewardData && arena->RewardData->arenaReward) {
        SetUpReward(*arena->RewardData->arenaReward);
    } else {
        // Without ranking data the rank is 0, and without the arena screen the countdown is 0 too.
        const int rank = arena && arena->RankBody ? arena->RankBody->player.arenaRank : 0;
        ShowReward(arena ? arena->expireTime : 0.f, rank);
    }
    FillRankTable();
}

void UI_ArenaReward::FillRankTable() {
    if (!RankContent) return;
    ConfigManager* tables = ConfigManager::Instance();
    // Rows are matched to ranks by position: row 0 is rank 1, so the order of the children must
    // follow the ranks.
    for (int i = 0; i < RankContent->childCount(); ++i) {
        engine::Transform* row = RankContent->GetChild(i);
        RewardChildText(row, "Rank", std::to_string(i + 1));
        RewardChildText(row, "RewardNum", "x" + std::to_string(RankPoints(i + 1)));
        // Only the first place's row has a frame. It shows the group's first frame, whether or not
        // the player owns it.
        if (i != 0 || !tables || !tables->AvatarFrameConfig) continue;
        std::vector<AvatarFrame> frames = tables->AvatarFrameConfig->GetAllAFByGroup(kFrameGroup);
        if (frames.empty()) continue;
        if (engine::Transform* cell = row->Find("ItemReward"))
            if (auto* item = cell->gameObject()->GetComponent<Item_Reward>())
                item->Set(RewardConfig(GameRewardType::AvatarFrame, 1, std::to_string(frames.front().id)),
                          UISystemType::Common);
    }
}

void UI_ArenaReward::ShowPoints() {
    std::shared_ptr<ArenaData> data = RewardRecord();
    if (pointObject)
        RewardChildText(pointObject->transform(), nullptr,
                        std::to_string(data ? data->CompetitivePoints : 0));
}

// Besides drawing the item, this sets frameReward, which Claim sends. It must therefore run with
// the rank being claimed, as SetUpReward does. In the preview it runs with the current rank and
// shows what that rank would earn.
void UI_ArenaReward::ShowFrameReward(int rank) {
    frameReward.reset();
    ConfigManager* tables = ConfigManager::Instance();
    GameManager* root = GameManager::Instance();
    std::shared_ptr<ArenaData> data = RewardRecord();
    if (rank == 1 && tables && tables->AvatarFrameConfig && root && root->PlayerData && data)
        frameReward =
            FrameRewardForRankOne(*tables->AvatarFrameConfig, *root->PlayerData, data->rankOneCount);
    if (!ItemReward) return;
    ItemReward->gameObject()->SetActive(frameReward.has_value());
    if (frameReward) ItemReward->Set(*frameReward, UISystemType::Common);
}

void UI_ArenaReward::ShowReward(float seconds, int rank) {
    // Undoes what SetUpReward switched off, since the same screen can show either state in turn.
    if (btnMask) btnMask->interactable(true);
    if (btnClose) btnClose->gameObject()->SetActive(true);
    if (btnPullDown) btnPullDown->interactable(false);
    ShowPoints();
    expireTime = seconds;
    if (tvCountDown) tvCountDown->gameObject()->SetActive(true);
    if (tvCountDownDesc) tvCountDownDesc->text(LocalizationHelper::GetWord("赛季结算倒计时"));
    if (tvRank) tvRank->text(std::to_string(rank));
    if (tvReward) tvReward->text("+" + std::to_string(RankPoints(rank)));
    ShowFrameReward(rank);
}

void UI_ArenaReward::SetUpReward(const ArenaReward& waiting) {
    ShowFrameReward(waiting.rank);
    if (tvCountDown) tvCountDown->gameObject()->SetActive(false);
    if (btnClose) btnClose->gameObject()->SetActive(false);
    if (btnMask) btnMask->interactable(false);
    // Stops Update from counting down and writing to the hidden label.
    expireTime = 0;
    reward = waiting;
    ShowPoints();
    if (btnPullDown) {
        btnPullDown->gameObject()->SetActive(true);
        btnPullDown->interactable(true);
    }
    if (tvRank) tvRank->text(std::to_string(waiting.rank));
    // The amount comes from the waiting reward itself, not from the rank table that the preview
    // uses.
    if (tvReward) tvReward->text("+" + std::to_string(waiting.reward.num));
}

void UI_ArenaReward::Claim() {
    std::shared_ptr<ArenaData> data = RewardRecord();
    // Without a waiting reward, a record and the arena screen nothing is locked or sent.
    if (!reward || !data || !RewardArenaScreen()) return;
    // Locked before either way of sending, so the retry and the new claim both wait for a single
    // answer.
    if (btnPullDown) btnPullDown->interactable(false);
    UI_RewardPanel::IgnoreAllClick(true);
    engine::Ref<UI_ArenaReward> self(this);
    // The click block covers the whole UI, so it must be lifted even when this screen has gone
    // before the answer.
    auto answered = [self](bool made, const HttpEnvelope&) {
        if (self)
            self->OnClaimed(made);
        else
            UI_RewardPanel::IgnoreAllClick(false);
    };
    // A claim that a kept failure left open goes again under its id.
    if (!changeId_.empty() && ChangeJournal::Instance()->Retry(changeId_, answered)) return;
    // Reached when no earlier claim is open or Retry did not take it. The id is kept so that a
    // failed claim can be repeated as the same change.
    changeId_ = ArenaService::ConfirmReward(
        data->arenaUserId, kSeasonAction,
        {{"rank", reward->rank},
         {"num", reward->reward.num},
         {"shown", data->CompetitivePoints},
         {"frame", frameReward ? engine::json::Write(*frameReward) : nlohmann::ordered_json()}},
        answered);
}

void UI_ArenaReward::OnClaimed(bool success) {
    if (!success || !reward) {
        // Gives the button back for another try. changeId_ stays set, so that the next Claim first
        // retries the same change.
        UI_RewardPanel::IgnoreAllClick(false);
        if (btnPullDown) btnPullDown->interactable(true);
        return;
    }
    changeId_.clear();
    // Settled on the server: the screen may no longer be closed back into the waiting state.
    reward.reset();
    engine::Ref<UI_ArenaReward> self(this);
    // The user's data is fetched before the effect, and the flow goes on whether or not that
    // succeeds. Clicks stay blocked until landed runs.
    GlobalMgr::Instance()->SyncUserInfo([self](bool) {
        auto landed = [self] {
            UI_RewardPanel::IgnoreAllClick(false);
            if (!self) return;
            self->ShowPoints();
            // The arena screen still belongs to the settled season, so it is disposed of and not
            // left open behind this one.
            if (UIMgr* ui = UIMgr::HeldInstance(); ui && ui->FindUI<UI_Arena>())
                ui->DisposeUI(UI_Arena::kTypeName);
            self->CloseSelf();
        };
        // A missing screen or label skips the effect, but landed must still run to lift the click
        // block.
        if (self && self->tvReward && self->pointObject)
            UI_RewardPanel::ShowRewardEffects(RewardObject::Point, self->tvReward->transform(),
                                              self->pointObject->transform(), 10, landed, 1.f, false);
        else
            landed();
    });
}

void UI_ArenaReward::Update() {
    // Once the time reaches 0 the label is no longer touched. With 0.01 s left and a frame of
    // 0.016 s the value is held at 0, written one last time, and the next frame returns here.
    if (expireTime <= 0) return;
    expireTime = std::max(0.f, expireTime - engine::Time::deltaTime());
    // Rounded down to whole seconds: 59.9 shows as 59.
    if (tvCountDown) tvCountDown->text(" " + TimeUtils::GetTimeStr(std::floor(expireTime)));
}

void UI_ArenaReward::CloseSelf(bool) {
    // Repeated taps during the delay start no second timer.
    if (closing_) return;
    closing_ = true;
    engine::Ref<UI_ArenaReward> self(this);
    // Registered with this screen as owner, which is what lets Show cancel it when the screen is
    // opened again within the second.
    engine::Timer::Register(
        1.f,
        [self] {
            if (!self) return;
            self->closing_ = false;
            self->Close(false);
        },
        false, false, this);
}
