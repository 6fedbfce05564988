// Put on every copy an ObjectPool makes: names the pool it came from, and can hand its object
// back after a time on the fixed step.
#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

class PoolObjectMark : public engine::MonoBehaviour {
public:
    std::string host_pool_id;   ///< pool_id of the pool that made the copy
    bool autoRecyle = false;    ///< give the object back once autoRecyleTime has passed
    float autoRecyleTime = 0;   ///< seconds of fixed-step time
    float autoRecyleTimer = 0;  ///< seconds counted since EnableAutoRecyle

    // Starts the countdown afresh (a reused copy does not inherit the last one's count).
    void EnableAutoRecyle(float time);
    void FixedUpdate() override;

    // The asset manager's recycle operation (it finds the pool by host_pool_id); per runtime.
    using Recycler = std::function<void(engine::GameObject*)>;
    static void SetRecycler(Recycler recycler);

    ENGINE_COMPONENT_FIELDS(PoolObjectMark, engine::MonoBehaviour, host_pool_id, autoRecyle, autoRecyleTime,
                            autoRecyleTimer)
};
