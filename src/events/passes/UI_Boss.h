// The world-boss challenge screen, as far as the world page and the battle's exit reach it so far:
// opened for an activity, its challenge button enters that boss's battle. The weekly-boss work
// adds the tickets, skills, rewards, ranking and countdowns.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_Boss : public UIBase {
public:
    engine::Ref<engine::Button> btnChallenge;
    engine::Ref<engine::Button> btnRank;  ///< the damage ranking
    engine::Ref<engine::Button> closeBtn;
    bool fromBattle = false;

    // The way in, from the world page's tile and after every world-boss battle; both pass false.
    static void Open(const std::string& activityId, bool fromBattle);
    const std::string& getActivityId() const { return activityId_; }

    void Awake() override;
    // The activity's boss ("Config/WorldBoss/WorldBoss" + id) fought; without one, a toast.
    void OnChallenge();

    ENGINE_COMPONENT_FIELDS(UI_Boss, UIBase, btnChallenge, btnRank, closeBtn)

private:
    std::string activityId_;
};
