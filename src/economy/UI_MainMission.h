// The main-mission screen: the epoch's picture and name, one row per target, the epoch's total
// progress and the button that enters the next epoch once every target is complete, which then
// shows the congratulation page.
#pragma once

#include <functional>

#include "economy/MainMissionType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_EpochEvolve;
class UI_MMItem1;
class UI_MMItem2;

class UI_MainMission : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_MainMission";
    static constexpr const char* kEpochPicture = "Sprites/MainMission/epoch";

    engine::Ref<engine::GameObject> missionPage;
    engine::Ref<engine::GameObject> evolvePage;  ///< carries UI_EpochEvolve
    engine::Ref<engine::Image> imgEpoch;
    engine::Ref<engine::Text> tvEpochName;
    engine::Ref<engine::Transform> rowRoot;
    engine::Ref<engine::GameObject> item1Template;  ///< research and revolution rows
    engine::Ref<engine::GameObject> item2Template;  ///< the miracle row
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::Text> tvProgress;
    engine::Ref<engine::Button> btnEnter;
    engine::Ref<engine::Text> btnEnterText;
    engine::Ref<engine::Button> btnClose;

    void Awake() override;
    void OnView() override;
    void OnDisView() override;

    void Refresh();
    void RefreshEpochButton();
    // The close button: disposes the screen.
    void OnCloseButtonDown();
    // Syncs the server counters first, then enters the next epoch when every target is complete.
    void OnEnterButtonDown();
    // A row's claim of a step (MainMissionManager::ClaimReward); once it was paid one reward icon
    // flies from `from` to the main screen's power counter. done hears whether it was paid.
    static void FlyAndGrant(engine::Transform* from, MainMissionType type, int step,
                            std::function<void(bool)> done);

    ENGINE_COMPONENT_FIELDS(UI_MainMission, UIBase, missionPage, evolvePage, imgEpoch, tvEpochName, rowRoot,
                            item1Template, item2Template, progressFill, tvProgress, btnEnter, btnEnterText,
                            btnClose)

private:
    engine::Ref<engine::GameObject> enterRedPoint_;
};
