/*
 * Sizes, shows and hides the beam; Show sets the length first, so the beam does not appear at an
 * old one.
 */
#include "ui/LayserFX.h"

#include "engine/core/GameObject.h"

void LayserFX::SetLength(float length) {
    if (!scaleTrans) return;
    engine::Vector3 s = scaleTrans->localScale();
    // With the default rates a length of 10 gives a y scale of 2 and, below, a z position of 5.3.
    scaleTrans->localScale({s.x, unitRate * length, s.z});
    engine::Vector3 p = scaleTrans->localPosition();
    scaleTrans->localPosition({p.x, p.y, unitRate * length * ratio});
}

void LayserFX::Show(float length) {
    SetLength(length);
    gameObject()->SetActive(true);
}

void LayserFX::Hide() {
    gameObject()->SetActive(false);
}
