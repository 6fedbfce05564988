// The one behaviour of the two seasonal pass tiles, over either tile's parts and pass model.
#pragma once

#include <string>

#include "core/SaveDataMgr.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/SeasonalPassModel.h"
#include "events/passes/UI_ActivityTips.h"
#include "net/DeviceInfo.h"
#include "ui/UIBase.h"
#include "ui/UIMgr.h"

namespace SeasonalPassTile {

constexpr float kToastSeconds = 2.5f;

inline void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Checks the app version first, and an activity that is missing or names no minimum version passes
// that test. The button is off while the opening check runs, so repeated taps cannot start several
// checks, and either answer turns it on again. `pass` must outlive the check.
inline void Enter(engine::Ref<engine::Button> button, SeasonalPassModel& pass,
                  const std::shared_ptr<GameActivityEntity>& activity, void (*openScreen)()) {
    const std::string minVersion = activity ? activity->minVersion : std::string();
    if (!minVersion.empty() && SaveDataMgr::VersionLessThan(DeviceInfo::getAppVersion(), minVersion)) {
        Utils::ShowPopups(LocalizationHelper::GetWord("请升级到最新版本"), kToastSeconds, false);
        return;
    }
    if (button) button->interactable(false);
    pass.CheckBattlePassOpening([button, openScreen](bool open) {
        if (open)
            openScreen();
        else
            Utils::ShowPopups(LocalizationHelper::GetWord("活动未开放"), kToastSeconds, false);
        if (button) button->interactable(true);
    });
}

// Can be called again on the same tile: the running step task is stopped and the old clicks are
// removed before new ones are set, so nothing runs twice. `task` is the caller's handle and must
// last from one call to the next.
template <class Tile, class StepTask>
void SetUp(Tile& tile, SeasonalPassModel& pass, engine::Coroutine& task, StepTask stepEverySecond,
           void (*openScreen)()) {
    Show(tile.Mask.get(), false);
    if (task) tile.StopCoroutine(task);
    task = engine::Coroutine();
    tile.activity = ActivityManager::Instance()->GetActivityByID(tile.id);

    engine::Ref<Tile> self(&tile);
    if (tile.btnActivity) {
        tile.btnActivity->onClick().RemoveAllListeners();
        engine::Ref<engine::Button> button = tile.btnActivity;
        SeasonalPassModel* model = &pass;
        // The activity is read through the tile at the tap, so the click uses the one the tile
        // holds then.
        tile.btnActivity->onClick().AddListener([self, button, model, openScreen] {
            if (self) Enter(button, *model, self->activity, openScreen);
        });
    }
    if (tile.btnTips) {
        Show(tile.btnTips->gameObject(), true);
        tile.btnTips->onClick().RemoveAllListeners();
        tile.btnTips->onClick().AddListener(
            [] { UI_ActivityTips::Show(LocalizationHelper::GetWord(Tile::kRulesKey)); });
    }
    if (tile.cheatBtn) {
        // A debug panel: only for builds that open the cheat buttons.
        std::shared_ptr<Config> config = ConfigManager::GetConfig();
        Show(tile.cheatBtn->gameObject(), config && config->openCheatButton);
        tile.cheatBtn->onClick().RemoveAllListeners();
        tile.cheatBtn->onClick().AddListener([] { UIMgr::TryAsyncOpen<UIBase>("UI_IMCheatPanel"); });
    }
    // Without an activity, or while the tile is inactive, no task starts and `task` stays empty
    // until another SetUp.
    if (tile.activity && tile.gameObject()->activeInHierarchy())
        task = tile.StartCoroutine(stepEverySecond(self));
}

// Redraws the tile for one of three states. With openExpireTime above 0 the pass is still to open:
// the time left is shown and the model is not asked. Otherwise the model decides: a pass that may
// not be entered hides the whole tile, and one that may shows the time to its end.
template <class Tile>
void Step(Tile& tile, SeasonalPassModel& pass) {
    const std::shared_ptr<GameActivityEntity> activity = tile.activity;
    if (!activity) return;
    Show(tile.bottom.get(), false);
    Show(tile.Mask.get(), false);
    Show(tile.RedPoint.get(), pass.HaveCanGainRewards());
    if (activity->openExpireTime > 0) {
        Show(tile.bottom.get(), true);
        if (tile.tvBottom)
            tile.tvBottom->text(LocalizationHelper::GetWord("活动开启时间提示",
                                                            TimeUtils::GetTimeStr(activity->openExpireTime)));
        return;
    }
    engine::Ref<Tile> self(&tile);
    pass.CheckBattlePassOpening([self, activity](bool open) {
        if (!self) return;
        if (!open) {
            self->gameObject()->SetActive(false);
            return;
        }
        // An expireTime of 0 with the pass still open to entry, as when it ended with rewards left
        // to collect, shows no time.
        Show(self->bottom.get(), activity->expireTime > 0);
        if (self->tvBottom && activity->expireTime > 0)
            self->tvBottom->text(
                LocalizationHelper::GetWord("活动结束时间提示", TimeUtils::GetTimeStr(activity->expireTime)));
    });
}

}  // namespace SeasonalPassTile
