// The nickname window. The player never types a nickname here: OpenName and ReName answer at
// once with the stored one; the window and its checks stay for the guides that may show it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_Name : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Name";
    static constexpr int kMaxLength = 15;  ///< UTF-16 code units

    engine::Ref<engine::InputField> tvName;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Text> tvTips;
    engine::Ref<engine::Button> btnClose;                ///< closing by hand, unless a guide forbids it
    engine::Ref<engine::GameObject> CloseTip;            ///< shown while closing is allowed
    std::function<void(const std::string&)> confirmCbk;  ///< pending until a name is confirmed

    // Hand the stored nickname ("无名氏" when empty) to cb at once; nothing is shown or stored.
    static void OpenName(std::function<void(const std::string&)> cb);
    static void ReName(std::function<void(const std::string&)> cb);
    // Closes and destroys an open window; nothing without one.
    static void CloseName();
    // Focuses the field and enables confirm of an open window (after a failed registration).
    static void ResetButtonState();

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    // Allows or forbids closing by hand: the close control and its child "CloseTip".
    void EnableClose(bool enable);
    void ConfirmName();

    ENGINE_COMPONENT_FIELDS(UI_Name, UIBase, tvName, btnConfirm, tvTips, btnClose, CloseTip)

private:
    static UI_Name* OpenWindow();
};
