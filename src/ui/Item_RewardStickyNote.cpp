/*
 * Shows a reward's amount and icon on a note. SetRewardCfg stores the reward and the icon's box,
 * then calls RefreshUI, which writes the amount at once and the icon when its sprite is delivered.
 */
#include "ui/Item_RewardStickyNote.h"

#include "core/CustomExtension.h"
#include "economy/RewardH.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

void Item_RewardStickyNote::FindChildren() {
    if (!_textReward)
        if (engine::Transform* t = transform()->Find("TextReward"))
            _textReward = t->gameObject()->GetComponent<engine::Text>();
    if (!_iconReward)
        if (engine::Transform* t = transform()->Find("TextReward/IconReward"))
            _iconReward = t->gameObject()->GetComponent<engine::Image>();
}

void Item_RewardStickyNote::Awake() {
    FindChildren();
}

void Item_RewardStickyNote::SetRewardCfg(const RewardConfig& cfg, engine::Vector2 iconOriginalSize) {
    _cfg = cfg;
    _iconOriginalSize = iconOriginalSize;
    RefreshUI();
}

void Item_RewardStickyNote::RefreshUI() {
    // Repeated here because SetRewardCfg may come before Awake; a child already found is not
    // searched for again.
    FindChildren();
    if (_textReward) _textReward->text(RewardH::GetAmount(_cfg, false));
    engine::Ref<Item_RewardStickyNote> self = this;
    RewardH::GetRewardIcon(_cfg, [self](std::shared_ptr<engine::Sprite> sprite) {
        // The note or its icon may be destroyed before the sprite comes.
        if (!self || !self->_iconReward) return;
        engine::Image* icon = self->_iconReward.get();
        icon->sprite(std::move(sprite));
        // The picture keeps its proportions inside the box set next.
        icon->preserveAspect(true);
        CustomExtension::SetRectTransformSize(icon->gameObject()->transformAs<engine::RectTransform>(),
                                              self->_iconOriginalSize);
    });
}
