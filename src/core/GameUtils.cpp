/*
 * Plays the diamond reward animation and answers from the remote configuration whether the shop is
 * open. Both work through other singletons and keep no state of their own.
 */
#include "core/GameUtils.h"

#include "core/CustomFennickUtil.h"
#include "core/LogMgr.h"
#include "economy/GameManager.h"
#include "engine/core/Transform.h"
#include "hub/UI_Main.h"
#include "platform/SdkMgr.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"

namespace Fennick {

void GameUtils::ShowDiamondEffect(engine::Vector3 pos) {
    SoundMgr::PlaySound("Coin", 1.0f, false);
    // The pieces fly to the diamond icon: the first child of the diamond counter's parent.
    UI_Main* main = UI_Main::Find();
    engine::Transform* counter =
        main && main->diamond_txt ? main->diamond_txt->transform()->parent() : nullptr;
    GameManager* root = GameManager::Instance();
    // The icon is read as child 0 below, so a parent without children ends here, as does a missing
    // screen or game root. The sound has already played by then.
    if (!counter || counter->childCount() == 0 || !root) {
        LogMgr::LogNormal("ShowDiamondEffect: no main screen to fly to from ", pos.x, pos.y);
        return;
    }
    root->ShowAwardEffect(pos, counter->GetChild(0)->position(), main->transform(), "Prefabs/UI/UI_Diamond",
                          -1, 10, nullptr, 1.0f, true, false);
}

bool GameUtils::CheckOpenShopping(bool isShowTips) {
    Fennick::SdkMgr* sdk = Fennick::SdkMgr::Instance();
    const RemotePublishCfg& cfg = sdk->RemoteCfg();
    // Off iOS, iosShow is not consulted: with isEnableShopping true and iosShow false, the shop is
    // closed on iOS and open elsewhere.
    bool open = cfg.isEnableShopping && (!sdk->isIos() || cfg.payCfg.iosShow);
    if (!open && isShowTips) TipManager::ShowNotification(CustomFennickUtil::GetWord("敬请期待!"), 2.5f);
    return open;
}

}  // namespace Fennick
