// The start banner of an open activity over the main screen: at most once a day per kind (the
// player record's counters) and at most once per run of the game (isShowing is never cleared).
// The shop sale shows the black variant with a live end countdown; the IM and Goblins events the
// normal one with their texts and picture. Go leads to the world screen or the shop.
#pragma once

#include <optional>
#include <string>

#include "data/ActivityType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_ActivityNotification : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ActivityNotification";
    static constexpr float kShowSeconds = 0.3f;          ///< scaled time, body and button alike
    static constexpr float kButtonDelay = 0.1f;          ///< the go button (shown) or the body (hidden) lags
    static constexpr float kCloseLockRealSeconds = 1.f;  ///< close stays disabled after the show

    engine::Ref<engine::Transform> dialogRoot;  ///< the pop-up body
    engine::Ref<engine::Image> notiImg;
    engine::Ref<engine::Button> gotoBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> tip1Text;
    engine::Ref<engine::Text> tip2Text;
    ActivityType CurActivityType = ActivityType::IMActivity;
    engine::Ref<engine::GameObject> normalPop;
    engine::Ref<engine::GameObject> blackPop;
    engine::Ref<engine::Text> tvActivityTime;  ///< the sale's end countdown

    static inline bool isShowing = false;  ///< set by the first banner opened, for the whole process

    // The activity id of a kind that has a banner; none for the others.
    static std::optional<std::string> ActivityIdOf(ActivityType kind);
    // Offers the banner of one kind: nothing when a banner opened this run, this kind was shown
    // today, its activity is missing or closed, the war level is short (IM and Goblins), or the
    // main screen is not on top.
    static void ShowNotification(ActivityType kind);
    // Makes sure no banner stays on screen: opens it when needed and closes and destroys it.
    static void CloseNotification();
    static void ResetForTests() { isShowing = false; }

    // Fills the banner for the kind and counts it in the player record.
    void ShowNotificationInUI(ActivityType kind);
    void OnClose();
    void OnGoto();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_ActivityNotification, UIBase, dialogRoot, notiImg, gotoBtn, closeBtn, tip1Text,
                            tip2Text, normalPop, blackPop, tvActivityTime)

private:
    // Both buttons off, the button and then the body shrink; once the body is gone, go presses
    // the main screen's world or shop button, and the banner is closed and destroyed.
    void Hide(bool go);
    static engine::Routine EnableCloseLater(engine::Ref<UI_ActivityNotification> self);
};
