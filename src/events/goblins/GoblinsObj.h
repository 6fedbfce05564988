// The base of everything that stands on a Goblins field cell (armies and buildings): its level,
// whether it may be moved, the height of its aim point, and the cell it stands on.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "events/goblins/GoblinsCell.h"

class GoblinsObj : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "GoblinsObj";

    bool canMove = true;
    int lv = 0;
    float height = 0;  ///< of the aim point above the object's position, world units
    engine::Ref<GoblinsCell> parent;

    // Deactivates the object and destroys it.
    virtual void DestorySelf();
    // Stands on the cell: its transform becomes the parent, the world position kept.
    void SetCell(GoblinsCell* cell);

    void SetActive(bool active);
    bool isActive() const;
    engine::Vector3 heightPosition() const;  ///< the world position raised by height
    engine::Vector3 position() const;
    void position(engine::Vector3 p);
    engine::Vector3 localPosition() const;
    void localPosition(engine::Vector3 p);
    engine::Vector3 localEulerAngles() const;
    void localEulerAngles(engine::Vector3 e);
    engine::Vector3 localScale() const;
    void localScale(engine::Vector3 s);

    ENGINE_COMPONENT_FIELDS(GoblinsObj, engine::MonoBehaviour, canMove, lv, height, parent)
};
