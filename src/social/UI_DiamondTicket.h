// The arena's ticket shop: one ticket for 50 diamonds, gained on the device while the day's card
// extra lasts, else granted by the server while it still grants today. The way is decided before
// the diamonds go, and a server grant that fails gives them back.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/ArenaData.h"
#include "ui/UIBase.h"

class UI_DiamondTicket : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_DiamondTicket";
    static constexpr int kPrice = 50;
    static constexpr const char* kPayReason = "获取道具_竞技场门票";
    static constexpr const char* kRefundReason = "竞技场门票退还";

    engine::Ref<engine::Button> btnDiamond;
    engine::Ref<engine::Text> adCountText;

    void Awake() override;
    void OnView() override;
    void initArenaTicket();
    void RefreshTicket();
    // After the payment (through the change journal, whose settling already gained the ticket or
    // sent the server's request): `spent` whether the diamonds went, `gain` the way decided before it.
    void ADFinish(bool spent, ArenaData::TicketGain gain);

    ENGINE_COMPONENT_FIELDS(UI_DiamondTicket, UIBase, btnDiamond, adCountText)

private:
    void Buy();
    void SetLabel(const std::string& text);
};

// A label that always shows the player's diamonds.
class DiamondNumObject : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> tvNum;

    void Update() override;

    ENGINE_COMPONENT_FIELDS(DiamondNumObject, engine::MonoBehaviour, tvNum)
};
