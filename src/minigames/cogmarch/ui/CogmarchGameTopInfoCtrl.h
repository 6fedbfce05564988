// The run's top bar: the meat counter follows the run's meat; the pause button only logs, since
// the controller opens the pause panel.
#pragma once

#include <vector>

#include "core/EventManager.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace MiniGame::Cogmarch {

class CogmarchGameTopInfoCtrl : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> TeFoodNum;   ///< "FoodNum/TeFoodNum"
    engine::Ref<engine::Text> TeWaveNum;   ///< "WaveNum/TeWaveNum", written by the controller
    engine::Ref<engine::Button> btnPause;  ///< "BtnPause"

    void Awake() override;
    // Shown at a run's start, after the level set its meat without a word.
    void OnEnable() override;
    void OnDestroy() override;
    void UpdateGearMuscle(int t);
    void OnBtnPauseClick();

    ENGINE_COMPONENT(CogmarchGameTopInfoCtrl, engine::MonoBehaviour)

private:
    std::vector<Fennick::EventHandle> _handles;
};

}  // namespace MiniGame::Cogmarch
