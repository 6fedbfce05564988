/*
 * Runs the battle HUD from its first frame to the result. Start wires the buttons once, OnView
 * clears what a kept HUD still shows, and Update refreshes health bars, the aiming marker and the
 * cooldowns. A press on a skill button goes through PressSkill to BattleManager; while
 * isShowSkillHint is set, TickAiming moves the marker and the release of the pointer uses the
 * skill. Soldier bars sit in healthBars_, sorted by instance id, and move to healthCache for
 * reuse. ShowResult waits out a delay, then picks the result by battle mode.
 */
#include "battle/UI_Battle.h"

#include <algorithm>

#include "battle/BaseSoldier.h"
#include "battle/BattleExtention.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/HeroConfig.h"
#include "battle/HeroSkillAgent.h"
#include "battle/PressRaycast.h"
#include "battle/SkillConfig.h"
#include "battle/SoldierProperty.h"
#include "battle/UI_LosePanel.h"
#include "battle/UI_WinPanel.h"
#include "core/EnumExtension.h"
#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "core/TimerManager.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/LocalizationtText.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "military/MilitaryManager.h"
#include "military/SoldierConfig_AssetItem.h"
#include "net/NetTime.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/UI_VIP_Pop.h"
#include "social/RankListManager.h"
#include "social/UI_ArenaResult.h"
#include "tutorial/GuideManager.h"
#include "tutorial/UI_Guide3.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace {

constexpr float kTutorialSkillShow = 5;       ///< real seconds until the tutorial shows skill button 0
constexpr float kTutorialSkillEnable = 5.2f;  ///< real seconds until it can be pressed
constexpr float kBarHidden = 0.995f;          ///< a bar above this share of health hides
constexpr size_t kBarsAhead = 4;              ///< bars the per-frame pass asks the memory for ahead
constexpr float kResultFadeFrom = 0.5f;
constexpr float kResultFadeTime = 1.5f;

// A case-sensitive substring test: a scene called "oceanScene" would match both "ocean" and
// "Scene", the two parts asked for below.
bool HudSceneNameHas(const char* part) {
    return engine::SceneManager::GetActiveScene().name.find(part) != std::string::npos;
}

bool HudModeHasSpeed(BattleMode mode) {
    return mode == BattleMode::PVE || mode == BattleMode::PVP;
}

// Null while the manager or its skill table is absent, so callers test the row before use.
const SoldierSkillConfig* HudSkillRow(SoldierType type) {
    ConfigManager* configs = ConfigManager::Instance();
    return configs && configs->skillConfig ? configs->skillConfig->GetSkillConfig(type) : nullptr;
}

// Null without a GameManager; callers then fall back, for example to speed step 0 and to hidden
// bars.
std::shared_ptr<PlayerData> HudPlayer() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData : nullptr;
}

void HudSetActive(engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}

// The `true` takes in inactive children, so the label of a button that is still hidden is found
// too.
engine::Text* HudTextChild(engine::Component* owner) {
    return owner ? owner->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

// ---- creation and the frame

void UI_Battle::Start() {
    // BattleManager must exist by now. The listeners below are added, not replaced, so this wiring
    // has to run once per HUD object.
    BattleManager* mgr = BattleManager::Instance();
    if (PressRaycast* raycast = pressRaycast.get()) raycast->ray_camera = mgr->BattleMainCamera();

    // Handlers and timers hold this Ref by value and test it, because they can run after the HUD
    // is gone.
    engine::Ref<UI_Battle> self(this);
    auto toExit = [self] {
        // battleResult is read at the click, not now: ShowResult fills it in later.
        if (self) BattleManager::Instance()->ExitBattleScene(self->battleResult, true);
    };
    if (continue_btn_win) continue_btn_win->onClick().AddListener(toExit);
    if (continue_btn_lose) continue_btn_lose->onClick().AddListener(toExit);
    if (backButton)
        backButton->onClick().AddListener([] {
            BattleManager* battle = BattleManager::Instance();
            // Ignored when no battle is running; otherwise the battle is ended first and the scene
            // left second.
            if (!battle->InBattle()) return;
            battle->ExitBattle();
            battle->ExitBattleScene(false, false);
        });
    const std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (skip_btn) {
        skip_btn->gameObject()->SetActive(config && config->openCheatButton);
        skip_btn->onClick().AddListener([] { BattleManager::Instance()->ExitBattleScene(true, true); });
    }
    if (skillArea) {
        UIMgr* ui = UIMgr::Instance();
        const float width = ui->UIRoot_Rect ? ui->UIRoot_Rect->rect().width : ui->canvasWidth;
        // Scales the whole offset, x and y, by the root's width over the reference width: at 1.25
        // times the reference, (100, 40) becomes (125, 50). It multiplies the present position, so
        // a second run would scale it twice.
        skillArea->anchoredPosition(skillArea->anchoredPosition() * (width / kReferenceWidth));
    }

    const GuideType guide = GuideManager::CurrentGuide();
    if (guide == GuideType::Guide3) {
        // Guide3 takes away the back and skip buttons and the first two skill buttons; a timer
        // then brings skill button 0 back.
        HudSetActive(backButton ? backButton->gameObject() : nullptr, false);
        HudSetActive(skip_btn ? skip_btn->gameObject() : nullptr, false);
        for (size_t i = 0; i < 2 && i < skill_buttons.size(); ++i)
            if (UI_PressBtn* b = skill_buttons[i].get()) b->gameObject()->SetActive(false);
        engine::Ref<UI_PressBtn> first = skill_buttons.empty() ? nullptr : skill_buttons[0];
        TimerManager* timers = TimerManager::Instance();
        // The button can be seen for 0.2 seconds (5 to 5.2) before it takes presses. Both
        // callbacks test the button and the scene name again, as the battle may have been left in
        // the meantime.
        timers->ApplyTimer(
            kTutorialSkillShow,
            [first] {
                if (!first || !HudSceneNameHas("Scene")) return;
                first->gameObject()->SetActive(true);
                first->enabled(false);
            },
            true);
        timers->ApplyTimer(
            kTutorialSkillEnable,
            [first] {
                if (first && HudSceneNameHas("Scene")) first->enabled(true);
            },
            true);
        if (auto* steps = UIMgr::Instance()->FindUI<UI_Guide3>(UI_Guide3::kGuideName)) steps->SkillGuide1();
    } else if (guide == GuideType::Guide10) {
        HudSetActive(skip_btn ? skip_btn->gameObject() : nullptr, false);
    }

    const bool speedMode = HudModeHasSpeed(mgr->CurBattleMode);
    if (SpeedUp) {
        SpeedUp->gameObject()->SetActive(speedMode);
        SpeedUp->onClick().AddListener([self] {
            if (self) self->OnSpeedUpButton();
        });
    }
    RefreshSpeedLabel();
    std::shared_ptr<PlayerData> player = HudPlayer();
    if (ShowHpBar) {
        if (auto* face = ShowHpBar->GetComponent<engine::Image>())
            face->sprite(player && player->showHpBar ? ShowHpBarSprite : HideHpBarSprite);
        ShowHpBar->onClick().AddListener([self] {
            if (self) self->OnShowHpBarButton();
        });
    }
    if (speedMode) {
        const int saved = player ? player->BattleTimeScale : 0;
        // A saved step of 0 is the list's first entry and needs no restoring, so the effect pulses
        // instead. The same happens to a player who may not speed up now; the saved value stays as
        // it is.
        if (saved >= 1 && GetCanSpeedUp()) {
            SpeedIndex = saved;
            const auto& steps = mgr->TimeScaleList;
            // The modulo keeps a saved index inside the list: with three steps, 4 gives entry 1.
            // The list must not be empty.
            mgr->BattleTimeScale(steps[static_cast<size_t>(SpeedIndex) % steps.size()]);
            RefreshSpeedLabel();
        } else {
            PulseSpeedEffect();
        }
    }
}

void UI_Battle::OnView() {
    UIBase::OnView();
    resultsShown.clear();  // a kept HUD starts each battle without a result
    HudSetActive(winPanel.get(), false);
    HudSetActive(losePanel.get(), false);
    // One of the two health displays is on at a time: the boss bar for WORLDBOSS, normalHp for the
    // other modes.
    const bool worldBoss = BattleManager::Instance()->CurBattleMode == BattleMode::WORLDBOSS;
    HudSetActive(worldBossHp ? worldBossHp->gameObject() : nullptr, worldBoss);
    HudSetActive(normalHp.get(), !worldBoss);
    HudSetActive(useSkillMask.get(), false);
    if (PressRaycast* raycast = pressRaycast.get()) {
        engine::Ref<UI_Battle> self(this);
        // Assigned rather than added, so opening the HUD again replaces the callbacks and does not
        // stack them.
        raycast->onRaycast = [self](engine::Vector2 at, const engine::RaycastHit& rayHit) {
            if (self) self->HandlePressRaycast(at, rayHit);
        };
        raycast->onPointerUp = [self] {
            if (self) self->HideSceneHint();
        };
    }
    HideSceneHint();
}

void UI_Battle::OnDisView() {
    UIBase::OnDisView();
}

void UI_Battle::Update() {
    if (BattleManager::Instance()->CurBattleMode == BattleMode::WORLDBOSS) UpdateWorldBossHpBar();
    UpdateSoldierHealthBar();
    TickAiming();
    // Cooldowns run on the engine's frame time, while RefreshCampBars below goes by real time.
    TickSkills(engine::Time::deltaTime());
    RefreshCampBars();
}

void UI_Battle::RefreshCampBars() {
    const double now = engine::Time::realtimeSinceStartup();
    // hpUpdateFreq is a gap in seconds, not a rate: at 0.5 the two camp fills change about twice a
    // second. Real time keeps that pace the same at every battle speed.
    if (now - _lastHpUpdate <= hpUpdateFreq) return;
    BattleManager* mgr = BattleManager::Instance();
    if (PlayerHpFill) PlayerHpFill->fillAmount(mgr->GetPCHpRatio());
    if (EnemyHpFill) EnemyHpFill->fillAmount(mgr->GetAIHpRatio());
    _lastHpUpdate = now;
}

// ---- pointer events

void UI_Battle::OnPointerDown(engine::PointerEventData& eventData) {
    // While a skill is being aimed, a press belongs to the aim, so it does not reach the raycast
    // and opens no scene hint.
    if (isShowSkillHint) return;
    if (PressRaycast* raycast = pressRaycast.get()) raycast->OnPointerDown(eventData);
}

void UI_Battle::OnPointerUp(engine::PointerEventData& eventData) {
    // The release goes to the raycast even while aiming, so a press that began before the aim is
    // still ended there.
    if (PressRaycast* raycast = pressRaycast.get()) raycast->OnPointerUp(eventData);
    if (!isShowSkillHint) return;
    // Letting go is what uses the aimed skill; the buttons get their scale back after that.
    BattleManager::Instance()->RealUseSkill();
    ReccoverSkillScale(false);
}

// ---- health bars

std::vector<UI_Battle::HealthBarEntry>::iterator UI_Battle::HealthBarAt(int id) {
    // A binary search, which needs healthBars_ in ascending id order. It gives the first entry
    // whose id is not below the key: with ids 3, 7 and 9, key 7 finds the second entry, key 5
    // finds the same one as the place to insert, and key 10 gives end(). Callers must compare the
    // id before they take the entry as a match.
    return std::lower_bound(healthBars_.begin(), healthBars_.end(), id,
                            [](const HealthBarEntry& e, int key) { return e.id < key; });
}

UI_HealthBar* UI_Battle::HealthBarOf(const BaseSoldier* soldier) {
    if (!soldier) return nullptr;
    auto it = HealthBarAt(soldier->GetInstanceID());
    return it == healthBars_.end() || it->id != soldier->GetInstanceID() ? nullptr : it->bar.get();
}

void UI_Battle::RegisterHealthBar(BaseSoldier* soldier) {
    if (!engine::IsAlive(soldier)) return;
    // A soldier gets a bar by its own flag or by its type; the flag also makes the bar permanent,
    // through alwaysShow below.
    if (!soldier->showHealthbar && !BattleExtention::HaveHpBar(soldier->soldierType)) return;
    const int id = soldier->GetInstanceID();
    // A second registration of the same soldier keeps its present bar, so ids stay unique in the
    // list.
    if (auto at = HealthBarAt(id); at != healthBars_.end() && at->id == id) return;
    std::shared_ptr<UI_HealthBar> bar;
    if (!healthCache.empty()) {
        bar = healthCache.back();
        healthCache.pop_back();
    } else {
        // Without a template the soldier simply gets no bar, and nothing has been changed yet.
        if (!healthBarTemp) return;
        engine::GameObject* copy = engine::Instantiate(healthBarTemp.get(), moveItemPanel.get());
        bar = std::make_shared<UI_HealthBar>();
        // Every bar made may come back at once, as its soldiers die in a battle frame.
        ++healthBarsMade_;
        // Room is made ahead of need: bar 1 reserves 2 places, bar 3 reserves 6 and bar 7 reserves
        // 14. With a place for every bar made, returning bars to healthCache during the frame pass
        // does not reallocate.
        if (healthCache.capacity() < healthBarsMade_) healthCache.reserve(healthBarsMade_ * 2);
        if (healthBars_.capacity() < healthBarsMade_) healthBars_.reserve(healthBarsMade_ * 2);
        bar->rectTransform = copy->transformAs<engine::RectTransform>();
        if (copy->transform()->childCount() > 0)
            bar->fillImage = copy->transform()->GetChild(0)->GetComponent<engine::Image>();
    }
    // The place is searched for here, after the reserve above, because growing the vector makes
    // earlier iterators invalid. Inserting there keeps the list sorted.
    healthBars_.insert(HealthBarAt(id), HealthBarEntry{id, soldier, bar});
    // A bar from the cache still has its last soldier's flags, fill, sprite and scale, so they are
    // set again from here on.
    bar->alwaysShow = soldier->showHealthbar;
    std::shared_ptr<PlayerData> player = HudPlayer();
    bar->show = player && player->showHpBar;
    engine::RectTransform* rect = bar->rectTransform.get();
    // Ordinary bars start hidden; UpdateSoldierHealthBar turns them on once enough health is lost.
    if (rect) rect->gameObject()->SetActive(bar->alwaysShow);
    if (engine::Image* fill = bar->fillImage.get()) {
        fill->fillAmount(1);
        fill->sprite(soldier->soldierCamp == BattleCamp::PC ? pcHpBarSprite : aiHpBarSprite);
    }
    if (rect) {
        const float scale = BattleExtention::isHeroOrBoss(soldier->soldierType) ? 1.0f : 0.5f;
        rect->localScale({scale, scale, scale});
    }
    PlaceHealthBar(soldier, *bar);
}

void UI_Battle::PlaceHealthBar(BaseSoldier* soldier, UI_HealthBar& bar) {
    engine::RectTransform* rect = bar.rectTransform.get();
    if (!rect) return;
    engine::Transform* anchor =
        soldier->healthBarAnchor ? soldier->healthBarAnchor.get() : soldier->transform();
    // The bar is a canvas element, so the world position goes through the battle camera. The
    // result holds for the present moment and must be worked out again when the soldier or the
    // camera moves.
    rect->anchoredPosition(
        Utils::Wrold2AnchorPosition(anchor->position(), BattleManager::Instance()->BattleMainCamera()));
}

void UI_Battle::UpdateSoldierHealthBar() {
    // The bars of the dead go back to the cache, in the order of the ids; the others close up.
    size_t kept = 0;
    // `kept` is the next free slot. With ids 3, 7 and 9 and soldier 7 dead, 3 stays, 7's bar goes
    // to the cache, 9 moves from slot 2 to slot 1, and the final erase drops slot 2. The ids stay
    // in order, as HealthBarAt needs. The count is fixed here, so nothing called in the loop may
    // add or remove entries.
    const size_t count = healthBars_.size();
    for (size_t i = 0; i < count; ++i) {
        // Each soldier and its bar are asked for a few ahead, then its property and transform,
        // so the pass does not wait on every one in turn.
        if (i + kBarsAhead * 2 < count) {
            // With kBarsAhead at 4, entry 8 has its soldier and bar asked for at i = 0 and the
            // soldier's property and transform at i = 4, and is used at i = 8. The second stage
            // has to read the soldier itself, which is why the first comes earlier. These are
            // hints and change no result.
            __builtin_prefetch(healthBars_[i + kBarsAhead * 2].soldier.get());
            __builtin_prefetch(healthBars_[i + kBarsAhead * 2].bar.get());
        }
        if (i + kBarsAhead < count)
            if (const BaseSoldier* s = healthBars_[i + kBarsAhead].soldier.get()) {
                __builtin_prefetch(s->soldierProperty.get());
                __builtin_prefetch(s->transform());
            }
        HealthBarEntry& entry = healthBars_[i];
        BaseSoldier* soldier = entry.soldier.get();
        UI_HealthBar& bar = *entry.bar;
        engine::RectTransform* rect = bar.rectTransform.get();
        if (!soldier || soldier->isDead()) {
            // Hidden before it is cached, or it would stay on screen until its next use.
            if (rect) rect->gameObject()->SetActive(false);
            healthCache.push_back(std::move(entry.bar));
            continue;
        }
        // `bar` stays the same object: the entry's pointer moves, not what it points at.
        if (kept != i) healthBars_[kept] = std::move(entry);
        ++kept;
        // A bar that is switched off has already been counted in `kept`, so it keeps its entry and
        // can come back without a new registration.
        if (!bar.needShow()) {
            if (rect) rect->gameObject()->SetActive(false);
            continue;
        }
        // A soldier without a property object counts as having full health. A share of 0.996 hides
        // an ordinary bar and 0.995 shows it; alwaysShow overrides the limit.
        const float share = soldier->soldierProperty ? soldier->soldierProperty->normalizedHealth() : 1;
        const bool shown = bar.alwaysShow || share <= kBarHidden;
        // A hidden bar is neither placed nor filled: it is, in the pass that shows it.
        if (shown) {
            PlaceHealthBar(soldier, bar);
            if (engine::Image* fill = bar.fillImage.get()) fill->fillAmount(share);
        }
        if (rect) rect->gameObject()->SetActive(shown);
    }
    healthBars_.erase(healthBars_.begin() + static_cast<long>(kept), healthBars_.end());
}

void UI_Battle::DestoryHealthBar(BaseSoldier* soldier) {
    if (!soldier) return;
    auto it = HealthBarAt(soldier->GetInstanceID());
    if (it == healthBars_.end() || it->id != soldier->GetInstanceID()) return;
    // This copy keeps the bar alive past the erase, so it can still be hidden and cached.
    std::shared_ptr<UI_HealthBar> bar = it->bar;
    healthBars_.erase(it);
    if (engine::RectTransform* rect = bar->rectTransform.get()) rect->gameObject()->SetActive(false);
    healthCache.push_back(bar);
}

void UI_Battle::ShowSoldierHealthBar() {
    // Sets flags and nothing else; the next UpdateSoldierHealthBar pass acts on them. Bars made
    // later take the same setting from the player data in RegisterHealthBar.
    for (HealthBarEntry& entry : healthBars_) entry.bar->show = true;
}

void UI_Battle::HideSoldierHealthBar() {
    for (HealthBarEntry& entry : healthBars_) entry.bar->show = false;
}

void UI_Battle::RegisterWorldBoss(BaseSoldier* boss, std::shared_ptr<engine::Sprite> icon) {
    regisetWorldBoss = boss;
    if (UI_WorldBossBar* bar = worldBossHp.get()) bar->SetIcon(std::move(icon));
    // Fills the bar at once instead of at the next Update, and reads the boss stored above.
    UpdateWorldBossHpBar();
}

void UI_Battle::UpdateWorldBossHpBar() {
    BaseSoldier* boss = regisetWorldBoss.get();
    UI_WorldBossBar* bar = worldBossHp.get();
    if (!boss || !bar || !boss->soldierProperty) return;
    // The boss bar gets the health points themselves, while the soldier bars get a normalized
    // share.
    bar->SetCurAmount(boss->soldierProperty->CurHealth());
}

// ---- skills

void UI_Battle::SetBattleSkill(const std::vector<SoldierType>& types) {
    // Buttons and map are emptied together: a button left from another battle would stay on screen
    // with no entry to tick its cooldown.
    for (const engine::Ref<UI_PressBtn>& b : skill_buttons)
        if (b) b->gameObject()->SetActive(false);
    ui_skills_map.clear();
    std::vector<SoldierType> sorted = types;
    std::sort(sorted.begin(), sorted.end());  // a strict order; equal types keep no order
    for (size_t i = 0; i < sorted.size(); ++i) {
        // Slot i belongs to sorted[i], so a type skipped below leaves a gap and the next ones do
        // not move up. Types past the last button get none.
        if (i >= skill_buttons.size()) break;
        const SoldierType type = sorted[i];
        const SoldierSkillConfig* row = HudSkillRow(type);
        Fennick::LogMgr::LogNormal("Skill soldier type = " + EnumExtension::GetName(type) + "," +
                                   (row ? row->name : std::string("null")));
        UI_PressBtn* button = skill_buttons[i].get();
        if (!row || !button || row->HideSkillBtn) continue;  // the slot stays empty
        auto skill = std::make_shared<UI_Skill>(type, button);
        if (button->image)
            if (const EachSoldierConfig_AssetItem* asset =
                    MilitaryManager::Instance()->GetSoldierAssetItemConfigById(EnumExtension::GetName(type)))
                button->image->sprite(asset->GetIconByLocalize());
        if (engine::Text* label = HudTextChild(button))
            label->text(LocalizationHelper::GetWord(row->SkillName));
        engine::Ref<UI_Battle> self(this);
        // Buttons are reused between battles, and an old listener would press the former type's
        // skill as well.
        button->RemoveAllListeners();
        // The -1 is below 1, which PressSkill reads as a soldier skill, looked up by type.
        button->AddClickListener(std::make_shared<const std::function<void()>>([self, type] {
            if (self) self->PressSkill(type, -1);
        }));
        // The opening cooldown, less the gain and not below 0: an initCD of 10 with a gain of 3
        // gives 7, with a gain of 12 gives 0. It is stored before SetUse(), which is given no time
        // here.
        skill->skillCDTime =
            std::max(row->initCD - static_cast<float>(BattleHelper::GetGaintINITCD(type)), 0.0f);
        skill->SetUse();
        ui_skills_map[type] = skill;
        button->gameObject()->SetActive(true);
    }
}

void UI_Battle::SetHeroSkill(HeroSkillAgent* agent) {
    for (const engine::Ref<UI_PressBtn>& b : hero_skill_buttons)
        if (b) b->gameObject()->SetActive(false);
    ui_hero_skills_map.clear();
    // With no agent the hero buttons stay hidden and the map stays empty.
    if (!agent) return;
    const std::vector<std::shared_ptr<HeroSkillInstance>> skills = agent->GetAllSkillIns();
    Fennick::LogMgr::LogNormal("skills = " + std::to_string(skills.size()));
    size_t next = 0;
    for (const std::shared_ptr<HeroSkillInstance>& ins : skills) {
        if (!ins || !ins->skillData) continue;
        const HeroSkillData& data = *ins->skillData;
        if (data.skillDetail.HideSkillBtn) continue;
        if (next >= hero_skill_buttons.size()) break;
        // Skills skipped above use up no button, so the shown ones sit side by side, unlike in
        // SetBattleSkill.
        UI_PressBtn* button = hero_skill_buttons[next++].get();
        if (!button) continue;
        const SoldierType type = data.skillDetail.soldierType;
        auto skill = std::make_shared<UI_Skill>(type, data, button);
        if (button->image)
            button->image->sprite(
                LocalizationHelper::GetLocalizeRes<engine::Sprite>(data.skillDetail.SkillIcon));
        if (engine::Text* label = HudTextChild(button))
            label->text(LocalizationHelper::GetWord(data.skillDetail.SkillName));
        engine::Ref<UI_Battle> self(this);
        // Copied because `data` is a reference into the skill instance, and the click handler runs
        // long after this loop.
        const int id = data.skillID;
        button->RemoveAllListeners();
        button->AddClickListener(std::make_shared<const std::function<void()>>([self, type, id] {
            if (self) self->PressSkill(type, id);
        }));
        skill->skillCDTime = std::max(data.skillDetail.initCD, 0.0f);
        skill->SetUse();
        // The key is the skill id and not the soldier type, so several skills of one hero can have
        // entries side by side.
        ui_hero_skills_map[id] = skill;
        button->gameObject()->SetActive(true);
    }
}

void UI_Battle::PressSkill(SoldierType type, int heroSkillId) {
    // Ids from 1 up mean a hero skill; lower values mean a soldier skill.
    const bool cooling = heroSkillId < 1 ? isSkillUnderCD(type) : isHeroSkillUnderCD(heroSkillId);
    if (cooling) {
        Fennick::LogMgr::LogNormal(EnumExtension::GetName(type) + " 技能正在冷却");
        return;
    }
    const UseSkillResult result = BattleManager::Instance()->ShowSkillHint(type, heroSkillId);
    // NoSoldier is the one result that needs work here: the skill has nobody to use it, so its
    // button is disposed. Other results leave the button as it is.
    if (result != UseSkillResult::NoSoldier) return;
    if (heroSkillId < 1) {
        if (auto it = ui_skills_map.find(type); it != ui_skills_map.end()) it->second->SetDispose();
    } else if (auto it = ui_hero_skills_map.find(heroSkillId); it != ui_hero_skills_map.end()) {
        it->second->SetDispose();
    }
}

void UI_Battle::TickAiming() {
    if (!isShowSkillHint) return;
    BattleManager* mgr = BattleManager::Instance();
    std::optional<engine::RaycastHit> ground =
        PressRaycast::CastGround(mgr->BattleMainCamera(), PressRaycast::FirstPressPoint());
    // When the ray misses the ground, `hit` and the marker keep their last values.
    if (!ground) return;
    hit = ground;
    BattleGameScene* scene = mgr->GameSceneRoot();
    if (!scene || !scene->skillUsed) return;
    // The marker sits just over the ground, at its own offset plus 0.1: ground at y 2 with an
    // offset of 0.5 puts it at 2.6.
    scene->skillUsed->position(ground->point + scene->skillUsedOffset + engine::Vector3(0, 0.1f, 0));
}

void UI_Battle::TickSkills(float dt) {
    for (auto& [type, skill] : ui_skills_map) skill->Tick(dt);
    for (auto& [id, skill] : ui_hero_skills_map) skill->Tick(dt);
}

void UI_Battle::ShowSkillMask() {
    HudSetActive(useSkillMask.get(), true);
    // This flag, not the mask object, tells the pointer events and TickAiming that a skill is
    // being aimed. Flag and mask change together here and in HideSkillMask.
    isShowSkillHint = true;
}

void UI_Battle::HideSkillMask() {
    HudSetActive(useSkillMask.get(), false);
    isShowSkillHint = false;
}

void UI_Battle::ReccoverSkillScale(bool force) {
    for (const auto* list : {&skill_buttons, &hero_skill_buttons})
        for (const engine::Ref<UI_PressBtn>& b : *list) {
            if (!b) continue;
            if (force)
                b->ResetScale();
            else
                b->ReccoverScale();
        }
}

void UI_Battle::SetSkillUnderCD(SoldierType type) {
    auto it = ui_skills_map.find(type);
    if (it == ui_skills_map.end()) return;
    const SoldierSkillConfig* row = HudSkillRow(type);
    // The gain shortens the cooldown, but it does not end before the skill itself does: skillCD
    // 20, gain 5 and skillDuration 18 give max(15, 18) = 18. Without a row the time is 0.
    const float cd = row ? row->skillCD - static_cast<float>(BattleHelper::GetGaintSKILLCD(type)) : 0;
    it->second->SetUse(std::max(cd, row ? row->skillDuration : 0.0f));
}

void UI_Battle::SetHeroSkillUnderCD(int skill_id) {
    auto it = ui_hero_skills_map.find(skill_id);
    if (it == ui_hero_skills_map.end()) return;
    ConfigManager* configs = ConfigManager::Instance();
    // The entry's soldierType leads to the hero's config, where the skill is looked up again by
    // id. If either is absent the button's state is left alone, where SetSkillUnderCD would use 0.
    std::shared_ptr<HeroConfig> hero = configs ? configs->GetHeroConfig(it->second->soldierType) : nullptr;
    const HeroSkillData* skill = hero ? hero->GetSkill(skill_id) : nullptr;
    if (!skill) return;
    // The rule for soldier skills without the gain: a cooldown of 8 and a duration of 12 give 12.
    it->second->SetUse(std::max(skill->skillDetail.skillCD, skill->skillDetail.skillDuration));
}

bool UI_Battle::isSkillUnderCD(SoldierType type) const {
    auto it = ui_skills_map.find(type);
    // A type with no entry counts as not cooling, so PressSkill goes on and asks BattleManager.
    return it != ui_skills_map.end() && it->second->underCD;
}

bool UI_Battle::isHeroSkillUnderCD(int skill_id) const {
    auto it = ui_hero_skills_map.find(skill_id);
    return it != ui_hero_skills_map.end() && it->second->underCD;
}

void UI_Battle::HandleSoldierDieCountdown(SoldierType type, int /*count*/) {
    auto it = ui_skills_map.find(type);
    if (it == ui_skills_map.end()) return;
    // The button is disposed whichever skill is being aimed; the steps after it cancel the aim,
    // and run when the aimed skill belongs to this type.
    it->second->SetDispose();
    BattleManager* mgr = BattleManager::Instance();
    if (mgr->curSkillSoldierType != type) return;
    // Clears the aiming flag too, so the next pointer release does not use the skill of a soldier
    // that is gone.
    HideSkillMask();
    if (BattleGameScene* scene = mgr->GameSceneRoot(); scene && scene->skillUsed)
        scene->skillUsed->gameObject()->SetActive(false);
}

// ---- scene hints

void UI_Battle::HandlePressRaycast(engine::Vector2 screenPoint, const engine::RaycastHit& rayHit) {
    if (!rayHit.collider) return;
    const std::string& tag = rayHit.collider->gameObject()->tag();
    // Ocean scenes share the two tags with land scenes but have their own texts. Colliders with
    // other tags show no hint.
    const bool ocean = HudSceneNameHas("ocean");
    if (tag == BattleGameScene::kFadeTag)
        ShowSceneHint(screenPoint, ocean ? "龙卷风会影响各种武器的效果" : "树木有50%的几率阻挡远程子弹");
    else if (tag == "river")
        ShowSceneHint(screenPoint,
                      ocean ? "海洋湍流会减慢舰艇的速度" : "河流会大幅降低部队的移动速度并阻挡冲锋");
}

void UI_Battle::ShowSceneHint(engine::Vector2 screenPoint, const std::string& key) {
    engine::RectTransform* bubble = SceneHint.get();
    if (!bubble) return;
    const engine::Vector2 at = Utils::Screen2CanvasPosition(screenPoint);
    // The bubble goes one of its own heights above the press: canvas y 300 and a height of 80 give
    // 380.
    bubble->anchoredPosition({at.x, at.y + bubble->rect().height});
    bubble->gameObject()->SetActive(true);
    // The text is passed as a localization key, so a change to the strings in HandlePressRaycast
    // also changes what is looked up.
    if (auto* text = bubble->gameObject()->GetComponentInChildren<LocalizationtText>(true)) text->SetKey(key);
}

void UI_Battle::HideSceneHint() {
    HudSetActive(SceneHint ? SceneHint->gameObject() : nullptr, false);
}

// ---- speed and the health-bar button

bool UI_Battle::GetCanSpeedUp() {
    // Either right is enough: the card state, or time left on the double benefit. A rest time of
    // exactly 0 has run out, and without a GameManager the second right is not held.
    if (Purchaser::lastSmallCardState) return true;
    GameManager* root = GameManager::Instance();
    return root && root->GetDoubleBenefitRestTime() > 0;
}

void UI_Battle::RefreshSpeedLabel() {
    if (engine::Text* label = HudTextChild(SpeedUp.get()))
        label->text("x" + engine::NetFormat::FloatToString(BattleManager::Instance()->BattleTimeScale()));
}

void UI_Battle::PulseSpeedEffect() {
    engine::Image* effect = SpeedUpEffect.get();
    if (!effect) return;
    effect->gameObject()->SetActive(true);
    engine::Transform* t = effect->transform();
    // The old tween has to go first, or a second call would leave two tweens on one transform and
    // start from some scale between 1 and 1.3.
    engine::DOKill(t);
    t->localScale({1, 1, 1});
    // Grows from 1 to 1.3 in one second, jumps back and repeats without end, until a DOKill on
    // this transform. SetUpdate(true) makes it ignore the time scale, which the speed button
    // changes.
    engine::DOScale(t, 1.3f, 1)->SetLoops(-1, engine::LoopType::Restart)->SetUpdate(true);
}

void UI_Battle::OnSpeedUpButton() {
    BattleManager* mgr = BattleManager::Instance();
    if (!mgr->InBattle()) return;
    // Tested before SpeedIndex changes, so a refused press leaves speed, label and saved step
    // alone and at most opens the offer.
    if (!GetCanSpeedUp()) {
        if (Fennick::GameUtils::Instance()->CheckOpenShopping(true)) {
            Fennick::LogMgr::LogNormal("提示购买VIP卡");
            UIMgr::TryAsyncOpen<UI_VIP_Pop>();
        }
        return;
    }
    ++SpeedIndex;
    const auto& steps = mgr->TimeScaleList;
    // SpeedIndex keeps counting up and the modulo turns it into an entry: with three steps, 1, 2
    // and 3 give entries 1, 2 and 0. The list must not be empty.
    const int step = SpeedIndex % static_cast<int>(steps.size());
    mgr->BattleTimeScale(steps[static_cast<size_t>(step)]);
    RefreshSpeedLabel();
    if (step == 0) {
        PulseSpeedEffect();
    } else if (engine::Image* effect = SpeedUpEffect.get()) {
        // Hiding the object alone would not stop its endless tween, so that is killed first.
        engine::DOKill(effect->transform());
        effect->gameObject()->SetActive(false);
    }
    // Saves the wrapped step, not the running count, so that Start can read 0 as nothing to
    // restore.
    if (std::shared_ptr<PlayerData> player = HudPlayer()) player->BattleTimeScale = step;
    GameManager::Save(true);
}

void UI_Battle::OnShowHpBarButton() {
    if (!BattleManager::Instance()->InBattle()) return;
    std::shared_ptr<PlayerData> player = HudPlayer();
    if (!player) return;
    // The player data is flipped first, and the icon and the bars then follow it, so the button,
    // the save and the bars agree.
    player->showHpBar = !player->showHpBar;
    GameManager::Save(true);
    if (ShowHpBar)
        if (auto* face = ShowHpBar->GetComponent<engine::Image>())
            face->sprite(player->showHpBar ? ShowHpBarSprite : HideHpBarSprite);
    if (player->showHpBar)
        ShowSoldierHealthBar();
    else
        HideSoldierHealthBar();
}

// ---- the result

void UI_Battle::ShowResult(bool win) {
    // Ends a running aim, so letting go of the pointer after the battle uses no skill.
    HideSkillMask();
    for (const engine::Ref<UI_PressBtn>& b : skill_buttons)
        if (b) b->interactable = false;
    SoundMgr::Instance()->BGMFade(kResultFadeFrom, 0, kResultFadeTime);
    engine::Ref<UI_Battle> self(this);
    TimerManager::Instance()->ApplyTimer(
        kResultDelay,
        [self, win] {
            // The HUD can be destroyed during the delay; then neither the sound nor a result
            // follows.
            UI_Battle* hud = self.get();
            if (!hud) return;
            // Set before the result shows, because the continue buttons pass battleResult to
            // ExitBattleScene.
            hud->battleResult = win;
            PlayResultSound(win);
            hud->ShowModeResult(win);
        },
        true);
}

void UI_Battle::PlayResultSound(bool win) {
    // The active scene is looked at when the delay is over, so there is no sound if the player has
    // moved to a scene without "Scene" in its name.
    if (HudSceneNameHas("Scene")) SoundMgr::PlaySound(win ? "Win" : "Lose", 1, false);
}

void UI_Battle::ShowModeResult(bool win) {
    switch (BattleManager::Instance()->CurBattleMode) {
        case BattleMode::PVE:
            ShowPVEResult(win);
            break;
        case BattleMode::PVP:
            ShowPVPResult(win);
            break;
        case BattleMode::WORLDBOSS:
            ShowWorldBossResult(win);
            break;
        case BattleMode::FRIENDBATTLE:
            ShowFriendBattleResult(win);
            break;
        case BattleMode::LINKAGE:
            ShowLinkageResult(win);
            break;
        // Modes not listed get no result display, though battleResult is already set and the sound
        // has been handled.
        default:
            break;
    }
}

void UI_Battle::ShowPanel(engine::GameObject* panel) {
    if (panel) panel->SetActive(true);
}

void UI_Battle::PlayWinParticles() {
    if (win_ps) win_ps->Play(true);
}

UI_WinPanel* UI_Battle::WinPanel() const {
    // The component must sit on the panel object itself, as GetComponent does not search the
    // children. Callers test for null.
    return winPanel ? winPanel->GetComponent<UI_WinPanel>() : nullptr;
}

UI_LosePanel* UI_Battle::LosePanel() const {
    return losePanel ? losePanel->GetComponent<UI_LosePanel>() : nullptr;
}

void UI_Battle::ShowPVEResult(bool win) {
    // Recorded before the panels are tested, so the entry exists even when no panel can be shown.
    resultsShown.emplace_back(BattleMode::PVE, win);
    GameManager* root = GameManager::Instance();
    std::shared_ptr<WarData> war = root ? root->getWarData() : nullptr;
    // Without war data the level is 0, which also keeps the gift below from being unlocked.
    const int level = war ? war->curWarLevel : 0;
    if (win) {
        if (war) {
            war->winCount += 1;
            war->SetDirty();
        }
        if (winPanel) {
            ShowPanel(winPanel.get());
            if (UI_WinPanel* panel = WinPanel()) panel->Refresh();
            PlayWinParticles();
        }
    } else {
        if (losePanel) {
            ShowPanel(losePanel.get());
            // losePanel is shared between modes, and a kept HUD can still have this tip on from an
            // arena loss, since OnView does not reset it.
            HudSetActive(tvPvpTip.get(), false);
        }
        std::shared_ptr<PurchaseData> purchases = root ? root->getPurchaseData() : nullptr;
        // A loss at level 2 or above unlocks the gift while buyValhallaCount is 0; absent purchase
        // data counts as nothing bought.
        if (level > 1 && (!purchases || purchases->buyValhallaCount == 0))
            Purchaser::UnlockGift(ShopProduct::瓦尔哈拉Ⅰ);
    }
    // The panels are up: a failing report only logs.
    try {
        BattleManager* mgr = BattleManager::Instance();
        // Ten enemies in the war with three remaining give 7 beaten. With no war data or a count
        // of 0 it is 0, and WarManager is not asked.
        const int beaten =
            war && war->enemyCount != 0 ? war->enemyCount - WarManager::Instance()->GetRemainEnemyCount() : 0;
        Counter::EndBattle(static_cast<int>(BattleMode::PVE), level, beaten, win);
        Counter::onMapResult(win, static_cast<float>(NetTime::GetNowTimeS() - mgr->battleStart),
                             mgr->CurEnemyGroup, mgr->CurEnemyGroupLevel);
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError(std::string("ShowPVEResult: ") + e.what());
    }
}

void UI_Battle::ShowPVPResult(bool win) {
    resultsShown.emplace_back(BattleMode::PVP, win);
    // An arena battle is reported with 0 for both the level and the beaten enemies.
    Counter::EndBattle(static_cast<int>(BattleMode::PVP), 0, 0, win);
    if (win) {
        if (!winPanel) return;
        // An arena win does not activate winPanel, which just has to exist: the particles play and
        // UI_ArenaResult opens asynchronously. The two rank reports below go out without waiting
        // for that screen.
        PlayWinParticles();
        UIMgr::TryAsyncOpen<UI_ArenaResult>("", [](UI_ArenaResult* screen) {
            if (screen) screen->SubmitArenaWin();
        });
        RankListManager::Instance()->ReportBattleScoreToServer(BattleRankType::WinCommonArena, 0);
        RankListManager::Instance()->ReportRankInfoToServer(UploadRankInfoType::WinCommonArena, "");
        return;
    }
    if (losePanel) {
        ShowPanel(losePanel.get());
        HudSetActive(tvPvpTip.get(), true);
    }
    CounterHelper* helper = CounterHelper::Instance();
    // Wins have returned above, so this event covers losses and its result is fixed to false. The
    // act_type is 进攻 for a battle begun from a challenge and 复仇 otherwise, also when there is no
    // helper.
    Counter::onEvent(
        "arena_challage",
        Counter::Properties{{"act_type", helper && helper->arenaBattleFromChallenge ? "进攻" : "复仇"},
                            {"result", false}});
}

void UI_Battle::ShowWorldBossResult(bool win) {
    resultsShown.emplace_back(BattleMode::WORLDBOSS, win);
    // One panel serves both outcomes; in this method `win` goes no further than resultsShown.
    ShowPanel(activityResultPanel.get());
}

void UI_Battle::ShowFriendBattleResult(bool win) {
    resultsShown.emplace_back(BattleMode::FRIENDBATTLE, win);
    if (win) {
        if (!winPanel) return;
        ShowPanel(winPanel.get());
        // The same winPanel serves several modes, so it is told here which one it is showing.
        if (UI_WinPanel* panel = WinPanel()) panel->SetFriendBattleMode();
        PlayWinParticles();
        return;
    }
    if (!losePanel) return;
    ShowPanel(losePanel.get());
    if (UI_LosePanel* panel = LosePanel()) panel->SetFriendBattleMode();
    HudSetActive(tvPvpTip.get(), false);
}

void UI_Battle::ShowLinkageResult(bool win) {
    // Follows the same course as a friend battle with the panels in linkage mode; neither of the
    // two sends a Counter report, as the PVE and PVP results do.
    resultsShown.emplace_back(BattleMode::LINKAGE, win);
    if (win) {
        if (!winPanel) return;
        ShowPanel(winPanel.get());
        if (UI_WinPanel* panel = WinPanel()) panel->SetLinkageMode();
        PlayWinParticles();
        return;
    }
    if (!losePanel) return;
    ShowPanel(losePanel.get());
    if (UI_LosePanel* panel = LosePanel()) panel->SetLinkageMode();
    HudSetActive(tvPvpTip.get(), false);
}
