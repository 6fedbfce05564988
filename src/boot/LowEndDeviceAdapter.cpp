/*
 * Cuts the cost of the object it sits on when GameManager carries VeryLowQualityMark. Callers
 * gather bits in options, and the first OnAdd applies the matching adjustments.
 */
#include "boot/LowEndDeviceAdapter.h"

#include <algorithm>
#include <cmath>

#include "core/BitMaskOptions.h"
#include "core/LogMgr.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "platform/SdkMgr.h"

namespace Tolvex {

using Fennick::BitMaskOptions;

void LowEndDeviceAdapter::OnAdd(int option) {
    BitMaskOptions::BitMaskAdd(options, option);
    // Only the first OnAdd adjusts. The count also rises on other devices, so setting the mark
    // later has no effect here.
    if (IsLowEndDevice() && onAddCount == 0) {
        if (BitMaskOptions::BitMaskContains(options, BitMaskOptions::Option_1))
            AdjustParticleSystemForLowEndDevice();
        if (BitMaskOptions::BitMaskContains(options, BitMaskOptions::Option_2))
            AdjustAnimationForLowEndDevice();
        if (BitMaskOptions::BitMaskContains(options, BitMaskOptions::Option_3))
            AdjustGameObjectLowEndDevice();
    }
    ++onAddCount;
}

void LowEndDeviceAdapter::AddOption(int option) {
    // Only stores the bits. To take effect they must be added before the first OnAdd.
    BitMaskOptions::BitMaskAdd(options, option);
}

bool LowEndDeviceAdapter::IsLowEndDevice() {
    GameManager* root = GameManager::Instance();
    return root && root->VeryLowQualityMark;
}

// False when no game configuration is present, which leaves particle systems unchanged.
bool LowEndDeviceAdapter::HasDevCode(int code) {
    const auto& cfg = Fennick::SdkMgr::Instance()->RemoteCfg().gameCfg;
    return cfg && std::find(cfg->devCodeList.begin(), cfg->devCodeList.end(), code) != cfg->devCodeList.end();
}

void LowEndDeviceAdapter::AdjustParticleSystemForLowEndDevice() {
    if (!HasDevCode(2)) return;
    for (engine::ParticleSystem* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
        auto& main = ps->main();
        Fennick::LogMgr::LogNormal(
            "AdjustParticleSystemForLowEndDevice particleSystem mainModule.maxParticles 111: ",
            ps->gameObject()->name(), main.maxParticles);
        // Keeps one hundredth, rounded down: 1000 becomes 10, 250 becomes 2, and anything from 0
        // to 99 becomes 0.
        main.maxParticles = static_cast<int>(std::floor(main.maxParticles * 0.01));
        Fennick::LogMgr::LogNormal(
            "AdjustParticleSystemForLowEndDevice particleSystem mainModule.maxParticles 222: ",
            ps->gameObject()->name(), main.maxParticles);
    }
}

void LowEndDeviceAdapter::AdjustGameObjectLowEndDevice() {
    // Without an explicit list, direct children lacking a Collider of their own are switched off;
    // deeper objects are not examined.
    if (gameObjectArr.empty()) {
        engine::Transform* t = transform();
        for (int i = 0; i < t->childCount(); ++i) {
            engine::GameObject* child = t->GetChild(i)->gameObject();
            if (!child->GetComponent<engine::Collider>()) child->SetActive(false);
        }
        return;
    }
    for (const auto& obj : gameObjectArr)
        if (engine::GameObject* go = obj.get()) go->SetActive(false);
}

}  // namespace Tolvex
