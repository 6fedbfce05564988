// The IM event's owned Tindel cards as rows ordered by the item each one boosts, with the
// potion count; rows copied for extra cards stay and are reused at the next showing.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class IMTindelItemUI;

class UI_IMTindelPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMTindelPanel";
    static constexpr const char* kAdditionPanel = "UI_IMCardAddition";

    engine::Ref<engine::Transform> cardItemRoot;
    engine::Ref<engine::Button> closeBtn, bgBtn, additionBtn;
    engine::Ref<engine::Text> expPointTex;
    std::vector<engine::Ref<IMTindelItemUI>> itemList;

    void ShowCardItems();
    void RefreshAll();
    void RefreshUI() override { RefreshAll(); }

    void Awake() override;
    void OnView() override;

    ENGINE_COMPONENT_FIELDS(UI_IMTindelPanel, UIBase, cardItemRoot, closeBtn, bgBtn, additionBtn, expPointTex)
};
