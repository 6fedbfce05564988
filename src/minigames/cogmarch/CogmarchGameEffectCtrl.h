// The effect layer of the Cogmarch scene: so far it books the gold and meat drops of a run;
// the pictures of the drops, labels and buff effects come later.
#pragma once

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

    ENGINE_COMPONENT(CogmarchGameEffectCtrl, engine::MonoBehaviour)

private:
    void DropGold(int amount);
};

}  // namespace MiniGame::Cogmarch
