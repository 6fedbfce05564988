/*
 * Gives a share card its default title and image on construction, and looks up feature codes by
 * linear search.
 */
#include "platform/RemotePublishCfg.h"

#include <algorithm>

#include "core/AppSecrets.h"

namespace Fennick {

ShareConfig::ShareConfig()
    : title(AppSecrets::Get("ShareDefaultTitle")), imageUrl(AppSecrets::Get("ShareDefaultImageUrl")) {}

bool RemoteGameCfg::HasDevCode(int code) const {
    return std::find(devCodeList.begin(), devCodeList.end(), code) != devCodeList.end();
}

}  // namespace Fennick
