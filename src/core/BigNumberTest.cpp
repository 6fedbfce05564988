/*
 * Turns the object gradually: Start fixes the aim once in tar, and each Update with the key held
 * blends the current facing towards it.
 */
#include "core/BigNumberTest.h"

#include <algorithm>

#include "core/BigNumber.h"
#include "engine/base/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BigNumberTest::Start() {
    engine::Debug::Log((BigNumber(9.5, 1) - BigNumber(8.6, 1)).ToString());
    tar = engine::Quaternion::AngleAxis(170, engine::Vector3::up()) * transform()->forward();
}

void BigNumberTest::Update() {
    if (!engine::Input::GetKey(engine::KeyCode::P)) return;
    engine::Transform* t = transform();
    const float step = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector3 facing = engine::Vector3::Lerp(t->forward(), tar, step);
    // Blending opposite directions can cancel to zero length, which would leave LookRotation
    // without a direction.
    if (facing.sqrMagnitude() > 0) t->rotation(engine::Quaternion::LookRotation(facing));
}
