/*
 * Pays out a diamond mine through a reward claim. Init fills the pop-up for one mine, a press on
 * either button leads to Grant, and the claim carries the level, row and column that identify the
 * mine. The handler registered at start-up takes the mine off the map once it is paid, while the
 * callback in Grant deals only with the display. The two are separate because the pop-up may be
 * closed or reused before the answer comes.
 */
#include "warmap/UI_DiamondMinePopups.h"

#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"
#include "warmap/WarPopupSteps.h"

namespace {

// Without a war record the level counts as 1, which gives the layout without a video.
int DiamondLevel() {
    GameManager* root = GameManager::Instance();
    return root && root->getWarData() ? root->getWarData()->curWarLevel : 1;
}

constexpr const char* kDiamondMineClaim = "diamondMine";

// Identifies a mine both when a claim is made and when an open one is looked up; the registered
// handler reads the same three keys, so they must change together.
nlohmann::ordered_json MineOf(int row, int column) {
    return {{"level", DiamondLevel()}, {"row", row}, {"column", column}};
}

// The mine paid: it leaves the map and the record, whether or not the pop-up is still there. A
// mine of a level left since is no longer in the record.
[[maybe_unused]] const bool kDiamondMineRegistered =
    RewardH::RegisterClaim(kDiamondMineClaim, [](const nlohmann::ordered_json& of, bool paid) {
        if (!paid) return true;
        GameManager* root = GameManager::Instance();
        std::shared_ptr<WarData> record = root ? root->getWarData() : nullptr;
        if (!record) return false;
        // Row and column repeat from level to level: a claim made on level 3 and settled on level
        // 4 must not remove whatever stands at that place now.
        if (record->curWarLevel == of.value("level", 0))
            WarPopupSteps::DropObject(ObjectType::DiamondMine, of.value("row", 0), of.value("column", 0));
        return true;
    });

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
    // The cast drops the fraction: a rate of 0.25 on 10 diamonds is 2.5, so the bonus is 2 and the
    // text reads x10 (+2).
    bonus = static_cast<int>(rate * diamonds);
    if (txt)
        txt->text(rate != 0
                      ? engine::NetFormat::Format("x{0}<color={1}>(+{2})</color>", diamonds, "#FF0000", bonus)
                      : engine::NetFormat::Format("x{0}", diamonds));
    SetButtonsUsable(true);
    // Below level 3 the claim button and the video badge are hidden, which leaves the double
    // button as a plain claim.
    const bool withVideo = DiamondLevel() >= 3;
    if (claim_btn) claim_btn->gameObject()->SetActive(withVideo);
    if (engine::Transform* ad = doubleClaim_btn ? doubleClaim_btn->transform()->Find("Ad_img") : nullptr)
        ad->gameObject()->SetActive(withVideo);
}

void UI_DiamondMinePopups::SetButtonsUsable(bool usable) {
    if (doubleClaim_btn) doubleClaim_btn->interactable(usable);
    if (claim_btn) claim_btn->interactable(usable);
}

// Both button handlers ask this first, so a second press on a mine whose claim is still pending
// cannot start another one.
bool UI_DiamondMinePopups::ClaimOpen() {
    if (!RewardH::ClaimOpen(kDiamondMineClaim, MineOf(curRow, curColumn))) return false;
    // Its first press is paid when the server answers; this one pays nothing.
    OnCloseButtonDown();
    return true;
}

void UI_DiamondMinePopups::OnDoubleClaimButtonDown() {
    if (ClaimOpen()) return;
    // Both buttons stay off until the claim is answered or the video ends without a reward.
    SetButtonsUsable(false);
    const int full = diamondCount + bonus;
    if (DiamondLevel() < 3) {
        Grant(full);
        return;
    }
    Counter::AdButtonClick("钻石_钻石矿双倍", 3);
    engine::Ref<UI_DiamondMinePopups> self(this);
    // The pop-up may be destroyed while the video runs; the reference is then empty and nothing is
    // granted.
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
    if (ClaimOpen()) return;
    SetButtonsUsable(false);
    // Integer division rounds down: 10 diamonds with a bonus of 2 pay 6, and a total of 13 also
    // pays 6.
    Grant((diamondCount + bonus) / 2);
}

void UI_DiamondMinePopups::Grant(int diamonds) {
    engine::Ref<UI_DiamondMinePopups> self(this);
    const int row = curRow, column = curColumn;
    // Read before the claim is sent, because the paid claim removes the mine's object and the
    // icons still need a place to start from.
    const engine::Vector3 from = WarPopupSteps::ObjectPosition(ObjectType::DiamondMine, row, column);
    RewardH::GainClaim({RewardConfig(GameRewardType::Diamond, diamonds)}, kReason, kDiamondMineClaim,
                       MineOf(row, column), [self, row, column, from](bool made) {
                           if (UI_War* war = UIMgr::Instance()->FindUI<UI_War>()) war->UpdateResInfoText();
                           // The pop-up may have closed, or shows another mine by now: the map
                           // still checks whether that was its last object.
                           if (!self || self->curRow != row || self->curColumn != column ||
                               !self->gameObject()->activeSelf()) {
                               ::WarManager* map = ::WarManager::HeldInstance();
                               if (made && map && map->finishInit) WarPopupSteps::ArrowsAndPassCheck();
                               return;
                           }
                           // Runs after a failed claim too, so the player can press again.
                           self->SetButtonsUsable(true);
                           if (made) self->Collected(from);
                       });
}

void UI_DiamondMinePopups::Collected(engine::Vector3 from) {
    WarPopupSteps::LockMap(true);
    SoundMgr::PlaySound("Coin", 1, false);
    // The closing callback captures nothing of the pop-up, which is deactivated right after the
    // flight is started.
    WarPopupSteps::FlyIcons(from, WarPopupSteps::Bar::Develop, "Prefabs/UI/UI_Diamond", kIcons,
                            [] { WarPopupSteps::CloseStep(); });
    gameObject()->SetActive(false);
}

void UI_DiamondMinePopups::OnCloseButtonDown() {
    gameObject()->SetActive(false);
    WarPopupSteps::ShowMainMask(false);
}
