// The marks that float over the Goblins field's armies and buildings on the HUD, as far as the
// field writes them: each keeps what it was told to show, and the buildings' mark holds its
// buttons' actions. The HUD's own work gives them their widgets.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Camera;
}

class UI_GoblinsMark : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_GoblinsMark";

    // Places the mark over the world point as the scene camera sees it, in canvas units.
    void Follow(const engine::Camera* camera, engine::Vector3 worldPos);
    void Show(bool show);

    ENGINE_COMPONENT_FIELDS(UI_GoblinsMark, engine::MonoBehaviour)
};

class UI_gArmy_Mark : public UI_GoblinsMark {
public:
    static constexpr const char* kTypeName = "UI_gArmy_Mark";

    int armyLv = 0;
    bool counterShown = false;
    float counterFill = 1;
    std::string counterText;

    void SetArmyLv(int lv) { armyLv = lv; }
    void SetCounterFill(float fill) {
        counterShown = true;
        counterFill = fill;
    }
    void SetCounterText(const std::string& text) { counterText = text; }

    ENGINE_COMPONENT_FIELDS(UI_gArmy_Mark, UI_GoblinsMark, armyLv, counterShown, counterFill, counterText)
};

class UI_gBuildng_Mark : public UI_GoblinsMark {
public:
    static constexpr const char* kTypeName = "UI_gBuildng_Mark";

    bool occupiedShown = false;
    bool unoccupiedShown = false;
    bool gainEnabled = false;
    std::string benifitText;
    float gainProgress = 0;
    std::string levelText;
    std::string costText;
    std::string lvUpCountText;
    bool lvUpEnabled = false;
    float lvProgress = 0;
    float occupyProgress = 0;
    std::string occupyCounterText;  ///< empty while hidden
    bool autoGainOn = false;

    void ShowOCMark() { occupiedShown = true; }
    void HideOCMark() { occupiedShown = false; }
    void ShowUnocMark() { unoccupiedShown = true; }
    void HideUnocMark() { unoccupiedShown = false; }
    void SetGainEnable(bool on) { gainEnabled = on; }
    void SetBenifit(const std::string& text) { benifitText = text; }
    void SetGainProgress(float fill) { gainProgress = fill; }
    void SetBuildingLv(const std::string& text) { levelText = text; }
    void SetCost(const std::string& text) { costText = text; }
    // "最大等级" at the maximum, else "升{0}级".
    void SetLvUpCount(int count, bool atMax);
    void SetCardID(int id) { _card_id = id; }
    int GetCardID() const { return _card_id; }
    void SetLvUpEnable(bool on) { lvUpEnabled = on; }
    void SetLvProgress(float fill) { lvProgress = fill; }
    // Ignored at 1 or more and at 0.001 or less.
    void SetOccupyProgress(float fill);
    // Below 0 hides the counter; else the seconds as a time text.
    void SetOccupyCounter(float seconds);
    void ChangeAutoGainBtn(bool on) { autoGainOn = on; }

    // Each replaces the button's earlier action.
    void SetLvUp(std::function<void()> action) { onLvUp_ = std::move(action); }
    void SetGain(std::function<void()> action) { onGain_ = std::move(action); }
    void SetAutoGain(std::function<void(bool)> action) { onAutoGain_ = std::move(action); }
    // What a press of each button does.
    void ClickLvUp() {
        if (lvUpEnabled && onLvUp_) onLvUp_();
    }
    void ClickGain() {
        if (gainEnabled && onGain_) onGain_();
    }
    void ClickAutoGain(bool on) {
        if (onAutoGain_) onAutoGain_(on);
    }

    ENGINE_COMPONENT_FIELDS(UI_gBuildng_Mark, UI_GoblinsMark, occupiedShown, unoccupiedShown, gainEnabled,
                            benifitText, gainProgress, levelText, costText, lvUpCountText, lvUpEnabled,
                            lvProgress, occupyProgress, occupyCounterText, autoGainOn, _card_id)

private:
    int _card_id = 0;
    std::function<void()> onLvUp_;
    std::function<void()> onGain_;
    std::function<void(bool)> onAutoGain_;
};
