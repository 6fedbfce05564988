/*
 * Collects the skills of owned giants, unlocked groups, active god cards, minister slots and
 * miracles into the lookup tables that the card effect queries read. CalcAllAddition is the
 * centre: it empties the tables, refills them source by source in a fixed order, drops the results
 * cached by CardEffectManager and then has the power recalculated. Gaining a giant or raising its
 * star changes CardData first and then needs this rebuild to take effect. Star upgrades go through
 * a server-paid claim whose registered handler applies the step. The rest fetches and updates draw
 * activities and decides whether the daily single draw is available.
 */
#include "cards/CardManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "cards/AwakeUpgradeConfig.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardEffectHelper.h"
#include "cards/CardEffectManager.h"
#include "cards/CardUtils.h"
#include "cards/GiantPropManager.h"
#include "cards/GodCardManager.h"
#include "cards/SlotUtils.h"
#include "cards/UI_Giant.h"
#include "core/LogMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MiracleSaveData.h"
#include "economy/RewardH.h"
#include "engine/core/Time.h"
#include "hub/ClueManager.h"
#include "net/ApiService.h"
#include "net/DrawActivity.h"
#include "net/MonoExtension.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "shop/Purchaser.h"
#include "social/RankListManager.h"
#include "warmap/WarData.h"

namespace {

// Appends the targets to a terrain list, or adds the truncated or plain c1 per target to a map.
template <class V>
void AddPerTarget(std::map<int, V>& map, const AdditionData& entry, V amount) {
    // The first amount for a target is stored as it is and later ones are added: 1.5 and then 2
    // give 3.5. No base of 1 is included; readers supply the default for a missing target.
    for (int t : entry.fixedCoe) {
        auto [it, fresh] = map.try_emplace(t, amount);
        if (!fresh) it->second += amount;
    }
}

void DropUnknownFeaturedOf(std::vector<ActivityGiantInfo>& list, bool isGod) {
    const CardUtils::CardMap& rows =
        isGod ? CardUtils::Instance()->GetGodCards() : CardUtils::Instance()->GetGiantCards();
    // God cards and plain giants are checked against separate tables, so an id known only in the
    // other table is dropped too.
    std::erase_if(list, [&](const ActivityGiantInfo& entry) {
        if (rows.contains(entry.id)) return false;
        Fennick::LogMgr::LogWaring(std::string("抽卡活动: 未知的") + (isGod ? "神卡 " : "伟Tindel ") +
                                   entry.id + "，已忽略");
        return true;
    });
}

// One read of a draw-activity path; loading panel always, tips as asked, never a retry.
void GetDrawActivityFrom(CardManager* self, const char* path, bool showTips,
                         CardManager::DrawActivityResult callback) {
    MonoExtension::Get<DrawActivity>(
        self, path, nlohmann::ordered_json::object(),
        [callback = std::move(callback)](const ResponseBody<DrawActivity>& r) {
            // A failed request reaches the callback as a null pointer, so callers must test for
            // it.
            if (!callback) return;
            if (!r.IsSuccess()) {
                callback(nullptr);
                return;
            }
            // Makes a copy of the response data that the callback can keep, and removes unknown
            // featured cards before handing it over.
            auto info = std::make_shared<DrawActivity>(r.data);
            CardManager::DropUnknownFeatured(*info);
            callback(std::move(info));
        },
        true, showTips, false);
}

// The three update calls differ only in their path. The callback hears true for the Success code
// alone, and the request id is passed through unchanged.
void UpdateDrawActivityAt(CardManager* self, const char* path, DrawType drawType, bool refreshActivityState,
                          std::function<void(bool)> callback, std::string requestId) {
    nlohmann::ordered_json body = {{"type", static_cast<int>(drawType)},
                                   {"refreshActivityState", refreshActivityState}};
    MonoExtension::PostRaw(
        self, path, std::move(body),
        [callback = std::move(callback)](const HttpEnvelope& e) {
            if (callback) callback(e.code == ResultCode::Success);
        },
        true, true, false, std::move(requestId));
}

}  // namespace

// Sorts the drawable giants into rarity pools. It appends without clearing, so a second run on the
// same instance would list each giant twice.
void CardManager::onGetInstance() {
    for (const auto& [id, card] : CardUtils::Instance()->GetGiantCards()) {
        // A weight of 0 keeps a giant out of the pools; it can still be granted by id through
        // GainCard.
        if (card.weight == 0) continue;
        // The rarity is read off the highest star, from 3 for R up to 6 for SSSR. Any other value
        // puts the giant in no pool.
        switch (card.maxLevel) {
            case 3:
                giantR.push_back(id);
                break;
            case 4:
                giantSR.push_back(id);
                break;
            case 5:
                giantSSR.push_back(id);
                break;
            case 6:
                giantSSSR.push_back(id);
                break;
            default:
                break;
        }
    }
}

void CardManager::InitConfig() {
    CalcAllAddition();
}

// A giant not owned yet is added and the effects are recalculated. One already owned is converted
// into giant points instead, in the amount set for that giant.
void CardManager::GainCard(const std::string& giantId, const std::string& type) {
    CardUtils* cards = CardUtils::Instance();
    if (!cards->OwnGiant(giantId)) {
        GainNewCard(giantId, type, true);
        return;
    }
    // Nobody listens: the grant goes through the change journal, resent under its id until the
    // server answered, at the next start too.
    RewardH::Gain({GameRewardType::GiantPoint, cards->GetTransGiantPoint(giantId), ""}, type);
}

namespace {

// The handler is registered and the claim is sent under this same key; if the two differed, a paid
// step would not find its handler.
constexpr const char* kGiantStarClaim = "giantStar";
constexpr const char* kGiantStarLabel = "消耗伟人点_升星";

// Writes the record of one star step. The claim handler reads it back by these key names, with
// each prop as an [id, count] pair, so both sides must change together.
nlohmann::ordered_json GiantStarOf(const std::string& giantId, int star, int points,
                                   const std::vector<UpgradePropInfo>& props) {
    nlohmann::ordered_json spent = nlohmann::ordered_json::array();
    for (const UpgradePropInfo& prop : props) spent.push_back({prop.propId, prop.num});
    return {{"giant", giantId}, {"star", star}, {"points", points}, {"props", spent}};
}

// A star step the server paid: the giant at the step's star (a giant there already keeps its
// props), the points off the mirror, then what follows a giant's new star.
[[maybe_unused]] const bool kGiantStarRegistered =
    RewardH::RegisterClaim(kGiantStarClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // An unpaid claim changes nothing and counts as dealt with.
        if (!paid) return true;
        GameManager* root = GameManager::Instance();
        // Leaves before the first change when the save objects are missing, so a step is never
        // half applied.
        if (!root || !root->CardData || !root->GiantPropData) return false;
        CardData& data = *root->CardData;
        const std::string giantId = of.value("giant", "");
        const int star = of.value("star", 0);
        auto held = data.giantStar.find(giantId);
        // True only for an owned giant still below the target star. This makes the handler
        // repeatable: a second run for the same star raises nothing and spends no props.
        const bool raised = held != data.giantStar.end() && held->second < star;
        // Goes up to the recorded star rather than by a fixed one step. A giant at star 2 with
        // target 4 is upgraded twice; one at 4 or above is left alone.
        while (held != data.giantStar.end() && held->second < star) {
            const int before = held->second;
            data.UpgradeStar(giantId);
            if (held->second == before) break;  // at the top of its table
        }
        data.giantPoint -= of.value("points", 0);
        data.SetDirty();
        // Entries that are not a pair of a string and a whole number are skipped, so a malformed
        // record cannot throw here.
        if (raised && of.contains("props") && of["props"].is_array())
            for (const nlohmann::ordered_json& prop : of["props"])
                if (prop.is_array() && prop.size() == 2 && prop[0].is_string() && prop[1].is_number_integer())
                    GiantPropManager::Instance()->CostProp(prop[0].get<std::string>(), prop[1].get<int>());
        // The follow-up work below belongs to a star that really changed.
        if (!raised) return true;
        // This giant adds to the carrot count at each raise as well as when it is first gained in
        // GainNewCard.
        if (giantId == "46" && root->WarData) root->WarData->AddDiamondCarrotCount();
        UI_Giant::RefreshGiantList();
        // Active skills depend on the star, so the effect tables are out of date until this runs.
        CardManager::Instance()->CalcAllAddition();
        RankListManager::Instance()->TryReportTindelScoreToServer();
        if (const GodCard* row = CardUtils::Instance()->GetCardByID(giantId, false)) {
            CounterHelper::Properties report;
            report["giant_name"] = row->name;
            report["giant_rarity"] = row->maxLevel;
            report["giant_level"] = data.giantStar[giantId];
            CounterHelper::Track("giant_intensify", report);
        }
        ClueManager::Instance()->CheckGiantUpgradeClue(true);
        return true;
    });

}  // namespace

// Changes nothing locally. It sends the point cost together with the step's record, and the
// registered handler applies star, points and props once the claim is paid.
void CardManager::UpgradeGiantStar(const std::string& giantId, int star, int points,
                                   const std::vector<UpgradePropInfo>& props,
                                   std::function<void(bool)> done) {
    nlohmann::ordered_json of = GiantStarOf(giantId, star, points, props);
    // While a claim for this very step is open, a second request is turned down with false, so a
    // repeated tap does not pay twice.
    if (RewardH::ClaimOpen(kGiantStarClaim, of)) {
        if (done) done(false);
        return;
    }
    RewardH::ChangeClaim({{UserInfoType::GiantPoint, points, UpdateMode::Consume}}, kGiantStarLabel,
                         kGiantStarClaim, std::move(of), std::move(done));
}

// Does nothing without card data or when the giant is already owned; turning duplicates into
// points is GainCard's job. With autoCalculate false, the caller has to run CalcAllAddition itself
// before the new skills count.
void CardManager::GainNewCard(const std::string& giantId, const std::string& type, bool autoCalculate) {
    CardUtils* cards = CardUtils::Instance();
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data || cards->OwnGiant(giantId)) return;
    // The row first: an unknown id must not leave the side effects behind.
    const GodCard* row = cards->GetCardByID(giantId, false);
    if (!row) return;
    GameManager* root = GameManager::Instance();
    // These two giants have a lasting effect outside the card tables: 12 turns ads off and 46 adds
    // to the carrot count.
    if (giantId == "12" || giantId == "46") {
        if (giantId == "12") {
            if (root && root->PlayerData) root->PlayerData->isAdFree = true;
        } else if (root && root->WarData) {
            root->WarData->AddDiamondCarrotCount();
        }
        GameManager::Save(true);
    }
    data->unlockNewGiant = true;
    data->GainGiant(giantId, row->initLevel);
    // Runs after GainGiant so that the new giant can complete its groups. Groups already held are
    // passed over, so none is gained twice.
    for (const auto& [groupId, group] : cards->GetCardGroups()) {
        if (std::find(data->group.begin(), data->group.end(), groupId) != data->group.end()) continue;
        if (cards->CompleteGroupGiant(groupId)) data->GainGroup(groupId);
    }
    // More than 9 means at least ten giants, the new one included.
    if (data->giantStar.size() > 9) ClueManager::Instance()->ReachCondition(ClueType::OwnTenGiant, true);
    if (autoCalculate) CalcAllAddition();
    if (UI_Giant* hub = UI_Giant::Find()) hub->RefreshRedPoint();
    Counter::onEventV3("quillo_game_giantget",
                       Counter::Properties{{"get_type", type}, {"giant_name", row->name}});
    CounterHelper::Track("giant_get", CounterHelper::Properties{{"source", type}, {"giant_name", row->name}});
}

// Counts the activity timer down by frame time and stops it at exactly 0, so readers never see a
// negative rest.
void CardManager::Update() {
    if (activityCutdown <= 0) return;
    activityCutdown -= engine::Time::deltaTime();
    if (activityCutdown <= 0) activityCutdown = 0;
}

// Empties every table that the rebuild adds to. A new table must be cleared here too, otherwise
// its amounts would grow with each rebuild.
void CardManager::ClearAdditions() {
    addition.clear();
    addition_super.clear();
    industryAddition.clear();
    industryAddition_super.clear();
    ignoreTerrainAddition_army.clear();
    ignoreTerrainAddition_navy.clear();
    ignoreTerrainAddition_army_super.clear();
    ignoreTerrainAddition_navy_super.clear();
    industryLevelLimit.clear();
    industryLevelLimit_Super.clear();
    militaryLevelLimit.clear();
    militaryLevelLimit_Super.clear();
}

// Rebuilds from nothing instead of adjusting, so it may be called after any change to cards,
// stars, groups, slots or miracles. Without card data the tables from cards stay empty, and the
// caches are still reset.
void CardManager::CalcAllAddition() {
    ClearAdditions();
    CardUtils* cards = CardUtils::Instance();
    // Cleared before the slots are worked out below, so their rates are not taken from the state
    // before the change.
    cards->ClearSlotRateCache();
    if (std::shared_ptr<CardData> data = CardData::Current()) {
        for (const auto& [giantId, star] : data->giantStar) {
            const GodCard* row = cards->GetCardByID(giantId, false);
            if (!row) continue;  // the lookup logged it
            CalculateAddition(row->GetActiveCardSkills(star), giantId, false, "null", 0);
        }
        for (const std::string& groupId : data->group) {
            // A locked group stays in the player's list but contributes no skill.
            if (std::find(data->lockedGroup.begin(), data->lockedGroup.end(), groupId) !=
                data->lockedGroup.end())
                continue;
            const CardGroup* group = cards->GetCardGroupByID(groupId);
            if (!group) continue;
            CalculateAddition(group->Skills, "", false, groupId, 0);
        }
        for (const SCard_New& held : GodCardManager::Instance()->getActiveSuperCard()) {
            const GodCard* row = cards->GetCardByID(held.Id, true);
            if (!row) continue;
            CalculateAddition(row->GetActiveCardSkills(held.level), row->id, row->isGod, "null", 0);
        }
    }
    // The order matters for plain industry factors. Slots multiply what the cards have added, and
    // miracles add afterwards, unscaled: cards 3, slot rate 2 and a miracle of 1 give 3 * 2 + 1 =
    // 7.
    CalculateGiantSlotAddition();
    CalculateMiracleAddition();
    // Comes after the tables are complete and before the power is recalculated, so a query made
    // from there cannot get a result cached from the old entries.
    CardEffectManager::Instance()->ResetAll();
    if (GameManager* root = GameManager::Instance()) {
        root->ReCalculatePower();
        if (root->PlayerData) root->PlayerData->CheckTechCardEffect();
    }
}

// The minister slots multiply what the earlier sources put into industryAddition and raise the
// industry level caps.
void CardManager::CalculateGiantSlotAddition() {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return;
    for (const auto& [key, giantId] : data->slotDict) {
        int p = 0;
        // The slot keys are strings, and stoi throws for text without a leading number and for
        // values out of range. One bad key costs only its own slot.
        try {
            p = std::stoi(key);
        } catch (const std::exception&) {
            Fennick::LogMgr::LogError("大臣槽位不是数字: " + key);
            continue;
        }
        if (SlotUtils::IsEmpty(p)) continue;
        const double rate = SlotUtils::GetRarityAndStarRate(giantId) * SlotUtils::GetGiantRate(giantId, p);
        // A rate of 1 changes nothing, and leaving it out keeps the table free of neutral entries.
        if (rate != 1) {
            // An industry without an earlier amount counts as 1, so the rate itself is stored.
            // Otherwise it scales the sum: 3 at rate 2 becomes 6. God card factors need no scaling
            // here, because GetIndustryAddition multiplies them in later.
            auto [it, fresh] = industryAddition.try_emplace(p, rate);
            if (!fresh) it->second *= rate;
        }
        const int extra = SlotUtils::GetSlotLimitAddition(giantId, p);
        if (extra > 0) industryLevelLimit[p] += extra;
    }
}

void CardManager::CalculateMiracleAddition() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->MiracleSaveData) return;
    for (const MiracleEntity& entity : root->MiracleSaveData->MiracleEntities) {
        // Miracle skills join the plain tables, with no giant and the group name "null"; the
        // miracle id is what marks their origin.
        std::vector<CardSkill> skills;
        for (const MiracleSKill& line : entity.SKills) skills.push_back(line.GetCardSkill());
        CalculateAddition(std::move(skills), "", false, "null", entity.id);
    }
}

void CardManager::CalculateAddition(std::vector<CardSkill> skills, const std::string& giantId, bool isGod,
                                    const std::string& groupId, int miracleId) {
    // Works in two passes. Combined skills (types 65, 66 and 67) are first replaced by their
    // single parts, then each skill becomes an entry in the table for its type. The list is taken
    // by value because the first pass alters it. The owner name goes to the type lookup and the
    // error line.
    const std::string owner = giantId.empty() ? groupId : giantId;
    // Fixes the loop's end at the incoming skills, so the parts appended below are not examined
    // again.
    const size_t original = skills.size();
    std::vector<size_t> expanded;
    for (size_t i = 0; i < original; ++i) {
        const std::optional<EffectType> type = skills[i].GetSkillType(owner);
        if (!type) continue;
        const int t = static_cast<int>(*type);
        if (t != 65 && t != 66 && t != 67) continue;
        // Noted before the parameters are checked, so a combined skill with too few of them is
        // removed as well and never reaches the second pass.
        expanded.push_back(i);
        // A copy, not a reference: part() appends to the same vector, which may move its elements
        // in memory.
        const CardSkill skill = skills[i];
        auto part = [&](EffectType to, double c) {
            CardSkill made;
            made.SkillType = EnumExtension::GetName(to);
            // Stored as a name because the second pass finds the type again through GetSkillType.
            made.fixCode = skill.fixCode;
            made.skillParam = {c};
            skills.push_back(std::move(made));
        };
        if (t == 67) {
            if (skill.skillParam.empty()) continue;
            part(EffectType::变革1次x项目产业增加y倍, skill.skillParam[0]);
            continue;
        }
        if (skill.skillParam.size() < 2) {
            Fennick::LogMgr::LogError("技能参数不足两个: " + owner + " " + skill.SkillType);
            continue;
        }
        // The first parameter is the health share and the second the attack share: {0.1, 0.2}
        // becomes one health skill of 0.1 and one attack skill of 0.2 on the same targets. Type 66
        // does the same for the navy.
        if (t == 65) {
            part(EffectType::x兵种血量增加百分之y, skill.skillParam[0]);
            part(EffectType::x兵种攻击增加百分之y, skill.skillParam[1]);
        } else {
            part(EffectType::海军x兵种血量增加百分之y, skill.skillParam[0]);
            part(EffectType::海军x兵种攻击增加百分之y, skill.skillParam[1]);
        }
    }
    // Erasing from the back keeps the remaining indices valid. With 1 and 3 noted, removing 1
    // first would shift the skill at 3 down to 2.
    for (auto it = expanded.rbegin(); it != expanded.rend(); ++it)
        skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(*it));

    CardUtils* cards = CardUtils::Instance();
    for (const CardSkill& skill : skills) {
        const std::optional<EffectType> type = skill.GetSkillType(owner);
        if (!type) continue;
        const int t = static_cast<int>(*type);
        AdditionData entry;
        entry.type = *type;
        entry.fixedCoe = skill.fixCode;
        entry.coe = skill.skillParam;
        entry.des = cards->GetEffectDescByType(t);
        entry.giantId = giantId;
        entry.groupId = groupId;
        entry.isGod = isGod;
        entry.miracleId = miracleId;
        // The types named here are stored only as per-target amounts or lists, so GetAdditionList
        // finds nothing for them; they must be read through the matching tables.
        switch (t) {
            case 0:
            case 29:
                AddPerTarget(isGod ? industryAddition_super : industryAddition, entry, entry.coe1());
                break;
            case 38:
            case 52: {
                std::vector<int>& list =
                    t == 38 ? (isGod ? ignoreTerrainAddition_army_super : ignoreTerrainAddition_army)
                            : (isGod ? ignoreTerrainAddition_navy_super : ignoreTerrainAddition_navy);
                // Repeated groups do no harm, since IgnoreTerrain only asks whether a group is
                // present.
                list.insert(list.end(), entry.fixedCoe.begin(), entry.fixedCoe.end());
                break;
            }
            case 61:
            // Level caps are whole numbers, so each entry is truncated before it is added: 2.5 and
            // 2.5 raise the cap by 4.
            case 63:
                AddPerTarget(isGod ? industryLevelLimit_Super : industryLevelLimit, entry,
                             static_cast<int>(std::trunc(entry.coe1())));
                break;
            case 62:
                AddPerTarget(isGod ? militaryLevelLimit_Super : militaryLevelLimit, entry,
                             static_cast<int>(std::trunc(entry.coe1())));
                break;
            // Keyed by the type's number as text, the form the lookups below and HelperTruncSum
            // use. The entry is moved from, so it must not be used after this.
            default:
                (isGod ? addition_super : addition)[std::to_string(t)].push_back(std::move(entry));
                break;
        }
    }
}

// Returns copies, plain entries first and god card entries after them. Callers that stop at the
// first match, such as CheckCardMoreAddition, therefore prefer the plain ones. An unknown type
// gives an empty list.
std::vector<AdditionData> CardManager::GetAdditionList(int effectType) const {
    std::vector<AdditionData> list;
    const std::string key = std::to_string(effectType);
    for (const AdditionMap* held : {&addition, &addition_super})
        if (auto it = held->find(key); it != held->end())
            list.insert(list.end(), it->second.begin(), it->second.end());
    return list;
}

std::vector<AdditionData> CardManager::GetGiantAdditionList(EffectType type) const {
    auto it = addition.find(std::to_string(static_cast<int>(type)));
    return it == addition.end() ? std::vector<AdditionData>{} : it->second;
}

std::vector<AdditionData> CardManager::GetSuperAdditionList(EffectType type) const {
    auto it = addition_super.find(std::to_string(static_cast<int>(type)));
    return it == addition_super.end() ? std::vector<AdditionData>{} : it->second;
}

// Amounts add up within each table, but the two tables multiply: plain 3 and god 2 give 6. A table
// without the industry counts as 1.
double CardManager::GetIndustryAddition(int industryId) const {
    auto plain = industryAddition.find(industryId);
    double value = plain == industryAddition.end() ? 1.0 : plain->second;
    if (auto god = industryAddition_super.find(industryId); god != industryAddition_super.end())
        value *= god->second;
    return value;
}

// Army and navy have separate lists, and a hit in either the plain or the god list of that side is
// enough.
bool CardManager::IgnoreTerrain(bool isNavy, SoldierGroupType group) const {
    const int g = static_cast<int>(group);
    auto holds = [g](const std::vector<int>& list) {
        return std::find(list.begin(), list.end(), g) != list.end();
    };
    return isNavy ? holds(ignoreTerrainAddition_navy) || holds(ignoreTerrainAddition_navy_super)
                  : holds(ignoreTerrainAddition_army) || holds(ignoreTerrainAddition_army_super);
}

// Changes the info in place, filtering giants and god cards separately.
void CardManager::DropUnknownFeatured(DrawActivity& info) {
    DropUnknownFeaturedOf(info.giant.list, false);
    DropUnknownFeaturedOf(info.superGiant.list, true);
}

void CardManager::GetDrawActivityInfo(DrawActivityResult callback) {
    GetDrawActivityFrom(this, ApiService::GetDrawActivatyInfo, true, std::move(callback));
}

void CardManager::GetLinkDrawActivityInfo(DrawActivityResult callback) {
    GetDrawActivityFrom(this, ApiService::GetLinkageDrawActivityInfo, true, std::move(callback));
}

void CardManager::GetHalloweenDrawActivityInfo(DrawActivityResult callback) {
    // The one of the three reads that asks for no error tips; a failure still arrives as null.
    GetDrawActivityFrom(this, ApiService::GetHalloweenDrawActivityInfo, false, std::move(callback));
}

void CardManager::UpdateDrawActivity(DrawType drawType, bool refreshActivityState,
                                     std::function<void(bool)> callback, std::string requestId) {
    UpdateDrawActivityAt(this, ApiService::UpdateDrawActivity, drawType, refreshActivityState,
                         std::move(callback), std::move(requestId));
}

void CardManager::UpdateLinkDrawActivity(DrawType drawType, bool refreshActivityState,
                                         std::function<void(bool)> callback, std::string requestId) {
    UpdateDrawActivityAt(this, ApiService::UpdateLinkDrawActivity, drawType, refreshActivityState,
                         std::move(callback), std::move(requestId));
}

void CardManager::UpdateHalloweenDrawActivity(DrawType drawType, bool refreshActivityState,
                                              std::function<void(bool)> callback, std::string requestId) {
    UpdateDrawActivityAt(this, ApiService::UpdateHalloweenDrawActivity, drawType, refreshActivityState,
                         std::move(callback), std::move(requestId));
}

// The answer comes through the callback, because the monthly card state has to be queried first
// and adds to the daily total.
void CardManager::CanSingleDraw(std::function<void(bool)> callback) {
    Purchaser::QueryCardState(ShopCard::权益卡, [callback = std::move(callback)](bool haveMonthCard) {
        if (!callback) return;
        // Fetched inside the callback rather than captured before the query, so the decision uses
        // the card data current when the answer arrives.
        std::shared_ptr<CardData> data = CardData::Current();
        if (!data) {
            callback(false);
            return;
        }
        CardConfig& settings = CardUtils::Instance()->Settings();
        const double left =
            CardUtils::GetRestTime(static_cast<float>(settings.singleDrawCD), data->singleDrawBeginTime);
        // Any rest time means the cooldown since the last draw is still running, whatever draws
        // remain today.
        if (left != 0) {
            callback(false);
            return;
        }
        callback(data->singleDrawCount < GetSingleDrawTotal(haveMonthCard));
    });
}

// The monthly card adds 2 draws and the card effects their sum: a base of 1 with the card and one
// effect of 1 gives 4.
int CardManager::GetSingleDrawTotal(bool haveMonthCard) {
    return CardUtils::Instance()->Settings().singleDrawDailyCount + (haveMonthCard ? 2 : 0) +
           CardEffectHelper::GetExtraSingleDrawCount();
}
