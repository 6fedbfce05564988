#include "events/passes/UI_Linkage.h"

#include <cmath>
#include <memory>
#include <string>

#include "battle/BattleManager.h"
#include "core/Utils.h"
#include "data/BattleEnemyConfig.h"
#include "events/passes/LinkageHelper.h"
#include "events/passes/LinkageManager.h"
#include "ui/UIMgr.h"

void UI_Linkage::Awake() {
    engine::Ref<UI_Linkage> self(this);
    if (dailyChallenge_btn_noAd)
        dailyChallenge_btn_noAd->onClick().AddListener([self] {
            if (self) self->OnChallenge();
        });
    if (back_btn) back_btn->onClick().AddListener([] { UIMgr::Instance()->DisposeUI("UI_Linkage"); });
}

void UI_Linkage::OnView() {
    UIBase::OnView();
    Refresh();
}

void UI_Linkage::Refresh() {
    if (linkagePoint_txt)
        linkagePoint_txt->text(std::to_string(LinkageManager::Instance()->GetLinkageData()->linkagePoint));
    if (linkageDescText) {
        const auto hours = static_cast<long>(std::floor(openState.duringTime / 3600));
        linkageDescText->text(openState.Running() ? "剩余" + std::to_string(hours) + "小时" : "活动未开放");
    }
    if (dailyChallenge_btn_noAd) dailyChallenge_btn_noAd->interactable(openState.Running());
}

void UI_Linkage::OnChallenge() {
    std::shared_ptr<BattleEnemyConfig> army = LinkageHelper::GetBattleEnemyConfig();
    if (!army) {
        Utils::ShowPopups("活动未开放", 2, false);
        return;
    }
    BattleManager::Instance()->EnterLinkage("grass", army, LinkageHelper::GetEnemyExLevel(),
                                            LinkageHelper::GetSkillList());
    UIMgr::Instance()->DisposeUI("UI_Linkage");
}
