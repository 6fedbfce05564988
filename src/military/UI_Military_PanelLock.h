// One epoch title row of the military screen: the epoch's picture, its name and the frame over
// every row but the selected type's epoch.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_Military_PanelLock : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Military_PanelLock";

    engine::Ref<engine::Image> bg_img;
    engine::Ref<engine::GameObject> frame_img;
    engine::Ref<engine::Text> epochName_txt;
    int epoch = -1;

    // Fills the row for the epoch; the frame shows unless it is the selected type's epoch.
    void Refresh(int epoch, bool selected);
    // The name is looked up again each showing, so a language change reaches it.
    void OnEnable() override;
    void RefreshName();

    ENGINE_COMPONENT_FIELDS(UI_Military_PanelLock, engine::MonoBehaviour, bg_img, frame_img, epochName_txt)
};
