// The Goblins HUD's offline panel, as far as the field asks it so far: it shows the income earned
// away, pauses the field while it shows, and collects the income. The HUD's work gives it its
// widgets and the coin flight.
#pragma once

#include "core/BigNumber.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

class UI_Goblins_Game;

class UI_Goblins_Offline : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Goblins_Offline";

    engine::Ref<UI_Goblins_Game> host;
    BigNumber totalBenifits;
    double offlineSeconds = 0;

    // Shows the panel and pauses the field.
    void ShowOffline(const BigNumber& amount, double seconds, UI_Goblins_Game* hud);
    // Hides the panel and resumes the field.
    void HideOffline();
    // Collects the amount into the level's money and saves the stamp.
    void gainOffline();
    bool isShowing() const;

    ENGINE_COMPONENT_FIELDS(UI_Goblins_Offline, engine::MonoBehaviour, host, offlineSeconds)
};
