// The campaign-map screen: the scroll view over the map that the manager builds, kept near the
// marker; the level text and the four progress counters in a fold-out info frame; the farm
// button with its red dot; the tap blocker that a walk shows; and the map's set-up callback.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_Farm;

class UI_War : public UIBase {
public:
    engine::Ref<engine::ScrollRect> scrollrect;
    engine::Ref<engine::GameObject> map_content;  ///< the tiles' and the marker's parent
    engine::Ref<engine::RectTransform> infoFrame_down;
    engine::Ref<engine::GameObject> info;      ///< the counter texts
    engine::Ref<engine::GameObject> sign_txt;  ///< shown instead of info once the last level is cleared
    engine::Ref<engine::Button> infoFrame_btn;
    engine::Ref<engine::Button> farm_btn;
    engine::Ref<engine::Text> level_txt;
    engine::Ref<engine::Text> remainEnemy_txt, remainVillage_txt, remainRes_txt, remainMiracle_txt;
    engine::Ref<engine::Image> bg_img;
    engine::Ref<engine::GameObject> mask_img;  ///< blocks taps on the map while the marker walks
    bool isOpen = true;                        ///< the info frame is unfolded
    bool inFold = false;                       ///< a fold or unfold runs
    engine::Ref<engine::GameObject> RedFarm;   ///< the farm button's red dot, found on first use
    float cacheTime = 1;                       ///< scaled seconds gathered towards the next refresh
    std::function<void()> onMapInitFinish;     ///< one action waiting for the map to be built
    int mapInitFinishCalls = 0;                ///< builds (or kept maps) reported ready

    void Awake() override;
    void OnView() override;
    void RefreshUI() override;
    // The once-a-second refresh of the finished sign and the farm button.
    void Update() override;

    // Runs and clears the waiting action, once.
    void MapInitFinish();
    // Sizes the map content and scrolls to the marker's tile.
    void SetScrollRect();
    // Scrolls to the marker's tile as it stands now; each step the marker takes runs it, so the
    // view walks along with the marker.
    void ScrollToMarker();
    // The scroll position of the marker's tile: (h, v), in single precision.
    static engine::Vector2 ScrollPosition(int row, int rows, int column, int columns);
    void InitInfoFrame();
    void UpdateOccupyInfo();
    void UpdateLevelText();
    void UpdateEnemyInfoText();
    void UpdateVillageInfoText();
    void UpdateResInfoText();
    void UpdateMiracleInfoText();
    // Folds or unfolds the info frame over 0.5 s; ignored while one runs.
    void OnLevelInfoFrameButtonDown();
    void OnFarmButtonDown();
    // The farm, then its first ripe carrot's pop-up once the farm is open.
    void OnFarmButtonDownAutoOpenFood();
    // The walk's lock: the tap blocker on top and shown, the scroll view off; and back.
    void LockMap(bool locked);
    void EnableScroll(bool enabled);
    // The battle hand-off of an enemy tile (the manager's).
    static void BeginBattle(const std::string& key);

    ENGINE_COMPONENT_FIELDS(UI_War, UIBase, scrollrect, map_content, infoFrame_down, info, sign_txt,
                            infoFrame_btn, farm_btn, level_txt, remainEnemy_txt, remainVillage_txt,
                            remainRes_txt, remainMiracle_txt, bg_img, mask_img, isOpen, inFold)

private:
    void OpenFarm(std::function<void(UI_Farm*)> then);
    void RefreshOnce();
};
