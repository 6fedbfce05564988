// The random rules of the card draws and the single-draw cool-down.
#include <cmath>
#include <string_view>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "engine/base/Random.h"
#include "net/DrawActivity.h"
#include "net/NetTime.h"

namespace {

// The suffix keeps a god card apart from a giant with the same id when both go into one map keyed
// by id.
constexpr std::string_view kSuperSuffix = "_super";
constexpr int kEventGodCardValues = 21;  ///< the event pool's share of the featured god card
constexpr const char* kFallbackGodCard = "7";

// A table weight times an activity coefficient, truncated toward zero.
int DrawWeightWithCoe(double coe, int weight) {
    // Truncation drops the fraction, so weight 5 at coefficient 1.5 gives 7, and weight 1 at 0.5
    // gives 0, which the draw's walk over the weights can't select.
    return static_cast<int>(std::trunc(coe * weight));
}

// Every entry of the activity map in map order of insertion (a later entry of one key wins):
// the featured giants, then with checkSuper the featured god cards.
template <class F>
void ForEachActivityEntry(const DrawActivity* info, bool checkSuper, F f) {
    // A null activity visits nothing, so callers need no test of their own.
    if (!info) return;
    for (const ActivityGiantInfo& entry : info->giant.list) f(entry.id, false, entry.coe);
    if (checkSuper)
        for (const ActivityGiantInfo& entry : info->superGiant.list) f(entry.id, true, entry.coe);
}

}  // namespace

std::map<std::string, double> CardUtils::getActivityGiantMap(const DrawActivity* info, bool checkSuper) {
    std::map<std::string, double> map;
    ForEachActivityEntry(info, checkSuper, [&](const std::string& id, bool isGod, double coe) {
        // Assigning rather than inserting lets a later entry of the same key replace the earlier
        // coefficient.
        map.insert_or_assign(isGod ? id + std::string(kSuperSuffix) : id, coe);
    });
    return map;
}

CardCache CardUtils::GetRanGiantId(const DrawActivity* info, bool checkSuper) {
    // The weights, their sums and the id indexes used below are filled by Build, so it has to run
    // first.
    Build();
    // The table weights, with each featured card's in place; no map is built per draw.
    const size_t giants = _giantCards.size();
    // Giants come first in drawWeights_, so cutting the copy at their count leaves out every god
    // card.
    const size_t count = checkSuper ? drawWeights_.size() : giants;
    // The coefficients are applied to a copy, so one activity's changes never reach the kept table
    // weights or the next draw.
    drawScratch_.assign(drawWeights_.begin(), drawWeights_.begin() + static_cast<std::ptrdiff_t>(count));
    int sum = giantWeightSum_ + (checkSuper ? godWeightSum_ : 0);
    ForEachActivityEntry(info, checkSuper, [&](const std::string& id, bool isGod, double coe) {
        const auto& index = isGod ? godIndex_ : giantIndex_;
        auto it = index.find(id);
        // A featured id that is not in the table is passed over and changes neither the weights
        // nor the sum.
        if (it == index.end()) return;
        // A god card's position counts from the start of its own table, so it is shifted by the
        // number of giants.
        int& w = drawScratch_[(isGod ? giants : 0) + static_cast<size_t>(it->second.pos)];
        // Taking out the slot's current weight before adding the new one keeps sum equal to the
        // scratch total even when an id is listed twice. The new weight starts from the row, so
        // coefficients don't compound: weight 10 listed at 2 and then 3 ends at 30, not 60.
        sum -= w;
        w = DrawWeightWithCoe(coe, it->second.row->weight);
        sum += w;
    });
    const int r = engine::Random::Range(0, sum + 1);
    int t = 0;
    for (size_t i = 0; i < count; ++i) {
        t += drawScratch_[i];
        // With weights 5, 0 and 3, r of 0 to 4 picks the first card, 5 to 7 the third, and 8, the
        // sum itself, passes the loop.
        if (r < t) {
            if (i < giants) return CardCache{(_giantCards.begin() + static_cast<std::ptrdiff_t>(i))->first};
            return CardCache{(_godCards.begin() + static_cast<std::ptrdiff_t>(i - giants))->first, true};
        }
    }
    Fennick::LogMgr::LogWaring("超出总权重范围，随机值：" + std::to_string(r));
    if (_giantCards.empty()) return CardCache{};
    return CardCache{_giantCards.begin()->first};
}

std::string CardUtils::GetRanGiantId(const std::vector<std::string>& list) {
    if (list.empty()) {
        Fennick::LogMgr::LogError("GetRanGiantId: the list is empty");
        return "";
    }
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

CardCache CardUtils::GetRanLinkGiantId(const DrawActivity* info) {
    Build();
    int sum = 0;
    // The weights are summed straight from the rows, so activity coefficients play no part in this
    // pool.
    for (const auto& [id, row] : _giantCards) sum += row.weight;
    // With a giant sum of 100, a runs from 0 to 120: values below 100 fall on a giant and the 21
    // from 100 up on the god card.
    const int a = engine::Random::Range(0, sum + kEventGodCardValues);
    int t = 0;
    for (const auto& [id, row] : _giantCards) {
        t += row.weight;
        if (a < t) return CardCache{id};
    }
    if (info && !info->superGiant.list.empty()) return CardCache{info->superGiant.list.front().id, true};
    return CardCache{kFallbackGodCard, true};
}

bool CardUtils::IsDrawSR(const std::vector<CardCache>& list) {
    for (const CardCache& card : list) {
        if (card.isSuper) continue;
        const GodCard* row = GetCardByID(card.id, false);
        // The test is a lower bound, so SSR and SSSR giants also count as SR or better.
        if (row && row->maxLevel > 3) return true;
    }
    return false;
}

bool CardUtils::IsDrawSSR(const std::vector<CardCache>& list) {
    for (const CardCache& card : list)
        if (!card.isSuper && IsDrawSSR(card.id)) return true;
    return false;
}

bool CardUtils::IsDrawSSR(const std::string& giantId) {
    const GodCard* row = GetCardByID(giantId, false);
    return row && row->maxLevel > 4;
}

int CardUtils::IsDrawSSSR(const std::vector<CardCache>& list) {
    // The index is the position in the whole list, with skipped god cards counted.
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i].isSuper && IsDrawSSSR(list[i].id)) return static_cast<int>(i);
    return -1;
}

bool CardUtils::IsDrawSSSR(const std::string& giantId) {
    const GodCard* row = GetCardByID(giantId, false);
    return row && row->maxLevel > 5;
}

bool CardUtils::IsDrawTargetGiant(const std::vector<CardCache>& list, const std::string& id) {
    for (const CardCache& card : list)
        if (!card.isSuper && card.id == id) return true;
    return false;
}

double CardUtils::GetRestTime(float duration, const std::string& beginTime) {
    return TimeUtils::GetCountdownTime(duration, beginTime);
}

int64_t CardUtils::GetNextCanDrawTimeS() {
    std::shared_ptr<CardData> data = CardData::Current();
    // Both an empty stamp and "0" mean that no cool-down was begun.
    if (!data || data->singleDrawBeginTime.empty() || data->singleDrawBeginTime == "0") return 0;
    const double left = GetRestTime(static_cast<float>(Settings().singleDrawCD), data->singleDrawBeginTime);
    if (left <= 0) return 0;
    const engine::DateTime t = NetTime::Now().AddSeconds(left);
    Fennick::LogMgr::Log("GetNextCanDrawTimeS 222: " + t.ToString("yyyy-MM-dd HH:mm:ss"));
    return Fennick::TimeUtils::ConvertDateTimeToUtc_10(t);
}

double CardUtils::GetDiscount(bool haveMonthCard, int count) {
    // A count of 1 or more brings the newcomer half, so together with the monthly card the factor
    // is 0.5 * 0.5 = 0.25.
    if (haveMonthCard) return count >= 1 ? 0.25 : 0.5;
    return count >= 1 ? 0.5 : 1.0;
}
