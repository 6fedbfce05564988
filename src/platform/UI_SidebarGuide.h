// The sidebar guide screen: shows the power paid for a visit through the host's sidebar and the
// reward's state; its confirm leads to the sidebar or, back from it, pays the power with a
// flight of coins.
#pragma once

#include "core/BigNumber.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_SidebarGuide : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_SidebarGuide";
    static constexpr const char* kCoinTemplate = "Prefabs/UI/UI_Coin";
    static constexpr int kCoinCount = 10;
    static constexpr float kFlightSeconds = 0.7f;

    engine::Ref<engine::Text> teAwardNum;
    engine::Ref<engine::Text> teAwardState;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Transform> tfContent;
    BigNumber awardNum;  ///< the power paid, from the remote sidebarAwardNumStr

    void Awake() override;
    void OnDestroy() override;
    void OnView() override;
    void RefreshUI() override { Refresh(); }

    void Refresh();
    void OnConfirmButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_SidebarGuide, UIBase, teAwardNum, teAwardState, btnConfirm, close_btn,
                            tfContent)

private:
    void OnPause(bool paused);
    // The flight has landed: the count, the power, the save, and the screen goes.
    void OnAwardLanded();

    int stateListener_ = 0;
};
