/*
 * Draws one top-up tier from its reward data and two flags, reached and claimed. Set can be run
 * again on the same row: it clears the old click listeners and stops the old pulse before it adds
 * new ones. Clicks go out through the two caller-supplied actions, one for a reward's tip and one
 * for claiming the tier by id.
 */
#include "shop/Item_RechargeReward.h"

#include <algorithm>
#include <string>

#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"

namespace {

// Index 1 is the "on" picture and 0 the plain one; a list too short for the index gives a null
// sprite.
std::shared_ptr<engine::Sprite> RechargeSpriteAt(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                                 bool second) {
    const size_t at = second ? 1 : 0;
    return at < sprites.size() ? sprites[at] : nullptr;
}

engine::Button* RechargeButtonOf(engine::Component* c) {
    return c ? c->gameObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void Item_RechargeReward::Set(const RechargeItemInfo& rechargeInfo, bool isRecevied, bool isCanRecevie,
                              TipAction tipac, RewardAction rewardac, float rate) {
    const std::vector<RewardConfig> rewards = rechargeInfo.GetConfig();
    const bool claimable = isCanRecevie && !isRecevied;
    if (reward) {
        reward->Set(rewards, isRecevied);
        engine::Transform* cells = reward->transform();
        // Stops at the shorter of the two counts, so a spare cell gets no reward and a spare
        // reward no listener.
        for (int i = 0; i < cells->childCount() && i < static_cast<int>(rewards.size()); ++i) {
            engine::Transform* cell = cells->GetChild(i);
            if (engine::Button* b = cell->gameObject()->GetComponent<engine::Button>()) {
                b->onClick().RemoveAllListeners();
                // The reward is copied into the listener because the rewards vector ends with this
                // call.
                const RewardConfig config = rewards[static_cast<size_t>(i)];
                engine::Ref<engine::Transform> anchor(cell);
                b->onClick().AddListener([tipac, config, anchor] {
                    if (tipac && anchor) tipac(config, anchor.get());
                });
            }
        }
        // The background goes by reached alone and the icon by claimable: a tier already claimed
        // has background 1 but icon 0.
        if (auto* image = reward->gameObject()->GetComponent<engine::Image>())
            image->sprite(RechargeSpriteAt(bg_CanReceive, isCanRecevie));
    }
    if (iconBG) iconBG->sprite(RechargeSpriteAt(icon_CanReceive, claimable));
    if (iconReceived) iconReceived->SetActive(isRecevied);
    if (received) received->SetActive(isRecevied);
    if (iconCount)
        iconCount->text(claimable ? LocalizationHelper::GetWord("领取") : std::to_string(rechargeInfo.exp));
    // The old pulse is stopped and the scale put back to 1, or a row claimed in mid-pulse would
    // stay at an odd size.
    if (iconBG) {
        engine::DOKill(iconBG->transform());
        iconBG->transform()->localScale(engine::Vector3(1, 1, 1));
    }
    const int id = rechargeInfo.id;
    // The icon and the reward area both claim the tier; listeners are cleared even when it is not
    // claimable, so an old claim click cannot remain.
    for (engine::Button* b : {RechargeButtonOf(iconBG.get()), RechargeButtonOf(reward.get())}) {
        if (!b) continue;
        b->onClick().RemoveAllListeners();
        if (claimable)
            b->onClick().AddListener([rewardac, id] {
                if (rewardac) rewardac(id);
            });
    }
    // Loops of -1 run without end and Yoyo swings back, so the icon moves between 1 and 1.1 until
    // the next Set kills it.
    if (claimable && iconBG)
        engine::DOScale(iconBG->transform(), kPulseScale, kPulseSeconds)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    if (rateFill) rateFill->fillAmount(std::clamp(rate, 0.0f, 1.0f));
}
