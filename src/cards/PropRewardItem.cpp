/*
 * Fills one reward cell and starts its pop-in; an unknown id leaves the icon alone, but count and
 * animation still run.
 */
#include "cards/PropRewardItem.h"

#include "cards/GiantPropManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Sprite.h"

void PropRewardItem::ShowProp(const std::string& id, int count) {
    if (const GiantPropItem* prop = GiantPropManager::Instance()->GetPropInfo(id))
        if (propIcon) propIcon->sprite(prop->GetIconSprite());
    if (propCount) propCount->text(engine::NetFormat::Format("x{0}", count));
    // The tween starts from the current scale, so it must be zeroed first.
    transform()->localScale(engine::Vector3(0, 0, 0));
    engine::DOScale(transform(), 1.f, kScaleSeconds)->SetEase(engine::Ease::OutBack);
}
