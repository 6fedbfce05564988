// The game root's offline income: whether the offline screen opens on return, and the split of
// the time away into normal and double-income seconds.
#include <algorithm>

#include "core/LogMgr.h"
#include "core/MonoExt.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/UI_Offline.h"
#include "net/UnbiasedTime.h"
#include "platform/FeedSubscribeCtrl.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"

namespace {

// Falls back to a default Config while no table is loaded, so callers can dereference the result
// without a null check.
std::shared_ptr<Config> OfflineSettings() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    return config ? config : std::make_shared<Config>();
}

bool StampIsNever(const std::string& stamp) {
    return PlayerData::DecodeStamp(stamp) == engine::DateTime();
}

}  // namespace

// "DirectOutcome" skips the launch-data test and the minimum absence, but the record and guide
// tests still hold.
bool GameManager::ShowOfflinePanel(const std::string& from) {
    const bool direct = from == "DirectOutcome";
    if (PlayerData && !GuideManager::IsInGuide() &&
        (!FeedSubscribeCtrl::Instance()->LaunchData.HasData() || direct)) {
        const double away = getOfflineTime();
        Fennick::LogMgr::LogNormal("ShowOfflinePanel offlineTime: ", away);
        if (direct || away >= OfflineSettings()->offlineMinTime) {
            // Cleared before the timer fires, so the flag is already down while the panel waits to
            // open.
            canChangeOffline = false;
            MonoExt::RegisterTimer(this, 1, [] { UIMgr::TryAsyncOpen<UI_Offline>(); });
            return true;
        }
    }
    canChangeOffline = true;
    return false;
}

double GameManager::getOfflineTime() const {
    // A stamp that reads as never is no absence: a new record would be paid from year 1.
    if (!PlayerData || StampIsNever(PlayerData->offlineTime)) return 0;
    return PlayerData->getOfflineTime();
}

float GameManager::GetDoubleBenefitOfflineTime(float& normalTime) const {
    return GetDoubleBenefitOfflineTime(normalTime, UnbiasedTime::Now());
}

// Fills normalTime and returns the doubled seconds; together they make the capped absence. With a
// limit of 7200, a window of 3600, leaving 600 seconds into it and 5000 seconds away, 3000 are
// doubled and 2000 normal.
float GameManager::GetDoubleBenefitOfflineTime(float& normalTime, engine::DateTime until) const {
    normalTime = 0;
    if (!PlayerData || StampIsNever(PlayerData->offlineTime)) return 0;
    std::shared_ptr<Config> settings = OfflineSettings();
    const engine::DateTime left = PlayerData::DecodeStamp(PlayerData->offlineTime);
    const auto limit = static_cast<float>(settings->offlineLimitTime);
    // A return time before the stamp counts as no absence. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp requires.
    const float away =
        std::clamp(static_cast<float>((until - left).TotalSeconds()), 0.0f, std::max(limit, 0.0f));
    const auto window =
        static_cast<float>(std::max(settings->DoubleBenefitTime, PlayerData->cacheBenefitTime));
    // What was left of double income at the moment of leaving, not at the return.
    const float running = std::clamp(
        window - static_cast<float>(
                     (left - PlayerData::DecodeStamp(PlayerData->lastDoubleBenefitTime)).TotalSeconds()),
        0.0f, std::max(window, 0.0f));
    const float doubled = std::min(running, away);
    normalTime = away - doubled;
    return doubled;
}

// Counts down one hour from the begin stamp: 600 seconds after it, 3000 remain. A stamp ahead of
// the clock gives the full 3600.
double GameManager::GetDoubleOfflineRewardRestTime() const {
    if (!PlayerData) return 0;
    const double since =
        (UnbiasedTime::Now() - PlayerData::DecodeStamp(PlayerData->offlineDoubleRewardBeginTime))
            .TotalSeconds();
    return std::clamp(3600.0 - since, 0.0, 3600.0);
}
