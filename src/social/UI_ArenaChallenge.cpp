/*
 * Shows three kinds of list in one Content with pooled rows. InitRank picks the page: the
 * challenge list is built at once from the ranking passed in, while the two record pages come from
 * the server piece by piece, LoadHistory sending the request and OnHistory adding the rows. Update
 * asks for the next piece once the list is scrolled to its bottom. canLoad keeps this to one
 * request at a time and ends it when the server's total is reached.
 */
#include "social/UI_ArenaChallenge.h"

#include "core/CustomExtension.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/SpawnPool.h"
#include "social/ArenaData.h"
#include "social/ArenaRankItem.h"
#include "social/ArenaService.h"
#include "social/UI_Arena.h"
#include "ui/UIMgr.h"

// The unnamed argument only selects the overload. InitRank passes the description through the word
// table to get the title. The table is static because the returned span points into it.
std::span<const EnumMember<ChallengePage>> EnumMembers(ChallengePage) {
    static const std::vector<EnumMember<ChallengePage>> table = {
        {ChallengePage::ChallengeList, "ChallengeList", {EnumMarker<DescriptionAttribute>("挑战列表")}},
        {ChallengePage::DefensiveList, "DefensiveList", {EnumMarker<DescriptionAttribute>("防守记录")}},
        {ChallengePage::ChallengeHistory, "ChallengeHistory", {EnumMarker<DescriptionAttribute>("记录")}},
    };
    return table;
}

namespace {

std::shared_ptr<ArenaData> ChallengeRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->GetArenaData() : nullptr;
}

// Returns null if the pool cannot be created or the template has no row component, after giving
// the object back; callers then skip that row.
ArenaRankItem* ChallengeSpawnRow(engine::Transform* parent) {
    if (!engine::SpawnPool::Exists(UI_ArenaChallenge::kRowPool) &&
        !engine::SpawnPool::Create(UI_ArenaChallenge::kRowPool, UI_ArenaChallenge::kRowTemplate))
        return nullptr;
    engine::GameObject* go = engine::SpawnPool::Spawn(UI_ArenaChallenge::kRowPool, parent, {0, 0, 0});
    ArenaRankItem* row = go ? go->GetComponent<ArenaRankItem>() : nullptr;
    if (!row) {
        if (go) engine::SpawnPool::Despawn(go);
        return nullptr;
    }
    go->transform()->SetAsLastSibling();
    return row;
}

}  // namespace

// Picks the opponents around position p, counted from 0, in a list of n: up to five above and two
// below, without p itself. For p = 10 and n = 50 that is 5 to 9, then 11 and 12; for p = 0 it is 1
// and 2. A player just past the end, p = 50, gets 45 to 49; far past it, p = 60, the range tests
// leave nothing.
std::vector<int> UI_ArenaChallenge::ChallengePositions(int p, int n) {
    std::vector<int> out;
    const int start = p < 5 ? 0 : p - 5;
    const int end = p < n - 2 ? p + 2 : n - 1;
    for (int i = start; i < p; ++i)
        if (i >= 0 && i < n) out.push_back(i);
    if (p != n)
        for (int i = p + 1; i <= end; ++i)
            if (i >= 0 && i < n) out.push_back(i);
    return out;
}

void UI_ArenaChallenge::Awake() {
    // Starting the clock here holds back the first scroll load for a second after the screen is
    // made.
    lastTimer = engine::Time::realtimeSinceStartup();
    if (btnTicketAdd)
        btnTicketAdd->onClick().AddListener([] { UIMgr::TryAsyncOpen<UIBase>("UI_DiamondTicket"); });
    engine::Ref<UI_ArenaChallenge> self(this);
    if (btnClose) btnClose->onClick().AddListener([] { UIMgr::Instance()->DisposeUI(kTypeName); });
    if (btnRefresh) {
        engine::Ref<engine::Button> held = btnRefresh;
        btnRefresh->onClick().AddListener([self, held] {
            if (!self) return;
            if (held) CustomExtension::ShowScaleEffect(held->transform());
            // The ranking is copied into the argument, so InitRank can safely replace rankBody
            // with it. A record page starts again from its first piece.
            self->InitRank(self->curPage, self->rankBody);
        });
    }
}

void UI_ArenaChallenge::OnView() {
    UIBase::OnView();
    RefreshTicket();
}

void UI_ArenaChallenge::ClearRows() {
    if (!Content) return;
    for (int i = Content->childCount() - 1; i >= 0; --i)
        engine::SpawnPool::Despawn(Content->GetChild(i)->gameObject());
}

void UI_ArenaChallenge::InitRank(ChallengePage page, std::optional<::RankBody> ranking) {
    curPage = page;
    rankBody = std::move(ranking);
    if (tvTitle) tvTitle->text(LocalizationHelper::GetWord(EnumExtension::ToDescription(page)));
    // Otherwise the new page would open at the scroll position of the former one.
    if (Content) Content->anchoredPosition({0, 0});
    if (page == ChallengePage::ChallengeList) {
        if (btnRefresh) btnRefresh->gameObject()->SetActive(false);
        canLoad = true;
        ClearRows();
        // Without a ranking the page stays empty, its old rows already removed.
        if (!rankBody || !Content) return;
        const std::vector<Rank>& list = rankBody->rankList;
        // Ranks count from 1, positions from 0: rank 11 is position 10, so the rows shown are
        // ranks 6 to 10, 12 and 13.
        for (int i : ChallengePositions(rankBody->player.arenaRank - 1, static_cast<int>(list.size())))
            if (ArenaRankItem* row = ChallengeSpawnRow(Content.get())) row->SetUpChallengeRank(list[i]);
        return;
    }
    if (btnRefresh) btnRefresh->gameObject()->SetActive(true);
    current = 1;
    if (page == ChallengePage::DefensiveList)
        LoadDefensive(1);
    else
        LoadChallengeHistory(1);
}

void UI_ArenaChallenge::LoadChallengeHistory(int page) {
    LoadHistory(page, false);
}
void UI_ArenaChallenge::LoadDefensive(int page) {
    LoadHistory(page, true);
}

void UI_ArenaChallenge::LoadHistory(int page, bool defence) {
    current = page;
    // Closed until the reply arrives, or Update could request a further piece while this one is
    // still out.
    canLoad = false;
    if (page <= 1) ClearRows();
    std::shared_ptr<ArenaData> data = ChallengeRecord();
    if (!data) return;
    engine::Ref<UI_ArenaChallenge> self(this);
    // The page number travels with the callback, because it decides whether the reply replaces the
    // history or extends it.
    auto res = [self, page](const ResponseBody<PageResult<std::vector<HistoryBody>>>& reply) {
        if (self) self->OnHistory(page, reply);
    };
    if (defence)
        ArenaService::DefenseHistory(this, data->arenaUserId, data->arenaId, page, res, pageSize);
    else
        ArenaService::BattleHistory(this, data->arenaUserId, data->arenaId, page, res, pageSize);
}

void UI_ArenaChallenge::OnHistory(int page, const ResponseBody<PageResult<std::vector<HistoryBody>>>& reply) {
    // canLoad stays false after a failure, so scrolling does not ask again; the refresh button
    // starts over.
    if (!reply.IsSuccess()) return;
    const std::vector<HistoryBody>& list = reply.data.data;
    if (page < 2)
        challengeHistory = list;
    else
        challengeHistory.insert(challengeHistory.end(), list.begin(), list.end());
    if (Content)
        for (const HistoryBody& history : list)
            if (ArenaRankItem* row = ChallengeSpawnRow(Content.get())) row->SetUpHistoryRank(history);
    // With 20 of 45 records held, the next piece may load; at 45 of 45, scrolling sends nothing
    // more.
    canLoad = static_cast<int>(challengeHistory.size()) < reply.data.total;
}

void UI_ArenaChallenge::Update() {
    if (!canLoad || !scroll || curPage == ChallengePage::ChallengeList) return;
    // The layout leaves a bottom scroll a hair above 0.
    if (scroll->verticalNormalizedPosition() > kBottomSlack) return;
    const double now = engine::Time::realtimeSinceStartup();
    // Loads are more than a second apart, even when replies come faster: after one at 10.0, a list
    // at the bottom at 10.6 waits, and at 11.1 it loads.
    if (now - lastTimer <= 1.0) return;
    lastTimer = now;
    if (curPage == ChallengePage::ChallengeHistory)
        LoadChallengeHistory(current + 1);
    else
        LoadDefensive(current + 1);
}

void UI_ArenaChallenge::RefreshTicket() {
    UI_Arena* arena = UIMgr::Find<UI_Arena>();
    std::shared_ptr<ArenaData> data = ChallengeRecord();
    // The server's count is kept by the arena screen; if that is missing or not logged in, 0 is
    // passed.
    const int server = arena && arena->userBody ? arena->userBody->arenaTicket : 0;
    if (tvTicket) tvTicket->text(std::to_string(data ? data->AvailableTickets(server) : 0));
}

void UI_ArenaChallenge::RefreshBattleState() {
    if (!Content) return;
    // Walks the live children, so it works for whichever page is shown.
    for (int i = 0; i < Content->childCount(); ++i)
        if (auto* row = Content->GetChild(i)->gameObject()->GetComponent<ArenaRankItem>())
            row->RefreshBattleState();
}
