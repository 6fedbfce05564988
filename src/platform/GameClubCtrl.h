// The mini-game host's game club: the club record the host hands out encrypted, read out into
// plain values per data type by the maker's game-club service, and the two club awards (joining,
// and a like or comment today). The club is offered only once the extra record is present.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/ui/Event.h"
#include "platform/PlatformTypes.h"
#include "ui/GameRewardType.h"

namespace engine {
class RectTransform;
}

namespace Fennick {

class SdkButton;

// The host's club data types (there is no type 2).
struct GameClubDataType {
    static constexpr int JoinTime = 1;  ///< above 0: joined
    static constexpr int ProhibitionState = 3;
    static constexpr int CurDayLike = 4;
    static constexpr int CurDayRemark = 5;
    static constexpr int CurDayPublish = 6;
    static constexpr int CurDayPublishVideo = 7;
    static constexpr int CurDayOfficialLike = 8;
    static constexpr int CurDayOfficialRemark = 9;
    static constexpr int CurDayPublishTopic = 10;
};

// One club award: 1 joining the club, 2 today's like or comment.
struct GameClubAwardConfig {
    int id = 0;
    GameRewardType rewardType = GameRewardType::Diamond;
    std::string coe;  ///< the amount as decimal text
};

class GameClubCtrl : public Fennick::Singleton<GameClubCtrl> {
public:
    static constexpr const char* kServicePath = "/rank/api/encryptedData";

    std::optional<GameClubData> gameClubData;  ///< the host's last record
    bool isFirstDataGetOver = false;           ///< a read-out has succeeded in this run
    std::vector<GameClubAwardConfig> configList;
    engine::Event<bool> onEnabledChange;   ///< on a change of enabled
    engine::Event<> onGameClubDataChange;  ///< after every fetch that reached the service

    bool enabled() const { return _enabled; }
    void enabled(bool value);

    // The host record of types 1, 4 and 5, then its read-out by the service; cb(whether it was
    // read out). An empty host record fails quietly and raises nothing.
    void GetGameClubData(std::function<void(bool)> cb);
    // The read-out value of the type; 0 when there is none.
    template <class T>
    T GetDataValue(int type) const {
        if (!gameClubData) return T{};
        auto it = gameClubData->typeResultDict.find(type);
        return it == gameClubData->typeResultDict.end() ? T{} : static_cast<T>(it->second);
    }
    // The award of that id (1 or 2); null for another.
    const GameClubAwardConfig* GetConfigById(int id) const;
    // A host club button laid over the element (host-screen pixels).
    std::shared_ptr<SdkButton> CreateButton(const engine::RectTransform* rect);
    // The club is offered while the extra record is present; raises onGameClubDataChange.
    void OnNetDataRefresh();

protected:
    void OnGetInstance() override;

private:
    // Reads the service's answer into the record; false when it is not a read-out.
    bool ReadOut(const std::optional<std::string>& reply);

    bool _enabled = false;
};

}  // namespace Fennick
