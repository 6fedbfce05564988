// The archaeology tab of the miracle screen: one row per mission of the day that is not claimed
// (rows are pooled and reused), the video addition of a mission, claiming every finished one,
// auto-dispatch for holders of the small monthly card, the day's additions left and the countdown
// to the daily refresh.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include "economy/UI_AlogyMissionItem.h"

class AlogyMission;

class UI_AlogyMission : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_AlogyMission";
    static constexpr const char* kAdPosition = "alogy_addmission";
    static constexpr const char* kAdName = "考古任务_增加考古任务";
    static constexpr int kAdPositionType = 3;
    static constexpr float kToastSeconds = 2.5f;
    static constexpr double kTickSeconds = 1;
    static constexpr float kScrollDelay = 0.1f;

    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> Content;
    engine::Ref<UI_AlogyMissionItem> itemTemp;
    engine::Ref<engine::Button> addMissionBtn;
    engine::Ref<engine::GameObject> addBtnRed;
    engine::Ref<engine::Button> gainAllBtn;
    engine::Ref<engine::GameObject> gainAllRed;
    engine::Ref<engine::Button> autoDispatchBtn;
    engine::Ref<engine::Text> refreshCountText;
    engine::Ref<engine::Text> extraCountText;

    std::map<int, std::shared_ptr<AlogyMission>> missions_data;       ///< row index → mission
    std::map<int, engine::Ref<UI_AlogyMissionItem>> ui_missions;      ///< row index → row
    std::vector<engine::Ref<UI_AlogyMissionItem>> mission_item_pool;  ///< hidden rows, last on top
    int MISSION_IDX_COUNTER = 0;
    double _lastTick = 0;

    void Awake() override;
    void Update() override;

    void onEnter();
    void onExit();
    void SetMissionData(const std::vector<std::shared_ptr<AlogyMission>>& missions);
    void AddMissionData(const std::shared_ptr<AlogyMission>& mission);
    void RefreshAllMissionState();
    void GainAllMission();
    void SetExtraCount();
    void CheckMissionState();
    UI_AlogyMissionItem* GetItemTemp();
    // The video addition and auto-dispatch, as their buttons run them once the bounce ends.
    void AddMissionByVideo();
    void OnAutoDispatch();

    ENGINE_COMPONENT_FIELDS(UI_AlogyMission, engine::MonoBehaviour, backBtn, scroll, Content, itemTemp,
                            addMissionBtn, addBtnRed, gainAllBtn, gainAllRed, autoDispatchBtn,
                            refreshCountText, extraCountText)

private:
    void AddRow(const std::shared_ptr<AlogyMission>& mission);
    void SetAddButton();
    engine::Routine ScrollToEnd();
};
