/*
 * Reads purchase prices and card level data out of the config tables. The purchase methods share
 * FindBuyStep, which maps a purchase number to a table row, and then read that row's price, level
 * or progress. Card data is parsed on first request and cached in Cards for the rest of the run.
 */
#include "events/goblins/GoblinsConfigEx.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "data/GoblinsBuyCfg.h"
#include "data/GoblinsCard.h"

namespace {

// Empty pieces are kept so that positions stay aligned with indexes: "1,,2" gives three parts.
// Empty text gives none.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(',', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// Anything other than present text, be it a missing value, another column type or an empty
// optional, becomes an empty string.
std::string Text(const std::optional<ColumnValue>& value) {
    if (!value) return {};
    if (const auto* text = std::get_if<std::optional<std::string>>(&*value)) return text->value_or("");
    return {};
}

}  // namespace

GCardLvParam::GCardLvParam(std::string cost, std::string param)
    : lvCostStr(std::move(cost)), lvParamStr(std::move(param)) {
    // Parses the members, because the constructor's parameters have already been moved from. A
    // piece that is not a number becomes 0.
    for (const std::string& piece : SplitComma(lvCostStr))
        lv_cost.push_back(std::strtod(piece.c_str(), nullptr));
    for (const std::string& piece : SplitComma(lvParamStr)) lv_params.push_back(BigNumber::Parse(piece));
}

double GCardLvParam::getCost(int i) const {
    return i >= 0 && static_cast<size_t>(i) < lv_cost.size() ? lv_cost[static_cast<size_t>(i)] : 0;
}

BigNumber GCardLvParam::getParam(int i) const {
    return i >= 0 && static_cast<size_t>(i) < lv_params.size() ? lv_params[static_cast<size_t>(i)]
                                                               : BigNumber::Zero();
}

const GCardLvParam* GCardConfig::getLvParam(int lv) const {
    auto it = lvParams.find(lv);
    return it == lvParams.end() ? nullptr : &it->second;
}

// 0 for n = 0; else the first row whose buyCount ≥ n; with none, the smaller of the last index
// and the last row's buyCount.
int GoblinsConfigEx::FindBuyStep(GoblinsBuyCfg& buyCfg, int n) {
    if (n == 0) return 0;
    const int rows = static_cast<int>(buyCfg.buyCount.size());
    // Each buyCount is the last purchase number its row covers, so rows must ascend. With counts 5
    // and 15, purchase 6 falls in row 1.
    for (int i = 0; i < rows; ++i)
        if (buyCfg.buyCount[static_cast<size_t>(i)] >= n) return i;
    if (rows == 0) return 0;
    return std::min(rows - 1, buyCfg.buyCount.back());
}

BigNumber GoblinsConfigEx::GetCurBuyCost(GoblinsBuyCfg& buyCfg, int n) {
    // n + 1 is the purchase being priced, with n already made.
    const int s = FindBuyStep(buyCfg, n + 1);
    if (s < 0 || static_cast<size_t>(s) >= buyCfg.buy_init.size() ||
        static_cast<size_t>(s) >= buyCfg.buy_rate.size())
        return BigNumber::Zero();
    // The exponent restarts in each row. With counts 5 and 15, an initial price of 500 in row 1
    // and rate 2, n = 5 costs 500 and n = 7 costs 500 * 2^2 = 2000.
    const int k = s > 0 ? n - buyCfg.buyCount[static_cast<size_t>(s - 1)] : n;
    return BigNumber(buyCfg.buy_init[static_cast<size_t>(s)]) *
           BigNumber::Pow(BigNumber(static_cast<double>(buyCfg.buy_rate[static_cast<size_t>(s)])), k);
}

int GoblinsConfigEx::GetCurBuyLevel(GoblinsBuyCfg& buyCfg, int n) {
    const int s = FindBuyStep(buyCfg, n + 1);
    return s >= 0 && static_cast<size_t>(s) < buyCfg.buy_lv.size() ? buyCfg.buy_lv[static_cast<size_t>(s)]
                                                                   : 0;
}

float GoblinsConfigEx::GetStepBuyProgress(GoblinsBuyCfg& buyCfg, int n) {
    const int s = FindBuyStep(buyCfg, n + 1);
    // The first row has no earlier count to measure from and reports 0. In row 1 of counts 5 and
    // 15, n = 7 gives 2 / 10 = 0.2.
    if (s < 1) return 0;
    if (s >= static_cast<int>(buyCfg.buyCount.size())) return 1;
    const int from = buyCfg.buyCount[static_cast<size_t>(s - 1)];
    const int to = buyCfg.buyCount[static_cast<size_t>(s)];
    return static_cast<float>(n - from) / static_cast<float>(to - from);
}

// Map nodes stay in place as entries are added, so references and pointers handed out from here
// remain valid.
std::map<int, GCardConfig>& GoblinsConfigEx::Cards() {
    static std::map<int, GCardConfig> cards;
    return cards;
}

GCardConfig& GoblinsConfigEx::GetGCardConfig(GoblinsCard& card_cfg, int card_id) {
    auto [it, added] = Cards().try_emplace(card_id);
    // The level limit is read from the table only when the card is first seen.
    if (added) {
        it->second.card_id = card_id;
        it->second.lv_limit = card_cfg.Get_gCard_lv_limit(card_id);
    }
    return it->second;
}

const GCardLvParam* GoblinsConfigEx::GetGCardLvParam(GoblinsCard& card_cfg, int card_id, int lv) {
    GCardConfig& card = GetGCardConfig(card_cfg, card_id);
    if (lv > card.lv_limit) return nullptr;
    if (const GCardLvParam* cached = card.getLvParam(lv)) return cached;
    // Each level has its own pair of columns, so the getter name is built from the number: level 3
    // reads Get_gCard_c_lv3 and Get_gCard_p_lv3.
    const std::string n = std::to_string(lv);
    std::string cost = Text(card_cfg.CallGetter("Get_gCard_c_lv" + n, card_id));
    std::string param = Text(card_cfg.CallGetter("Get_gCard_p_lv" + n, card_id));
    // A level with no text is cached too; its getCost and getParam then return zero.
    return &card.lvParams.try_emplace(lv, std::move(cost), std::move(param)).first->second;
}
