/*
 * Shows one tip and removes it after its slide. Set stores the text, card and callback, Refresh
 * fills the widgets, and PlayAni moves the object and ends in Finish. When Refresh fails it calls
 * Finish itself, so the callback comes on that path too and a caller waiting for it can go on.
 */
#include "ui/Item_LuckyTips.h"

#include <exception>

#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tween.h"

void Item_LuckyTips::Set(const std::string& str, const CardCache& card, bool haveMask,
                         std::function<void()> onFinish, float targetY, float duration) {
    CurTipsStr = str;
    CurCard = card;
    HaveMask = haveMask;
    if (frame_img) frame_img->transform()->localPosition({0, 0, 0});
    // Stored before Refresh, which may already call Finish and use it.
    OnFinish = std::move(onFinish);
    if (Refresh()) PlayAni(targetY, duration);
}

bool Item_LuckyTips::Refresh() {
    InShow = true;
    try {
        const GodCard* card = nullptr;
        if (CurCard.isSuper) {
            card = CardUtils::Instance()->GetCardByID(CurCard.id, true);
            if (!card) {
                Fennick::LogMgr::LogError("未找到 " + CurCard.id + " 神Tindel配置");
                Finish();
                return false;
            }
            if (avatar_img) avatar_img->texture(card->GetAvatar());
        } else {
            if (avatar_img) avatar_img->texture(CardUtils::Instance()->GetSprite(CurCard.id));
            card = CardUtils::Instance()->GetCardByID(CurCard.id, false);
            // Thrown so that the catch below does the logging, the Finish and the false result.
            if (!card) throw std::runtime_error("no giant card " + CurCard.id);
        }
        if (mask_img) mask_img->raycastTarget(HaveMask);
        if (tips_txt)
            tips_txt->text(LocalizationHelper::GetWord("在x的协助下", "#CE4204", card->GetCardName()) + "," +
                           CurTipsStr);
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError("展示幸运弹窗出错: " + CurCard.id);
        engine::Debug::LogException(e);
        Finish();
        return false;
    }
    return true;
}

void Item_LuckyTips::PlayAni(float targetY, float duration) {
    // The slide may outlast the tip; the Ref is then empty and nothing is called.
    engine::Ref<Item_LuckyTips> self(this);
    engine::DOLocalMoveY(transform(), targetY, duration)->OnComplete([self] {
        if (self) self->Finish();
    });
}

void Item_LuckyTips::Finish() {
    // Moved out and cleared first, so a second Finish calls nothing, and the callback runs from a
    // local rather than from a member of the object being destroyed.
    std::function<void()> done = std::move(OnFinish);
    OnFinish = nullptr;
    engine::Object::Destroy(gameObject());
    if (done) done();
}
