// The IM event's main screen: its counters, item rows, mission rows, pass bar, rank and time
// left, the buttons to the event's other screens, and the idle clock that runs while it is
// open (power each second, experience each minute, the offline reward after an absence). It
// submits the score each time it leaves the view.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

struct GameActivityEntity;
class IMObjectItemUI;
class IMMissionItemUI;

class UI_IMMainPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_IMMainPanel";
    static constexpr int kMinItemRows = 10;
    // The sub-screens, opened by their template keys.
    static constexpr const char* kDrawPanel = "UI_IMDrawCardPanel";
    static constexpr const char* kTitleWord = "IM活动";

    engine::Ref<engine::Transform> ItemRoot;
    engine::Ref<engine::Button> backBtn, tindelBtn, turntableBtn, storeBtn, drawBtn, rankBtn, upgradeModeBtn,
        btnProgress;
    engine::Ref<engine::Text> txtRank;  ///< the player's rank in the group
    engine::Ref<engine::Text> upgradeModeTex;
    engine::Ref<engine::Text> powerNumber, powerPerSec;
    engine::Ref<engine::Text> txtRestTime;
    engine::Ref<engine::Text> expPointTex, diamondTex, expPointPerSec;
    engine::Ref<engine::Transform> expPos, goldPos, diamondPos;  ///< landing points of flying icons
    engine::Ref<engine::Transform> missionItemRoot;
    engine::Ref<engine::GameObject> turntableRed, tindelRed, drawRed, storeRed, redProgress;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtLevel, txtNextLevel, txtProgress;

    std::vector<engine::Ref<IMMissionItemUI>> missionItemList;
    bool missionItemsBuilt = false;
    std::vector<engine::Ref<UIBase>> panelList;  ///< sub-screens opened from here
    std::vector<engine::Ref<IMObjectItemUI>> objList;
    bool showOffline = false;  ///< the offline reward is showing; the timers do no work
    int offlineTime = 0;       ///< absence in seconds above which offline income is offered
    double lastTime = 0;       ///< real time since start-up at the last frame without a long gap
    float cacheTime = 1;       ///< the once-a-second refresh; 1 refreshes on the first frame
    std::shared_ptr<GameActivityEntity> _activityEntity;
    float playTime = 0;  ///< seconds in view since it last came into view

    void Init();
    // The mission rows, the numbers, the power-dependent rows and the red dots, in that order.
    void RefreshAll();
    void RefreshNumberInUI();
    void RefreshOnPowerChanged();
    void RefreshRedPoint();
    void RefreshMissionItem();
    void RefreshAllItem();
    // Redraws the event pass bar.
    void RefreshProgress();
    void ShowUpgradeModeBtnTex();
    // Writes the rank as decimal text into the rank label.
    void SetPlayerRank(int rank);
    // False, after telling the player, once the event is over.
    bool CheckActivityExpireTime();
    void CheckOffline();

    void ChangeUpgradeMode();
    void OpenStorePanel();
    void OpenBattlePassPage();
    void OpenRankPanel();
    void OpenDrawPanel();
    void OpenTindelPanel();
    void OpenTurntablePanel();
    void CloseAllPanel();

    engine::Routine OutputTimer();
    engine::Routine ExpOutputTimer();
    // One tick of each timer's work.
    void OutputTick();
    void ExpOutputTick();

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnView() override;
    void OnDisView() override;

    ENGINE_COMPONENT_FIELDS(UI_IMMainPanel, UIBase, ItemRoot, backBtn, tindelBtn, turntableBtn, storeBtn,
                            drawBtn, rankBtn, upgradeModeBtn, btnProgress, txtRank, upgradeModeTex,
                            powerNumber, powerPerSec, txtRestTime, expPointTex, diamondTex, expPointPerSec,
                            expPos, goldPos, diamondPos, missionItemRoot, turntableRed, tindelRed, drawRed,
                            storeRed, redProgress, imgProgress, txtLevel, txtNextLevel, txtProgress)

private:
    void Connect(engine::Button* button, void (UI_IMMainPanel::*handler)());
    // Bounces the button, closes the sub-screen open now and opens the screen by its key.
    template <class T>
    void OpenSub(engine::Button* button, const std::string& key, std::function<void(T*)> then = nullptr);
    void BuildItemRows();
    GameActivityEntity* Activity();
    bool created_ = false;
};
