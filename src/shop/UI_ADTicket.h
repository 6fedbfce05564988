// The ad-ticket earning screen: one ticket per watched video, below the ticket cap and after a
// cool-down; the button state is refreshed once a second of real time.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_ADTicket : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ADTicket";

    engine::Ref<engine::Button> btnTicket;
    engine::Ref<engine::Text> tvTicket;
    engine::Ref<engine::Text> tvCountDown;
    float time = 1;  ///< real seconds to the next button refresh

    // The ticket cap: the table's limit, the card bonus and today's ad-free gifts.
    static int TicketLimit();

    void Awake() override;
    void OnView() override;
    void Update() override;
    void RefreshBtnState();
    void GetADTicket(bool couldReward);

    ENGINE_COMPONENT_FIELDS(UI_ADTicket, UIBase, btnTicket, tvTicket, tvCountDown)

private:
    void OnTicketClick();
    void RefreshText();
};
