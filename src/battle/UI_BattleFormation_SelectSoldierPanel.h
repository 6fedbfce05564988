// The formation screen's variant panel: two choice buttons over the pressed soldier class, one per
// variant, each marking the variant in use.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

class UI_BattleFormation_SelectSoldierPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_BattleFormation_SelectSoldierPanel";
    static constexpr float kFadeSeconds = 0.6f;

    engine::Ref<engine::Button> soldierItemButton;  ///< the item button that opened it
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Shown over the button, nudged toward the screen's middle for the outer classes.
    void ShowSelectSoldierPanel(engine::Button* button, const std::vector<std::string>& idList);
    void HideSelectSoldieraPanel();
    // The opening item switches to the variant, which becomes the selection.
    void SelectSoldier(const std::string& id);
    void Fadeout();
    // Puts the panel 1.2 units above the anchor, nudged 0.2 units right for each id of the outer
    // classes on one side ("11", "12", "51", "52") and left for the other ("41", "42", "81", "82").
    static void PlaceOver(engine::Transform* panel, const engine::Transform* anchor,
                          const std::vector<std::string>& idList);

    ENGINE_COMPONENT_FIELDS(UI_BattleFormation_SelectSoldierPanel, engine::MonoBehaviour, canvasGroup)

private:
    engine::Button* Choice(int index) const;
};
