/*
 * Places a message bubble at a transform, mirrored by direction, and closes it by timer. The
 * reward overload only looks up the description and hands over to the text one.
 */
#include "ui/UI_RewardTips.h"

#include "core/MonoTimer.h"
#include "economy/RewardH.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIMgr.h"

void UI_RewardTips::Set(const RewardConfig& config, int dir, engine::Transform* showPos,
                        engine::Vector2 offset, float destroyTime, std::function<void()> close) {
    Set(RewardH::GetDes(config.type), dir, showPos, offset, destroyTime, std::move(close));
}

void UI_RewardTips::Set(const std::string& message, int dir, engine::Transform* showPos,
                        engine::Vector2 offset, float destroyTime, std::function<void()> close) {
    onClose = std::move(close);
    // With dir -1 the frame is flipped horizontally. Where the text sits under the frame, its own
    // equal flip cancels that and keeps it readable.
    const engine::Vector3 mirror{static_cast<float>(dir), 1, 1};
    if (frame_img) {
        frame_img->transform()->localScale(mirror);
        if (showPos) frame_img->transform()->position(showPos->position());
        // The sideways offset follows the direction: (40, -60) with dir -1 shifts the frame by
        // (-40, -60).
        if (auto* rt = frame_img->gameObject()->transformAs<engine::RectTransform>())
            rt->anchoredPosition(rt->anchoredPosition() + engine::Vector2{offset.x * dir, offset.y});
    }
    if (des_txt) {
        des_txt->transform()->localScale(mirror);
        des_txt->text(message);
    }
    MonoTimer* timer = gameObject()->GetComponent<MonoTimer>();
    if (!timer) timer = gameObject()->AddComponent<MonoTimer>();
    // Nothing is captured, as Close looks the open tip up itself and returns when there is none.
    timer->RegisterTimer(destroyTime, [] { UI_RewardTips::Close(); });
}

void UI_RewardTips::Close() {
    UI_RewardTips* open = UIMgr::Instance()->FindUI<UI_RewardTips>();
    if (!open) return;
    if (open->onClose) open->onClose();
    open->Dispose();
}
