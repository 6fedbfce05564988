#include "cards/TindelHeader.h"

void TindelHeader::ShowTindel(const std::string& id, bool god) {
    giantId = id;
    isGod = god;
    isMiracle = false;
    if (nameText) nameText->text(id);
}

void TindelHeader::ShowMiracle() {
    giantId.clear();
    isGod = false;
    isMiracle = true;
    if (nameText) nameText->text("");
}
