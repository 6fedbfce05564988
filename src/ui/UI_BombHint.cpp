/*
 * Runs a bomb's countdown display: SetInfo binds the soldier and resets the timer, Begin shows the
 * bar, and Update advances it until Dispose. Begin does not reset the timer, so a new countdown
 * needs SetInfo first.
 */
#include "ui/UI_BombHint.h"

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "battle/SoldierProperty.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void UI_BombHint::SetInfo(BaseSoldier* soldier, float seconds) {
    host = soldier;
    countTime = seconds;
    timer = 0;
    show = false;
    gameObject()->SetActive(false);
}

void UI_BombHint::Begin() {
    show = true;
    gameObject()->SetActive(true);
}

void UI_BombHint::Dispose() {
    show = false;
    gameObject()->SetActive(false);
}

void UI_BombHint::Update() {
    if (!BattleManager::Instance()->InBattle()) {
        gameObject()->SetActive(false);
        return;
    }
    if (!show) return;
    BaseSoldier* soldier = host.get();
    // The Ref turns null if the soldier is destroyed, which ends the bar just as death does.
    if (!soldier || soldier->isDead()) {
        Dispose();
        return;
    }
    timer += engine::Time::deltaTime();
    if (countTime <= timer) {
        Dispose();
        return;
    }
    // The check above has already returned for a countTime of zero, so this division is sound.
    // With 4 seconds set and 1 elapsed, the fill is 0.75.
    if (engine::Image* cd = cdFill.get()) cd->fillAmount(1 - timer / countTime);
    if (engine::Image* hp = hpFill.get()) {
        const SoldierProperty* property = soldier->soldierProperty.get();
        const double health = property ? property->Health.ToDouble() : 0;
        // Missing property or zero full health shows an empty bar instead of dividing by zero.
        hp->fillAmount(health > 0 ? static_cast<float>(property->CurHealth().ToDouble() / health) : 0);
    }
    if (engine::RectTransform* rect = self.get())
        rect->anchoredPosition(
            Utils::Wrold2AnchorPosition(soldier->transform()->position() + engine::Vector3(0, 1.5f, 0),
                                        BattleManager::Instance()->BattleMainCamera()));
}
