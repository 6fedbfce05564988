// The label that shows the app version and the platform name, e.g. "1.0.11 LinuxPlayer".
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

class UI_VersionPlatform : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_VersionPlatform";
    static constexpr const char* kPlatformName = "LinuxPlayer";

    // The last label created; null once it is destroyed.
    static UI_VersionPlatform* Instance;

    // Writes the version text to the label on this object.
    void SetInfo();
    // SetInfo on Instance when there is one.
    static void ShowInfo();
    static std::string InfoText();

    void Awake() override;
    void Start() override { SetInfo(); }
    void OnDestroy() override;

    ENGINE_COMPONENT(UI_VersionPlatform, engine::MonoBehaviour)
};
