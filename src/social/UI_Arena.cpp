/*
 * Runs the arena screen as a chain of server replies. OnView clears the old rows and calls Login,
 * at once for a known arena user or after the name dialog for a new one. OnLogin writes the reply
 * to the saved arena record and to userBody, then refreshes the tickets, loads the ranking and
 * checks for a reward. OnRanking fills the rows and sets canClick, which most buttons wait for and
 * OnDisView clears. Callbacks that touch the screen hold a Ref and test it first, since the screen
 * may be destroyed before they run.
 */
#include "social/UI_Arena.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/BattleManager.h"
#include "battle/GroupSerializeData.h"
#include "battle/LastFormationSave.h"
#include "core/CustomExtension.h"
#include "core/EventManager.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/SpawnPool.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/UI_ActivityTips.h"
#include "hub/UI_Name.h"
#include "platform/CounterHelper.h"
#include "platform/SdkMgr.h"
#include "shop/Purchaser.h"
#include "shop/ShopProduct.h"
#include "social/ArenaData.h"
#include "social/ArenaService.h"
#include "social/UI_ArenaChallenge.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"
#include "warmap/UI_World.h"

namespace {

// Can be null, so callers test the result before they use it.
std::shared_ptr<ArenaData> ArenaScreenRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->GetArenaData() : nullptr;
}

// Each button acts only once a ranking arrived, after its press effect.
void ArenaScreenBind(const engine::Ref<engine::Button>& button, engine::Ref<UI_Arena> self,
                     std::function<void(UI_Arena*)> act) {
    if (!button) return;
    engine::Ref<engine::Button> held = button;
    button->onClick().AddListener([self, held, act] {
        // canClick is read at the press, not at binding. The screen is tested again after the
        // effect, because it can go away while the effect plays.
        if (!self || !self->canClick || !held) return;
        CustomExtension::ShowScaleEffect(held.get(), [self, act] {
            if (self) act(self.get());
        });
    });
}

// The arena guide's screen is up: the new-player funnel waits while the guide walks the arena.
bool ArenaGuideScreenShown() {
    UIMgr* ui = UIMgr::HeldInstance();
    if (!ui) return false;
    // The cache key includes the folder, here "Guide/UI_Guide10".
    auto it = ui->UICaches.find(std::string("Guide/") + UI_Arena::kArenaGuideScreen);
    // A cached screen may be hidden, so finding it is not enough; it must also be active.
    return it != ui->UICaches.end() && it->second && it->second->gameObject()->activeInHierarchy();
}

// Keeps empty pieces: "a::b" split at ':' gives "a", "" and "b", and an empty text gives one empty
// piece. The result is therefore never empty, which ArenaCode relies on when it calls back().
std::vector<std::string> ArenaCodePieces(const std::string& text, char sep) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == sep)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

}  // namespace

std::string UI_Arena::ArenaCode(const std::string& arenaId) {
    const std::vector<std::string> pieces = ArenaCodePieces(arenaId, ':');
    // Both shapes must fit for the joined code. "x:12:y:7" has four pieces, but "12" has no
    // underscore, so the result is just "7"; "abc" comes back unchanged.
    if (pieces.size() == 4) {
        const std::vector<std::string> sub = ArenaCodePieces(pieces[1], '_');
        if (sub.size() == 2) return sub.back() + pieces.back();
    }
    return pieces.back();
}

void UI_Arena::Awake() {
    engine::Ref<UI_Arena> self(this);
    // Bound without ArenaScreenBind, so the player can leave before a ranking has arrived or when
    // none does.
    if (quit_btn)
        quit_btn->onClick().AddListener([self] {
            if (self) self->OnBack();
        });
    // GoChallenge tests canClick itself, so no gate is needed here.
    if (BtnChallenge)
        BtnChallenge->onClick().AddListener([self] {
            if (self) self->GoChallenge();
        });
    // The rules need no ranking, so the help button works before one arrives.
    if (BtnHelp) {
        engine::Ref<engine::Button> help = BtnHelp;
        BtnHelp->onClick().AddListener([help] {
            if (!help) return;
            CustomExtension::ShowScaleEffect(
                help.get(), [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("竞技场玩法介绍")); });
        });
    }
    ArenaScreenBind(BtnNotes, self, [](UI_Arena*) {
        CounterHelper::button_click("竞技场记录");
        UIMgr::TryAsyncOpen<UI_ArenaChallenge>("", [](UI_ArenaChallenge* screen) {
            // The history page fetches its own rows, so it gets no ranking.
            if (screen) screen->InitRank(ChallengePage::ChallengeHistory, std::nullopt);
        });
    });
    ArenaScreenBind(BtnStore, self, [](UI_Arena* arena) {
        CounterHelper::button_click("竞技场商店");
        arena->OnShopButtonDown();
    });
    ArenaScreenBind(BtnReward, self, [](UI_Arena*) {
        CounterHelper::button_click("竞技场奖励");
        UIMgr::TryAsyncOpen<UIBase>("UI_ArenaReward");
    });
    ArenaScreenBind(btnTicketAdd, self, [](UI_Arena*) { UIMgr::TryAsyncOpen<UIBase>("UI_DiamondTicket"); });
    // A pack bought over the arena (its conqueror offer) counts its tickets at once.
    buyHandle_ = Fennick::EventManager::Instance()->RegisterEvent("NotifyBuy", [self](const std::string&) {
        // Before the login there is no server ticket count, and refreshing would take it as 0 and
        // could raise the gift offer. OnLogin refreshes the tickets itself.
        if (!self || !self->userBody) return;
        self->RefreshTicket();
        self->RefreshBattleState();
    });
}

void UI_Arena::OnDestroy() {
    // The handler was registered in Awake and would otherwise stay with the event manager after
    // the screen is gone.
    Fennick::EventManager::Instance()->RemoveEvent(buyHandle_);
    UIBase::OnDestroy();
}

void UI_Arena::OnView() {
    UIBase::OnView();
    // Counting down visits each row even if despawning takes it out of the group.
    if (RankGroup)
        for (int i = RankGroup->childCount() - 1; i >= 0; --i)
            engine::SpawnPool::Despawn(RankGroup->GetChild(i)->gameObject());
    std::shared_ptr<ArenaData> data = ArenaScreenRecord();
    if (data && !data->arenaUserId.empty()) {
        // The empty name marks a plain login: OnLogin then leaves the stored user id and name as
        // they are.
        Login("");
        return;
    }
    engine::Ref<UI_Arena> self(this);
    UI_Name::OpenName([self](const std::string& name) {
        // The dialog's text only has to be non-empty; the name registered is the one
        // Utils::GetUserName() returns.
        if (self && !name.empty()) self->Login(Utils::GetUserName());
    });
}

void UI_Arena::OnDisView() {
    // The next visit must receive a new ranking before the gated buttons act again.
    canClick = false;
    UIMgr::Instance()->CloseUI("UI_ArenaStore", true);
    if (UI_World* world = UIMgr::Find<UI_World>()) world->RefreshArenaActivity();
    UIBase::OnDisView();
    if (!ArenaGuideScreenShown()) CounterHelper::PlayerDet("返回", "世界", "竞技场", "", "", "");
}

void UI_Arena::Update() {
    if (expireTime <= 0) return;
    // Clamping to exactly 0 writes the final time once and lets the test above end the countdown:
    // with 0.01 s left and a 0.016 s frame the result is 0, not a negative time. Rounding down
    // shows 59.9 s as 59.
    expireTime = std::max(0.f, expireTime - engine::Time::deltaTime());
    if (tvArenaRemainTime) tvArenaRemainTime->text(" " + TimeUtils::GetTimeStr(std::floor(expireTime)));
}

void UI_Arena::Login(const std::string& name, std::function<void(bool)> done) {
    std::shared_ptr<ArenaData> data = ArenaScreenRecord();
    GameManager* root = GameManager::Instance();
    // Nothing is sent in this case, and done is not called.
    if (!data || !root || !root->PlayerData) return;
    engine::Ref<UI_Arena> self(this);
    // The request falls back to the stored user name, but the callback keeps the name as given,
    // since OnLogin needs to know whether it was empty.
    ArenaService::Register(this, data->arenaUserId, name.empty() ? Utils::GetUserName() : name,
                           UI_World::ArenaRegisterLevel(), root->PlayerData->portraitPath,
                           root->PlayerData->GetCurAvatarFrame(),
                           [self, name, done](const ResponseBody<RegisterBody>& reply) {
                               // Called before OnLogin and outside the test on the screen, so done
                               // must not count on the new arena data being stored yet.
                               if (done) done(reply.IsSuccess());
                               if (self) self->OnLogin(name, reply);
                           });
}

void UI_Arena::OnLogin(const std::string& name, const ResponseBody<RegisterBody>& reply) {
    std::shared_ptr<ArenaData> data = ArenaScreenRecord();
    GameManager* root = GameManager::Instance();
    if (!reply.IsSuccess() || !data || !root) {
        // Only the arena guide waits on this login; any other guide keeps its place.
        if (GuideManager::CurrentGuide() == GuideType::Guide10) GuideManager::Instance()->NextGuide();
        UIMgr::Instance()->CloseGuideUI(kArenaGuideScreen, true);
        UI_Name::CloseName();
        CloseSelf(false);
        return;
    }
    const RegisterBody& body = reply.data;
    data->arenaId = body.arenaId;
    // The battle count belongs to one arena. With "A" cached and "B" in the reply, the count
    // returns to 0 and "B" becomes the cached id; a second login to "B" keeps the count.
    if (data->cacheArenaID != body.arenaId) {
        data->cacheArenaBattleCount = 0;
        data->cacheArenaID = body.arenaId;
    }
    data->rewardClaimed = 0;
    // Filled only when empty, so an earlier arena's id stays here although arenaId has moved on.
    if (data->cacheRewardArena.empty()) data->cacheRewardArena = body.arenaId;
    if (!name.empty()) {
        data->arenaUserId = body.id;
        if (root->PlayerData) root->PlayerData->userName = body.name;
        CounterHelper::UserSet({{"nickName", body.name}});
    }
    GameManager::Save(true);
    UI_Name::CloseName();
    // Must be set before RefreshTicket, which reads the server's ticket count from it, and before
    // LoadRank, which does nothing without it.
    userBody = body;
    expireTime = static_cast<float>(body.arenaRemainTime);
    if (UI_World* world = UIMgr::Find<UI_World>()) world->SyncArenaExpireTime(expireTime);
    if (tvArenaCode) tvArenaCode->text(ArenaCode(data->arenaId));
    RefreshTicket();
    LoadRank();
    CheckReward();
    Fennick::SdkMgr::Instance()->getUserInfo([](const Fennick::PlatformUserInfo& info) {
        if (GameManager* game = GameManager::Instance()) game->RenameEX(info.nickName, 0, nullptr);
    });
}

void UI_Arena::LoadRank() {
    // Emptied before the request so that RefreshBattleState does not reach rows of the former
    // ranking meanwhile. The pooled rows themselves are given back in OnView, not here.
    arenaRankItems.clear();
    if (!userBody) return;
    engine::Ref<UI_Arena> self(this);
    ArenaService::RankingList(this, userBody->arenaId, userBody->id,
                              [self](const ResponseBody<::RankBody>& reply) {
                                  if (self) self->OnRanking(reply);
                              });
}

void UI_Arena::OnRanking(const ResponseBody<::RankBody>& reply) {
    // After a failed ranking canClick stays as it was, so on a fresh visit the gated buttons
    // remain idle.
    if (!reply.IsSuccess()) return;
    canClick = true;
    // Inside the class the member hides the type of the same name, which is why the type is
    // written ::RankBody.
    RankBody = reply.data;
    ::RankBody& body = *RankBody;
    GameManager* root = GameManager::Instance();
    std::shared_ptr<LastFormationSave> saved = root ? root->GetLastFormationData() : nullptr;
    // When the server has no army for the player, the last saved formation stands in: the own row
    // shows it and, if it parses, it is uploaded too. This must come before SetUpRank below, which
    // reads the filled detail.
    if (body.player.detail.empty() && saved && !saved->formationData.groupSerializeData.empty()) {
        body.player.detail = saved->formationData.groupSerializeData;
        GroupSerializeData army;
        if (GroupSerializeData::FromJson(body.player.detail, army))
            BattleManager::Instance()->UploadBattle(army);
    }
    if (RankItem) RankItem->SetUpRank(body.player, true);
    if (std::shared_ptr<ArenaData> data = ArenaScreenRecord()) data->oldScore = body.player.arenaScore;
    // With 3 podium slots and 10 ranks, indices 0 to 2 go to the podium and 3 to 9 to pooled rows.
    // With 2 ranks the third slot is not touched.
    const size_t podium = std::min(PodiumRankItems.size(), body.rankList.size());
    for (size_t i = 0; i < podium; ++i) {
        // An unbound slot drops its rank; the rank does not move down into the pooled rows.
        if (!PodiumRankItems[i]) continue;
        PodiumRankItems[i]->SetUpRank(body.rankList[i], false);
        arenaRankItems.push_back(PodiumRankItems[i]);
    }
    if (body.rankList.size() <= podium || !RankGroup) return;
    if (!engine::SpawnPool::Exists(kRowPool) && !engine::SpawnPool::Create(kRowPool, kRowTemplate)) return;
    for (size_t i = podium; i < body.rankList.size(); ++i) {
        engine::GameObject* go = engine::SpawnPool::Spawn(kRowPool, RankGroup.get(), {0, 0, 0});
        ArenaRankItem* row = go ? go->GetComponent<ArenaRankItem>() : nullptr;
        // The template lacks the row component, so further spawns from it would fail alike: the
        // object goes back to the pool and the filling stops.
        if (!row) {
            if (go) engine::SpawnPool::Despawn(go);
            return;
        }
        // Places each row after the earlier ones, so the group's order follows the ranking.
        go->transform()->SetAsLastSibling();
        row->SetUpRank(body.rankList[i], false);
        arenaRankItems.emplace_back(row);
    }
}

void UI_Arena::RefreshTicket() {
    std::shared_ptr<ArenaData> data = ArenaScreenRecord();
    // Before the login the server's share counts as 0, and without a record the total is 0.
    ticketCount = data ? data->AvailableTickets(userBody ? userBody->arenaTicket : 0) : 0;
    if (tvTicket) tvTicket->text(std::to_string(ticketCount));
    if (ticketCount < 1) Purchaser::ShowGiftPop(ShopProduct::征服者礼包);
}

void UI_Arena::RefreshBattleState() {
    // Covers the podium and the pooled rows; the player's own RankItem is not in this list.
    for (const engine::Ref<ArenaRankItem>& row : arenaRankItems)
        if (row) row->RefreshBattleState();
}

void UI_Arena::CheckReward() {
    engine::Ref<UI_Arena> self(this);
    ActivityManager::Instance()->CheckArenaReward([self](std::shared_ptr<::RewardData> reward) {
        if (!self || !reward) return;
        // Stored before the reward screen is asked for, and stored even when there is no arena
        // reward to show.
        self->RewardData = *reward;
        if (reward->arenaReward) UIMgr::TryAsyncOpen<UIBase>("UI_ArenaReward");
    });
}

int UI_Arena::getTotalPoint() const {
    std::shared_ptr<ArenaData> data = ArenaScreenRecord();
    return data ? data->CompetitivePoints : 0;
}

void UI_Arena::OnShopButtonDown() {
    UIMgr::TryAsyncOpen<UIBase>("UI_ArenaStore");
}

void UI_Arena::OnBack() {
    UIMgr::Instance()->DisposeUI(kTypeName);
}

void UI_Arena::GoChallenge() {
    if (!canClick || !RankBody) return;
    CounterHelper::button_click("竞技场挑战按钮");
    // Copied because the screen opens asynchronously, when this one and its RankBody may be gone.
    const ::RankBody ranking = *RankBody;
    UIMgr::TryAsyncOpen<UI_ArenaChallenge>("", [ranking](UI_ArenaChallenge* screen) {
        if (screen) screen->InitRank(ChallengePage::ChallengeList, ranking);
    });
}

void UI_Arena::HideForArenaBattle() {
    UIMgr* ui = UIMgr::Instance();
    // Each screen is disposed only if it exists, so this can be called whether or not the fight
    // began from the arena.
    if (ui->FindUI<UI_ArenaChallenge>()) ui->DisposeUI(UI_ArenaChallenge::kTypeName);
    if (ui->FindUI<UI_Arena>()) ui->DisposeUI(kTypeName);
}
