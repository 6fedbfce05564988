/*
 * Holds the current missions and the agents in memory and writes the missions back into the
 * miracle record. Entering builds the agents first, then the saved missions, because a sent
 * mission takes its agents from that table; the day's draw follows. The staffing search places
 * free agents on unsent missions, after which AutoDispatch sends them or HaveMissionToDispatch
 * undoes the placing. A claim starts in GainMission and ends in MarkClaimed, which the registered
 * claim handler calls. Missions and the table share the same agent objects, so occupation set
 * through one is seen through the other.
 */
#include "economy/AlogyMissionManager.h"

#include <algorithm>

#include "cards/CardData.h"
#include "cards/CardEffectManager.h"
#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "data/AlogyConfig.h"
#include "data/AlogyMissionConfig.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/MiracleConfig.h"
#include "data/PlayerData.h"
#include "economy/AlogyMissionEx.h"
#include "economy/GameManager.h"
#include "economy/MiracleSaveData.h"
#include "economy/RewardH.h"
#include "economy/UI_Miracle.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "hub/DailyMissionManager.h"
#include "platform/CounterHelper.h"
#include "ui/TipManager.h"

namespace {

// std::stoi throws on text without a leading number and on overflow; both become 0, which the
// lookups then treat as an ordinary id.
int AlogyMiracleNumber(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// Hardest first: ascending by difficulty, then reversed.
void AlogyHardestFirst(std::vector<AlogyMissionManager::MissionPtr>& list) {
    // Equal difficulties end up in the reverse of their earlier order: a(1), b(2), c(1) sorts to
    // a, c, b and reverses to b, c, a. Sorting that result again gives b, a, c, so this is not the
    // same as a stable descending sort.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->difficult() < b->difficult(); });
    std::reverse(list.begin(), list.end());
}

}  // namespace

void AlogyMissionManager::onGetInstance() {
    alogy_cfg = engine::Resources::Load<AlogyConfig>(AlogyConfig::AssetPath);
    mission_cfg = engine::Resources::Load<AlogyMissionConfig>(AlogyMissionConfig::AssetPath);
    miracle_cfg = engine::Resources::Load<MiracleConfig>(MiracleConfig::AssetPath);
}

// Looked up afresh on each call and null while the game root or its record is absent, so callers
// test it before use.
MiracleSaveData* AlogyMissionManager::Record() {
    GameManager* root = GameManager::Instance();
    return root ? root->MiracleSaveData.get() : nullptr;
}

// Known agents are reset in place rather than replaced, so missions that hold them keep pointing
// at the table's objects. The reset also frees agents on sent missions; whoever calls this must
// mark those occupied again, as RefreshAlogyAgent does.
void AlogyMissionManager::SyncAlogyAgents() {
    std::shared_ptr<CardData> cards = CardData::Current();
    if (!cards) return;
    const CardUtils::CardMap& rows = CardUtils::Instance()->GetGiantCards();
    for (const std::string& id : cards->giants()) {
        auto known = alogy_agents.find(id);
        if (known != alogy_agents.end()) {
            known->second->Reset();
            continue;
        }
        auto row = rows.find(id);
        if (row == rows.end()) continue;
        alogy_agents.insert_or_assign(id, std::make_shared<AlogyAgent>(row->second));
    }
}

AlogyMissionManager::AgentPtr AlogyMissionManager::FindAgent(const std::string& id) const {
    auto it = alogy_agents.find(id);
    return it == alogy_agents.end() ? nullptr : it->second;
}

AlogyMissionManager::MissionPtr AlogyMissionManager::FindMission(int id) const {
    auto it = std::find_if(missions_data.begin(), missions_data.end(),
                           [&](const MissionPtr& m) { return m->id == id; });
    return it == missions_data.end() ? nullptr : *it;
}

std::vector<AlogyMissionManager::AgentPtr> AlogyMissionManager::GetFitAgents(
    const AlogyMission& mission) const {
    std::vector<AgentPtr> fit;
    // Occupation is not tested here, unlike in StaffMission, which leaves out occupied agents
    // itself.
    for (const auto& [id, agent] : alogy_agents)
        if (mission.isAgentFitMissionCond(*agent)) fit.push_back(agent);
    return fit;
}

bool AlogyMissionManager::isUnlockAlogy() const {
    std::shared_ptr<Config> settings = ConfigManager::GetConfig();
    if (settings && settings->unlockAll) return true;
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData || !alogy_cfg) return false;
    return static_cast<int>(root->PlayerData->equipmentDic.size()) >=
           alogy_cfg->Get_unlock_alogy_miracle_count(kConfigRow);
}

// Appends without clearing, so missions_data must be empty beforehand or the saved missions would
// be listed twice. A save whose row is gone is skipped because a mission reads its values through
// that row; it leaves the record at the next Save.
void AlogyMissionManager::RebuildMissions() {
    MiracleSaveData* record = Record();
    if (!record) return;
    for (const AlogyMissionSave& save : record->alogySaveData.alogy_mission_info) {
        if (!mission_cfg || !mission_cfg->Get_miracle_id(save.id)) {
            Fennick::LogMgr::LogError("考古任务配置不存在, 存档任务已丢弃: ", save.id);
            continue;
        }
        missions_data.push_back(
            std::make_shared<AlogyMission>(AlogyMission::LoadFromSavaData(save, mission_cfg, alogy_agents)));
    }
}

void AlogyMissionManager::EnterAlogyMission() {
    missions_data.clear();
    SyncAlogyAgents();
    if (UI_AlogyMission* view = UI_Miracle::OpenAlogyView()) view->onEnter();
    RebuildMissions();
    MiracleSaveData* record = Record();
    if (record && !record->alogySaveData.daily_refreshed) {
        // Only sent, unclaimed missions survive the daily reset. The others must go before the
        // draw, since RandomAlogyMissions skips listed ids and could not draw them again.
        std::erase_if(missions_data, [](const MissionPtr& m) { return m->state != MissionState::Tasking; });
        const int count = alogy_cfg ? alogy_cfg->Get_mission_count(kConfigRow) : 0;
        for (MissionPtr& m : RandomAlogyMissions(count)) missions_data.push_back(std::move(m));
        // Set before Save, so the flag and the new list go into the record together and a second
        // entry on the same day draws nothing.
        record->alogySaveData.daily_refreshed = true;
        Save();
    }
    if (UI_AlogyMission* view = UI_Miracle::OpenAlogyView()) view->SetMissionData(missions_data);
    once_red_show_state = false;
    isLoaded = true;
}

void AlogyMissionManager::TryLoadAlogyMission() {
    MiracleSaveData* record = Record();
    // Before the day's draw the record still holds the earlier list, which is left for
    // EnterAlogyMission to sort out. The test for an empty list guards against RebuildMissions
    // appending a second copy.
    if (isLoaded || !record || !record->alogySaveData.daily_refreshed || !missions_data.empty()) return;
    SyncAlogyAgents();
    RebuildMissions();
}

void AlogyMissionManager::ExitAlogyMission() {
    if (UI_AlogyMission* view = UI_Miracle::OpenAlogyView()) view->onExit();
}

std::vector<AlogyMissionManager::MissionPtr> AlogyMissionManager::RandomAlogyMissions(int count) {
    std::vector<MissionPtr> pool;
    if (!mission_cfg) return pool;
    const int maxLevel = alogy_cfg ? alogy_cfg->Get_miracle_max_level(kConfigRow) : 0;
    const int rate = alogy_cfg ? alogy_cfg->Get_level_weight_rate(kConfigRow) : 1;
    for (int id : mission_cfg->id) {
        const std::string miracle = mission_cfg->Get_miracle_id(id).value_or("");
        if (!UnlockMiracle(miracle) || GetMiracleLv(miracle) < mission_cfg->Get_miracle_lv(id) ||
            FindMission(id))
            continue;
        auto mission = std::make_shared<AlogyMission>(id, mission_cfg);
        // Rows below the highest level take the configured rate and the others 1. Without
        // alogy_cfg the rate is 1 too, so the levels then make no difference.
        mission->weight_rate = mission_cfg->Get_miracle_lv(id) < maxLevel ? rate : 1;
        pool.push_back(std::move(mission));
    }
    int total = 0;
    for (const MissionPtr& m : pool) total += m->weight();
    std::vector<MissionPtr> drawn;
    for (int round = 0; round < count; ++round) {
        // A pool smaller than count simply yields fewer missions, and a total of 0 leaves nothing
        // to weigh.
        if (pool.empty() || total <= 0) break;
        const int r = engine::Random::Range(0, total);
        int sum = 0;
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            // With weights 3, 5 and 2 the total is 10. For r = 3 the first sum, 3, is not above r,
            // while the second, 8, is, so the second mission is drawn. The total falls to 5 and
            // the next round chooses between 3 and 2.
            sum += (*it)->weight();
            if (sum <= r) continue;
            // The total must stay equal to the sum of the weights still in the pool, so the drawn
            // weight comes off before the entry is erased. The erase invalidates the iterator,
            // hence the break right after it.
            total -= (*it)->weight();
            drawn.push_back(*it);
            pool.erase(it);
            break;
        }
    }
    AlogyHardestFirst(drawn);
    return drawn;
}

int AlogyMissionManager::RestExtraAlogyMissionCount() const {
    MiracleSaveData* record = Record();
    const int allowed = (alogy_cfg ? alogy_cfg->Get_extra_mission_count(kConfigRow) : 0) +
                        CardEffectManager::Instance()->GetExtraArchaeologyTaskAdd();
    // Clamped because the allowance includes a card bonus that can change: 2 allowed with 3
    // already used gives 0, not -1. Without a record nothing counts as used.
    return std::max(0, allowed - (record ? record->alogySaveData.daily_add_count : 0));
}

bool AlogyMissionManager::AddAlogyMission(const std::vector<MissionPtr>& list) {
    MiracleSaveData* record = Record();
    if (!record || RestExtraAlogyMissionCount() < 1 || list.empty()) return false;
    missions_data.insert(missions_data.end(), list.begin(), list.end());
    // One addition is used up per call, however many missions the list brings.
    record->alogySaveData.daily_add_count += 1;
    Save();
    for (const MissionPtr& m : list) SendCounter(*m, "增加任务");
    return true;
}

void AlogyMissionManager::DispatchMission(AlogyMission& mission) {
    // The state changes before Save so that the mission is stored as sent. Save writes
    // missions_data, so the mission must be in that list for the dispatch to be kept.
    mission.BeginTasking();
    Save();
    SendCounter(mission, "派遣任务");
    DailyMissionManager::Instance()->SaveDailyMissionData(DailyMissonType::进行n次考古派遣, 1);
}

void AlogyMissionManager::ClearDispatchCacheData() {
    // Sent and claimed missions are passed over, so agents that are away stay occupied.
    for (const MissionPtr& m : missions_data)
        if (m->state == MissionState::Untasking) ClearDispatchCacheData(*m);
}

void AlogyMissionManager::ClearDispatchCacheData(AlogyMission& mission) {
    // The agents must be freed first: the mission's own Reset empties its agent list but leaves
    // their occupation alone, so in the other order they would stay occupied with no mission
    // holding them.
    for (const AgentPtr& agent : mission.mission_agents) agent->Reset();
    mission.Reset();
}

// Depth-first search with backtracking, where depth is the number of agents already placed and k
// the number wanted. With A, B, C and k = 2 it tries AB, AC, BA, BC, CA, CB. Both orders count
// because an agent takes every open condition it fulfils, which may leave nothing for the next
// one. On success the agents stay on the mission; on failure each one placed here has been
// removed.
bool AlogyMissionManager::TrySelections(AlogyMission& mission, const std::vector<AgentPtr>& candidates,
                                        size_t k, std::vector<bool>& used, size_t depth) {
    // The ordered selections, outer index first, built as they are walked. A refused agent ends
    // every selection that starts with the agents before it, since the mission cannot fill then.
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (used[i] || !mission.AddAgent(candidates[i])) continue;
        used[i] = true;
        const bool staffed =
            depth + 1 == k ? mission.CouldSend() : TrySelections(mission, candidates, k, used, depth + 1);
        if (staffed) return true;
        mission.RemoveAgent(candidates[i]);
        used[i] = false;
    }
    return false;
}

// With at least as many free fitting agents as places, the team is searched among those alone.
// With fewer, the fitting ones are placed first and other free agents fill the rest. A false
// result may leave some agents on the mission, so the caller has to clear it.
bool AlogyMissionManager::StaffMission(AlogyMission& mission) {
    std::vector<AgentPtr> candidates;
    for (const auto& [id, agent] : alogy_agents)
        if (!agent->isOccupied() && mission.isAgentFitMissionCond(*agent)) candidates.push_back(agent);
    const int members = mission.cond_memeber();
    if (static_cast<int>(candidates.size()) >= members) {
        if (members < 1 || members > 3) return false;  // no selections of that size
        std::vector<bool> used(candidates.size(), false);
        return TrySelections(mission, candidates, static_cast<size_t>(members), used, 0);
    }
    if (candidates.size() == 1) {
        mission.AddAgent(candidates[0]);
    } else if (candidates.size() == 2) {
        mission.AddAgent(candidates[0]);
        mission.AddAgent(candidates[1]);
        // The second order can succeed where the first fails: if A could take either of two
        // conditions and B only the first, A placed first may take B's. Clearing in between frees
        // both agents for the retry.
        if (!mission.FitAllSubCond()) {
            ClearDispatchCacheData(mission);
            mission.AddAgent(candidates[1]);
            mission.AddAgent(candidates[0]);
        }
    }
    // AddAgent accepts an agent that fulfils nothing only once every condition is met, so filling
    // the remaining places makes sense only after this test.
    if (!mission.FitAllSubCond()) return false;
    for (const auto& [id, agent] : alogy_agents) {
        if (mission.CouldSend()) break;
        if (!agent->isOccupied()) mission.AddAgent(agent);
    }
    return mission.CouldSend();
}

std::vector<AlogyMissionManager::MissionPtr> AlogyMissionManager::getCoundDispatchMissionList() {
    std::vector<MissionPtr> staffed;
    // The order decides who gets scarce agents: a staffed mission keeps its team occupied, so
    // easier missions choose from what is left.
    AlogyHardestFirst(missions_data);
    // Points at the mission being staffed only while its search runs. If that throws, just this
    // one is cleared, and the missions staffed before it are still returned with their agents.
    AlogyMission* current = nullptr;
    try {
        for (const MissionPtr& m : missions_data) {
            if (m->state != MissionState::Untasking) continue;
            current = m.get();
            if (StaffMission(*m))
                staffed.push_back(m);
            else
                ClearDispatchCacheData(*m);
            current = nullptr;
        }
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError("考古派遣搜索出错: ", e.what());
        // The mission being staffed keeps no agents, so they stay free for later searches.
        if (current) ClearDispatchCacheData(*current);
    }
    return staffed;
}

void AlogyMissionManager::AutoDispatch() {
    try {
        std::vector<MissionPtr> staffed = getCoundDispatchMissionList();
        // The search has finished before the first mission is sent. Each send saves on its own, so
        // a later exception leaves the earlier ones sent.
        for (const MissionPtr& m : staffed) DispatchMission(*m);
        if (staffed.empty())
            TipManager::ShowNotification(LocalizationHelper::GetWord("当前没有能派遣的考古任务"), 2.5f);
        else
            TipManager::ShowNotification(
                LocalizationHelper::GetWord("已派遣{0}个考古任务", static_cast<int>(staffed.size())), 2.5f);
        if (UI_AlogyMission* view = UI_Miracle::OpenAlogyView()) view->RefreshAllMissionState();
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError("考古自动派遣出错: ", e.what());
    }
}

bool AlogyMissionManager::HaveMissionToDispatch() {
    std::vector<MissionPtr> staffed = getCoundDispatchMissionList();
    // Missions that could not be staffed were already cleared by the search, so only the staffed
    // ones need undoing. Two effects remain: missions_data stays sorted, and agents placed earlier
    // on unsent missions are released.
    for (const MissionPtr& m : staffed) ClearDispatchCacheData(*m);
    return !staffed.empty();
}

namespace {

// This key ties together the handler's registration, the opening of a claim and the test for an
// open one. A claim can be settled at a later start, so changing the key would cut open claims off
// from their handler.
constexpr const char* kAlogyClaim = "alogyMission";

// The claim of an archaeology mission, accepted (or given up): the mission is claimed and its
// agents freed; a mission no longer listed is marked in the record, so it never pays twice.
[[maybe_unused]] const bool kAlogyClaimRegistered =
    RewardH::RegisterClaim(kAlogyClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // A claim given up needs no mark and counts as handled at once, leaving the mission open.
        // A paid one counts as handled only when MarkClaimed had a record to write to.
        return !paid ||
               AlogyMissionManager::Instance()->MarkClaimed(of.is_number_integer() ? of.get<int>() : 0);
    });

}  // namespace

bool AlogyMissionManager::MarkClaimed(int id) {
    MiracleSaveData* record = Record();
    if (!record) return false;
    // The claim may be settled at a later start, before the tab was opened, so the saved missions
    // are loaded first if they can be.
    TryLoadAlogyMission();
    if (MissionPtr claimed = FindMission(id)) {
        // Marking twice is harmless: the second call reports success without another save or
        // counter.
        if (claimed->state == MissionState::Gained) return true;
        claimed->state = MissionState::Gained;
        for (const AgentPtr& agent : claimed->mission_agents) agent->Reset();
        Save();
        SendCounter(*claimed, "领取奖励");
        return true;
    }
    // The row is changed directly because Save would rebuild all rows from missions_data, which
    // does not contain this mission. An id without a row is still reported as marked.
    for (AlogyMissionSave& save : record->alogySaveData.alogy_mission_info)
        if (save.id == id) save.state = static_cast<int>(MissionState::Gained);
    record->SetDirty();
    return true;
}

void AlogyMissionManager::GainMission(AlogyMission& mission,
                                      const std::vector<std::optional<RewardConfig>>& rewards,
                                      const std::vector<engine::Transform*>& sources,
                                      std::function<void(bool)> done) {
    // The id is copied and the callback captures no reference to the mission, so it stays valid if
    // the list is rebuilt before the answer arrives.
    const int id = mission.id;
    if (mission.state == MissionState::Gained || IsClaiming(id)) {
        if (done) done(false);
        return;
    }
    // The grant gets only the rewards present, while the callback keeps the full list so that
    // indexes still match the sources: with the middle of three places empty, two rewards are
    // granted and the third still flies from the third source.
    std::vector<RewardConfig> granted;
    for (const auto& reward : rewards)
        if (reward) granted.push_back(*reward);
    // The sources are scene objects: held by reference, null once their rows are gone.
    std::vector<engine::Ref<engine::Transform>> from(sources.begin(), sources.end());
    RewardH::GainClaim(granted, kClaimReason, kAlogyClaim, id, [rewards, from, done](bool ok) {
        if (ok)
            for (size_t i = 0; i < rewards.size() && i < from.size(); ++i)
                if (rewards[i] && from[i]) AlogyMissionEx::ShowRewardEffect(*rewards[i], from[i].get());
        if (done) done(ok);
    });
}

bool AlogyMissionManager::IsClaiming(int missionId) const {
    return RewardH::ClaimOpen(kAlogyClaim, missionId);
}

void AlogyMissionManager::Save() {
    MiracleSaveData* record = Record();
    if (!record) {
        Fennick::LogMgr::LogError("奇迹存档不存在, 考古任务未保存");
        return;
    }
    // Replaces all saved rows with the present list, so a call before the saved missions were
    // loaded would empty them.
    record->alogySaveData.alogy_mission_info = AlogyMissionEx::ToSaveData(missions_data);
    record->SetDirty();
}

bool AlogyMissionManager::GetEnterRedPointState() {
    if (!isUnlockAlogy()) return false;
    // Without this the finished test and the search below would see an empty list until the tab is
    // opened.
    TryLoadAlogyMission();
    if (RestExtraAlogyMissionCount() > 0) return true;
    for (const MissionPtr& m : missions_data)
        if (m->isFinished()) return true;
    // The search runs last and only once, and later calls reuse its answer. EnterAlogyMission sets
    // that answer to false, so after a visit only additions left or finished missions light the
    // badge.
    if (!once_check_red_state) {
        once_check_red_state = true;
        once_red_show_state = HaveMissionToDispatch();
    }
    return once_red_show_state;
}

bool AlogyMissionManager::UnlockMiracle(const std::string& miracleId) const {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return false;
    const std::vector<int>& active = root->PlayerData->equipmentDic;
    return std::find(active.begin(), active.end(), AlogyMiracleNumber(miracleId)) != active.end();
}

int AlogyMissionManager::GetMiracleLv(const std::string& miracleId) const {
    MiracleSaveData* record = Record();
    MiracleEntity* entity = record ? record->GetMiracleEntity(AlogyMiracleNumber(miracleId)) : nullptr;
    // A miracle without an entity counts as level 0, which keeps it out of draws for rows that
    // require level 1 or more.
    return entity ? entity->level : 0;
}

void AlogyMissionManager::RefreshAlogyAgent() {
    SyncAlogyAgents();
    // The synchronisation has just freed everyone, so the agents of sent missions get their
    // mission id back; those of claimed missions stay free.
    for (const MissionPtr& m : missions_data)
        if (m->state == MissionState::Tasking)
            for (const AgentPtr& agent : m->mission_agents) agent->occupied_mission = m->id;
}

void AlogyMissionManager::SendCounter(const AlogyMission& mission, const std::string& behaviour) const {
    // The level reported is the miracle's level at this moment, not the level the mission's row
    // requires.
    CounterHelper::SendMiracleCounter(AlogyMiracleNumber(mission.miracle_id()), behaviour,
                                      {mission.difficult()}, GetMiracleLv(mission.miracle_id()), 0);
}
