// Friend invitations of the mini-game hosts, so far only the service address the remote
// configuration names and the facade's entry point; invitations come with the host features.
#pragma once

#include <string>

#include "core/LogMgr.h"
#include "core/Singleton.h"

namespace Fennick {

class InviteFriendCtrl : public Fennick::Singleton<InviteFriendCtrl> {
public:
    static inline std::string url;  ///< the share relation service (remote "InviteFriendUrl")

    void OnEnterMain() { LogMgr::LogNormal("InviteFriendCtrl OnEnterMain"); }
    // Reports this player as an invitee when due; called at every epoch change.
    void CheckReceiveShare() {}
    static void ResetForTests() {
        Fennick::Singleton<InviteFriendCtrl>::ResetForTests();
        url.clear();
    }
};

}  // namespace Fennick
