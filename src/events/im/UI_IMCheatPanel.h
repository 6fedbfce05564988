// The timed events' debug panel (shown only under Config.openCheatButton): writes straight into
// the IM event's record (every card, experience, tickets, keys, an older last tick, a fresh
// record), saving it after each change.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_IMCheatPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMCheatPanel";
    static constexpr int kExpPoints = 100;
    static constexpr int kTickets = 10;
    static constexpr int kKeys = 5;
    static constexpr int kOfflineSeconds = 86400;

    engine::Ref<engine::Button> closeBtn, getAllTindel, getExpPoint, getTicket, getKey, addOfflineTime,
        resetData;

    void Awake() override;

    // Keeps a draw of every card kind once; pending draw results go.
    void GetAllTindel();
    void GetExpPoint(int32_t point);
    void GetTicket(int32_t ticketCount);
    void GetKey(int32_t keyCount);
    // Moves the last power tick back, so the next offline check counts that much more.
    void AddOfflineTime(int32_t second);
    void ResetData();

    ENGINE_COMPONENT_FIELDS(UI_IMCheatPanel, UIBase, closeBtn, getAllTindel, getExpPoint, getTicket, getKey,
                            addOfflineTime, resetData)
};
