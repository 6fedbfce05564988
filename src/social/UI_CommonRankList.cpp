/*
 * Runs a leaderboard screen whose data request, red dot and list type come from the derived class.
 * OnView returns old rows to the pool and calls GetRankData; the callback from FillWhileAlive
 * hands the reply to InitRank, which fills the podium and then spawns pooled rows for the rest.
 * Update waits until those rows are all under RankGroup and then starts the scroll to the player's
 * own row, once per showing.
 */
#include "social/UI_CommonRankList.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/SpawnPool.h"
#include "social/CommonRankItem.h"
#include "social/UI_RankReward.h"
#include "ui/UIMgr.h"

void UI_CommonRankList::Awake() {
    engine::Ref<UI_CommonRankList> self(this);
    if (Reward_btn) {
        Reward_btn->gameObject()->SetActive(GeRankListType() != RankListType::DevelopRank);
        Reward_btn->onClick().RemoveAllListeners();
        if (GeRankListType() != RankListType::DevelopRank)
            Reward_btn->onClick().AddListener([self] {
                if (!self) return;
                // Copied out now, because the reward window opens asynchronously and this screen
                // may be gone by then.
                const RankListType type = self->GeRankListType();
                UIMgr::Instance()->TryAsyncOpenUI<UI_RankReward>("", true, [type](UI_RankReward* reward) {
                    if (reward) reward->InitRankReward(type);
                });
            });
    }
    if (Close_btn) {
        Close_btn->onClick().RemoveAllListeners();
        Close_btn->onClick().AddListener([self] {
            if (!self) return;
            const std::string& name = self->gameObject()->name();
            // Cuts the last seven characters off the object's name to get the name DisposeUI is
            // given: a name of 10 characters keeps its first 3, one of seven or fewer stays whole.
            self->uiName = name.size() > 7 ? name.substr(0, name.size() - 7) : name;
            UIMgr::Instance()->DisposeUI(self->uiName);
        });
    }
}

void UI_CommonRankList::OnView() {
    UIBase::OnView();
    // Counts down so the indexes still to visit stay valid if Despawn takes a child out of
    // RankGroup.
    if (RankGroup)
        for (int i = RankGroup->childCount() - 1; i >= 0; --i)
            engine::SpawnPool::Despawn(RankGroup->GetChild(i)->gameObject());
    rankItems.clear();
    setComplete = false;
    GetRankData();
}

std::function<void(const CommonRankBody&)> UI_CommonRankList::FillWhileAlive() {
    engine::Ref<UI_CommonRankList> self(this);
    return [self](const CommonRankBody& body) {
        if (self) self->InitRank(body);
    };
}

void UI_CommonRankList::ShowRewardRedPoint(bool shown) {
    if (!Reward_btn) return;
    if (engine::Transform* dot = Reward_btn->transform()->Find("RedPoint_img"))
        dot->gameObject()->SetActive(shown);
}

void UI_CommonRankList::InitRank(const CommonRankBody& rankBody) {
    RankBody = rankBody;
    // RankBody is already stored, but with no rows Update finds nothing beyond the podium and
    // starts no scroll.
    if (rankBody.rankTindelVos.empty()) return;
    const RankListType type = GeRankListType();
    // The own row needs both an entry and a status other than 2; otherwise its panel is hidden and
    // the scroll area's lower left offset is changed.
    if (rankBody.rankTindelVo && rankBody.status != 2) {
        if (objectMine) objectMine->SetActive(true);
        if (PlayerItem) PlayerItem->SetUpRank(*rankBody.rankTindelVo, type, this);
    } else {
        if (objectMine) objectMine->SetActive(false);
        if (ScrollTransForm) ScrollTransForm->offsetMin({10, 60});
    }
    const std::vector<CommonRank>& rows = rankBody.rankTindelVos;
    // With 3 podium places and 10 rows, rows[0] to rows[2] go to the podium and rows[3] to rows[9]
    // to the pool; with 2 rows, only two places are filled and nothing is spawned.
    const size_t podium = std::min(PodiumRankItems.size(), rows.size());
    for (size_t i = 0; i < podium; ++i) {
        if (!PodiumRankItems[i]) continue;
        PodiumRankItems[i]->SetUpRank(rows[i], type, this);
        rankItems.push_back(PodiumRankItems[i]);
    }
    if (rows.size() <= podium || !RankGroup) return;
    if (!engine::SpawnPool::Exists(kRowPool) && !engine::SpawnPool::Create(kRowPool, kRowTemplate)) return;
    for (size_t i = podium; i < rows.size(); ++i) {
        engine::GameObject* go = engine::SpawnPool::Spawn(kRowPool, RankGroup.get(), RankGroup->position());
        CommonRankItem* row = go ? go->GetComponent<CommonRankItem>() : nullptr;
        // An object without the row component goes back to the pool and ends the filling; the rows
        // placed so far stay.
        if (!row) {
            if (go) engine::SpawnPool::Despawn(go);
            return;
        }
        // Put last each time, so the sibling order follows the list whatever place a reused object
        // had; PooledRows relies on that order.
        go->transform()->SetAsLastSibling();
        row->SetUpRank(rows[i], type, this);
        rankItems.push_back(engine::Ref<CommonRankItem>(row));
    }
}

void UI_CommonRankList::Update() {
    RefreshRedPoint();
    if (setComplete || !RankBody || !RankGroup) return;
    const size_t rows = RankBody->rankTindelVos.size();
    const size_t podium = PodiumRankItems.size();
    if (rows <= podium || !RankBody->rankTindelVo) return;
    // With 10 rows and 3 podium places this waits for exactly 7 children.
    if (RankGroup->childCount() != static_cast<int>(rows - podium)) return;
    // Set before the coroutine starts, since Update runs each frame and would otherwise start
    // another during the delay.
    setComplete = true;
    StartCoroutine(ScrollToOwnRow());
}

engine::Routine UI_CommonRankList::ScrollToOwnRow() {
    engine::Ref<UI_CommonRankList> self(this);
    co_yield engine::WaitForSeconds(kScrollDelay);
    if (!self || !self->RankBody || !self->RankBody->rankTindelVo || !self->RankGroup) co_return;
    const int r = self->RankBody->rankTindelVo->rank;
    const int p = static_cast<int>(self->PodiumRankItems.size());
    const int count = static_cast<int>(self->RankBody->rankTindelVos.size());
    // Podium ranks and ranks beyond the received list have no pooled row to scroll to.
    if (!(p < r && r <= count)) co_return;
    float height = 0;
    if (self->PlayerItem)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(self->PlayerItem->transform()))
            height = rect->rect().height;
    // Moves the list up by the rows ahead of the player's: with 3 podium places and rank 8, ranks
    // 4 to 7 are passed, so the offset is 4 row heights. PlayerItem's height stands for that of a
    // list row.
    self->RankGroup->anchoredPosition({0, height * static_cast<float>(r - p - 1)});
}

void UI_CommonRankList::DisableAllLikeBtn() {
    for (const engine::Ref<CommonRankItem>& row : PodiumRankItems)
        if (row) row->DisableLikeBtn();
}

std::vector<CommonRankItem*> UI_CommonRankList::PooledRows() const {
    std::vector<CommonRankItem*> rows;
    if (!RankGroup) return rows;
    for (int i = 0; i < RankGroup->childCount(); ++i)
        if (auto* row = RankGroup->GetChild(i)->gameObject()->GetComponent<CommonRankItem>())
            rows.push_back(row);
    return rows;
}
