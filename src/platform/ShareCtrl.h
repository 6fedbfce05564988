// Shares of the mini-game hosts: sends a share with its query, and reads the share data a
// launch carries (the item under each kind's query key), raising an event for each kind found.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/ui/Event.h"
#include "platform/ShareQueryItem.h"

namespace Fennick {

class ShareCtrl : public Fennick::Singleton<ShareCtrl> {
public:
    // The kinds looked for in a launch; each holds the item of the last launch that carried it.
    std::map<std::string, std::optional<ShareQueryItem>> shareQueryDict;
    engine::Event<ShareQueryItem> onShareHandleEvent;  ///< for each kind a launch carried

    // Asks the host to share with the query text.
    void Share(const std::string& query);
    // Reads the launch's share data.
    void CheckShareQuery();
    std::optional<ShareQueryItem> GetShareQueryItem(const std::string& key) const;
    bool GetIsShowEnter() const { return true; }

protected:
    void OnGetInstance() override;
};

}  // namespace Fennick
