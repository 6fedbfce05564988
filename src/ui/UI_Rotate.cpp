/*
 * Lowers the local z angle every frame, e.g. by 3 degrees for 150 over 0.02 s.
 */
#include "ui/UI_Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void UI_Rotate::Update() {
    engine::Transform* t = transform();
    engine::Vector3 e = t->localEulerAngles();
    t->localEulerAngles({e.x, e.y, e.z - rotateSpeed * engine::Time::deltaTime()});
}
