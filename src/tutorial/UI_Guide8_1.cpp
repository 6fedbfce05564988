#include "tutorial/UI_Guide8_1.h"

#include "ui/UIMgr.h"

UI_Guide8_1* UI_Guide8_1::Find() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_Guide8_1>(kGuideName) : nullptr;
}
