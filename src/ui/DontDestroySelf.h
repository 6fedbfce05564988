// Keeps its object across scene loads until Remove destroys it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class DontDestroySelf : public engine::MonoBehaviour {
public:
    void Awake() override { engine::Object::DontDestroyOnLoad(gameObject()); }
    void Remove() { engine::Object::Destroy(gameObject()); }

    ENGINE_COMPONENT_FIELDS(DontDestroySelf, engine::MonoBehaviour)
};
