/*
 * On waking, freezes game time, fills the id line and arms the timer that asks the platform to end
 * the app. From then on Update requests the screen again whenever another one is on top.
 */
#include "ui/UI_Warn.h"

#include "core/TimerManager.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/SdkMgr.h"
#include "ui/UIMgr.h"

namespace {
constexpr const char* kPlatformName = "LinuxPlayer";  ///< the desktop host's platform name
}

void UI_Warn::Awake() {
    engine::Time::timeScale(0);
    if (btnId)
        if (auto* label = btnId->GetComponentInChildren<engine::Text>(true))
            label->text(LocalizationHelper::GetWord("获取ID"));
    std::string loginType, ttUserId, playerId;
    // Without player data the strings stay empty and the line is still shown.
    if (GameManager* root = GameManager::Instance(); root && root->PlayerData) {
        loginType = root->PlayerData->loginType;
        ttUserId = root->PlayerData->ttUserId;
        playerId = root->PlayerData->playerId;
    }
    std::string info = engine::NetFormat::Format("{0} {1}ID: {2}, Server: {3}", std::string(kPlatformName),
                                                 loginType, ttUserId, playerId);
    if (tvID) tvID->text(info);
    if (btnId) {
        // Old listeners go first, so one click copies once; info is captured by value because the
        // listener outlives Awake.
        btnId->onClick().RemoveAllListeners();
        btnId->onClick().AddListener([info] { Utils::AddCopyInfo(info); });
    }
    // Game time stands still by now, so this countdown has to run in real time.
    TimerManager::Instance()->ApplyTimer(
        kCloseAfterSeconds, [] { Fennick::SdkMgr::Instance()->killApplication(true); }, true);
}

void UI_Warn::Update() {
    UIMgr* mgr = UIMgr::HeldInstance();
    if (!mgr || (mgr->TopUI && mgr->TopUI->Identity == Identity)) return;
    UIMgr::TryAsyncOpen<UI_Warn>();
}

void UI_Warn::Open() {
    // Counts requests, including those that come while the screen is already open.
    ++openCount_;
    UIMgr::TryAsyncOpen<UI_Warn>();
}

bool UI_Warn::IsOpen() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr && mgr->FindUI<UI_Warn>();
}
