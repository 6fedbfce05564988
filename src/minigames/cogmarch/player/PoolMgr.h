// The Cogmarch scene's release point for spent battle objects such as bullets. Nothing is pooled
// yet: a released node is destroyed.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace MiniGame::Cogmarch {

class PoolMgr : public engine::MonoBehaviour {
public:
    // The live component of the scene, null when there is none.
    static PoolMgr* Instance() { return _instance.get(); }
    static void ResetForTests() { _instance.reset(); }

    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.get() == this) _instance.reset();
    }

    void FreeNode(const std::string& poolName, engine::GameObject* node);

    ENGINE_COMPONENT(PoolMgr, engine::MonoBehaviour)

private:
    static inline engine::Ref<PoolMgr> _instance;
};

}  // namespace MiniGame::Cogmarch
