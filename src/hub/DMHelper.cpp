/*
 * Decides by mission kind whether the jump button is open, by comparing the player's progress with
 * a threshold from the config. Without a game root or a config, the kinds that need a threshold
 * stay closed.
 */
#include "hub/DMHelper.h"

#include "data/Config.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "tutorial/GuideData.h"
#include "warmap/WarData.h"

bool DMHelper::IsUnlockGotoBtn(DailyMissonType type) {
    const int kind = static_cast<int>(type);
    // These kinds have no threshold and are answered before the singletons are fetched, so they
    // are open even while the config is missing. They are the kinds GotoUI sends to the develop
    // screen.
    if ((kind >= 2 && kind <= 12) || kind == 14) return true;
    GameManager* root = GameManager::Instance();
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (!root || !config) return false;
    const int unlockCount = root->GuideData ? root->GuideData->unlockCount : 0;
    switch (kind) {
        case 1:
        case 13:
            return unlockCount >= config->unlockResearchCondition;
        case 15:
        case 16:
            return unlockCount >= config->unlockWarCondition;
        case 17:
            // Kind 17 is measured by war level, not by unlockCount as the other thresholds are.
            return root->WarData && root->WarData->curWarLevel >= config->unlockArenaCondition;
        case 18:
            return unlockCount >= config->unlockGiantCondition;
        case 19:
            return unlockCount >= config->unlockWorldCondition;
        default:
            return false;
    }
}
