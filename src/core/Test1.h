// A developer's component holding a reference to a Test.
#pragma once

#include "core/Test.h"
#include "engine/core/MonoBehaviour.h"

class Test1 : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Test1";

    engine::Ref<Test> t;

    ENGINE_COMPONENT_FIELDS(Test1, engine::MonoBehaviour, t)
};
