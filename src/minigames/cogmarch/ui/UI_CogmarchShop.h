// The gear shop panel between waves: three slots of offers priced in meat, and the refresh, play,
// video and age upgrade buttons. Offers are bought by dragging them onto the board.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/cogmarch/CogmarchTables.h"
#include "minigames/cogmarch/board/GearShopItem.h"
#include "minigames/cogmarch/gears/GearDragInfo.h"

namespace MiniGame::Cogmarch {

class CogmarchGearCtrl;

class UI_CogmarchShop : public engine::MonoBehaviour {
public:
    using ShopGearItem = MiniGame::Cogmarch::ShopGearItem;
    static constexpr int kSlotCount = 3;
    static constexpr int kVideoMeat = 10;

    static UI_CogmarchShop* Instance() { return instance_.get(); }

    engine::Ref<engine::Button> btnRefresh;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Transform> gearList;  ///< slots "gear1" to "gear3"
    engine::Ref<engine::GameObject> slotGearTemplate;
    engine::Ref<engine::Button> btnPayVideo;
    engine::Ref<engine::Button> btnUpgrade;
    std::vector<std::optional<ShopGearItem>> showList;
    int refreshPrice = 0;
    std::vector<engine::Ref<GearShopItem>> gearShopItemList;

    // The panel's parts are found by name when it is created.
    void Awake() override;
    void OnDestroy() override;

    void ShowShop(float t);
    void RandomGears(const std::vector<int>& gearIds);
    void CalculatePrice(ShopGearItem& item) const;
    void InitShopItem(int index, const std::optional<ShopGearItem>& item);
    void UpdateMuzleBuys(int amount);
    void RefreshGearShopItemPriceText();
    static void UpdatePriceColor(int price, engine::Text* text);
    void OnRefreshHandler();
    void OnPlay();
    void OnPlayClicked();
    void OnVideoClicked();
    void OnUpgradeClicked();
    void ShowAnimation(bool show, bool skipReward, const std::string& guideEvent);
    void ShowGuideInfo(bool show);
    std::optional<GearDragInfo> CheckDrageInShopGear(engine::Vector2 position) const;
    engine::Transform* GetGearFromItem(int index) const;
    void MoveToGearItem(engine::GameObject* gear, int index);
    void BuyGear(CogmarchGearCtrl* gear, const std::function<void(bool)>& callback);
    bool IsInDustbin(engine::Vector2 /*position*/) const { return true; }
    engine::GameObject* CreateRandomGear() { return nullptr; }
    void OnShowSellInfo(bool /*show*/, const GearConfig& /*gearData*/) {}
    void RefreshPayMuscle() {}

    engine::Transform* Slot(int number) const;  ///< "gear" + number, or null
    static engine::Text* PriceText(engine::Transform* owner);

    ENGINE_COMPONENT(UI_CogmarchShop, engine::MonoBehaviour)

private:
    static inline engine::Ref<UI_CogmarchShop> instance_;
};

}  // namespace MiniGame::Cogmarch
