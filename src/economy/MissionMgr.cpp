#include "economy/MissionMgr.h"

#include "economy/GameManager.h"

void MissionMgr::UpdateProgress(MissionType type, int count) {
    progress_[type] += count;
    GameManager::Save(true);
}

int MissionMgr::GetProgress(MissionType type) const {
    auto it = progress_.find(type);
    return it == progress_.end() ? 0 : it->second;
}
