/*
 * Wires the close button, then on each showing asks the event manager for the ranking and fills
 * the rows when the reply comes. The reply can also carry the player's own entry, which goes both
 * to the player's row and to the HUD's rank.
 */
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
    // The reply may come after the panel is gone, so the lambda holds a Ref and tests it before
    // touching a member.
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
    IMItem_ActivityRank::FillRows(ItemActivityRank, list, activityId, RankTemplate.get(), rankGroup.get());
}
