/*
 * Fetches a reward list as a text asset, parses it into a local record and moves that to the
 * caller. After either failure onLoaded stays uncalled.
 */
#include "platform/OpenAbilityCfg.h"

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/TextAsset.h"

void OpenAbilityCfg::Load(const char* address, std::function<void(OpenAbilityCfg)> onLoaded) {
    // The callback keeps the address pointer, not its text, so the characters must live until the
    // asset arrives; a string literal does.
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::TextAsset>(
        address, [address, onLoaded = std::move(onLoaded)](std::shared_ptr<engine::TextAsset> text) {
            if (!text) {
                Fennick::LogMgr::LogError("OpenAbilityCfg: no reward list at ", address);
                return;
            }
            OpenAbilityCfg cfg;
            if (engine::JsonResult r = engine::FromJson(text->text(), cfg, address); !r) {
                Fennick::LogMgr::LogError("OpenAbilityCfg: the reward list at ", address,
                                          " does not read: ", r.error);
                return;
            }
            if (onLoaded) onLoaded(std::move(cfg));
        });
}
