// The tip bubble of a reward: its tip text (or a message) beside an anchor, mirrored to the side
// given, closing itself after a while of real time.
#pragma once

#include <functional>
#include <string>

#include "economy/RewardConfig.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_RewardTips : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_RewardTips";

    engine::Ref<engine::Image> frame_img;
    engine::Ref<engine::Text> des_txt;
    std::function<void()> onClose;

    // dir: -1 opens to the left, +1 to the right; destroyTime in seconds of real time.
    void Set(const RewardConfig& config, int dir, engine::Transform* showPos, engine::Vector2 offset,
             float destroyTime, std::function<void()> onClose);
    void Set(const std::string& message, int dir, engine::Transform* showPos, engine::Vector2 offset,
             float destroyTime, std::function<void()> onClose);
    // Closes the open bubble, if any.
    static void Close();

    ENGINE_COMPONENT_FIELDS(UI_RewardTips, UIBase, frame_img, des_txt)
};
