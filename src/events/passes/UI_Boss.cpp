#include "events/passes/UI_Boss.h"

#include <memory>

#include "battle/BattleManager.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/WorldBossConfig.h"
#include "engine/core/Resources.h"
#include "events/passes/UI_ActivityRank.h"
#include "ui/UIMgr.h"

void UI_Boss::Open(const std::string& activityId, bool fromBattle) {
    UIMgr::TryAsyncOpen<UI_Boss>("", [activityId, fromBattle](UI_Boss* screen) {
        if (!screen) return;
        screen->activityId_ = activityId;
        screen->fromBattle = fromBattle;
    });
}

void UI_Boss::Awake() {
    engine::Ref<UI_Boss> self(this);
    if (btnChallenge)
        btnChallenge->onClick().AddListener([self] {
            if (self) self->OnChallenge();
        });
    if (btnRank) btnRank->onClick().AddListener([] { UIMgr::TryAsyncOpen<UI_ActivityRank>(); });
    if (closeBtn)
        closeBtn->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
}

void UI_Boss::OnChallenge() {
    auto config = engine::Resources::Load<WorldBossConfig>(std::string(WorldBossConfig::Folder) +
                                                           "WorldBoss" + activityId_);
    if (!config) {
        Fennick::LogMgr::LogError("UI_Boss: no boss for activity " + activityId_);
        Utils::ShowPopups("活动未开放", 2, false);
        return;
    }
    BattleManager::Instance()->EnterWorldBoss(*config, activityId_);
}
