#include "events/goblins/UI_Goblins_RankPanel.h"

#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/UI_Goblins_Game.h"

void UI_Goblins_RankPanel::Awake() {
    UIBase::Awake();
    if (!closeBtn) return;
    engine::Ref<UI_Goblins_RankPanel> self(this);
    closeBtn->onClick().RemoveAllListeners();
    closeBtn->onClick().AddListener([self] {
        if (self) self->Close(false);
    });
}

void UI_Goblins_RankPanel::OnView() {
    UIBase::OnView();
    engine::Ref<UI_Goblins_RankPanel> self(this);
    GoblinsExtManager::Instance()->LoadRankList(activityId, [self](const IMRankBody& body) {
        if (!self) return;
        if (body.player) {
            IMRankInfo own = *body.player;
            if (self->playerRank) self->playerRank->SetUp(own, self->activityId, true);
            GoblinsManager* field = GoblinsManager::HeldInstance();
            if (UI_Goblins_Game* hud = field ? field->game_ui.get() : nullptr) hud->SetPlayerRank(own.rank);
        }
        self->RefreshRankList(body.rankList);
    });
}

void UI_Goblins_RankPanel::RefreshRankList(std::vector<IMRankInfo> list) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (i < ItemActivityRank.size() && ItemActivityRank[i]) {
            ItemActivityRank[i]->SetUp(list[i], activityId, false);
            continue;
        }
        if (!RankTemplate || !rankGroup) return;
        engine::GameObject* clone = engine::Instantiate(RankTemplate->gameObject(), rankGroup.get());
        clone->SetActive(true);
        auto* row = clone->GetComponent<IMItem_ActivityRank>();
        if (!row) return;
        row->SetUp(list[i], activityId, false);
        if (i < ItemActivityRank.size())
            ItemActivityRank[i] = row;
        else
            ItemActivityRank.emplace_back(row);
    }
}
