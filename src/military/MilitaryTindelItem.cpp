/*
 * Fills a header, a name and a percentage from either a card's addition entry or a miracle amount,
 * skipping any widget that is null.
 */
#include "military/MilitaryTindelItem.h"

#include "cards/AdditionData.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "cards/TindelHeader.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"

void MilitaryTindelItem::ShowValue(const AdditionData& entry) {
    if (rh) rh->ShowTindel(entry.giantId, entry.isGod);
    if (nameTex) {
        const GodCard* card = CardUtils::Instance()->GetCardByID(entry.giantId, entry.isGod);
        // An id without a card shows the raw id.
        nameTex->text(card ? card->GetCardName() : entry.giantId);
    }
    // The % format multiplies by 100: 0.25 shows as +25%.
    if (addTex) addTex->text(engine::NetFormat::Format("+{0:0%}", entry.coe1()));
}

void MilitaryTindelItem::ShowMiracle(double amount) {
    if (rh) rh->ShowMiracle();
    if (nameTex) nameTex->text(LocalizationHelper::GetWord("奇迹"));
    if (addTex) addTex->text(engine::NetFormat::Format("+{0:0%}", amount));
}
