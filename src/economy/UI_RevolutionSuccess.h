// The revolution's result dialog: the multiplier every output takes and a line for each industry
// whose cards raise its contribution. After a revolution it prepares itself hidden behind the
// input blocker and shows once the slot stops; the info button shows it at once.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_RevolutionSuccess : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_RevolutionSuccess";
    static constexpr float kWidth = 672;
    static constexpr float kLineHeight = 75;
    static constexpr float kHeightWithLines = 345;
    static constexpr float kHeightWithoutLines = 350;

    engine::Ref<engine::Text> totalTex;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Transform> tindelItemRoot;  ///< its first child is the line template
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::RectTransform> dialogRect;
    engine::Ref<engine::GameObject> objTitle;
    engine::Ref<engine::GameObject> preTitle;
    engine::Ref<engine::GameObject> content;  ///< hidden until ShowInfo
    std::function<void()> popCloseAction;
    int lineCount = 0;  ///< lines shown

    void Awake() override;
    // Fills the dialog and hides it behind the input blocker.
    void OnView() override;
    void OnDisView() override;
    void ShowInfo(std::function<void()> closeAction, bool showOnly);

    ENGINE_COMPONENT_FIELDS(UI_RevolutionSuccess, UIBase, totalTex, okBtn, tindelItemRoot, grid, dialogRect,
                            objTitle, preTitle, content)
};
