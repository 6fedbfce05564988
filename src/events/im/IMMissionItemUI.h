// One mission row of the IM main screen: progress while the mission runs, a pulse and the
// reward once it is done, and the claim that pays it and flies its icons.
#pragma once

#include "core/BigNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/im/IMMissionConfig.h"

class IMMissionItemUI : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IMMissionItemUI";
    static constexpr int kExpIcons = 10;  ///< experience claims fly this many, whatever the amount

    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::GameObject> doing, finish;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> progressTex, descTex, finishTex;
    engine::Ref<engine::Button> clickArea;
    engine::Ref<engine::Transform> scaleRoot;
    BigNumber curValue, tagValue;
    IMMissionItem curItem;
    bool isTweening = false;

    void RefreshItem(const IMMissionItem& mission);
    void ClickMissionItem();
    bool Done() const { return curValue >= tagValue; }

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(IMMissionItemUI, engine::MonoBehaviour, itemIcon, doing, finish, progress,
                            progressTex, descTex, finishTex, clickArea, scaleRoot)

private:
    void StopPulse();
};
