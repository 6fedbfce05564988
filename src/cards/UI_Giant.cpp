#include "cards/UI_Giant.h"

#include "ui/UIMgr.h"

UI_Giant* UI_Giant::Find() {
    return UIMgr::Instance()->FindUI<UI_Giant>();
}
