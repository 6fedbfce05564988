// The bullets a remote Goblins army fires: visual only, moved on the fixed step. A parabolic
// bullet arcs under its gravity; a straight one runs level at the start's height.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

class GoblinsBullet : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "GoblinsBullet";

    bool endShowEffect = false;
    std::string hitEffect;  ///< template path under "Prefabs/", played where the bullet ends
    bool syncEffectToward = false;
    float effectDuration = 1;
    float flyTime = 0;
    bool isFly = false;
    float flyTimer = 0;
    float disFlyTimer = 0;  ///< copy of flyTimer

    virtual void OnFlyEnd();
    virtual void Fire(engine::Vector3 startPosition, engine::Vector3 targetPostion, float time) = 0;
    void AheadEnd() { flyTimer = flyTime; }
    void Reset() {
        flyTimer = 0;
        isFly = false;
    }

    ENGINE_FIELDS_BASE(engine::MonoBehaviour, endShowEffect, hitEffect, syncEffectToward, effectDuration)

protected:
    // Adds the step; at flyTime ends the flight and destroys the bullet. True while still flying.
    bool Advance(float step);
};

class GParabolaBullet : public GoblinsBullet {
public:
    static constexpr const char* kTypeName = "GParabolaBullet";

    float g = -10;
    engine::Vector3 speed;
    engine::Vector3 Gravity;

    void Fire(engine::Vector3 startPosition, engine::Vector3 targetPostion, float time) override;
    void FixedUpdate() override;

    ENGINE_COMPONENT_FIELDS(GParabolaBullet, GoblinsBullet, g)
};

class GStraightBullet : public GoblinsBullet {
public:
    static constexpr const char* kTypeName = "GStraightBullet";

    engine::Vector3 start;
    engine::Vector3 end;

    void Fire(engine::Vector3 startPosition, engine::Vector3 targetPostion, float time) override;
    void FixedUpdate() override;

    ENGINE_COMPONENT_FIELDS(GStraightBullet, GoblinsBullet)
};
