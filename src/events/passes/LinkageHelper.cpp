#include "events/passes/LinkageHelper.h"

#include "events/passes/LinkageManager.h"

std::string LinkageHelper::GetBattleEnemyConfig() {
    return LinkageManager::Instance()->GetLinkageData()->enemyGroup;
}
