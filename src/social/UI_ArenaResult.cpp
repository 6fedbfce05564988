/*
 * Reports an arena win to the server and shows its outcome. SubmitArenaWin sends the fight with
 * everything its journal handler will need, so the ticket, the extra points and the counters are
 * settled there even if the screen is gone. The answer then reaches OnBattleEnd, which fills the
 * panel through showResult and unlocks the win button. CollectReward adds the points to the total
 * on screen and closes. The screen and the handlers share the arena record held by GameManager,
 * and a showing reports once until OnDisView clears the flag.
 */
#include "social/UI_ArenaResult.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/BattleManager.h"
#include "cards/CardEffectManager.h"
#include "cards/CardUtils.h"
#include "core/EnumExtension.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Timer.h"
#include "engine/core/Transform.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "shop/PiggyAddPanel.h"
#include "shop/PiggyManager.h"
#include "social/ArenaData.h"
#include "social/ArenaService.h"
#include "ui/RewardObject.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

namespace {

// Ties SubmitWinPoints to the handler registered below: Submit and RegisterAction must be given
// the same name.
constexpr const char* kWinPointsAction = "arenaWinPoints";

// The win's extra arena points and giant points, which the ledger took as one change: only the
// counters are the device's part (the read-back brings the totals).
[[maybe_unused]] const bool kWinPointsRegistered = ChangeJournal::RegisterAction(
    kWinPointsAction, [](const PendingChange& change, const HttpEnvelope&, bool paid) {
        // An unpaid change is finished with nothing counted. Keys missing from the stored part
        // read as 0 or an empty label, so they count nothing either.
        if (!paid) return true;
        const int arena = change.part.value("arenaPoints", 0), giant = change.part.value("giantPoints", 0);
        if (arena > 0) Counter::OnPointChange(arena, true, UI_ArenaResult::kExtraPointReason);
        if (giant > 0) Counter::OnHeroPointChange(giant, true, change.part.value("giantReason", ""));
        return true;
    });

// Null while there is no GameManager, and callers also treat a null record as "no arena", so test
// the result before use.
std::shared_ptr<ArenaData> ArenaResultRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->GetArenaData() : nullptr;
}

constexpr const char* kBattleEndAction = "arenaBattleEnd";

// A win the server counted, whether or not the result still shows (and at a later start): a
// forced fight's device ticket is used, and the win's card extra and giant points, worked out
// when the fight ended, go as a change of their own in the same commit.
[[maybe_unused]] const bool kBattleEndRegistered = ChangeJournal::RegisterAction(
    kBattleEndAction, [](const PendingChange& change, const HttpEnvelope& reply, bool counted) {
        // A win the server did not count costs no ticket and pays no points.
        if (!counted) return true;
        std::shared_ptr<ArenaData> data = ArenaResultRecord();
        // The record is checked before the ticket is used, so a false return leaves nothing half
        // done.
        if (!data) return false;
        if (change.part.value("force", false)) data->UseDeviceTicket();
        // Submitting from here, not from the screen, means the extra and giant points are sent
        // only for a counted win.
        UI_ArenaResult::SubmitWinPoints(change.part.value("extra", 0), change.part.value("giantPoints", 0),
                                        change.part.value("giantReason", ""));
        ArenaEndBody body;
        // A failed read is ignored: the rank counter then gets whatever values the body holds.
        if (reply.data && reply.data->is_object()) (void)engine::json::Read(*reply.data, body, "arena win");
        Counter::OnRankChange(0, body.arenaRank, body.arenaPoint);
        return true;
    });

void ArenaResultShow(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void UI_ArenaResult::Awake() {
    // The listeners keep a reference that they test at the tap, so a tap after the screen is gone
    // does nothing.
    engine::Ref<UI_ArenaResult> self(this);
    if (back_btn_win)
        back_btn_win->onClick().AddListener([self] {
            if (self) self->CollectReward();
        });
    if (back_btn_lose)
        back_btn_lose->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
}

void UI_ArenaResult::OnView() {
    UIBase::OnView();
    // Locked until OnBattleEnd has set the points. An earlier tap would collect the value left in
    // point, which is not reset between showings.
    if (back_btn_win) back_btn_win->interactable(false);
}

void UI_ArenaResult::OnDisView() {
    // Lets the next showing report its own win. Hiding both panels keeps the old result from
    // appearing before the next answer arrives.
    reported = false;
    ArenaResultShow(WinPanel, false);
    ArenaResultShow(LosePanel, false);
    UIBase::OnDisView();
}

void UI_ArenaResult::CloseSelf(bool destroy) {
    // The battle scene is recognised by "Scene" in its name, case included. In any other scene
    // only the screen closes.
    if (engine::SceneManager::GetActiveScene().name.find("Scene") != std::string::npos)
        BattleManager::Instance()->ExitBattleScene(false, true);
    UIBase::CloseSelf(destroy);
}

void UI_ArenaResult::SubmitArenaWin() {
    if (reported) return;
    // Set before the request goes out, so a second call while the answer is pending sends nothing.
    reported = true;
    std::shared_ptr<ArenaData> data = ArenaResultRecord();
    if (!data) return;
    const int extra = CardEffectManager::Instance()->GetArenaWinPointAdd();
    engine::Ref<UI_ArenaResult> self(this);
    // The giant points and their label are stored with the change because the handler may run
    // after the battle they are read from is over.
    ArenaService::BattleEnd(data->arenaId, data->curEnemyId, data->arenaUserId, data->force, kBattleEndAction,
                            {{"force", data->force},
                             {"extra", extra},
                             {"giantPoints", WinGiantPoints()},
                             {"giantReason", WinGiantReason()}},
                            [self, extra](bool made, const HttpEnvelope& reply) {
                                if (self) self->OnBattleEnd(made, reply, extra);
                            });
}

void UI_ArenaResult::OnBattleEnd(bool counted, const HttpEnvelope& reply, int extra) {
    // Without a counted win or an arena record there is nothing to collect, so the screen closes
    // at once, leaving the battle scene too.
    if (!counted || !ArenaResultRecord()) {
        CloseSelf();
        return;
    }
    ArenaEndBody body;
    if (reply.data && reply.data->is_object()) (void)engine::json::Read(*reply.data, body, "arena win");
    if (back_btn_win) back_btn_win->interactable(true);
    // The label shows the server's points alone, while point also holds the card's extra. With 20
    // from the server and an extra of 5 the label reads x20 and the total later rises by 25.
    point = extra + body.arenaPoint;
    if (tvRewardPoint) tvRewardPoint->text("x" + std::to_string(body.arenaPoint));
    showResult(true, body.score);
}

int UI_ArenaResult::WinGiantPoints() {
    BattleManager* battle = BattleManager::Instance();
    // Reads the current battle, as WinGiantReason does, so both need the battle manager to exist.
    return CardEffectManager::Instance()->GetBattleGiantPoint(battle->countableDeadEnemy.Count());
}

std::string UI_ArenaResult::WinGiantReason() {
    return std::string(kGiantPointPrefix) + EnumExtension::GetName(BattleManager::Instance()->CurBattleMode);
}

void UI_ArenaResult::SubmitWinPoints(int arenaPoints, int giantPoints, const std::string& giantReason) {
    // Negative amounts count as 0, and with both at 0 no change is submitted.
    arenaPoints = std::max(arenaPoints, 0);
    giantPoints = std::max(giantPoints, 0);
    if (arenaPoints == 0 && giantPoints == 0) return;
    // Both kinds in one change under one id: a lost reply or a closed screen pays them once.
    GlobalMgr::ModifyMap lines;
    // One line for each kind above 0. An extra of 5 with 3 giant points gives two lines under the
    // giant label; the extra alone gives one line under kExtraPointReason.
    if (arenaPoints > 0) lines.push_back({UserInfoType::ArenaPoint, arenaPoints, UpdateMode::Gain});
    if (giantPoints > 0) lines.push_back({UserInfoType::GiantPoint, giantPoints, UpdateMode::Gain});
    nlohmann::ordered_json body;
    body["modifyMap"] = engine::json::Write(lines);
    // With giant points the change goes under the battle's label, whose caps take the extra too.
    body["getType"] = giantPoints > 0 ? giantReason : std::string(kExtraPointReason);
    ChangeJournal::Instance()->Submit(
        ApiService::UpdateUserInfo, std::move(body), kWinPointsAction,
        {{"arenaPoints", arenaPoints}, {"giantPoints", giantPoints}, {"giantReason", giantReason}});
}

void UI_ArenaResult::showResult(bool win, int score) {
    std::shared_ptr<ArenaData> data = ArenaResultRecord();
    GameManager* root = GameManager::Instance();
    if (!data || !root) return;
    // The season handler in UI_ArenaReward.cpp sends this count as acc_times.
    ++data->cacheArenaBattleCount;
    ArenaResultShow(WinPanel, win);
    ArenaResultShow(LosePanel, !win);
    // The total before this win's points: CollectReward adds them and rewrites the label.
    if (tvPoint) tvPoint->text(std::to_string(root->arenaPointTotal));
    if (tvScore) tvScore->gameObject()->SetActive(false);
    // The score is a change on top of the old one: 1200 with 15 gives 1215. A win shows 1200 at
    // once and 1215 half a second later.
    const int newScore = data->oldScore + score;
    if (win) {
        if (tvOldScore) tvOldScore->text(std::to_string(data->oldScore));
        if (tvScore) {
            tvScore->text(std::to_string(newScore));
            engine::Ref<engine::Text> later = tvScore;
            engine::Timer::Register(
                0.5f,
                [later] {
                    if (later) later->gameObject()->SetActive(true);
                },
                false, false, this);
        }
        ArenaResultShow(win_ps, true);
        const int gp = WinGiantPoints();
        if (gp < 1) {
            if (imgGod) imgGod->gameObject()->SetActive(false);
        } else {
            if (imgGod) {
                imgGod->gameObject()->SetActive(true);
                imgGod->sprite(CardUtils::WholeSprite(CardUtils::Instance()->GetSprite("8")));
            }
            if (tvGp) tvGp->text("+" + std::to_string(gp));
        }
        // Hidden until the piggy bank answers. An answer of 0 or less leaves it hidden. The type
        // is written with :: below because the field of the same name hides it inside the class.
        ArenaResultShow(PiggyAddPanel, false);
        engine::Ref<UI_ArenaResult> self(this);
        PiggyManager::Instance()->SubmitActivityData(PiggyActivityType::Arena, [self](int piggy) {
            if (!self || piggy <= 0 || !self->PiggyAddPanel) return;
            if (auto* panel = self->PiggyAddPanel->GetComponent<::PiggyAddPanel>()) panel->Refresh(piggy);
        });
    }
    data->RemoveEnemy();
    Counter::onEventV3("quillo_game_activity", {{"activitytype", "竞技场"},
                                                {"actid", data->arenaUserId},
                                                {"actname", "竞技场"},
                                                {"actresult", 1},
                                                {"actreward", std::to_string(win ? newScore : score)},
                                                {"actStage", "进行中"}});
    CounterHelper::Track("arena_challage",
                         {{"act_type", CounterHelper::Instance()->arenaBattleFromChallenge ? "进攻" : "复仇"},
                          {"result", win}});
}

void UI_ArenaResult::CollectReward() {
    // Locked at the first tap, because each run of landed adds the points again.
    if (back_btn_win) back_btn_win->interactable(false);
    UI_RewardPanel::IgnoreAllClick(true);
    engine::Ref<UI_ArenaResult> self(this);
    auto landed = [self] {
        // Clicks are released before the screen is tested. Otherwise a screen gone during the
        // effect would leave all input blocked.
        UI_RewardPanel::IgnoreAllClick(false);
        if (!self) return;
        GameManager* root = GameManager::Instance();
        if (root) {
            root->arenaPointTotal += self->point;
            if (self->tvPoint) self->tvPoint->text(std::to_string(root->arenaPointTotal));
        }
        engine::Timer::Register(
            1.f,
            [self] {
                if (self) self->CloseSelf();
            },
            false, false, self.get());
    };
    // The effect flies from one label to the other and needs both. Without them landed runs
    // directly, so the points are still added and the screen still closes.
    if (tvRewardPoint && tvPoint)
        UI_RewardPanel::ShowRewardEffects(RewardObject::Point, tvRewardPoint->transform(),
                                          tvPoint->transform(), 10, landed, 1.f, false);
    else
        landed();
}
