// The giant hub's minister page: the ten industry slots at their table positions, rebuilt each
// time the page is shown, and the page that seats a giant in one of them.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

class UI_CardSlot;
class UI_ChooseAdditionGiantPage;

class UI_GiantAddition : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_GiantAddition";
    static constexpr float kTallScreen = 1.05f;  ///< canvas height over 1334 above which the rows spread
    static constexpr float kTallShift = 60;      ///< how far the outer rows move, times that ratio

    engine::Ref<engine::GameObject> cardSlot_go;  ///< the slot widget template
    engine::Ref<UI_ChooseAdditionGiantPage> chooseAdditionGiantPage;
    std::vector<engine::Ref<UI_CardSlot>> tempList;

    void OnEnable() override { Refresh(); }

    void Refresh();
    void DestoryAll();

    ENGINE_COMPONENT_FIELDS(UI_GiantAddition, engine::MonoBehaviour, cardSlot_go, chooseAdditionGiantPage)
};
