// The ranking of the player's group in the IM event, with the player's own row on top. Each
// showing submits the score first, then reloads the list; rows are created on demand, reused,
// and hidden past the list's length.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "events/im/IMActivityManager.h"
#include "events/im/IMItem_ActivityRank.h"
#include "events/im/IMRankInfo.h"
#include "events/im/UI_IMMainPanel.h"
#include "ui/UIBase.h"
#include "ui/UIMgr.h"

class UI_IMRankPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMRankPanel";

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Transform> rankGroup;
    engine::Ref<IMItem_ActivityRank> RankTemplate;
    std::vector<engine::Ref<IMItem_ActivityRank>> ItemActivityRank;
    engine::Ref<IMItem_ActivityRank> playerRank;
    // The submission, the list request and the rows share this id, so they all refer to the same
    // ranking.
    std::string activityId = "3";

    void Awake() override;
    void OnView() override;
    void RefreshRankList(std::vector<IMRankInfo> list);

    ENGINE_COMPONENT_FIELDS(UI_IMRankPanel, UIBase, closeBtn, rankGroup, RankTemplate, playerRank)
};

inline void UI_IMRankPanel::Awake() {
    UIBase::Awake();
    if (!closeBtn) return;
    engine::Ref<UI_IMRankPanel> self(this);
    // Clearing first leaves one close handler however often this runs.
    closeBtn->onClick().RemoveAllListeners();
    closeBtn->onClick().AddListener([self] {
        if (self) self->Close(false);
    });
}

inline void UI_IMRankPanel::OnView() {
    UIBase::OnView();
    IMActivityManager* im = IMActivityManager::Instance();
    im->SubmitIMActivityResult(activityId, im->IMScoreResult());
    // The reply may come after the panel is gone, so the callback holds a checked reference
    // instead of a bare this.
    engine::Ref<UI_IMRankPanel> self(this);
    im->LoadIMRankList(activityId, [self](const IMRankBody& body) {
        if (!self) return;
        // A reply without the player's entry leaves the own row and the main screen's rank as they
        // were; the list below is still redrawn.
        if (body.player) {
            IMRankInfo own = *body.player;
            if (self->playerRank) self->playerRank->SetUp(own, self->activityId, true);
            // The main screen's rank label takes its value from the same reply, so it matches the
            // own row shown here.
            if (UIMgr* mgr = UIMgr::HeldInstance())
                if (UI_IMMainPanel* main = mgr->FindUI<UI_IMMainPanel>()) main->SetPlayerRank(own.rank);
        }
        self->RefreshRankList(body.rankList);
    });
}

// Passes ItemActivityRank along on each call, which lets rows built for an earlier list serve the
// next one.
inline void UI_IMRankPanel::RefreshRankList(std::vector<IMRankInfo> list) {
    IMItem_ActivityRank::FillRows(ItemActivityRank, list, activityId, RankTemplate.get(), rankGroup.get());
}
