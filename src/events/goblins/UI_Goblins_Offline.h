// The Goblins HUD's offline panel: shows the income earned away and the time away, pauses the
// field while it shows, and collects the income after a flight of coins to the income total.
#pragma once

#include "core/BigNumber.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UI_Goblins_Game;

class UI_Goblins_Offline : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Goblins_Offline";
    static constexpr int kCoinIcons = 10;

    engine::Ref<UI_Goblins_Game> host;
    engine::Ref<engine::Text> benifits_text;
    engine::Ref<engine::Text> offline_time;
    engine::Ref<engine::Button> gain_btn;
    BigNumber totalBenifits;

    // Shows the panel and pauses the field.
    void ShowOffline(const BigNumber& amount, double seconds, UI_Goblins_Game* hud);
    // Hides the panel and resumes the field.
    void HideOffline();
    // Hides the panel and adds the amount to the level's money once the coins have landed; the
    // away time is taken at the press, with the amount kept as a pending grant (RewardH).
    void gainOffline();
    bool isShowing() const;

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_Goblins_Offline, engine::MonoBehaviour, host, benifits_text, offline_time,
                            gain_btn)
};
