// Feed subscription of the Douyin host: asks the host to subscribe a play scenario, registers the
// scenario with the maker's feed service (which later puts content cards into the player's feed)
// and reads the feed data that a launch from such a card carries. Enabled on "dy" alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/ui/Event.h"
#include "platform/PlatformTypes.h"

// The feed data of the current launch; kept until the next feed launch replaces it.
struct FeedSubscribeLaunchData {
    std::string FeedGameScene;           ///< the launch query's "feed_game_scene"
    std::string FeedGameExtrae;          ///< its "feed_game_extra", a JSON array of texts
    std::vector<std::string> CfgIdList;  ///< FeedGameExtrae parsed; empty when absent
    // True when FeedGameScene is not empty or white space.
    bool HasData() const;
};

// One subscription request.
struct FeedSubscribeParam {
    std::vector<std::string> FeedSubscribeList;  ///< host content (template) ids
    int Scene = 0;                               ///< the host scenario number
    std::string Extra;                           ///< comes back as the launch's "feed_game_extra"
    int64_t TimeStampS = 0;                      ///< the moment the scenario refers to, Unix seconds
    Fennick::CodeTextCallback Cb;                ///< the final result: 1 registered, 0 not
    void RunCb(int code, const std::optional<std::string>& text) const;
};

class FeedSubscribeCtrl : public Singleton<FeedSubscribeCtrl> {
public:
    static constexpr const char* kServicePath = "/game/user/readyScenario/send";
    static constexpr const char* kFeedSceneSuffix = "3041";  ///< the launch scene of a feed card

    bool enabled() const { return _enabled; }
    // Raises onEnabledChangeEvent on every set.
    void enabled(bool value);
    engine::Event<bool> onEnabledChangeEvent;
    FeedSubscribeLaunchData LaunchData;

    // Main-scene entry: reads the launch, on every host.
    void OnEnterMain();
    // Reads the launch's feed data; a launch that is not from a feed card keeps the previous data.
    void OnRefreshLaunchOptions();
    // Asks the host to subscribe {"play", Scene, FeedSubscribeList}; cb gets the host's code.
    void RequestFeedSubscribe(const FeedSubscribeParam& param, const Fennick::CodeTextCallback& cb);
    // Registers the scenario with the feed service; cb(1) only for the service's code 0.
    void UpdateServerSubscribe(const FeedSubscribeParam& param, const Fennick::CodeTextCallback& cb);
    // The host request, then, whatever the host answered, the registration, whose result goes
    // to param.Cb.
    void RefreshFeedSubscribe(FeedSubscribeParam param);
    // Asks the host whether the player is subscribed ({"play", 1}); cb gets the answer unchanged.
    void CheckIsFeedSubscribe(const Fennick::CodeTextCallback& cb);

protected:
    void OnGetNewInstance() override;
    void OnDestroyInstance() override;

private:
    void OnPause(bool paused);

    bool _enabled = false;
};
