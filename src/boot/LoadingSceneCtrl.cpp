#include "boot/LoadingSceneCtrl.h"

#include "core/LogMgr.h"
#include "economy/GameManager.h"
#include "engine/core/Runtime.h"

void LoadingSceneCtrl::RestartInPlace() {
    Fennick::LogMgr::LogNormal("LoadingSceneCtrl RestartInPlace");
    engine::Runtime::Current().Post([] { GameManager::StartGameFromPullData(); });
}
