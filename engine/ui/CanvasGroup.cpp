/*
 * Climbs from an object through its parents; the first enabled group that forbids, or that ignores
 * its parents, settles the answer, and with neither the answer is yes.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable_) return false;
            // Tested after the group's own switch, so ignoring parents cannot lift its own ban.
            if (g->ignoreParentGroups_) return true;
        }
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->blocksRaycasts_) return false;
            if (g->ignoreParentGroups_) return true;
        }
    }
    return true;
}

}  // namespace engine
