/*
 * Turns a tap on a tile into a walk: the row and column come from the parent tile's name, a chain
 * of checks can drop the tap, and the war manager's coroutine does the moving.
 */
#include "warmap/UI_ClickArea.h"

#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/ui/Button.h"
#include "warmap/UI_Area.h"
#include "warmap/UI_Player.h"
#include "warmap/WarManager.h"

void UI_ClickArea::Awake() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) button = gameObject()->AddComponent<engine::Button>();
    engine::Ref<UI_ClickArea> self(this);
    button->onClick().AddListener([self] {
        if (self) self->OnClick();
    });
}

void UI_ClickArea::OnClick() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    engine::GameObject* tile = parent->gameObject();
    const std::string& name = tile->name();
    const size_t at = name.find('-');
    if (at == std::string::npos) return;
    int row = 0, column = 0;
    try {
        row = std::stoi(name.substr(0, at));
        // A tile named "3-5" gives row 3 and column 5; text that is not a number makes stoi throw,
        // and the tap is dropped.
        column = std::stoi(name.substr(at + 1));
    } catch (const std::exception&) {
        return;
    }
    WarManager* map = WarManager::Instance();
    if (!map->CanSelect) return;
    UI_Player* marker = map->Player ? map->Player->GetComponent<UI_Player>() : nullptr;
    if (marker && WarManager::IsSelectCurArea(parent, marker->CurArea.get())) return;
    // Comes before the terrain check, so a tap refused here never shows the pop-up about
    // unreachable ground.
    if (!map->UnlockMask(row, column)) return;
    if (map->IsTerrain(tile)) {
        Utils::ShowPopups(LocalizationHelper::GetWord("区域无法到达"), 1, false);
        return;
    }
    UI_Area* area = tile->GetComponent<UI_Area>();
    engine::MonoBehaviour* host = area ? static_cast<engine::MonoBehaviour*>(area) : this;
    host->StartCoroutine(map->MoveToSelectArea(engine::Ref<engine::GameObject>(tile)));
}
