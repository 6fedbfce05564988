// The main screen's carrot-gift button: a lump of income for a video or an ad ticket, a cool-down
// after each claim, hidden for the day once the day's claims pass the limit.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class MainFoodItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> tfRoot;  ///< everything visible; hidden hides the button
    engine::Ref<engine::RectTransform> rectTf;
    engine::Ref<engine::Text> teTotal;        ///< "btnFood/teTotal": the offer
    engine::Ref<engine::Text> teCooldown;     ///< "teCooldown"
    engine::Ref<engine::Image> uiEffectFood;  ///< "btnFood": greyed (factor 1) while cooling down
    engine::Ref<engine::Image> imageMask;     ///< "btnFood/imageMask": the cool-down's fill
    bool isCooldown = false;
    float cooldownTime = 0;    ///< seconds left
    int cooldownDuration = 0;  ///< showMainFoodTime
    int dailyCollectLimit = 10;
    float effectFactor = 0;  ///< the grey effect: 1 greyed, 0 normal

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Cooling down: only a notice; otherwise the pop-up, unless it is open.
    void OnBtnFoodClick();
    // A claim went through: the cool-down starts showing at once.
    void OnGetReward(bool claimed);
    // The cool-down from the record's last claim in server Unix seconds, and the two hide rules.
    void CheckCooldown();
    void RefreshView();

    ENGINE_COMPONENT_FIELDS(MainFoodItem, engine::MonoBehaviour, isCooldown, cooldownTime, cooldownDuration,
                            dailyCollectLimit, effectFactor)

private:
    void SetEffectFactor(float factor);
    bool built_ = false;
};
