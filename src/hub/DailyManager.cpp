#include "hub/DailyManager.h"

#include "core/LogMgr.h"
#include "net/AccountManager.h"

void DailyManager::CheckRefresh() {
    AccountManager* account = AccountManager::Instance();
    if (!account || !account->firstSeletctPullOver()) {
        Fennick::LogMgr::LogNormal("第一次选择存档未结束不给刷新每日！");
        return;
    }
    // Asking the server whether the reset is due comes with the daily features.
}
