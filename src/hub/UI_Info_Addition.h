// The info screen's display settings: vertical sync and graphics quality (the quality toggles are
// hidden on devices in the low-quality list).
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

class UI_Info_Addition : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Info_Addition";

    engine::Ref<engine::RectTransform> parentSize;
    float Space = 0;
    engine::Ref<engine::Toggle> vSync;
    engine::Ref<engine::Toggle> qualitySwitch;    ///< on: high quality
    engine::Ref<engine::Toggle> qualitySwitch_2;  ///< very low quality; never shown

    void Awake() override;
    void OnVSyncChanged(bool on);
    // A change stores the choice in the marker file and the preference, then a box says it
    // applies after the restart that its closing starts.
    void OnQualityChanged(bool high);

    ENGINE_COMPONENT_FIELDS(UI_Info_Addition, engine::MonoBehaviour, parentSize, Space, vSync, qualitySwitch,
                            qualitySwitch_2)
};
