// Screen recording of the Douyin host, so far only whether it is offered and the frame tick; the
// recorder comes with the host features.
#pragma once

#include "core/Singleton.h"

namespace Fennick {

class RecordCtrl : public Fennick::Singleton<RecordCtrl> {
public:
    bool enabled = false;  ///< set by the platform start: the "dy" host off iOS

    // The game root's frame tick: a recording's time limit; there is no recorder yet.
    void update(float /*deltaTime*/) {}
};

}  // namespace Fennick
