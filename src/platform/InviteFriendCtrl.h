// Friend invitations of the WeChat host: a player shares an invitation card; a new player who
// starts from it remembers the sharer, and once past the first epoch reports the pair to the
// maker's share service; the sharer earns diamonds at twelve steps of the invitee count that
// the service reports.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/ui/Event.h"
#include "platform/ShareQueryItem.h"
#include "ui/GameRewardType.h"

namespace Fennick {

// One award step: reached at `num` invitees.
struct InviteFriendAwardConfig {
    int num = 0;
    GameRewardType rewardType = GameRewardType::Diamond;
    std::string coe;  ///< the amount as decimal text
};

class InviteFriendCtrl : public Fennick::Singleton<InviteFriendCtrl> {
public:
    static constexpr const char* kRelationPath = "/game/share/relation";
    static constexpr const char* kAmountPath = "/game/share/amount";
    static constexpr int kNeverAsked = -2;  ///< tempRelationUserTotal before the first answer
    static constexpr int kAskFailed = -1;   ///< tempRelationUserTotal after a failed request

    // The share service's base address: the setting "InviteFriendUrl" at first use unless the
    // remote configuration's entry of that name came first.
    static inline std::string url;

    std::vector<InviteFriendAwardConfig> configList;  ///< the twelve steps
    engine::Event<> onRelationUserTotalChange;        ///< on a change of tempRelationUserTotal
    engine::Event<bool> onEnabledChange;              ///< on a change of enabled

    bool enabled() const { return _enabled; }
    void enabled(bool value);
    int tempRelationUserTotal() const { return _tempRelationUserTotal; }
    void tempRelationUserTotal(int value);

    // Main-scene entry: listens for shares of launches; test mode forgets the inviter.
    void OnEnterMain();
    // Shares the invitation card.
    void InviteFriend();
    // Reports this player as the invitee of the remembered sharer once past the first epoch (at
    // once in test mode); called at every epoch change. A report the service refuses is kept.
    void CheckReceiveShare();
    // Reports the pair; cb(true) only when the service took it (its code 0).
    void InsertRelationUser(const ShareQueryItem& item, std::function<void(bool)> cb);
    // Asks the invitee count of this player; cb gets it, or -1 after a failure.
    void GetRelationUserTotal(std::function<void(int)> cb);
    // Offered only while the extra record is present; raises onRelationUserTotalChange.
    void OnNetDataRefresh();
    // A share a launch carried: a new player remembers the first inviter, for good.
    void OnShareHandleEvent(const ShareQueryItem& item);

    static void ResetForTests() {
        Fennick::Singleton<InviteFriendCtrl>::ResetForTests();
        url.clear();
    }

protected:
    void OnGetInstance() override;

private:
    bool _enabled = false;
    int _tempRelationUserTotal = kNeverAsked;
    int shareListener_ = 0;
};

}  // namespace Fennick
