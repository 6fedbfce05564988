// The effect layer of the Cogmarch scene: so far it books the gold and meat drops of a run;
// the pictures of the drops, labels and buff effects come later.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace MiniGame::Cogmarch {

class CogmarchGameEffectCtrl : public engine::MonoBehaviour {
public:
    static constexpr int kShownGoldDrops = 20;  ///< gold drops per run shown as effects

    int goldEffectCount = 0;
    int goldInFlight = 0;  ///< gold carried by the shown drops, booked at the run's end

    // A gold drop of a base hit; gold and amount do not depend on the position.
    void PlayGoldEffect(engine::Vector3 worldPos, int goldToDrop, int amount);
    // A gold drop of a killed enemy.
    void AniGold(engine::Vector3 worldPos, int goldValue, int param);
    // A meat drop of a killed enemy; the meat is added at once.
    void AniMuscle(engine::Vector3 worldPos, int muscleValue, int param);
    // Ends the drops in flight; their gold.
    int StopAllGoldEffects();
    void OnEndGame();
    // A floating label over a hit: kind 1 critical, 2 dodge.
    void AniLab(engine::Vector2 worldPos, int effectType);
    void AniDie(engine::Vector3 /*worldPos*/) {}
    // A buff effect by template name, handed to the caller (null when there is none).
    void ShowFreezeEffect(const std::string& effectName, std::function<void(engine::GameObject*)> action);

    static constexpr float kLabelTime = 0.5f;
    static constexpr float kLabelRise = 0.5f;
    std::vector<engine::Ref<engine::GameObject>> labPool;

    ENGINE_COMPONENT(CogmarchGameEffectCtrl, engine::MonoBehaviour)

private:
    void DropGold(int amount);
};

}  // namespace MiniGame::Cogmarch
