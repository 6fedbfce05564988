#include "events/goblins/UI_GoblinsMark.h"

#include "core/TimeUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "ui/UIMgr.h"

void UI_GoblinsMark::Follow(const engine::Camera* camera, engine::Vector3 worldPos) {
    if (!camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    const float s = UIMgr::Instance()->canvasWidth / 750.0f;
    const float halfW = static_cast<float>(engine::Screen::width() / 2);
    const float halfH = static_cast<float>(engine::Screen::height() / 2);
    transform()->localPosition({(screen.x - halfW) / s, (screen.y - halfH) / s, 0});
}

void UI_GoblinsMark::Show(bool show) {
    gameObject()->SetActive(show);
}

void UI_gBuildng_Mark::SetLvUpCount(int count, bool atMax) {
    lvUpCountText = atMax ? std::string("最大等级") : "升" + std::to_string(count) + "级";
}

void UI_gBuildng_Mark::SetOccupyProgress(float fill) {
    if (fill >= 1 || fill <= 0.001f) return;
    occupyProgress = fill;
}

void UI_gBuildng_Mark::SetOccupyCounter(float seconds) {
    occupyCounterText = seconds < 0 ? std::string() : TimeUtils::GetTimeStr(seconds);
}
