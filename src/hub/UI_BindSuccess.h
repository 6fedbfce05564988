// The pop-up after a successful account binding: a one-time reward of diamonds through the
// server-kept ledger, flown to the diamond count; a refused grant leaves only the close button.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_BindSuccess : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_BindSuccess";
    static constexpr int kRewardDiamonds =
        100;  ///< the server's cap row for the label allows this much a day
    static constexpr const char* kGrantLabel = "账号绑定获取";

    engine::Ref<engine::Button> btnClose;  ///< hidden until a grant fails
    engine::Ref<engine::Button> btn_Get;
    engine::Ref<engine::Text> txt_Diamond;
    engine::Ref<engine::Image> img_Diamond;

    void Awake() override;
    void OnView() override;
    void OnGetButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_BindSuccess, UIBase, btnClose, btn_Get, txt_Diamond, img_Diamond)

private:
    void ShowDiamonds();
};
