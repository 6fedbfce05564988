/*
 * Draws one mission condition as either a picture or a rarity frame with stars. SetCond picks the
 * layout and splits the required star number into a colour tier and a count of lit places, both
 * based on the places its rarity has; SetFit switches the fulfilled mark on its own.
 */
#include "economy/UI_AlogyCondItem.h"

#include <algorithm>

#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/ui/Sprite.h"

// Each full round of places raises the tier by one: star 7 over 3 places gives 6 / 3 + 1 = 3.
// places must not be zero.
int UI_AlogyCondItem::StarTier(int star, int places) {
    return std::clamp((star - 1) / places + 1, 1, kStarTiers);
}

// A full round lights all places, not none: 6 over 3 gives 3, while 7 gives 1.
int UI_AlogyCondItem::FilledStars(int star, int places) {
    const int f = star % places;
    return f == 0 ? places : f;
}

void UI_AlogyCondItem::SetCond(const AlogyMission::Cond& cond) {
    if (cond.condType == CondType::Picture) {
        if (Cond2) Cond2->SetActive(true);
        if (Cond1) Cond1->SetActive(false);
        if (PictureIcon) PictureIcon->sprite(CardUtils::GetImpactIcon(cond.c_param1));
        return;
    }
    if (Cond1) Cond1->SetActive(true);
    if (Cond2) Cond2->SetActive(false);
    int rarity = cond.c_param1;
    if (rarity < 0 || rarity >= static_cast<int>(rare_max_star.size())) {
        // The data check keeps rarities in 0 … 3; a wrong row still draws, as the nearest one.
        Fennick::LogMgr::LogError(
            engine::NetFormat::Format("UI_AlogyCondItem: rarity {0} out of range", rarity));
        rarity = std::clamp(rarity, 0, static_cast<int>(rare_max_star.size()) - 1);
    }
    if (RareFrame) RareFrame->sprite(CardUtils::GetProtaitBorder(0, rarity + 1));
    const int places = rare_max_star[static_cast<size_t>(rarity)];
    const int tier = StarTier(cond.c_param2, places);
    const int filled = FilledStars(cond.c_param2, places);
    for (size_t i = 0; i < StarsGos.size(); ++i) {
        engine::Image* star = StarsGos[i].get();
        if (!star) continue;
        const int at = static_cast<int>(i);
        star->gameObject()->SetActive(at < places);
        // Tiers are passed from zero, so tier 3 asks for 2; -1 asks for the unlit star.
        if (at < places) star->sprite(CardUtils::GetStarSprite(at < filled ? tier - 1 : -1));
    }
}

void UI_AlogyCondItem::SetFit(bool on) {
    if (ach_mark) ach_mark->SetActive(on);
}
