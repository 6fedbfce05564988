// The ad-ticket pop-up the rewarded-video flow offers before a video while the player holds
// tickets: its button spends one ticket on the server (counting as the watched video), and the
// spend answers true once the server took it, even after the pop-up closed; closing it before
// a press answers false.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/ModifyUserInfoBody.h"
#include "ui/UIBase.h"

class UI_ADTicket_Use : public UIBase {
public:
    engine::Ref<engine::Button> btnTicket;
    engine::Ref<engine::Text> tvTicket;

    std::function<void(bool)> cbk;  ///< true once a ticket was spent; false when closed without one
    std::string reason;             ///< the spend's analytics and server reason
    std::vector<ModifyUserInfoBody> _modifyUserInfoBodies;  ///< extra counter changes sent with the spend

    // Opens the pop-up with the callback, the reason and the extra changes.
    static void showADTicket(std::function<void(bool)> cbk, const std::string& reason,
                             std::vector<ModifyUserInfoBody> modifyUserInfoBodies = {});

    // Binds the spend button and the close control (the child "BtnClose").
    void Awake() override;
    void OnView() override;
    // Closing with the callback still set answers false.
    void OnDisView() override;
    void OnTicketClick();
    // The spend's claim: its reason and extra changes.
    nlohmann::ordered_json ClaimOf() const;
    // Whether this spend is open with the server.
    bool Spending() const;
    // Forgets the answers owed to spends of this run.
    static void ResetForTests();

    ENGINE_COMPONENT_FIELDS(UI_ADTicket_Use, UIBase, btnTicket, tvTicket)

private:
    int TicketCount() const;
};
