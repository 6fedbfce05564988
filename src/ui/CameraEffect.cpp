/*
 * Drives the Distortion found on its own object, and does nothing to it when there is none.
 * OpenDistortion only enables it, while OpenDistortionEffect also starts an endless tween of its
 * strength.
 */
#include "ui/CameraEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"

void CameraEffect::Awake() {
    Ins.reset(this);
    distortion.reset(GetComponent<Distortion>());
}

void CameraEffect::OpenDistortion() {
    if (distortion) distortion->enabled(true);
}

void CameraEffect::OpenDistortionEffect() {
    if (!distortion) return;
    distortion->enabled(true);
    engine::Ref<Distortion> d = distortion;
    // The swing starts from the current strength: after a close it runs between -0.01 and 0.01,
    // 0.1 s each way.
    float from = d->DistortStrength;
    distortion_tween = engine::DOTween::To([d, from] { return d ? d->DistortStrength : from; },
                                           [d](float v) {
                                               if (d) d->DistortStrength = v;
                                           },
                                           0.01f, 0.1f)
                           ->SetLoops(-1, engine::LoopType::Yoyo);
}

void CameraEffect::CloseDistortionEffect() {
    // Killed first, or the endless tween would overwrite the strength set below.
    if (distortion_tween) distortion_tween->Kill();
    distortion_tween.reset();
    if (distortion) {
        distortion->enabled(false);
        distortion->DistortStrength = -0.01f;
    }
}
