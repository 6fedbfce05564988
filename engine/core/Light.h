// A light of the scene; the renderers draw no lighting, so only its shadow setting is kept.
#pragma once

#include "engine/core/MonoBehaviour.h"

namespace engine {

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
public:
    static constexpr const char* kTypeName = "engine.Light";

    LightShadows shadows() const { return shadows_; }
    void shadows(LightShadows s) { shadows_ = s; }

    ENGINE_COMPONENT_MEMBERS(Light, Behaviour, shadows)

private:
    LightShadows shadows_ = LightShadows::Soft;
};

}  // namespace engine
