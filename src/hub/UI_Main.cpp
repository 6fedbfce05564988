#include "hub/UI_Main.h"

#include "core/LogMgr.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"

void UI_Main::OnWarButtonDown(std::function<void(UI_War*)> cb) {
    UI_War* war = UIMgr::Instance()->OpenUI<UI_War>();
    if (cb) cb(war);
}

void UI_Main::OnCardButtonDown() {
    Fennick::LogMgr::LogNormal("UI_Main OnCardButtonDown");
}
