// A marker on template objects whose touch input the host overrides; it does nothing itself.
#pragma once

#include "engine/core/MonoBehaviour.h"

class TouchInputOverride : public engine::MonoBehaviour {
public:
    ENGINE_COMPONENT_FIELDS(TouchInputOverride, engine::MonoBehaviour)
};
