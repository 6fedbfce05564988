/*
 * Matches a launch's query against the keys of shareQueryDict, parses each hit from JSON, stores
 * the item and raises onShareHandleEvent. A kind that is not among the keys is not looked for;
 * OnGetInstance seeds them.
 */
#include "platform/ShareCtrl.h"

#include <vector>

#include "core/LogMgr.h"
#include "engine/base/JsonReflect.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"

namespace Fennick {

void ShareCtrl::OnGetInstance() {
    shareQueryDict = {{ShareQueryKey::InviteFriend, std::nullopt}};
}

void ShareCtrl::Share(const std::string& query) {
    SdkMgr::Instance()->shareImg(query, nullptr);
}

void ShareCtrl::CheckShareQuery() {
    LogMgr::LogNormal("ShareCtrl CheckShareQuery");
    if (!PlatformManager::Instance()->currentPlatform) return;
    const LaunchOptions options = SdkMgr::Instance()->getLaunchOptions();
    // The keys are copied first because a listener run by Invoke may change shareQueryDict, which
    // could break a loop over the map itself.
    std::vector<std::string> keys;
    for (const auto& [key, item] : shareQueryDict) keys.push_back(key);
    for (const std::string& key : keys) {
        auto it = options.query.find(key);
        if (it == options.query.end()) continue;
        ShareQueryItem item;
        if (engine::JsonResult r = engine::FromJson(it->second, item, "ShareQueryItem"); !r) {
            LogMgr::LogWaring("CheckShareQuery: the launch's " + key + " does not read: " + r.error);
            continue;
        }
        shareQueryDict[key] = item;
        onShareHandleEvent.Invoke(item);
    }
}

std::optional<ShareQueryItem> ShareCtrl::GetShareQueryItem(const std::string& key) const {
    auto it = shareQueryDict.find(key);
    // An unknown key and a known kind without an item both give none.
    return it == shareQueryDict.end() ? std::nullopt : it->second;
}

}  // namespace Fennick
