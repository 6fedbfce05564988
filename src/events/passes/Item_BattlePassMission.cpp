/*
 * Binds a row to a mission id, draws it from two config lookups, and claims its points through
 * BattlePassMgr. Refresh stores the id and both lookups, and State and OnClaimBtn then work from
 * them, so Refresh has to run first. A successful claim redraws the page before the row, then
 * starts the award effect.
 */
#include "events/passes/Item_BattlePassMission.h"

#include <string>

#include "economy/GameManager.h"
#include "economy/MissionMgr.h"
#include "engine/base/NetFormat.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/BattlePassMissionConfig.h"
#include "events/passes/UI_Shopping_BattlePass.h"
#include "ui/ButtonClick.h"
#include "ui/SoundMgr.h"

// A row without a pass config reports -1, the same as a mission in progress, so it can't be
// claimed.
int Item_BattlePassMission::State() const {
    return bpmConfig ? bpmConfig->GetState() : -1;
}

void Item_BattlePassMission::Refresh(const std::string& missionId) {
    id = missionId;
    mConfig = MissionMgr::Instance()->GetConfig(missionId);
    bpmConfig = BattlePassMgr::Instance()->GetMissionConfig(missionId);
    const int state = State();
    if (icon_img && bpmConfig) icon_img->sprite(bpmConfig->icon);
    if (des_txt) des_txt->text(mConfig ? mConfig->GetDes() : std::string());
    // State -1 draws the progress number black, any other state green. With progress 3 and target
    // 5 the text reads 3/5, and a missing config puts 0 in its place.
    if (progress_txt)
        progress_txt->text(engine::NetFormat::Format(
            "<color={0}>{1}</color>/<color=#50C12E>{2}</color>", state == -1 ? "#000000" : "#50C12E",
            mConfig ? mConfig->GetProgress() : 0, bpmConfig ? bpmConfig->GetTargetNeed() : 0));
    if (gainPoint_txt) gainPoint_txt->text(std::to_string(bpmConfig ? bpmConfig->GetGainPoint() : 0));
    if (dailyMissionTips_img)
        dailyMissionTips_img->gameObject()->SetActive(bpmConfig && bpmConfig->isDailyMission);
    if (isClaim_img) isClaim_img->gameObject()->SetActive(state == 1);
    if (!claim_btn) return;
    // Undoes the disabling in OnClaimBtn, which would otherwise outlast the claim on a row that is
    // drawn again.
    claim_btn->enabled(true);
    if (engine::Transform* dot = claim_btn->transform()->Find("RDS_img"))
        dot->gameObject()->SetActive(state == 0);
    claim_btn->gameObject()->SetActive(state != 1);
    claim_btn->interactable(state == 0);
    engine::Ref<Item_BattlePassMission> self(this);
    ReplaceClick(claim_btn.get(), [self] {
        if (self) self->OnClaimBtn();
    });
}

void Item_BattlePassMission::OnClaimBtn() {
    if (!bpmConfig) return;
    // Blocks a second click while the claim is pending; a failed answer enables the button again.
    if (claim_btn) claim_btn->enabled(false);
    engine::Ref<Item_BattlePassMission> self(this);
    // Copied because the row's id can change before the answer arrives.
    const std::string missionId = id;
    // The points advance the mission in their own commit; this only redraws.
    BattlePassMgr::Instance()->GainPoint(
        bpmConfig->GetGainPoint(),
        [self, missionId](bool ok) {
            if (!ok) {
                if (self && self->claim_btn) self->claim_btn->enabled(true);
                return;
            }
            // Looked up when the answer comes, as the page may have closed meanwhile.
            UI_Shopping_BattlePass* page = UI_Shopping_BattlePass::Find();
            if (page) page->RefreshProgress();
            if (page && page->missonPage) page->missonPage->Refresh();
            if (!self) return;
            self->Refresh(missionId);
            SoundMgr::PlaySound("Coin", 1, false);
            GameManager* root = GameManager::Instance();
            // The effect flies from the button to the page's progress object, so it is skipped if
            // either end is missing.
            if (!root || !page || !page->progress_go || !page->missonPage || !self->claim_btn) return;
            root->ShowAwardEffect(self->claim_btn->transform()->position(),
                                  page->progress_go->transform()->position(), page->missonPage->transform(),
                                  kPointTemplate, -1, kPointIcons, nullptr, kPointFlight, true, false);
        },
        missionId);
}
