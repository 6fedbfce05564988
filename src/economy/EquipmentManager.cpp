/*
 * Turns the miracle tables and the player's miracle record into unlocks, levels and reforges. The
 * line pool, the parameter ranges and the miracle rows are read from their tables on first use and
 * kept, and line draws go through Candidates. GenerateMiracleBase makes an entity with its base
 * line at index 0, and GainMiracleExp appends one random line for a level. A reforge goes from
 * RollBaptism to PayBaptism to ApplyBaptism: the roll is stored in the journal entry, and the
 * handler registered here applies it once the payment succeeded, in this run or a later one.
 */
#include "economy/EquipmentManager.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "cards/CardManager.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "data/MiracleConfig.h"
#include "data/MiracleMinimumSkillConfig.h"
#include "data/MiracleParamExcelConfig.h"
#include "data/MiracleSkillConfig.h"
#include "data/MiracleUpgradeConfig.h"
#include "economy/GameManager.h"
#include "economy/MainMissionUtils.h"
#include "economy/MiracleSaveData.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "social/EpochComManager.h"
#include "ui/TipManager.h"

namespace {

bool EquipmentListed(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Null without a game root and also while the root has no miracle record, as before the records
// are loaded or after a restart cleared them; callers test for it.
MiracleSaveData* EquipmentRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->MiracleSaveData.get() : nullptr;
}

// After start-up every change of the lines is followed by the card rebuild.
void EquipmentRebuildCards() {
    // Until isStarted is set no rebuild is asked for, so lines can change during start-up without
    // one.
    GameManager* root = GameManager::Instance();
    if (root && root->isStarted) CardManager::Instance()->CalcAllAddition();
}

}  // namespace

std::shared_ptr<MiracleConfig> EquipmentManager::GetMiracleConfig() {
    return engine::Resources::Load<MiracleConfig>(MiracleConfig::AssetPath);
}

std::shared_ptr<MiracleUpgradeConfig> EquipmentManager::GetMiracleUpgradeConfig() {
    return engine::Resources::Load<MiracleUpgradeConfig>(MiracleUpgradeConfig::AssetPath);
}

std::shared_ptr<MiracleMinimumSkillConfig> EquipmentManager::GetMiracleMinimumSkillConfig() {
    return engine::Resources::Load<MiracleMinimumSkillConfig>(MiracleMinimumSkillConfig::AssetPath);
}

const std::vector<MiracleSkillInfo>& EquipmentManager::GetMiracleSkillConfig() {
    if (pool_) return *pool_;
    // The pool is made before the table is read, so a table that fails is logged once and later
    // calls return the same empty pool instead of loading again.
    pool_.emplace();
    auto table = engine::Resources::Load<MiracleSkillConfig>(MiracleSkillConfig::AssetPath);
    if (!table || !table->ColumnsAligned()) {
        Fennick::LogMgr::LogError(std::string(MiracleSkillConfig::AssetPath) + ": 奇迹词条表无法读取");
        return *pool_;
    }
    for (size_t i = 0; i < table->id.size(); ++i) {
        std::optional<MiracleSkillInfo> info = MiracleSkillInfo::FromRow(
            table->skill[i], table->fixcode[i], table->param[i], table->unit[i], table->random[i],
            table->weight[i], table->skillRarity[i], "MiracleSkillConfig " + std::to_string(table->id[i]));
        if (info) pool_->push_back(std::move(*info));
    }
    return *pool_;
}

const MiracleParamConfig* EquipmentManager::GetMiracleParamConfig(EffectType type,
                                                                  const std::string& fixCoes) {
    // Like the line pool, the list is made before the load and then never refilled. Returned
    // pointers into it therefore stay valid, and a failed load leaves it empty, so each query
    // answers null.
    if (!params_) {
        params_.emplace();
        auto table = engine::Resources::Load<MiracleParamExcelConfig>(MiracleParamExcelConfig::AssetPath);
        if (table && table->ColumnsAligned())
            for (size_t i = 0; i < table->id.size(); ++i) {
                std::optional<EffectType> t = EffectTypeFromName(table->effectType[i]);
                // A row whose effect name has no EffectType is left out, since no query could
                // match it.
                if (!t) continue;
                params_->push_back({table->id[i], *t, table->coes[i], table->min[i], table->max[i]});
            }
    }
    for (const MiracleParamConfig& row : *params_)
        if (row.effectType == type && row.fixCoes == fixCoes) return &row;
    return nullptr;
}

const MiracleInfo* EquipmentManager::GetMiracle(int id) {
    // The map is refilled while it is empty, so unlike the pool a failed load is tried again on
    // the next call. Entries of a std::map do not move, so the returned pointer survives later
    // insertions.
    if (MiracleDic.empty()) {
        std::shared_ptr<MiracleConfig> table = GetMiracleConfig();
        if (table && table->ColumnsAligned())
            for (size_t i = 0; i < table->id.size(); ++i) {
                if (table->skill[i].empty()) continue;
                // The base line is read with random false and weight 0: it belongs to its miracle
                // alone. When its line is drawn, the draw uses rows of the shared pool, not this
                // weight.
                std::optional<MiracleSkillInfo> base = MiracleSkillInfo::FromRow(
                    table->skill[i], table->fixcode[i], table->param[i], table->unit[i], false, 0,
                    table->skillRarity[i], "MiracleConfig " + std::to_string(table->id[i]));
                if (!base) continue;
                MiracleInfo info{table->id[i],   table->Name[i],       kIconFolder + table->icon[i],
                                 table->desc[i], table->skillCount[i], std::move(*base)};
                // emplace keeps the first entry, so of two rows with the same id the earlier one
                // counts.
                MiracleDic.emplace(info.id, std::move(info));
            }
    }
    auto it = MiracleDic.find(id);
    return it == MiracleDic.end() ? nullptr : &it->second;
}

bool EquipmentManager::hasGainEquip(int id) const {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData && EquipmentListed(root->PlayerData->unlockEquipDic, id);
}

bool EquipmentManager::hasActivateEquip(int id) const {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData && EquipmentListed(root->PlayerData->equipmentDic, id);
}

void EquipmentManager::UnlockEquipment(int id) {
    if (hasGainEquip(id) || hasActivateEquip(id)) return;
    std::shared_ptr<MiracleConfig> table = GetMiracleConfig();
    // A missing icon entry stands for an id the table does not have, so nothing is unlocked for
    // it.
    if (!table || !table->Get_icon(id).has_value()) return;
    GameManager* root = GameManager::Instance();
    if (!root) return;
    // The game root counts the unlock for the main missions and saves.
    root->getEquipment(id);
    // The unlock is confirmed from the player's record, so neither the toast nor the score goes
    // out when the root did not add the miracle.
    if (!hasGainEquip(id)) return;
    ShowEquipmentAdd(id);
    const MainMissionReach* target =
        MainMissionUtils::GetMainMissionReach(MainMissionUtils::CurEpoch(), MainMissionType::UnlockMiricle);
    // The mission lists its miracles as text, so the id is converted before the search; 12 matches
    // only the entry "12".
    if (target && std::find(target->miracleId.begin(), target->miracleId.end(), std::to_string(id)) !=
                      target->miracleId.end())
        EpochComManager::Instance()->ReportScore(ECType::Miracle, 1);
}

void EquipmentManager::ShowEquipmentAdd(int id) {
    std::shared_ptr<MiracleConfig> table = GetMiracleConfig();
    if (!table) return;
    const std::string name = LocalizationHelper::GetWord(table->Get_Name(id).value_or(""));
    auto icon = engine::Resources::Load<engine::Sprite>(kIconFolder + table->Get_icon(id).value_or(""));
    TipManager::ShowNotification(LocalizationHelper::GetWord("发现了奇迹") + "：" + name, "", icon, 2.5f);
}

void EquipmentManager::GenerateMiracleBase(int id) {
    MiracleSaveData* record = EquipmentRecord();
    if (!record) {
        Fennick::LogMgr::LogError("奇迹存档不存在, 无法生成奇迹 ", id);
        return;
    }
    // An entity that already exists keeps its lines and level, so a second call for the same
    // miracle only looks for a pending level and rebuilds the cards.
    if (!record->GetMiracleEntity(id)) {
        const MiracleInfo* info = GetMiracle(id);
        if (!info) {
            Fennick::LogMgr::LogError("未找到", id, " 对应配置");
            return;
        }
        MiracleEntity entity;
        entity.id = id;
        // The base line goes in first and so gets index 0, which ReforgeLine and RollBaptism rely
        // on to recognise it.
        entity.SKills.push_back(info->baseSkill.GenerateSkill());
        record->MiracleEntities.push_back(std::move(entity));
        record->SetDirty();
    }
    // An amount of 0 records no experience but still runs the level check, so experience gathered
    // before the activation can pay for a level now.
    GainMiracleExp(id, 0, "");
    EquipmentRebuildCards();
}

std::vector<const MiracleSkillInfo*> EquipmentManager::Candidates(int rarity, EffectType type,
                                                                  const std::string& fixCoes) {
    std::vector<const MiracleSkillInfo*> out;
    for (const MiracleSkillInfo& info : GetMiracleSkillConfig()) {
        // The rarity is a lower bound: asking for 2 also keeps lines of rarity 3 and 4, and asking
        // for 0 leaves out none with a rarity of 0 or more.
        if (info.skillRarity < rarity) continue;
        // Max stands for any effect here. It keeps lines marked random and ignores fixCoes; a
        // named type needs the same type and exactly the same fixed text, random or not.
        if (type == EffectType::Max ? info.random : info.type == type && info.GetFixCoeStr() == fixCoes)
            out.push_back(&info);
    }
    return out;
}

std::optional<MiracleSKill> EquipmentManager::GenerateMiracleSkill(int rarity, EffectType type,
                                                                   const std::string& fixCoes) {
    std::vector<const MiracleSkillInfo*> candidates = Candidates(rarity, type, fixCoes);
    if (candidates.empty()) {
        Fennick::LogMgr::LogError(kNoCandidate, " ", rarity, " ", EnumExtension::GetName(type), " ", fixCoes);
        return std::nullopt;
    }
    const int total = std::accumulate(candidates.begin(), candidates.end(), 0,
                                      [](int sum, const MiracleSkillInfo* c) { return sum + c->weight; });
    // The draw walks the weights in pool order. With weights 10, 30 and 60 the total is 100; an r
    // of 35 passes the first line, becomes 25, and picks the second because 25 is below 30.
    int r = engine::Random::Range(0, total);
    // The first candidate is the fallback when no weight exceeds r, as when all weights are 0.
    const MiracleSkillInfo* pick = candidates.front();
    for (const MiracleSkillInfo* c : candidates) {
        if (r < c->weight) {
            pick = c;
            break;
        }
        r -= c->weight;
    }
    return pick->GenerateSkill();
}

void EquipmentManager::GainMiracleExp(int id, int amount, const std::string& reason) {
    MiracleSaveData* record = EquipmentRecord();
    if (!record) {
        Fennick::LogMgr::LogError("奇迹存档不存在, 经验未记录 ", id, " ", amount, " ", reason);
        return;
    }
    if (amount > 0) record->GainMiracleExp(id, amount, reason);
    MiracleEntity* entity = record->GetMiracleEntity(id);
    const MiracleInfo* info = GetMiracle(id);
    // The number of lines caps the level: with a skillCount of 3 an entity at level 2 may still
    // rise, and at level 3 it stops here while its experience stays recorded.
    if (!entity || !info || entity->level >= info->skillCount) return;
    std::shared_ptr<MiracleUpgradeConfig> upgrade = GetMiracleUpgradeConfig();
    const int need = upgrade ? upgrade->Get_exp(entity->level) : 0;
    // Only the price of the current level is compared and paid. With 250 stored and a price of
    // 100, one call takes one level and leaves 150 for the next call.
    if (record->GetMiracleExp(id) < need) return;
    // The line first: a failed draw leaves the experience and the level as they were.
    std::optional<MiracleSKill> line = GenerateMiracleSkill(0, EffectType::Max, "");
    if (!line || !record->CostMiracleExp(id, need)) return;
    line->isN = 1;
    entity->level += 1;
    entity->SKills.push_back(std::move(*line));
    record->SetDirty();
    EquipmentRebuildCards();
}

std::optional<MiracleSKill> EquipmentManager::ReforgeLine(const MiracleSKill& line, size_t i, int rarity) {
    return i == 0 ? GenerateMiracleSkill(rarity, line.GetEffectType(), line.GetFixCoeStr())
                  : GenerateMiracleSkill(rarity, EffectType::Max, "");
}

std::optional<MiracleBaptism> EquipmentManager::RollBaptism(int id) {
    MiracleSaveData* record = EquipmentRecord();
    MiracleEntity* entity = record ? record->GetMiracleEntity(id) : nullptr;
    if (!entity) {
        Fennick::LogMgr::LogError("未找到", id, " 对应存档数据");
        return std::nullopt;
    }
    MiracleBaptism baptism;
    baptism.miracleId = id;
    std::vector<std::pair<size_t, MiracleSKill>> rolled;
    for (size_t i = 0; i < entity->SKills.size(); ++i) {
        const MiracleSKill& line = entity->SKills[i];
        // Locked lines never enter the roll, so they can neither change nor serve a due rarity.
        // When every line is locked the result is a reforge without lines, not nullopt.
        if (line.lockd == 1) continue;
        // Each unlocked line is first drawn at rarity 0. This finds a line without candidates
        // before anything is decided, and the result stands unless a due rarity replaces it below.
        std::optional<MiracleSKill> fresh = ReforgeLine(line, i, 0);
        if (!fresh) {
            Fennick::LogMgr::LogError("奇迹洗炼被拒绝: 奇迹 ", id, " 的词条类型 ",
                                      EnumExtension::GetName(line.GetEffectType()), " 没有可选词条");
            return std::nullopt;
        }
        rolled.emplace_back(i, std::move(*fresh));
    }
    // Keeps each rarity once in the list handed to RefreshWash, even when several lines drew the
    // same one.
    auto addOnce = [&](int rarity) {
        if (std::find(baptism.reforged.begin(), baptism.reforged.end(), rarity) == baptism.reforged.end())
            baptism.reforged.push_back(rarity);
    };
    for (int due : entity->GetWashList()) {
        // With more due rarities than unlocked lines the rest are not served and are not added to
        // the list because of being due.
        if (rolled.empty()) break;
        const size_t k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rolled.size())));
        const size_t i = rolled[k].first;
        const MiracleSKill& line = entity->SKills[i];
        // The highest rarity down from the due one that has a candidate; only the due one serves it.
        int rarity = due;
        // Tests the same candidates ReforgeLine will draw from. If 4 is due and the pool has none
        // of at least 4 for this line, 3 is tried next; a hit there means a line of exactly rarity
        // 3.
        auto fits = [&](int r) {
            return !Candidates(r, i == 0 ? line.GetEffectType() : EffectType::Max,
                               i == 0 ? line.GetFixCoeStr() : std::string())
                        .empty();
        };
        while (rarity > 0 && !fits(rarity)) --rarity;
        std::optional<MiracleSKill> served = ReforgeLine(line, i, rarity);
        if (!served) return std::nullopt;  // rarity 0 was drawn above, so this cannot happen
        if (rarity == due) {
            addOnce(due);
        } else {
            Fennick::LogMgr::LogWaring("奇迹 ", id, " 保底稀有度 ", due, " 没有词条, 以稀有度 ", rarity,
                                       " 代替");
            addOnce(served->skillRarity);
        }
        baptism.lines.emplace_back(i, std::move(*served));
        // The line has served its due rarity and leaves the list, so a second due rarity cannot
        // overwrite it; what is left at the end keeps its first draw.
        rolled.erase(rolled.begin() + static_cast<std::ptrdiff_t>(k));
    }
    for (auto& [i, line] : rolled) {
        addOnce(line.skillRarity);
        baptism.lines.emplace_back(i, std::move(line));
    }
    // Due lines were appended first, in random order. Each index occurs once, so sorting by index
    // gives one definite order.
    std::sort(baptism.lines.begin(), baptism.lines.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return baptism;
}

namespace {

constexpr const char* kReforgeAction = "miracleReforge";

nlohmann::ordered_json BaptismPart(const MiracleBaptism& baptism, int relics, const std::string& reason) {
    // An explicit empty array rather than null, so that the is_array test in BaptismOf also
    // accepts a roll without lines.
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const auto& [i, line] : baptism.lines)
        lines.push_back({{"index", i}, {"line", engine::json::Write(line)}});
    return {{"miracleId", baptism.miracleId},
            {"lines", lines},
            {"reforged", baptism.reforged},
            {"relics", relics},
            {"reason", reason}};
}

// Reads back what BaptismPart wrote. One unreadable line refuses the whole roll, so a paid reforge
// is never applied in part; a missing reforged list only leaves that list empty.
std::optional<MiracleBaptism> BaptismOf(const nlohmann::ordered_json& part) {
    if (!part.is_object() || !part.contains("lines") || !part["lines"].is_array()) return std::nullopt;
    MiracleBaptism baptism;
    baptism.miracleId = part.value("miracleId", 0);
    for (const nlohmann::ordered_json& item : part["lines"]) {
        MiracleSKill line;
        // The index must be stored as an unsigned number, since it becomes a size_t: a -1 is
        // refused here instead of turning into a huge index.
        if (!item.is_object() || !item.contains("index") || !item["index"].is_number_unsigned() ||
            !item.contains("line") || !engine::json::Read(item["line"], line, "reforge line"))
            return std::nullopt;
        baptism.lines.emplace_back(item["index"].get<size_t>(), std::move(line));
    }
    if (part.contains("reforged") && part["reforged"].is_array())
        for (const nlohmann::ordered_json& r : part["reforged"])
            if (r.is_number_integer()) baptism.reforged.push_back(r.get<int>());
    return baptism;
}

// The initialiser of this constant registers the handler, so no start-up code has to call it. The
// handler returns true when the entry is finished and false to keep it waiting. It works from the
// stored part alone, because after a restart nothing else of the roll exists.
[[maybe_unused]] const bool kReforgeRegistered = ChangeJournal::RegisterAction(
    kReforgeAction, [](const PendingChange& change, const HttpEnvelope&, bool paid) {
        // Refused: the ledger took nothing, and the lines stay as they were.
        if (!paid) return true;
        std::optional<MiracleBaptism> baptism = BaptismOf(change.part);
        if (!baptism) {
            Fennick::LogMgr::LogError("奇迹洗炼: 记录的词条无法读取");
            return true;
        }
        // The record is read at the start; until then the entry waits.
        if (!EquipmentRecord()) return false;
        Counter::OnAlogyRelicChange(change.part.value("relics", 0), false, change.part.value("reason", ""));
        EquipmentManager::Instance()->ApplyBaptism(*baptism);
        return true;
    });

}  // namespace

bool EquipmentManager::PayBaptism(const MiracleBaptism& baptism, int relics, int diamonds,
                                  const std::string& reason, std::function<void(bool)> done) {
    const std::vector<PendingChange> open = ChangeJournal::Instance()->Open();
    // Two open reforges of one miracle would both be paid, and the one applied later would
    // overwrite the lines of the other. Reforges of different miracles may wait side by side.
    if (std::any_of(open.begin(), open.end(), [&](const PendingChange& c) {
            return c.action == kReforgeAction && c.part.value("miracleId", 0) == baptism.miracleId;
        }))
        return false;
    nlohmann::ordered_json body;
    body["modifyMap"] =
        engine::json::Write(GlobalMgr::ModifyMap{{UserInfoType::AlogyRelic, relics, UpdateMode::Consume},
                                                 {UserInfoType::Diamond, diamonds, UpdateMode::Consume}});
    body["getType"] = reason;
    // The lines are not written here: the registered handler does that when the answer comes, and
    // this callback only passes the outcome to the caller, who may give no function.
    ChangeJournal::Instance()->Submit(ApiService::UpdateUserInfo, std::move(body), kReforgeAction,
                                      BaptismPart(baptism, relics, reason),
                                      [done = std::move(done)](bool made, const HttpEnvelope&) {
                                          if (done) done(made);
                                      });
    return true;
}

bool EquipmentManager::ApplyBaptism(const MiracleBaptism& baptism) {
    MiracleSaveData* record = EquipmentRecord();
    MiracleEntity* entity = record ? record->GetMiracleEntity(baptism.miracleId) : nullptr;
    if (!entity) {
        Fennick::LogMgr::LogError("未找到", baptism.miracleId, " 对应存档数据");
        return false;
    }
    for (const auto& [i, line] : baptism.lines)
        if (i < entity->SKills.size() && entity->SKills[i].lockd != 1) entity->SKills[i] = line;
    entity->RefreshWash(baptism.reforged);
    record->SetDirty();
    std::vector<int> rarities;
    int locked = 0;
    // Counts over all lines after the write, so the event also carries the rarities of locked
    // lines. Rarities, lock count and level are gathered before the card rebuild, and nothing
    // after it reads the entity.
    for (const MiracleSKill& line : entity->SKills) {
        rarities.push_back(line.skillRarity);
        if (line.lockd == 1) ++locked;
    }
    const int level = entity->level;
    CardManager::Instance()->CalcAllAddition();
    CounterHelper::SendMiracleCounter(baptism.miracleId, "奇迹洗炼", rarities, level, locked);
    return true;
}

std::vector<std::string> EquipmentManager::TableProblems() {
    std::vector<std::string> problems;
    std::shared_ptr<MiracleConfig> table = GetMiracleConfig();
    if (table)
        for (size_t i = 0; i < table->id.size() && i < table->skill.size(); ++i) {
            const MiracleInfo* info = GetMiracle(table->id[i]);
            if (!info) continue;
            // Index 0 of a reforge redraws with the base line's type and fixed text, so without a
            // match in the pool RollBaptism would refuse this miracle as long as its base line is
            // unlocked.
            if (Candidates(0, info->baseSkill.type, info->baseSkill.GetFixCoeStr()).empty())
                problems.push_back("miracle " + std::to_string(info->id) + ": the base line " +
                                   EnumExtension::GetName(info->baseSkill.type) + " [" +
                                   info->baseSkill.GetFixCoeStr() + "] has no candidate line");
        }
    if (Candidates(0, EffectType::Max, "").empty()) problems.push_back("no random line");
    // Checked as a lower bound, like the draw itself: a pity rarity of 3 is fine when the pool has
    // only random lines of rarity 4.
    if (std::shared_ptr<MiracleMinimumSkillConfig> pity = GetMiracleMinimumSkillConfig())
        for (int rarity : pity->targetRarity)
            if (Candidates(rarity, EffectType::Max, "").empty())
                problems.push_back("pity rarity " + std::to_string(rarity) + " has no random line");
    return problems;
}
