// Lookups over the Goblins design tables: the army price steps by buy count, and the Tindel
// cards' level data, built once per card and level and kept for the whole run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/BigNumber.h"

class GoblinsBuyCfg;
class GoblinsCard;

// One level of a Tindel card: its cost and parameter texts and their parsed values.
struct GCardLvParam {
    std::string lvCostStr;
    std::string lvParamStr;
    std::vector<double> lv_cost;
    std::vector<BigNumber> lv_params;

    GCardLvParam(std::string cost, std::string param);
    double getCost(int i) const;      ///< 0 past the list
    BigNumber getParam(int i) const;  ///< 0 past the list
};

struct GCardConfig {
    int card_id = 0;
    int lv_limit = 0;
    std::map<int, GCardLvParam> lvParams;

    const GCardLvParam* getLvParam(int lv) const;
};

class GoblinsConfigEx {
public:
    // Row index of the price step that covers buy count n (see the .cpp for the edges).
    static int FindBuyStep(GoblinsBuyCfg& buyCfg, int n);
    static BigNumber GetCurBuyCost(GoblinsBuyCfg& buyCfg, int n);
    static int GetCurBuyLevel(GoblinsBuyCfg& buyCfg, int n);
    static float GetStepBuyProgress(GoblinsBuyCfg& buyCfg, int n);

    static GCardConfig& GetGCardConfig(GoblinsCard& card_cfg, int card_id);
    // None past the card's level limit.
    static const GCardLvParam* GetGCardLvParam(GoblinsCard& card_cfg, int card_id, int lv);

    static void ResetForTests() { Cards().clear(); }

private:
    static std::map<int, GCardConfig>& Cards();
};
