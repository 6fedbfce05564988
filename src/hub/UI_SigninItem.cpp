/*
 * Redraws one sign-in tile from two sources: the state SigninHelper gives for the day, and the
 * config row SigninManager holds for it. The state alone drives the text, frame and marks, so
 * these are drawn even when the day has no row.
 */
#include "hub/UI_SigninItem.h"

#include <string>

#include "cards/UI_CardPreview.h"
#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Sprite.h"
#include "hub/SigninHelper.h"
#include "hub/SigninManager.h"
#include "ui/RewardHelper.h"

namespace {

// A null image is skipped, so a tile may lack any of the marks.
void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void UI_SigninItem::Refresh(int day) {
    curDay_ = day;
    const SigninState state = SigninHelper::GetState(day);
    const SigninConfig* row = SigninManager::Instance()->Row(day);
    if (day_txt) {
        day_txt->text(std::string("<color=") + (state == SigninState::FinishSignin ? "#89D754" : "#FFFFFF") +
                      ">" + LocalizationHelper::GetWord("第x天", day) + "</color>");
        if (auto* outline = day_txt->GetComponent<engine::Outline>())
            outline->enabled(state != SigninState::UnfinishSignin);
    }
    if (dayBg_img)
        dayBg_img->sprite(engine::Sprite::LoadOrPlaceholder(
            std::string(SIGNIN_SPRITE_PATH) +
            (state == SigninState::CurSignin ? "signin_day_cur_frame" : "signin_day_unCur_frame")));
    Show(lock_img, state == SigninState::UnfinishSignin);
    Show(mask_img, state == SigninState::FinishSignin);
    Show(checkmark_img, state == SigninState::FinishSignin);
    // Without a row the reward icon, text and button keep what they had.
    if (!row) return;
    if (reward_img) reward_img->sprite(SigninHelper::GetRewardIcon(row->rewardType, row->coe));
    if (reward_txt) reward_txt->text(RewardHelper::GetDes(row->rewardType, row->coe));
    if (reward_btn && row->rewardType == GameRewardType::Giant) {
        // Refresh may run again on the same tile; clearing first keeps one press to one preview.
        reward_btn->onClick().RemoveAllListeners();
        // The listener gets its own copy of the id and does not depend on the row pointer.
        const std::string id = row->coe;
        reward_btn->onClick().AddListener([id] { UI_CardPreview::Open(id, false); });
    }
}
