/*
 * Turns button clicks into changes on the shared IMActivityManager. Awake connects the buttons,
 * passing the fixed amounts from the header, and the handlers look the manager up at click time,
 * so the panel keeps no event state of its own. AddOfflineTime edits the record directly and
 * therefore saves it itself; the other handlers leave the change to a manager call.
 */
#include "events/im/UI_IMCheatPanel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"

void UI_IMCheatPanel::Awake() {
    UIBase::Awake();
    engine::Ref<UI_IMCheatPanel> self(this);
    // The reference capture of self is used only while Awake runs. The inner listener holds its
    // own copy and tests it at click time, because the panel may be gone by then.
    auto bind = [&self](engine::Button* button, std::function<void(UI_IMCheatPanel&)> act) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, act] {
            if (self) act(*self);
        });
    };
    bind(closeBtn.get(), [](UI_IMCheatPanel& p) { p.Close(true); });
    bind(getAllTindel.get(), [](UI_IMCheatPanel& p) { p.GetAllTindel(); });
    bind(getExpPoint.get(), [](UI_IMCheatPanel& p) { p.GetExpPoint(kExpPoints); });
    bind(getTicket.get(), [](UI_IMCheatPanel& p) { p.GetTicket(kTickets); });
    bind(getKey.get(), [](UI_IMCheatPanel& p) { p.GetKey(kKeys); });
    bind(addOfflineTime.get(), [](UI_IMCheatPanel& p) { p.AddOfflineTime(kOfflineSeconds); });
    bind(resetData.get(), [](UI_IMCheatPanel& p) { p.ResetData(); });
}

void UI_IMCheatPanel::GetAllTindel() {
    IMActivityManager* im = IMActivityManager::Instance();
    std::vector<std::string> ids;
    // A kind listed twice goes in once; without a config the list stays empty and SaveCards still
    // runs.
    if (im->TindelConfig)
        for (const IMTindelItem& kind : im->TindelConfig->itemList)
            if (std::find(ids.begin(), ids.end(), kind.tindelId) == ids.end()) ids.push_back(kind.tindelId);
    im->SaveCards(ids);
}

void UI_IMCheatPanel::GetExpPoint(int32_t point) {
    IMActivityManager::Instance()->AddExpPoint(point);
}

void UI_IMCheatPanel::GetTicket(int32_t ticketCount) {
    IMActivityManager::Instance()->AddTicket(ticketCount);
}

void UI_IMCheatPanel::GetKey(int32_t keyCount) {
    IMActivityManager::Instance()->AddKey(keyCount);
}

void UI_IMCheatPanel::AddOfflineTime(int32_t second) {
    IMActivityManager* im = IMActivityManager::Instance();
    std::shared_ptr<IMActivityData> record = im->ActivityData();
    if (!record) return;
    // A tick already near the calendar's start stays there rather than leave the range.
    if ((record->lastTime - engine::DateTime::MinValue).TotalSeconds() <= second) return;
    // With 86400 seconds, a last tick at noon today becomes noon yesterday.
    record->lastTime = record->lastTime.AddSeconds(-static_cast<double>(second));
    im->SaveData();
}

void UI_IMCheatPanel::ResetData() {
    IMActivityManager::Instance()->ResetData();
}
