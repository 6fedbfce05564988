// The welfare centre: a tabbed screen of the host rewards, one page per tab (the sidebar, the
// desktop shortcut). It never opens by itself; a host build shows its button.
#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/WelfareCenterPage.h"
#include "ui/UIBase.h"

class UI_WelfareCenter : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_WelfareCenter";

    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Transform> tfContent;
    engine::Ref<engine::ToggleGroup> tgGroup;
    std::vector<engine::Ref<engine::Toggle>> tgList;       ///< the tabs in child order
    std::vector<engine::Ref<WelfareCenterPage>> pageList;  ///< tab i belongs to page i

    void Awake() override;
    void Start() override;
    // Counts and reports the opening.
    void OnView() override;
    // A tab changed: the tabs' looks, and its page shown or closed.
    void OnTgChangeEvent(engine::Toggle* toggle);

    ENGINE_COMPONENT_FIELDS(UI_WelfareCenter, UIBase, close_btn, tfContent, tgGroup)
};

namespace WelfareCenter {

class WelfareCenterManager : public Singleton<WelfareCenterManager> {
public:
    // Whether the centre opens by itself after `from` (a battle left, a guide); it never does.
    bool CheckShowWelfareCenter(const std::string& from) const;
};

}  // namespace WelfareCenter
