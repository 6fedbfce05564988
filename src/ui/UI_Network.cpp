/*
 * Show opens the prompt and stores the callback; Awake wires each button to pass its own answer to
 * it.
 */
#include "ui/UI_Network.h"

#include "engine/ui/Button.h"
#include "ui/UIMgr.h"

void UI_Network::Show(std::function<void(NetworkType)> callback) {
    UIMgr::TryAsyncOpen<UI_Network>("", [callback](UI_Network* prompt) {
        if (prompt) prompt->retryCbk = callback;
    });
}

void UI_Network::Awake() {
    engine::Ref<UI_Network> self(this);
    auto answer = [self](NetworkType type) {
        // The callback is read at the tap, since Show sets it only once the prompt has opened.
        if (self && self->retryCbk) self->retryCbk(type);
    };
    if (btnClose) btnClose->onClick().AddListener([answer] { answer(NetworkType::CLOSE); });
    if (btnRetry) btnRetry->onClick().AddListener([answer] { answer(NetworkType::RETRY); });
}
