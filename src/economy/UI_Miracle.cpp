#include "economy/UI_Miracle.h"

#include "engine/core/GameObject.h"
#include "ui/UIMgr.h"

UI_AlogyMission* UI_Miracle::OpenAlogyView() {
    UI_Miracle* screen = UIMgr::Instance()->FindUI<UI_Miracle>();
    if (!screen || !screen->gameObject()->activeInHierarchy()) return nullptr;
    return screen->ui_AlogyMission.get();
}
