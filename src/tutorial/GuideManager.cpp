#include "tutorial/GuideManager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenUi.h"
#include "platform/CounterHelper.h"
#include "tutorial/GuideData.h"
#include "ui/UIBase.h"
#include "ui/UIMgr.h"
#include "ui/UI_Punch.h"

namespace {

// The condition each guide needs, indexed by the guide's value - 1 (Guide2 .. Guide10).
constexpr std::array<GuideCondition, 10> kGuideConditions = {
    GuideCondition::UnlcokThree, GuideCondition::UnlcokFour, GuideCondition::FirstFinishBattle,
    GuideCondition::UnlockFive,  GuideCondition::UnlockSix,  GuideCondition::UnlockSeven,
    GuideCondition::UnlockEight, GuideCondition::PassLevel1, GuideCondition::ReachRevolutionCondition,
    GuideCondition::PassLevel3,
};

constexpr engine::Vector2 kFingerOffset{15, -100};
constexpr float kDropInSeconds = 0.3f;
constexpr float kDropInStartY = -4;  ///< world height the first hint drops in from
constexpr float kHintTyping = 0.5f;

std::shared_ptr<GuideData> Record() {
    GameManager* root = GameManager::Instance();
    return root ? root->GetGuideData() : nullptr;
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void AddAnchored(engine::Transform* t, engine::Vector2 offset) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t))
        rt->anchoredPosition(rt->anchoredPosition() + offset);
}

// A hint box set beside its target is moved in to lie whole on the screen; one wider than the
// screen keeps its place.
void KeepOnScreen(engine::Transform* t) {
    auto* rt = dynamic_cast<engine::RectTransform*>(t);
    if (!rt) return;
    UIMgr* ui = UIMgr::HeldInstance();
    const engine::Camera* cam = ui ? ui->uiCamera.get() : nullptr;
    engine::Vector2 q[4];
    engine::RectTransformUtility::ScreenCorners(rt, cam, q);
    auto shift = [](float lo, float hi, float size) {
        if (hi - lo > size) return 0.0f;
        if (lo < 0) return -lo;
        if (hi > size) return size - hi;
        return 0.0f;
    };
    const float dx =
        shift(std::min({q[0].x, q[1].x, q[2].x, q[3].x}), std::max({q[0].x, q[1].x, q[2].x, q[3].x}),
              static_cast<float>(engine::Screen::width()));
    const float dy =
        shift(std::min({q[0].y, q[1].y, q[2].y, q[3].y}), std::max({q[0].y, q[1].y, q[2].y, q[3].y}),
              static_cast<float>(engine::Screen::height()));
    if (dx == 0 && dy == 0) return;
    engine::Vector3 move{dx, dy, 0};
    if (cam)
        move = cam->ScreenToWorldPoint({q[0].x + dx, q[0].y + dy, 0}) -
               cam->ScreenToWorldPoint({q[0].x, q[0].y, 0});
    rt->position(rt->position() + move);
}

// The screen rectangle of a rect transform: x0, y0, x1, y1 in pixels.
std::array<float, 4> ScreenBox(const engine::RectTransform* rt, const engine::Camera* cam) {
    engine::Vector2 q[4];
    engine::RectTransformUtility::ScreenCorners(rt, cam, q);
    return {std::min({q[0].x, q[1].x, q[2].x, q[3].x}), std::min({q[0].y, q[1].y, q[2].y, q[3].y}),
            std::max({q[0].x, q[1].x, q[2].x, q[3].x}), std::max({q[0].y, q[1].y, q[2].y, q[3].y})};
}

// A hint box over the target it explains is moved just above or below it, to the side with room
// on the screen (the nearer one when both have), so the player reads both.
void KeepClearOf(engine::Transform* t, const engine::RectTransform* target) {
    auto* rt = dynamic_cast<engine::RectTransform*>(t);
    if (!rt || !target) return;
    UIMgr* ui = UIMgr::HeldInstance();
    const engine::Camera* cam = ui ? ui->uiCamera.get() : nullptr;
    const std::array<float, 4> h = ScreenBox(rt, cam), a = ScreenBox(target, cam);
    constexpr float kGap = 12;
    const bool overlaps = h[0] < a[2] && a[0] < h[2] && h[1] < a[3] && a[1] < h[3];
    if (!overlaps) return;
    const float screenH = static_cast<float>(engine::Screen::height());
    const float up = a[3] + kGap - h[1], down = a[1] - kGap - h[3];  // moves that clear it
    const bool upFits = h[3] + up <= screenH, downFits = h[1] + down >= 0;
    float dy = 0;
    if (upFits && downFits)
        dy = std::abs(up) <= std::abs(down) ? up : down;
    else if (upFits || downFits)
        dy = upFits ? up : down;
    else
        dy = (screenH - a[3]) >= a[1] ? up : down;  // the wider side, even if it leaves the screen a little
    engine::Vector3 move{0, dy, 0};
    if (cam) move = cam->ScreenToWorldPoint({h[0], h[1] + dy, 0}) - cam->ScreenToWorldPoint({h[0], h[1], 0});
    rt->position(rt->position() + move);
}

engine::Vector2 AnchoredOf(engine::Transform* t) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) return rt->anchoredPosition();
    return {t->localPosition().x, t->localPosition().y};
}

void Restart(engine::MonoBehaviour* animation) {
    if (!animation) return;
    animation->enabled(false);
    animation->enabled(true);
}

}  // namespace

void GuideManager::onGetInstance() {
    std::shared_ptr<GuideData> record = Record();
    if (!record) return;
    CurGuideType = static_cast<GuideType>(record->guideIndex);
    // The giant-card guide reached out of turn and broken off before its end is due again: the
    // map opens it only on the level's end, which has passed.
    if (record->guideIndex < static_cast<int>(GuideType::Guide8_1) && !record->isGiantGuideShown &&
        Contains(record->conditionList, EnumExtension::GetName(GuideCondition::PassLevel1)))
        CurGuideType = GuideType::Guide8_1;
}

bool GuideManager::ReachCondition(GuideCondition _condition) {
    std::shared_ptr<GuideData> record = Record();
    if (!record) return false;
    const std::string name = EnumExtension::GetName(_condition);
    if (Contains(record->conditionList, name)) return false;
    record->conditionList.push_back(name);
    GameManager::Save(true);
    return true;
}

void GuideManager::CheckReachCondition() {
    std::shared_ptr<GuideData> record = Record();
    if (!record || record->unlockCount < 3 || record->unlockCount > 10) return;
    // UnlcokThree .. UnlockTen follow each other.
    ReachCondition(
        static_cast<GuideCondition>(static_cast<int>(GuideCondition::UnlcokThree) + record->unlockCount - 3));
}

bool GuideManager::IsReachCondition() const {
    return IsReachCondition(GetGudieCondition());
}

bool GuideManager::IsReachCondition(GuideCondition guideCondition) const {
    std::shared_ptr<GuideData> record = Record();
    return record && Contains(record->conditionList, EnumExtension::GetName(guideCondition));
}

GuideCondition GuideManager::GetGuideCondition(GuideType guideType) {
    const int value = static_cast<int>(guideType);
    if (value < 1 || value > static_cast<int>(kGuideConditions.size())) return GuideCondition::None;
    return kGuideConditions[static_cast<size_t>(value - 1)];
}

void GuideManager::ShowGuide() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (!config || !config->useGuide) return;
    if (CurGuideType > GuideType::Guide10) return;
    if (!IsReachCondition()) return;
    const std::string key = "Guide/UI_" + EnumExtension::GetName(CurGuideType);
    // A guide whose screen could not be built is not asked for again (the main screen polls
    // every frame); it stays due for the next start. Without its screen nothing could ever end
    // the guide, so the game is not held in it: what waits for guides to end goes on.
    if (unopenable_.contains(key)) return;
    // A screen the catalogue lacks is known before asking for it, so its absence costs one
    // warning and no load errors.
    if (!AssetsLoaderMgr::Instance()->Locate<engine::GameObject>(
            AssetsLoaderMgr::GetLoadPath(std::string(UIMgr::UI_Root_Path) + key))) {
        unopenable_.insert(key);
        engine::Debug::LogWarning("GuideManager: the guide screen " + key +
                                  " does not exist; it is not asked for again in this run");
        return;
    }
    engine::Ref<GuideManager> self(this);
    InGuide = true;
    UIMgr::Instance()->TryAsyncOpenUI<UIBase>(key, true, [self, key](UIBase* ui) {
        if (ui || !self) return;
        self->InGuide = false;
        if (!self->unopenable_.insert(key).second) return;
        engine::Debug::LogWarning("GuideManager: the guide screen " + key +
                                  " could not be opened; it is not asked for again in this run");
    });
}

void GuideManager::NextGuide() {
    std::shared_ptr<GuideData> record = Record();
    if (!record) {
        engine::Debug::LogWarning("GuideManager: no guide record; the guide stays");
        return;
    }
    // The guide that ends takes its screen (mask, finger, ring and hint) down with it, whichever
    // way it ended; its own last step has mostly closed it already.
    if (UIMgr* ui = UIMgr::HeldInstance())
        ui->CloseGuideUI("UI_" + EnumExtension::GetName(CurGuideType), true);
    auto save = [] { GameManager::Save(true); };
    auto followIndex = [this, &record] { CurGuideType = static_cast<GuideType>(record->guideIndex); };
    if (record->guideIndex >= static_cast<int>(GuideType::Max)) {
        CounterHelper::DNTrack("TutorialFinish", "");
        return;
    }
    // The giant-card guide ran out of turn: its turn in the order comes later and is skipped then.
    if (CurGuideType == GuideType::Guide8_1 && record->guideIndex < static_cast<int>(GuideType::Guide8_1)) {
        InGuide = false;
        record->isGiantGuideShown = true;
        save();
        followIndex();
        return;
    }
    if (CurGuideType == GuideType::Guide8 && record->isGiantGuideShown) record->guideIndex += 1;
    if (CurGuideType == GuideType::Guide10) {
        record->isArenaGuideShown = true;
        save();
        if (!Contains(record->conditionList,
                      EnumExtension::GetName(GuideCondition::ReachRevolutionCondition))) {
            InGuide = false;
            // In turn, the revolution guide before it is still due.
            if (record->guideIndex == static_cast<int>(GuideType::Guide10))
                record->guideIndex = static_cast<int>(GuideType::Guide9);
            save();
            followIndex();
            return;
        }
    }
    if (CurGuideType == GuideType::Guide9 && record->isArenaGuideShown) record->guideIndex += 1;
    record->guideIndex += 1;
    save();
    followIndex();
    GameManager* root = GameManager::Instance();
    if (record->guideIndex == static_cast<int>(GuideType::Guide9) && root && root->MissionData &&
        root->MissionData->revolutionCounter != 0)
        NextGuide();
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (CurGuideType == GuideType::Guide10 && config && !config->openActivity) NextGuide();
    InGuide = false;
}

void GuideManager::SetCircle(engine::Transform* _circle, engine::Vector3 _pos, engine::Vector2 _offset) {
    if (!_circle) return;
    _circle->position(_pos);
    AddAnchored(_circle, _offset);
    _circle->SetAsLastSibling();
    _circle->gameObject()->SetActive(true);
}

void GuideManager::SetFinger(engine::Transform* _finger, engine::Transform* _circle, bool _punchAni,
                             bool turnover) {
    if (!_finger || !_circle) return;
    UI_Punch* bounce = _finger->GetComponent<UI_Punch>();
    UI_Movement* slide = nullptr;
    for (UI_Movement* m : _finger->GetComponents<UI_Movement>())
        if (!dynamic_cast<UI_Punch*>(m)) slide = m;
    if (_punchAni) {
        if (slide) slide->enabled(false);
        Restart(bounce);
    } else {
        if (bounce) bounce->enabled(false);
        Restart(slide);
    }
    const engine::Vector2 at = AnchoredOf(_circle) + kFingerOffset;
    _finger->localPosition({at.x, at.y, 0});
    _finger->localScale({turnover ? -1.0f : 1.0f, 1, 1});
    _finger->SetAsLastSibling();
    _finger->gameObject()->SetActive(true);
}

void GuideManager::SetHint(engine::Transform* hint, engine::Vector3 pos, engine::Vector2 offset,
                           const std::string& str, bool isFirstGuide, std::function<void()> onFinish) {
    PlaceHint(hint, pos, offset, str, isFirstGuide, std::move(onFinish), kHintTyping, false);
}

void GuideManager::SetHint_DoText(engine::Transform* hint, engine::Vector3 pos, engine::Vector2 offset,
                                  const std::string& str, std::function<void()> onFinish, float duation,
                                  bool isFirstGuide) {
    PlaceHint(hint, pos, offset, str, isFirstGuide, std::move(onFinish), duation, true);
}

float GuideManager::GetCustomWaitTime(float /*from*/, float aniTime) {
    return aniTime + 0.5f;
}

void GuideManager::PlaceHint(engine::Transform* hint, engine::Vector3 pos, engine::Vector2 offset,
                             const std::string& str, bool isFirstGuide, std::function<void()> onFinish,
                             float typing, bool refUnderRoot) {
    if (!hint) return;
    hint->SetAsLastSibling();
    hint->gameObject()->SetActive(true);
    engine::Image* background = hint->GetComponent<engine::Image>();
    engine::Text* text = hint->GetComponentInChildren<engine::Text>(true);
    const engine::Ref<engine::RectTransform> clearOf = hintClearOf;
    hintClearOf = nullptr;
    if (!isFirstGuide) {
        hint->position(pos);
        AddAnchored(hint, offset);
        KeepOnScreen(hint);
        KeepClearOf(hint, clearOf.get());
        engine::DOTween::Kill(kHintTweenId);
        if (text) text->text("");
        if (onFinish) onFinish();
        TypeHint(hint, str, typing);
        return;
    }
    if (background) background->enabled(false);
    engine::DOTween::Kill(kHintTweenId);
    if (text) text->text("");
    // "Ref" turns the screen-relative offset into a world target.
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* root = ui->UIRoot ? ui->UIRoot->transform() : nullptr;
    engine::Transform* ref = root ? root->Find("Ref") : nullptr;
    engine::Vector3 target = pos;
    if (ref) {
        if (refUnderRoot) ref->SetParent(root);
        ref->position(pos);
        AddAnchored(ref, offset);
        target = ref->position();
    } else {
        engine::Debug::LogWarning(
            "GuideManager: no \"Ref\" under the UI root; the hint lands without its offset");
    }
    hint->position(target);
    KeepOnScreen(hint);
    KeepClearOf(hint, clearOf.get());
    target = hint->position();
    hint->position({target.x, kDropInStartY, 0});
    engine::Ref<engine::Transform> hintRef(hint);
    engine::Ref<engine::Image> backgroundRef(background);
    engine::Ref<GuideManager> self(this);
    engine::DOMove(hint, target, kDropInSeconds)
        ->SetEase(engine::Ease::OutBounce)
        ->SetId(kHintTweenId)
        ->SetUpdate(true)
        ->OnComplete([self, hintRef, backgroundRef, str, typing, onFinish] {
            if (onFinish) onFinish();
            if (backgroundRef) backgroundRef->enabled(true);
            if (self && hintRef) self->TypeHint(hintRef.get(), str, typing);
        });
}

void GuideManager::TypeHint(engine::Transform* hint, const std::string& str, float duration) {
    engine::Text* text = hint->GetComponentInChildren<engine::Text>(true);
    if (!text) return;
    hint_tween = engine::DOText(text, str, duration, true)
                     ->SetEase(engine::Ease::Linear)
                     ->SetId(kHintTweenId)
                     ->SetUpdate(true);
}

void GuideManager::RegisterStateDump() {
    engine::StateDump::Register("guide", [] {
        std::shared_ptr<GuideData> record = Record();
        GuideManager* guides = HeldInstance();
        nlohmann::ordered_json out;
        out["guideIndex"] = record ? record->guideIndex : 0;
        out["curGuideType"] = static_cast<int>(
            guides ? guides->CurGuideType : static_cast<GuideType>(record ? record->guideIndex : 0));
        out["inGuide"] = guides && guides->InGuide;
        out["conditionList"] = record ? record->conditionList : std::vector<std::string>{"None"};
        std::string open;
        if (UIMgr* ui = UIMgr::HeldInstance())
            for (const auto& [key, screen] : ui->UICaches)
                if (key.starts_with("Guide/") && screen && screen->gameObject()->activeInHierarchy())
                    open = key;
        out["openGuide"] = open;
        return out.dump();
    });
}
