/*
 * Wires the close button, which disposes of the whole screen through UIMgr.
 */
#include "minigames/UI_MiniGame.h"

#include "ui/UIMgr.h"

void UI_MiniGame::Awake() {
    engine::Ref<UI_MiniGame> self(this);
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) UIMgr::Instance()->DisposeUI(self.get());
        });
}
