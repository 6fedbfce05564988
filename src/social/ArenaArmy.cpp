#include "social/ArenaArmy.h"

#include "battle/GroupSerializeData.h"
#include "core/LogMgr.h"

std::shared_ptr<const GroupSerializeData> ArenaArmy::Get(const std::string& detail) const {
    if (tried_) return model_;
    if (detail.empty()) return nullptr;
    tried_ = true;
    auto army = std::make_shared<GroupSerializeData>();
    if (engine::JsonResult r = GroupSerializeData::FromJson(detail, *army); !r) {
        Fennick::LogMgr::LogWaring("arena: an army that does not read is taken as none: " + r.error);
        return nullptr;
    }
    model_ = std::move(army);
    return model_;
}
