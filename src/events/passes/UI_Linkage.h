// The crossover event's main screen, as far as the world page and the crossover battle's exit
// reach it so far: the player's points, the time left and the free daily challenge into today's
// battle. The crossover work adds the stage rewards, missions, the ad-paid challenge, rules and
// comic.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/passes/LinkageOpenState.h"
#include "ui/UIBase.h"

class UI_Linkage : public UIBase {
public:
    engine::Ref<engine::Button> dailyChallenge_btn_noAd;
    engine::Ref<engine::Button> back_btn;
    engine::Ref<engine::Text> linkagePoint_txt;
    engine::Ref<engine::Text> linkageDescText;
    LinkageOpenState openState;  ///< the state the screen was opened with

    void Awake() override;
    void OnView() override;
    // The points and the time left; the challenge only while the event runs.
    void Refresh();
    // Today's battle entered with the extra level and the guest hero's skills, this screen
    // disposed; without an army to fight, a toast.
    void OnChallenge();

    ENGINE_COMPONENT_FIELDS(UI_Linkage, UIBase, dailyChallenge_btn_noAd, back_btn, linkagePoint_txt,
                            linkageDescText)
};
