#include "warmap/UI_DiamondMinePopups.h"

#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "net/GlobalMgr.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"
#include "warmap/WarPopupSteps.h"

namespace {

int DiamondLevel() {
    GameManager* root = GameManager::Instance();
    return root && root->getWarData() ? root->getWarData()->curWarLevel : 1;
}

}  // namespace

void UI_DiamondMinePopups::Awake() {
    engine::Ref<UI_DiamondMinePopups> self(this);
    if (doubleClaim_btn)
        doubleClaim_btn->onClick().AddListener([self] {
            if (self) self->OnDoubleClaimButtonDown();
        });
    if (claim_btn)
        claim_btn->onClick().AddListener([self] {
            if (self) self->OnClaimButtonDown();
        });
    // The template's close control.
    if (engine::Transform* t = transform()->Find("Dialog/close_btn"))
        if (auto* close = t->GetComponent<engine::Button>())
            close->onClick().AddListener([self] {
                if (self) self->OnCloseButtonDown();
            });
}

void UI_DiamondMinePopups::OnEnable() {
    WarPopupSteps::OnShown(this);
}

void UI_DiamondMinePopups::Init(int row, int column, int diamonds) {
    curRow = row, curColumn = column, diamondCount = diamonds;
    const double rate = WarManager::Instance()->GetAdditionRate(1);
    bonus = static_cast<int>(rate * diamonds);
    if (txt)
        txt->text(rate != 0
                      ? engine::NetFormat::Format("x{0}<color={1}>(+{2})</color>", diamonds, "#FF0000", bonus)
                      : engine::NetFormat::Format("x{0}", diamonds));
    SetButtonsUsable(true);
    const bool withVideo = DiamondLevel() >= 3;
    if (claim_btn) claim_btn->gameObject()->SetActive(withVideo);
    if (engine::Transform* ad = doubleClaim_btn ? doubleClaim_btn->transform()->Find("Ad_img") : nullptr)
        ad->gameObject()->SetActive(withVideo);
}

void UI_DiamondMinePopups::SetButtonsUsable(bool usable) {
    if (doubleClaim_btn) doubleClaim_btn->interactable(usable);
    if (claim_btn) claim_btn->interactable(usable);
}

void UI_DiamondMinePopups::OnDoubleClaimButtonDown() {
    SetButtonsUsable(false);
    const int full = diamondCount + bonus;
    if (DiamondLevel() < 3) {
        Grant(full);
        return;
    }
    Counter::AdButtonClick("钻石_钻石矿双倍", 3);
    engine::Ref<UI_DiamondMinePopups> self(this);
    ADHelper::showReward("diamondMine_double", ADHelper::AdFinish([self, full](bool rewarded) {
                             if (!self) return;
                             if (rewarded)
                                 self->Grant(full);
                             else
                                 self->SetButtonsUsable(true);
                         }),
                         "钻石_钻石矿双倍", 0);
}

void UI_DiamondMinePopups::OnClaimButtonDown() {
    SetButtonsUsable(false);
    Grant((diamondCount + bonus) / 2);
}

void UI_DiamondMinePopups::Grant(int diamonds) {
    engine::Ref<UI_DiamondMinePopups> self(this);
    GlobalMgr::Instance()->GainDiamond(diamonds, kReason, [self](bool ok) {
        if (!self) return;
        self->SetButtonsUsable(true);
        if (ok) self->Collect();
    });
}

void UI_DiamondMinePopups::Collect() {
    const engine::Vector3 from = WarPopupSteps::TakeObject(ObjectType::DiamondMine, curRow, curColumn);
    GameManager::Save(true);
    if (UI_War* war = UIMgr::Instance()->FindUI<UI_War>()) war->UpdateResInfoText();
    WarPopupSteps::FlyIcons(from, WarPopupSteps::Bar::Develop, "Prefabs/UI/UI_Diamond", kIcons,
                            [] { WarPopupSteps::CloseStep(); });
    gameObject()->SetActive(false);
}

void UI_DiamondMinePopups::OnCloseButtonDown() {
    gameObject()->SetActive(false);
    WarPopupSteps::ShowMainMask(false);
}
