/*
 * Draws one tier row and wires its two buttons. A claimed row shows the mask and neither button;
 * otherwise the current tier of a bought fund shows the go button and other cases show the claim
 * button. The level is read when SetItem runs, so a later change of level shows only after another
 * call.
 */
#include "shop/UI_GrowthFund_Item.h"

#include <charconv>

#include "core/CustomExtension.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "hub/UI_Main.h"
#include "shop/GrowthFundHelper.h"
#include "warmap/WarData.h"

void UI_GrowthFund_Item::Awake() {
    engine::Ref<UI_GrowthFund_Item> self(this);
    if (gain_btn)
        gain_btn->onClick().AddListener([self] {
            if (!self) return;
            CustomExtension::ShowScaleEffect(self->gain_btn.get(), [self] {
                // gainIdx is read when the effect calls back, so a reused row claims the tier it
                // holds now.
                if (self) GrowthFundHelper::Instance()->GainReward(self->gainIdx);
            });
        });
    if (goto_btn)
        goto_btn->onClick().AddListener([self] {
            if (!self) return;
            CustomExtension::ShowScaleEffect(self->goto_btn.get(), [] {
                if (UI_Main* main = UI_Main::Find()) main->OnWarButtonDown();
            });
        });
}

void UI_GrowthFund_Item::SetItem(int idx, const std::vector<RewardConfig>& rewards,
                                 const std::string& conditon, bool gained, bool current, bool bought) {
    gainIdx = idx;
    if (count_text)
        count_text->text(rewards.empty() ? std::string("0") : std::to_string(rewards.front().amount));
    if (condition_text) condition_text->text(LocalizationHelper::GetWord("成长基金领取条件", conditon));
    auto show = [](auto& ref, bool on) {
        if (ref) ref->gameObject()->SetActive(on);
    };
    if (gained) {
        if (gain_mask) gain_mask->SetActive(true);
        if (current_mark) current_mark->SetActive(false);
        show(gain_btn, false);
        show(goto_btn, false);
        return;
    }
    if (gain_mask) gain_mask->SetActive(false);
    if (current_mark) current_mark->SetActive(current);
    GameManager* root = GameManager::Instance();
    const int level = root && root->WarData ? root->WarData->curWarLevel : 0;
    int condition = 0;
    const auto [end, ec] = std::from_chars(conditon.data(), conditon.data() + conditon.size(), condition);
    // The whole text must be a number and the level must exceed it: "12" passes from level 13 on,
    // while "12a" or an empty text does not pass.
    const bool passed = ec == std::errc() && end == conditon.data() + conditon.size() && level > condition;
    const bool claimable = bought && passed;
    // Before the purchase the current tier also keeps its claim button, but disabled.
    show(gain_btn, !(current && bought));
    if (gain_btn) gain_btn->interactable(claimable);
    if (gainRedPoint) gainRedPoint->SetActive(claimable);
    show(goto_btn, current && bought);
}
