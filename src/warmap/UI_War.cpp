#include "warmap/UI_War.h"

#include "core/LogMgr.h"

void UI_War::onMapInitFinish(std::function<void()> cb) {
    if (cb) cb();
}

void UI_War::OnFarmButtonDownAutoOpenFood() {
    Fennick::LogMgr::LogNormal("UI_War OnFarmButtonDownAutoOpenFood");
}
