// The defeat panel inside the battle HUD: its advice, hidden in crossover and friend battles.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class UI_LosePanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_LosePanel";

    engine::Ref<engine::GameObject> Tips;

    void SetLinkageMode() { HideTips(); }
    void SetFriendBattleMode() { HideTips(); }

    ENGINE_COMPONENT_FIELDS(UI_LosePanel, engine::MonoBehaviour, Tips)

private:
    void HideTips() {
        if (Tips) Tips->SetActive(false);
    }
};
