// The main screen's row of host-platform buttons: inviting friends, the game club, subscription
// messages, the player group, the sidebar, recording, the desktop shortcut, feed subscription,
// the welfare centre and the mini-games. When the row is first enabled it shows the buttons of
// the features the host offers and binds their clicks; it follows the invitation and game-club
// availability while it lives.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class OpenAbility : public engine::MonoBehaviour {
public:
    static constexpr double kClickInterval = 4;  ///< game seconds between two accepted clicks

    engine::Ref<engine::Button> btnShare;
    engine::Ref<engine::Button> btnSubscribe;
    engine::Ref<engine::Button> btnGameClub;
    engine::Ref<engine::Button> btnJointGroup;
    engine::Ref<engine::Button> btnSidebar;
    engine::Ref<engine::Button> btnRecord;
    engine::Ref<engine::Button> btnAddShortcut;
    engine::Ref<engine::Button> btnFeedSubscribe;
    engine::Ref<engine::Button> btnWelfareCenter;
    engine::Ref<engine::Button> btnMiniGame;
    double lastClickTimeS_1 = 0;  ///< game seconds of the share click last accepted; 0 never
    double lastClickTimeS_2 = 0;  ///< the same for the game-club click

    void OnEnable() override;
    void OnDestroy() override;

    // Makes the row, its feature buttons and the screens it opens creatable from templates.
    static void RegisterComponents();

    ENGINE_COMPONENT_FIELDS(OpenAbility, engine::MonoBehaviour, btnShare, btnSubscribe, btnGameClub,
                            btnJointGroup, btnSidebar, btnRecord, btnAddShortcut, btnFeedSubscribe,
                            btnWelfareCenter, btnMiniGame)

private:
    void RefreshShareBtn();
    void RefreshGameClubBtn();
    void OnShareClick();
    void OnGameClubClick();
    // Whether a click at the game clock's now is accepted; renews the stamp only then.
    bool AcceptClick(double& lastClickTimeS);

    bool started_ = false;
    int inviteListener_ = 0;
    int clubListener_ = 0;
};
