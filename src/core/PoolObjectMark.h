// Put on every copy an ObjectPool makes: names the pool it came from, and hands its object back
// to the asset manager after a time of game time counted on the fixed step (so pooled effects
// wait while the game is paused).
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

class PoolObjectMark : public engine::MonoBehaviour {
public:
    std::string host_pool_id;   ///< pool_id of the pool that made the copy
    bool autoRecyle = false;    ///< give the object back once autoRecyleTime has passed
    float autoRecyleTime = 1;   ///< seconds of fixed-step game time
    float autoRecyleTimer = 0;  ///< seconds counted since the return was armed

    // Sets the lifetime and arms the timed return.
    void EnableAutoRecyle(float time);
    // Disarms the timed return and zeroes the count (the object came back).
    void onRecyle();
    void FixedUpdate() override;

    ENGINE_COMPONENT_FIELDS(PoolObjectMark, engine::MonoBehaviour, host_pool_id, autoRecyle, autoRecyleTime,
                            autoRecyleTimer)
};
