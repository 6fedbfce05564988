/*
 * Binds the top bar's texts and pause button by child path, then keeps the meat counter current
 * from the UpdateGearMuscle event. OnEnable fills in the value already held by the level, and
 * OnDestroy gives back the event handles taken in Awake.
 */
#include "minigames/cogmarch/ui/CogmarchGameTopInfoCtrl.h"

#include <string>

#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"

namespace MiniGame::Cogmarch {

namespace {
template <class T>
T* Child(engine::Transform* root, const char* path) {
    // Null when the path or the component is absent, so each user of the result tests it first.
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void CogmarchGameTopInfoCtrl::Awake() {
    TeFoodNum.reset(Child<engine::Text>(transform(), "FoodNum/TeFoodNum"));
    TeWaveNum.reset(Child<engine::Text>(transform(), "WaveNum/TeWaveNum"));
    btnPause.reset(Child<engine::Button>(transform(), "BtnPause"));
    // The callbacks hold this reference rather than a bare this, and test it before each call.
    engine::Ref<CogmarchGameTopInfoCtrl> self(this);
    if (btnPause)
        btnPause->onClick().AddListener([self] {
            if (self) self->OnBtnPauseClick();
        });
    _handles.push_back(
        Fennick::EventManager::Instance()->RegisterEvent(CogmarchEvent::UpdateGearMuscle, [self](int t) {
            if (self) self->UpdateGearMuscle(t);
        }));
}

void CogmarchGameTopInfoCtrl::OnEnable() {
    // Without a level manager the text stays as it was until the next event.
    if (auto* level = CogmarchLevelDataManager::Instance()) UpdateGearMuscle(level->muscle);
}

void CogmarchGameTopInfoCtrl::OnDestroy() {
    if (auto* bus = Fennick::EventManager::Instance())
        for (const Fennick::EventHandle& h : _handles) bus->RemoveEvent(h);
    _handles.clear();
}

void CogmarchGameTopInfoCtrl::UpdateGearMuscle(int t) {
    if (TeFoodNum) TeFoodNum->text(std::to_string(t));
}

void CogmarchGameTopInfoCtrl::OnBtnPauseClick() {
    Fennick::LogMgr::LogNormal("关闭游戏");
}

}  // namespace MiniGame::Cogmarch
