/*
 * Fills one hero row with picture, word and click handler, and can be called again on the same row
 * for another hero.
 */
#include "battle/UIHeroItem.h"

#include <string>

#include "core/EnumExtension.h"
#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

void UIHeroItem::SetHero(SoldierType type, std::function<void(SoldierType)> onClinck) {
    heroType = type;
    std::string name = EnumExtension::GetName(type);
    // "Archer_Sea" would become "Archer"; a name that is just "_Sea" is not longer than four
    // characters and stays whole.
    if (name.size() > 4 && name.ends_with("_Sea")) name.resize(name.size() - 4);
    if (heroIcon)
        heroIcon->sprite(LocalizationHelper::GetLocalizeRes<engine::Sprite>("Sprites/Soldier/" + name));
    if (heroText) heroText->text(LocalizationHelper::GetWord(name));
    if (btn) {
        // Without this a refilled row would also report its former hero.
        btn->onClick().RemoveAllListeners();
        btn->onClick().AddListener([onClinck = std::move(onClinck), type] {
            if (onClinck) onClinck(type);
        });
    }
    gameObject()->SetActive(true);
}
