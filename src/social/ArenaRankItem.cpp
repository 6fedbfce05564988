#include "social/ArenaRankItem.h"

#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/GroupSerializeData.h"
#include "boot/AssetsLoaderMgr.h"
#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionMgr.h"
#include "engine/core/Transform.h"
#include "hub/ClueManager.h"
#include "hub/DailyMissionManager.h"
#include "military/MilitaryManager.h"
#include "platform/CounterHelper.h"
#include "social/ArenaData.h"
#include "social/UI_Arena.h"
#include "social/UI_ArenaResult.h"
#include "ui/UIMgr.h"

namespace {

void ArenaRowShow(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

BigNumber ArenaRowPower(const std::string& text) {
    return text.empty() ? BigNumber(0) : CustomExtension::toBigNumber(text);
}

}  // namespace

void ArenaRankItem::ScaleChildren() {
    const float k = UIMgr::Instance() ? UIMgr::Instance()->canvasWidth / 750.f : 1.f;
    engine::Transform* t = transform();
    for (int i = 1; i < t->childCount(); ++i) t->GetChild(i)->localScale({k, k, 0});
}

int ArenaRankItem::SetOtherPower(const std::shared_ptr<const GroupSerializeData>& army,
                                 const std::string& playerPower) {
    const int epoch = army ? army->epoch : 1;
    const BigNumber power = ArenaRowPower(playerPower);
    if (Power) {
        if (playerPower.empty() || !(power > BigNumber(0)))
            Power->text(army ? "Lv." + std::to_string(army->SoldiersAverageLv()) : std::string());
        else
            Power->text(LocalizationHelper::GetWord("战力:{0}", Utils::GetNumberString(power, 0)));
    }
    if (imgSoldierType) imgSoldierType->gameObject()->SetActive(epoch > 6);
    return epoch;
}

void ArenaRankItem::SetSoldierSprite(const std::shared_ptr<const GroupSerializeData>& army) {
    if (!imgSoldierType) return;
    const bool sea = army && army->inSea;
    imgSoldierType->sprite(
        AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(sea ? kSeaSprite : kLandSprite));
}

void ArenaRankItem::BindBattle(std::function<void()> action) {
    if (!btnBattle) return;
    btnBattle->onClick().RemoveAllListeners();
    btnBattle->onClick().AddListener(std::move(action));
}

void ArenaRankItem::SetUpRank(const ::Rank& rank, bool isSelf) {
    m_Rank = rank;
    ScaleChildren();
    if (Name) Name->text(Utils::GetNickName(rank.name));
    ArenaRowShow(RankTime, false);
    if (rank.arenaRank < 4) {
        if (Score) Score->text(LocalizationHelper::GetWord("分数") + ": " + std::to_string(rank.arenaScore));
        ArenaRowShow(Rank, false);
        if (RankTop) {
            RankTop->SetActive(true);
            const int i = rank.arenaRank - 1;
            auto* badge = RankTop->GetComponent<engine::Image>();
            if (badge && i >= 0 && i < static_cast<int>(topSprite.size()))
                badge->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(topSprite[i]));
            if (auto* text = RankTop->GetComponentInChildren<engine::Text>()) text->text("");
        }
    } else {
        if (Score) Score->text(std::to_string(rank.arenaScore));
        if (Rank) {
            Rank->SetActive(true);
            if (auto* text = Rank->GetComponentInChildren<engine::Text>())
                text->text(std::to_string(rank.arenaRank));
        }
        ArenaRowShow(RankTop, false);
    }
    std::shared_ptr<const GroupSerializeData> army = m_Rank.getModel();
    GameManager* root = GameManager::Instance();
    int epoch = 1;
    if (isSelf) {
        epoch = army ? army->epoch : (root && root->PlayerData ? root->PlayerData->epoch : 1);
        if (Power) Power->text("Lv." + std::to_string(army ? army->SoldiersAverageLv() : 0));
        if (engine::Transform* line = transform()->Find("BackGround/PlayerPower/Text"))
            if (auto* text = line->gameObject()->GetComponent<engine::Text>()) {
                BigNumber power = ArenaRowPower(rank.playerPower);
                if (!(power > BigNumber(0)))
                    power = BigNumber(MilitaryManager::Instance()->GetMilitaryPower());
                text->text(LocalizationHelper::GetWord("战力:{0}", Utils::GetNumberString(power, 0)));
            }
        if (imgSoldierType) imgSoldierType->gameObject()->SetActive(epoch > 6);
    } else {
        epoch = SetOtherPower(army, rank.playerPower);
    }
    if (Avatar) CustomExtension::SetAvatar(Avatar.get(), rank.avatar, epoch, rank.avatarFrame);
    UI_Arena* arena = UIMgr::Find<UI_Arena>();
    const bool own = arena && arena->userBody && rank.id == arena->userBody->id;
    if (btnBattle) btnBattle->gameObject()->SetActive(!own);
    engine::Ref<ArenaRankItem> self(this);
    BindBattle([self] {
        if (!self) return;
        CounterHelper::Instance()->arenaBattleFromChallenge = false;
        self->OnBattleButtonDown(self->m_Rank);
    });
    RefreshBattleState();
    SetSoldierSprite(army);
}

void ArenaRankItem::SetUpChallengeRank(const ::Rank& rank) {
    m_Rank = rank;
    ScaleChildren();
    if (Name) Name->text(Utils::GetNickName(rank.name));
    std::shared_ptr<const GroupSerializeData> army = m_Rank.getModel();
    const int epoch = SetOtherPower(army, rank.playerPower);
    if (Score) Score->text(std::to_string(rank.arenaScore));
    if (Avatar) CustomExtension::SetAvatar(Avatar.get(), rank.avatar, epoch);
    if (btnBattle) btnBattle->gameObject()->SetActive(true);
    engine::Ref<ArenaRankItem> self(this);
    BindBattle([self] {
        if (!self) return;
        CounterHelper::Instance()->arenaBattleFromChallenge = true;
        self->OnBattleButtonDown(self->m_Rank);
    });
    RefreshBattleState();
    SetSoldierSprite(army);
}

void ArenaRankItem::SetUpHistoryRank(const HistoryBody& history) {
    const RegisterBody& enemy = history.enemy;
    if (Name) Name->text(Utils::GetNickName(enemy.name));
    std::shared_ptr<const GroupSerializeData> army = enemy.getModel();
    const int epoch = SetOtherPower(army, enemy.playerPower);
    if (Avatar) CustomExtension::SetAvatar(Avatar.get(), enemy.avatar, epoch);
    if (Score)
        Score->text(history.score < 1 ? "<color=#EB423D>" + std::to_string(history.score) + "</color>"
                                      : "<color=#8FE775>+" + std::to_string(history.score) + "</color>");
    if (btnBattle) btnBattle->gameObject()->SetActive(history.score < 0);
    RefreshBattleState();
    engine::Ref<ArenaRankItem> self(this);
    BindBattle([self, enemy] {
        if (self) self->OnRevenge(enemy);
    });
    SetSoldierSprite(army);
}

void ArenaRankItem::RefreshBattleState() {
    UI_Arena* arena = UIMgr::Find<UI_Arena>();
    if (!btnBattle || !arena) return;
    const bool has = arena->ticketCount > 0;
    btnBattle->interactable(has);
    if (btnBattleTex) btnBattleTex->text(LocalizationHelper::GetWord(has ? "挑战" : "竞技场门票不足"));
}

void ArenaRankItem::OnBattleButtonDown(const ::Rank& rank) {
    if (btnBattle) CustomExtension::ShowScaleEffect(btnBattle->transform());
    StartArenaFight(rank.id, rank.getModel(), true);
}

void ArenaRankItem::OnRevenge(const RegisterBody& enemy) {
    if (btnBattle) CustomExtension::ShowScaleEffect(btnBattle->transform());
    StartArenaFight(enemy.id, enemy.getModel(), false);
}

void ArenaRankItem::StartArenaFight(const std::string& enemyId,
                                    std::shared_ptr<const GroupSerializeData> army, bool countMission) {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<ArenaData> data = root ? root->GetArenaData() : nullptr;
    if (!data) return;
    UI_Arena* arena = UIMgr::Find<UI_Arena>();
    const int serverTickets = arena && arena->userBody ? arena->userBody->arenaTicket : 0;
    data->StartFight(enemyId, serverTickets);
    root->arenaPointTotal = data->CompetitivePoints;
    UI_Arena::HideForArenaBattle();
    if (army) {
        BattleManager::Instance()->EnterPVP(*army, BattleHelper::GetAvgLv(false));
    } else {
        UIMgr::TryAsyncOpen<UI_ArenaResult>("", [](UI_ArenaResult* screen) {
            if (screen) screen->SubmitArenaWin();
        });
    }
    data->AddGameCount();
    if (data->gameCount > 9) ClueManager::Instance()->ReachCondition(ClueType::PlayTenArena, true);
    if (countMission) MissionMgr::Instance()->UpdateProgress(MissionType::今日参与x次竞技场战斗, 1);
    DailyMissionManager::Instance()->SaveDailyMissionData(DailyMissonType::进行n次竞技场战斗, 1);
}
