// A white full-screen flash on real time: fades in for half its length and out for the other
// half, whatever the time scale.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"

class UI_BeginWhite : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_BeginWhite";

    engine::Ref<engine::Image> image;
    double s_time = 0;
    double h_time = 0;
    double e_time = 0;
    float totalTime = 0;
    bool begin = false;

    float halfTime() const { return totalTime * 0.5f; }

    void Begin(float time);
    void End();

    void Awake() override { End(); }
    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_BeginWhite, engine::MonoBehaviour, image)
};
