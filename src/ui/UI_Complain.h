// The complaint form: reasons ticked in order and a description, checked by the host's text
// filter and reported as the analytics event "customComplain". Nothing goes to a server.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIBase.h"

class UI_Complain : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Complain";

    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::ScrollRect> sv;
    engine::Ref<engine::InputField> inputField;
    std::vector<std::string> optionList{"虚假宣传", "数据丢失", "游戏卡死", "无法看广告"};
    std::vector<int> selectIndexList;

    void Start() override;
    void OnEnable() override;
    void CheckConfirm();
    void Submit();

    ENGINE_COMPONENT_FIELDS(UI_Complain, UIBase, close_btn, btnConfirm, sv, inputField)

private:
    void SetUpToggles();
    void OnToggle(int index, bool on);
};
