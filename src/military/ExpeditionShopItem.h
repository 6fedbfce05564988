// One row of the expedition shop: the goods' frame, icon, name and text, the price, and the buy
// paid on the server before the goods are granted. A giant row is sold out while its giant is
// owned, whatever the shop record says.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/ExpeditionShopConfig.h"

namespace engine {
class Sprite;
}

class ExpeditionShopItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "ExpeditionShopItem";
    static constexpr const char* kBuyReason = "消耗远征点_商店";

    engine::Ref<engine::Button> portrait_btn;
    engine::Ref<engine::Button>
        buy_btn;  ///< children "FinishBuy" and "UnBuy" (price "NeedExpeditionCoin_txt")
    engine::Ref<engine::Image> portrait_img;
    engine::Ref<engine::Image> iconBg;  ///< the card frame, giants only
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Text> des_txt;

    ExpeditionShopConfig CurShopItemConfig;  ///< the row shown

    // Shows the row of the shop table and wires its buttons; nothing for an unknown id.
    void Refresh(const std::string& id);
    bool IsBuy() const;

    void SetRewardBg(GameRewardType type, const std::string& coe);
    static std::shared_ptr<engine::Sprite> GetRewardIcon(GameRewardType type, const std::string& coe);
    static std::string GetRewardName(GameRewardType type, const std::string& coe);
    static std::string GetRewardDes(GameRewardType type, const std::string& coe);
    static engine::Vector2 GetIconSize(GameRewardType type, const std::string& coe);
    static bool GetShowBg(GameRewardType type, const std::string& coe);

    void OnBuyButtonDown();
    void OnPortraitButtonDown();

    ENGINE_COMPONENT_FIELDS(ExpeditionShopItem, engine::MonoBehaviour, portrait_btn, buy_btn, portrait_img,
                            iconBg, name_txt, des_txt)
};
