// The marks that float over the Goblins field's armies and buildings on the HUD: an army's level
// badge and counter, and a building's occupied and unoccupied halves with its level, cost,
// income, automation and occupation progress. The owners place them and destroy them.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Camera;
}
class GoblinsBuilding;

class UI_GoblinsMark : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_GoblinsMark";

    // Places the mark over the world point as the scene camera sees it, in canvas units.
    void Follow(const engine::Camera* camera, engine::Vector3 worldPos);
    // The anchored position on the mark panel.
    void SetPosition(float x, float y);
    void ShowMarkObj() { gameObject()->SetActive(true); }
    void HideMarkObj() { gameObject()->SetActive(false); }
    void Show(bool show) { show ? ShowMarkObj() : HideMarkObj(); }
    void DestroySelf();

    ENGINE_COMPONENT_FIELDS(UI_GoblinsMark, engine::MonoBehaviour)

protected:
    engine::RectTransform* rect();

private:
    engine::Ref<engine::RectTransform> rect_;
};

class UI_gArmy_Mark : public UI_GoblinsMark {
public:
    static constexpr const char* kTypeName = "UI_gArmy_Mark";

    engine::Ref<engine::Image> counterFill;
    engine::Ref<engine::Text> counterText;
    engine::Ref<engine::GameObject> army_lvbg;
    engine::Ref<engine::Text> army_lvText;

    void SetArmyLv(int lv);
    void SetCounterFill(float fill);
    void SetCounterText(const std::string& text);

    ENGINE_COMPONENT_FIELDS(UI_gArmy_Mark, UI_GoblinsMark, counterFill, counterText, army_lvbg, army_lvText)
};

class UI_gBuildng_Mark : public UI_GoblinsMark {
public:
    static constexpr const char* kTypeName = "UI_gBuildng_Mark";
    static constexpr const char* kAutoPanel = "Goblins/UI_Goblins_Auto";

    engine::Ref<engine::RectTransform> occupiedMark;
    engine::Ref<engine::RectTransform> UnoccupiedMark;
    engine::Ref<engine::Text> oc_building_LvText;
    engine::Ref<engine::Text> buildingCost;
    engine::Ref<engine::Button> lvUpBtn;
    engine::Ref<engine::Text> lvUpCount;
    engine::Ref<engine::Image> lvProgress;
    engine::Ref<engine::Text> benifitText;
    engine::Ref<engine::Image> gainProgress;
    engine::Ref<engine::Button> gainBtn;
    engine::Ref<engine::Button> autoGainDisableBtn;
    engine::Ref<engine::Button> autoGainEnableBtn;
    engine::Ref<engine::Image> oc_progress_fill;
    engine::Ref<engine::GameObject> oc_progress_bg;
    engine::Ref<engine::Text> oc_counter;

    void ShowOCMark() { Activate(occupiedMark.get(), true); }
    void HideOCMark() { Activate(occupiedMark.get(), false); }
    void ShowUnocMark() { Activate(UnoccupiedMark.get(), true); }
    void HideUnocMark() { Activate(UnoccupiedMark.get(), false); }
    void SetGainEnable(bool on) { Activate(gainBtn.get(), on); }
    void SetBenifit(const std::string& text) { SetText(benifitText.get(), text); }
    void SetGainProgress(float fill) { SetFill(gainProgress.get(), fill); }
    void SetBuildingLv(const std::string& text) { SetText(oc_building_LvText.get(), text); }
    void SetCost(const std::string& text) { SetText(buildingCost.get(), text); }
    // "最大等级" at the maximum, else "升{0}级".
    void SetLvUpCount(int count, bool atMax);
    void SetCardID(int id) { _card_id = id; }
    int GetCardID() const { return _card_id; }
    void SetLvUpEnable(bool on) {
        if (lvUpBtn) lvUpBtn->interactable(on);
    }
    void SetLvProgress(float fill) { SetFill(lvProgress.get(), fill); }
    // Ignored at 1 or more and at 0.001 or less.
    void SetOccupyProgress(float fill);
    // Below 0 hides the counter; else the seconds as a time text.
    void SetOccupyCounter(float seconds);
    void ChangeAutoGainBtn(bool on);

    // Each drops the button's earlier listeners.
    void SetLvUp(std::function<void()> action);
    void SetGain(std::function<void()> action);
    // Both automation buttons open the automation panel for the building.
    void SetAutoGain(GoblinsBuilding* building, std::function<void(bool)> action);

    void Awake() override;

    ENGINE_COMPONENT_FIELDS(UI_gBuildng_Mark, UI_GoblinsMark, occupiedMark, UnoccupiedMark,
                            oc_building_LvText, buildingCost, lvUpBtn, lvUpCount, lvProgress, benifitText,
                            gainProgress, gainBtn, autoGainDisableBtn, autoGainEnableBtn, oc_progress_fill,
                            oc_progress_bg, oc_counter, _card_id)

private:
    static void Activate(engine::Component* part, bool on) {
        if (part) part->gameObject()->SetActive(on);
    }
    static void SetText(engine::Text* text, const std::string& value) {
        if (text) text->text(value);
    }
    static void SetFill(engine::Image* image, float fill) {
        if (image) image->fillAmount(fill);
    }

    int _card_id = 0;
};
