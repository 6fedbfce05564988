// The archaeology tab of the miracle screen, as far as the archaeology model calls it so far: the
// entry and exit, the day's missions and the refresh of their rows. The archaeology screens' work
// completes it with the panel, its rows and buttons.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"

class AlogyMission;

class UI_AlogyMission : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_AlogyMission";

    void onEnter() {}
    void onExit() {}
    void SetMissionData(const std::vector<std::shared_ptr<AlogyMission>>& /*missions*/) {}
    void RefreshAllMissionState() {}

    ENGINE_COMPONENT_FIELDS(UI_AlogyMission, engine::MonoBehaviour)
};
