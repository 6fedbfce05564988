// Base of the UI components: a behaviour that can refresh what it derives from its fields
// (after a copy or a template read) and knows its rectangle.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace engine {

class UIBehaviour : public MonoBehaviour {
public:
    // What a component is to the canvas walk (one virtual call instead of a cast per role).
    enum Role : unsigned { kGraphic = 1, kCanvas = 2, kCanvasGroup = 4, kMask = 8, kRectMask = 16 };
    virtual unsigned uiRoles() const { return 0; }

    // Runs after fields were set from outside the setters (a copy, a template).
    virtual void OnValidate() {}
    bool IsActive() const { return isActiveAndEnabled(); }
    RectTransform* rectTransform() const { return gameObject()->transformAs<RectTransform>(); }
};

}  // namespace engine
