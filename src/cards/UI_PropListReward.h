// The props just received from a prop choice: the dialog scales in, then one prop appears every
// 0.1 s; OK closes it once the list is full.
#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_PropListReward : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_PropListReward";
    static constexpr float kScaleInSeconds = 0.2f;
    static constexpr float kScaleInInterval = 0.1f;
    static constexpr float kItemInterval = 0.1f;
    static constexpr float kCloseSeconds = 0.3f;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Transform> dialogRoot;
    engine::Ref<engine::Transform> rewardContent;  ///< its first child is the item template
    engine::Ref<engine::Button> okBtn;
    bool inAnim = false;  ///< still filling: OK does nothing

    static void ShowReward(const std::map<std::string, int>& props);

    void Awake() override;
    void Fill(const std::map<std::string, int>& props);

    ENGINE_COMPONENT_FIELDS(UI_PropListReward, UIBase, title, dialogRoot, rewardContent, okBtn)

private:
    engine::Routine ListItems(std::map<std::string, int> props);
    void OnOk();
};
