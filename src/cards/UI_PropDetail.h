// One prop's detail: icon, name, description with the count held, and where to get it. The
// dialog scales in each time it shows and out when it closes; it is destroyed when it closes.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_PropDetail : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_PropDetail";
    static constexpr float kScaleInSeconds = 0.2f;
    static constexpr float kScaleInInterval = 0.1f;
    static constexpr float kCloseSeconds = 0.3f;

    engine::Ref<engine::Button> Bg;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Transform> dialogRoot;
    engine::Ref<engine::Image> propIcon;
    engine::Ref<engine::Text> propName;
    engine::Ref<engine::Text> propDesc;
    engine::Ref<engine::Text> getWay;
    bool isTweening = false;  ///< scaling in or out: close does nothing
    std::string shownPropId;

    static void ShowPropDialog(const std::string& id);

    void Awake() override;
    void OnEnable() override;

    void ShowProp(const std::string& id);
    void Close();

    ENGINE_COMPONENT_FIELDS(UI_PropDetail, UIBase, Bg, okBtn, dialogRoot, propIcon, propName, propDesc,
                            getWay)
};
