/*
 * Wraps the object's transform and active flag so that armies and buildings can be moved, read and
 * removed through one small interface. Position, rotation and scale are not cached here: the
 * accessors go straight to the transform, while parent records the cell last passed to SetCell.
 */
#include "events/goblins/GoblinsObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/goblins/GoblinsCell.h"

// Touches the game object alone; parent keeps its last value.
void GoblinsObj::DestorySelf() {
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

// A null cell detaches the object to the scene root. The cell itself is not told.
void GoblinsObj::SetCell(GoblinsCell* cell) {
    parent = cell;
    transform()->SetParent(cell ? cell->transform() : nullptr, true);
}

void GoblinsObj::SetActive(bool active) {
    gameObject()->SetActive(active);
}

bool GoblinsObj::isActive() const {
    return gameObject()->activeSelf();
}

engine::Vector3 GoblinsObj::heightPosition() const {
    return position() + engine::Vector3{0, height, 0};
}

engine::Vector3 GoblinsObj::position() const {
    return transform()->position();
}

void GoblinsObj::position(engine::Vector3 p) {
    transform()->position(p);
}

engine::Vector3 GoblinsObj::localPosition() const {
    return transform()->localPosition();
}

void GoblinsObj::localPosition(engine::Vector3 p) {
    transform()->localPosition(p);
}

engine::Vector3 GoblinsObj::localEulerAngles() const {
    return transform()->localEulerAngles();
}

void GoblinsObj::localEulerAngles(engine::Vector3 e) {
    transform()->localEulerAngles(e);
}

engine::Vector3 GoblinsObj::localScale() const {
    return transform()->localScale();
}

void GoblinsObj::localScale(engine::Vector3 s) {
    transform()->localScale(s);
}
