/*
 * Runs a boss whose life is cut into steps: losing all health moves it on to the next step's
 * record instead of killing it, until no record is left and it can no longer be hurt. Damage is
 * summed for the battle and for the step, and the step's sum picks the attack level. Skills are
 * drawn at random from those the step unlocks, held back by one shared cooldown and one for each
 * skill, both advanced in Update. Summoned groups are kept by id until found dead. Reset returns
 * all battle state to its start, as bosses are pooled.
 */
#include "units/special/WorldBossFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/BattleManager.h"
#include "battle/SoldierGroup.h"
#include "battle/UI_Battle.h"
#include "boot/AssetsManager.h"
#include "core/CustomExtension.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/WorldBossConfig.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Sprite.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "units/ground/BowLine.h"
#include "units/special/SummonerData.h"

namespace {

// The object is activated before Play, so the effect starts on an active object. A null effect is
// accepted, so a boss may lack it.
void WorldBossShow(engine::ParticleSystem* effect, bool shown) {
    if (!effect) return;
    effect->gameObject()->SetActive(shown);
    if (shown) effect->Play();
}

}  // namespace

// Null when there are no tables or no record for this soldierType; callers have to test it and do
// not own the result.
const WorldBossConfig* WorldBossFrame::bossConfig() {
    ConfigManager* tables = ConfigManager::Instance();
    return tables ? tables->GetWorldBossConfig(soldierType).get() : nullptr;
}

// Null also stands for a boss past its last step, not just for missing data, so callers treat it
// as a normal case.
const WorldBossProperty* WorldBossFrame::currentProperty() {
    const WorldBossConfig* config = bossConfig();
    return config ? config->FindProperty(curStepIndex) : nullptr;
}

const WorldBossFrameProperty* WorldBossFrame::FrameStats() const {
    return dynamic_cast<const WorldBossFrameProperty*>(soldierProperty.get());
}

// A real step sets only the health; its attack comes from the levels in onGetDamage. Past the last
// step, damage is switched off and both values become kLastStepValue.
void WorldBossFrame::SetStepProperty(int stepIndex) {
    const WorldBossConfig* config = bossConfig();
    const WorldBossProperty* step = config ? config->FindProperty(stepIndex) : nullptr;
    if (step) {
        SetSoldierHp(CustomExtension::toBigNumber(step->hp_bm));
    } else {
        canGetDamage = false;
        SetSoldierHp(BigNumber(kLastStepValue));
        SetSoldierAtk(BigNumber(kLastStepValue));
    }
    // Has to follow SetSoldierHp, so that the reset works from the new step's health and not the
    // old one's.
    if (SoldierProperty* stats = soldierProperty.get()) stats->ResetHealth();
}

// The cooldowns advance before the base update, so a skill that becomes free in this frame already
// counts as free there.
void WorldBossFrame::Update() {
    const float heap = engine::Time::deltaTime();
    TickGrandCD(heap);
    TickBossSkillCD(heap);
    NearSoldier::Update();
}

void WorldBossFrame::onBattleBegin() {
    NearSoldier::onBattleBegin();
    SwitchState(StateKey("DecideState"));
    // Until this flag is set, TickBossSkillCD does nothing, so skill cooldowns do not run down
    // before the battle.
    isBallteBegin = true;
    UpdateHpBar();
}

BaseSoldier* WorldBossFrame::onSelectTarget() {
    return BowLine::Nearest(this);
}

void WorldBossFrame::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    if (!canGetDamage) return;
    // The whole hit is counted, even beyond the health left. A hit of 300 on a boss with 100 left
    // adds 300 to totalDamage, yet the next step starts with full health and a stepDamage of 0.
    totalDamage += atk_dmg;
    stepDamage += atk_dmg;
    // A killing hit changes the step in here (onDead), leaving stepDamage at 0.
    NearSoldier::onGetDamage(atk_dmg, damageType);
    // Looked up only after the base call, because a killing hit has by then moved curStepIndex on;
    // the attack set below must be the new step's.
    const WorldBossProperty* step = currentProperty();
    if (!step) return;
    if (step->atk_bm_levels.empty()) {
        LogRecordOnce("atk", "world boss step " + std::to_string(curStepIndex) + " has no attack levels");
        return;
    }
    // The index equals the number of health levels once all are cleared. With three levels and
    // three attack entries, index 3 is logged and lowered to 2, so the last attack stays in force.
    size_t index = static_cast<size_t>(FindAtkIndex());
    if (index >= step->atk_bm_levels.size()) {
        LogRecordOnce("atk", "world boss step " + std::to_string(curStepIndex) + " has " +
                                 std::to_string(step->atk_bm_levels.size()) + " attack levels for " +
                                 std::to_string(index) + " cleared");
        index = step->atk_bm_levels.size() - 1;
    }
    SetSoldierAtk(CustomExtension::toBigNumber(step->atk_bm_levels[index]));
}

// The base's onDead is not called: running out of health only starts the next step, and the unit
// must stay active for it.
void WorldBossFrame::onDead(bool /*switchDead*/) {
    inactiveOnDead = false;
    NextStep();
}

// The index moves before SetStepProperty and UpdateHpBar: the bar reads curStepIndex, so the other
// order would show the finished step.
void WorldBossFrame::NextStep() {
    stepDamage = BigNumber();
    curStepIndex += 1;
    SetStepProperty(curStepIndex);
    UpdateHpBar();
    WorldBossShow(NextStepEffect1.get(), true);
    WorldBossShow(NextStepEffect2.get(), true);
    // The timer holds a Ref and asks it again when it fires, since the effect may be gone by then;
    // a bare pointer could dangle.
    engine::Ref<engine::ParticleSystem> second = NextStepEffect2;
    TimerManager::Instance()->ApplyTimer(3, [second] {
        if (engine::ParticleSystem* effect = second.get()) effect->gameObject()->SetActive(false);
    });
}

void WorldBossFrame::UpdateHpBar() {
    UI_Battle* hud = UIMgr::Instance()->FindUI<UI_Battle>();
    const WorldBossConfig* config = bossConfig();
    if (!hud || !config) return;
    hud->RegisterWorldBoss(this, engine::Resources::Load<engine::Sprite>(config->Icon));
    UI_WorldBossBar* bar = hud->worldBossHp.get();
    const WorldBossProperty* step = currentProperty();
    // Past the last step the bar is emptied and the boss is taken off the HUD again, undoing the
    // registration made just above.
    if (!step) {
        if (bar) bar->SetCurAmount(BigNumber());
        hud->regisetWorldBoss = nullptr;
        return;
    }
    if (bar) bar->SetSetp(curStepIndex, CustomExtension::toBigNumber(step->hp_bm), HpLevels(*step));
    Fennick::LogMgr::LogNormal("Set New Step " + std::to_string(curStepIndex));
}

// The parsed levels are cached under propertyName, so steps of one boss need distinct names, or
// the later one gets the earlier one's levels. The reference holds only until Reset clears the
// map.
const std::vector<BigNumber>& WorldBossFrame::HpLevels(const WorldBossProperty& step) {
    auto it = _hp_levels_map.find(step.propertyName);
    if (it != _hp_levels_map.end()) return it->second;
    std::vector<BigNumber> levels;
    for (const std::string& level : step.hp_bm_levels) levels.push_back(CustomExtension::toBigNumber(level));
    return _hp_levels_map[step.propertyName] = std::move(levels);
}

// Counts the levels already used up by stepDamage. With levels of 100, 200 and 300, damage 0 gives
// 0, 100 gives 1, 299 still gives 1, 300 gives 2, and 600 gives 3, the number of levels. The
// comparison is strict, so damage that exactly fills a level counts it as cleared.
int WorldBossFrame::FindAtkIndex() {
    const WorldBossProperty* step = currentProperty();
    if (!step) return 0;
    const std::vector<BigNumber>& levels = HpLevels(*step);
    BigNumber sum;
    for (size_t i = 0; i < levels.size(); ++i) {
        sum += levels[i];
        if (sum > stepDamage) return static_cast<int>(i);
    }
    return static_cast<int>(levels.size());
}

// An id that is still held is not summoned again; CheckSummonersDead has to release it first. A
// missing record or template still stores an empty group, which that check then finds dead and
// removes.
void WorldBossFrame::Summon(const std::string& summonID) {
    if (summonerMaps.contains(summonID)) return;
    std::vector<engine::Ref<BaseSoldier>> group;
    const WorldBossProperty* step = currentProperty();
    const SummonData* record = step ? step->FindSummonData(summonID) : nullptr;
    if (step && !record)
        LogRecordOnce("summon " + summonID, "world boss step " + std::to_string(curStepIndex) +
                                                " has no summon record " + summonID);
    // This pointer must live until the loop is done, because `points` is a component inside the
    // loaded template.
    std::shared_ptr<engine::GameObject> tpl =
        record ? engine::PrefabLoader::Load(record->summonerData) : nullptr;
    SummonerData* points = tpl ? tpl->GetComponent<SummonerData>() : nullptr;
    if (record && !points)
        LogRecordOnce("points " + summonID,
                      "summon record " + summonID + ": " + record->summonerData + " holds no summon points");
    engine::Transform* parent = transform()->parent();
    SoldierGroup* soldierGroup = parent ? parent->GetComponent<SoldierGroup>() : nullptr;
    const engine::Vector3 forward = transform()->forward();
    const size_t count = points ? points->GetSummoners().size() : 0;
    // The count is above 0 only when `points` was found, which needs a record, so the body uses
    // both without a test.
    for (size_t i = 0; i < count; ++i) {
        const SoldierType type = points->GetSummoners()[i]->soldierType;
        BaseSoldier* unit =
            AssetsManager::Instance()->ApplyNewSoldier(SoldierAssetType::Enemy, EnumExtension::GetName(type));
        if (!unit) continue;
        unit->transform()->SetParent(parent);
        unit->transform()->position(transform()->position() +
                                    points->GetSummonerPosOffset(forward, static_cast<int>(i)));
        unit->LookAt(forward);
        if (soldierGroup) soldierGroup->DirectAddSoldier(unit);
        BattleManager::Instance()->RegisterSoldider(unit->soldierCamp, unit);
        // Health and attack come from the step's record and replace what the unit was made with;
        // the reset follows so that it works from the new health.
        unit->SetSoldierHp(CustomExtension::toBigNumber(record->hp_bm));
        unit->SetSoldierAtk(CustomExtension::toBigNumber(record->atk_bm));
        if (SoldierProperty* stats = unit->soldierProperty.get()) stats->ResetHealth();
        group.emplace_back(unit);
        if (engine::GameObject* effect = AssetsManager::Instance()->ApplyEffect(SummonEffectName(), 0.5f)) {
            effect->transform()->position(unit->transform()->position());
            effect->SetActive(true);
        }
    }
    summonerMaps[summonID] = std::move(group);
}

// Kept apart from Summon so that the caller decides when the group starts to fight. An unknown id
// is ignored, and units that no longer exist are skipped.
void WorldBossFrame::SummonerBeginBattle(const std::string& summonID) {
    auto it = summonerMaps.find(summonID);
    if (it == summonerMaps.end()) return;
    for (const engine::Ref<BaseSoldier>& ref : it->second)
        if (BaseSoldier* unit = ref.get()) {
            unit->onBattleBegin();
            unit->SwitchState(unit->StateKey("TargetState"));
        }
}

// Not a pure query: finding the whole group dead also removes it, which frees the id for Summon.
// An unknown id counts as dead, so further calls stay true. A unit whose Ref is empty counts as
// dead too. `report` affects only the log.
bool WorldBossFrame::CheckSummonersDead(const std::string& summonID, bool report) {
    auto it = summonerMaps.find(summonID);
    if (it == summonerMaps.end()) {
        if (report) Fennick::LogMgr::LogNormal("找不到召唤组 " + summonID);
        return true;
    }
    for (const engine::Ref<BaseSoldier>& ref : it->second)
        if (BaseSoldier* unit = ref.get(); unit && !unit->isDead()) {
            if (report) Fennick::LogMgr::LogNormal("还没死 " + unit->gameObject()->name());
            return false;
        }
    summonerMaps.erase(it);
    if (report) Fennick::LogMgr::LogNormal(summonID + " 死光了  " + std::to_string(summonerMaps.size()));
    return true;
}

void WorldBossFrame::TickGrandCD(float heap) {
    if (!inGrandCD_) return;
    skillGrandCDTimer += heap;
    const WorldBossFrameProperty* stats = FrameStats();
    // Without frame stats the limit is 0, so the shared cooldown ends on the next tick instead of
    // blocking skills for good.
    if (skillGrandCDTimer >= (stats ? stats->SkillCD : 0)) inGrandCD_ = false;
}

// A skill already cooling is left alone, and the shared cooldown is not restarted either.
// Otherwise both start together from 0.
void WorldBossFrame::SetBossSkillCD(const std::string& skillState) {
    if (bossSkillCD_Map.contains(skillState)) return;
    bossSkillCD_Map[skillState] = BossSkillCD{};
    skillGrandCDTimer = 0;
    inGrandCD_ = true;
}

void WorldBossFrame::TickBossSkillCD(float heap) {
    if (!isBallteBegin || bossSkillCD_Map.empty()) return;
    const WorldBossConfig* config = bossConfig();
    // Finished skills are gathered first and erased after the loop, since erasing from the map
    // while walking it would invalidate the iterator. A skill without a config record is released
    // at the first tick.
    std::vector<std::string> ready;
    for (auto& [skill, cd] : bossSkillCD_Map) {
        cd.cdTimer += heap;
        const SkillInfo* info = config ? config->FindSkillInfo(skill) : nullptr;
        if (!info || cd.cdTimer >= info->skillCD) ready.push_back(skill);
    }
    for (const std::string& skill : ready) bossSkillCD_Map.erase(skill);
}

bool WorldBossFrame::isBossSkillCD(const std::string& skillState) const {
    return bossSkillCD_Map.contains(skillState);
}

// cdTimer counts up, so this is the time already spent cooling: 2 s into a cooldown of 5 it gives
// 2, not 3. A skill that is not cooling gives 0.
float WorldBossFrame::GetBossSkillRestCD(const std::string& skillState) const {
    auto it = bossSkillCD_Map.find(skillState);
    return it == bossSkillCD_Map.end() ? 0 : it->second.cdTimer;
}

bool WorldBossFrame::FitSkillCondition(const std::string& /*skillState*/) {
    return true;
}

// Only the first skillCount entries of the config are open to a step, so the order of skills there
// decides which ones come later. A negative count is taken as 0. NoSkill comes back during the
// shared cooldown, past the last step, or when nothing fits.
std::string WorldBossFrame::FindUsableSkill() {
    if (inGrandCD_) return NoSkill;
    const WorldBossProperty* step = currentProperty();
    const WorldBossConfig* config = bossConfig();
    if (!step || !config) return NoSkill;
    size_t count = static_cast<size_t>(std::max(step->skillCount, 0));
    if (count > config->skills.size()) {
        LogRecordOnce("skillCount", "world boss step " + std::to_string(curStepIndex) + ": skillCount " +
                                        std::to_string(step->skillCount) + " is above its " +
                                        std::to_string(config->skills.size()) + " skills");
        count = config->skills.size();
    }
    std::vector<std::string> usable;
    for (size_t i = 0; i < count; ++i) {
        const std::string& skill = config->skills[i].skillState;
        if (!isBossSkillCD(skill) && FitSkillCondition(skill)) usable.push_back(skill);
    }
    if (usable.empty()) return NoSkill;
    // The upper bound is excluded, so the index stays inside the list; the empty list was dealt
    // with above.
    return usable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(usable.size())))];
}

// Empty without a log past the last step, but logged when the step's record is too short.
std::optional<BigNumber> WorldBossFrame::StepNumber(size_t index) {
    const WorldBossProperty* step = currentProperty();
    if (!step) return std::nullopt;
    if (index >= step->customDatas.size()) {
        LogRecordOnce("custom " + std::to_string(index), "world boss step " + std::to_string(curStepIndex) +
                                                             " has no custom data " + std::to_string(index));
        return std::nullopt;
    }
    return CustomExtension::toBigNumber(step->customDatas[index].parameter);
}

void WorldBossFrame::SwingWeaponOn() {
    ActiveWeapon();
    engine::Transform* w = weapon ? weapon->transform() : nullptr;
    // The swing's particles are taken from the weapon's first child, so the order of children in
    // the prefab matters; SwingWeaponOff hides the same child.
    if (w && w->childCount() > 0) {
        engine::GameObject* particles = w->GetChild(0)->gameObject();
        auto* system = particles->GetComponent<engine::ParticleSystem>();
        BattleManager::OnHandleEffect(system);
        particles->SetActive(true);
        if (system) system->Play();
    }
    if (!HitSounds.empty())
        SoundMgr::Instance()->PlaySoundSingleTrack(
            HitSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(HitSounds.size())))]);
}

void WorldBossFrame::SwingWeaponOff() {
    InactiveWeapon();
    engine::Transform* w = weapon ? weapon->transform() : nullptr;
    if (w && w->childCount() > 0) w->GetChild(0)->gameObject()->SetActive(false);
}

// The extra collider follows the weapon on and off, so both overrides must change together, or it
// would keep touching units between swings.
void WorldBossFrame::ActiveWeapon() {
    NearSoldier::ActiveWeapon();
    if (engine::Collider* extra = attachCollider.get()) extra->enabled(true);
}

void WorldBossFrame::InactiveWeapon() {
    NearSoldier::InactiveWeapon();
    if (engine::Collider* extra = attachCollider.get()) extra->enabled(false);
}

void WorldBossFrame::Reset() {
    NearSoldier::Reset();
    // Passing the last step switched damage off; without this a reused boss could not be hurt.
    canGetDamage = true;
    WorldBossShow(NextStepEffect1.get(), false);
    WorldBossShow(NextStepEffect2.get(), false);
    curStepIndex = 0;
    // A pooled boss must not carry the last battle's damage into the next score or step.
    totalDamage = BigNumber();
    stepDamage = BigNumber();
    isBallteBegin = false;
    bossSkillCD_Map.clear();
    inGrandCD_ = false;
    skillGrandCDTimer = 0;
    // Only the references are dropped; the summoned units themselves are not touched here.
    // loggedRecords_ is not cleared either, so a message already logged is not repeated in the
    // next battle.
    summonerMaps.clear();
    _hp_levels_map.clear();
}

// Repeats are judged by `kind`, not by the text: after "atk" was logged for step 1, the same
// trouble in step 2 stays silent.
void WorldBossFrame::LogRecordOnce(const std::string& kind, const std::string& line) {
    if (std::find(loggedRecords_.begin(), loggedRecords_.end(), kind) != loggedRecords_.end()) return;
    loggedRecords_.push_back(kind);
    Fennick::LogMgr::LogError(line);
}

// Goes through the whole record and appends every mismatch to `problems`, without stopping at the
// first. It finds in advance what the battle code would otherwise log or work around only when it
// got there.
void WorldBossFrame::CheckRecord(const WorldBossConfig& config, const WorldBossRecordNeeds& needs,
                                 std::vector<std::string>& problems) {
    auto number = [](const std::string& text) {
        double value = 0;
        return engine::NetFormat::TryParseDouble(text, value);
    };
    for (const SkillInfo& skill : config.skills) {
        if (std::find(needs.skills.begin(), needs.skills.end(), skill.skillState) == needs.skills.end())
            problems.push_back("skill " + skill.skillState + " is no skill state of the boss");
        auto wanted = needs.skillNumbers.find(skill.skillState);
        if (wanted == needs.skillNumbers.end()) continue;
        for (size_t i = 0; i < wanted->second; ++i)
            if (i >= skill.customDatas.size() || !number(skill.customDatas[i].parameter))
                problems.push_back("skill " + skill.skillState + " has no number at custom data " +
                                   std::to_string(i));
    }
    for (size_t s = 0; s < config.worldBossProperties.size(); ++s) {
        const WorldBossProperty& step = config.worldBossProperties[s];
        const std::string at = "step " + std::to_string(s) + ": ";
        if (step.skillCount < 0 || static_cast<size_t>(step.skillCount) > config.skills.size())
            problems.push_back(at + "skillCount " + std::to_string(step.skillCount) + " is outside its " +
                               std::to_string(config.skills.size()) + " skills");
        BigNumber sum;
        for (const std::string& level : step.hp_bm_levels) {
            if (!number(level)) problems.push_back(at + "the level " + level + " is no number");
            sum += CustomExtension::toBigNumber(level);
        }
        const BigNumber hp = CustomExtension::toBigNumber(step.hp_bm);
        // The order matters: the division is reached only once hp is known to be a number above 0.
        // The tolerance is relative, so for an hp of 1e12 the sum may be off by up to 1000.
        if (!number(step.hp_bm) || !(hp > BigNumber()))
            problems.push_back(at + "hp_bm " + step.hp_bm + " is not above 0");
        else if (std::abs(((sum - hp) / hp).ToDouble()) > 1e-9)
            problems.push_back(at + "the levels add up to " + sum.ToString() + ", not hp_bm " + step.hp_bm);
        // More attack entries than levels are accepted; fewer would make onGetDamage fall back on
        // the last entry.
        if (step.atk_bm_levels.size() < step.hp_bm_levels.size())
            problems.push_back(at + std::to_string(step.atk_bm_levels.size()) + " attack entries for " +
                               std::to_string(step.hp_bm_levels.size()) + " levels");
        for (const std::string& atk : step.atk_bm_levels)
            if (!number(atk)) problems.push_back(at + "the attack " + atk + " is no number");
        // Only skills the step unlocks are checked for summon records, with the same limits on
        // skillCount as in FindUsableSkill.
        const size_t usable =
            std::min(static_cast<size_t>(std::max(step.skillCount, 0)), config.skills.size());
        for (size_t k = 0; k < usable; ++k) {
            auto summon = needs.summonSkills.find(config.skills[k].skillState);
            if (summon == needs.summonSkills.end()) continue;
            const SummonData* record = step.FindSummonData(summon->second);
            if (!record) {
                problems.push_back(at + "no summon record " + summon->second);
                continue;
            }
            auto tpl = engine::PrefabLoader::Load(record->summonerData);
            SummonerData* points = tpl ? tpl->GetComponent<SummonerData>() : nullptr;
            if (!points || points->GetSummoners().empty())
                problems.push_back(at + "summon " + summon->second + ": " + record->summonerData +
                                   " holds no summon points");
            if (!number(record->hp_bm) || !number(record->atk_bm))
                problems.push_back(at + "summon " + summon->second + " has no number as hp_bm or atk_bm");
        }
        for (size_t i = 0; i < needs.stepNumbers; ++i)
            if (i >= step.customDatas.size() || !number(step.customDatas[i].parameter))
                problems.push_back(at + "no number at custom data " + std::to_string(i));
    }
}

void WorldBossLine::IdleState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    // Nothing here releases the unit again; a later state that moves it has to.
    soldier->FreezeMove(true);
    soldier->TriggerAnima("any2idle", 1);
}
