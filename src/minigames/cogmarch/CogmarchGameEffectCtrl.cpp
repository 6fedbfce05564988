/*
 * Shows the short-lived pictures of a fight and carries part of the run's gold with them. A shown
 * gold drop passes through DropGold and FlyGold, and its amount reaches the gold total in Land,
 * when the flight completes. StopAllGoldEffects cuts flights short and hands the unbooked sum to
 * its caller. Finished gold, carrot and label objects are hidden and kept in pools for reuse.
 * Tweens and loads finish later, so their callbacks hold references and test them before touching
 * an object.
 */
#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"

#include <algorithm>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/Camera.h"
#include "engine/ui/TextMesh.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"

namespace MiniGame::Cogmarch {

namespace {

engine::Vector3 LocalIn(engine::Transform* layer, engine::Vector3 world) {
    return layer ? layer->InverseTransformPoint(world) : world;
}

}  // namespace

void CogmarchGameEffectCtrl::DropGold(engine::Vector3 worldPos, int amount) {
    // Drops 1 to 20 see a count of 0 to 19 and fly; drop 21 sees 20 and is booked here. Landing
    // does not lower the count, so it limits the drops of a run, not the effects in the air.
    if (goldEffectCount >= kShownGoldDrops) {
        if (auto* ctrl = CogmarchGameCtrl::Instance()) ctrl->GameData->goldNum += amount;
        return;
    }
    ++goldEffectCount;
    goldInFlight += amount;
    engine::GameObject* effect = nullptr;
    if (!goldPool.empty()) {
        // A pooled reference can be empty; effect then stays null and the creation below replaces
        // it.
        effect = goldPool.back().get();
        goldPool.pop_back();
    } else if (goldEffectPrefab) {
        effect =
            engine::Instantiate(goldEffectPrefab.get(), goldParent ? goldParent.get() : transform(), false);
    }
    if (!effect) {
        // Without a picture the gold is still carried until the run's end books it.
        effect = engine::GameObject::Create("gold", goldParent ? goldParent.get() : transform());
    }
    FlyGold(effect, worldPos, amount);
}

void CogmarchGameEffectCtrl::FlyGold(engine::GameObject* effect, engine::Vector3 from, int amount) {
    auto* gold = effect->GetComponent<GoldEffectController>();
    if (!gold) gold = effect->AddComponent<GoldEffectController>();
    // The amount rides on the effect itself, where both Land and StopAllGoldEffects read it. A
    // reused object gets its new value before it is listed as active.
    gold->Amount = amount;
    activeGoldEffects.emplace_back(effect);
    engine::Transform* t = effect->transform();
    t->position({from.x, from.y, 0});
    effect->SetActive(true);
    // Ends tweens left on a reused transform. SetTarget(t) below ties the flight to the same key,
    // which is how StopAllGoldEffects can kill it.
    engine::DOKill(t);
    engine::Ref<CogmarchGameEffectCtrl> self(this);
    engine::Ref<engine::GameObject> keep(effect);
    engine::DOMove(t, TopBarPoint(), kGoldFlight)->SetTarget(t)->OnComplete([self, keep] {
        if (self && keep) self->Land(keep.get());
    });
}

// Books one finished flight. Being listed in activeGoldEffects means the gold is still owed, so
// the entry is removed before booking and a repeated call for the same flight adds nothing.
void CogmarchGameEffectCtrl::Land(engine::GameObject* effect) {
    auto it = std::find_if(activeGoldEffects.begin(), activeGoldEffects.end(),
                           [effect](const auto& e) { return e.get() == effect; });
    if (it == activeGoldEffects.end()) return;  // already booked by the run's end
    activeGoldEffects.erase(it);
    auto* gold = effect->GetComponent<GoldEffectController>();
    const int amount = gold ? gold->Amount : 0;
    if (gold) gold->Amount = 0;
    goldInFlight -= amount;
    if (auto* ctrl = CogmarchGameCtrl::Instance()) ctrl->GameData->goldNum += amount;
    ReturnToPool(goldPool, effect);
}

engine::Vector3 CogmarchGameEffectCtrl::TopBarPoint() const {
    // The top bar is drawn over the upper edge of the view.
    if (engine::Camera* camera = engine::Camera::main())
        return camera->ViewportToWorldPoint({0.5f, 0.94f, 10});
    return {};
}

void CogmarchGameEffectCtrl::PlayGoldEffect(engine::Vector3 worldPos, int /*goldToDrop*/, int amount) {
    Fennick::LogMgr::LogNormal("播放金币收集特效 待处理");
    DropGold(worldPos, amount);
}

void CogmarchGameEffectCtrl::AniGold(engine::Vector3 worldPos, int goldValue, int /*param*/) {
    Fennick::LogMgr::LogNormal("添加金币数量 音效 特效 待处理");
    DropGold(worldPos, goldValue);
}

void CogmarchGameEffectCtrl::AniMuscle(engine::Vector3 worldPos, int muscleValue, int /*param*/) {
    if (muscleValue <= 0) return;
    // The meat is added before the carrot is requested, so a failed load costs the picture but not
    // the meat.
    CogmarchLevelDataManager::Instance()->AddGearMuscle(muscleValue, true);
    Fennick::LogMgr::LogNormal("添加肌肉动画 待处理");
    engine::Ref<CogmarchGameEffectCtrl> self(this);
    GetFromPool(musclePool, kCarrotEffect, [self, worldPos](engine::GameObject* carrot) {
        if (!self || !carrot) return;
        engine::Transform* layer = self->muscleParent ? self->muscleParent.get() : self->transform();
        engine::Transform* t = carrot->transform();
        t->SetParent(layer, false);
        // SetParent with false keeps the old local values, so the drop point is converted into the
        // new layer's own coordinates.
        t->localPosition(LocalIn(layer, worldPos));
        carrot->SetActive(true);
        t->localScale({0.7f, 0.7f, 0.7f});
        engine::DOKill(t);
        engine::Ref<engine::GameObject> keep(carrot);
        engine::DOLocalMoveY(t, t->localPosition().y + 1, 0.35f)->SetTarget(t)->OnComplete([self, keep] {
            if (self && keep) self->ReturnToPool(self->musclePool, keep.get());
        });
    });
}

// With a usable pooled object the action runs before this call returns; otherwise it runs when the
// load answers, so callers must not count on either timing. The action gets null when the template
// did not load, and is not called at all once this controller is gone.
void CogmarchGameEffectCtrl::GetFromPool(std::vector<engine::Ref<engine::GameObject>>& pool,
                                         const std::string& address,
                                         std::function<void(engine::GameObject*)> action) {
    while (!pool.empty()) {
        engine::Ref<engine::GameObject> got = pool.back();
        pool.pop_back();
        // Empty references are dropped from the pool along the way.
        if (got) return action(got.get());
    }
    engine::Ref<CogmarchGameEffectCtrl> self(this);
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::GameObject>(
        address, [self, action](std::shared_ptr<engine::GameObject> tpl) {
            if (!self) return;
            action(tpl ? engine::Instantiate(tpl.get(), self->transform(), false) : nullptr);
        });
}

// Hides the object and makes it available again. There is no check for duplicates, so an object
// must be returned once per use, or two later users would share it.
void CogmarchGameEffectCtrl::ReturnToPool(std::vector<engine::Ref<engine::GameObject>>& pool,
                                          engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    pool.emplace_back(effect);
}

// Returns the gold without adding it to the total; booking it is up to the caller. Flights
// carrying 5, 5 and 10 give 20.
int CogmarchGameEffectCtrl::StopAllGoldEffects() {
    int sum = 0;
    for (const engine::Ref<engine::GameObject>& effect : activeGoldEffects) {
        if (!effect) continue;
        // A killed flight does not complete, so Land will not run for it and the amount has to be
        // collected here.
        engine::DOKill(effect->transform());
        if (auto* gold = effect->GetComponent<GoldEffectController>()) {
            sum += gold->Amount;
            gold->Amount = 0;
        }
        ReturnToPool(goldPool, effect.get());
    }
    activeGoldEffects.clear();
    goldInFlight = 0;
    // Gives the next run its full number of shown drops.
    goldEffectCount = 0;
    return sum;
}

void CogmarchGameEffectCtrl::OnEndGame() {
    Fennick::LogMgr::LogNormal("结束游戏，清理特效");
}

void CogmarchGameEffectCtrl::AniLab(engine::Vector2 worldPos, int effectType) {
    engine::GameObject* label = nullptr;
    // Empty references are skipped until a live label turns up or the pool runs out.
    while (!label && !labPool.empty()) {
        label = labPool.back().get();
        labPool.pop_back();
    }
    if (!label) {
        label = labEffectPrefab ? engine::Instantiate(labEffectPrefab.get(), transform(), false)
                                : engine::GameObject::Create("lab", transform());
    }
    label->name("lab" + std::to_string(effectType));
    engine::Transform* t = label->transform();
    engine::Vector3 local = LocalIn(transform(), {worldPos.x, worldPos.y, 0});
    local.z = 0;
    t->localPosition(local);
    label->SetActive(true);
    t->SetAsLastSibling();
    auto* text = label->GetComponentInChildren<engine::TextMesh>();
    const engine::Color color =
        effectType == 1 ? engine::Color{0.988f, 0.208f, 0, 1} : engine::Color{0.392f, 0.835f, 1, 1};
    if (text) {
        text->text(effectType == 1 ? "警告文本" : "普通文本");
        // Also restores full opacity, since the fade of an earlier showing left a reused label at
        // alpha 0.
        text->color(color);
    }
    t->localScale({0, 0, 0});
    engine::DOKill(t);
    engine::Ref<CogmarchGameEffectCtrl> self(this);
    engine::Ref<engine::GameObject> keep(label);
    engine::Ref<engine::TextMesh> keepText(text);
    // One showing lasts 1.2 seconds: 0.2 growing, 0.5 holding, then 0.5 rising, with the fade
    // joined to the rise.
    auto seq = engine::DOTween::Sequence();
    seq->SetTarget(t);
    seq->Append(engine::DOScale(t, 0.5f, kLabelGrow));
    seq->AppendInterval(kLabelHold);
    // The scene scales this layer by 0.01, so a rise of 50 is 0.5 in the parent's units.
    seq->Append(engine::DOLocalMoveY(t, local.y + kLabelRise, kLabelRiseTime));
    if (text) {
        // The label's opacity, as one control over its text.
        seq->Join(engine::DOTween::To<float>([keepText] { return keepText ? keepText->color().a : 0.0f; },
                                             [keepText](float a) {
                                                 if (!keepText) return;
                                                 engine::Color c = keepText->color();
                                                 c.a = a;
                                                 keepText->color(c);
                                             },
                                             0.0f, kLabelRiseTime));
    }
    seq->OnComplete([self, keep] {
        if (self && keep) self->ReturnToPool(self->labPool, keep.get());
    });
}

// Each call loads and copies anew without a pool, and the copy then belongs to the action, as
// nothing here hides or returns it.
void CogmarchGameEffectCtrl::ShowFreezeEffect(const std::string& effectName,
                                              std::function<void(engine::GameObject*)> action) {
    engine::Ref<CogmarchGameEffectCtrl> self(this);
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::GameObject>(
        std::string(kEffectFolder) + effectName + ".json",
        [self, action](std::shared_ptr<engine::GameObject> tpl) {
            if (!self || !action) return;
            engine::GameObject* copy =
                tpl ? engine::Instantiate(tpl.get(), self->transform(), false) : nullptr;
            if (copy) copy->SetActive(true);
            action(copy);
        });
}

}  // namespace MiniGame::Cogmarch
