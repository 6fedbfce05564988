/*
 * Carries one rewarded-video request from the feature's call to its answer. Begin settles refusals
 * and card grants directly through the finish callback; otherwise it parks the callback in
 * _onClose, and ShowReward chooses between free ad, lucky skip, ticket and video. From there the
 * answer goes through RewardShowFinish, which empties _onClose, so a set _onClose also marks a
 * request as in flight. For a real video the ads hub's events drive the rest: the rewarded event
 * sets canReward, and the closed event reads it, stamps lastADTime and starts the reload timer.
 */
#include "platform/ADHelper.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "cards/CardEffectManager.h"
#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "core/TimerManager.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionMgr.h"
#include "engine/base/Debug.h"
#include "engine/sdk/AdsMediation.h"
#include "net/UnbiasedTime.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "platform/TolvexAgent.h"
#include "shop/AdFreeManager.h"
#include "shop/Purchaser.h"
#include "shop/UI_ADTicket_2.h"
#include "shop/UI_ADTicket_Use.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"

namespace {

using Json = nlohmann::ordered_json;

// The effect of the lucky ad skip, whose giant the tip shows.
constexpr int kAdSkipEffect = 20;

// Null while there is no game root or it holds no player data; callers then skip their counters.
PlayerData* AdPlayer() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData.get() : nullptr;
}

void AdMission(MissionType type) {
    MissionMgr::Instance()->UpdateProgress(type, 1);
}

}  // namespace

void ADHelper::showReward(const std::string& position, AdFinish adFinish, const std::string& ttPosition,
                          int32_t ttPositionType) {
    Fennick::LogMgr::LogNormal("showReward position: " + position);
    // The wrapper drops the withoutAd flag and absorbs an empty adFinish, which lets Begin call
    // finish without testing it.
    Begin(
        position,
        [adFinish](bool rewarded, bool) {
            if (adFinish) adFinish(rewarded);
        },
        ttPosition, ttPositionType);
}

void ADHelper::showReward(const std::string& position, AdFinish2 adFinish, const std::string& ttPosition,
                          int32_t ttPositionType) {
    Begin(
        position,
        [adFinish](bool rewarded, bool withoutAd) {
            if (adFinish) adFinish(rewarded, withoutAd);
        },
        ttPosition, ttPositionType);
}

void ADHelper::Begin(const std::string& position, AdFinish2 finish, std::string ttPosition,
                     int32_t ttPositionType) {
    if (ttPosition.empty()) ttPosition = position;
    // The card is asked first, so its holder gets the reward even when no video is available. The
    // lambda captures copies, which keeps the strings valid however late the answer comes.
    Purchaser::QueryCardState(ShopCard::免广告卡, [position, finish, ttPosition, ttPositionType](bool held) {
        if (held) {
            TipManager::ShowNotification(LocalizationHelper::GetWord("VipTips"), 2.5f);
            finish(true, true);
            if (PlayerData* player = AdPlayer()) ++player->noAD_Type1;
            CounterHelper::noAds();
            AdMission(MissionType::观看广告);
            AdMission(MissionType::跳过广告);
            return;
        }
        const bool available = couldShowReward();
        // Tracked before the refusal below, so requests that found no video are recorded too, with
        // couldShow false.
        CounterHelper::Track("ad_request", Json{{"ad_position", ttPosition}, {"couldShow", available}});
        if (!available) {
            finish(false, false);
            TipManager::ShowADNotification();
            return;
        }
        // An ad-free use is asked for only once a video is known to be available. Spending one
        // answers the caller here and leaves _onClose unset.
        AdFreeManager::Instance()->UseCard([position, finish, ttPosition, ttPositionType](bool spent) {
            if (spent) {
                finish(true, true);
                return;
            }
            // One request at a time: the one in flight keeps its callback, this caller hears no.
            if (_onClose) {
                finish(false, false);
                TipManager::ShowNotification("当前处于播放状态!", 2.5f);
                return;
            }
            // Set before ShowReward, since some branches there can finish at once and need the
            // callback in place. withoutAd is fixed at false here; only the two card branches
            // above report true.
            _onClose = [finish](bool rewarded) { finish(rewarded, false); };
            Instance()->ShowReward(position, ttPosition, ttPositionType);
        });
    });
}

bool ADHelper::couldShowReward() {
    // Also false when there is no ads agent.
    TolvexAgent* agent = TolvexAgent::Instance();
    return agent && agent->isRewardedVideoAvailable();
}

void ADHelper::ShowReward(const std::string& position, const std::string& ttPosition,
                          int32_t ttPositionType) {
    // Kept in the singleton because the ticket screen's answer and the hub events that continue
    // the flow bring no position with them.
    _position = position;
    _ttPosition = ttPosition;
    _ttPositionType = ttPositionType;
    // Drawn ahead of the free-ad test, so the draw takes place on every request that gets here,
    // even when the owed free ad then wins.
    const bool lucky = CardEffectManager::Instance()->getADRandom();
    AdMission(MissionType::观看广告);
    PlayerData* player = AdPlayer();
    if (player && player->isAdFree) {
        // The owed free ad comes before any lucky draw, and is cleared and saved first.
        player->isAdFree = false;
        GameManager::Save(true);
        AdMission(MissionType::跳过广告);
        LuckySkip(true);
        return;
    }
    if (lucky) {
        LuckySkip(false);
        return;
    }
    // The player decides on the ticket screen; _onClose stays set meanwhile, so another request is
    // turned away until the answer arrives.
    if (player && player->adTicketCount > 0) {
        UI_ADTicket_Use::showADTicket(
            [](bool useTicket) { Instance()->RewardedVideoByUseTicket(useTicket, false); }, _ttPosition);
        return;
    }
    RequestVideo();
}

// Both kinds of skip end in done. The owed free ad adds to adFreeCount before the tip and the
// lucky skip adds to it inside done, so either way one skip counts once.
void ADHelper::LuckySkip(bool freeAd) {
    if (freeAd)
        if (PlayerData* player = AdPlayer()) ++player->adFreeCount;
    auto done = [freeAd] {
        if (PlayerData* player = AdPlayer()) {
            if (!freeAd) {
                ++player->adFreeCount;
            }
            ++player->noAD_Type3;
        }
        // ShowReward has already advanced this mission for the owed free ad; without the test it
        // would count twice.
        if (!freeAd) AdMission(MissionType::跳过广告);
        CounterHelper::noAds();
        if (CardUtils::Instance()->OwnGiant("12")) Counter::onEventV3("quillo_game_noads", Json::object());
        Instance()->RewardShowFinish(true, true);
    };
    std::optional<CardCache> giant = CardUtils::Instance()->GetEffectGiantId(kAdSkipEffect);
    if (!giant || giant->id.empty()) {
        // The tip service shows nothing without a card, and would never call back.
        done();
        return;
    }
    // The total chance is scaled by 100 for the text, so 0.15 is passed as 15.
    const std::string text = LocalizationHelper::GetWord("此次触发免广告") +
                             LocalizationHelper::GetWord(
                                 "当前免广告总几率", CardEffectManager::Instance()->GetTotalAdRandom() * 100);
    TipsMgr::ShowLuckyTips(text, *giant, freeAd, done);
}

// Only starts the video; its outcome arrives later through the hub events, and onRewardedAdClosed
// finishes the request.
void ADHelper::RequestVideo() {
    CounterHelper::Track("ad_show", Json{{"ad_type", "IronSource"}, {"ad_position", _ttPosition}});
    Counter::onEventV3("gt_ad_show",
                       Json{{"ad_position", _ttPosition}, {"ad_position_type", _ttPositionType}});
    if (TolvexAgent* agent = TolvexAgent::Instance()) agent->showRewardedVideo(_ttPosition);
}

void ADHelper::RewardedVideoByUseTicket(bool useTicket, bool isDebug) {
    if (useTicket) {
        // isAdFree is false here, so a ticket also sends the end events and raises rewardAdCount,
        // as a watched video does.
        RewardShowFinish(true, false);
        if (PlayerData* player = AdPlayer()) ++player->noAD_Type2;
        CounterHelper::noAds();
        AdMission(MissionType::观看广告);
        AdMission(MissionType::跳过广告);
        return;
    }
    // Asked again because the video found by Begin may be gone by the time the ticket screen is
    // answered.
    if (!couldShowReward()) {
        RewardShowFinish(false, false);
        TipManager::ShowADNotification();
        return;
    }
    if (isDebug) {
        RewardShowFinish(true, false);
        return;
    }
    RequestVideo();
}

void ADHelper::RewardShowFinish(bool couldReward, bool isAdFree) {
    // A second finish of the same request, or a closed event with no request behind it, stops here
    // before anything is reported or counted.
    if (!_onClose) {
        engine::Debug::Log("ADHelper RewardShowFinish: the ad callback failed, the callback is empty");
        return;
    }
    // Cleared before it is told, so a request made from the callback keeps its own.
    AdFinish onClose = std::move(_onClose);
    // A moved-from std::function has an unspecified state, so this assignment is what guarantees
    // it is empty.
    _onClose = nullptr;
    onClose(couldReward);
    if (isAdFree) return;
    Counter::onEvent(
        "gt_ad_show_end",
        Json{{"ad_position", _position}, {"channel", channel}, {"result", couldReward}, {"ad_type", "rv"}});
    Counter::onEventV3("quillo_game_show_end", Json{{"ad_position", _ttPosition}});
    if (!couldReward) return;
    if (PlayerData* player = AdPlayer()) {
        ++player->rewardAdCount;
        player->SetDirty();
    }
}

void ADHelper::onRewardedVideoAvailabilityChangedEvent(bool available) {
    if (available) CounterHelper::Track("ad_send", Json{{"ad_type", "IronSource"}});
}

void ADHelper::RewardShowSuccess() {
    // Paired with the ResumeSound in onRewardedAdClosed.
    SoundMgr::Instance()->PauseSound();
    Counter::onEvent("gt_ad_show", Json{{"ad_position", _position}, {"channel", channel}, {"ad_type", "rv"}});
    Counter::onEventV3("quillo_game_show", Json{{"ad_position", _ttPosition}});
}

void ADHelper::onRewardedVideoAdRewardedEvent(const engine::AdsPlacement& placement) {
    // Only an amount of exactly 1 earns the reward; onRewardedAdClosed passes the flag on as the
    // outcome.
    canReward = placement.rewardAmount == 1;
    if (AdFreeManager::Instance()->GetCanFreeAdGift())
        UIMgr::Instance()->TryAsyncOpenUI<UI_ADTicket_2>("", true);
}

void ADHelper::onRewardedAdClosed() {
    CounterHelper::Track("ad_show_end", Json{{"ad_type", "IronSource"}, {"ad_position", _ttPosition}});
    // Runs before the callback, so the feature already sees the new cool-down if it asks for it.
    DisposeRewardAd();
    RewardShowFinish(canReward, false);
    SoundMgr::Instance()->ResumeSound();
}

float ADHelper::GetNextADResetTime() const {
    PlayerData* player = AdPlayer();
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    const double coolDown = player && player->adCoolingSwitch == 1 && config ? config->ADLoadResetTime : 0.0;
    const double elapsed = (UnbiasedTime::Now() - PlayerData::DecodeStamp(lastADTime)).TotalSeconds();
    // With a cool-down of 30 s, 12 s elapsed gives 18 and 45 s gives 0. A stamp 5 s ahead of the
    // clock would give 35 and is held at 30. With no cool-down the result is 0.
    return static_cast<float>(std::clamp(coolDown - elapsed, 0.0, coolDown));
}

void ADHelper::DisposeRewardAd() {
    // Must come first: GetNextADResetTime measures from lastADTime, and with the old stamp the
    // timer would fire too early.
    SyncLoadADResetTime();
    // Unscaled time: the cool-down runs on while the game is paused.
    TimerManager::Instance()->ApplyTimer(
        GetNextADResetTime(), [] { Instance()->LoadReward(); }, true);
}

void ADHelper::SyncLoadADResetTime() {
    lastADTime = PlayerData::Stamp(UnbiasedTime::Now());
}

// With reloadLimit 10, calls 1 to 10 raise the counter to 10 and report each step, calls 11 to 15
// raise it to 15 silently, and call 16 sets it to 0 and reports that.
void ADHelper::LoadReward() {
    bool report = true;
    if (reloadCount < reloadLimit) {
        ++reloadCount;
    } else if (reloadCount < reloadLimit + 5) {
        ++reloadCount;
        report = false;
    } else {
        reloadCount = 0;
    }
    if (report) Counter::onEventV3("quillo_game_request", Json{{"reload_count", reloadCount}});
}

void ADHelper::RegisterADLoadListener() {
    using Hub = engine::AdsMediationEvents;
    // Makes a repeated registration replace the listeners; otherwise each event would be handled
    // twice.
    RemoveADLoadListener();
    availabilityListener_ = Hub::onRewardedVideoAvailabilityChangedEvent.AddListener(
        [this](bool available) { onRewardedVideoAvailabilityChangedEvent(available); });
    openedListener_ = Hub::onRewardedVideoAdOpenedEvent.AddListener([this] { RewardShowSuccess(); });
    endedListener_ = Hub::onRewardedVideoAdEndedEvent.AddListener([this] { onRewardedVideoAdEndedEvent(); });
    rewardedListener_ = Hub::onRewardedVideoAdRewardedEvent.AddListener(
        [this](const engine::AdsPlacement& placement) { onRewardedVideoAdRewardedEvent(placement); });
    closedListener_ = Hub::onRewardedVideoAdClosedEvent.AddListener([this] { onRewardedAdClosed(); });
}

// Uses only static ids, so ResetForTests can drop the listeners without creating an instance.
void ADHelper::RemoveADLoadListener() {
    using Hub = engine::AdsMediationEvents;
    Hub::onRewardedVideoAvailabilityChangedEvent.RemoveListener(availabilityListener_);
    Hub::onRewardedVideoAdOpenedEvent.RemoveListener(openedListener_);
    Hub::onRewardedVideoAdEndedEvent.RemoveListener(endedListener_);
    Hub::onRewardedVideoAdRewardedEvent.RemoveListener(rewardedListener_);
    Hub::onRewardedVideoAdClosedEvent.RemoveListener(closedListener_);
    availabilityListener_ = openedListener_ = endedListener_ = rewardedListener_ = closedListener_ = 0;
}

void ADHelper::ResetForTests() {
    // The listeners capture the instance, so they go before it is reset.
    RemoveADLoadListener();
    // Static, so it would outlive the instance and make the next request look like a second one.
    _onClose = nullptr;
    Singleton<ADHelper>::ResetForTests();
}
