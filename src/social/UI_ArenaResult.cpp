#include "social/UI_ArenaResult.h"

#include <nlohmann/json.hpp>

#include "battle/BattleManager.h"
#include "cards/CardEffectManager.h"
#include "cards/CardUtils.h"
#include "core/EnumExtension.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Timer.h"
#include "engine/core/Transform.h"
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

std::shared_ptr<ArenaData> ArenaResultRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->GetArenaData() : nullptr;
}

void ArenaResultShow(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void UI_ArenaResult::Awake() {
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
    if (back_btn_win) back_btn_win->interactable(false);
}

void UI_ArenaResult::OnDisView() {
    reported = false;
    ArenaResultShow(WinPanel, false);
    ArenaResultShow(LosePanel, false);
    UIBase::OnDisView();
}

void UI_ArenaResult::CloseSelf(bool destroy) {
    if (engine::SceneManager::GetActiveScene().name.find("Scene") != std::string::npos)
        BattleManager::Instance()->ExitBattleScene(false, true);
    UIBase::CloseSelf(destroy);
}

void UI_ArenaResult::SubmitArenaWin() {
    if (reported) return;
    reported = true;
    std::shared_ptr<ArenaData> data = ArenaResultRecord();
    if (!data) return;
    engine::Ref<UI_ArenaResult> self(this);
    ArenaService::BattleEnd(this, data->arenaId, data->curEnemyId, data->arenaUserId, data->force,
                            [self](const ResponseBody<ArenaEndBody>& reply) {
                                if (self) self->OnBattleEnd(reply);
                            });
}

void UI_ArenaResult::OnBattleEnd(const ResponseBody<ArenaEndBody>& reply) {
    std::shared_ptr<ArenaData> data = ArenaResultRecord();
    if (!reply.IsSuccess() || !data) {
        CloseSelf();
        return;
    }
    if (back_btn_win) back_btn_win->interactable(true);
    // force was decided when the fight started; the record keeps it until the result shows.
    if (data->force) data->UseDeviceTicket();
    const int extra = CardEffectManager::Instance()->GetArenaWinPointAdd();
    point = extra + reply.data.arenaPoint;
    if (extra > 0) GlobalMgr::Instance()->GainArenaPoint(extra, kExtraPointReason);
    if (tvRewardPoint) tvRewardPoint->text("x" + std::to_string(reply.data.arenaPoint));
    showResult(true, reply.data.score);
    GlobalMgr::Instance()->SyncUserInfo();
    Counter::OnRankChange(0, reply.data.arenaRank, reply.data.arenaPoint);
}

void UI_ArenaResult::showResult(bool win, int score) {
    std::shared_ptr<ArenaData> data = ArenaResultRecord();
    GameManager* root = GameManager::Instance();
    if (!data || !root) return;
    ++data->cacheArenaBattleCount;
    ArenaResultShow(WinPanel, win);
    ArenaResultShow(LosePanel, !win);
    if (tvPoint) tvPoint->text(std::to_string(root->arenaPointTotal));
    if (tvScore) tvScore->gameObject()->SetActive(false);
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
        BattleManager* battle = BattleManager::Instance();
        const int gp = CardEffectManager::Instance()->GetBattleGiantPoint(battle->countableDeadEnemy.Count());
        if (gp < 1) {
            if (imgGod) imgGod->gameObject()->SetActive(false);
        } else {
            if (imgGod) {
                imgGod->gameObject()->SetActive(true);
                imgGod->sprite(CardUtils::WholeSprite(CardUtils::Instance()->GetSprite("8")));
            }
            if (tvGp) tvGp->text("+" + std::to_string(gp));
            GlobalMgr::Instance()->GainGiantPoint(
                gp, std::string(kGiantPointPrefix) + EnumExtension::GetName(battle->CurBattleMode));
        }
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
    if (back_btn_win) back_btn_win->interactable(false);
    UI_RewardPanel::IgnoreAllClick(true);
    engine::Ref<UI_ArenaResult> self(this);
    auto landed = [self] {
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
    if (tvRewardPoint && tvPoint)
        UI_RewardPanel::ShowRewardEffects(RewardObject::Point, tvRewardPoint->transform(),
                                          tvPoint->transform(), 10, landed, 1.f, false);
    else
        landed();
}
