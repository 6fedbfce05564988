#include "core/GameUtils.h"

#include "core/CustomFennickUtil.h"
#include "core/LogMgr.h"
#include "platform/SdkMgr.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"

namespace Fennick {

void GameUtils::ShowDiamondEffect(engine::Vector3 pos) {
    SoundMgr::PlaySound("Coin", 1.0f, false);
    // The pieces fly to the diamond icon beside the main screen's diamond counter
    // (GameManager::ShowAwardEffect); without the main screen there is no target.
    LogMgr::LogNormal("ShowDiamondEffect: no main screen to fly to from ", pos.x, pos.y);
}

bool GameUtils::CheckOpenShopping(bool isShowTips) {
    Fennick::SdkMgr* sdk = Fennick::SdkMgr::Instance();
    const RemotePublishCfg& cfg = sdk->RemoteCfg();
    bool open = cfg.isEnableShopping && (!sdk->isIos() || cfg.payCfg.iosShow);
    if (!open && isShowTips) TipManager::ShowNotification(CustomFennickUtil::GetWord("敬请期待!"), 2.5f);
    return open;
}

}  // namespace Fennick
