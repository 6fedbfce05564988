// The HUD over a running battle: a floating health bar per soldier, the two camps' health or the
// world boss's stepped bar, one skill button per player unit type and hero skill with cool-downs
// and aiming on the field, hints for presses on trees and rivers, the speed, health-bar, back and
// debug skip buttons, and the hand-over of the outcome to the result panels 2 s after the end.
// Cool-downs run on scaled time; the result delay, the tutorial delays, the speed pulse and the
// camp-bar refresh run on real time.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleMode.h"
#include "battle/PressRaycast.h"
#include "battle/SoldierType.h"
#include "battle/UI_HealthBar.h"
#include "battle/UI_Skill.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/UI_BeginWhite.h"
#include "ui/UI_PressBtn.h"
#include "ui/UI_WorldBossBar.h"

class BaseSoldier;
class HeroSkillAgent;
class UI_LosePanel;
class UI_WinPanel;

// An event with one untyped argument that templates may bind; no code raises it.
using CustomEvent = engine::Event<std::any>;

class UI_Battle : public UIBase,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "UI_Battle";
    static constexpr float kReferenceWidth = 750;  ///< the UI width the skill area was laid out for
    static constexpr float kResultDelay = 2;       ///< real seconds from the end to the result

    engine::Ref<engine::GameObject> useSkillMask;  ///< shown while a skill is being aimed
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> losePanel;
    engine::Ref<engine::GameObject> activityResultPanel;  ///< world-boss battles' result
    engine::Ref<engine::Button> continue_btn_win;
    engine::Ref<engine::Button> continue_btn_lose;
    engine::Ref<engine::Transform> moveItemPanel;   ///< layer of the health bars and bomb hints
    engine::Ref<engine::GameObject> healthBarTemp;  ///< its first child holds the fill image
    std::vector<engine::Ref<UI_PressBtn>> skill_buttons;
    std::vector<engine::Ref<UI_PressBtn>> hero_skill_buttons;
    std::map<SoldierType, std::shared_ptr<UI_Skill>> ui_skills_map;
    std::map<int, std::shared_ptr<UI_Skill>> ui_hero_skills_map;  ///< by hero skill id
    engine::Ref<engine::RectTransform> skillArea;
    engine::Ref<engine::GameObject> hollowOutMask;  ///< the tutorial's cut-out mask
    engine::Ref<engine::Button> skip_btn;           ///< debug: ends the battle as a win
    engine::Ref<engine::ParticleSystem> win_ps;
    engine::Ref<engine::GameObject> ui_midbar;  ///< not driven by this screen
    engine::Ref<engine::GameObject> normalHp;   ///< the two camp bars
    engine::Ref<engine::Image> EnemyHpFill;
    engine::Ref<engine::Image> PlayerHpFill;
    engine::Ref<UI_WorldBossBar> worldBossHp;
    engine::Ref<BaseSoldier> regisetWorldBoss;  ///< the boss the world-boss bar follows
    engine::Ref<engine::GameObject> tvPvpTip;   ///< the defeat panel's arena tip
    engine::Ref<UI_BeginWhite> WhiteEffect;
    engine::Ref<PressRaycast> pressRaycast;
    engine::Ref<engine::RectTransform> SceneHint;  ///< its text child shows a localized key
    engine::Ref<engine::Button> SpeedUp;           ///< its text child shows the speed
    engine::Ref<engine::Image> SpeedUpEffect;      ///< the pulsing highlight
    int SpeedIndex = 0;  ///< speed steps taken; the step in use is this modulo the step count
    engine::Ref<engine::GameObject> tickAtkIcon;  ///< the attack-bonus icon
    engine::Ref<engine::Image> tickAtkIcon_Fill;
    engine::Ref<engine::Button> ShowHpBar;
    std::shared_ptr<engine::Sprite> ShowHpBarSprite;
    std::shared_ptr<engine::Sprite> HideHpBarSprite;
    std::shared_ptr<engine::Sprite> pcHpBarSprite;
    std::shared_ptr<engine::Sprite> aiHpBarSprite;
    bool battleResult = false;
    bool isShowSkillHint = false;           ///< a skill is being aimed
    std::optional<engine::RaycastHit> hit;  ///< the aiming marker's last ground hit
    double _lastHpUpdate = 0;               ///< real seconds since start-up of the last camp-bar refresh
    float hpUpdateFreq = 0.1f;              ///< real seconds between camp-bar refreshes

    // The per-mode result steps run since the HUD was last shown, in order.
    std::vector<std::pair<BattleMode, bool>> resultsShown;

    // ---- health bars

    void RegisterHealthBar(BaseSoldier* soldier);
    void DestoryHealthBar(BaseSoldier* soldier);
    void ShowSoldierHealthBar();
    void HideSoldierHealthBar();
    void UpdateSoldierHealthBar();
    // The bar of a soldier, or none.
    UI_HealthBar* HealthBarOf(const BaseSoldier* soldier);

    void RegisterWorldBoss(BaseSoldier* boss, std::shared_ptr<engine::Sprite> icon);
    void UpdateWorldBossHpBar();

    // ---- skills

    void SetBattleSkill(const std::vector<SoldierType>& types);
    void SetHeroSkill(HeroSkillAgent* agent);
    void ShowSkillMask();
    void HideSkillMask();
    void ReccoverSkillScale(bool force);
    void SetSkillUnderCD(SoldierType type);
    void SetHeroSkillUnderCD(int skill_id);
    bool isSkillUnderCD(SoldierType type) const;
    bool isHeroSkillUnderCD(int skill_id) const;
    // The player's last soldier of the type died.
    void HandleSoldierDieCountdown(SoldierType type, int count);

    // ---- hints, speed, result

    void ShowSceneHint(engine::Vector2 screenPoint, const std::string& key);
    void HideSceneHint();
    void HandlePressRaycast(engine::Vector2 screenPoint, const engine::RaycastHit& rayHit);
    // The small monthly card is active or double income runs.
    static bool GetCanSpeedUp();
    void OnSpeedUpButton();
    void OnShowHpBarButton();
    void ShowResult(bool win);
    static void PlayResultSound(bool win);
    // The per-mode result steps, run kResultDelay after the end: each notes its call, then shows
    // the mode's panel (an arena win its result screen, world bosses the activity panel) with the
    // mode's analytics; a step whose panel the HUD lacks is skipped.
    void ShowPVEResult(bool win);
    void ShowPVPResult(bool win);
    void ShowWorldBossResult(bool win);
    void ShowFriendBattleResult(bool win);
    void ShowLinkageResult(bool win);
    UI_WinPanel* WinPanel() const;
    UI_LosePanel* LosePanel() const;

    void Start() override;
    void OnView() override;
    void OnDisView() override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData&) override {}

    ENGINE_COMPONENT_FIELDS(UI_Battle, UIBase, useSkillMask, backButton, winPanel, losePanel,
                            activityResultPanel, continue_btn_win, continue_btn_lose, moveItemPanel,
                            healthBarTemp, skill_buttons, hero_skill_buttons, skillArea, hollowOutMask,
                            skip_btn, win_ps, ui_midbar, normalHp, EnemyHpFill, PlayerHpFill, worldBossHp,
                            tvPvpTip, WhiteEffect, pressRaycast, SceneHint, SpeedUp, SpeedUpEffect,
                            tickAtkIcon, tickAtkIcon_Fill, ShowHpBar, ShowHpBarSprite, HideHpBarSprite,
                            pcHpBarSprite, aiHpBarSprite, hpUpdateFreq)

private:
    struct HealthBarEntry {
        int id;  ///< the soldier's instance id
        engine::Ref<BaseSoldier> soldier;
        std::shared_ptr<UI_HealthBar> bar;
    };
    // The entry of the soldier's id, or where it would go.
    std::vector<HealthBarEntry>::iterator HealthBarAt(int id);

    void PressSkill(SoldierType type, int heroSkillId);
    void RefreshSpeedLabel();
    void PulseSpeedEffect();
    void PlaceHealthBar(BaseSoldier* soldier, UI_HealthBar& bar);
    void TickAiming();
    void TickSkills(float dt);
    void RefreshCampBars();
    void ShowModeResult(bool win);
    // Shows the panel, when the template has it.
    static void ShowPanel(engine::GameObject* panel);
    void PlayWinParticles();

    // By the soldier's instance id: one run of memory, which the bars' pass walks every frame.
    std::vector<HealthBarEntry> healthBars_;
    std::vector<std::shared_ptr<UI_HealthBar>> healthCache;  ///< the last given back on top
    size_t healthBarsMade_ = 0;
};
