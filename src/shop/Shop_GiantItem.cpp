/*
 * Fills a card tile and wires its press to the card preview. Setup is called by the code that
 * builds the tile, or by Start for a preset card; setUp_ tells Start that the first has happened.
 * isGod has to be set before Setup, as it picks the card lookup, the frame, the portrait and what
 * the preview shows.
 */
#include "shop/Shop_GiantItem.h"

#include <memory>

#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "cards/UI_CardPreview.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "ui/UIMgr.h"

void Shop_GiantItem::Start() {
    // Only a template's preset card: a tile the builder set up keeps its quantity.
    if (!setUp_ && !giantId.empty()) Setup(giantId, 1, true);
}

void Shop_GiantItem::Setup(const std::string& id, int quantity, bool enableClick) {
    giantId = id;
    setUp_ = true;
    if (tvQuantity)
        tvQuantity->text(quantity >= 2 ? engine::NetFormat::Format("x{0}", quantity) : std::string());
    CardUtils* cards = CardUtils::Instance();
    const GodCard* card = cards->GetCardByID(id, isGod);
    if (card) {
        if (isGod) {
            if (imgBg) {
                imgBg->sprite(CardUtils::getSuperCardFrame());
                auto material = std::make_shared<engine::Material>(nullptr);
                material->name = kGodFrameMaterial;
                imgBg->material(material);
            }
            if (imgIcon) imgIcon->texture(card->GetAvatar());
        } else {
            if (imgBg) {
                // A tile that showed a god card before would otherwise keep that material on a
                // giant's frame.
                imgBg->material(nullptr);
                imgBg->sprite(cards->GetCardFrame(card->maxLevel));
            }
            if (imgIcon) imgIcon->texture(cards->GetSprite(id));
        }
    }
    if (!btnClick) return;
    // Old listeners go before the enableClick test, so a repeated Setup neither stacks previews
    // nor leaves a disabled tile pressable.
    btnClick->onClick().RemoveAllListeners();
    if (!enableClick) return;
    const bool god = isGod;
    btnClick->onClick().AddListener([id, god] {
        UIMgr::Instance()->TryAsyncOpenUI<UI_CardPreview>("", true, [id, god](UI_CardPreview* preview) {
            if (preview) preview->Refresh(id, god);
        });
    });
}
