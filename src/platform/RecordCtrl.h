// Screen recording of the Douyin host, so far only whether it is offered; the recorder comes
// with the host features.
#pragma once

#include "core/Singleton.h"

namespace Fennick {

class RecordCtrl : public Fennick::Singleton<RecordCtrl> {
public:
    bool enabled = false;  ///< set by the platform start: the "dy" host off iOS
};

}  // namespace Fennick
