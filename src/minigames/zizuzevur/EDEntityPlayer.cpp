/*
 * Moves a chain member in a straight line to underlinePos each frame. The pace follows the level
 * of the holder's child 0, so members of different levels close up equally fast.
 */
#include "minigames/zizuzevur/EDEntityPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "minigames/zizuzevur/EDConst.h"
#include "minigames/zizuzevur/EDEntityLevel.h"
#include "minigames/zizuzevur/EDUtil.h"

void EDEntityPlayer::Update() {
    engine::Transform* parent = transform()->parent();
    if (!parent || parent->childCount() == 0) return;
    auto* head = parent->GetChild(0)->gameObject()->GetComponent<EDEntityLevel>();
    const int headLevel = head ? head->level : 1;
    const float v = EDConst::UNDERLINE_POS_SPEED * EDUtil::Instance()->GetEntityScaleByLevel(headLevel);
    const engine::Vector3 at = transform()->localPosition();
    const engine::Vector3 way = underlinePos - at;
    const float distance = way.magnitude();
    if (distance <= 0.00001f) return;
    const float step = v * engine::Time::deltaTime();
    // Landing exactly avoids overshooting and swinging around the place. For example, at scale 1 a
    // frame of 0.02 s allows 0.3 units, so a distance of 0.2 snaps.
    if (distance < step) {
        transform()->localPosition(underlinePos);
        return;
    }
    transform()->localPosition(at + way * (step / distance));
}
