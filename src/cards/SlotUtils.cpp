/*
 * Works out what a giant does for a minister slot from three sources: the slot map and stars in
 * the current CardData, the card rows, and the rate settings. Each call reads them afresh and
 * keeps no state. When data is absent the answers are neutral: a factor of 1, an addition of 0, a
 * state or index of -1. The skill-based methods share one helper that yields the active skills at
 * the owned star.
 */
#include "cards/SlotUtils.h"

#include <cmath>
#include <optional>
#include <vector>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"

namespace {

// The owned giant's star; none with a warning for an id the record does not own.
std::optional<int> SlotGiantStar(const CardData& data, const std::string& giantId) {
    auto it = data.giantStar.find(giantId);
    if (it != data.giantStar.end()) return it->second;
    Fennick::LogMgr::LogWaring("卡槽中的伟Tindel未拥有: " + giantId);
    return std::nullopt;
}

// The active skills of an owned giant at its star; none for an empty or unknown id.
std::vector<CardSkill> SlotGiantSkills(const std::string& giantId, const GodCard*& row) {
    // Cleared first, so the caller's pointer is null on each early return.
    row = nullptr;
    if (giantId.empty()) return {};
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return {};
    std::optional<int> star = SlotGiantStar(*data, giantId);
    if (!star) return {};
    row = CardUtils::Instance()->GetCardByID(giantId, false);
    return row ? row->GetActiveCardSkills(*star) : std::vector<CardSkill>{};
}

}  // namespace

bool SlotUtils::IsEmpty(int industryIndex) {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return true;
    const std::string seated = data->GetSlotGiantId(std::to_string(industryIndex));
    // A seated id without a star entry counts as an empty slot.
    return seated.empty() || !SlotGiantStar(*data, seated);
}

int SlotUtils::GetSlotGiantState(int industryId, const std::string& giantId) {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return -1;
    // The asked slot is tested before the scan, which cannot tell it from the others and would
    // answer 0.
    if (data->GetSlotGiantId(std::to_string(industryId)) == giantId) return 1;
    for (const auto& [slot, seated] : data->slotDict)
        if (seated == giantId) return 0;
    return -1;
}

int SlotUtils::GetSlotIndex(const std::string& giantId) {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return -1;
    data->GetSlotGiantId("1");  // fills an empty map first
    for (const auto& [slot, seated] : data->slotDict) {
        int64_t index = 0;
        // A key that is no number (a hand-edited record) names no slot.
        if (seated == giantId && engine::NetFormat::TryParseInt(slot, index)) return static_cast<int>(index);
    }
    return -1;
}

double SlotUtils::GetRarityAndStarRate(const std::string& giantId) {
    if (giantId.empty()) return 1;
    std::shared_ptr<CardData> data = CardData::Current();
    const GodCard* row = CardUtils::Instance()->GetCardByID(giantId, false);
    if (!data || !row) return 1;
    std::optional<int> owned = SlotGiantStar(*data, giantId);
    if (!owned) return 1;
    // A maxLevel of 3 to 6 maps to rarity 1 to 4, so 5 gives 3; other values use key 0.
    const int rarity = row->maxLevel >= 3 && row->maxLevel <= 6 ? row->maxLevel - 2 : 0;
    // Stars above maxLevel use the maxLevel entry: star 7 on a card with maxLevel 5 reads the rate
    // for 5.
    const int star = std::min(*owned, row->maxLevel);
    const auto& rates = CardUtils::Instance()->Settings().rateDict;
    auto byRarity = rates.find(rarity);
    if (byRarity == rates.end()) {
        Fennick::LogMgr::LogWaring("卡槽加成配置中找不到此稀有度：" + std::to_string(rarity));
        return 1;
    }
    auto rate = byRarity->second.find(star);
    if (rate == byRarity->second.end()) {
        Fennick::LogMgr::LogWaring("卡槽加成配置中找不到此星级：" + std::to_string(star));
        return 1;
    }
    return static_cast<double>(rate->second);
}

double SlotUtils::GetGiantRate(const std::string& giantId, int industryIndex) {
    const GodCard* row = nullptr;
    double rate = 1.0;
    for (const CardSkill& skill : SlotGiantSkills(giantId, row)) {
        std::optional<EffectType> type = skill.GetSkillType(giantId);
        if (!type) continue;
        // Index of the coefficient that applies to the minister role. The two kinds below hold the
        // general bonus at 0 and the minister bonus at 1; the third kind has its minister bonus at
        // 0. Other kinds do not touch the slot rate.
        size_t param = 0;
        if (*type == EffectType::x项目产出增加y倍作为x大臣时额外增加z倍 ||
            *type == EffectType::变革1次x项目产业增加y倍作为x大臣时产出增加z倍)
            param = 1;
        else if (*type != EffectType::作为x大臣时增加y倍x项目每升z级产出乘w倍)
            continue;
        if (param >= skill.skillParam.size()) continue;  // the data check rejects such rows
        // Multiplies once per matching entry, so two skills with coefficients 2 and 1.5 for this
        // industry give 3.
        for (int target : skill.fixCode)
            if (target == industryIndex) rate *= skill.skillParam[param];
    }
    return rate;
}

int SlotUtils::GetSlotLimitAddition(const std::string& giantId, int slotIndex) {
    const GodCard* row = nullptr;
    int sum = 0;
    for (const CardSkill& skill : SlotGiantSkills(giantId, row)) {
        // An unrecognised skill type compares unequal too, so it is skipped here.
        if (skill.GetSkillType(giantId) != EffectType::x项目等级上限增加y级作为x大臣时额外增加z级) continue;
        if (skill.skillParam.size() < 2) continue;
        // Each coefficient is cut towards zero before adding: 2.9 and 1.5 add 2 + 1 = 3, not 4.
        for (int target : skill.fixCode)
            if (target == slotIndex) sum += static_cast<int>(std::trunc(skill.skillParam[1]));
    }
    return sum;
}
