// A developer's component: at creation it logs a big-number difference and aims 170° round the
// vertical from its facing; while P is held it turns towards that aim. No flow of the game uses it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

class BigNumberTest : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "BigNumberTest";

    engine::Vector3 tar;  ///< the direction it turns to

    void Start() override;
    void Update() override;  ///< on scaled time: each held frame turns deltaTime (0..1) of the way

    ENGINE_COMPONENT_FIELDS(BigNumberTest, engine::MonoBehaviour, tar)
};
