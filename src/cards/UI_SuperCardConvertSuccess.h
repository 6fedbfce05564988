// The screen that reports the surplus super cards paid in giant points and chips: the points,
// then one row per god card with its chips, in the order given.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_SuperCardConvertSuccess : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_SuperCardConvertSuccess";

    engine::Ref<engine::Text> giantPoint;
    engine::Ref<engine::Transform> cardItemRoot;  ///< its first child is the row template
    engine::Ref<engine::Button> okBtn;

    void Awake() override;
    // The giant points paid and the chips by god-card id.
    void ShowConvertResult(int giantPoint, const engine::OrderedMap<std::string, int>& chips);

    ENGINE_COMPONENT_FIELDS(UI_SuperCardConvertSuccess, UIBase, giantPoint, cardItemRoot, okBtn)
};
