/*
 * Gives the guide screens their common tools: copying a real control onto the guide, ringing it,
 * placing a hint beside it, going on by tap or timer, and ending. A step usually calls CopyTarget,
 * then PointAt, then ShowHint; the order matters because PointAt records the target that ShowHint
 * keeps clear of, until HidePointers forgets it. CopyTarget ends the guide through GiveUp when the
 * real control cannot be pressed, so that the player is not left stuck. Both GiveUp and
 * FinishGuide lead to the virtual GrantEnd, where a guide adds what its end unlocks.
 */
#include "tutorial/UI_GuideBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/TimerManager_New.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "tutorial/GuideManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Punch.h"

namespace {

// Replaces the size a bottom-bar control has in its bar.
constexpr engine::Vector2 kBottomBarCopySize{100, 100};
constexpr float kRingMargin = 24;   ///< the ring's width beyond its target's, canvas units
constexpr float kRingMinSize = 80;  ///< a ring around a small target stays visible

// Guide, feature reported as unlocked at its end (null for none), and number of its last step.
// Guide7, for instance, ends with step 4 and reports its feature, while Guide1 ends with step 3
// and reports none. Guides missing from the table get step 0 from FinishGuide and no report.
constexpr UI_GuideBase::LastStep kLastSteps[] = {
    {GuideType::Guide1, nullptr, 3}, {GuideType::Guide2, "科研", 3},     {GuideType::Guide3, "战争", 11},
    {GuideType::Guide4, "军事", 7},  {GuideType::Guide5, nullptr, 2},    {GuideType::Guide6, nullptr, 5},
    {GuideType::Guide7, "时代", 4},  {GuideType::Guide8, "双倍收益", 2}, {GuideType::Guide10, "竞技场", 9},
};

}  // namespace

// True in the frame a press begins, by mouse or by the first finger, and not while it is held. The
// touch count is tested first because GetTouch(0) needs a touch.
bool UI_GuideBase::PointerDown() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

// Tells whether the current pointer is on go. The first touch goes before the mouse position, and
// a control that is not active in the scene does not count.
bool UI_GuideBase::PointerOver(engine::GameObject* go) {
    auto* rect = go && go->activeInHierarchy() ? go->transformAs<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 at = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                               : engine::Vector2{mouse.x, mouse.y};
    // The press is the control's when the screen's hit test gives it the control, as its click will.
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        engine::PointerEventData data(events);
        data.position = at;
        std::vector<engine::RaycastResult> hits;
        events->RaycastAll(data, hits);
        if (!hits.empty()) {
            // Climbs from the frontmost hit, so a press on a label inside the control counts as
            // the control's. If something else lies in front, the answer is no, even when the
            // point is inside the rectangle.
            for (engine::Transform* t = hits.front().gameObject ? hits.front().gameObject->transform()
                                                                : nullptr;
                 t; t = t->parent())
                if (t->gameObject() == go) return true;
            return false;
        }
    }
    // Reached with no event system or when the hit test finds nothing; then the control's
    // rectangle alone decides.
    UIMgr* ui = UIMgr::HeldInstance();
    return engine::RectTransformUtility::RectangleContainsScreenPoint(rect, at,
                                                                      ui ? ui->uiCamera.get() : nullptr);
}

// Other names are built from this one: the screen to close is "UI_" plus it, and a hint's word key
// is it plus a dash and the number, such as Guide9-1. Renaming a guide type therefore breaks both.
std::string UI_GuideBase::GuideName() const {
    return EnumExtension::GetName(guideType());
}

void UI_GuideBase::Awake() {
    UIBase::Awake();
    background = GetComponent<engine::Image>();
    // Finds a piece by its name under the screen and hides it until a step needs it. A missing
    // piece stays null, and HidePointers allows for that.
    auto pointer = [this](const char* name) -> engine::RectTransform* {
        engine::Transform* t = transform()->Find(name);
        if (!t) return nullptr;
        t->gameObject()->SetActive(false);
        return dynamic_cast<engine::RectTransform*>(t);
    };
    hint = pointer("Hint");
    finger = pointer("Finger");
    circle = pointer("Circle");
    ReportStep(0, "出现引导");
}

namespace {

// The button a copy's click is connected to: its own, else the first below it.
engine::Button* ClickButtonOf(engine::GameObject* go) {
    if (engine::Button* button = go->GetComponent<engine::Button>()) return button;
    return go->GetComponentInChildren<engine::Button>();
}

// What a step's hint keeps clear of: the copy on the guide screen that holds the target (a copied
// row holds its button), so that the hint covers none of what the player reads there, its title
// neither. A copy too tall to leave the hint room above or below it gives way to the target alone.
engine::RectTransform* HintClearArea(engine::RectTransform* target, const engine::Transform* guide,
                                     const engine::RectTransform* hint) {
    // Climbs from the target to the object lying directly under the guide screen. For a button
    // inside a copied row this gives the row; for a copy that is itself the target it gives the
    // target, and there is nothing to choose.
    engine::RectTransform* copy = nullptr;
    for (engine::Transform* t = target; t && !copy; t = t->parent())
        if (t->parent() == guide) copy = dynamic_cast<engine::RectTransform*>(t);
    if (!copy || copy == target || !hint) return target;
    UIMgr* ui = UIMgr::HeldInstance();
    const engine::Camera* cam = ui ? ui->uiCamera.get() : nullptr;
    engine::Vector2 c[4], h[4];
    engine::RectTransformUtility::ScreenCorners(copy, cam, c);
    engine::RectTransformUtility::ScreenCorners(hint, cam, h);
    const float copyH = std::abs(c[1].y - c[0].y), hintH = std::abs(h[1].y - h[0].y);
    // On a screen 1000 high the limit is 750: a copy of 500 with a hint of 200 is kept clear as a
    // whole, while a copy of 600 makes 800 and the target alone is kept clear.
    return copyH + hintH <= static_cast<float>(engine::Screen::height()) * 0.75f ? copy : target;
}

}  // namespace

bool UI_GuideBase::Pressable(engine::GameObject* real, bool madePressable, bool pageTab) {
    // The copy lies on the guide screen: a control hidden by itself stays hidden there, one whose
    // screen is hidden for a moment (coming back from a battle) does not.
    if (!real || !real->activeSelf()) return false;
    // CopyTarget switches such a copy on itself, so the lock on the real button does not matter.
    if (madePressable) return true;
    engine::Button* button = ClickButtonOf(real);
    // A page tab is locked by switching it off; it is only dimmed while its page is on view.
    return !button || (button->enabled() && (pageTab || button->interactable()));
}

// Ends the guide early when a step's control cannot be pressed. No last step is reported, unlike
// in FinishGuide, but the next guide and the unlocks still come.
void UI_GuideBase::GiveUp(const std::string& what) {
    if (gaveUp_) return;
    // Set before the closing below, so that a second call, from there or from a later step, does
    // not move the guides on twice.
    gaveUp_ = true;
    engine::Debug::LogWarning("UI_" + GuideName() + ": " + what +
                              " cannot be pressed; the guide ends here and play goes on");
    HidePointers();
    SetBackground(false);
    // Taken before the close, which may destroy this screen; GrantEnd is a member call and needs
    // the object.
    engine::Ref<UI_GuideBase> self(this);
    if (UIMgr* ui = UIMgr::HeldInstance()) ui->CloseGuideUI("UI_" + GuideName(), true);
    if (GuideManager* guides = GuideManager::HeldInstance()) guides->NextGuide();
    if (self) GrantEnd();
}

void UI_GuideBase::GrantEnd() {
    const LastStep* last = LastStepOf(guideType());
    if (last && last->feature) Counter::OnSystemUnlock(last->feature, "");
}

// The copy becomes a child of the guide screen, and the caller keeps it in a Ref and drops it with
// DestroyCopy. Null comes back for a null control or after GiveUp, so callers must test the result
// before pointing at it.
engine::GameObject* UI_GuideBase::CopyTarget(engine::GameObject* real, std::function<void()> onClick,
                                             CopyOptions options) {
    if (!real) return nullptr;
    // A copy without a handler is there to be looked at or is connected by the caller, so a locked
    // control is no reason to end the guide.
    if (onClick && !Pressable(real, options.pressable || options.mapTile, options.bottomBar)) {
        GiveUp("\"" + real->name() + "\"");
        return nullptr;
    }
    // The step works in the real control's screen, which lies under the guide.
    if (UIMgr* ui = UIMgr::HeldInstance()) ui->ClaimForGuide(real->transform());
    engine::GameObject* copy = engine::Instantiate(real, transform());
    // The guide screen is a different parent, so the real control's position is set again to lay
    // the copy over it.
    copy->transform()->position(real->transform()->position());
    auto* rect = copy->transformAs<engine::RectTransform>();
    if (options.bottomBar && rect) rect->sizeDelta(kBottomBarCopySize);
    if (options.untagged) copy->tag("Untagged");
    engine::Button* button = copy->GetComponent<engine::Button>();
    if (options.mapTile) {
        const std::string& name = real->name();
        // Cuts the name at the first bracket, so "Tile(Clone)" becomes "Tile". Without a bracket,
        // find returns npos and substr keeps the whole name.
        copy->name(name.substr(0, name.find('(')));
        // Graphics of the tile's ClickArea stop taking hits, so they do not catch the press meant
        // for the copy's button.
        if (engine::Transform* area = copy->transform()->Find("ClickArea"))
            for (engine::Graphic* g : area->GetComponents<engine::Graphic>()) g->raycastTarget(false);
        if (!button) button = copy->AddComponent<engine::Button>();
    }
    if (!button) button = copy->GetComponentInChildren<engine::Button>();
    if (button) {
        if (options.pressable || options.bottomBar) button->interactable(true);
        if (options.pressable) button->enabled(true);
        // Has to come before AddListener, or it would remove the step's own handler too. Without
        // replaceClick, listeners the copy brought along stay and run beside onClick.
        if (options.replaceClick) button->onClick().RemoveAllListeners();
        if (onClick) button->onClick().AddListener(std::move(onClick));
    }
    return copy;
}

void UI_GuideBase::PointAt(engine::Transform* target, engine::Vector2 circleOffset, bool punch) {
    if (!target) return;
    // Kept for the next ShowHint. A target that is no RectTransform leaves null here, and the ring
    // then keeps its size and goes to the target's position.
    pointedAt_ = dynamic_cast<engine::RectTransform*>(target);
    GuideManager* guides = GuideManager::Instance();
    // The ring goes around the target, so that it frames it rather than covers it: centred on the
    // target's rectangle, not on its pivot (a row's button pivots on its right edge).
    engine::Vector3 centre = target->position();
    if (circle && pointedAt_) {
        const std::array<engine::Vector3, 4> q = pointedAt_->GetWorldCorners();
        centre = (q[0] + q[2]) * 0.5f;
        const engine::Vector3 scale = circle->lossyScale();
        // A circle scaled to zero would make the divisions below divide by zero.
        if (scale.x != 0 && scale.y != 0) {
            // World size over the circle's own scale gives the size in the circle's units. A
            // target 200 wide at scale 2 counts as 100 and gets a ring of 124; one that counts as
            // 40 is raised to 80 and gets 104.
            const float w = std::abs(q[2].x - q[0].x) / scale.x, h = std::abs(q[2].y - q[0].y) / scale.y;
            circle->sizeDelta(
                {std::max(w, kRingMinSize) + kRingMargin, std::max(h, kRingMinSize) + kRingMargin});
        }
    }
    // The circle is placed first, because SetFinger takes it as its reference.
    guides->SetCircle(circle.get(), centre, circleOffset);
    guides->SetFinger(finger.get(), circle.get(), punch, false);
}

// Looks the text up under the guide's name and the number. A positive typing time has it typed out
// and zero or less shows it in the plain way; onFinish is handed on in both cases.
void UI_GuideBase::ShowHint(int number, engine::Vector3 pos, engine::Vector2 offset, bool isFirstGuide,
                            std::function<void()> onFinish, float typing) {
    const std::string text = LocalizationHelper::GetWord(GuideName() + "-" + std::to_string(number));
    GuideManager* guides = GuideManager::Instance();
    // The box is laid clear of what the step points at, never over it.
    guides->hintClearOf = HintClearArea(pointedAt_.get(), transform(), hint.get());
    if (typing > 0)
        guides->SetHint_DoText(hint.get(), pos, offset, text, std::move(onFinish), typing, isFirstGuide);
    else
        guides->SetHint(hint.get(), pos, offset, text, isFirstGuide, std::move(onFinish));
}

void UI_GuideBase::HidePointers() {
    // Without this the next hint would still be kept clear of a target whose copy is gone.
    pointedAt_ = nullptr;
    for (engine::RectTransform* p : {hint.get(), finger.get(), circle.get()})
        if (p) p->gameObject()->SetActive(false);
}

// Switches the image component and not the object, so the copies and pointers on the screen stay
// as they are.
void UI_GuideBase::SetBackground(bool on) {
    if (background) background->enabled(on);
}

// UI_Punch starts over when it is enabled, so off and on again restarts the bounce. Steps pass
// this as the hint's onFinish.
void UI_GuideBase::RestartFingerBounce() {
    if (!finger) return;
    if (UI_Punch* bounce = finger->GetComponent<UI_Punch>()) {
        bounce->enabled(false);
        bounce->enabled(true);
    }
}

void UI_GuideBase::ReportStep(int step, const std::string& label) const {
    CounterHelper::Guide(guideType(), step, label);
}

// Maps slots 0 to 3 to the four flags. Update uses the result for each entry of continues_ without
// a null test, so that array must not grow past four without a new case here.
bool* UI_GuideBase::Flag(int slot) {
    switch (slot) {
        case 0:
            return &canSkip;
        case 1:
            return &canSkip1;
        case 2:
            return &canSkip2;
        case 3:
            return &canSkip3;
        default:
            return nullptr;
    }
}

// Lets a step go on by whichever comes first, a press seen by Update or kContinueSeconds. The flag
// marks the slot as armed, and a slot without a flag is ignored, with no timer started.
void UI_GuideBase::ArmContinue(int slot, std::function<void()> next, const std::string& timerName) {
    bool* flag = Flag(slot);
    if (!flag) return;
    *flag = true;
    // Kept with the timer's name, so that Update can both run the step and stop its timer.
    continues_[static_cast<size_t>(slot)] = {next, timerName};
    engine::Ref<UI_GuideBase> self(this);
    TimerManager_New::Instance()->BeginTimer(
        kContinueSeconds,
        [self, slot, next] {
            if (!self) return;
            *self->Flag(slot) = false;
            // The flag is already down at this point, so next may arm the same slot again without
            // losing it.
            if (next) next();
        },
        timerName);
}

// Handles one armed slot per press, the lowest first: with slots 0 and 2 armed, the first press
// serves 0 and the second serves 2. A class that overrides Update has to call this one to keep
// that.
void UI_GuideBase::Update() {
    if (!PointerDown()) return;
    for (int slot = 0; slot < static_cast<int>(continues_.size()); ++slot) {
        bool* flag = Flag(slot);
        if (!*flag) continue;
        *flag = false;
        // Copied out because next may arm the same slot, which would overwrite the stored function
        // while it is running.
        Continue c = continues_[static_cast<size_t>(slot)];
        // Stopped before next runs; otherwise the timer would run the same step again, or next's
        // own timer of that name would be the one cleared.
        TimerManager_New::Instance()->ClearTimer(c.timerName);
        if (c.next) c.next();
        return;
    }
}

// The pointer goes into the static table and stays valid; null means the guide has no entry.
const UI_GuideBase::LastStep* UI_GuideBase::LastStepOf(GuideType guide) {
    for (const LastStep& last : kLastSteps)
        if (last.guide == guide) return &last;
    return nullptr;
}

// The regular end, where the last step's number comes from the table. GrantEnd is virtual, so a
// derived guide's own unlocks are given as well.
void UI_GuideBase::FinishGuide() {
    const LastStep* last = LastStepOf(guideType());
    UIMgr::Instance()->CloseGuideUI("UI_" + GuideName(), true);
    GuideManager::Instance()->NextGuide();
    ReportStep(last ? last->step : 0, "完成引导");
    GrantEnd();
}

// Takes the Ref by reference so that the caller's own field becomes null. An empty one is
// accepted, which lets a step be entered by a path that made no copy.
void UI_GuideBase::DestroyCopy(engine::Ref<engine::GameObject>& copy) {
    if (copy) engine::Object::Destroy(copy.get());
    copy = nullptr;
}

// For use after a step has opened another screen. It differs from StayInFront in the flag given to
// RaiseGuide; without a screen manager both make the guide the last sibling.
void UI_GuideBase::ToFront() {
    if (UIMgr* ui = UIMgr::HeldInstance())
        ui->RaiseGuide(this, true);
    else
        transform()->SetAsLastSibling();
}

// The variant for calls from Update, made each frame, with the flag off.
void UI_GuideBase::StayInFront() {
    if (UIMgr* ui = UIMgr::HeldInstance())
        ui->RaiseGuide(this, false);
    else
        transform()->SetAsLastSibling();
}
