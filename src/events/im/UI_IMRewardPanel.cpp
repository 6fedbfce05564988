/*
 * Opens the prize popup, words its amount and, on the tap, sends icons to the main screen. Show
 * opens the popup asynchronously and hands the prize to ShowRewardConfigInUI, which stores the
 * kind, count and parent that OnClick reads later. TargetOf maps the kind to a widget on the main
 * screen. When asked to, OnClick copies that widget into the opener's screen and has the copy
 * destroyed through the flight's callback.
 */
#include "events/im/UI_IMRewardPanel.h"

#include <string>

#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "events/im/IMActivityManager.h"
#include "events/im/UI_IMMainPanel.h"
#include "ui/ButtonClick.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace {

// The main screen's widget a kind flies to, and the one the popup copies above the opener.
struct FlightTarget {
    engine::Transform* target = nullptr;
    engine::Transform* copied = nullptr;
    int pictures = 10;
};

// Steps up one level so that the copy includes the whole counter around the landing point. A
// transform without a parent stands for itself, and null stays null.
engine::Transform* GroupOf(engine::Transform* t) {
    return t && t->parent() ? t->parent() : t;
}

// Keys and tickets fly one icon per unit, so 3 keys send 3. The other kinds send a fixed 10,
// because their count does not suit a number of icons; for experience and gold it is minutes of
// output.
FlightTarget TargetOf(UI_IMMainPanel& main, IMRewardType type, int count) {
    switch (type) {
        case IMRewardType::Key: {
            engine::Transform* t = main.turntableBtn ? main.turntableBtn->transform() : nullptr;
            return {t, t, count};
        }
        case IMRewardType::ExpPoint:
            return {main.expPos.get(), GroupOf(main.expPos.get()), 10};
        case IMRewardType::Ticket: {
            engine::Transform* t = main.drawBtn ? main.drawBtn->transform() : nullptr;
            return {t, t, count};
        }
        case IMRewardType::Gold:
            return {main.goldPos.get(), GroupOf(main.goldPos.get()), 10};
        case IMRewardType::Diamond:
            return {main.diamondPos.get(), GroupOf(main.diamondPos.get()), 10};
    }
    // Null pointers here make OnClick skip both the copy and the flight.
    return {};
}

}  // namespace

void UI_IMRewardPanel::Show(IMRewardType rType, int count, engine::Transform* parent, bool create) {
    // The opener's screen may be destroyed before the popup has loaded, so a reference is carried
    // across the wait and not the raw pointer.
    engine::Ref<engine::Transform> at(parent);
    UIMgr::TryAsyncOpen<UI_IMRewardPanel>("", [rType, count, at, create](UI_IMRewardPanel* popup) {
        if (popup) popup->ShowRewardConfigInUI(rType, count, at.get(), create);
    });
}

void UI_IMRewardPanel::Awake() {
    engine::Ref<UI_IMRewardPanel> self(this);
    ReplaceClick(clickBtn.get(), [self] {
        if (self) self->OnClick();
    });
}

// For experience and gold, count means minutes of current output. With 5 minutes, 20 experience
// per minute gives 100, and 3 power per second gives 3 × 5 × 60 = 900. The experience product is
// widened before multiplying so it cannot overflow an int.
std::string UI_IMRewardPanel::AmountText(IMRewardType rType, int count) {
    IMActivityManager* im = IMActivityManager::Instance();
    switch (rType) {
        case IMRewardType::ExpPoint:
            return std::to_string(static_cast<long long>(count) * im->ExpPointPerMin());
        case IMRewardType::Gold:
            return Utils::GetNumberString(im->PowerPerSec * BigNumber(count) * BigNumber(60), 1);
        default:
            return engine::NetFormat::Format("x{0}", count);
    }
}

void UI_IMRewardPanel::ShowRewardConfigInUI(IMRewardType rType, int count, engine::Transform* turnTable,
                                            bool create) {
    currentReward = rType;
    rCount = count;
    effectRoot = turnTable;
    createTarget = create;
    if (rewardIcon) rewardIcon->sprite(IMActivityManager::GetRewardIcon(rType));
    if (rewardCount) rewardCount->text(AmountText(rType, count));
    IMActivityManager* im = IMActivityManager::Instance();
    if (expCount)
        expCount->text(
            engine::NetFormat::Format("x{0}", im->GlobalConfig ? im->GlobalConfig->turntableExpCount : 0));
}

void UI_IMRewardPanel::OnClick() {
    if (clickBtn) CustomExtension::ShowScaleEffect(clickBtn->transform());
    SoundMgr::PlaySound("Coin");
    UI_IMMainPanel* main = UIMgr::Instance()->FindUI<UI_IMMainPanel>();
    // With no visible main screen there is nothing to fly to, so the tap just closes the popup.
    if (!main || !main->gameObject()->activeInHierarchy()) {
        Close();
        return;
    }
    const FlightTarget flight = TargetOf(*main, currentReward, rCount);
    engine::Transform* parent = effectRoot ? effectRoot.get() : transform();
    engine::Ref<engine::GameObject> copy;
    if (createTarget && flight.copied) {
        // Must come before the copy is made, since the copy keeps the numbers it was cloned with.
        main->RefreshAll();
        // A visible, up-to-date counter above the opener's screen for the icons to land on.
        engine::GameObject* made = engine::Instantiate(flight.copied->gameObject(), parent, true);
        made->transform()->position(flight.copied->position());
        // For keys and tickets the copied widget is itself a button, which must not react to taps
        // while it serves as a landing point.
        for (engine::Button* button : made->GetComponentsInChildren<engine::Button>(true))
            button->enabled(false);
        copy = made;
    }
    if (flight.target && rewardIcon)
        if (GameManager* root = GameManager::Instance())
            root->ShowAwardEffect(
                rewardIcon->transform()->position(), flight.target->position(), parent,
                IMActivityManager::GetRewardItemPrefab(currentReward), 100, flight.pictures,
                [copy] {
                    // The callback holds the copy and not the popup, which is closed just below.
                    if (copy) engine::Object::Destroy(copy.get());
                },
                0.5f, false, false);
    main->RefreshAll();
    Close();
}
