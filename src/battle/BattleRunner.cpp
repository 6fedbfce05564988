/*
 * Plays one battle from a text choice and an army, with no user at the controls, and reports the
 * outcome. Run is the whole path: it parses the choice, sets up the game objects, enters the mode,
 * waits for the formation screen, places the player's army, presses the start button and steps the
 * runtime until the battle ends or its time runs out. The order matters, since each stage uses
 * objects that the one before it has brought up. Failures are logged and end the run early, with
 * the result filled only as far as it got.
 */
#include "battle/BattleRunner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "battle/BattleExtention.h"
#include "battle/BattleGameScene.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/GroupSerializeData.h"
#include "battle/SoldierGroup.h"
#include "battle/UI_Battle.h"
#include "battle/UI_BattleFormation_New.h"
#include "boot/AssetsManager.h"
#include "core/EnumExtension.h"
#include "data/BattleEnemyConfig.h"
#include "data/ConfigManager.h"
#include "data/WorldBossConfig.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "ui/UIMgr.h"

namespace {

// A child path below the formation screen's transform; it must follow the names in that screen's
// hierarchy.
constexpr const char* kRunnerStartButton = "Bottom/BeginBattle";

// Empty parts are kept and there is always at least one part: "PVP:" gives "PVP" and "". The parts
// are views into the given text, which must outlive them.
std::vector<std::string_view> RunnerSplit(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t colon; (colon = text.find(':', start)) != std::string_view::npos; start = colon + 1)
        parts.push_back(text.substr(start, colon - start));
    parts.push_back(text.substr(start));
    return parts;
}

bool RunnerReadArmy(const std::string& file, GroupSerializeData& army) {
    std::ifstream in(file);
    if (!in) {
        engine::Debug::LogError("battle: cannot read the army " + file);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const engine::JsonResult read = GroupSerializeData::FromJson(text.str(), army);
    if (!read.ok) engine::Debug::LogError("battle: the army " + file + " does not read: " + read.error);
    return read.ok;
}

// What the start scene would have made: the design tables and a game root with default records,
// in the army's epoch, whose kinds the formation offers.
void RunnerPrepareGame(int epoch) {
    // Objects that already exist are reused, and the tables are initialised only when they are
    // created here. Both roots must survive the scene changes of the battle entry, hence
    // DontDestroyOnLoad.
    if (!ConfigManager::Instance()) {
        auto* configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        engine::Object::DontDestroyOnLoad(configs->gameObject());
        configs->battleConfig->Init();
        configs->skillConfig->Init();
    }
    if (!GameManager::Instance()) {
        auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        engine::Object::DontDestroyOnLoad(root->gameObject());
    }
    GameManager* root = GameManager::Instance();
    if (!root->PlayerData) {
        root->PlayerData = std::make_shared<PlayerData>();
    }
    // An epoch of 0 or less becomes 1. It is set before the military set-up below, which then
    // finds the record complete.
    root->PlayerData->epoch = std::max(1, epoch);
    // The start-up's military set-up: the player's kinds fight at their stored levels.
    MilitaryManager::Instance()->Init();
    UIMgr::Instance();
}

// The player's soldiers stand at the record's levels, as in the game; a temporary profile takes
// each kind's level from its first entry in the army file, so that a file states an army.
void RunnerRecordArmyLevels(const GroupSerializeData& army) {
    const std::shared_ptr<MilitaryData> record = MilitaryData::Current();
    std::set<std::string> taken;
    // insert reports true only for the first entry of an ID, so levels 5 and then 2 for one kind
    // store 5. IDs that begin with an underscore are passed over.
    for (const SoldierSerializeData& s : army.soldierDatas)
        if (!s.soliderID.starts_with('_') && taken.insert(s.soliderID).second)
            record->soldierLevelDict[s.soliderID] = s.soldierLevel;
}

// Counts the soldiers in the first group of a side, skipping empty references. A missing scene,
// side or group counts as 0, which Run treats like an empty army.
int RunnerGroupSize(BattleManager* mgr, BattleCamp camp) {
    BattleGameScene* scene = mgr->GameSceneRoot();
    engine::Transform* side = !scene                   ? nullptr
                              : camp == BattleCamp::PC ? scene->PCGroup.get()
                                                       : scene->AIGroup.get();
    SoldierGroup* group =
        side && side->childCount() > 0 ? side->GetChild(0)->GetComponent<SoldierGroup>() : nullptr;
    int count = 0;
    if (group)
        for (const auto& s : group->soldiers)
            if (s) ++count;
    return count;
}

}  // namespace

// Accepts PVP:file, FRIENDBATTLE:file, WORLDBOSS:name, PVE:id and PVE:id:level:rate; anything else
// gives nothing. A file path that holds a colon splits into more parts and is refused.
std::optional<BattleRunner::Choice> BattleRunner::ParseChoice(std::string_view battle) {
    const std::vector<std::string_view> parts = RunnerSplit(battle);
    if (parts.size() < 2 || parts[1].empty()) return std::nullopt;
    Choice choice;
    choice.arg = std::string(parts[1]);
    if (parts[0] == "PVP" || parts[0] == "FRIENDBATTLE") {
        if (parts.size() != 2) return std::nullopt;
        choice.mode = parts[0] == "PVP" ? BattleMode::PVP : BattleMode::FRIENDBATTLE;
        return choice;
    }
    if (parts[0] == "WORLDBOSS") {
        // The name is checked here against the enum and the boss kinds, which lets Run dereference
        // the same lookup without a test.
        const std::optional<SoldierType> type = EnumExtension::FromName<SoldierType>(choice.arg);
        if (parts.size() != 2 || !type || !BattleExtention::isWorldBoss(*type)) return std::nullopt;
        choice.mode = BattleMode::WORLDBOSS;
        return choice;
    }
    // PVE leaves the mode at its default. Level and rate come together or not at all, so three
    // parts are refused.
    if (parts[0] != "PVE" || (parts.size() != 2 && parts.size() != 4)) return std::nullopt;
    if (parts.size() == 4) {
        // The whole part must be a number: "3" passes, while "3x", "" and "-1" do not.
        auto [end, error] = std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), choice.level);
        if (error != std::errc() || end != parts[2].data() + parts[2].size() || choice.level < 0)
            return std::nullopt;
        double rate = 0;
        auto [rateEnd, rateError] = std::from_chars(parts[3].data(), parts[3].data() + parts[3].size(), rate);
        // Written as a negation so that NaN, which compares false with everything, is refused
        // along with zero and negative rates.
        if (rateError != std::errc() || rateEnd != parts[3].data() + parts[3].size() || !(rate > 0))
            return std::nullopt;
        choice.rate = BigNumber(rate);
    }
    return choice;
}

BattleRunner::Result BattleRunner::Run(engine::Runtime& runtime, const Options& options) {
    Result result;
    const std::optional<Choice> choice = ParseChoice(options.battle);
    if (!choice) {
        engine::Debug::LogError("battle: cannot read --battle " + options.battle);
        result.exitCode = 2;
        return result;
    }
    result.mode = EnumExtension::GetName(choice->mode);
    // Seeded before the set-up and the battle entry, so that random draws made there also follow
    // the seed.
    if (options.seed) engine::Random::InitState(*options.seed);
    GroupSerializeData army;
    // An army given in memory takes precedence, and the file is then not opened.
    if (options.army)
        army = *options.army;
    else if (!RunnerReadArmy(options.armyFile, army))
        return result;
    RunnerPrepareGame(army.epoch);
    if (options.levelsFromArmy) RunnerRecordArmyLevels(army);
    // Each step through this helper is counted, including those spent waiting for the formation
    // screen and for the start.
    auto frame = [&] {
        runtime.RunFrames(1, options.frameDelta);
        ++result.frames;
    };
    BattleManager* mgr = BattleManager::Instance();
    if (choice->mode == BattleMode::PVE) {
        mgr->EnterPVE(choice->arg, choice->level, choice->rate, 1, "grass");
    } else if (choice->mode == BattleMode::WORLDBOSS) {
        ConfigManager* tables = ConfigManager::Instance();
        const std::shared_ptr<WorldBossConfig> boss =
            tables ? tables->GetWorldBossConfig(*EnumExtension::FromName<SoldierType>(choice->arg)) : nullptr;
        if (!boss) {
            engine::Debug::LogError("battle: no world-boss record for " + choice->arg);
            return result;
        }
        mgr->EnterWorldBoss(*boss, "");
    } else {
        // In the remaining modes the argument names the enemy's army file, which is read only when
        // no enemy army is given in memory.
        GroupSerializeData enemyArmy;
        if (options.enemyArmy)
            enemyArmy = *options.enemyArmy;
        else if (!RunnerReadArmy(choice->arg, enemyArmy))
            return result;
        if (choice->mode == BattleMode::PVP)
            mgr->EnterPVP(enemyArmy, 1);
        else
            mgr->EnterFriendBattle(enemyArmy);
    }
    // The entry's scene step opens the formation screen; a refused entry leaves the mode unset.
    UI_BattleFormation_New* formation = nullptr;
    // Scenes and screens come up only while frames run, so the wait has to step the runtime
    // itself. It gives up after 600 frames.
    for (int i = 0; i < 600 && mgr->CurBattleMode != BattleMode::NOT_IN_BATTLE && !formation; ++i) {
        frame();
        formation = UIMgr::Instance()->FindUI<UI_BattleFormation_New>();
    }
    if (!formation) {
        engine::Debug::LogError("battle: no formation screen for " + options.battle);
        return result;
    }
    mgr->GenerateSoldiersByGroupData(BattleCamp::PC, army);
    // Only the player's side is generated here; the enemy must already stand as a result of the
    // mode's entry.
    if (RunnerGroupSize(mgr, BattleCamp::PC) == 0 || RunnerGroupSize(mgr, BattleCamp::AI) == 0) {
        engine::Debug::LogError("battle: a side has no soldier");
        return result;
    }

    engine::Transform* start = formation->transform()->Find(kRunnerStartButton);
    auto* button = start ? start->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Debug::LogError(std::string("battle: the formation screen has no ") + kRunnerStartButton);
        return result;
    }
    // The last moment at which both armies stand and the battle has not begun.
    if (options.onPlaced) options.onPlaced();
    // Going through the button's own click event keeps the formation screen's checks in force, so
    // it can still refuse the army.
    button->onClick().Invoke();
    for (int i = 0; i < 60 && !mgr->InBattle(); ++i) frame();
    // A side the formation refused (fliers alone on land) never began: no side won.
    const bool began = mgr->InBattle();
    if (!began)
        engine::Debug::LogError("battle: the formation refused the army: no unit of it holds the field");
    const double begin = engine::Time::time();
    // The limit counts game time, not real time. The callback gets the time elapsed before the
    // step, so its first call receives 0.
    while (mgr->InBattle() && engine::Time::time() - begin < options.seconds) {
        if (options.onFrame) options.onFrame(engine::Time::time() - begin);
        frame();
    }
    // Taken before the wait below, which therefore adds nothing to the battle's length.
    result.battleSeconds = engine::Time::time() - begin;
    // The result step runs kResultDelay real seconds after the end: the panels' work runs too.
    const double ended = engine::Time::realtimeSinceStartup();
    // Without a battle screen there is nothing to wait for, so that counts as done.
    auto resultStepRan = [mgr] {
        UI_Battle* hud = mgr->battleUI.get();
        return !hud || !hud->resultsShown.empty();
    };
    // Skipped when the time ran out, because the battle is then still going on. The extra second
    // bounds the wait if no result is ever shown.
    if (!mgr->InBattle())
        while (!resultStepRan() && engine::Time::realtimeSinceStartup() - ended < UI_Battle::kResultDelay + 1)
            runtime.RunFrames(1, options.frameDelta);  // not counted: frames reports the battle's
    result.pcAlive = static_cast<int>(mgr->pcTotalSoldiers.size());
    result.aiAlive = static_cast<int>(mgr->aiTotalSoldiers.size());
    result.kills = mgr->countableDeadEnemy.Count();
    // A battle that never began or ran out of time gets no winner.
    if (began && !mgr->InBattle()) {
        // PVP is decided by the special soldiers alone: with none left to the enemy the player
        // wins, even if three ordinary ones live and aiAlive reports 3. The other modes need the
        // enemy side empty. The win is tested first, so when both sides are finished the player
        // has it.
        const bool won =
            choice->mode == BattleMode::PVP ? mgr->aiSpecialSoldierCount == 0 : mgr->aiTotalSoldiers.empty();
        if (won)
            result.winner = "PC";
        else if (mgr->pcSpecialSoldierCount == 0)
            result.winner = "AI";
    }
    // Either side winning counts as a completed run, so a defeat also gives 0; only a battle
    // without a winner gives 1.
    result.exitCode = result.winner == "none" ? 1 : 0;
    return result;
}

// The ordered JSON type keeps the keys in the order written here. The exit code is not part of the
// text.
std::string BattleRunner::ToJson(const Result& result) {
    nlohmann::ordered_json j;
    j["mode"] = result.mode;
    j["winner"] = result.winner;
    j["battleSeconds"] = result.battleSeconds;
    j["frames"] = result.frames;
    j["pcAlive"] = result.pcAlive;
    j["aiAlive"] = result.aiAlive;
    j["kills"] = result.kills;
    return j.dump();
}
