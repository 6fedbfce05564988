// A laser beam whose length is set by stretching a child along y and pushing it along z.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

class LayserFX : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "LayserFX";
    float unitRate = 0.2f;
    float ratio = 2.65f;
    engine::Ref<engine::Transform> scaleTrans;

    void SetLength(float length);
    void Show(float length);
    void Hide();

    ENGINE_COMPONENT_FIELDS(LayserFX, engine::MonoBehaviour, unitRate, ratio, scaleTrans)
};
