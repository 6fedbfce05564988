/*
 * Draws a card from plain numbers. The one-argument overload collects them from GoblinsExtManager
 * and delegates to the five-argument one, which does all the drawing and skips any widget part
 * that is not set.
 */
#include "events/goblins/UI_GCard.h"

#include <string>

#include "cards/CardUtils.h"
#include "events/goblins/GoblinsCardArt.h"
#include "events/goblins/GoblinsExtManager.h"

void UI_GCard::SetGCard(int id, int rarity, int level, int spare, int needed) {
    if (icon) icon->sprite(GoblinsCardArt::Picture(id));
    if (giant_name_text) {
        const GodCard* giant = CardUtils::Instance()->GetCardByID(std::to_string(id), false);
        giant_name_text->text(giant ? giant->GetCardName() : std::string());
    }
    if (frame) frame->sprite(GoblinsCardArt::Frame(rarity));
    if (giant_lv_text) giant_lv_text->text("Lv." + std::to_string(level));
    // Level 0 ignores spare and needed: the text is a fixed "0/1" and the bar is empty.
    if (level == 0) {
        if (giant_canvas) giant_canvas->alpha(0.5f);
        if (up_arrow) up_arrow->SetActive(false);
        if (slice_text) slice_text->text("0/1");
        if (slice_fill) slice_fill->fillAmount(0);
        return;
    }
    if (giant_canvas) giant_canvas->alpha(1);
    float fill = 1;
    // A cost below 1, such as the -1 at the card's limit, shows the bare count with a full bar and
    // no arrow, and avoids dividing by zero. With 3 spare of 4 needed the text is "3/4", the fill
    // 0.75 and the arrow off; 4 of 4 turns it on.
    if (needed < 1) {
        if (slice_text) slice_text->text(std::to_string(spare));
    } else {
        if (slice_text) slice_text->text(std::to_string(spare) + "/" + std::to_string(needed));
        fill = static_cast<float>(spare) / static_cast<float>(needed);
    }
    if (slice_fill) slice_fill->fillAmount(fill);
    if (up_arrow) up_arrow->SetActive(needed > 0 && fill >= 1);
}

void UI_GCard::SetGCard(int id) {
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    const GoblinsTindelInfo* info = ext->GetTindelInfoById(id);
    SetGCard(id, info ? info->rare : 1, ext->GetTindelLevel(id), ext->GetTindelCardCount(id),
             ext->GetTindellevelUpCondition(id).cardCount);
}
