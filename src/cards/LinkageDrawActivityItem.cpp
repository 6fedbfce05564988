/*
 * Fills the draw screen's banner from one activity answer. Refresh takes the first featured giant,
 * shows its avatar when a god-card row exists, and wires the click that opens the preview. It also
 * hands the countdown to CardManager and writes the tip.
 */
#include "cards/LinkageDrawActivityItem.h"

#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/UI_CardPreview.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/ui/Button.h"
#include "ui/UIMgr.h"

void LinkageDrawActivityItem::Refresh(std::shared_ptr<DrawActivity> info) {
    // Stored even when the check below returns early, so drawActivityInfo can be newer than the
    // banner shown.
    drawActivityInfo = info;
    if (!info || info->superGiant.list.empty()) return;
    if (SuperCard) SuperCard->SetActive(true);
    const ActivityGiantInfo featured = info->superGiant.list.front();
    const GodCard* row = CardUtils::Instance()->GetCardByID(featured.id, true);
    if (SuperCardImg && row) SuperCardImg->texture(row->GetAvatar());
    if (SuperCard)
        if (auto* button = SuperCard->GetComponent<engine::Button>()) {
            const std::string id = featured.id;
            // Refresh may run again on the same button; without this, one click would open a
            // preview for every earlier call.
            button->onClick().RemoveAllListeners();
            // Captures the id by value, because the click comes after this call's locals are gone.
            button->onClick().AddListener([id] {
                UIMgr::TryAsyncOpen<UI_CardPreview>("", [id](UI_CardPreview* preview) {
                    if (preview) preview->Refresh(id, true);
                });
            });
        }
    CardManager::activityCutdown = info->superGiant.cutdown;
    // Plain decimal text: the default text of a small coefficient would read "1E-05".
    if (tips_txt)
        tips_txt->text(LocalizationHelper::GetWord(
            "抽卡活动tips",
            engine::NetFormat::Format("<color=red><size=40>{0}</size></color>",
                                      engine::NetFormat::Format("{0:0.###############}", featured.coe))));
}
