/*
 * Runs the shared overlay through static calls that open the panel and do their work in its
 * callback, so objects passed in are held by references and checked again there. A reward flight
 * converts both ends to canvas points, puts a two-stage move per icon into one sequence, and ends
 * that sequence by releasing the click blocker and telling the caller. The spinner and the flights
 * switch the same blocker, so the latest call decides its state. State queries only look the panel
 * up and never open it.
 */
#include "ui/UI_RewardPanel.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpawnPool.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenUi.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace {
// The square root spreads points evenly over the disc: a random value of 0.25 gives radius 0.5,
// and the circle of that radius holds a quarter of the area. Without it the points would crowd the
// centre.
engine::Vector2 InsideUnitCircle() {
    float angle = engine::Random::Range(0.0f, 6.2831853f);
    float radius = std::sqrt(engine::Random::value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}
}  // namespace

UI_RewardPanel* UI_RewardPanel::Held() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_RewardPanel>() : nullptr;
}

// The action runs only with a non-null panel, so the callbacks passed in use it unchecked.
void UI_RewardPanel::Open(std::function<void(UI_RewardPanel*)> then) {
    UIMgr::Instance()->TryAsyncOpenUI<UI_RewardPanel>("", true, [then](UI_RewardPanel* panel) {
        if (panel) then(panel);
    });
}

// The root image stops clicks by being a raycast target; with the flag off, pointer rays pass
// through to the screens below.
void UI_RewardPanel::SetBlocker(bool on) {
    if (auto* blocker = GetComponent<engine::Image>()) blocker->raycastTarget(on);
}

// Turns a world position into canvas units measured from the screen's centre. On a 540 wide screen
// with a 1080 wide canvas, screen x 405 becomes (405 - 270) * 1080 / 540 = 270. Without a camera
// the position is taken as screen pixels already, and a screen without size gives the centre
// instead of dividing by zero.
engine::Vector2 UI_RewardPanel::CanvasPoint(const engine::Transform* t) {
    UIMgr* mgr = UIMgr::Instance();
    engine::GameObject* cameraObject = engine::GameObject::Find("UICamera");
    engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    engine::Vector3 screen = camera ? camera->WorldToScreenPoint(t->position()) : t->position();
    int w = engine::Screen::width(), h = engine::Screen::height();
    if (w <= 0 || h <= 0) return {0, 0};
    return {(screen.x - static_cast<float>(w / 2)) * mgr->canvasWidth / static_cast<float>(w),
            (screen.y - static_cast<float>(h / 2)) * mgr->canvasHeight / static_cast<float>(h)};
}

void UI_RewardPanel::AddFlight(engine::Sequence& sequence, engine::RectTransform* rect, engine::Vector2 from,
                               engine::Vector2 to, float spread, float animScale,
                               std::function<void()> arrived) {
    // A burst around the start, then the flight to the target.
    float d1 = engine::Random::Range(0.4f, 0.6f);
    // The random point and duration differ per icon, so the icons scatter instead of moving as
    // one.
    sequence.Insert(0, engine::DOAnchorPos(rect, from + InsideUnitCircle() * spread, d1 * animScale)
                           ->SetEase(engine::Ease::OutSine));
    float d2 = engine::Random::Range(0.8f, 1.2f);
    // Inserted at the moment the burst ends, so the two moves never overlap on one icon. At
    // animScale 1 an icon lands 1.2 to 1.8 seconds after the start; animScale stretches both
    // stages alike.
    sequence.Insert(d1 * animScale, engine::DOLocalMove(rect, {to.x, to.y, 0}, d2 * animScale)
                                        ->SetEase(engine::Ease::InOutSine)
                                        ->OnComplete(std::move(arrived)));
}

void UI_RewardPanel::FinishFlights(const std::shared_ptr<engine::Sequence>& sequence, UI_RewardPanel* panel,
                                   engine::Transform* target, std::function<void()> effectFinish) {
    // The end always releases the click blocker, whatever became of the icons.
    engine::Ref<UI_RewardPanel> panelRef(panel);
    // Appending places the callback after the longest inserted tween, so it waits for the slowest
    // icon. Every flight must therefore be added before this call.
    sequence->AppendCallback([panelRef, effectFinish] {
        // IgnoreAllClick goes through Open, whose callback may come later; the direct SetBlocker
        // releases this panel before effectFinish runs.
        IgnoreAllClick(false);
        if (panelRef) panelRef->SetBlocker(false);
        if (effectFinish) effectFinish();
    });
    // Independent update keeps the icons flying while the game's time scale is zero.
    sequence->SetUpdate(true);
    sequence->SetTarget(target);
    sequence->Play();
}

void UI_RewardPanel::ShowRewardEffects(RewardObject rewardObject, engine::Transform* start,
                                       engine::Transform* target, int effectNum,
                                       std::function<void()> effectFinish, float animScale, bool useMask) {
    // The panel may open after either end has been destroyed, so raw pointers must not be carried
    // into the callback.
    engine::Ref<engine::Transform> startRef(start), targetRef(target);
    Open([=](UI_RewardPanel* panel) {
        // An end that went before the panel opened leaves no flight to show: what waits on its
        // landing still runs.
        if (!startRef || !targetRef) {
            if (effectFinish) effectFinish();
            return;
        }
        engine::Vector2 s = CanvasPoint(startRef.get()), t = CanvasPoint(targetRef.get());
        float a = UIMgr::Instance()->canvasWidth;
        auto sequence = engine::Sequence::Create();
        // Set before the icons are made; with useMask false this also lifts a block left by an
        // earlier call.
        IgnoreAllClick(useMask);
        // Each kind's pool is made at its first flight, of the template named after it.
        const std::string pool = PoolName(rewardObject);
        if (effectNum > 0 && !engine::SpawnPool::Exists(pool))
            engine::SpawnPool::Create(pool, std::string(kRewardObjectRoot) + pool);
        for (int i = 0; i < effectNum; ++i) {
            engine::GameObject* icon =
                engine::SpawnPool::Spawn(pool, panel->transform(), startRef->position());
            // An icon that cannot be used is skipped, while the others and the final callback go
            // on.
            if (!icon) continue;
            auto* rect = icon->transformAs<engine::RectTransform>();
            if (!rect) continue;
            rect->anchoredPosition3D({s.x, s.y, 0});
            engine::Ref<engine::GameObject> iconRef(icon);
            // The burst reaches up to a fifth of the canvas width: 216 units on a 1080 wide
            // canvas. Landing returns the icon to its pool for the next flight, provided it still
            // exists.
            AddFlight(*sequence, rect, s, t, 0.2f * a, animScale, [iconRef] {
                if (iconRef) engine::SpawnPool::Despawn(iconRef.get());
            });
        }
        FinishFlights(sequence, panel, targetRef.get(), effectFinish);
        if (rewardObject == RewardObject::Power || rewardObject == RewardObject::Diamond)
            SoundMgr::PlaySound("Coin", 1, false);
    });
}

void UI_RewardPanel::ShowRewardEffects(engine::GameObject* rewardObject, engine::Transform* start,
                                       engine::Transform* target, int effectNum,
                                       std::function<void()> effectFinish, float animScale, float randomScale,
                                       bool useMask, const std::string& soundName) {
    engine::Ref<engine::GameObject> tpl(rewardObject);
    engine::Ref<engine::Transform> startRef(start), targetRef(target);
    Open([=](UI_RewardPanel* panel) {
        // An end that went before the panel opened leaves no flight to show: what waits on its
        // landing still runs.
        if (!startRef || !targetRef) {
            if (effectFinish) effectFinish();
            return;
        }
        engine::Vector2 s = CanvasPoint(startRef.get()), t = CanvasPoint(targetRef.get());
        float a = UIMgr::Instance()->canvasWidth;
        auto sequence = engine::Sequence::Create();
        IgnoreAllClick(useMask);
        // A template destroyed in the meantime yields no icons, yet FinishFlights still runs, so
        // the blocker is released and the caller is told.
        for (int i = 0; tpl && i < effectNum; ++i) {
            engine::GameObject* icon = engine::Instantiate(tpl.get(), panel->transform());
            auto* rect = icon ? icon->transformAs<engine::RectTransform>() : nullptr;
            if (!rect) continue;
            icon->SetActive(true);
            // Centred anchors make the anchored position count from the parent's centre, the
            // origin that CanvasPoint measures from, whatever the template's own layout.
            rect->pivot({0.5f, 0.5f});
            rect->anchorMin({0.5f, 0.5f});
            rect->anchorMax({0.5f, 0.5f});
            rect->anchoredPosition3D({s.x, s.y, 0});
            rect->localScale({0, 0, 0});
            // randomScale sets both the growth time and the burst radius: 0.2 grows the icon from
            // nothing in 0.1 seconds and scatters it up to 216 units on a 1080 wide canvas.
            // animScale does not affect the growth.
            sequence->Insert(0, engine::DOScale(rect, 1.0f, randomScale * 0.5f));
            engine::Ref<engine::GameObject> iconRef(icon);
            AddFlight(*sequence, rect, s, t, a * randomScale, animScale, [iconRef] {
                if (iconRef) engine::Object::Destroy(iconRef.get());
            });
        }
        FinishFlights(sequence, panel, targetRef.get(), effectFinish);
        if (!soundName.empty()) SoundMgr::PlaySound(soundName, 1, false);
    });
}

void UI_RewardPanel::IgnoreAllClick(bool ignore) {
    Open([ignore](UI_RewardPanel* panel) {
        // The last sibling is drawn on top and hit first, so the blocker covers the sibling
        // screens. The move happens on release too.
        panel->transform()->SetAsLastSibling();
        panel->SetBlocker(ignore);
    });
}

void UI_RewardPanel::ShowLoading(bool ignoreClick) {
    ++showCount_;
    Open([ignoreClick](UI_RewardPanel* panel) {
        engine::Image* spinner = panel->loading.get();
        // A spinner already showing keeps turning without a jump. Repeated calls do not add up, so
        // one HideLoading ends them all.
        if (spinner && !spinner->gameObject()->activeSelf()) {
            if (auto sprite = engine::Resources::Load<engine::Sprite>("Sprites/Activity/Loading"))
                spinner->sprite(sprite);
            spinner->gameObject()->SetActive(true);
            engine::Transform* t = spinner->transform();
            // Removes any tween left on the spinner, so that two endless rotations never drive it
            // together.
            engine::DOKill(t);
            t->localEulerAngles({0, 0, 0});
            t->eulerAngles({0, 0, 0});
            // FastBeyond360 is needed for the full turn: the default mode takes the shortest way,
            // and -360 degrees would then be no movement. Linear easing makes each restart join
            // the previous turn smoothly.
            engine::DOLocalRotate(t, panel->targetAnim, 1, engine::RotateMode::FastBeyond360)
                ->SetLoops(-1, engine::LoopType::Restart)
                ->SetEase(engine::Ease::Linear);
        }
        // Outside the check above, so a call made while the spinner is showing still updates the
        // blocking.
        IgnoreAllClick(ignoreClick);
    });
}

void UI_RewardPanel::HideLoading() {
    ++hideCount_;
    IgnoreAllClick(false);
    Open([](UI_RewardPanel* panel) {
        if (!panel->loading) return;
        // The rotation loops for ever and hiding the object does not end it, so it is killed
        // explicitly.
        engine::DOKill(panel->loading->transform());
        panel->loading->gameObject()->SetActive(false);
    });
}

void UI_RewardPanel::ShowWinEffect() {
    Open([](UI_RewardPanel* panel) {
        if (!panel->WinEffect) return;
        // Activation comes first because a particle system on an inactive object does not play.
        panel->WinEffect->gameObject()->SetActive(true);
        panel->WinEffect->Play();
    });
}

void UI_RewardPanel::ShowRewardTip(const std::string& message, engine::Transform* target) {
    if (message.empty() || !target || !rewardTip) return;
    engine::Transform* bubble = rewardTip->transform();
    if (rewardTip->activeSelf()) rewardTip->SetActive(false);
    // The tip's sequence has the bubble as its target, so this also stops an earlier tip's pending
    // hide, which would otherwise cut the new tip short.
    engine::DOKill(bubble);
    if (auto* text = rewardTip->GetComponentInChildren<engine::Text>(true)) text->text(message);
    // The frame is turned about the vertical axis when the target lies left of world x 0.
    if (auto* frame = rewardTip->GetComponentInChildren<engine::Image>(true))
        frame->transform()->localEulerAngles(target->position().x < 0 ? engine::Vector3{0, 180, 0}
                                                                      : engine::Vector3{0, 0, 0});
    bubble->localScale({0.7f, 0.7f, 0});
    engine::Vector3 p = bubble->position();
    // Only the height follows the target: a target at y 2 puts the bubble at y 1.5, with its x and
    // z kept.
    bubble->position({p.x, target->position().y - 0.5f, p.z});
    rewardTip->SetActive(true);
    engine::Ref<engine::GameObject> tip(rewardTip);
    auto sequence = engine::Sequence::Create();
    sequence->Append(engine::DOScale(bubble, 1.0f, 0.2f));
    // Scaling from 1 to 1 shows nothing and serves as a pause, so the tip hides 0.2 + 1.5 = 1.7
    // seconds after it appears.
    sequence->Append(engine::DOScale(bubble, 1.0f, 1.5f));
    sequence->AppendCallback([tip] {
        if (tip) tip->SetActive(false);
    });
    sequence->SetTarget(bubble);
    sequence->Play();
}

void UI_RewardPanel::HideRewardTip() {
    if (rewardTip) rewardTip->SetActive(false);
}

bool UI_RewardPanel::IsLoading() {
    UI_RewardPanel* panel = Held();
    return panel && panel->loading && panel->loading->gameObject()->activeSelf();
}

bool UI_RewardPanel::IsBlockingClicks() {
    UI_RewardPanel* panel = Held();
    auto* blocker = panel ? panel->GetComponent<engine::Image>() : nullptr;
    return blocker && blocker->raycastTarget();
}
