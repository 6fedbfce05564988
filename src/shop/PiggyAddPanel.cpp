#include "shop/PiggyAddPanel.h"

#include <string>

#include "engine/core/GameObject.h"

void PiggyAddPanel::Refresh(int add) {
    gameObject()->SetActive(true);
    if (add_txt) add_txt->text("+" + std::to_string(add));
}
