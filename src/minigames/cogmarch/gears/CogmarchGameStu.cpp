/*
 * Keeps a gear's energy, timers and turning rules. gearType chooses between two ways to turn: a
 * pointer gear accelerates through quarter turns, the others follow angleMoveTween. The
 * constructor must set gearType before LoadSpeeds, which reads it to pick the speed.
 */
#include "minigames/cogmarch/gears/CogmarchGameStu.h"

#include <algorithm>

#include "minigames/cogmarch/CogmarchDataManager.h"

namespace MiniGame::Cogmarch {

CogmarchGameStu::CogmarchGameStu(const GearConfig& config) : cfg(config), gearType(config.Type) {
    LoadSpeeds();
    ResetEnergy();
}

void CogmarchGameStu::LoadSpeeds() {
    auto* data = CogmarchDataManager::Instance();
    angleSpeed = maxAngleSpeed = data->GetAngleSpeed(IsPointer() ? 1 : 5);
    angleColliderSpeed = data->GetAngleSpeed(2);
    angleAcc = data->GetAngleSpeed(3);
    gearAngleSpeedStep = data->GetAngleSpeed(4);
}

void CogmarchGameStu::ResetEnergy() {
    if (cfg.Duration > 0) durationTime = cfg.Duration;
    if (cfg.CD > 0) coolTime = static_cast<float>(cfg.CD);
    // Only a gear with neither duration nor running cooldown pays for a release with energy. The
    // surplus carries over, so 1.3 becomes 0.3, and the clamp keeps a new gear at 0.
    if (cfg.Duration <= 0 && coolTime <= 0) energyValue = std::clamp(energyValue - 1, 0.0f, 1.0f);
}

void CogmarchGameStu::AddEnergy() {
    if (bornState == GridBornState::Video || isOutSoldierFull) return;
    energyValue += GetEnergyAdditionStep();
}

bool CogmarchGameStu::IsRotationCompleted() const {
    // The exact comparison works because UpdateAngle assigns kQuarterTurn itself when a step would
    // pass it.
    return IsPointer() ? rotationAngle == kQuarterTurn : angleMoveTween.IsCompleted();
}

// Opens the next quarter turn; with enable the pointer restarts from angleColliderSpeed and
// UpdateAngle speeds it up again.
void CogmarchGameStu::SetPointerColliderGear(bool enable) {
    if (enable) angleSpeed = angleColliderSpeed;
    rotationAngle = 0;
}

void CogmarchGameStu::UpdateAngle(float dt, float m) {
    if (!IsPointer()) {
        // The multiplier stretches the tween's time here, while for a pointer it scales top speed
        // and acceleration.
        if (!angleMoveTween.IsCompleted()) angle = angleMoveTween.UpdateAngle(dt * m);
        return;
    }
    const float limit = maxAngleSpeed * m;
    float step = angleSpeed * dt;
    if (angleSpeed < limit) {
        const float a = angleAcc * m;
        // Distance under constant acceleration: speed 100, acceleration 200 and dt 0.1 give 10 + 1
        // = 11 degrees and a new speed of 120, if the limit allows it.
        step += 0.5f * a * dt * dt;
        angleSpeed = std::min(angleSpeed + a * dt, limit);
    }
    if (rotationAngle + step > kQuarterTurn) {
        // Only the rest of the quarter is added, so no error builds up: at 85 a step of 8 turns
        // the gear by 5. At 90 the rest is 0 and the pointer waits there until rotationAngle is
        // reset.
        angle += kQuarterTurn - rotationAngle;
        rotationAngle = kQuarterTurn;
    } else {
        rotationAngle += step;
        angle += step;
    }
}

}  // namespace MiniGame::Cogmarch
