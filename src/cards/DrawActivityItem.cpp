/*
 * Fills the draw-activity banner from one record: giant cards first, then, for a monthly-card
 * holder, the super card as well. The countdown is not kept here but in the static
 * CardManager::activityCutdown, which Refresh sets and Update reads. An empty giant list ends
 * Refresh early, leaving the super card hidden and the tip and countdown as they were.
 */
#include "cards/DrawActivityItem.h"

#include <cmath>
#include <string>

#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "cards/UI_CardPreview.h"
#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "net/DrawActivity.h"

namespace {

std::string DrawActivityTip(double coe) {
    const std::string multiplier = engine::NetFormat::Format("<color=red><size=40>{0}</size></color>",
                                                             engine::NetFormat::DoubleToString(coe));
    return LocalizationHelper::GetWord("抽卡活动tips", multiplier);
}

}  // namespace

void DrawActivityItem::Refresh(std::shared_ptr<DrawActivity> info, bool haveMonthCard) {
    drawActivityInfo = std::move(info);
    if (!drawActivityInfo) return;
    // Hidden first, so a card from an earlier record cannot linger when a later check returns.
    if (SuperCard) SuperCard->SetActive(false);
    const DrawActivity& activity = *drawActivityInfo;
    if (activity.giant.list.empty()) return;
    CardUtils* cards = CardUtils::Instance();
    for (size_t i = 0; i < activity.giant.list.size() && i < giant_btn.size(); ++i) {
        // The id is copied because the listener outlives this loop.
        const std::string id = activity.giant.list[i].id;
        if (engine::Button* button = giant_btn[i].get()) {
            button->gameObject()->SetActive(true);
            // Refresh can run again on the same buttons; without this, a click would also open the
            // cards of earlier records.
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([id] { UI_CardPreview::Open(id, false); });
        }
        if (i < giant_img.size() && giant_img[i]) giant_img[i]->texture(cards->GetSprite(id));
    }
    CardManager::activityCutdown = activity.giant.cutdown;
    if (tips_txt) tips_txt->text(DrawActivityTip(activity.giant.list.front().coe));
    if (!haveMonthCard || activity.superGiant.list.empty() || !SuperCard) return;
    const std::string godId = activity.superGiant.list.front().id;
    SuperCard->SetActive(true);
    if (const GodCard* row = cards->GetCardByID(godId, true); row && SuperCardImg)
        SuperCardImg->texture(row->GetAvatar());
    if (auto* button = SuperCard->GetComponent<engine::Button>()) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([godId] { UI_CardPreview::Open(godId, true); });
    }
    // Written last, the super card's countdown and tip replace the giants' values set above.
    CardManager::activityCutdown = activity.superGiant.cutdown;
    if (tips_txt) tips_txt->text(DrawActivityTip(activity.superGiant.list.front().coe));
}

void DrawActivityItem::Update() {
    if (!curdown_txt) return;
    curdown_txt->text(TimeUtils::GetTimeStr(std::trunc(CardManager::activityCutdown)) +
                      LocalizationHelper::GetWord("后结束"));
}
