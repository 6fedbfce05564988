/*
 * Fills a prize cell with its icon and count, finding both widgets by child position and reading
 * the doubling state from the activity record.
 */
#include "events/im/IMRewardItem.h"

#include "boot/AssetsLoaderMgr.h"
#include "core/EnumExtension.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"

// Child order matters: the icon must come first and the text second.
void IMRewardItem::Awake() {
    engine::Transform* t = transform();
    if (t->childCount() > 0) rewardIcon.reset(t->GetChild(0)->GetComponent<engine::Image>());
    if (t->childCount() > 1) rewardCount.reset(t->GetChild(1)->GetComponent<engine::Text>());
}

std::string IMRewardItem::CountText(IMRewardType rewardType, int count) {
    auto record = IMActivityManager::Instance()->ActivityData();
    // Doubling comes before the choice of unit, so 45 minutes become 90 and show as 1.5 hours.
    if (record && record->turntableDouble()) count *= 2;
    if (rewardType != IMRewardType::ExpPoint && rewardType != IMRewardType::Gold)
        return std::to_string(count);
    if (count < 60) return std::to_string(count) + LocalizationHelper::GetWord("分钟");
    return engine::NetFormat::FloatToString(static_cast<float>(count) / 60.0f) +
           LocalizationHelper::GetWord("小时");
}

void IMRewardItem::RefreshCount(IMRewardType rewardType, int count) {
    if (rewardCount) rewardCount->text(CountText(rewardType, count));
    if (rewardIcon)
        rewardIcon->overrideSprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(
            std::string("Sprites/IMRewardIcon/") + IMRewardTypeName(rewardType)));
}

// RefreshCount goes first because SetNativeSize measures the sprite it sets. The scale is
// multiplied, not assigned, so a second Init would enlarge the icon to 2.25 times; use
// RefreshCount for later changes.
void IMRewardItem::Init(IMRewardType rewardType, int count) {
    RefreshCount(rewardType, count);
    if (!rewardIcon) return;
    rewardIcon->SetNativeSize();
    engine::Vector3 scale = rewardIcon->transform()->localScale();
    scale.x *= kIconScale;
    scale.y *= kIconScale;
    rewardIcon->transform()->localScale(scale);
}
