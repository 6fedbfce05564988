#include "core/LocalPush.h"

#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "net/NetTime.h"

void LocalPush::NotificationMessage(const std::string& /*message*/, int32_t /*hour*/, int32_t /*minute*/,
                                    int32_t /*second*/, bool /*isRepeatDay*/) {
    // The desktop has no notice service to hand the daily moment to.
}

void LocalPush::NotificationMessage(const std::string& /*message*/, engine::DateTime newDate,
                                    bool /*isRepeatDay*/) {
    Fennick::LogMgr::LogNormal("通知发送在: $" + newDate.ToString("yyyy/M/d H:mm:ss"));
}

void LocalPush::SendRevolutionNotification() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    float wait = root->PlayerData->getTechnologyResetTime();
    if (wait <= 0) return;
    NotificationMessage(LocalizationHelper::GetWord("您的文明已经可以进行变革了"),
                        NetTime::Now().AddSeconds(wait), false);
}
