#include "events/im/IMRewardItem.h"

#include <sstream>

#include "boot/AssetsLoaderMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void IMRewardItem::Awake() {
    if (transform()->childCount() > 0) rewardIcon = transform()->GetChild(0)->GetComponent<engine::Image>();
    if (transform()->childCount() > 1) rewardCount = transform()->GetChild(1)->GetComponent<engine::Text>();
}

void IMRewardItem::Init(IMRewardType rewardType, int count) {
    RefreshCount(rewardType, count);
    if (rewardIcon) {
        rewardIcon->SetNativeSize();
        rewardIcon->transform()->localScale({1.5f, 1.5f, 1});
    }
}

void IMRewardItem::RefreshCount(IMRewardType rewardType, int count) {
    if (!rewardIcon || !rewardCount) Awake();
    if (rewardCount) {
        if (rewardType == IMRewardType::ExpPoint || rewardType == IMRewardType::Gold) {
            if (count < 60) {
                rewardCount->text(std::to_string(count) + LocalizationHelper::GetWord("分钟"));
            } else {
                std::ostringstream hours;
                hours.precision(7);
                hours << static_cast<float>(count) / 60.f;
                rewardCount->text(hours.str() + LocalizationHelper::GetWord("小时"));
            }
        } else {
            rewardCount->text(std::to_string(count));
        }
    }
    if (rewardIcon)
        rewardIcon->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(
            "Sprites/IMRewardIcon/" + std::string(IMRewardTypeName(rewardType))));
}
