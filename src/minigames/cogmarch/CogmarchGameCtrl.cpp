/*
 * Drives a run of the mini-game in its scene, from loading the tables to showing the result. Start
 * loads the tables in the background, and until OnTablesLoaded has run there are no event handlers
 * and Update does nothing. Buttons, shop and board then reach the controller through the event
 * bus, while Update advances the run as long as the shared GameData stage is Start. Waves move
 * from GameData's troopList into outList, and from there one by one through AddTroop and
 * PlaceTroop into the troop lists RunFrame walks. OnEndGame stops a run and clears the field;
 * OnEndGame1 works out the reward.
 */
#include "minigames/cogmarch/CogmarchGameCtrl.h"

#include <algorithm>
#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "core/CustomExtension.h"
#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "engine/ui/Camera.h"
#include "minigames/cogmarch/AudioMgr.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/CogmarchGameEffectCtrl.h"
#include "minigames/cogmarch/DataMgr.h"
#include "minigames/cogmarch/battle/CogmarchSoldierManager.h"
#include "minigames/cogmarch/battle/ItemBase.h"
#include "minigames/cogmarch/battle/ItemTroop.h"
#include "minigames/cogmarch/board/CogmarchGrid.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"
#include "minigames/cogmarch/player/PlayerMgr.h"
#include "minigames/cogmarch/ui/CogmarchRunPanels.h"
#include "minigames/cogmarch/ui/UI_CogmarchShop.h"
#include "minigames/hub/MiniGameManager.h"
#include "ui/UIBase.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace MiniGame::Cogmarch {

namespace {

constexpr int kMeatBeforeWaveParam = 6;  // LevelUPMeatReward
constexpr int kRevivePayPoint = 7;
// Stands in when the level table reports a highest level of zero or less, so that the right arrow
// can still appear.
constexpr int kDefaultLevelMax = 10;
constexpr int kDailyTopFontSize = 72;

// An empty reference is skipped, so a scene object that is not assigned does not stop the caller's
// remaining steps.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The same for a component reference: it switches the whole game object the component sits on, not
// just the component.
template <class C>
void SetActive(const engine::Ref<C>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

const char* SkillName(GameSkillType type) {
    switch (type) {
        case GameSkillType::Freeze:
            return "Freeze";
        case GameSkillType::Trick:
            return "Trick";
        case GameSkillType::ImpactWave:
            return "ImpactWave";
        case GameSkillType::Sentiment:
            return "Sentiment";
        case GameSkillType::Star:
            return "Star";
        case GameSkillType::Back:
            return "Back";
    }
    return "?";
}

}  // namespace

engine::Camera* CogmarchGameCtrl::SceneCameara() const {
    engine::Camera* camera = engine::Camera::main();
    // The name is only read when the line gets through the log level.
    Fennick::LogMgr::LogNormal("mainCamera:", camera ? camera->gameObject()->name() : std::string("none"));
    return camera;
}

// Publishes the instance before Start runs; OnDestroy takes it back.
void CogmarchGameCtrl::Awake() {
    instance_.reset(this);
}

// Builds the run data around the two bases, then chains two asynchronous loads: the design tables,
// then DataMgr's preload, then OnTablesLoaded. The scene may be left while either is running, so
// every callback goes through a Ref and checks it before touching the controller.
void CogmarchGameCtrl::Start() {
    GameData = std::make_shared<CogmarchGameData>(ndOurSideBase.get(), ndEnemyBase.get());
    if (engine::Transform* child = transform()->Find(kEffectChild))
        EffectCtrl.reset(child->gameObject()->GetComponent<CogmarchGameEffectCtrl>());
    // Reached with an empty EffectCtrl both when the child is missing and when the child lacks the
    // component.
    if (!EffectCtrl) EffectCtrl = ndEffectCtrl;
    engine::Ref<CogmarchGameCtrl> self(this);
    CogmarchDataManager::Instance()->LoadConfig([self](bool ok) {
        if (!self) return;
        if (!ok) {
            // Without its tables the scene cannot run: say so and leave.
            Fennick::LogMgr::LogError("CogmarchGameCtrl: 加载失败");
            MiniGameManager::Instance()->BackToMain(
                [](const std::optional<std::string>&) { UI_Message::Show("加载失败", [](bool) {}); });
            return;
        }
        DataMgr::Instance()->Preload([self] {
            if (self) self->OnTablesLoaded();
        });
    });
    SetActive(gearShop, false);
}

// Handlers are registered before the buttons are wired, because the start button calls nothing
// here directly: it sends GameStart, which comes back over the bus to OnGameStart. The closing
// OnUpLevelView fills in the skins, arrows and wave label for the first time.
void CogmarchGameCtrl::OnTablesLoaded() {
    _loaded = true;
    RegisterHandlers();
    InitView();
    if (btnStart)
        btnStart->onClick().AddListener(
            [] { Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::GameStart); });
    if (btnPased) btnPased->onClick().AddListener([this] { OnPause(); });
    if (btnBack) btnBack->onClick().AddListener([this] { OnBack(); });
    OnUpLevelView();
}

// The handlers capture a bare this, so each handle is kept in _handles for RemoveHandlers to take
// off the bus before the controller goes. A new handler should be added through the local helper;
// one registered directly on the bus would outlive the controller.
void CogmarchGameCtrl::RegisterHandlers() {
    auto* bus = Fennick::EventManager::Instance();
    auto on = [&](const std::string& name, auto handler) {
        _handles.push_back(bus->RegisterEvent(name, handler));
    };
    on(CogmarchEventName::GameStart, [this] { OnGameStart(); });
    for (const char* end :
         {CogmarchEventName::GameEnd, CogmarchEventName::DungeonsEnd, CogmarchEventName::DailyDungeonsEnd})
        on(end, [this] { OnEndGameView(); });
    for (const char* none : {CogmarchEventName::DungeonsStart, CogmarchEventName::DailyDungeonsStart,
                             CogmarchEventName::BossStart, CogmarchEventName::BossEnd})
        on(none, [] {});
    on(CogmarchEventName::SendSoldierOut,
       [this](std::shared_ptr<CogmarchSoldierData> soldier, engine::Vector2 pos) {
           OnSendSoldierOut(std::move(soldier), pos);
       });
    on(CogmarchEvent::SendSkillOut,
       [](GearConfig, engine::Vector2) { Fennick::LogMgr::LogNormal("使用技能"); });
    on(CogmarchEventName::UpLevelView, [this] { OnUpLevelView(); });
    // Cleared player data changes level and progress, so the same redraw as for a level change is
    // used.
    on(CogmarchEventName::CleanData, [this] { OnUpLevelView(); });
    on(CogmarchEventName::UpAge, [this] { OnUpAgeView(); });
    on(CogmarchEvent::SellGear, [this](int price) { OnSellGear(price); });
    on(CogmarchEvent::GameStateToggle, [this](CogmarchGameStage stage) { OnGameStateToggle(stage); });
    on(CogmarchEventName::UseSkill, [](int /*id*/) {
        Fennick::LogMgr::LogNormal("使用技能");
        Fennick::LogMgr::LogNormal("使用技能 ID=", 0, ",EffectValue=", 0);
    });
    // Hides the pause button whatever the int says; OnGameStart shows it again.
    on(CogmarchEventName::ShowPause, [this](int) { SetActive(btnPased, false); });
}

void CogmarchGameCtrl::RemoveHandlers() {
    auto* bus = Fennick::EventManager::Instance();
    for (const Fennick::EventHandle& h : _handles) bus->RemoveEvent(h);
    // Emptying the list makes a second call do nothing.
    _handles.clear();
}

void CogmarchGameCtrl::OnDestroy() {
    RemoveHandlers();
    // Another controller may have published itself in Awake already; its instance must not be
    // cleared by the one going away.
    if (instance_.get() == this) instance_.reset();
}

void CogmarchGameCtrl::InitView() {
    SetActive(UIMain, true);
    SetActive(ndConveyorBelt, false);
    SetActive(UITop, false);
}

// Dresses both bases from the player's age and the current level. With showHp it also computes our
// base's health: the row's hp plus the drug buff, scaled by one plus the player's bonus. A row of
// 100, a buff of 20 and a bonus of 0.5 give 1.5 * 120 = 180. The enemy base gets a skin here but
// no health value.
void CogmarchGameCtrl::SkinBases(bool showHp) {
    GameUserData::UserData& user = PlayerMgr::Instance()->UserData();
    if (ndOurSideBase) ndOurSideBase->InitSkin(user.ageNum, showHp);
    if (showHp && ndOurSideBase) {
        // The stored base level may exceed what the current age offers; level 12 with an age
        // maximum of 10 reads row 10.
        int baseLevel = std::min(user.levelBase, DataMgr::Instance()->GetBaseByAgeMax(user.ageNum));
        std::shared_ptr<const BaseConfig> base = DataMgr::Instance()->GetBaseByAge(user.ageNum, baseLevel);
        const float buff = GameData->GetBuffValue(CogmarchGameData::AttributeDrugType::buffType04);
        // A missing row counts as 0 hp, which leaves the buff alone to be scaled.
        ndOurSideBase->SetHp((1 + PlayerMgr::Instance()->GetAddBaseHp()) * ((base ? base->hp : 0) + buff));
    }
    std::shared_ptr<CopyLevelConfig> level = DataMgr::Instance()->GetLevelCfgById(user.level);
    // Without a level row the enemy base falls back to skin 0.
    if (ndEnemyBase) ndEnemyBase->InitSkin(level ? level->Skin : 0, showHp);
}

// Redraws the level choice with health bars hidden. The right arrow needs the level to be below
// both the table's highest and the player's levelMax: with a highest of 10 and a levelMax of 3, it
// shows at level 2 and disappears at level 3.
void CogmarchGameCtrl::OnUpLevelView() {
    SkinBases(false);
    GameUserData::UserData& user = PlayerMgr::Instance()->UserData();
    int highest = DataMgr::Instance()->GetLevelMax();
    if (highest <= 0) highest = kDefaultLevelMax;
    Fennick::LogMgr::LogNormal(engine::NetFormat::Format("MaxLevel:{0},当前关卡:{1},玩家通过关卡:{2}",
                                                         highest, user.level, user.levelMax));
    SetActive(btnLeft, user.level > 1);
    SetActive(btnRight, user.level < highest && user.level < user.levelMax);
    UpdateTopDisplay();
}

// Same arrows and label as OnUpLevelView, but with showHp set, so our base's health is recomputed
// for the age as well.
void CogmarchGameCtrl::OnUpAgeView() {
    SkinBases(true);
    GameUserData::UserData& user = PlayerMgr::Instance()->UserData();
    int highest = DataMgr::Instance()->GetLevelMax();
    if (highest <= 0) highest = kDefaultLevelMax;
    SetActive(btnLeft, user.level > 1);
    SetActive(btnRight, user.level < highest && user.level < user.levelMax);
    UpdateTopDisplay();
}

// The counter is 0 until the first wave is released, and that is shown as wave 1. The total is the
// constant WaveMax, not the number of waves the level holds.
void CogmarchGameCtrl::UpdateTopDisplay() {
    int wave = CogmarchLevelDataManager::Instance()->GetCurrentWave();
    if (wave == 0) wave = 1;
    if (labName) labName->text(engine::NetFormat::Format("波次{0}/{1}", wave, CogmarchParameter::WaveMax));
}

// Resets the level data, run data and board for the player's current level and switches from the
// main view to the battle view. It sets no stage itself; Update stays idle until GameStage is
// Start, which GameStateToggle can bring about.
void CogmarchGameCtrl::OnGameStart() {
    Fennick::LogMgr::LogNormal("CogmarchGameCtrl 开始游戏1");
    CogmarchLevelDataManager* level = CogmarchLevelDataManager::Instance();
    level->Init();
    level->LoadData(PlayerMgr::Instance()->UserData().level);
    GameData->InitData();
    if (auto* audio = AudioMgr::Instance()) audio->PlayMusic("BGM_Battle");
    SetActive(UIMain, false);
    SetActive(btnPased, true);
    PlayerMgr::Instance()->UpdateSpeedTime(0);
    SetActive(cogmarchGrid, true);
    SetActive(ndConveyorBelt, true);
    SetActive(UITop, true);
    SetTape();
    if (cogmarchGrid) cogmarchGrid->InitGame();
    soldierIndex = 0;
    // Enemies still queued from an earlier run would otherwise walk into this one.
    outList.clear();
    ShowGameView();
    SetActive(gearShop, true);
    if (gearShop) gearShop->ShowShop(0);
    SetActive(UITop, true);
}

// Measures the conveyor belt for troops riding on it. The anchor is the centre, so a belt at x 2
// with width 6 has its left at 2 - 3 = -1; with y 1 and height 2, top is 1 + 2 * 1.5 = 4. Without
// a belt, renderer or sprite the previous tape values stay.
void CogmarchGameCtrl::SetTape() {
    auto* belt = ndConveyorBelt ? ndConveyorBelt->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!belt || !belt->sprite()) return;
    const engine::Bounds bounds = belt->bounds();
    tape.size = {bounds.size().x, bounds.size().y};
    tape.anchor = {0.5f, 0.5f};
    const engine::Vector3 world = ndConveyorBelt->transform()->position();
    // Troops on the tape are placed by local position under ndTroop, so the belt's position is
    // converted into that same space.
    tape.pos = ndTroop ? ndTroop->InverseTransformPoint(world) : world;
    tape.left = tape.pos.x - tape.size.x * tape.anchor.x;
    tape.top = tape.pos.y + tape.size.y * (tape.anchor.y + 1);
}

// Shows the lock on buy buttons the run's food does not cover: 30 food against a required 50 is
// locked, exactly 50 is not. A button without BtnInfo counts as unlocked, and buttons hidden in
// the scene are skipped.
void CogmarchGameCtrl::ShowGameView() {
    for (const engine::Ref<engine::Button>& button : btnBuy) {
        if (!button || !button->gameObject()->activeInHierarchy()) continue;
        auto* info = button->gameObject()->GetComponent<BtnInfo>();
        const bool locked = info && GameData->foodNum < info->requiredFood;
        if (engine::Transform* lock = button->transform()->Find("ndLock"))
            lock->gameObject()->SetActive(locked);
        if (!locked) Fennick::LogMgr::LogNormal("发送新手引导事件");
    }
    if (labFood) labFood->text(std::to_string(GameData->foodNum));
}

// Does nothing before the tables are in or outside the Start stage, which is how pausing and
// ending freeze the run.
void CogmarchGameCtrl::Update() {
    if (!_loaded || !GameData || GameData->GameStage() != CogmarchGameStage::Start) return;
    float dt = engine::Time::deltaTime();
    PlayerMgr* player = PlayerMgr::Instance();
    // The speed-up's own clock gets the real frame time; the multiplier is applied afterwards, so
    // a faster run does not use up its speed-up sooner.
    player->UpdateSpeedTime(dt);
    // Runs 0, 1, 2 and round again. RunFrame compares it with a troop's place in its camp's list,
    // so at most one troop per camp gets the true flag in a frame.
    indexTag = (indexTag + 1) % 3;
    dt *= player->AddSpeed();
    RunFrame(dt);
}

// One step of the run, with dt already scaled by speed. Movement comes before the releases, so an
// enemy released in this step is first moved in a later one.
void CogmarchGameCtrl::RunFrame(float dt) {
    if (cogmarchGrid) cogmarchGrid->UpdateDeltaTime(dt);
    // Copies: a troop that leaves the tape or dies changes the lists it is walked from.
    for (engine::Ref<ItemTroop> troop : std::vector(GameData->transmitList))
        if (troop) troop->DoTransform(dt);
    for (auto* list : {&GameData->ourSideList, &GameData->enemyList}) {
        // The copy is taken per camp when its turn comes, so the enemy copy already reflects what
        // our side's moves did to the list.
        const std::vector<engine::Ref<ItemTroop>> troops = *list;
        for (size_t i = 0; i < troops.size(); ++i)
            if (troops[i]) troops[i]->DoMove(dt, static_cast<int>(i) == indexTag);
    }
    DoMoveBullt(dt);
    SortDepth();
    if (!CogmarchParameter::isTest) {
        // ReleaseWave reads the front element and needs a non-empty list. ReleaseEnemy is called
        // regardless, because the last wave's soldiers may still be queued in outList.
        if (!GameData->troopList.empty()) ReleaseWave(dt);
        ReleaseEnemy(dt);
    }
    CogmarchLevelDataManager::Instance()->UpdateDeltaTime(dt);
    UpdateSkills(dt);
}

// Spreads troops over z by their height so that overlapping ones keep a fixed drawing order.
// Troops at y -1, 0 and 2 get z 0, 0.01 and 0.02. The sort is stable, so troops at equal height
// keep their list order and do not swap from one sort to the next.
void CogmarchGameCtrl::SortDepth() {
    // The value before the decrement decides: a counter of 2 skips two calls and sorts on the
    // third.
    const int read = sortIndexNum--;
    if (read > 0) return;
    std::vector<ItemTroop*> all;
    for (auto* list : {&GameData->ourSideList, &GameData->enemyList})
        for (const engine::Ref<ItemTroop>& t : *list)
            if (t) all.push_back(t.get());
    std::stable_sort(all.begin(), all.end(), [](ItemTroop* a, ItemTroop* b) {
        return a->transform()->position().y < b->transform()->position().y;
    });
    for (size_t i = 0; i < all.size(); ++i) {
        engine::Vector3 p = all[i]->transform()->position();
        p.z = 0.01f * static_cast<float>(i);
        all[i]->transform()->position(p);
    }
    sortIndexNum = kSortFrames;
}

// Counts down the front wave and, when due, unrolls it into outList. Only the front wave's time
// runs, so a time is the delay after the previous release: a second wave with time 8 comes 8
// scaled seconds after the first. The caller guarantees that troopList is not empty.
void CogmarchGameCtrl::ReleaseWave(float dt) {
    WaveData& first = GameData->troopList.front();
    first.time -= dt;
    CogmarchLevelDataManager* level = CogmarchLevelDataManager::Instance();
    // Read before AddWave, because the decision about the shop further down needs the wave number
    // from before this release.
    const int w = level->GetCurrentWave();
    // The first wave comes at once, whatever its time says.
    if (w != 0 && first.time > 0) return;
    Fennick::LogMgr::LogNormal("SoldierData Count= ", static_cast<int>(first.soldiers.size()));
    int position = 0;
    // Each unit becomes its own entry with a position counted across the whole wave: two of one
    // kind and one of another get 1, 2 and 3. They go behind anything still queued from the wave
    // before.
    for (const SoldierData& entry : first.soldiers)
        for (int k = 0; k < entry.count; ++k) {
            ++soldierIndex;
            outList.emplace_back(entry.id, ++position, 0, 0);
        }
    level->AddWave();
    Fennick::LogMgr::LogNormal("AddWave Left= ", static_cast<int>(GameData->troopList.size()) - 1);
    UpdateTopDisplay();
    // The reference first is invalid from here on, so nothing below may use it.
    GameData->troopList.erase(GameData->troopList.begin());
    showTime = 0;
    // The first wave brings no meat and no shop here, as OnGameStart has already opened the shop.
    if (w != 0) ShowShopBeforeWave();
}

// Lets one queued enemy out per maxShowTime; with an interval of 1 second, three entries come at
// about 1, 2 and 3 seconds. The timer restarts at 0 instead of carrying the remainder, so a long
// frame still releases a single enemy.
void CogmarchGameCtrl::ReleaseEnemy(float dt) {
    if (outList.empty()) return;
    showTime += dt;
    if (showTime < maxShowTime) return;
    showTime = 0;
    // Copied out, since the erase that follows destroys the queue's element.
    const TroopWaveData next = outList.front();
    outList.erase(outList.begin());
    if (GameData->gameModle == CogmarchGameData::CogmarchGameModel::Boss) {
        DataMgr::Instance()->GetBossCfgById(next.troopID);
        Fennick::LogMgr::LogNormal("添加Boss");
        return;
    }
    Fennick::LogMgr::LogNormal("添加敌人部队ID= ", next.troopID);
    AddTroop(next.troopID, CogmarchCampType::Enemy, false, std::nullopt, next);
    Fennick::LogMgr::LogNormal("Add Troop Enemy");
}

// Counts down the timed skills and removes those that run out. Entries without a time are left
// alone and never expire here.
void CogmarchGameCtrl::UpdateSkills(float dt) {
    auto& skills = GameData->gameSkill;
    for (size_t i = 0; i < skills.size();) {
        if (!skills[i].time) {
            ++i;
            continue;
        }
        *skills[i].time -= dt;
        if (*skills[i].time > 0) {
            ++i;
            continue;
        }
        const GameSkillType kind = skills[i].id;
        // The index stays where it is: the next entry slides into this place and would be skipped
        // by an increment.
        skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(i));
        UseSkill(0, 0, 0);
        Fennick::LogMgr::LogNormal("id:", SkillName(kind));
    }
}

// Grants the configured meat and opens the shop. Every call grants it again, so callers must make
// sure it is due. A missing parameter gives 0 meat but still opens the shop; a fraction is cut
// off, 12.9 giving 12.
void CogmarchGameCtrl::ShowShopBeforeWave() {
    const int meat =
        static_cast<int>(CogmarchDataManager::Instance()->GetParamConfigValue(kMeatBeforeWaveParam, 0));
    CogmarchLevelDataManager::Instance()->AddGearMuscle(meat, true);
    SetActive(gearShop, true);
    if (gearShop) gearShop->ShowShop(0);
    ShowUpgrade();
}

void CogmarchGameCtrl::ShowUpgrade() {
    Fennick::LogMgr::LogNormal("播放升级特效 待处理");
}

// Looks at the enemies on the field alone; those still waiting in outList or troopList do not
// count.
void CogmarchGameCtrl::CheckWave() {
    if (GameData->enemyList.empty()) ShowShopBeforeWave();
}

// Adds experience and, if that is enough, upgrades and opens the shop. While the shop is already
// open the experience is still added, but the upgrade waits for a later drop, and one call
// upgrades at most once.
void CogmarchGameCtrl::DropGearExp(float expAmount) {
    if (expAmount <= 0) return;
    CogmarchLevelDataManager* level = CogmarchLevelDataManager::Instance();
    level->AddGearExp(expAmount);
    if (!level->IsCanUpgrade() || (gearShop && gearShop->gameObject()->activeSelf())) return;
    level->UpgradeExp();
    SetActive(gearShop, true);
    if (gearShop) gearShop->ShowShop(0);
    ShowUpgrade();
}

// Looks up the soldier row and loads its template asynchronously, so the troop may not be in any
// list yet when this returns. The enemy variant has its own file: a prefab Knight is loaded as
// Knight_Enemy.json from kTroopFolder. The wave entry is captured by value because its place in
// the queue is gone by then.
void CogmarchGameCtrl::AddTroop(int troopType, CogmarchCampType campType, bool isTransmit,
                                std::optional<engine::Vector3> transmitPos,
                                std::optional<TroopWaveData> waveData) {
    Fennick::LogMgr::LogNormal("添加部队");
    const engine::Vector3 at = transmitPos.value_or(engine::Vector3{});
    Fennick::LogMgr::LogNormal("获取部队配置 id= ", troopType);
    std::shared_ptr<const SoldierCfg> row = DataMgr::Instance()->GetSoldierCfgById(troopType);
    if (!row || row->prefab.empty()) {
        // A missing row would leave nothing to build the troop from.
        Fennick::LogMgr::LogError("CogmarchGameCtrl: no soldier row for troop ", troopType);
        return;
    }
    std::string name = row->prefab;
    if (campType == CogmarchCampType::Enemy) name += "_Enemy";
    const std::string address = std::string(kTroopFolder) + name + ".json";
    engine::Ref<CogmarchGameCtrl> self(this);
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::GameObject>(
        address, [self, troopType, campType, isTransmit, at, waveData,
                  address](std::shared_ptr<engine::GameObject> tpl) {
            if (!self) return;
            if (!tpl) {
                Fennick::LogMgr::LogError("CogmarchGameCtrl: no troop template ", address, " for troop ",
                                          troopType);
                return;
            }
            self->PlaceTroop(*tpl, troopType, campType, isTransmit, at, waveData);
        });
}

// Turns a loaded template into a troop under ndTroop. It ends up either on the tape, in
// transmitList and driven by DoTransform, or straight in the battle through AddTroop, where DoMove
// drives it.
void CogmarchGameCtrl::PlaceTroop(const engine::GameObject& tpl, int troopType, CogmarchCampType campType,
                                  bool isTransmit, engine::Vector3 at,
                                  const std::optional<TroopWaveData>& waveData) {
    engine::GameObject* go = engine::Instantiate(&tpl, ndTroop.get(), false);
    if (campType == CogmarchCampType::Enemy) {
        engine::Vector3 p = ndEnemyBase ? ndEnemyBase->transform()->position() : engine::Vector3{};
        if (ndEnemyBase && ndEnemyBase->ndOut) {
            const engine::Vector3 out = ndEnemyBase->ndOut->position();
            p = {p.x + out.x, p.y + out.y, p.z + out.z};
        }
        go->transform()->position(p);
        // Enemies are mirrored along x so that they face the opposite way to our troops.
        go->transform()->localScale({-1, 1, 1});
    } else {
        go->transform()->localScale({1, 1, 1});
    }
    go->SetActive(true);
    ItemTroop* troop = go->GetComponent<ItemTroop>();
    // A template need not carry the component; it is added when absent.
    if (!troop) troop = go->AddComponent<ItemTroop>();
    if (campType == CogmarchCampType::Enemy && waveData) troop->SetTroopWaveData(*waveData);
    troop->InitData(troopType, campType);
    if (isTransmit) {
        GameData->AddTroopToTransmit(troop);
        Fennick::LogMgr::LogNormal("部队处理传送 transmitPos= ", at.x, ",", at.y, ",", at.z);
        go->transform()->localPosition({at.x, at.y - 0.1f, 0});
        troop->SetTransform(tape);
    } else {
        GameData->AddTroop(troop);
    }
    Fennick::LogMgr::LogNormal("我方部队buff处理");
    // Each new troop of ours takes one Trick charge as long as there are any, so two charges serve
    // the next two troops. Enemies neither use nor receive it.
    if (campType == CogmarchCampType::OurSide && GameData->HasBuff(GameSkillType::Trick)) {
        GameData->SubBuff(GameSkillType::Trick, 1);
        Fennick::LogMgr::LogNormal("测试数据 SkillData和SkillConfig 待处理");
        troop->AddBuff(CogmarchTroopBuffStateType::Trick, 1);
    }
}

// Soldiers produced on the board start on the tape at the position given, with z 0. A message
// without a soldier row is dropped silently.
void CogmarchGameCtrl::OnSendSoldierOut(std::shared_ptr<CogmarchSoldierData> soldier, engine::Vector2 pos) {
    if (!soldier || !soldier->soldierCfg) return;
    AddTroop(soldier->soldierCfg->id, CogmarchCampType::OurSide, true, engine::Vector3{pos.x, pos.y, 0},
             std::nullopt);
}

// The price is paid in the run's meat. The sound is optional; the sale counts without an audio
// manager.
void CogmarchGameCtrl::OnSellGear(int price) {
    CogmarchLevelDataManager::Instance()->AddGearMuscle(price, true);
    if (auto* audio = AudioMgr::Instance()) audio->PlaySound("UI_Sell");
}

// The pausedGame message is true for every stage except Start, so Preparation and End count as
// paused too.
void CogmarchGameCtrl::OnGameStateToggle(CogmarchGameStage stage) {
    GameData->GameStage(stage);
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::pausedGame,
                                                     stage != CogmarchGameStage::Start);
}

void CogmarchGameCtrl::OnPause() {
    const CogmarchGameStage before = GameData->GameStage();
    GameData->GameStage(CogmarchGameStage::Suspend);
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::pausedGame, true);
    engine::Ref<CogmarchGameCtrl> self(this);
    // The pause screen comes with the run panels; without it the run goes on as it was, rather
    // than staying paused with nothing to resume it.
    UIMgr::TryAsyncOpen<UIBase>("UI_CogmarchPause", [self, before](UIBase* ui) {
        // Restores the earlier stage only if no screen came and the stage is still Suspend. If the
        // run ended or resumed while the screen was loading, that newer stage must stand.
        if (!self || ui || self->GameData->GameStage() != CogmarchGameStage::Suspend) return;
        self->GameData->GameStage(before);
        Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::pausedGame,
                                                         before != CogmarchGameStage::Start);
    });
}

// Ends the run and, if revives are left, asks the player. The callback gets false at once when
// there are none, otherwise the answer once ReviveAnswer is called. Setting End first keeps Update
// still while the question is open.
void CogmarchGameCtrl::GameOver(std::function<void(bool)> callback) {
    GameData->GameStage(CogmarchGameStage::End);
    if (GameData->reliveNum <= 0) {
        if (callback) callback(false);
        return;
    }
    Fennick::LogMgr::LogNormal("打开复活UI");
    engine::Ref<CogmarchGameCtrl> self(this);
    auto answer = [self, callback](bool revived) {
        if (!self) return;
        // An answer costs a revive even when it is a refusal: with one left, declining leaves 0.
        --self->GameData->reliveNum;
        if (callback) callback(revived);
        if (!revived) return;
        Fennick::LogMgr::LogNormal("根据关卡 播放复活视频");
        self->GameData->GameStage(CogmarchGameStage::Start);
        DataMgr::Instance()->GetPayPointCfg(kRevivePayPoint);
    };
    // The revive screen answers through ReviveAnswer; without one the run is lost.
    _reviveAnswer = answer;
    UIMgr::TryAsyncOpen<UIBase>("UI_CogmarchRevive", [self](UIBase* ui) {
        if (!self || ui) return;
        self->ReviveAnswer(false);
    });
}

// Takes the stored answer out before calling it. A second call therefore does nothing, and a
// callback that runs into GameOver again can store a new answer without it being wiped afterwards.
void CogmarchGameCtrl::ReviveAnswer(bool revived) {
    auto answer = std::move(_reviveAnswer);
    _reviveAnswer = nullptr;
    if (answer) answer(revived);
}

// Shared by the three end events. In Preparation there is no run to take down, so it returns. The
// troops are hidden at once but destroyed later: EndGameRemove calls back first, then
// kCleanupDelay passes before DelayedCleanup.
void CogmarchGameCtrl::OnEndGameView() {
    if (GameData->GameStage() == CogmarchGameStage::Preparation) return;
    if (cogmarchGrid) cogmarchGrid->EndClear();
    SetActive(cogmarchGrid, false);
    SetActive(ndConveyorBelt, false);
    SetActive(gearShop, false);
    SetActive(ndTroop, false);
    engine::Ref<CogmarchGameCtrl> self(this);
    GameData->EndGameRemove([self] {
        if (!self) return;
        engine::Timer::Register(
            kCleanupDelay,
            [self] {
                if (self) self->DelayedCleanup();
            },
            false, false, self.get());
        Fennick::LogMgr::LogNormal("清理对象池");
    });
    if (ndOurSideBase) ndOurSideBase->ShowHp(false);
    SetActive(UITop, false);
    Fennick::LogMgr::LogNormal("恢复基地动画物体");
}

// Makes ndTroop visible again for the next run and destroys whatever hangs under the troop and
// bullet nodes when the timer fires.
void CogmarchGameCtrl::DelayedCleanup() {
    SetActive(ndTroop, true);
    if (ndTroop) CustomExtension::DestroyAllChildren(ndTroop.get());
    if (ndBullet) CustomExtension::DestroyAllChildren(ndBullet.get());
}

// Replaces the wave label with a fixed text in another size. A later UpdateTopDisplay changes the
// text back but leaves the font size.
void CogmarchGameCtrl::UpTop() {
    if (!labName) return;
    labName->text("关卡");
    labName->fontSize(kDailyTopFontSize);
}

void CogmarchGameCtrl::OnBack() {
    MiniGameManager::Instance()->BackToMain();
}

// Refuses a tag that is already present; RemoveTag relies on this, as it erases just the first
// match.
bool CogmarchGameCtrl::AddTag(const std::string& tag) {
    if (HasTag(tag)) return false;
    tagList.push_back(tag);
    return true;
}

bool CogmarchGameCtrl::HasTag(const std::string& tag) const {
    return std::find(tagList.begin(), tagList.end(), tag) != tagList.end();
}

void CogmarchGameCtrl::RemoveTag(const std::string& tag) {
    auto it = std::find(tagList.begin(), tagList.end(), tag);
    if (it != tagList.end()) tagList.erase(it);
}

// The timer knows the tag by its text, not by the time it was added. With a delay of 5 seconds, a
// tag removed at 2 and added again at 3 still disappears at 5.
void CogmarchGameCtrl::RemoveTagAfterDelay(const std::string& uuid, float delay) {
    engine::Ref<CogmarchGameCtrl> self(this);
    engine::Timer::Register(
        delay,
        [self, uuid] {
            if (self) self->RemoveTag(uuid);
        },
        false, false, this);
}

engine::Vector3 CogmarchGameCtrl::GetGameGoldWpos() const {
    Fennick::LogMgr::LogNormal("GetGameGoldWpos 待实现");
    return {};
}

void CogmarchGameCtrl::UseSkill(int /*back*/, int /*p1*/, int /*effectValue*/) {
    Fennick::LogMgr::LogNormal("使用技能");
}

// Stops the run and destroys its bullets, then sends GameEnd, which leads to OnEndGameView. The
// stage must be set before that, since the view's teardown is skipped in Preparation.
void CogmarchGameCtrl::OnEndGame() {
    Fennick::LogMgr::LogNormal("结束游戏");
    GameData->GameStage(CogmarchGameStage::End);
    for (auto it = bulltList.rbegin(); it != bulltList.rend(); ++it)
        if (*it) engine::Object::Destroy(it->get());
    bulltList.clear();
    if (EffectCtrl) EffectCtrl->OnEndGame();
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::GameEnd);
}

void CogmarchGameCtrl::OnEndGame1(bool isWin) {
    Fennick::LogMgr::LogNormal("停止背景音乐 OnEndGame1");
    // Has to come before the gold is computed, as the amount returned by the stopped effects
    // belongs to the run's gold.
    if (EffectCtrl) GameData->goldNum += EffectCtrl->StopAllGoldEffects();
    PlayerMgr* player = PlayerMgr::Instance();
    auto& user = player->UserData();
    user.levelCoin = std::min(user.levelCoin, kLevelCoinMax);
    const float buff = GameData->GetBuffValue(CogmarchGameData::AttributeDrugType::BuffType03);
    const float card = player->GetCardGoldResultAddition();
    using Model = CogmarchGameData::CogmarchGameModel;
    // Judged by the enemy base's health and separate from isWin; without an enemy base it is
    // false.
    const bool enemyFell = ndEnemyBase && ndEnemyBase->hp <= 0;
    // A counterpart's diamonds come before the result takes them, so that they are shown and granted.
    if (enemyFell && GameData->gameModle == Model::Counterpart) GameData->diamondNum += user.PassDungeon();
    const int diamonds = GameData->diamondNum;
    if (user.level == user.levelMax) Fennick::LogMgr::LogNormal("满级玩家特殊奖励");
    // A run with no troops counted gives share 0 instead of dividing by zero.
    const float share = isWin ? 1.0f
                        : GameData->troopMax > 0
                            ? static_cast<float>(GameData->killNum) / static_cast<float>(GameData->troopMax)
                            : 0.0f;
    const int gold = static_cast<int>((buff + card + share) * static_cast<float>(GameData->goldNum));
    if (enemyFell) {
        if (GameData->gameModle == Model::Normal) {
            Fennick::LogMgr::LogNormal("游戏胜利");
            // Progress moves on before UpLevelView is sent below, so the arrows are drawn from the
            // new level state.
            user.PassLevel(1);
        } else if ((GameData->gameModle == Model::Boss || GameData->gameModle == Model::DailyCounterpart) &&
                   isWin && ndOurSideBase && ndOurSideBase->hp > 0) {
            Fennick::LogMgr::LogNormal("打开UIDungeonResult");
        }
    }
    Fennick::LogMgr::LogNormal("打开UIGameResult");
    Fennick::LogMgr::LogNormal(isWin ? "打开UIGameResult win" : "打开UIGameResult lose");
    // The panel may open after this method has returned, so it gets copies of the results. If it
    // does not open, the main view is still restored.
    UIMgr::TryAsyncOpen<UI_CogmarchGameResult>(UI_CogmarchGameResult::kTypeName,
                                               [gold, diamonds, isWin](UI_CogmarchGameResult* ui) {
                                                   if (ui) ui->Init(gold, diamonds, isWin);
                                               });
    Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::UpLevelView);
    SetActive(UIMain, true);
}

}  // namespace MiniGame::Cogmarch
