/*
 * Fills a reward tile from a row's key: the icon comes from the shop's own pictures or else the
 * reward table, then come the amount, the order's quantity and the press. A press opens the reward
 * panel asynchronously and the tile remembers it, so that OnDisable can take the tip down together
 * with the tile.
 */
#include "shop/Shop_RewardItem.h"

#include <vector>

#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "hub/AvatarFrameConfig.h"
#include "shop/ShopUtils.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

void Shop_RewardItem::Setup(const std::string& key, int count, int quantity, bool enableClick) {
    std::string iconName = key;
    std::vector<std::string> extra;
    const bool frame = key.find("AvatarFrame") != std::string::npos;
    if (frame) {
        // "AvatarFrame_Gold" gives the icon name "AvatarFrame" and the frame name "Gold", whose
        // path follows as the extra text. A frame without a row still passes one empty text, so
        // the sprite lookup gets an entry either way.
        const auto [name, frameName] = BagInfoEx::SplitKey(key);
        iconName = name;
        ConfigManager* configs = ConfigManager::Instance();
        const AvatarFrame* row = configs && configs->AvatarFrameConfig
                                     ? configs->AvatarFrameConfig->GetAvatarFrameByName(frameName)
                                     : nullptr;
        extra.push_back(row ? row->path : std::string());
    }
    if (imgReward) {
        // Kinds the shop's own pictures lack show the reward table's icon, and none a bare box.
        std::shared_ptr<engine::Sprite> icon = ShopUtils::getSpriteByName(iconName, extra);
        if (!icon) {
            const std::vector<RewardConfig> rewards =
                BagInfoEx::ToRewardConfigList({BagInfo{"", key, count}});
            if (!rewards.empty()) icon = RewardH::GetIcon(rewards.front(), UISystemType::Common);
        }
        imgReward->gameObject()->SetActive(icon != nullptr);
        if (icon) imgReward->sprite(std::move(icon));
    }
    if (tvCount) {
        tvCount->gameObject()->SetActive(!frame);
        // Whole hours only: 7200 seconds read as 2 and 5400 as 1, followed by the localized word
        // for hour.
        tvCount->text(key == "noAD" ? engine::NetFormat::Format("{0}{1}", count / kSecondsPerHour,
                                                                LocalizationHelper::GetWord("小时"))
                                    : engine::NetFormat::Format("{0}", count));
    }
    if (tvQuantity)
        tvQuantity->text(quantity < 2 ? std::string() : engine::NetFormat::Format("{0}", quantity));
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    button->onClick().RemoveAllListeners();
    if (!enableClick) return;
    // The press and the panel's arrival both come later than Setup, so each callback checks that
    // the tile still exists before using it.
    engine::Ref<Shop_RewardItem> self(this);
    button->onClick().AddListener([self, key] {
        if (!self) return;
        UIMgr::Instance()->TryAsyncOpenUI<UI_RewardPanel>("", true, [self, key](UI_RewardPanel* panel) {
            if (!self || !panel) return;
            self->_rewardPanel = panel;
            panel->ShowRewardTip(ShopUtils::getDescByName(key), self->transform());
        });
    });
}

void Shop_RewardItem::OnDisable() {
    if (_rewardPanel) _rewardPanel->HideRewardTip();
}
