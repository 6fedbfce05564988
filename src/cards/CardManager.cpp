#include "cards/CardManager.h"

#include "cards/CardUtils.h"

void CardManager::InitConfig() {
    CardUtils::Instance()->ClearSlotRateCache();
}
