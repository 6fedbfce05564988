// The effect layer of the Cogmarch scene: the floating labels of hits, the meat drops of killed
// enemies, the buff effects, and the gold drops, of which the first 20 of a run fly to the top
// bar and book their gold on arrival while later ones are booked at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace MiniGame::Cogmarch {

// One flying gold effect and the gold it carries.
class GoldEffectController : public engine::MonoBehaviour {
public:
    int Amount = 0;
    ENGINE_COMPONENT_FIELDS(GoldEffectController, engine::MonoBehaviour, Amount)
};

class CogmarchGameEffectCtrl : public engine::MonoBehaviour {
public:
    static constexpr int kShownGoldDrops = 20;  ///< gold drops per run shown as effects
    static constexpr const char* kEffectFolder = "assets/bundles/newPrefabs/cogmarch/effect/";
    static constexpr const char* kCarrotEffect =
        "assets/bundles/newprefabs/cogmarch/effect/carroteffect.json";
    static constexpr float kGoldFlight = 0.6f;  ///< seconds from the drop to the top bar

    // Set in the scene.
    engine::Ref<engine::GameObject> goldEffectPrefab;
    engine::Ref<engine::GameObject> labEffectPrefab;
    engine::Ref<engine::Transform> goldParent;
    engine::Ref<engine::Transform> muscleParent;

    int len1 = 80, len2 = 20, len3 = 20;  ///< kept
    int goldEffectCount = 0;
    int goldInFlight = 0;  ///< the gold carried by the effects in flight
    std::vector<engine::Ref<engine::GameObject>> goldPool, musclePool, labPool;
    std::vector<engine::Ref<engine::GameObject>> activeGoldEffects;

    // A gold drop of a base hit; the gold does not depend on the position or goldToDrop.
    void PlayGoldEffect(engine::Vector3 worldPos, int goldToDrop, int amount);
    // A gold drop of a killed enemy.
    void AniGold(engine::Vector3 worldPos, int goldValue, int param);
    // A meat drop of a killed enemy: the meat is added at once, a carrot rises where it fell.
    void AniMuscle(engine::Vector3 worldPos, int muscleValue, int param);
    // Ends the gold effects in flight; the gold they still carried.
    int StopAllGoldEffects();
    void OnEndGame();
    // A floating label over a hit: kind 1 critical, other kinds plain.
    void AniLab(engine::Vector2 worldPos, int effectType);
    void AniDie(engine::Vector3 /*worldPos*/) {}
    // A buff effect by template name, handed to the caller (null when there is none).
    void ShowFreezeEffect(const std::string& effectName, std::function<void(engine::GameObject*)> action);
    // An object of the pool, or a new copy of the template at `address` once it has loaded.
    void GetFromPool(std::vector<engine::Ref<engine::GameObject>>& pool, const std::string& address,
                     std::function<void(engine::GameObject*)> action);
    void ReturnToPool(std::vector<engine::Ref<engine::GameObject>>& pool, engine::GameObject* effect);
    engine::Vector3 GetGameGoldPosition() const { return {}; }

    static constexpr float kLabelGrow = 0.2f, kLabelHold = 0.5f, kLabelRiseTime = 0.5f;
    static constexpr float kLabelRise = 50;  ///< in this layer's units

    ENGINE_COMPONENT_FIELDS(CogmarchGameEffectCtrl, engine::MonoBehaviour, goldEffectPrefab, labEffectPrefab,
                            goldParent, muscleParent)

private:
    void DropGold(engine::Vector3 worldPos, int amount);
    void FlyGold(engine::GameObject* effect, engine::Vector3 from, int amount);
    void Land(engine::GameObject* effect);
    engine::Vector3 TopBarPoint() const;
};

}  // namespace MiniGame::Cogmarch
