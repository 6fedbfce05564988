// One row of the gear shop: draws an offer (picture, level number or soldier icon) and starts the
// shop drag when pressed.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/cogmarch/CogmarchTables.h"

namespace MiniGame::Cogmarch {

struct ShopGearItem {
    GearConfig cfg;
    int price = 0;
};

class GearShopItem : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    static constexpr const char* kSoldierIconFolder =
        "Assets/Bundles/NewSprites/Cogmarch/SoldierIcon/Tindel/";

    engine::Ref<engine::Image> ImgGear;
    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<engine::Text> TeNum;
    GearConfig currConfig;
    int price = 0;

    void Awake() override;
    void SetData(const ShopGearItem& itemCfg);
    void Refresh();
    // The soldier table row a soldier gear shows at the player's age.
    static int SoldierRowOf(const GearConfig& cfg);
    void OnPointerDown(engine::PointerEventData& eventData) override;

    ENGINE_COMPONENT(GearShopItem, engine::MonoBehaviour)
};

}  // namespace MiniGame::Cogmarch
