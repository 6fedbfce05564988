/*
 * Both calls go through UIMgr, so callers need no pointer to the screen.
 */
#include "ui/UI_GlobalMask.h"

#include "ui/UIMgr.h"

void UI_GlobalMask::ShowMask() {
    UIMgr::Instance()->TryAsyncOpenUI<UI_GlobalMask>("", true);
}

void UI_GlobalMask::CloseMask() {
    UIMgr::Instance()->DisposeUI("UI_GlobalMask");
}
