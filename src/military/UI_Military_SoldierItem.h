// One soldier card of the military panel: the kind's icon and name, its damage per second and
// health with the next level's gain, the card bonus factors, population, skill texts, level and
// cool-downs.
#pragma once

#include <string>

#include "battle/SoldierType.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Holds the state and widget references of one card, which the owner fills through SetSoliderItem.
// The remembered id and type let the bonus texts, the dialogs and the per-frame update work later
// without arguments. Code that uses a widget tests it first, so a card may lack some of them.
struct EachSoldierConfig_CSV;

class UI_Military_SoldierItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Military_SoldierItem";
    // Length of the count-up after an upgrade; the damage and health tweens share it so that they
    // end together.
    static constexpr float kTweenSeconds = 0.5f;

    std::string CurId;
    int CurType = 0;
    // Borrowed from MilitaryManager and not freed here; null before the first SetSoliderItem.
    const EachSoldierConfig_CSV* config = nullptr;
    // Set from isUpgrade on each SetSoliderItem; while true, Update rewrites the damage and health
    // lines every frame.
    bool canAni = false;
    SoldierType CurSoldierType = SoldierType::Invalid;
    bool isSelectNavy = false;
    // Tweened health, of use only while canAni is true; the plain refresh writes the current
    // health without it.
    float showHp = 0;
    // Held as a double, so the BigNumber damage is converted before it is tweened.
    double showAttack = 0;

    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Text> curLv_txt;
    engine::Ref<engine::Text> curDPS_txt;
    engine::Ref<engine::Text> curHp_txt;
    engine::Ref<engine::Text> addDPS_txt;
    engine::Ref<engine::Text> addHp_txt;
    engine::Ref<engine::Text> populationLimit_txt;
    engine::Ref<engine::Text> activateSkillName_txt;
    engine::Ref<engine::Text> activateSkill_txt;
    engine::Ref<engine::Text> passivitySkill_txt;
    engine::Ref<engine::Text> initCD_txt;
    engine::Ref<engine::Text> skillCD_txt;
    engine::Ref<engine::Button> dpsAddBtn;
    engine::Ref<engine::Button> hpAddBtn;
    engine::Ref<engine::Image> headIcon_img;
    engine::Ref<engine::Image> skillIcon_img;
    engine::Ref<engine::Image> dpsIcon_img;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetSoliderItem(const std::string& id, int type, bool isUpgrade, bool isSelectNavy);
    void RefreshAdditionText();
    void ShowDpsTindelDialog();
    void ShowHpTindelDialog();

    ENGINE_COMPONENT_FIELDS(UI_Military_SoldierItem, engine::MonoBehaviour, name_txt, curLv_txt, curDPS_txt,
                            curHp_txt, addDPS_txt, addHp_txt, populationLimit_txt, activateSkillName_txt,
                            activateSkill_txt, passivitySkill_txt, initCD_txt, skillCD_txt, dpsAddBtn,
                            hpAddBtn, headIcon_img, skillIcon_img, dpsIcon_img)

private:
    // Reads CurId for the gains, so CurId must be set before the call.
    void WriteLines(double attack, float hp);
};
