// Alpha and input switches for a whole subtree: its alpha multiplies into every graphic below,
// `interactable` false disables the selectables below, `blocksRaycasts` false lets hits through.
#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
public:
    static constexpr const char* kTypeName = "engine.CanvasGroup";

    float alpha() const { return alpha_; }
    void alpha(float a) {
        if (alpha_ == a) return;
        alpha_ = a;
        Transform::NoteDrawChange();
    }
    bool interactable() const { return interactable_; }
    void interactable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void blocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void ignoreParentGroups(bool v) {
        if (ignoreParentGroups_ == v) return;
        ignoreParentGroups_ = v;
        Transform::NoteDrawChange();
    }

    // Whether the groups on `go` and above allow interaction (and hits).
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);

    unsigned uiRoles() const override { return kCanvasGroup; }

    ENGINE_UI_FIELDS(CanvasGroup, UIBehaviour, alpha, interactable, blocksRaycasts, ignoreParentGroups)

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
