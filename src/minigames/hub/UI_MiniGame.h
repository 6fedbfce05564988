// The mini-game menu: one row per game of the hub with its name, description and remaining
// plays; a row's start button hands over to the game's scene.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
}

class UI_MiniGame : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_MiniGame";

    engine::Ref<engine::ScrollRect> _sv;
    engine::Ref<engine::GameObject> _itemPrefab;

    void Awake() override;
    void OnView() override;
    void RefreshUI() override;
    void OnItemBtnStartClick(int cfgId);

    ENGINE_COMPONENT_FIELDS(UI_MiniGame, UIBase)
};
