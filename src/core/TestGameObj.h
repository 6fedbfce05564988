// A developer's component that logs when its object is enabled and disabled.
#pragma once

#include "engine/core/MonoBehaviour.h"

class TestGameObj : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "TestGameObj";

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT(TestGameObj, engine::MonoBehaviour)
};
