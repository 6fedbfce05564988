/*
 * Makes the first child a tap target that closes the pop-up, adding a button without a visual
 * transition if it has none. Earlier listeners are removed first, so one tap runs one handler.
 */
#include "warmap/UI_Popups.h"

#include "engine/ui/Button.h"
#include "ui/UIMgr.h"

void UI_Popups::Awake() {
    if (transform()->childCount() == 0) return;
    engine::GameObject* bg = transform()->GetChild(0)->gameObject();
    engine::Button* button = bg->GetComponent<engine::Button>();
    if (!button) {
        button = bg->AddComponent<engine::Button>();
        button->transition(engine::Selectable::Transition::None);
    }
    button->onClick().RemoveAllListeners();
    engine::Ref<UI_Popups> self(this);
    button->onClick().AddListener([self] {
        if (!self) return;
        if (!self->dispose) {
            self->gameObject()->SetActive(false);
            return;
        }
        const std::string& name = self->gameObject()->name();
        // Cuts an instance suffix: "UI_Tip(Clone)" becomes "UI_Tip", and a name without a bracket
        // stays whole.
        UIMgr::Instance()->CloseUI(name.substr(0, name.find('(')), false);
    });
}
