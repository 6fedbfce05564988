#include "cards/CardManager.h"

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "economy/GameManager.h"
#include "net/GlobalMgr.h"

void CardManager::InitConfig() {
    CardUtils::Instance()->ClearSlotRateCache();
}

void CardManager::GainCard(const std::string& cardId, const std::string& reason) {
    GameManager* root = GameManager::Instance();
    if (!root || !root->CardData || cardId.empty()) return;
    CardUtils* cards = CardUtils::Instance();
    if (cards->OwnGiant(cardId)) {
        if (const int points = cards->GetTransGiantPoint(cardId); points > 0)
            GlobalMgr::Instance()->GainGiantPoint(points, reason);
        return;
    }
    root->CardData->giantStar[cardId] = 1;
    root->CardData->unlockNewGiant = true;
    GameManager::Save(true);
}
