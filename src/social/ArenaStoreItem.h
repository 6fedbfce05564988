// One row of the arena store: a giant (sold once), giant points or a giant prop, bought with arena
// points through the server's currency ledger.
#pragma once

#include "data/ArenaStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class UI_ArenaStore;

// SetUp must run before the row is of use; it stores the goods and binds the clicks. Buying is
// private and reached through the buy button.
class ArenaStoreItem : public engine::MonoBehaviour {
public:
    // The three reasons go out as the request's getType and are also handed to the point counter,
    // so they are data rather than display text.
    static constexpr const char* kGiantReason = "消耗竞技场点_换购伟人";
    static constexpr const char* kGiantPointReason = "消耗竞技场点_购买伟人点";
    static constexpr const char* kPropReason = "消耗竞技场点_购买伟Tindel升级道具";
    static constexpr const char* kCardSource = "竞技场商店换取";
    static constexpr const char* kPushLabel = "竞技场商店购买";

    // The row's own copy of its goods, replaced by each SetUp and read again by later clicks.
    ArenaStore _store;
    // May be null: each use checks it, and the giant price test then falls back to the record.
    engine::Ref<UI_ArenaStore> store;  ///< the screen that made the row

    engine::Ref<engine::Image> iconBg;
    engine::Ref<engine::RawImage> Avatar;
    engine::Ref<engine::Image> Avatar_point;
    engine::Ref<engine::Image> PropIcon;
    engine::Ref<engine::Text> tvName;
    engine::Ref<engine::Text> tvDesc;
    engine::Ref<engine::Text> tvOnlyName;
    engine::Ref<engine::Text> tvCost;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> giant_btn;
    // Shown in place of the price once a giant is owned.
    engine::Ref<engine::GameObject> boughtPoint;
    engine::Ref<engine::GameObject> weituBg;
    engine::Ref<engine::GameObject> pointBg;

    void SetUp(const ArenaStore& row);
    bool IsBoughtGiant() const;

    ENGINE_COMPONENT_FIELDS(ArenaStoreItem, engine::MonoBehaviour, iconBg, Avatar, Avatar_point, PropIcon,
                            tvName, tvDesc, tvOnlyName, tvCost, btnBuy, giant_btn, boughtPoint, weituBg,
                            pointBg)

private:
    // The extra points are nonzero for giant-point rows alone.
    void Buy(const char* reason, int extraGiantPoints);
    void OnBought();
    void ShowBackground(bool giant);
};
