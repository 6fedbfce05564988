#include "hub/DailyManager.h"

#include "core/LogMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/DateTime.h"
#include "net/AccountManager.h"
#include "net/NetTime.h"

void DailyManager::CheckRefresh() {
    AccountManager* account = AccountManager::Instance();
    if (!account || !account->firstSeletctPullOver()) {
        Fennick::LogMgr::LogNormal("第一次选择存档未结束不给刷新每日！");
        return;
    }
    // Asking the server whether the reset is due comes with the daily features.
}

float DailyManager::GetDailyRefresh5ResetTime() {
    const engine::DateTime now = NetTime::Now();
    engine::DateTime base = now;
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData && root->PlayerData->last_refresh_time != 0)
        base = engine::DateTime::FromBinary(root->PlayerData->last_refresh_time);
    // A reset before 05:00 belongs to the day that turns over at that same morning's 05:00.
    engine::DateTime next = base.Date().AddHours(5);
    if (base.Hour() >= 5) next = next.AddDays(1);
    const double seconds = (next - now).TotalSeconds();
    return seconds > 0 ? static_cast<float>(seconds) : 0.f;
}
