// A developer's empty component, the target of Test1's reference.
#pragma once

#include "engine/core/MonoBehaviour.h"

class Test : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Test";
    ENGINE_COMPONENT(Test, engine::MonoBehaviour)
};
