/*
 * Fills a reward window with rows cloned from a template and closes it on confirm. Set can be
 * called again on the same window, because tempCache remembers the rows to remove. The sprite and
 * text come from RewardHelper by reward type.
 */
#include "events/passes/UI_GainRewardHint.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/passes/LinkageConfig.h"
#include "ui/RewardHelper.h"

void UI_GainRewardHint::Awake() {
    engine::Ref<UI_GainRewardHint> self(this);
    if (confirm_btn)
        confirm_btn->onClick().AddListener([self] {
            if (self) self->Dispose();
        });
}

void UI_GainRewardHint::Set(const RewardListConfig& config) {
    for (auto it = tempCache.rbegin(); it != tempCache.rend(); ++it)
        if (*it) engine::Object::Destroy(it->get());
    tempCache.clear();
    // Without a template the old rows are already gone, so the window stays empty.
    if (!rewardItem) return;
    for (const RewardItemConfig& reward : config.rewardList) {
        // Made under this screen's transform, where it stays if rewardContent is unset.
        engine::GameObject* row = engine::Instantiate(rewardItem.get(), transform());
        if (engine::Transform* img = row->transform()->Find("Reward_img"))
            if (auto* image = img->gameObject()->GetComponent<engine::Image>())
                image->sprite(RewardHelper::GetImg(reward.type, ""));
        if (engine::Transform* amount = row->transform()->Find("RewardAmount_txt"))
            if (auto* txt = amount->gameObject()->GetComponent<engine::Text>())
                txt->text(RewardHelper::GetDes_New(reward.type, reward.amount, ""));
        if (rewardContent) row->transform()->SetParent(rewardContent.get(), false);
        // Activated last, once its picture, text and parent are in place.
        row->SetActive(true);
        tempCache.push_back(row);
    }
}
