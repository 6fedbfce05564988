/*
 * Shows the crossover event's status on its tile and decides whether a click may open the event's
 * screen. Init draws the tile from the state it is given and, while the event runs, asks the
 * manager for the stage rewards. OnOpen trusts neither: it requests the state and then the rewards
 * again, one after the other, before opening UI_Linkage. Both paths share the state field, and the
 * answers arrive in callbacks that first check that the tile still exists.
 */
#include "events/passes/Item_Linkage.h"

#include <map>

#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/core/Resources.h"
#include "events/passes/LinkageConfig.h"
#include "events/passes/LinkageHelper.h"
#include "events/passes/LinkageManager.h"
#include "events/passes/UI_ActivityTips.h"
#include "events/passes/UI_Linkage.h"
#include "ui/UIMgr.h"

std::string Item_Linkage::LeaveTimeText(double duringTime) {
    return LocalizationHelper::GetWord("活动结束时间提示", TimeUtils::GetTimeStr(duringTime));
}

// Without the config asset no extra battles are allowed, so only a free challenge lights the dot.
// With 2 extra battles configured and 1 used, 1 < 2 keeps it lit.
bool Item_Linkage::HasBattleLeft() {
    auto config = engine::Resources::Load<LinkageConfig>(LinkageConfig::AssetPath);
    const int extra = config ? config->dailyAddBattleCount : 0;
    return LinkageHelper::CanChallenge() ||
           LinkageManager::Instance()->GetLinkageData()->dailyAddBattleCount < extra;
}

bool Item_Linkage::AllClaimed(const std::map<std::string, bool>& stages) {
    for (const auto& [stage, claimed] : stages)
        if (!claimed) return false;
    return true;
}

void Item_Linkage::Awake() {
    engine::Ref<Item_Linkage> self(this);
    // A tile with no openBtn assigned falls back to the button on its own object, if there is one.
    engine::Button* open = openBtn ? openBtn.get() : gameObject()->GetComponent<engine::Button>();
    if (open)
        open->onClick().AddListener([self] {
            if (self) self->OnOpen();
        });
}

void Item_Linkage::Init(const LinkageOpenState& openState) {
    state = openState;
    engine::Ref<Item_Linkage> self(this);
    if (state.Running()) {
        LinkageManager::Instance()->GetStageRewardMap([self](const std::map<std::string, bool>& stages) {
            if (!self) return;
            // Takes the time from the state field when the answer arrives, so a newer state stored
            // meanwhile is the one shown.
            if (self->leaveTime)
                self->leaveTime->text(AllClaimed(stages) ? LocalizationHelper::GetWord("已获取所有奖励")
                                                         : LeaveTimeText(self->state.duringTime));
            if (self->redPoint) self->redPoint->SetActive(HasBattleLeft());
        });
    } else {
        if (leaveTime) leaveTime->text(LocalizationHelper::GetWord("联动活动已结束"));
        if (redPoint) redPoint->SetActive(false);
    }
    if (tipBtn) {
        // Init runs again with each fresh state, and without this every call would add one more
        // listener to the same click.
        tipBtn->onClick().RemoveAllListeners();
        tipBtn->onClick().AddListener([self] {
            if (!self) return;
            // Checked at the click rather than at binding, so it also follows a state that OnOpen
            // has stored.
            if (self->state.Running())
                UI_ActivityTips::Show(UI_Linkage::RuleText(self->state.duringTime));
            else
                Utils::ShowPopups(LocalizationHelper::GetWord("联动活动已结束"), 2.5f, false);
        });
    }
}

void Item_Linkage::OnOpen() {
    engine::Ref<Item_Linkage> self(this);
    LinkageManager::Instance()->GetPlayerVedOzIdorActivityState([self](const LinkageOpenState& fresh) {
        if (!self) return;
        // Stored before any check, so the rules button agrees with this answer even when the
        // screen stays closed.
        self->state = fresh;
        if (!fresh.Running()) {
            const std::string ended = LocalizationHelper::GetWord("联动活动已结束");
            if (self->leaveTime) self->leaveTime->text(ended);
            Utils::ShowPopups(ended, 1, false);
            return;
        }
        // Asked only for a running event; an ended one has already returned.
        LinkageManager::Instance()->GetStageRewardMap([self](const std::map<std::string, bool>& stages) {
            if (!self) return;
            if (AllClaimed(stages)) {
                const std::string all = LocalizationHelper::GetWord("已获取所有奖励");
                if (self->leaveTime) self->leaveTime->text(all);
                Utils::ShowPopups(all, 1, false);
                return;
            }
            if (self->leaveTime) self->leaveTime->text(LeaveTimeText(self->state.duringTime));
            // Copied because the screen opens later, when the tile may no longer exist.
            const LinkageOpenState opened = self->state;
            UIMgr::TryAsyncOpen<UI_Linkage>("UI_Linkage", [opened](UI_Linkage* screen) {
                if (!screen) return;
                // The state has to be in place before the screen's Refresh is called.
                screen->openState = opened;
                screen->Refresh();
            });
        });
    });
}
