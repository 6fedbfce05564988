/*
 * Drives a health bar with two fills: the camp's fill jumps to the new health at once, while the
 * trailing one follows in Update. SetHp stores the target share in tagProNum, and Update moves
 * proNum down to it.
 */
#include "minigames/cogmarch/battle/ItemHp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace MiniGame::Cogmarch {

void ItemHp::SetFill(engine::SpriteRenderer* fill, float amount) {
    if (!fill) return;
    engine::Transform* t = fill->transform();
    engine::Vector3 s = t->localScale();
    engine::Vector3 p = t->localPosition();
    // Authored at full width 1 centred on the bar: keep the left end where it is.
    s.x = amount;
    p.x = (amount - 1) / 2;
    t->localScale(s);
    t->localPosition(p);
}

float ItemHp::FillOf(const engine::SpriteRenderer* fill) {
    return fill ? fill->transform()->localScale().x : 0;
}

void ItemHp::SetHp(float currentHp, float maxHp, CogmarchCampType campType) {
    // A camp that is neither Enemy nor OurSide keeps the fill picked earlier, so later calls can
    // pass None.
    if (campType == CogmarchCampType::Enemy) {
        sprIndex = sprPro2;
        if (sprPro1) sprPro1->gameObject()->SetActive(false);
    } else if (campType == CogmarchCampType::OurSide) {
        sprIndex = sprPro1;
        if (sprPro2) sprPro2->gameObject()->SetActive(false);
    }
    if (sprIndex) sprIndex->gameObject()->SetActive(true);
    // Must run before tagProNum is overwritten. After a heal from 0.4 to 0.9 and a hit to 0.7 with
    // no Update between, the trail starts from 0.9.
    if (proNum < tagProNum) {
        proNum = tagProNum;
        SetFill(sprPro3.get(), proNum);
    }
    tagProNum = maxHp > 0 ? std::clamp(currentHp / maxHp, 0.0f, 1.0f) : 0;
    SetFill(sprIndex.get(), tagProNum);
    gameObject()->SetActive(currentHp != maxHp);
    if (hpText) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", currentHp);
        hpText->text(buf);
    }
}

void ItemHp::Update() {
    if (proNum == tagProNum) return;
    // At speed 2 a drop from 1 to 0.5 takes a quarter of a second; max keeps the trail from
    // passing the target.
    proNum = std::max(proNum - engine::Time::deltaTime() * speed, tagProNum);
    SetFill(sprPro3.get(), proNum);
}

void ItemHpBoss::SetHp(float currentHp, float maxHp, CogmarchCampType campType) {
    ItemHp::SetHp(currentHp, maxHp, campType);
    if (labHp) labHp->text(std::to_string(static_cast<long long>(std::floor(currentHp))));
}

}  // namespace MiniGame::Cogmarch
