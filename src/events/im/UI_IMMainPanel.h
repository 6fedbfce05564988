// The IM event's main screen, as far as the model calls it so far: the pass bar's refresh after
// the pass level is checked, and the rank label. The screen's own work builds the rest; until then each
// refresh is counted, for tests to read.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/im/UI_IMStorePanel.h"
#include "ui/UIBase.h"
#include "ui/UIMgr.h"

class UI_IMMainPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMMainPanel";

    int refreshProgressCalls = 0;
    engine::Ref<engine::Text> txtRank;  ///< the player's rank in the group
    int shownRank = 0;

    // Redraws the event pass bar.
    void RefreshProgress() { ++refreshProgressCalls; }
    // Writes the rank as decimal text into the rank label.
    void SetPlayerRank(int rank) {
        shownRank = rank;
        if (txtRank) txtRank->text(std::to_string(rank));
    }

    // ---- the store and the reward flights' targets (least forms)
    engine::Ref<engine::Button> turntableBtn;
    engine::Ref<engine::Button> drawBtn;
    engine::Ref<engine::Transform> expPos;
    engine::Ref<engine::Transform> goldPos;
    engine::Ref<engine::Transform> diamondPos;
    int refreshAllCalls = 0;
    void RefreshAll() { ++refreshAllCalls; }
    void OpenStorePanel() { UIMgr::TryAsyncOpen<UI_IMStorePanel>(); }

    ENGINE_COMPONENT_FIELDS(UI_IMMainPanel, UIBase, txtRank, turntableBtn, drawBtn, expPos, goldPos,
                            diamondPos)
};
