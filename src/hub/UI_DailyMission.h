// The daily-missions screen: the day's missions sorted claimable first and claimed last, the
// liveness bar with its five chests, and a bubble with the diamonds of a chest not reached yet.
// Cached after its first opening and only hidden when closed.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "hub/UI_DailyMissionItem.h"
#include "ui/UIBase.h"

class UI_DailyMission : public UIBase {
public:
    static constexpr const char* kAwardPopupsTimer = "award_popups";
    static constexpr float kAwardPopupsSeconds = 5;

    std::vector<engine::Ref<UI_DailyMissionItem>> tempList;  ///< rows, in creation order
    engine::Ref<engine::GameObject> awardPopups;             ///< the bubble; hidden at scale 0
    engine::Ref<engine::GameObject> dailyMisisonItem_go;     ///< the row template, hidden
    engine::Ref<engine::RectTransform> content;              ///< the rows' parent
    engine::Ref<engine::Slider> liveness_slider;             ///< child "Liveness_img": where liveness lands
    engine::Ref<engine::Button> close_btn;
    std::vector<engine::Ref<engine::Button>> treasure_btn;  ///< chests 0 to 4

    // The screen, its row and the chest pop-up, for templates.
    static void RegisterComponents();

    void Awake() override;
    void OnView() override;
    void OnDisView() override;

    void OnCloseButtonDown();
    // Claimable rows first (a later one above an earlier one), claimed rows last, in creation order.
    void Sort();
    // The bar runs to the record's liveness, then RefreshLiveness.
    void LivenessSliderAni(int liveness);
    // The bar, the chests' looks and clicks; the claim in progress ends here.
    void RefreshLiveness();
    void SetTreasureState();
    void DisableAllGotoBtn();
    void EnableAllGotoBtn();

    ENGINE_COMPONENT_FIELDS(UI_DailyMission, UIBase, awardPopups, dailyMisisonItem_go, content,
                            liveness_slider, close_btn, treasure_btn)

private:
    void RebuildRows();
    void ResetAwardPopups();
    void ShowAwardPopups(int index);
    void OnTreasureClaim(int index);
};
